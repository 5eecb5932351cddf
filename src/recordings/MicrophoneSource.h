#pragma once

#include "SampleSource.h"

#include <QAudioFormat>

#include <memory>

class QAudioSource;
class QIODevice;

// The system's default audio input through Qt Multimedia, asked for 16-bit samples at 44.1 kHz
// mono, or at the device's own rate and channels when it cannot give those.
class MicrophoneSource : public SampleSource {
public:
    MicrophoneSource();
    ~MicrophoneSource() override;

    bool Start(Sink sink) override;
    void Stop() override;
    int SampleRate() const override { return Format.sampleRate(); }
    int Channels() const override { return Format.channelCount(); }
    QString ErrorText() const override { return Error; }

private:
    void Deliver();

    QAudioFormat Format;
    std::unique_ptr<QAudioSource> Input;
    QIODevice *Device = nullptr;
    Sink Receiver;
    QByteArray Pending;
    QString Error;
};
