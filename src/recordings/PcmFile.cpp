#include "PcmFile.h"

#include "MonoResampler.h"
#include "Mp3Writer.h"
#include "platform/AudioDecoder.h"
#include "platform/SoundLog.h"

#include <algorithm>

namespace {

constexpr int FadeMilliseconds = 5;
constexpr qint64 BlockFrames = 16384;

} // namespace

std::vector<qint16> DecodeToMono(const QString &path, int rate, const std::atomic<bool> *cancel, QString &error)
{
    error.clear();
    AudioDecoder decoder;
    if (!decoder.Open(path)) {
        error = decoder.Reason();
        qCInfo(lcSound).noquote() << "Cannot read" << path << ":" << decoder.Error();
        return {};
    }
    MonoResampler resampler(decoder.SampleRate(), decoder.Channels(), rate);
    if (!resampler.IsValid()) {
        error = QStringLiteral("Bu ses biçimi desteklenmiyor (%1 Hz, %2 kanal).").arg(decoder.SampleRate()).arg(decoder.Channels());
        return {};
    }
    std::vector<qint16> block(static_cast<std::size_t>(BlockFrames * decoder.Channels()));
    std::vector<qint16> mono;
    for (;;) {
        if (cancel && *cancel)
            return mono;
        const qint64 frames = decoder.Read(block.data(), BlockFrames);
        const bool last = frames < BlockFrames;
        const std::vector<qint16> converted = resampler.Convert(block.data(), frames, last);
        mono.insert(mono.end(), converted.begin(), converted.end());
        if (last)
            return mono;
    }
}

void FadeEdges(std::vector<qint16> &samples, bool fadeIn, bool fadeOut)
{
    const std::size_t length = std::min<std::size_t>(samples.size() / 2, Mp3Writer::SampleRate * FadeMilliseconds / 1000);
    for (std::size_t index = 0; index < length; ++index) {
        const double gain = double(index) / double(length);
        if (fadeIn)
            samples[index] = static_cast<qint16>(samples[index] * gain);
        if (fadeOut)
            samples[samples.size() - 1 - index] = static_cast<qint16>(samples[samples.size() - 1 - index] * gain);
    }
}

std::optional<double> AudioSeconds(const QString &path)
{
    AudioDecoder decoder;
    if (!decoder.Open(path) || decoder.SampleRate() <= 0 || decoder.Frames() < 0)
        return std::nullopt;
    return double(decoder.Frames()) / decoder.SampleRate();
}

bool EncodeAsRecitation(const QString &source, const QString &target, QString &error)
{
    const std::vector<qint16> samples = DecodeToMono(source, Mp3Writer::SampleRate, nullptr, error);
    if (!error.isEmpty())
        return false;
    if (samples.empty()) {
        error = NoSoundReason();
        return false;
    }
    Mp3Writer writer(target);
    if (!writer.Open() || !writer.Write(samples.data(), qint64(samples.size())) || !writer.Commit()) {
        error = writer.ErrorText();
        return false;
    }
    return true;
}
