// A full download and build from a server on this machine: 57 stereo verse files of a reciter's
// length, fetched into an empty cache and made into the
// 13 recitations; prints the time of each stage and of the whole.
//
//   velor_bench_download [seconds per verse]     (default 11)
#include "LocalHttpServer.h"
#include "SoundFiles.h"
#include "platform/AudioModule.h"
#include "platform/NetworkModule.h"
#include "platform/ProgramModule.h"
#include "recordings/VerseImport.h"
#include "recordings/download/RecitationDownload.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const int seconds = argc > 1 ? std::max(1, QString::fromLocal8Bit(argv[1]).toInt()) : 11;
    QTemporaryDir root;
    const QString served = root.filePath(QStringLiteral("served"));
    QDir().mkpath(served);
    std::printf("making 57 verse files of %d s...\n", seconds);
    qint64 bytes = 0;
    for (const QuranPiece &piece : QuranPieces())
        for (const QString &file : VerseFiles(piece)) {
            if (!WriteToneMp3(QDir(served).filePath(file), 44100, 2, qint64(seconds) * 44100))
                return 1;
            bytes += QFileInfo(QDir(served).filePath(file)).size();
        }
    LocalHttpServer server(served);
    if (!server.Listen())
        return 1;
    const RecitationLibrary library(root.filePath(QStringLiteral("own")), root.filePath(QStringLiteral("SES")));
    SoundModule sound(ProgramModule::SearchFolders());
    NetworkModule network(ProgramModule::SearchFolders());
    RecitationDownload download(ReciterAt(server.Url(QStringLiteral("/data/"))), DownloadSettings{root.filePath(QStringLiteral("cache"))},
                                library, sound, network);
    QElapsedTimer clock;
    qint64 fetched = -1;
    QObject::connect(&download, &RecitationDownload::Progressed, &app, [&](const JobProgress &progress) {
        if (fetched < 0 && progress.Stage != QStringLiteral("İndiriliyor"))
            fetched = clock.elapsed();
    });
    QObject::connect(&download, &RecitationDownload::Finished, &app, [&](const DownloadReport &report) {
        const qint64 whole = clock.elapsed();
        std::printf("%.1f MB served; fetch %.2f s, check and build %.2f s, whole %.2f s; %lld recitations made%s\n",
                    double(bytes) / 1e6, double(fetched) / 1000.0, double(whole - fetched) / 1000.0,
                    double(whole) / 1000.0, static_cast<long long>(report.Import.Names(ImportOutcome::Kind::Made).size()),
                    report.Complete() ? "" : " (incomplete)");
        QCoreApplication::exit(report.Complete() ? 0 : 1);
    });
    clock.start();
    download.Start();
    return QCoreApplication::exec();
}
