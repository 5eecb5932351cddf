/*
 * Brings a set's recitations into the user's own folder in two passes. Run() unpacks a set file
 * into a temporary folder, or uses a set folder where it stands; Check() then reads the manifest
 * and examines every file it names, and Take() copies them only if the whole set has passed. A
 * problem up to and including Check() refuses the set with one sentence in the report, while
 * Take() records an outcome per file and goes on after a failure.
 */
#include "SetImport.h"

#include "SetArchive.h"
#include "recordings/jobs/AudioJobs.h"
#include "recordings/jobs/BackgroundJob.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryDir>

namespace {

// Whether a file begins as an MP3 does: its tag, or a frame's sync. Anything else is no
// recitation, and is never handed to the decoder, whose complaints would reach the terminal.
bool BeginsAsMp3(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // A shorter file gives fewer than 3 bytes, hence the size test before start[1] is read.
    const QByteArray start = file.read(3);
    // A frame opens with eleven set bits: the whole first byte and the top three of the second. FF
    // FB passes because FB & E0 is E0; FF 1F fails because 1F & E0 is 0.
    return start.startsWith("ID3")
           || (start.size() >= 2 && quint8(start[0]) == 0xFF && (quint8(start[1]) & 0xE0) == 0xE0);
}

} // namespace

// Looks for the manifest without reading it, so a folder with a broken manifest still counts;
// ReadSetFolder finds that out.
bool IsSetFolder(const QString &path)
{
    const QFileInfo folder(path);
    return folder.isDir() && QFileInfo::exists(QDir(path).filePath(QString::fromUtf16(ManifestName)));
}

// Judges the name alone, in upper or lower case. SetImport::Run does not use it and goes by
// whether the source is a file.
bool IsSetFileName(const QString &path) { return path.endsWith(QStringLiteral(".zip"), Qt::CaseInsensitive); }

std::optional<SetManifest> ReadSetFolder(const QString &folder, const SetLimits &limits, QString &problem)
{
    const QString path = QDir(folder).filePath(QString::fromUtf16(ManifestName));
    const QFileInfo info(path);
    // The link is asked about first, because isFile() follows links and would accept one that
    // points to a file.
    if (info.isSymLink() || !info.isFile()) {
        problem = info.isSymLink() ? QStringLiteral("Setin set.json dosyası bir bağlantı; set kullanılmadı.")
                                   : QStringLiteral("Bu bir set değil: set.json yok.");
        return std::nullopt;
    }
    if (info.size() > limits.ManifestBytes) {
        problem = QStringLiteral("Setin set.json dosyası %1 sınırını aşıyor.").arg(Megabytes(limits.ManifestBytes));
        return std::nullopt;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        problem = QStringLiteral("Setin set.json dosyası okunamıyor.");
        return std::nullopt;
    }
    // The read is capped as well, so a file that grew after the size test is not loaded whole.
    return ReadManifest(file.read(limits.ManifestBytes + 1), problem);
}

// The sound module is held by reference and has to outlive the import.
SetImport::SetImport(QString source, RecitationLibrary library, SoundModule &sound, QString workRoot, SetLimits limits)
    : Source(std::move(source)), Library(std::move(library)), Sound(sound), WorkRoot(std::move(workRoot)), Limits(limits)
{
}

SetImportReport SetImport::Run(JobControl &control)
{
    SetImportReport report;
    QString folder = Source;
    // Declared outside the block so that the unpacked files last through Check() and Take(); its
    // destructor removes the folder on whichever return is taken.
    std::unique_ptr<QTemporaryDir> unpacked;
    if (QFileInfo(Source).isFile()) {
        // Limits the packed file; UnpackSetFile counts the unpacked bytes on its own, since a
        // small zip can expand to far more.
        if (QFileInfo(Source).size() > Limits.SetBytes) {
            report.Problem = QStringLiteral("Set dosyası %1 sınırını aşıyor.").arg(Megabytes(Limits.SetBytes));
            return report;
        }
        if (!QDir().mkpath(WorkRoot)) {
            report.Problem = QStringLiteral("Önbellek klasörü oluşturulamadı: %1.").arg(WorkRoot);
            return report;
        }
        unpacked = std::make_unique<QTemporaryDir>(QDir(WorkRoot).filePath(QStringLiteral("acilan-XXXXXX")));
        if (!unpacked->isValid()) {
            report.Problem = QStringLiteral("Önbellek klasörüne yazılamıyor: %1.").arg(WorkRoot);
            return report;
        }
        folder = unpacked->path();
        report.Problem = UnpackSetFile(Source, folder, Limits, control);
        // A cancelled unpacking returns an empty sentence just as a finished one does, so the flag
        // has to be looked at before going on with half a set.
        if (control.Cancelled())
            report.Import.Cancelled = true;
        if (!report.Problem.isEmpty() || control.Cancelled())
            return report;
    }
    report.Problem = Check(folder, report, control);
    if (control.Cancelled())
        report.Import.Cancelled = true;
    if (!report.Problem.isEmpty() || control.Cancelled())
        return report;
    Take(folder, report, control);
    return report;
}

