#include "SoundModuleParts.h"

#include <samplerate.h>

#include <cmath>

namespace {

class SamplerateConverter : public RateConverter {
public:
    SamplerateConverter(SRC_STATE *state, double ratio) : State(state), Ratio(ratio) {}
    ~SamplerateConverter() override { src_delete(State); }
    SamplerateConverter(const SamplerateConverter &) = delete;
    SamplerateConverter &operator=(const SamplerateConverter &) = delete;

    bool Convert(const float *input, qint64 frames, bool lastBlock, std::vector<float> &output) override
    {
        const std::size_t start = output.size();
        // Room for the converted block and for what the filter held back from earlier blocks.
        output.resize(start + static_cast<std::size_t>(std::ceil(double(frames) * Ratio)) + 4096);
        SRC_DATA data{};
        data.data_in = input;
        data.input_frames = static_cast<long>(frames);
        data.src_ratio = Ratio;
        data.end_of_input = lastBlock ? 1 : 0;
        std::size_t produced = start;
        for (;;) {
            data.data_out = output.data() + produced;
            data.output_frames = static_cast<long>(output.size() - produced);
            if (src_process(State, &data) != 0) {
                output.resize(start);
                return false;
            }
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
        return true;
    }

private:
    SRC_STATE *State;
    double Ratio;
};

} // namespace

std::unique_ptr<RateConverter> NewSamplerateConverter(int inputRate, int outputRate)
{
    if (inputRate <= 0 || outputRate <= 0)
        return nullptr;
    const double ratio = double(outputRate) / inputRate;
    if (src_is_valid_ratio(ratio) == 0)
        return nullptr;
    int error = 0;
    SRC_STATE *state = src_new(SRC_SINC_MEDIUM_QUALITY, 1, &error);
    if (!state)
        return nullptr;
    return std::make_unique<SamplerateConverter>(state, ratio);
}
