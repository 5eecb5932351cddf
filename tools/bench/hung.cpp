// Key to paint while the sound server hangs: the walkthrough (Space on the takbir's recitation,
// Page Down, Page Up) and the recordings window (its opening, Down and Up in the list, "Dinle"),
// a key every 50 ms for some seconds each, timed from the key posted to the window's next paint.
// Run it with the sound server stopped (kill -STOP) or with PULSE_SERVER naming a socket that
// never answers; scripts/pulse-check.sh does both. The recitation is SES/tekbir.mp3 of the data
// folder (VELOR_DATA_DIR).
//
//   velor_bench_hung [seconds per window]     (default 5)
#include "KeyToPaint.h"
#include "NoGuides.h"
#include "platform/AudioModule.h"
#include "platform/BundledFonts.h"
#include "platform/DataFolder.h"
#include "platform/NetworkModule.h"
#include "platform/ProgramModule.h"
#include "platform/SettingsStore.h"
#include "recordingswindow/RecordingsWindow.h"
#include "walkthrough/WalkSession.h"
#include "walkthrough/WalkthroughWindow.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

double Report(const char *what, std::vector<double> latencies)
{
    if (latencies.empty()) {
        std::printf("%-22s no key answered\n", what);
        return 1e9;
    }
    std::sort(latencies.begin(), latencies.end());
    std::printf("%-22s %3zu keys: median %.2f ms, 95th percentile %.2f ms, slowest %.2f ms\n", what, latencies.size(),
                latencies[latencies.size() / 2], latencies[latencies.size() * 95 / 100], latencies.back());
    std::fflush(stdout);
    return latencies.back();
}

// Presses the keys in turn, one every 50 ms for `seconds`, then calls `done`.
void PressFor(KeyToPaint &keys, QWidget *target, std::vector<std::pair<int, Qt::KeyboardModifiers>> cycle, int seconds,
              std::function<void()> done)
{
    auto *presses = new QTimer;
    auto next = std::make_shared<std::size_t>(0);
    QObject::connect(presses, &QTimer::timeout, [&keys, target, cycle, next] {
        const auto [key, modifiers] = cycle[(*next)++ % cycle.size()];
        keys.Press(target, key, modifiers);
    });
    presses->start(50);
    QTimer::singleShot(seconds * 1000, presses, [presses, done] {
        presses->deleteLater();
        done();
    });
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    RegisterBundledFonts();
    const int seconds = argc > 1 ? std::max(1, QString::fromLocal8Bit(argv[1]).toInt()) : 5;
    const DataFolder data = DataFolder::OfThisProgram();
    QTemporaryDir own;
    const RecitationLibrary library(own.path(), data.Recitations());
    SoundModule sound(ProgramModule::SearchFolders());
    NetworkModule network(ProgramModule::SearchFolders());
    SettingsStore settings(own.filePath(u"velor.conf"_s));
    NoGuides guides; // the bench shows its windows alone
    double slowest = 0;

    WalkthroughWindow walk(guides, data, library, sound);
    walk.Start(WalkRequest{PrayerPart::SabahSunnah, {false, true, false}});
    walk.open();
    walk.Session().Next();
    walk.Session().Next();
    KeyToPaint walkKeys(&walk);

    std::unique_ptr<RecordingsWindow> recordings;
    std::unique_ptr<KeyToPaint> recordingKeys;
    auto openRecordings = [&] {
        walk.hide();
        QElapsedTimer opening;
        opening.start();
        recordings = std::make_unique<RecordingsWindow>(library, sound, network, settings,
                                                        DownloadSettings{own.filePath(u"cache"_s)});
        recordings->show();
        recordings->repaint();
        const double openedMs = double(opening.nsecsElapsed()) / 1e6;
        std::printf("%-22s opened and painted in %.2f ms; its status: %s\n", "recordings window", openedMs,
                    qPrintable(recordings->findChild<QLabel *>(u"lDurum"_s)->text()));
        slowest = std::max(slowest, openedMs);
        recordings->SelectRecitation(u"tekbir"_s);
        auto *list = recordings->findChild<QTableWidget *>(u"tblSesler"_s);
        list->setFocus();
        recordingKeys = std::make_unique<KeyToPaint>(recordings.get());
        PressFor(*recordingKeys, list, {{Qt::Key_Down, {}}, {Qt::Key_Up, {}}, {Qt::Key_I, Qt::AltModifier}}, seconds, [&] {
            slowest = std::max(slowest, Report("recordings window", recordingKeys->Latencies));
            std::printf("recordings status:     %s\n",
                        qPrintable(recordings->findChild<QLabel *>(u"lDurum"_s)->text().replace(u'\n', u' ')));
            std::printf("slowest key to paint:  %.2f ms\n", slowest);
            QCoreApplication::quit();
        });
    };
    QTimer::singleShot(500, &walk, [&] {
        PressFor(walkKeys, &walk, {{Qt::Key_Space, {}}, {Qt::Key_PageDown, {}}, {Qt::Key_PageUp, {}}}, seconds, [&] {
            slowest = Report("walkthrough", walkKeys.Latencies);
            openRecordings();
        });
    });
    return QApplication::exec();
}