// Returns the sentence that refuses the set, or an empty one when it passed or was cancelled;
// Run() tells these two apart.
QString SetImport::Check(const QString &folder, SetImportReport &report, JobControl &control)
{
    QString problem;
    const std::optional<SetManifest> manifest = ReadSetFolder(folder, Limits, problem);
    if (!manifest)
        return problem;
    // Stored before the files are examined, so the report can name the set even when one of them
    // is refused.
    report.Manifest = *manifest;
    qint64 whole = 0;
    qint64 done = 0;
    for (const SetFile &file : manifest->Files) {
        if (control.Cancelled())
            return {};
        control.Report(file.Name, done++, manifest->Files.size());
        const QString path = QDir(folder).filePath(file.Name);
        const QFileInfo info(path);
        // Links are refused before anything is opened, since size, checksum and decoding would all
        // follow the link to a file elsewhere.
        if (info.isSymLink())
            return QStringLiteral("Setteki %1 bir bağlantı; set kullanılmadı.").arg(file.Name);
        if (!info.isFile())
            return QStringLiteral("Sette %1 yok, ama set.json onu sayıyor.").arg(file.Name);
        if (info.size() > Limits.FileBytes)
            return QStringLiteral("%1 %2 sınırını aşıyor; set kullanılmadı.").arg(file.Name, Megabytes(Limits.FileBytes));
        // Adds up the sizes as the loop goes, so a set too large as a whole is refused at the file
        // that crosses the limit, without hashing that one or the rest.
        whole += info.size();
        if (whole > Limits.SetBytes)
            return QStringLiteral("Set %1 sınırını aşıyor; set kullanılmadı.").arg(Megabytes(Limits.SetBytes));
        // FileSha256 gives an empty result for an unreadable file. ReadManifest lets in only
        // checksums of 64 digits, so such a file can't match.
        if (FileSha256(path) != file.Sha256)
            return QStringLiteral("%1 setin yazdığı dosya değil (sağlama toplamı tutmuyor); set kullanılmadı.").arg(file.Name);
        // The look at the first bytes is cheap and keeps other files from the decoder, so it must
        // stay on the left.
        if (!BeginsAsMp3(path) || !DecodesAsAudio(path, Sound))
            return QStringLiteral("%1 bir ses dosyası değil; set kullanılmadı.").arg(file.Name);
    }
    control.Report({}, done, manifest->Files.size());
    return {};
}

// Expects a folder that Check() has passed. A cancel stops between two files: recitations already
// taken stay, and the outcomes list them.
void SetImport::Take(const QString &folder, SetImportReport &report, JobControl &control)
{
    const RecitationOrigin origin = RecitationOrigin::FromSet(report.Manifest.Origin());
    qint64 done = 0;
    for (const SetFile &file : report.Manifest.Files) {
        const QString name = file.Name.chopped(4);
        if (control.Cancelled()) {
            report.Import.Cancelled = true;
            return;
        }
        control.Report(file.Name, done++, report.Manifest.Files.size());
        // The user's own recording is left alone unless SetForce(true) was called, and is reported
        // as kept, not as failed.
        if (!Force && Library.IsOwnRecording(name)) {
            report.Import.Outcomes << ImportOutcome{name, ImportOutcome::Kind::Kept,
                                                    QStringLiteral("kendi kaydınız olduğu için korundu")};
            continue;
        }
        QFile source(QDir(folder).filePath(file.Name));
        // Writes beside the old recitation and replaces it at commit(). If a step below fails, the
        // destructor drops the temporary file and the old one remains.
        QSaveFile target(Library.OwnPath(name));
        // The order matters: the folder must exist before the target can be opened in it, and
        // commit() is reached only when the count written equals the source's size.
        const bool copied = QDir().mkpath(Library.OwnFolder()) && source.open(QIODevice::ReadOnly)
                            && target.open(QIODevice::WriteOnly) && target.write(source.readAll()) == source.size()
                            && target.commit();
        if (!copied) {
            report.Import.Outcomes << ImportOutcome{name, ImportOutcome::Kind::Failed,
                                                    QStringLiteral("kendi okunuşlarınızın klasörüne yazılamadı")};
            continue;
        }
        // Recorded after the file is in place, so a failed copy leaves no origin behind. If
        // recording fails, the recitation stays and the outcome says so.
        if (!Library.RecordOrigin(name, origin)) {
            report.Import.Outcomes << ImportOutcome{name, ImportOutcome::Kind::Failed,
                                                    QStringLiteral("okunuş yazıldı, ama nereden geldiği kaydedilemedi")};
            continue;
        }
        report.Import.Outcomes << ImportOutcome{name, ImportOutcome::Kind::Made, {}};
    }
    control.Report({}, done, report.Manifest.Files.size());
}
