#pragma once

#include "platform/AudioBackend.h"

// The pieces of the sound module, each on the library that does its job.

// libsndfile (SndfileCodec.cpp).
std::unique_ptr<SoundFileReader> NewSndfileReader();
std::unique_ptr<Mp3Encoder> OpenSndfileMp3Encoder(QIODevice &target, int sampleRate, int channels,
                                                  int kilobitsPerSecond, QString &error);

// libsamplerate (SamplerateConverter.cpp).
std::unique_ptr<RateConverter> NewSamplerateConverter(int inputRate, int outputRate);

// The sound server's client library, libpulse (PulseSoundDevices.cpp).
std::unique_ptr<AudioOutput> OpenPulseOutput(int sampleRate, int channels);
std::unique_ptr<SoundInput> NewPulseMicrophone(const QString &device);
QList<SoundInputDevice> ListPulseInputs();
