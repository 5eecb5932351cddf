/*
 * Runs a recitation download from the command line. StartDownloadCommand checks the address and
 * either returns a status at once or a DownloadCommand, whose constructor starts the download.
 * From then on the download's signals drive it: ShowProgress rewrites the progress line, and
 * Finish prints the summary and emits Ended.
 */
#include "DownloadCommand.h"

#include "ImportCommand.h"
#include "knowledge/RecitationLibrary.h"
#include "recordings/download/Reciters.h"

CommandOutcome StartDownloadCommand(const QString &address, bool force, const RecitationLibrary &library,
                                    SoundModule &sound, NetworkModule &network, const DownloadSettings &settings,
                                    CommandStreams streams)
{
    const QUrl base(address, QUrl::StrictMode);
    // Refused before a DownloadCommand exists, so nothing has been started and the plain 2 is the
    // whole outcome.
    if (!IsVerseServer(base)) {
        streams.Err << QStringLiteral("Adres, ayet dosyalarının (001001.mp3 …) ya da bir setin bulunduğu bir http:// ya da "
                                      "https:// adresi olmalı: ")
                    << address << '\n';
        streams.Err.flush();
        return 2;
    }
    return std::make_unique<DownloadCommand>(ReciterAt(base), force, library, sound, network, settings, streams);
}

DownloadCommand::DownloadCommand(const Reciter &reciter, bool force, const RecitationLibrary &library,
                                 SoundModule &sound, NetworkModule &network, const DownloadSettings &settings,
                                 CommandStreams streams)
    : Download(reciter, settings, library, sound, network), OwnFolder(library.OwnFolder()), Streams(streams)
{
    // Has to be set before Start, which is called at the end of this constructor.
    Download.SetForce(force);
    if (Streams.Terminal)
        connect(&Download, &RecitationDownload::Progressed, this, &DownloadCommand::ShowProgress);
    // Queued, so that a download that had nothing to do ends only once the loop runs.
    connect(&Download, &RecitationDownload::Finished, this, &DownloadCommand::Finish, Qt::QueuedConnection);
    // Comes last, so that a signal emitted during Start already finds its connections.
    Download.Start();
}

void DownloadCommand::ShowProgress(const JobProgress &progress)
{
    // Each stage keeps its last line.
    if (!Stage.isEmpty() && Stage != progress.Stage)
        Streams.Out << '\n';
    Stage = progress.Stage;
    // The carriage return goes back to the first column and ESC[K erases the old text, so a
    // shorter line leaves no tail of a longer one. Unit and Name are put in by one call, so a "%5"
    // inside Unit would not be taken for the place of Name.
    Streams.Out << QStringLiteral("\r\x1b[K%1: %2/%3 %4, %5")
                       .arg(progress.Stage)
                       .arg(progress.Done)
                       .arg(progress.Total)
                       .arg(progress.Unit, progress.Name);
    Streams.Out.flush();
}

void DownloadCommand::Finish(const DownloadReport &report)
{
    QTextStream &out = Streams.Out;
    // Stage is set only by ShowProgress, so it stays empty when Out is no terminal or no progress
    // came. Otherwise the cursor still stands on the progress line, and the summary needs a new
    // one.
    if (!Stage.isEmpty())
        out << '\n';
    if (!report.Set.isEmpty())
        out << QStringLiteral("Set: ") << report.Set << '\n';
    PrintImportSummary(report.Import, out);
    if (!report.Problem.isEmpty())
        out << report.Problem << QStringLiteral(" Okunuşlara dokunulmadı.\n");
    else if (report.Cancelled)
        out << QStringLiteral("İndirme iptal edildi; okunuşlara dokunulmadı.\n");
    out << QStringLiteral("Önbellek: ") << Download.CacheFolder() << '\n';
    out << QStringLiteral("Klasör: ") << OwnFolder << '\n';
    out.flush();
    emit Ended(report.Complete() ? 0 : 1);
}
