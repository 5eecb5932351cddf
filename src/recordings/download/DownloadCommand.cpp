/*
 * Runs one RecitationDownload from the command line and waits for it in the application's event
 * loop. While the loop runs, progress signals redraw a line on out; the Finished handler copies
 * the report out and quits the loop. The summary, any problem and the folders are printed after
 * that, and the report decides the exit status.
 */
#include "DownloadCommand.h"

#include "RecitationDownload.h"
#include "Reciters.h"
#include "recordings/ImportCommand.h"

#include <QCoreApplication>

int RunDownloadCommand(const QString &address, bool force, const RecitationLibrary &library, SoundModule &sound,
                       NetworkModule &network, const DownloadSettings &settings, QTextStream &out, QTextStream &err)
{
    // Strict parsing leaves a malformed address invalid instead of mending it, so the check below
    // sees what the user typed.
    const QUrl base(address, QUrl::StrictMode);
    if (!IsVerseServer(base)) {
        err << QStringLiteral("Adres, ayet dosyalarının (001001.mp3 …) bulunduğu bir http:// ya da https:// "
                              "klasörü olmalı: ")
            << address << '\n';
        err.flush();
        return 2;
    }

    RecitationDownload download(base, settings, library, sound, network);
    download.SetForce(force);
    QString stage;
    QObject::connect(&download, &RecitationDownload::Progressed, [&out, &stage](const JobProgress &progress) {
        // Each stage keeps its last line.
        if (!stage.isEmpty() && stage != progress.Stage)
            out << '\n';
        stage = progress.Stage;
        // The carriage return redraws the same line, and the trailing spaces cover what a slightly
        // longer previous text left behind. With no line end, the text needs the flush to show.
        out << QStringLiteral("\r%1: %2/%3 %4, %5   ")
                   .arg(progress.Stage)
                   .arg(progress.Done)
                   .arg(progress.Total)
                   .arg(progress.Unit, progress.Name);
        out.flush();
    });
    DownloadReport report;
    // Queued, so that the loop is running when a download that had nothing to do ends it.
    QObject::connect(
        &download, &RecitationDownload::Finished, &download,
        [&report](const DownloadReport &finished) {
            report = finished;
            QCoreApplication::quit();
        },
        Qt::QueuedConnection);
    download.Start();
    QCoreApplication::exec();
    out << '\n';

    PrintImportSummary(report.Import, out);
    if (!report.Problem.isEmpty())
        out << report.Problem << QStringLiteral(" Okunuşlara dokunulmadı; indirilen ayetler önbellekte kaldı.\n");
    if (report.Cancelled)
        out << QStringLiteral("İndirme yarıda kesildi.\n");
    out << QStringLiteral("Önbellek: ") << download.CacheFolder() << '\n';
    out << QStringLiteral("Klasör: ") << library.OwnFolder() << '\n';
    out.flush();
    return report.Complete() ? 0 : 1;
}
