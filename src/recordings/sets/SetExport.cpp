/*
 * Builds a set out of the recitations in the user's own folder and writes it as a folder or as a
 * zip. Run() checks the target, lets Describe() fill the report's manifest with names, lengths,
 * checksums and origins, and then hands that manifest to WriteFolder() or WriteZip(), chosen by
 * the target's name. Both writers take the list of files from the manifest, so Describe() has to
 * succeed first. Problems travel in the report as one sentence, and a cancel is told apart by its
 * flag.
 */
#include "SetExport.h"

#include "SetArchive.h"
#include "SetImport.h"
#include "knowledge/Recitations.h"
#include "platform/SettingsStore.h"
#include "recordings/PcmFile.h"
#include "recordings/jobs/BackgroundJob.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace {

// Gives the word that the manifest carries for a file's origin. The switch has no default, so a
// compiler can warn when a new kind is left out; the empty string after it makes ToJson() omit the
// key.
QString OriginWord(RecitationOrigin::Kind kind)
{
    switch (kind) {
    case RecitationOrigin::Kind::Recorded:
        return QStringLiteral("recorded");
    case RecitationOrigin::Kind::Imported:
        return QStringLiteral("imported");
    case RecitationOrigin::Kind::Downloaded:
        return QStringLiteral("downloaded");
    case RecitationOrigin::Kind::FromSet:
        return QStringLiteral("set");
    }
    return {};
}

} // namespace

QString ExportTargetProblem(const QString &target)
{
    const QFileInfo info(target);
    // The name alone chooses the kind of target, so a path ending in .zip is treated as a set file
    // even before it exists.
    if (IsSetFileName(target)) {
        if (info.isDir())
            return QStringLiteral("Bu bir klasör; set dosyası onun yerine yazılamaz: %1").arg(target);
        if (!info.absoluteDir().exists())
            return QStringLiteral("Klasör bulunamadı: %1").arg(QDir::toNativeSeparators(info.absolutePath()));
        return {};
    }
    // A folder yet to be made needs an existing parent: for /a/b/c, /a/b must be there. This
    // catches a mistyped path before WriteFolder's mkpath would create the whole chain.
    if (!info.exists())
        return info.absoluteDir().exists() ? QString()
                                           : QStringLiteral("Klasör bulunamadı: %1").arg(QDir::toNativeSeparators(info.absolutePath()));
    if (!info.isDir())
        return QStringLiteral("Bu bir klasör değil: %1").arg(target);
    // Hidden entries count too, so a folder that merely looks empty is refused. A folder holding a
    // manifest passes, which is how an earlier set gets updated.
    if (!QDir(target).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden) && !IsSetFolder(target))
        return QStringLiteral("Klasör boş değil ve bir set de değil; başka bir klasör seçin: %1").arg(target);
    return {};
}

// Keeps a reference to the sound module, which must therefore outlive the export; the other
// arguments are held as members.
SetExport::SetExport(RecitationLibrary library, SoundModule &sound, QString target, SetDetails details, QDate created)
    : Library(std::move(library)), Sound(sound), Target(std::move(target)), Details(std::move(details)), Created(created)
{
}

SetExportReport SetExport::Run(JobControl &control)
{
    SetExportReport report;
    report.Target = Target;
    // Comes before the costly part: a bad target is reported without one recitation being hashed
    // or measured.
    report.Problem = ExportTargetProblem(Target);
    if (report.Problem.isEmpty() && Describe(report, control)) {
        if (IsSetFileName(Target))
            WriteZip(report, control);
        else
            WriteFolder(report, control);
    }
    report.Cancelled = control.Cancelled();
    // A cancel wins over a problem met at the same time, so the report never holds both.
    if (report.Cancelled)
        report.Problem.clear();
    return report;
}

// False means that nothing may be written: after a cancel without a sentence, or with one when the
// user owns no recitation.
bool SetExport::Describe(SetExportReport &report, JobControl &control)
{
    report.Manifest.Details = Details;
    report.Manifest.Created = Created;
    const auto recitations = Recitations();
    qint64 done = 0;
    for (const Recitation &recitation : recitations) {
        if (control.Cancelled())
            return false;
        const QString name = QLatin1String(recitation.Name);
        // Progress runs over the whole list of recitations, including those skipped below, so the
        // total is known from the start. The post-increment reports how many were finished before
        // this one.
        control.Report(name + QStringLiteral(".mp3"), done++, qint64(recitations.size()));
        if (Library.SourceOf(name) != RecitationLibrary::Source::Own)
            continue;
        const QString path = Library.OwnPath(name);
        const RecitationOrigin origin = Library.OriginOf(name);
        // An unknown length is written as 0 seconds and does not stop the export.
        report.Manifest.Files << SetFile{name + QStringLiteral(".mp3"), AudioSeconds(path, Sound).value_or(0.0),
                                         FileSha256(path), OriginWord(origin.How), origin.From};
    }
    if (report.Manifest.Files.isEmpty()) {
        report.Problem = QStringLiteral("Paylaşılacak okunuş yok: kendi okunuşlarınızın klasörü (%1) boş.").arg(Library.OwnFolder());
        return false;
    }
    return true;
}

