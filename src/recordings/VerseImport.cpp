/*
 * Turns a folder of verse files into the fixed list of recitations. Run lists the folder once,
 * lets Resolve choose the source files of each piece, sets aside those to skip or keep, and only
 * then calls Make for the rest. Make hands EncodeRecitation a VerseBlocks, which opens one source
 * file at a time and passes its samples through a JoinFader. The count of files done belongs to
 * Run and is advanced by reference from VerseBlocks, so it carries on from one recitation to the
 * next. FileFor and Resolve search SourceNames, which Run fills, so they find nothing before that.
 */
#include "VerseImport.h"

#include "Mp3Writer.h"
#include "jobs/AudioJobs.h"
#include "jobs/BackgroundJob.h"

#include <QDir>
#include <QFileInfo>

#include <array>
#include <memory>
#include <optional>
#include <utility>

namespace {

// Each row holds name, sura, first verse, last verse and the verse count of the whole sura. The
// verses add up to 57 and none is in two rows.
constexpr std::array<QuranPiece, 13> Pieces{{
    {"s0fatiha", 1, 1, 7, 7},
    {"S1", 105, 1, 5, 5},
    {"S2", 106, 1, 4, 4},
    {"S3", 107, 1, 7, 7},
    {"S4", 108, 1, 3, 3},
    {"S5", 109, 1, 6, 6},
    {"S6", 110, 1, 3, 3},
    {"S7", 111, 1, 5, 5},
    {"S8", 112, 1, 4, 4},
    {"S9", 113, 1, 5, 5},
    {"S9n", 114, 1, 6, 6},
    {"akursi", 2, 255, 255, 286},
    {"drbbn", 2, 201, 201, 286},
}};

// Pads to three digits: 1 gives 001 and 114 stays 114.
QString Digits(int number) { return QStringLiteral("%1").arg(number, 3, 10, QLatin1Char('0')); }

QString SuraFile(int sura) { return Digits(sura) + QStringLiteral(".mp3"); }

// A range reads 105:1–5, a single verse 2:255.
QString Ayah(const QuranPiece &piece)
{
    QString text = QStringLiteral("%1:%2").arg(piece.Sura).arg(piece.FirstVerse);
    if (piece.LastVerse != piece.FirstVerse)
        text += QStringLiteral("–%1").arg(piece.LastVerse);
    return text;
}

// Five milliseconds of samples; a rate of 44100 would give 220. The multiplication has to come
// first, since 5 / 1000 alone is 0 in integers.
constexpr std::size_t FadeSamples = Mp3Writer::SampleRate * 5 / 1000;

// The verses meet without a gap; a few milliseconds of fade on each side of a join keep the step
// between two verses' samples from sounding as a click. The fader sees a file's samples block by
// block and holds back the last few, which it fades once the file has ended.
class JoinFader {
public:
    JoinFader(bool fadeIn, bool fadeOut) : FadeIn(fadeIn), FadeOut(fadeOut) {}

    // The samples that can be written now.
    std::vector<qint16> Pass(const std::vector<qint16> &samples)
    {
        std::vector<qint16> ready = std::move(Held);
        // Samples before start were held back by the previous call and already had their fade-in,
        // so only those after it are scaled below.
        const std::size_t start = ready.size();
        ready.insert(ready.end(), samples.begin(), samples.end());
        // The gain rises from 0 at the file's first sample towards 1; with 220 fade samples,
        // sample 110 gets one half. Seen carries the ramp across blocks shorter than the fade.
        for (std::size_t index = 0; FadeIn && index < samples.size() && Seen + index < FadeSamples; ++index)
            ready[start + index] = static_cast<qint16>(ready[start + index] * double(Seen + index) / double(FadeSamples));
        Seen += samples.size();
        Held.clear();
        // Nobody knows yet whether more samples follow, so the newest FadeSamples stay behind.
        // With 220 held and 1000 new ones, 1000 go out and 220 are held again; a first block
        // shorter than the fade is held whole and the result is empty.
        if (FadeOut) {
            const std::size_t keep = std::min(ready.size(), FadeSamples);
            Held.assign(ready.end() - std::ptrdiff_t(keep), ready.end());
            ready.resize(ready.size() - keep);
        }
        return ready;
    }

    // The held-back end of the file, faded out.
    std::vector<qint16> Finish()
    {
        std::vector<qint16> tail = std::move(Held);
        // Counts back from the end: the last sample gets gain 0, the one before it 1/220 when the
        // fade is 220 samples long. Without FadeOut nothing was held and the result is empty.
        for (std::size_t index = 0; index < tail.size(); ++index)
            tail[tail.size() - 1 - index] = static_cast<qint16>(tail[tail.size() - 1 - index] * double(index) / double(FadeSamples));
        Held.clear();
        return tail;
    }

private:
    bool FadeIn;
    bool FadeOut;
    std::size_t Seen = 0; // samples of the file passed in so far
    std::vector<qint16> Held;
};

// A recitation's verse files as one recitation's blocks, each file faded where it meets the next;
// progress is reported by files decoded, counted over the whole import.
class VerseBlocks : public RecitationBlocks {
public:
    VerseBlocks(const QStringList &files, SoundModule &sound, QString name, int &done, int total)
        : Files(files), Sound(sound), Name(std::move(name)), Done(done), Total(total)
    {
    }

