#pragma once

#include "platform/AudioBackend.h"

#include <algorithm>
#include <cmath>
#include <vector>

// A microphone that the test plays: each Feed delivers its samples as the device would.
class FedSource : public SoundInput {
public:
    FedSource(int rate, int channels) : RateValue(rate), ChannelsValue(channels) {}

    bool Start(Sink sink, FailureSink failed) override
    {
        if (Refuse)
            return false;
        Receiver = std::move(sink);
        Failure = std::move(failed);
        return true;
    }
    void Stop() override
    {
        Receiver = nullptr;
        Failure = nullptr;
    }
    int SampleRate() const override { return RateValue; }
    int Channels() const override { return ChannelsValue; }
    QString ErrorText() const override { return QStringLiteral("no device"); }

    void Feed(const std::vector<qint16> &samples)
    {
        // Blocks of 10 ms, like a sound card's periods.
        const qint64 block = RateValue / 100;
        const qint64 frames = qint64(samples.size()) / ChannelsValue;
        for (qint64 at = 0; at < frames && Receiver; at += block)
            Receiver(samples.data() + at * ChannelsValue, std::min(block, frames - at));
    }

    // The input stops for good after it started, as one the server never opened.
    void Fail()
    {
        const FailureSink failed = std::move(Failure);
        Stop();
        if (failed)
            failed();
    }

    bool Refuse = false;

private:
    int RateValue;
    int ChannelsValue;
    Sink Receiver;
    FailureSink Failure;
};

inline std::vector<qint16> Tone(qint64 frames, int rate, int channels, int amplitude)
{
    std::vector<qint16> samples(static_cast<std::size_t>(frames * channels));
    for (qint64 frame = 0; frame < frames; ++frame)
        for (int channel = 0; channel < channels; ++channel)
            samples[static_cast<std::size_t>(frame * channels + channel)] =
                static_cast<qint16>(amplitude * std::sin(2 * M_PI * 330 * double(frame) / rate));
    return samples;
}
