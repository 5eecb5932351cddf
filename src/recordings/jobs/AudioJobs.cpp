/*
 * Turns audio into recitation MP3s one block at a time: decoder, resampler to mono, MP3 writer.
 * EncodeRecitation owns the loop and knows its source only as RecitationBlocks; for a plain file,
 * FileBlocks adapts a MonoBlocks to that interface. The source must be opened before it is
 * wrapped, since the wrapper reads its rate and length at once.
 */
#include "AudioJobs.h"

#include "BackgroundJob.h"
#include "platform/SoundLog.h"
#include "recordings/Mp3Writer.h"

#include <QFileInfo>

#include <algorithm>

namespace {

// Counted per channel. It is also how much audio passes between two looks at the cancel: about a
// third of a second at 48000 Hz.
constexpr qint64 BlockFrames = 16384;

// An audio file as a recitation's blocks, reporting seconds of audio done.
class FileBlocks : public RecitationBlocks {
public:
    // Holds a reference, so `blocks` must outlive this object. The rate is kept at 1 or more
    // because it is a divisor. A file of unknown length, or shorter than a second, gets a total of
    // 0.
    FileBlocks(MonoBlocks &blocks, QString name)
        : Blocks(blocks), Name(std::move(name)), Rate(std::max(1, blocks.FileRate())),
          TotalSeconds(blocks.FramesTotal() > 0 ? blocks.FramesTotal() / Rate : 0)
    {
    }

    bool AtEnd() const override { return Blocks.AtEnd(); }

    bool Next(std::vector<qint16> &block, QString &) override
    {
        block = Blocks.Next();
        return true;
    }

    void Report(JobControl &control, bool complete) override
    {
        const qint64 seconds = Blocks.FramesRead() / Rate;
        if (complete) {
            // With no known total, the seconds read serve as both numbers, so the last report
            // still shows the work as complete.
            const qint64 whole = TotalSeconds > 0 ? TotalSeconds : seconds;
            control.Report(Name, whole, whole);
        } else {
            // A file can hold more frames than it states; the progress must not pass its total.
            control.Report(Name, TotalSeconds > 0 ? std::min(seconds, TotalSeconds) : seconds, TotalSeconds);
        }
    }

private:
    MonoBlocks &Blocks;
    QString Name;
    // Must stay declared before TotalSeconds, whose initialiser divides by it.
    int Rate;
    qint64 TotalSeconds;
};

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
    // Room for every channel's samples: 32768 for a stereo file.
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
    // A short read marks the end: 40000 frames come as 16384, 16384 and 7232. A file of exactly
    // 16384 frames needs a second read of 0, and the resampler is still called then, to be told
    // that the input is over.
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

EncodeOutcome EncodeRecitation(const QString &target, SoundModule &sound, RecitationBlocks &blocks, JobControl &control)
{
    using Kind = EncodeOutcome::Kind;
    Mp3Writer writer(target, sound);
    if (!writer.Open())
        return {Kind::Failed, writer.ErrorText()};
    qint64 written = 0;
    std::vector<qint16> block;
    while (!blocks.AtEnd()) {
        if (control.Cancelled())
            return {Kind::Cancelled, {}};
        QString error;
        if (!blocks.Next(block, error))
            return {Kind::Failed, error};
        if (!block.empty() && !writer.Write(block.data(), qint64(block.size())))
            return {Kind::Failed, writer.ErrorText()};
        written += qint64(block.size());
        blocks.Report(control, false);
    }
    // Checked before the commit, so that a source without samples doesn't replace an existing
    // recitation with an empty one.
    if (written == 0)
        return {Kind::NoSound, {}};
    if (!writer.Commit())
        return {Kind::Failed, writer.ErrorText()};
    blocks.Report(control, true);
    return {Kind::Written, {}};
}

bool EncodeFileAsRecitation(const QString &source, const QString &target, SoundModule &sound, JobControl &control,
                            QString &error)
{
    error.clear();
    MonoBlocks decoded(sound);
    if (!decoded.Open(source, Mp3Writer::SampleRate, error))
        return false;
    FileBlocks blocks(decoded, QFileInfo(source).fileName());
    const EncodeOutcome outcome = EncodeRecitation(target, sound, blocks, control);
    switch (outcome.Result) {
    case EncodeOutcome::Kind::Written:
        return true;
    case EncodeOutcome::Kind::Cancelled:
        error = QStringLiteral("iptal edildi");
        return false;
    case EncodeOutcome::Kind::NoSound:
        error = QStringLiteral("dosyada ses yok");
        return false;
    case EncodeOutcome::Kind::Failed:
        error = outcome.Error;
        return false;
    }
    return false;
}
