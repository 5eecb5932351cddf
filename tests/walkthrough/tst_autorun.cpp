#include "WalkFakes.h"
#include "walkthrough/WalkSession.h"

#include <QDir>
#include <QFile>
#include <QHash>

#include <functional>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Recitations that last as long as the test says, on the wait timer's clock, heard or not. As
// the player does, each playback tells at its start whether it is heard.
class TimedRecitations : public FakeRecitations {
public:
    explicit TimedRecitations(const FakeWalkTimer &timer) : Timer(timer) {}

    Playback Play(const QString &file) override
    {
        const Playback playback = FakeRecitations::Play(file);
        StartedAt = Timer.Now;
        if (TellHeard)
            TellHeard(Audible);
        return playback;
    }

    // When the playback under way ends; -1 when none is.
    qint64 EndAt() const { return Current != 0 ? StartedAt + Lengths.value(Open) : -1; }

    // Delivers the end of the playback under way to `session`.
    void Finish(WalkSession &session)
    {
        const Playback ended = Current;
        Current = 0;
        session.RecitationEnded(ended);
    }

    QHash<QString, qint64> Lengths; // milliseconds
    bool Audible = true;
    std::function<void(bool)> TellHeard;

private:
    const FakeWalkTimer &Timer;
    qint64 StartedAt = 0;
};

// A walk whose timer and recitations share one clock that the test moves from event to event.
struct ClockedWalk {
    FakeWalkTimer Timer;
    TimedRecitations Sound{Timer};
    // The instruction texts play no part in the timing.
    WalkSession Session{{}, Timer, RecitationLibrary(u"own"_qs, u"SES"_qs), Sound};
    QList<qint64> ShownAt; // when each step was shown

    ClockedWalk()
    {
        QObject::connect(&Session, &WalkSession::StepShown, [this] { ShownAt.append(Timer.Now); });
        Sound.TellHeard = [this](bool heard) { Session.RecitationHeard(heard); };
    }

    void Start(PrayerPart part) { Session.Start({part, {false, true, false}}, 1); }

    // The next thing that happens: the timer's tick or the end of the recitation, whichever
    // comes first; a recitation that ends as its step's time runs out ends first. False when
    // nothing more will.
    bool Advance()
    {
        const qint64 end = Sound.EndAt();
        if (Timer.Active && (end < 0 || Timer.Due < end))
            return Timer.RunOut();
        if (end < 0)
            return false;
        Timer.Now = end;
        Sound.Finish(Session);
        return true;
    }

    // How long each of the steps shown so far stayed on screen.
    QList<qint64> StepTimes() const
    {
        QList<qint64> times;
        for (qsizetype i = 1; i < ShownAt.size(); ++i)
            times.append(ShownAt[i] - ShownAt[i - 1]);
        return times;
    }
};

} // namespace

