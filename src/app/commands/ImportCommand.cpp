/*
 * Takes recitations from a path into the library's own folder and prints what became of each.
 * RunImportCommand decides by the path's kind: a set file or set folder goes to RunSetImport, a
 * folder of verse or sura files to VerseImport. Both ways run to their end before returning, share
 * the progress line and the summary, and turn their report into the exit status.
 */
#include "ImportCommand.h"

#include "knowledge/RecitationLibrary.h"
#include "knowledge/Recitations.h"
#include "recordings/jobs/BackgroundJob.h"
#include "recordings/sets/SetImport.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>

void PrintImportSummary(const ImportReport &report, QTextStream &out)
{
    // Goes through all outcomes once per kind, so the summary is grouped by result while each
    // group keeps the report's order. The heading is written with the first match, so a kind
    // without outcomes prints nothing.
    const auto list = [&](ImportOutcome::Kind kind, const char16_t *heading) {
        bool first = true;
        for (const ImportOutcome &outcome : report.Outcomes) {
            if (outcome.Result != kind)
                continue;
            if (first)
                out << QString::fromUtf16(heading) << '\n';
            first = false;
            out << "  " << RecitationTitle(outcome.Name);
            if (!outcome.Reason.isEmpty())
                out << ": " << outcome.Reason;
            out << '\n';
        }
    };
    list(ImportOutcome::Kind::Made, u"Yapıldı:");
    list(ImportOutcome::Kind::Kept, u"Korundu (kendi kayıtlarınız; yerlerine içe aktarmak için --force):");
    list(ImportOutcome::Kind::Skipped, u"Atlandı:");
    list(ImportOutcome::Kind::Failed, u"Yapılamadı:");
}

JobControl::Reporter ProgressLine(CommandStreams streams)
{
    // An empty reporter, so no control sequences get into a file or a pipe.
    if (!streams.Terminal)
        return {};
    // The capture refers to the stream itself and not to the `streams` parameter, which is gone
    // once this function returns. The stream has to outlive the reporter.
    return [&out = streams.Out](const JobProgress &progress) {
        out << QStringLiteral("\r\x1b[K%1: %2/%3 %4, %5").arg(progress.Stage).arg(progress.Done).arg(progress.Total).arg(progress.Unit, progress.Name);
        out.flush();
    };
}

namespace {

// Whether the folder holds a file named as a reciter's verse (SSSVVV.mp3) or sura (SSS.mp3).
bool HoldsVerseFiles(const QDir &folder)
{
    // Three digits, or six, and nothing else before the extension: "001.mp3" and "001002.MP3"
    // match, "0010.mp3" and "a001.mp3" do not.
    const QRegularExpression verseFile(QStringLiteral("^\\d{3}(\\d{3})?\\.mp3$"),
                                       QRegularExpression::CaseInsensitiveOption);
    // Only files directly in the folder are listed; those in its subfolders do not count.
    const QStringList names = folder.entryList(QDir::Files);
    return std::any_of(names.begin(), names.end(), [&verseFile](const QString &name) { return verseFile.match(name).hasMatch(); });
}

int RunSetImport(const QString &path, bool force, const RecitationLibrary &library, SoundModule &sound,
                 const QString &setWork, CommandStreams streams)
{
    SetImport import(QFileInfo(path).absoluteFilePath(), library, sound, setWork);
    import.SetForce(force);
    JobControl control(QStringLiteral("Set alınıyor"), QStringLiteral("dosya"), ProgressLine(streams));
    const SetImportReport report = import.Run(control);
    // Erases the last progress line, so that the summary or the problem starts on an empty one.
    if (streams.Terminal)
        streams.Out << QStringLiteral("\r\x1b[K");
    if (!report.Problem.isEmpty()) {
        // Out and Err are separate streams with their own buffers; without this flush the problem
        // could appear before the progress line is erased.
        streams.Out.flush();
        streams.Err << report.Problem << '\n';
        return 1;
    }
    streams.Out << QStringLiteral("Set: ") << report.Manifest.Origin() << '\n';
    PrintImportSummary(report.Import, streams.Out);
    // A set can be read without a problem and still make nothing, for example when all its
    // recitations are kept; the user is told so in words.
    if (report.Import.Names(ImportOutcome::Kind::Made).isEmpty())
        streams.Out << QStringLiteral("Hiçbir okunuş yapılmadı.\n");
    streams.Out << QStringLiteral("Klasör: ") << library.OwnFolder() << '\n';
    streams.Out.flush();
    return report.Succeeded() ? 0 : 1;
}

} // namespace

int RunImportCommand(const QString &path, bool force, const RecitationLibrary &library, SoundModule &sound,
                     const QString &setWork, CommandStreams streams)
{
    QTextStream &out = streams.Out;
    QTextStream &err = streams.Err;
    // The path is named back as the user typed it; a relative one lies in the current folder.
    const QFileInfo source(path);
    if (!source.exists()) {
        err << QStringLiteral("Klasör bulunamadı: ") << path << '\n';
        return 2;
    }
    // The name alone does not decide: a folder named like a set file fails isFile and goes on to
    // the folder checks below.
    if (source.isFile() && IsSetFileName(path))
        return RunSetImport(path, force, library, sound, setWork, streams);
    if (!source.isDir()) {
        err << QStringLiteral("Bu bir klasör değil: ") << path << '\n';
        return 2;
    }
    // Asked before looking for verse files, so a folder that holds both a set and verse files is
    // taken as a set.
    if (IsSetFolder(path))
        return RunSetImport(path, force, library, sound, setWork, streams);
    // Checked before the import starts, so a folder with no suitable file gets one clear sentence
    // instead of an empty summary.
    if (!HoldsVerseFiles(QDir(source.absoluteFilePath()))) {
        err << QStringLiteral("Klasörde ayet ya da sûre dosyası yok (SSSAAA.mp3 ya da SSS.mp3), bir set de yok (set.json): ")
            << path << '\n';
        return 1;
    }

    VerseImport import(source.absoluteFilePath(), library, sound);
    import.SetForce(force);
    JobControl control(QStringLiteral("İçe aktarılıyor"), QStringLiteral("dosya"), ProgressLine(streams));
    const ImportReport report = import.Run(control);
    if (streams.Terminal)
        out << QStringLiteral("\r\x1b[K");

    PrintImportSummary(report, out);
    if (report.Names(ImportOutcome::Kind::Made).isEmpty())
        out << QStringLiteral("Hiçbir okunuş yapılmadı.\n");
    out << QStringLiteral("Klasör: ") << library.OwnFolder() << '\n';
    out.flush();
    return report.Succeeded() ? 0 : 1;
}
