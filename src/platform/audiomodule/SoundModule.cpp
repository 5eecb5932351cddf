#include "SoundModuleParts.h"

namespace {

class PulseSndfileBackend : public AudioBackend {
public:
    std::unique_ptr<SoundFileReader> NewReader() override { return NewSndfileReader(); }
    std::unique_ptr<AudioOutput> OpenOutput(int sampleRate, int channels) override
    {
        return OpenPulseOutput(sampleRate, channels);
    }
    std::unique_ptr<SoundInput> NewMicrophone(const QString &device) override { return NewPulseMicrophone(device); }
    QList<SoundInputDevice> Inputs() override { return ListPulseInputs(); }
    std::unique_ptr<RateConverter> NewRateConverter(int inputRate, int outputRate) override
    {
        return NewSamplerateConverter(inputRate, outputRate);
    }
    std::unique_ptr<Mp3Encoder> OpenMp3Encoder(QIODevice &target, int sampleRate, int channels,
                                               int kilobitsPerSecond, QString &error) override
    {
        return OpenSndfileMp3Encoder(target, sampleRate, channels, kilobitsPerSecond, error);
    }
};

} // namespace

extern "C" Q_DECL_EXPORT AudioBackend *velor_audio_backend_v3()
{
    static PulseSndfileBackend module;
    return &module;
}
