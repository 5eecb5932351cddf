#include "ProgramWindows.h"
#include "platform/BundledFonts.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QKeyEvent>
#include <QTimer>

#include <cstdio>
#include <functional>
#include <memory>

using namespace Qt::StringLiterals;

// Walks a whole prayer time with the automatic run, again and again, in the program's own
// windows, and prints the resident memory after every walk. The run's wait timer is driven
// here at a short pace instead of each step's duration, so that short recitations play through
// and a whole time takes seconds. With --listen-burst it instead presses the listen button the
// given number of times, 5 ms apart, and reports whether the program still answers.
namespace {

long ResidentKiB()
{
    QFile status(u"/proc/self/status"_s);
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    return -1;
}

using Program = ProgramWindows;

// Opens the walkthrough for `part`, runs `drive` once it is open and returns when it has closed.
void Walk(Program &program, const QString &part, const std::function<void()> &drive)
{
    QEventLoop walking;
    bool closed = false;
    QTimer::singleShot(0, &program.frmG, drive);
    program.guides.OpenWalk(*WalkRequestFromKey(part), &program.frm, [&] {
        closed = true;
        walking.quit();
    });
    if (!closed)
        walking.exec();
}

// Ticks the automatic run every `paceMs` until it ends, then closes the window; counts the ticks.
void DriveWholeTime(WalkthroughWindow &walkthrough, int paceMs, int &ticks)
{
    auto *pace = new QTimer(&walkthrough);
    pace->setInterval(paceMs);
    ticks = 0;
    QObject::connect(pace, &QTimer::timeout, &walkthrough, [&walkthrough, pace, &ticks] {
        // The window's own timer would wait each step's full duration.
        walkthrough.findChild<QTimer *>(u"tmrBekle"_s)->stop();
        // A run that never started (or never ends) is closed after far more ticks than any time has steps.
        WalkSession &walk = walkthrough.Session();
        if ((!walk.AutoRun() && walk.CurrentStep() > 0) || ++ticks > 2000) {
            pace->deleteLater();
            walkthrough.reject();
            return;
        }
        walk.Tick();
        walkthrough.findChild<QTimer *>(u"tmrBekle"_s)->stop();
    });
    pace->start();
}

void DriveListenBurst(WalkthroughWindow &walkthrough, int presses, bool &answered)
{
    auto *burst = new QTimer(&walkthrough);
    burst->setInterval(5);
    auto left = std::make_shared<int>(presses);
    QObject::connect(burst, &QTimer::timeout, &walkthrough, [&walkthrough, burst, left, &answered] {
        if ((*left)-- > 0) {
            // Space, as the user presses it to listen.
            QKeyEvent listen(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, u" "_s);
            QApplication::sendEvent(&walkthrough, &listen);
            return;
        }
        burst->deleteLater();
        // A zero timer that fires shows that the loop still runs.
        QTimer::singleShot(0, &walkthrough, [&walkthrough, &answered] {
            answered = true;
            walkthrough.reject();
        });
    });
    burst->start();
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addHelpOption();
    const QCommandLineOption runsOption(u"runs"_s, u"Walks of the whole time."_s, u"n"_s, u"10"_s);
    const QCommandLineOption timeOption(u"time"_s, u"Prayer time to walk (dv1 ... dv5)."_s, u"key"_s, u"dv5"_s);
    const QCommandLineOption paceOption(u"pace"_s, u"Milliseconds each step is shown."_s, u"ms"_s, u"60"_s);
    const QCommandLineOption burstOption(u"listen-burst"_s, u"Listen presses 5 ms apart instead of walks."_s, u"n"_s);
    parser.addOptions({runsOption, timeOption, paceOption, burstOption});
    parser.process(app);
    RegisterBundledFonts();

    Program program;
    if (parser.isSet(burstOption)) {
        bool answered = false;
        const int presses = parser.value(burstOption).toInt();
        // The Sabah farz starts with the iqâmah, which has a recitation.
        Walk(program, u"dv1f"_s, [&] { DriveListenBurst(program.frmG, presses, answered); });
        std::printf("listen burst: %d presses 5 ms apart, program %s, resident %ld KiB\n", presses,
                    answered ? "answers" : "does not answer", ResidentKiB());
        return answered ? 0 : 1;
    }

    const int runs = parser.value(runsOption).toInt();
    const int pace = parser.value(paceOption).toInt();
    const QString time = parser.value(timeOption);
    long first = 0;
    long last = 0;
    for (int run = 1; run <= runs; ++run) {
        QElapsedTimer clock;
        clock.start();
        int ticks = 0;
        Walk(program, time, [&] { DriveWholeTime(program.frmG, pace, ticks); });
        // Let deferred deletions and the player's last notifications settle before measuring.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
        last = ResidentKiB();
        if (run == 1)
            first = last;
        std::printf("run %2d: %s, %d steps, %lld ms, resident %ld KiB\n", run, qPrintable(time), ticks,
                    clock.elapsed(), last);
        std::fflush(stdout);
    }
    const long growth = last - first;
    std::printf("growth after the first run: %ld KiB\n", growth);
    return growth < 5 * 1024 ? 0 : 1;
}
