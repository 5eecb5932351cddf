#include "AudioJobs.h"

#include "BackgroundJob.h"
#include "platform/SoundLog.h"
#include "recordings/Mp3Writer.h"

#include <QFileInfo>

#include <algorithm>

namespace {

constexpr qint64 BlockFrames = 16384;

} // namespace

MonoBlocks::MonoBlocks(SoundModule &sound) : Sound(sound), Decoder(sound) {}

bool MonoBlocks::Open(const QString &path, int rate, QString &error)
{
    if (!Decoder.Open(path)) {
        // The user reads our sentence; the decoding library's words go to the log.
        error = Decoder.Reason();
        qCInfo(lcSound).noquote() << "Cannot read" << path << ":" << Decoder.Error();
        return false;
    }
    Resampler = std::make_unique<MonoResampler>(Sound, Decoder.SampleRate(), Decoder.Channels(), rate);
    if (!Resampler->IsValid()) {
        error = QStringLiteral("Bu ses biçimi desteklenmiyor (%1 Hz, %2 kanal).").arg(Decoder.SampleRate()).arg(Decoder.Channels());
        return false;
    }
    Block.resize(std::size_t(BlockFrames * Decoder.Channels()));
    Read = 0;
    Ended = false;
    return true;
}

std::vector<qint16> MonoBlocks::Next()
{
    if (Ended || !Resampler)
        return {};
    const qint64 frames = Decoder.Read(Block.data(), BlockFrames);
    Read += frames;
    Ended = frames < BlockFrames;
    return Resampler->Convert(Block.data(), frames, Ended);
}

bool DecodesAsAudio(const QString &path, SoundModule &sound)
{
    AudioDecoder decoder(sound);
    if (!decoder.Open(path))
        return false;
    std::vector<qint16> block(std::size_t(1152 * decoder.Channels()));
    return decoder.Read(block.data(), 1152) > 0;
}

bool EncodeFileAsRecitation(const QString &source, const QString &target, SoundModule &sound, JobControl &control,
                            QString &error)
{
    error.clear();
    MonoBlocks blocks(sound);
    if (!blocks.Open(source, Mp3Writer::SampleRate, error))
        return false;
    const QString name = QFileInfo(source).fileName();
    const int rate = std::max(1, blocks.FileRate());
    const qint64 totalSeconds = blocks.FramesTotal() > 0 ? blocks.FramesTotal() / rate : 0;
    Mp3Writer writer(target, sound);
    if (!writer.Open()) {
        error = writer.ErrorText();
        return false;
    }
    qint64 written = 0;
    while (!blocks.AtEnd()) {
        if (control.Cancelled()) {
            error = QStringLiteral("iptal edildi");
            return false;
        }
        const std::vector<qint16> samples = blocks.Next();
        if (!samples.empty() && !writer.Write(samples.data(), qint64(samples.size()))) {
            error = writer.ErrorText();
            return false;
        }
        written += qint64(samples.size());
        const qint64 seconds = blocks.FramesRead() / rate;
        control.Report(name, totalSeconds > 0 ? std::min(seconds, totalSeconds) : seconds, totalSeconds);
    }
    if (written == 0) {
        error = QStringLiteral("dosyada ses yok");
        return false;
    }
    if (!writer.Commit()) {
        error = writer.ErrorText();
        return false;
    }
    const qint64 seconds = totalSeconds > 0 ? totalSeconds : blocks.FramesRead() / rate;
    control.Report(name, seconds, seconds);
    return true;
}