    bool AtEnd() const override { return Index >= Files.size(); }

    bool Next(std::vector<qint16> &block, QString &error) override
    {
        // A file is opened when its first block is asked for, so only one is open at a time.
        // OpenFile reads Files[Index], so Next may be called only while AtEnd is false.
        if (!File && !OpenFile(error))
            return false;
        block = Fader->Pass(File->Next());
        // The faded tail joins the file's last block, so it is written before anything of the next
        // file. Dropping File here makes the next call open the following one.
        if (File->AtEnd()) {
            const std::vector<qint16> tail = Fader->Finish();
            block.insert(block.end(), tail.begin(), tail.end());
            File.reset();
            ++Index;
            ++Done;
            FileEnded = true;
        }
        return true;
    }

    void Report(JobControl &control, bool) override
    {
        // One file may take many blocks; the exchange lets a report through only after a file has
        // ended, and clears the mark for the next.
        if (std::exchange(FileEnded, false))
            control.Report(Name, Done, Total);
    }

private:
    bool OpenFile(QString &error)
    {
        const QString &path = Files[Index];
        File = std::make_unique<MonoBlocks>(Sound);
        // Asks for the writer's sample rate, the one FadeSamples is counted in.
        if (!File->Open(path, Mp3Writer::SampleRate, error)) {
            error = QStringLiteral("%1 okunamadı: %2").arg(QFileInfo(path).fileName(), error);
            return false;
        }
        // Each file gets a new fader, as Seen must start from 0. Of three files the first fades
        // out only, the second both ways and the third in only; a single file is not faded at all.
        Fader.emplace(Index > 0, Index + 1 < Files.size());
        return true;
    }

    // Files, Sound and Done are references to what the caller owns, so the plan and the counter
    // must outlive this object.
    const QStringList &Files;
    SoundModule &Sound;
    QString Name;
    int &Done;
    int Total;
    qsizetype Index = 0;
    std::unique_ptr<MonoBlocks> File;
    std::optional<JoinFader> Fader;
    bool FileEnded = false;
};

} // namespace

std::span<const QuranPiece> QuranPieces() { return Pieces; }

QString VerseFile(int sura, int verse) { return Digits(sura) + Digits(verse) + QStringLiteral(".mp3"); }

QStringList VerseFiles(const QuranPiece &piece)
{
    QStringList files;
    for (int verse = piece.FirstVerse; verse <= piece.LastVerse; ++verse)
        files << VerseFile(piece.Sura, verse);
    return files;
}

QStringList ImportReport::Names(ImportOutcome::Kind kind) const
{
    QStringList names;
    for (const ImportOutcome &outcome : Outcomes)
        if (outcome.Result == kind)
            names << outcome.Name;
    return names;
}

// Skipped pieces do not count against success: a folder with the verses of one sura succeeds with
// one made and twelve skipped.
bool ImportReport::Succeeded() const
{
    return !Cancelled && !Names(ImportOutcome::Kind::Made).isEmpty() && Names(ImportOutcome::Kind::Failed).isEmpty();
}

// Origin is built from the member Source, as the parameter has been moved from by then; this needs
// Source to stay declared before Origin.
VerseImport::VerseImport(QString sourceFolder, RecitationLibrary library, SoundModule &sound)
    : Source(std::move(sourceFolder)), Library(std::move(library)), Sound(sound),
      Origin(RecitationOrigin::ImportedFrom(QDir(Source).absolutePath()))
{
}

// Returns the path with the name as the folder spells it, so a case-sensitive file system finds it
// too; empty when no name matches.
QString VerseImport::FileFor(const QString &baseName) const
{
    // Reciters' sets come with .mp3 and .MP3 alike.
    for (const QString &name : SourceNames)
        if (name.compare(baseName, Qt::CaseInsensitive) == 0)
            return QDir(Source).filePath(name);
    return {};
}

