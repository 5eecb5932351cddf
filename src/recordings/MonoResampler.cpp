#include "MonoResampler.h"

#include "platform/AudioBackend.h"
#include "platform/AudioModule.h"

#include <algorithm>
#include <cmath>

MonoResampler::MonoResampler(SoundModule &sound, int inputRate, int channels, int outputRate) : Channels(channels)
{
    if (channels < 1 || inputRate <= 0 || outputRate <= 0)
        return;
    if (inputRate != outputRate) {
        AudioBackend *backend = sound.Backend();
        Converter = backend ? backend->NewRateConverter(inputRate, outputRate) : nullptr;
        if (!Converter)
            return;
    }
    Valid = true;
}

MonoResampler::~MonoResampler() = default;

std::vector<qint16> MonoResampler::Convert(const qint16 *frames, qint64 frameCount, bool lastBlock)
{
    if (!Valid)
        return {};
    std::vector<float> mono(static_cast<std::size_t>(frameCount));
    for (qint64 frame = 0; frame < frameCount; ++frame) {
        int sum = 0;
        for (int channel = 0; channel < Channels; ++channel)
            sum += frames[frame * Channels + channel];
        mono[static_cast<std::size_t>(frame)] = float(sum) / float(Channels * 32768);
    }
    std::vector<float> output;
    if (!Converter)
        output = std::move(mono);
    else if (!Converter->Convert(mono.data(), frameCount, lastBlock, output))
        return {};
    std::vector<qint16> samples(output.size());
    std::transform(output.begin(), output.end(), samples.begin(), [](float value) {
        return static_cast<qint16>(std::lround(std::clamp(value * 32768.0f, -32768.0f, 32767.0f)));
    });
    return samples;
}
