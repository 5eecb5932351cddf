// Practises the Fâtiha's third verse through the program's own player on the machine's sound
// server, for scripts/memorize-sound-check.sh, which listens to what comes out:
//
//   velor_memorizecheck CACHE SETTINGS   listens once to the part (Space), then a second later
//                                        has it repeated three times (R); prints each message and
//                                        each end of a playback, and ends after the last one
#include "knowledge/MemorizeProgress.h"
#include "knowledge/MemorizeTexts.h"
#include "knowledge/TextMeanings.h"
#include "memorize/PracticeSession.h"
#include "platform/AudioModule.h"
#include "platform/ProgramModule.h"
#include "platform/RecitationPlayer.h"
#include "platform/SettingsStore.h"
#include "walkthrough/RecitationOutput.h"
#include "walkthrough/WalkTimer.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTextStream>
#include <QTimer>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    if (arguments.size() != 3) {
        QTextStream(stderr) << "usage: velor_memorizecheck CACHE SETTINGS\n";
        return 64;
    }
    SoundModule sound(ProgramModule::SearchFolders());
    SettingsStore settings(arguments[2]);
    const MemorizeTexts texts = MemorizeTexts::Shipped();
    const TextMeanings meanings = TextMeanings::Shipped();
    MemorizeProgress progress(texts, settings, [] { return QDate::currentDate(); });
    RecitationPlayer player(sound);
    PlayerRecitationOutput output(player);
    QTimer pauseTimer;
    EventLoopWalkTimer pause(pauseTimer);
    QElapsedTimer since;
    since.start();
    PracticeSession practice(progress, meanings, PartSounds(RecitationLibrary({}, {}), arguments[1]), output, pause,
                             [&since] { return since.elapsed(); });
    QTextStream out(stdout);
    const auto say = [&](const QString &line) { out << since.elapsed() << ' ' << line << Qt::endl; };
    QObject::connect(&practice, &PracticeSession::Told, [&](const QString &message) { say(QStringLiteral("told ") + message); });
    QObject::connect(&player, &RecitationPlayer::Failed, &practice, &PracticeSession::PlaybackFailed);
    int ends = 0;
    QObject::connect(&player, &RecitationPlayer::Finished, [&](RecitationPlayer::Playback playback) {
        say(QStringLiteral("ended"));
        practice.PlaybackEnded(playback);
        ++ends;
        if (ends == 1)
            QTimer::singleShot(1000, &practice, [&] { practice.Repeat(); });
        else if (ends == 1 + PracticeSession::Repeats)
            QTimer::singleShot(500, &app, &QCoreApplication::quit);
    });
    practice.Open(*texts.Find(QStringLiteral("s0fatiha")));
    practice.NextPart();
    practice.NextPart();
    say(practice.PartLine());
    practice.Listen();
    return app.exec();
}
