#pragma once

#include "SampleSource.h"

#include <memory>

class SoundInput;

// The system's default audio input, through the sound module (loaded when recording starts),
// asked for 16-bit samples at 44.1 kHz mono, or at the device's own rate and channels when it
// cannot give those.
class MicrophoneSource : public SampleSource {
public:
    MicrophoneSource();
    ~MicrophoneSource() override;

    bool Start(Sink sink) override;
    void Stop() override;
    int SampleRate() const override;
    int Channels() const override;
    QString ErrorText() const override;

private:
    std::unique_ptr<SoundInput> Input;
    QString Error;
};
