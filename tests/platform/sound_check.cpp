// Plays through the program's own player on the machine's sound server, for scripts that listen
// to what comes out (scripts/pulse-check.sh).
//
//   velor_soundcheck play    each line read is a file to play now; prints when each playback
//                            starts, whether it is heard, and when it ends, and at its own end
//                            the longest time its thread was held from its events
//   velor_soundcheck walk    the automatic run of the morning sünnet from its Eûzü step, with the
//                            recitations of ./SES; prints each step shown, ends once the sura shows
//   velor_soundcheck record  each line read names a raw file (16-bit mono, 44.1 kHz) into which
//                            a one-second take from the system's default input goes
#include "platform/AudioModule.h"
#include "platform/DataFolder.h"
#include "platform/ProgramModule.h"
#include "platform/RecitationPlayer.h"
#include "recordings/MicrophoneSource.h"
#include "walkthrough/RecitationOutput.h"
#include "walkthrough/WalkSession.h"
#include "walkthrough/WalkTimer.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QHash>
#include <QSocketNotifier>
#include <QTextStream>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <unistd.h>

namespace {

// Lines of the report, each with the milliseconds since the start.
class Report {
public:
    Report() { Since.start(); }
    void Say(const QString &line)
    {
        Out << Since.elapsed() << ' ' << line << Qt::endl;
    }

private:
    QElapsedTimer Since;
    QTextStream Out{stdout};
};

// The longest gap between the ticks of a 10 ms timer: how long the thread was kept from its events.
class StallWatch {
public:
    StallWatch()
    {
        Beat.setInterval(10);
        QObject::connect(&Beat, &QTimer::timeout, [this] {
            Longest = std::max(Longest, Since.restart());
        });
        Since.start();
        Beat.start();
    }
    qint64 LongestMs() const { return Longest; }

private:
    QTimer Beat;
    QElapsedTimer Since;
    qint64 Longest = 0;
};

int Play(QCoreApplication &app, SoundModule &sound, Report &report)
{
    StallWatch stalls;
    RecitationPlayer player(sound);
    // The file of each playback, for the report of its end.
    QHash<RecitationPlayer::Playback, QString> files;
    QObject::connect(&player, &RecitationPlayer::Heard, [&](bool heard) {
        report.Say(QStringLiteral("heard %1").arg(heard ? 1 : 0));
    });
    QObject::connect(&player, &RecitationPlayer::Finished, [&](RecitationPlayer::Playback playback) {
        report.Say(QStringLiteral("ended ") + files.value(playback));
    });
    QObject::connect(&player, &RecitationPlayer::Failed,
                     [&](RecitationPlayer::Playback, const QString &message) { report.Say(message); });
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QTextStream lines(stdin);
    QObject::connect(&input, &QSocketNotifier::activated, [&] {
        const QString file = lines.readLine();
        if (lines.atEnd() && file.isEmpty()) {
            input.setEnabled(false);
            report.Say(QStringLiteral("longest stall %1 ms").arg(stalls.LongestMs()));
            app.quit();
            return;
        }
        report.Say(QStringLiteral("playing ") + file.trimmed());
        files.insert(player.Play(file.trimmed()), file.trimmed());
    });
    return QCoreApplication::exec();
}

// Takes of a second each, every one opening the default input anew, as a take in the
// recordings window does.
int Record(QCoreApplication &app, SoundModule &sound, Report &report)
{
    MicrophoneSource microphone(sound);
    QFile out;
    QTimer stop;
    stop.setSingleShot(true);
    stop.setInterval(1000);
    QObject::connect(&stop, &QTimer::timeout, [&] {
        microphone.Stop();
        out.close();
        report.Say(QStringLiteral("recorded ") + out.fileName());
    });
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QTextStream lines(stdin);
    QObject::connect(&input, &QSocketNotifier::activated, [&] {
        const QString file = lines.readLine().trimmed();
        if (file.isEmpty() && lines.atEnd()) {
            input.setEnabled(false);
            app.quit();
            return;
        }
        out.setFileName(file);
        if (!out.open(QIODevice::WriteOnly)
            || !microphone.Start(
                [&](const qint16 *frames, qint64 count) {
                    out.write(reinterpret_cast<const char *>(frames), count * qint64(sizeof(qint16)));
                },
                [&] {
                    stop.stop();
                    out.close();
                    report.Say(QStringLiteral("cannot record: ") + microphone.ErrorText());
                })) {
            report.Say(QStringLiteral("cannot record: ") + microphone.ErrorText());
            return;
        }
        stop.start();
    });
    return QCoreApplication::exec();
}

int Walk(SoundModule &sound, Report &report)
{
    RecitationPlayer player(sound);
    PlayerRecitationOutput recitations(player);
    QTimer timer;
    EventLoopWalkTimer waitTimer(timer);
    const DataFolder data = DataFolder::OfThisProgram();
    WalkSession walk({}, waitTimer, RecitationLibrary(data.Root() + QStringLiteral("/own"), data.Recitations()), recitations);
    QObject::connect(&player, &RecitationPlayer::Finished, &walk, &WalkSession::RecitationEnded);
    QObject::connect(&player, &RecitationPlayer::Failed, &walk, &WalkSession::RecitationFailed);
    QObject::connect(&player, &RecitationPlayer::Heard, &walk, &WalkSession::RecitationHeard);
    QObject::connect(&walk, &WalkSession::SoundUnheard,
                     [&](bool unheard) { report.Say(QStringLiteral("unheard %1").arg(unheard ? 1 : 0)); });
    QObject::connect(&walk, &WalkSession::StepShown, [&](const StepView &view) {
        report.Say(QStringLiteral("step %1").arg(view.Step));
        if (view.Step == 7)
            QTimer::singleShot(500, QCoreApplication::instance(), &QCoreApplication::quit);
    });
    walk.Start({PrayerPart::SabahSunnah, {false, true, false}}, 1);
    while (walk.CurrentStep() < 5)
        walk.Next();
    walk.Run();
    return QCoreApplication::exec();
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    Report report;
    SoundModule sound(ProgramModule::SearchFolders());
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.value(1) == QLatin1String("play"))
        return Play(app, sound, report);
    if (arguments.value(1) == QLatin1String("walk"))
        return Walk(sound, report);
    if (arguments.value(1) == QLatin1String("record"))
        return Record(app, sound, report);
    std::fputs("usage: velor_soundcheck play|walk|record\n", stderr);
    return 64;
}
