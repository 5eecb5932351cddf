#include "RecitationDownload.h"

#include "VerseFetch.h"
#include "recordings/jobs/AudioJobs.h"

#include <QDir>
#include <QFileInfo>

namespace {

QStringList NeededFiles()
{
    QStringList files;
    for (const QuranPiece &piece : QuranPieces())
        files << VerseFiles(piece);
    return files;
}

// Checks the fetched verses, drops those that are not audio (an error page served as the file,
// a damaged download) so that the next run fetches them again, and makes the recitations.
void BuildRecitations(const QString &folder, const RecitationLibrary &library, SoundModule &sound, bool force,
                      const QString &reciter, QMap<QString, QString> problems, JobControl &control,
                      DownloadReport &report)
{
    const QStringList files = NeededFiles();
    for (qsizetype index = 0; index < files.size() && !control.Cancelled(); ++index) {
        const QString path = QDir(folder).filePath(files[index]);
        control.Report(files[index], index, files.size());
        if (QFileInfo(path).isFile() && !DecodesAsAudio(path, sound)) {
            QFile::remove(path);
            problems.insert(files[index], QStringLiteral("%1 bir ses dosyası değil; sunucu başka bir şey gönderdi.").arg(files[index]));
        }
    }
    if (control.Cancelled()) {
        report.Cancelled = true;
        return;
    }
    VerseImport import(folder, library, sound);
    import.SetForce(force);
    import.RecordAs(RecitationOrigin::DownloadedFrom(reciter));
    report.Import = import.Run(control);
    report.Cancelled = report.Import.Cancelled;

    // A recitation skipped for a verse the server lacks says so, rather than that it is missing.
    for (ImportOutcome &outcome : report.Import.Outcomes) {
        if (outcome.Result != ImportOutcome::Kind::Skipped)
            continue;
        QStringList reasons;
        for (const QuranPiece &piece : QuranPieces())
            if (outcome.Name == QLatin1String(piece.Name))
                for (const QString &file : VerseFiles(piece))
                    if (problems.contains(file))
                        reasons << problems.value(file);
        if (!reasons.isEmpty())
            outcome.Reason = reasons.join(u' ');
    }
}

} // namespace

bool DownloadReport::Complete() const
{
    const qsizetype given = Import.Names(ImportOutcome::Kind::Made).size() + Import.Names(ImportOutcome::Kind::Kept).size();
    return Problem.isEmpty() && !Cancelled && given == qsizetype(QuranPieces().size());
}

RecitationDownload::RecitationDownload(Reciter reciter, const DownloadSettings &settings, RecitationLibrary library,
                                       SoundModule &sound, NetworkModule &network, QObject *parent)
    : QObject(parent), From(std::move(reciter)), Settings(settings), Library(std::move(library)), Sound(sound),
      Network(network),
      Folder(QDir(Settings.CacheRoot).filePath(CacheFolderName(From.Base)))
{
}

RecitationDownload::~RecitationDownload() = default;

void RecitationDownload::Start()
{
    if (Running)
        return;
    Running = true;
    const QStringList needed = NeededFiles();
    // What a killed run left under temporary names goes; the folder is the download's own.
    for (const QString &file : QDir(Folder).entryList(QDir::Files | QDir::Hidden))
        if (!needed.contains(file))
            QFile::remove(QDir(Folder).filePath(file));
    QStringList missing;
    for (const QString &file : needed)
        if (!QFileInfo(QDir(Folder).filePath(file)).isFile())
            missing << file;
    Fetch = new VerseFetch(From.Base, Folder, missing, Settings, Network, this);
    connect(Fetch, &VerseFetch::Progressed, this, &RecitationDownload::Progressed);
    connect(Fetch, &VerseFetch::Finished, this, &RecitationDownload::FetchDone);
    Fetch->Start();
}

void RecitationDownload::Cancel()
{
    if (Fetch)
        Fetch->Cancel();
    if (Build)
        Build->Cancel();
}

void RecitationDownload::FetchDone()
{
    VerseFetch *fetch = std::exchange(Fetch, nullptr);
    fetch->deleteLater();
    if (fetch->WasCancelled() || !fetch->Problem().isEmpty()) {
        DownloadReport report;
        report.Cancelled = fetch->WasCancelled();
        report.Problem = fetch->Problem();
        End(report);
        return;
    }
    Built = std::make_shared<DownloadReport>();
    Build = new BackgroundJob(this);
    connect(Build, &BackgroundJob::Progressed, this, &RecitationDownload::Progressed);
    connect(Build, &BackgroundJob::Finished, this, &RecitationDownload::BuildDone);
    Build->Start(QStringLiteral("Okunuşlar yapılıyor"), QStringLiteral("dosya"),
                 [folder = Folder, library = Library, &sound = Sound, force = Force, reciter = From.Origin(),
                  problems = fetch->Missing(), report = Built](JobControl &control) {
                     BuildRecitations(folder, library, sound, force, reciter, problems, control, *report);
                 });
}

void RecitationDownload::BuildDone()
{
    Build->deleteLater();
    Build = nullptr;
    End(*Built);
}

void RecitationDownload::End(const DownloadReport &report)
{
    Running = false;
    emit Finished(report);
}
