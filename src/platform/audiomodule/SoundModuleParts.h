#pragma once

#include "platform/AudioBackend.h"

// The pieces of the sound module, each on the library that does its job.

// libsndfile (SndfileCodec.cpp).
std::unique_ptr<SoundFileReader> NewSndfileReader();
std::unique_ptr<Mp3Encoder> OpenSndfileMp3Encoder(QIODevice &target, int sampleRate, int channels,
                                                  int kilobitsPerSecond, QString &error);

// Qt Multimedia (QtSoundDevices.cpp).
std::unique_ptr<AudioOutput> OpenQtSoundOutput(int sampleRate, int channels);
std::unique_ptr<SoundInput> NewQtMicrophone();
