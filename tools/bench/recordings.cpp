// The recordings window while "Dosyadan..." replaces a recitation by a long file: the time from a
// key (Down in the list, every 50 ms) to the list painted, and the peak memory of the job.
//
//   velor_bench_recordings [minutes] [audio file]     (default: a 30-minute stereo tone it makes)
#include "KeyToPaint.h"
#include "ProcMemory.h"
#include "SoundFiles.h"
#include "platform/AudioModule.h"
#include "platform/NetworkModule.h"
#include "platform/BundledFonts.h"
#include "platform/ProgramModule.h"
#include "platform/SettingsStore.h"
#include "recordingswindow/RecordingsWindow.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    RegisterBundledFonts();
    const int minutes = argc > 1 ? std::max(1, QString::fromLocal8Bit(argv[1]).toInt()) : 30;
    QTemporaryDir root;
    QString source = argc > 2 ? QString::fromLocal8Bit(argv[2]) : root.filePath(QStringLiteral("long.mp3"));
    if (argc <= 2) {
        std::printf("making a %d-minute stereo MP3...\n", minutes);
        if (!WriteToneMp3(source, 44100, 2, qint64(minutes) * 60 * 44100))
            return 1;
    }
    const RecitationLibrary library(root.filePath(QStringLiteral("own")), root.filePath(QStringLiteral("SES")));
    SoundModule sound(ProgramModule::SearchFolders());
    NetworkModule network(ProgramModule::SearchFolders());
    SettingsStore settings(root.filePath(QStringLiteral("velor.conf")));
    RecordingsWindow window(library, sound, network, settings, DownloadSettings{root.filePath(QStringLiteral("cache"))});
    window.show();
    auto *list = window.findChild<QTableWidget *>(QStringLiteral("tblSesler"));
    list->setFocus();
    // Down and Up in turn, each timed until the list's next paint.
    KeyToPaint keys(list->viewport());
    bool down = true;
    QTimer presses;
    QObject::connect(&presses, &QTimer::timeout, &keys, [&] {
        keys.Press(list, down ? Qt::Key_Down : Qt::Key_Up);
        down = !down;
    });

    QElapsedTimer job;
    double before = 0;
    QObject::connect(&window.Controller(), &RecordingsController::WorkFinished, &app, [&] {
        const double seconds = double(job.elapsed()) / 1000.0;
        presses.stop();
        std::vector<double> latencies = keys.Latencies;
        std::sort(latencies.begin(), latencies.end());
        std::printf("job: %.1f s; memory: %.1f MiB before, peak %.1f MiB during the job (+%.1f MiB)\n", seconds, before,
                    ProcMiB("VmHWM"), ProcMiB("VmHWM") - before);
        if (!latencies.empty())
            std::printf("key to paint, %zu keys: median %.2f ms, 95th percentile %.2f ms, slowest %.2f ms\n",
                        latencies.size(), latencies[latencies.size() / 2], latencies[latencies.size() * 95 / 100],
                        latencies.back());
        QCoreApplication::quit();
    });
    QTimer::singleShot(500, &window, [&] {
        // The tone was made in memory; the mark starts from here.
        ResetPeakMemory();
        before = ProcMiB("VmRSS");
        job.start();
        window.SelectRecitation(QStringLiteral("S1"));
        window.Controller().ReplaceChosenWith(source);
        list->setFocus();
        presses.start(50);
    });
    return QApplication::exec();
}
