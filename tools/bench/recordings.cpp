// The recordings window while "Dosyadan..." replaces a recitation by a long file: the time from a
// key (Down in the list, every 50 ms) to the list painted, and the peak memory of the job.
//
//   velor_bench_recordings [minutes] [audio file]     (default: a 30-minute stereo tone it makes)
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
#include <QKeyEvent>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// Times each key posted to the list until the list's next paint.
class KeyToPaint : public QObject {
public:
    explicit KeyToPaint(QTableWidget *list) : List(list) { List->viewport()->installEventFilter(this); }

    void Press()
    {
        if (Waiting)
            return;
        Waiting = true;
        Clock.start();
        const Qt::Key key = Down ? Qt::Key_Down : Qt::Key_Up;
        Down = !Down;
        QCoreApplication::postEvent(List, new QKeyEvent(QEvent::KeyPress, key, Qt::NoModifier));
    }

    std::vector<double> Latencies;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (Waiting && event->type() == QEvent::Paint) {
            Waiting = false;
            Latencies.push_back(double(Clock.nsecsElapsed()) / 1e6);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QTableWidget *List;
    QElapsedTimer Clock;
    bool Waiting = false;
    bool Down = true;
};

} // namespace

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
    KeyToPaint keys(list);
    QTimer presses;
    QObject::connect(&presses, &QTimer::timeout, &keys, &KeyToPaint::Press);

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