void SetExport::WriteFolder(SetExportReport &report, JobControl &control)
{
    // Must be asked before mkpath: afterwards a folder made here looks like one the user already
    // had, and giveUp removes the folder only in the first case.
    const bool made = !QFileInfo::exists(Target);
    if (made && !QDir().mkpath(Target)) {
        report.Problem = QStringLiteral("Klasör oluşturulamadı: %1").arg(Target);
        return;
    }
    // Everything is written into a hidden folder of the set's folder first, then moved into place
    // with the manifest last.
    QTemporaryDir staging(QDir(Target).filePath(QStringLiteral(".velor-set-XXXXXX")));
    // Shared way out of the failures and cancels below. An empty problem stands for a cancel,
    // which Run() recognises through `control`.
    const auto giveUp = [&](const QString &problem) {
        report.Problem = problem;
        staging.remove();
        if (made)
            QDir(Target).removeRecursively();
    };
    if (!staging.isValid()) {
        giveUp(QStringLiteral("%1 klasörüne yazılamıyor.").arg(Target));
        return;
    }
    qint64 done = 0;
    for (const SetFile &file : std::as_const(report.Manifest.Files)) {
        if (control.Cancelled()) {
            giveUp({});
            return;
        }
        control.Report(file.Name, done++, report.Manifest.Files.size());
        // The manifest's names end in ".mp3" while the library goes by the bare name, so the last
        // 4 characters are cut. Copying everything to staging first means a full disk shows up
        // before the target's files are touched.
        if (!QFile::copy(Library.OwnPath(file.Name.chopped(4)), staging.filePath(file.Name))) {
            giveUp(QStringLiteral("%1 yazılamadı; diskte yer kalmamış olabilir.").arg(QDir(Target).filePath(file.Name)));
            return;
        }
    }
    QFile manifest(staging.filePath(QString::fromUtf16(ManifestName)));
    const QByteArray json = report.Manifest.ToJson();
    // flush() brings write errors out here, while an earlier set in the folder is still whole.
    if (!manifest.open(QIODevice::WriteOnly) || manifest.write(json) != json.size() || !manifest.flush()) {
        giveUp(QStringLiteral("set.json yazılamadı; diskte yer kalmamış olabilir."));
        return;
    }
    // Closed before it is moved; only its path is needed later.
    manifest.close();
    // The last look at a cancel: the moves below run to their end, or to a failure, without asking
    // again.
    if (control.Cancelled()) {
        giveUp({});
        return;
    }
    // An earlier set's manifest goes first, so that no manifest ever names files it does not match.
    QFile::remove(QDir(Target).filePath(QString::fromUtf16(ManifestName)));
    for (const SetFile &file : std::as_const(report.Manifest.Files)) {
        const QString placed = QDir(Target).filePath(file.Name);
        // QFile::rename does not replace an existing file, so the earlier one has to go first. The
        // staging folder lies inside the target, which makes this a rename within one file system,
        // not a second copy.
        QFile::remove(placed);
        if (!QFile::rename(staging.filePath(file.Name), placed)) {
            giveUp(QStringLiteral("%1 yazılamadı.").arg(placed));
            return;
        }
    }
    // The manifest is what makes IsSetFolder() accept the folder, so it arrives after all the
    // files it names.
    if (!QFile::rename(manifest.fileName(), QDir(Target).filePath(QString::fromUtf16(ManifestName)))) {
        giveUp(QStringLiteral("set.json yazılamadı."));
        return;
    }
    control.Report({}, done, report.Manifest.Files.size());
}

// Needs no staging of its own: the members point at the user's own files, and WriteSetFile works
// under a temporary name. After a cancel `error` is empty, so the problem stays empty too.
void SetExport::WriteZip(SetExportReport &report, JobControl &control)
{
    QList<ArchiveMember> members;
    for (const SetFile &file : std::as_const(report.Manifest.Files))
        members << ArchiveMember{file.Name, Library.OwnPath(file.Name.chopped(4))};
    QString error;
    if (!WriteSetFile(Target, members, report.Manifest.ToJson(), control, error))
        report.Problem = error;
}

// Stored values come first. Without a stored reciter the USER variable is taken, which is empty
// where it is not set; the licence has no default.
SetDetails RememberedSetDetails(const SettingsStore &settings)
{
    const QString user = qEnvironmentVariable("USER");
    return {settings.Value(QStringLiteral("sets/title"), QStringLiteral("VELOR okunuşları")).toString(),
            settings.Value(QStringLiteral("sets/reciter"), user).toString(),
            settings.Value(QStringLiteral("sets/license")).toString()};
}

// Uses the same three keys that RememberedSetDetails reads; a key changed here must change there
// as well.
void RememberSetDetails(SettingsStore &settings, const SetDetails &details)
{
    settings.SetValue(QStringLiteral("sets/title"), details.Title);
    settings.SetValue(QStringLiteral("sets/reciter"), details.Reciter);
    settings.SetValue(QStringLiteral("sets/license"), details.License);
}