class TestAutoRun : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The files, in SES/ of the folder the test runs in, only need to be there: their
        // lengths are the test's.
        QVERIFY(QDir().mkpath(u"SES"_qs));
        for (const QString &name : {u"tekbir"_qs, u"dsbhnk"_qs, u"euzu"_qs, u"s0fatiha"_qs, u"S1"_qs}) {
            QFile file(u"SES/"_qs + name + u".mp3"_qs);
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
    }

    // The run through the first rak'ah of the Sabah sünnet, from the qibla to the bowing: each step
    // lasts its own time, or, when its recitation is heard longer, until the recitation's end and
    // the one pause after it. The sura's step ends with its recitation, however short.
    void stepTimesFollowTheRecitations_data()
    {
        QTest::addColumn<bool>("heard");
        QTest::addColumn<QList<qint64>>("lengths"); // tekbir, sübhâneke, eûzü, Fâtiha, sura
        QTest::addColumn<QList<qint64>>("times");   // qibla, intention, takbir, ..., sura
        const qint64 pause = WalkSession::PauseAfterRecitation;
        QTest::newRow("shorter than the steps")
            << true << QList<qint64>{2000, 10000, 8000, 40000, 20000}
            << QList<qint64>{3000, 5000, 5000, 16000, 8500, 51000, 20000};
        QTest::newRow("exactly as long") << true << QList<qint64>{5000, 16000, 8500, 51000, 35000}
                                         << QList<qint64>{3000, 5000, 5000, 16000, 8500, 51000, 35000};
        QTest::newRow("longer than the steps")
            << true << QList<qint64>{6000, 16500, 10000, 59500, 60000}
            << QList<qint64>{3000, 5000, 6000 + pause, 16500 + pause, 10000 + pause, 59500 + pause, 60000 + pause};
        QTest::newRow("longer, but not heard")
            << false << QList<qint64>{6000, 16500, 10000, 59500, 60000}
            << QList<qint64>{3000, 5000, 5000, 16000, 8500, 51000, 35000};
        QTest::newRow("not heard, the sura still ends its step")
            << false << QList<qint64>{2000, 10000, 8000, 40000, 20000}
            << QList<qint64>{3000, 5000, 5000, 16000, 8500, 51000, 20000};
    }

    void stepTimesFollowTheRecitations()
    {
        QFETCH(bool, heard);
        QFETCH(QList<qint64>, lengths);
        QFETCH(QList<qint64>, times);
        ClockedWalk walk;
        const QStringList files{u"SES/tekbir.mp3"_qs, u"SES/dsbhnk.mp3"_qs, u"SES/euzu.mp3"_qs,
                                u"SES/s0fatiha.mp3"_qs, u"SES/S1.mp3"_qs};
        for (qsizetype i = 0; i < files.size(); ++i)
            walk.Sound.Lengths.insert(files[i], lengths[i]);
        walk.Sound.Audible = heard;
        walk.Start(PrayerPart::SabahSunnah);
        walk.Session.Run();
        walk.ShownAt.clear();
        while (walk.ShownAt.size() <= times.size())
            QVERIFY(walk.Advance());
        QCOMPARE(walk.StepTimes(), times);
        QCOMPARE(walk.Sound.Played.first(files.size()), files);
        QVERIFY(walk.Session.AutoRun());
        // The step after the sura is the bowing, shown for its own time.
        QCOMPARE(walk.Session.CurrentStep(), times.size() + 1);
        QCOMPARE(walk.Timer.Interval, 5000);
    }

    // Leaving a step stops its recitation once, and an end reported afterwards changes nothing.
    void leavingStopsTheRecitation_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<bool>("running");
        QTest::addColumn<int>("stepAfter");
        QTest::newRow("page down") << u"next"_qs << false << 5;
        QTest::newRow("page up") << u"previous"_qs << false << 3;
        QTest::newRow("esc") << u"stop"_qs << false << 4;
        QTest::newRow("page down during the run") << u"next"_qs << true << 5;
        QTest::newRow("page up during the run") << u"previous"_qs << true << 4;
        QTest::newRow("esc during the run") << u"stop"_qs << true << 4;
    }

    void leavingStopsTheRecitation()
    {
        QFETCH(QString, command);
        QFETCH(bool, running);
        QFETCH(int, stepAfter);
        ClockedWalk walk;
        walk.Sound.Lengths.insert(u"SES/dsbhnk.mp3"_qs, 20000);
        walk.Start(PrayerPart::SabahSunnah);
        while (walk.Session.CurrentStep() < 4)
            walk.Session.Next();
        if (running) {
            walk.Session.Run();
            QVERIFY(walk.Advance());
        } else {
            walk.Session.Listen();
        }
        QCOMPARE(walk.Sound.Open, u"SES/dsbhnk.mp3"_qs);
        const RecitationOutput::Playback playback = walk.Sound.Current;
        const int stops = walk.Sound.Stops;
        if (command == u"next")
            walk.Session.Next();
        else if (command == u"previous")
            walk.Session.Previous();
        else
            walk.Session.Stop();
        QCOMPARE(walk.Session.CurrentStep(), stepAfter);
        QCOMPARE(walk.Sound.Stops, stops + 1);
        QVERIFY(walk.Sound.Open.isEmpty());
        QVERIFY(!walk.Session.AutoRun());
        // An end or a failure that was on its way changes nothing, and nothing else is stopped.
        walk.Session.RecitationEnded(playback);
        walk.Session.RecitationFailed(playback, u"Ses dosyası çalınamıyor"_qs);
        QCOMPARE(walk.Session.CurrentStep(), stepAfter);
        QVERIFY(!walk.Timer.Active);
        QCOMPARE(walk.Sound.Stops, stops + 1);
        QCOMPARE(walk.Sound.Played.size(), 1);
    }

    // A new listen plays the step afresh: the run still waits for that playback's end.
    void listenAgainDuringAHeldStep()
    {
        ClockedWalk walk;
        const qint64 shownAt = HoldTheTakbir(walk);
        QCOMPARE(walk.Session.CurrentStep(), 3);
        QVERIFY(!walk.Timer.Active);
        walk.Session.Listen();
        QCOMPARE(walk.Sound.Played.size(), 2);
        while (walk.Session.CurrentStep() == 3)
            QVERIFY(walk.Advance());
        QCOMPARE(walk.Timer.Now - shownAt, 5000 + 8000 + WalkSession::PauseAfterRecitation);
    }

    // A playback that fails while its step waits for it lets the run go on after the pause.
    void failureDuringAHeldStep()
    {
        ClockedWalk walk;
        HoldTheTakbir(walk);
        QVERIFY(!walk.Timer.Active);
        walk.Session.RecitationFailed(walk.Sound.Current, u"Ses dosyası çalınamıyor"_qs);
        QVERIFY(walk.Timer.Active);
        QCOMPARE(walk.Timer.Interval, WalkSession::PauseAfterRecitation);
        QVERIFY(walk.Advance());
        QCOMPARE(walk.Session.CurrentStep(), 4);
    }

    // Silence is told at every loss, once however many playbacks it lasts, taken back when the
    // sound returns, told again when it is lost again in the same walk, and in the next walk.
    void unheardToldAtEveryLoss()
    {
        ClockedWalk walk;
        QSignalSpy told(&walk.Session, &WalkSession::SoundUnheard);
        walk.Start(PrayerPart::SabahSunnah);
        walk.Session.RecitationHeard(true);
        QCOMPARE(told.size(), 0);
        walk.Session.RecitationHeard(false);
        walk.Session.RecitationHeard(false);
        QCOMPARE(told.size(), 1);
        QCOMPARE(told.at(0).at(0).toBool(), true);
        walk.Session.RecitationHeard(true);
        QCOMPARE(told.size(), 2);
        QCOMPARE(told.at(1).at(0).toBool(), false);
        walk.Session.RecitationHeard(false);
        walk.Session.RecitationHeard(false);
        QCOMPARE(told.size(), 3);
        QCOMPARE(told.at(2).at(0).toBool(), true);
        // A walk starting afresh takes the line away, and tells the next silence again.
        walk.Start(PrayerPart::SabahSunnah);
        QCOMPARE(told.size(), 4);
        QCOMPARE(told.at(3).at(0).toBool(), false);
        walk.Session.RecitationHeard(false);
        QCOMPARE(told.size(), 5);
        QCOMPARE(told.at(4).at(0).toBool(), true);
    }

private:
    // Runs the walk from the intention on to the end of the takbir's 5 s, while its 8 s recitation
    // still plays; returns when the takbir was shown.
    static qint64 HoldTheTakbir(ClockedWalk &walk)
    {
        walk.Sound.Lengths.insert(u"SES/tekbir.mp3"_qs, 8000);
        walk.Start(PrayerPart::SabahSunnah);
        walk.Session.Next();
        walk.Session.Run();
        walk.Advance(); // the intention again
        walk.Advance(); // the takbir, for 5 s
        const qint64 shownAt = walk.Timer.Now;
        walk.Advance(); // its time is over; the recitation goes on
        return shownAt;
    }
};

QTEST_MAIN(TestAutoRun)
#include "tst_autorun.moc"
