#include "SoundModuleParts.h"

namespace {

class PulseSndfileBackend : public AudioBackend {
public:
    std::unique_ptr<SoundFileReader> NewReader() override { return NewSndfileReader(); }
    std::unique_ptr<AudioOutput> OpenOutput(int sampleRate, int channels) override
    {
        return Devices.OpenOutput(sampleRate, channels);
    }
    std::unique_ptr<SoundInput> NewMicrophone(const QString &device) override { return Devices.NewMicrophone(device); }
    void ListInputs(std::function<void(std::optional<QList<SoundInputDevice>>)> answer) override
    {
        Devices.ListInputs(std::move(answer));
    }
    std::unique_ptr<RateConverter> NewRateConverter(int inputRate, int outputRate) override
    {
        return NewSamplerateConverter(inputRate, outputRate);
    }
    std::unique_ptr<Mp3Encoder> OpenMp3Encoder(QIODevice &target, int sampleRate, int channels,
                                               int kilobitsPerSecond, QString &error) override
    {
        return OpenSndfileMp3Encoder(target, sampleRate, channels, kilobitsPerSecond, error);
    }

private:
    PulseDevices Devices;
};

} // namespace

extern "C" Q_DECL_EXPORT AudioBackend *velor_audio_backend_v4()
{
    static PulseSndfileBackend module;
    return &module;
}