// Gives an empty text and the files to decode, in verse order, or the reason for skipping and no
// files.
QString VerseImport::Resolve(const QuranPiece &piece, QStringList &files) const
{
    files.clear();
    // S1 takes verses 1 to 5 of 5 and is whole; akursi takes verse 255 of 286 and is not, so a
    // file of sura 2 is never used for it.
    const bool wholeSura = piece.FirstVerse == 1 && piece.LastVerse == piece.SuraVerses;
    if (wholeSura) {
        // A sura file wins over the single verses, even when those are all there.
        const QString sura = FileFor(SuraFile(piece.Sura));
        if (!sura.isEmpty()) {
            files << sura;
            return {};
        }
    }
    QStringList missing;
    for (int verse = piece.FirstVerse; verse <= piece.LastVerse; ++verse) {
        const QString path = FileFor(VerseFile(piece.Sura, verse));
        if (path.isEmpty())
            missing << VerseFile(piece.Sura, verse);
        else
            files << path;
    }
    if (missing.isEmpty())
        return {};
    // Verses found before a gap are dropped, so a recitation is never made with one missing.
    files.clear();
    QString reason = QStringLiteral("%1 için eksik: %2").arg(Ayah(piece), missing.join(QStringLiteral(", ")));
    if (wholeSura)
        reason += QStringLiteral(" (ya da %1)").arg(SuraFile(piece.Sura));
    return reason;
}

ImportReport VerseImport::Run(JobControl &control)
{
    ImportReport report;
    SourceNames = QDir(Source).entryList(QDir::Files);
    // A folder that does not exist lists as empty, so without this check each piece would be
    // skipped for missing verses instead of failing for the folder.
    if (!QDir(Source).exists()) {
        for (const QuranPiece &piece : Pieces)
            report.Outcomes << ImportOutcome{QLatin1String(piece.Name), ImportOutcome::Kind::Failed,
                                             QStringLiteral("klasör yok: %1").arg(Source)};
        return report;
    }

    QList<Planned> plans;
    QStringList owned;
    for (const QuranPiece &piece : Pieces) {
        Planned plan{&piece, {}};
        // Files are looked for before ownership, so an own recording whose verses are absent is
        // reported as Skipped, not Kept.
        const QString missing = Resolve(piece, plan.Files);
        if (!missing.isEmpty()) {
            report.Outcomes << ImportOutcome{QLatin1String(piece.Name), ImportOutcome::Kind::Skipped, missing};
            continue;
        }
        // What an earlier import or a download made is replaced; the user's own recordings only
        // when the user agrees.
        if (Library.IsOwnRecording(QLatin1String(piece.Name)))
            owned << QLatin1String(piece.Name);
        plans << plan;
    }
    // Kept outcomes are added after all skipped ones, and the made and failed ones after those, so
    // the report is not in the order of Pieces.
    QList<Planned> toMake;
    for (const Planned &plan : plans) {
        const QString name = QLatin1String(plan.Piece->Name);
        if (!Force && owned.contains(name))
            report.Outcomes << ImportOutcome{name, ImportOutcome::Kind::Kept,
                                             QStringLiteral("kendi kaydınız olduğu için korundu")};
        else
            toMake << plan;
    }
    // Counts source files, not recitations: S1 adds five from single verses but one from a sura
    // file.
    int total = 0;
    for (const Planned &plan : toMake)
        total += int(plan.Files.size());
    int done = 0;
    for (const Planned &plan : toMake) {
        if (control.Cancelled()) {
            report.Cancelled = true;
            break;
        }
        const ImportOutcome outcome = Make(plan, done, total, control);
        // Make answers a cancel with a Failed outcome; this second look leaves it out, so the
        // report shows a cancel and not a failure.
        if (control.Cancelled()) {
            report.Cancelled = true;
            break;
        }
        report.Outcomes << outcome;
    }
    return report;
}

ImportOutcome VerseImport::Make(const Planned &plan, int &done, int total, JobControl &control)
{
    const QString name = QLatin1String(plan.Piece->Name);
    const QString file = name + QStringLiteral(".mp3");
    // Shows the recitation's name before its first file is decoded, with the count reached so far.
    control.Report(file, done, total);
    VerseBlocks blocks(plan.Files, Sound, file, done, total);
    const EncodeOutcome outcome = EncodeRecitation(Library.OwnPath(name), Sound, blocks, control);
    switch (outcome.Result) {
    case EncodeOutcome::Kind::Written:
        break;
    case EncodeOutcome::Kind::Cancelled:
        return {name, ImportOutcome::Kind::Failed, QStringLiteral("iptal edildi")};
    case EncodeOutcome::Kind::NoSound:
        return {name, ImportOutcome::Kind::Failed, QStringLiteral("dosyalarda ses yok")};
    case EncodeOutcome::Kind::Failed:
        return {name, ImportOutcome::Kind::Failed, outcome.Error};
    }
    // The origin is recorded once the recitation is written; if that fails, the outcome is Failed
    // although the file is there, as the reason says.
    if (!Library.RecordOrigin(name, Origin))
        return {name, ImportOutcome::Kind::Failed,
                QStringLiteral("okunuş yazıldı, ama nereden geldiği kaydedilemedi")};
    return {name, ImportOutcome::Kind::Made, {}};
}
