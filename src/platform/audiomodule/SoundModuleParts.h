#pragma once

#include "platform/AudioBackend.h"

// The pieces of the sound module, each on the library that does its job.

// libsndfile (SndfileCodec.cpp).
std::unique_ptr<SoundFileReader> NewSndfileReader();
std::unique_ptr<Mp3Encoder> OpenSndfileMp3Encoder(QIODevice &target, int sampleRate, int channels,
                                                  int kilobitsPerSecond, QString &error);

// libsamplerate (SamplerateConverter.cpp).
std::unique_ptr<RateConverter> NewSamplerateConverter(int inputRate, int outputRate);

class PulseThread;

// The sound server's client library, libpulse (PulseSoundDevices.cpp): the sound device, the
// microphones and their list, through one thread of their own that alone talks to the server.
// Every call returns at once; the server's answers come later, each within a deadline.
class PulseDevices {
public:
    PulseDevices();
    ~PulseDevices();
    PulseDevices(const PulseDevices &) = delete;
    PulseDevices &operator=(const PulseDevices &) = delete;

    std::unique_ptr<AudioOutput> OpenOutput(int sampleRate, int channels);
    std::unique_ptr<SoundInput> NewMicrophone(const QString &device);
    void ListInputs(std::function<void(std::optional<QList<SoundInputDevice>>)> answer);

private:
    std::unique_ptr<PulseThread> Thread;
};
