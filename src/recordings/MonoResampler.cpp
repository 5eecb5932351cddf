#include "MonoResampler.h"

#include <samplerate.h>

#include <algorithm>
#include <cmath>

MonoResampler::MonoResampler(int inputRate, int channels, int outputRate)
    : Channels(channels), Ratio(inputRate > 0 ? double(outputRate) / inputRate : 0.0)
{
    if (channels < 1 || inputRate <= 0 || outputRate <= 0 || src_is_valid_ratio(Ratio) == 0)
        return;
    if (inputRate != outputRate) {
        int error = 0;
        State = src_new(SRC_SINC_MEDIUM_QUALITY, 1, &error);
        if (!State)
            return;
    }
    Valid = true;
}

MonoResampler::~MonoResampler()
{
    if (State)
        src_delete(State);
}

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
    if (!State) {
        output = std::move(mono);
    } else {
        // Room for the converted block and for what the filter held back from earlier blocks.
        output.resize(static_cast<std::size_t>(std::ceil(double(frameCount) * Ratio)) + 4096);
        SRC_DATA data{};
        data.data_in = mono.data();
        data.input_frames = static_cast<long>(frameCount);
        data.src_ratio = Ratio;
        data.end_of_input = lastBlock ? 1 : 0;
        std::size_t produced = 0;
        for (;;) {
            data.data_out = output.data() + produced;
            data.output_frames = static_cast<long>(output.size() - produced);
            if (src_process(State, &data) != 0)
                return {};
            produced += static_cast<std::size_t>(data.output_frames_gen);
            data.data_in += data.input_frames_used;
            data.input_frames -= data.input_frames_used;
            const bool drained = data.input_frames == 0 && (!lastBlock || data.output_frames_gen == 0);
            if (drained)
                break;
            if (produced == output.size())
                output.resize(output.size() * 2);
        }
        output.resize(produced);
    }
    std::vector<qint16> samples(output.size());
    std::transform(output.begin(), output.end(), samples.begin(), [](float value) {
        return static_cast<qint16>(std::lround(std::clamp(value * 32768.0f, -32768.0f, 32767.0f)));
    });
    return samples;
}
