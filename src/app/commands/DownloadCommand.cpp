#include "DownloadCommand.h"

#include "ImportCommand.h"
#include "knowledge/RecitationLibrary.h"
#include "recordings/download/Reciters.h"

CommandOutcome StartDownloadCommand(const QString &address, bool force, const RecitationLibrary &library,
                                    SoundModule &sound, NetworkModule &network, const DownloadSettings &settings, QTextStream &out,
                                    QTextStream &err)
{
    const QUrl base(address, QUrl::StrictMode);
    if (!IsVerseServer(base)) {
        err << QStringLiteral("Adres, ayet dosyalarının (001001.mp3 …) bulunduğu bir http:// ya da https:// "
                              "klasörü olmalı: ")
            << address << '\n';
        err.flush();
        return 2;
    }
    return std::make_unique<DownloadCommand>(ReciterAt(base), force, library, sound, network, settings, out);
}

DownloadCommand::DownloadCommand(const Reciter &reciter, bool force, const RecitationLibrary &library,
                                 SoundModule &sound, NetworkModule &network, const DownloadSettings &settings,
                                 QTextStream &out)
    : Download(reciter, settings, library, sound, network), OwnFolder(library.OwnFolder()), Out(out)
{
    Download.SetForce(force);
    connect(&Download, &RecitationDownload::Progressed, this, &DownloadCommand::ShowProgress);
    // Queued, so that a download that had nothing to do ends only once the loop runs.
    connect(&Download, &RecitationDownload::Finished, this, &DownloadCommand::Finish, Qt::QueuedConnection);
    Download.Start();
}

void DownloadCommand::ShowProgress(const JobProgress &progress)
{
    // Each stage keeps its last line.
    if (!Stage.isEmpty() && Stage != progress.Stage)
        Out << '\n';
    Stage = progress.Stage;
    Out << QStringLiteral("\r%1: %2/%3 %4, %5   ")
               .arg(progress.Stage)
               .arg(progress.Done)
               .arg(progress.Total)
               .arg(progress.Unit, progress.Name);
    Out.flush();
}

void DownloadCommand::Finish(const DownloadReport &report)
{
    Out << '\n';
    PrintImportSummary(report.Import, Out);
    if (!report.Problem.isEmpty())
        Out << report.Problem << QStringLiteral(" Okunuşlara dokunulmadı; indirilen ayetler önbellekte kaldı.\n");
    Out << QStringLiteral("Önbellek: ") << Download.CacheFolder() << '\n';
    Out << QStringLiteral("Klasör: ") << OwnFolder << '\n';
    Out.flush();
    emit Ended(report.Complete() ? 0 : 1);
}
