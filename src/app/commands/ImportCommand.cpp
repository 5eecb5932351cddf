#include "ImportCommand.h"

#include "knowledge/RecitationLibrary.h"
#include "knowledge/Recitations.h"
#include "recordings/jobs/BackgroundJob.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>

void PrintImportSummary(const ImportReport &report, QTextStream &out)
{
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

namespace {

// Whether the folder holds a file named as a reciter's verse (SSSVVV.mp3) or sura (SSS.mp3).
bool HoldsVerseFiles(const QDir &folder)
{
    const QRegularExpression verseFile(QStringLiteral("^\\d{3}(\\d{3})?\\.mp3$"),
                                       QRegularExpression::CaseInsensitiveOption);
    const QStringList names = folder.entryList(QDir::Files);
    return std::any_of(names.begin(), names.end(), [&verseFile](const QString &name) { return verseFile.match(name).hasMatch(); });
}

} // namespace

int RunImportCommand(const QString &folder, bool force, const RecitationLibrary &library, SoundModule &sound,
                     QTextStream &out, QTextStream &err)
{
    // The folder is named back as the user typed it; a relative one lies in the current folder.
    const QFileInfo source(folder);
    if (!source.exists()) {
        err << QStringLiteral("Klasör bulunamadı: ") << folder << '\n';
        return 2;
    }
    if (!source.isDir()) {
        err << QStringLiteral("Bu bir klasör değil: ") << folder << '\n';
        return 2;
    }
    if (!HoldsVerseFiles(QDir(source.absoluteFilePath()))) {
        err << QStringLiteral("Klasörde ayet ya da sûre dosyası yok (SSSAAA.mp3 ya da SSS.mp3): ") << folder << '\n';
        return 1;
    }

    VerseImport import(source.absoluteFilePath(), library, sound);
    import.SetForce(force);
    JobControl control({}, {}, [&out](const JobProgress &progress) {
        out << QStringLiteral("\rİçe aktarılıyor: %1/%2 dosya, %3   ").arg(progress.Done).arg(progress.Total).arg(progress.Name);
        out.flush();
    });
    const ImportReport report = import.Run(control);
    out << '\n';

    PrintImportSummary(report, out);
    if (report.Names(ImportOutcome::Kind::Made).isEmpty())
        out << QStringLiteral("Hiçbir okunuş yapılmadı.\n");
    out << QStringLiteral("Klasör: ") << library.OwnFolder() << '\n';
    out.flush();
    return report.Succeeded() ? 0 : 1;
}
