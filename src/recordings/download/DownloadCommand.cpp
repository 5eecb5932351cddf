#include "DownloadCommand.h"

#include "RecitationDownload.h"
#include "Reciters.h"
#include "recordings/ImportCommand.h"

#include <QEventLoop>

int RunDownloadCommand(const QStringList &arguments, const RecitationLibrary &library, const DownloadSettings &settings,
                       QTextStream &out)
{
    QStringList addresses = arguments;
    const bool force = addresses.removeAll(QStringLiteral("--force")) > 0;
    const QUrl base = addresses.size() == 1 ? QUrl(addresses.first(), QUrl::StrictMode) : QUrl();
    if (!IsVerseServer(base)) {
        out << QStringLiteral("Kullanım: velor --download-recitations ADRES [--force]\n"
                              "ADRES, ayet dosyalarının (001001.mp3 …) bulunduğu http:// ya da https:// klasörüdür.\n");
        out.flush();
        return 2;
    }

    RecitationDownload download(base, settings, library);
    download.SetForce(force);
    QString stage;
    QObject::connect(&download, &RecitationDownload::Progressed, [&out, &stage](const JobProgress &progress) {
        // Each stage keeps its last line.
        if (!stage.isEmpty() && stage != progress.Stage)
            out << '\n';
        stage = progress.Stage;
        out << QStringLiteral("\r%1: %2/%3 %4, %5   ")
                   .arg(progress.Stage)
                   .arg(progress.Done)
                   .arg(progress.Total)
                   .arg(progress.Unit, progress.Name);
        out.flush();
    });
    DownloadReport report;
    // The command's only loop: it runs before the program has made any window.
    QEventLoop loop;
    QObject::connect(&download, &RecitationDownload::Finished, &loop, [&](const DownloadReport &finished) {
        report = finished;
        loop.quit();
    });
    download.Start();
    loop.exec();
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
