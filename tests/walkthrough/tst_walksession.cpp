#include "WalkFakes.h"
#include "knowledge/PrayerPictures.h"
#include "walkthrough/StepPlace.h"
#include "walkthrough/WalkSession.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QSet>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Instruction lines that name their own number, so a check shows which line a step took.
QStringList NumberedLines()
{
    QStringList lines;
    for (int n = 0; n < InstructionLineCount; ++n)
        lines.append(u"L"_qs + QString::number(n));
    return lines;
}

// A walk of a part or time key with the given options.
WalkRequest Request(const QString &key, bool woman = false, bool soundOn = false)
{
    WalkRequest request = *WalkRequestFromKey(key);
    request.Options = {woman, soundOn, false};
    return request;
}

// One walk driven by the test: the session with a fake clock and recording recitations.
struct TestWalk {
    FakeWalkTimer Timer;
    FakeRecitations Sound;
    // The recitations of the test's folder, named relative to it.
    WalkSession Session{NumberedLines(), Timer, RecitationLibrary(u"own"_qs, u"SES"_qs), Sound};
    // Files whose playback fails, as the player reports it once the playback has started.
    QSet<QString> Unplayable;

    void Start(const QString &key, bool woman = false, bool soundOn = false)
    {
        Session.Start(Request(key, woman, soundOn), 1);
    }

    int StepTotal() const { return int(Session.Plan().size()); }
    int Pillar(int step) const { return PillarNumber(Session.Plan()[static_cast<std::size_t>(step - 1)].What); }

    // The step of the `occurrence`th step of `pillar` in the plan; 0 when there is none.
    int FindStep(int pillar, int occurrence = 1) const
    {
        for (int step = 1; step <= StepTotal(); ++step)
            if (Pillar(step) == pillar && --occurrence == 0)
                return step;
        return 0;
    }

    void GoTo(int step)
    {
        while (Session.CurrentStep() < step && Session.CurrentStep() < StepTotal())
            Session.Next();
    }

    // The key of the part being walked; empty before a whole time's run reaches its first part.
    QString Part() const
    {
        const std::optional<PrayerPart> part = Session.CurrentPart();
        return part ? KeyOf(*part) : QString();
    }

    // What the player reports from the event loop: the failure of an unplayable file under way.
    void ReportFailures()
    {
        if (Sound.Current != 0 && Unplayable.contains(Sound.Open))
            Session.RecitationFailed(Sound.Current, u"cannot open "_qs + Sound.Open);
    }

    // Lets the run go on until it ends; the parts walked, in order.
    QStringList RunToTheEnd()
    {
        QStringList walked{Part()};
        for (int ticks = 0; Session.AutoRun() && ticks < 1000; ++ticks) {
            Timer.RunOut();
            if (walked.last() != Part())
                walked.append(Part());
        }
        return walked;
    }
};

void WriteFile(const QString &path)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write("ID3");
}

// The captions of every step of every part, for a man and for a woman, as the walk showed them
// before the Sübhâneke and Eûzü read again after the first sitting of İkindi's sunnah and
// Yatsı's first sunnah were counted in the third rak'ah they begin. One line a step:
// "part man|woman step caption".
QMap<QString, QStringList> EarlierCaptions()
{
    QMap<QString, QStringList> captions;
    QFile file(u":/test/captions-of-every-part.txt"_qs);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return captions;
    for (const QString &line : QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts)) {
        const QStringList fields = line.split(u' ');
        captions[fields[0] + u' ' + fields[1]].append(fields.mid(3).join(u' '));
    }
    return captions;
}

} // namespace

class TestWalkSession : public QObject {
    Q_OBJECT

private slots:
    // The recitations a test writes go to SES/ in the folder the test runs in, its own.
    void cleanup() { QDir(u"SES"_qs).removeRecursively(); }

    void firstSteps_data()
    {
        QTest::addColumn<bool>("woman");
        QTest::addColumn<int>("qiblaPosture");
        QTest::addColumn<QString>("qiblaLine");
        QTest::addColumn<int>("intentionPosture");
        QTest::addColumn<int>("intentionCloseUp");
        QTest::newRow("man") << false << 54 << u"L0"_qs << 1 << 2;
        QTest::newRow("woman") << true << 50 << u"L34"_qs << 43 << 0;
    }

    void firstSteps()
    {
        QFETCH(bool, woman);
        QFETCH(int, qiblaPosture);
        QFETCH(QString, qiblaLine);
        QFETCH(int, intentionPosture);
        QFETCH(int, intentionCloseUp);
        TestWalk walk;
        QSignalSpy shown(&walk.Session, &WalkSession::StepShown);
        walk.Start(u"dv1s"_qs, woman);
        QCOMPARE(shown.size(), 1);
        StepView view = walk.Session.View();
        QCOMPARE(view.Step, 1);
        QCOMPARE(view.Caption, u"Sabah Namazının Sünneti - İstikbâl-i Kıble"_qs);
        QCOMPARE(view.Instruction, qiblaLine);
        QCOMPARE(SlotNumber(view.Posture), qiblaPosture);
        QCOMPARE(SlotNumber(view.TextPicture), 12);
        QCOMPARE(SlotNumber(view.CloseUp), 0);
        QCOMPARE(view.TextLabel, QString());
        QVERIFY(!view.ListenShown);

        walk.Session.Next();
        view = walk.Session.View();
        QCOMPARE(view.Caption, u"Sabah Namazının Sünneti - Niyet"_qs);
        QCOMPARE(SlotNumber(view.TextPicture), 0);
        QCOMPARE(view.TextLabel,
                 u"Niyet ettim Allah rızası için bugünün Sabah Namazının Sünnetini kılmaya, döndüm Kıbleye"_qs);
        QCOMPARE(SlotNumber(view.Posture), intentionPosture);
        QCOMPARE(SlotNumber(view.CloseUp), intentionCloseUp);
        QCOMPARE(shown.size(), 2);
        QCOMPARE(shown.last().at(0).value<StepView>(), view);
    }

    void closeUps_data()
    {
        QTest::addColumn<bool>("woman");
        QTest::addColumn<int>("pillar");
        QTest::addColumn<int>("posture");
        QTest::addColumn<int>("closeUp");
        QTest::newRow("man standing") << false << 5 << 3 << 4;
        QTest::newRow("woman standing") << true << 5 << 44 << 55;
        QTest::newRow("man bowing") << false << 11 << 5 << 0;
        QTest::newRow("man prostration") << false << 13 << 7 << 58;
        QTest::newRow("woman prostration") << true << 13 << 46 << 0;
        QTest::newRow("man ka'de") << false << 15 << 8 << 56;
        QTest::newRow("woman ka'de") << true << 15 << 47 << 57;
        QTest::newRow("woman standing after the bowing") << true << 12 << 50 << 0;
        // From the closing praise on the close-up stays as the salâm left it: empty.
        QTest::newRow("man closing praise") << false << 27 << 8 << 0;
        QTest::newRow("woman closing praise") << true << 27 << 47 << 0;
    }

    void closeUps()
    {
        QFETCH(bool, woman);
        QFETCH(int, pillar);
        QFETCH(int, posture);
        QFETCH(int, closeUp);
        TestWalk walk;
        walk.Start(u"dv2f"_qs, woman);
        walk.GoTo(walk.FindStep(pillar));
        QCOMPARE(SlotNumber(walk.Session.View().Posture), posture);
        QCOMPARE(SlotNumber(walk.Session.View().CloseUp), closeUp);
    }

    // The steps after the salâm keep its empty close-up, also in the sitting posture; stepping
    // back before the salâm brings the close-up back.
    void noCloseUpAfterTheSalam()
    {
        TestWalk walk;
        walk.Start(u"dv1f"_qs);
        walk.GoTo(walk.FindStep(28));
        QCOMPARE(SlotNumber(walk.Session.View().Posture), 8);
        QCOMPARE(SlotNumber(walk.Session.View().CloseUp), 0);
        while (walk.Pillar(walk.Session.CurrentStep()) != 18)
            walk.Session.Previous();
        QCOMPARE(SlotNumber(walk.Session.View().Posture), 8);
        QCOMPARE(SlotNumber(walk.Session.View().CloseUp), 56);
    }

    void captions_data()
    {
        QTest::addColumn<QString>("part");
        QTest::addColumn<int>("pillar");
        QTest::addColumn<int>("occurrence");
        QTest::addColumn<QString>("caption");
        QTest::newRow("iqâmah") << u"dv1f"_qs << 33 << 1 << u"Sabah Namazının Farzı - İkâmet"_qs;
        QTest::newRow("first Fâtiha") << u"dv1s"_qs << 7 << 1
                                      << u"Sabah Namazının Sünneti (1.rekat) - Kıyam ve Kıraat"_qs;
        QTest::newRow("nameless takbir") << u"dv2f"_qs << 21 << 2 << u"Öğle Namazının Farzı (2.rekat)"_qs;
        QTest::newRow("first sunnah of Öğle") << u"dv2s1"_qs << 1 << 1
                                              << u"Öğle Namazının İlk Sünneti - İstikbâl-i Kıble"_qs;
        QTest::newRow("last sunnah of Yatsı") << u"dv5s2"_qs << 1 << 1
                                              << u"Yatsı Namazının Son Sünneti - İstikbâl-i Kıble"_qs;
        QTest::newRow("opening takbir has no rak'ah") << u"dv5v"_qs << 3 << 1
                                                      << u"Yatsı Namazının Vitri - Tahrime Tekbiri"_qs;
        QTest::newRow("closing praise has no rak'ah") << u"dv1s"_qs << 27 << 1 << u"Sabah Namazının Sünneti"_qs;
        QTest::newRow("middle ka'de") << u"dv4f"_qs << 15 << 1 << u"Akşam Namazının Farzı (2.rekat) - Ka'de"_qs;
        // A first sitting is a plain ka'de, also where Salli and Bârik are read in it.
        QTest::newRow("first sitting of a four-rak'ah sunnah, Tehiyyât")
            << u"dv3s"_qs << 15 << 1 << u"İkindi Namazının Sünneti (2.rekat) - Ka'de"_qs;
        QTest::newRow("first sitting of a four-rak'ah sunnah, Bârik")
            << u"dv5s1"_qs << 17 << 1 << u"Yatsı Namazının İlk Sünneti (2.rekat) - Ka'de"_qs;
        QTest::newRow("first sitting of the witr") << u"dv5v"_qs << 15 << 1 << u"Yatsı Namazının Vitri (2.rekat) - Ka'de"_qs;
        // Every step of the last sitting is the Ka'de-i Ahire, its Tehiyyât too, whether the part
        // ends with the closing praise or goes on to the praises that end a time.
        QTest::newRow("last sitting of a four-rak'ah sunnah, Tehiyyât")
            << u"dv3s"_qs << 15 << 2 << u"İkindi Namazının Sünneti (4.rekat) - Ka'de-i Ahire"_qs;
        QTest::newRow("closing praise part, Tehiyyât")
            << u"dv1s"_qs << 15 << 1 << u"Sabah Namazının Sünneti (2.rekat) - Ka'de-i Ahire"_qs;
        QTest::newRow("closing praise part, Rabbenâ")
            << u"dv1s"_qs << 18 << 1 << u"Sabah Namazının Sünneti (2.rekat) - Ka'de-i Ahire"_qs;
        QTest::newRow("end of a time, Tehiyyât")
            << u"dv1f"_qs << 15 << 1 << u"Sabah Namazının Farzı (2.rekat) - Ka'de-i Ahire"_qs;
        QTest::newRow("end of a time, Salli")
            << u"dv1f"_qs << 16 << 1 << u"Sabah Namazının Farzı (2.rekat) - Ka'de-i Ahire"_qs;
        QTest::newRow("end of a time, Rabbenâ")
            << u"dv3f"_qs << 18 << 1 << u"İkindi Namazının Farzı (4.rekat) - Ka'de-i Ahire"_qs;
        QTest::newRow("end of a time, Tehiyyât of the witr")
            << u"dv5v"_qs << 15 << 2 << u"Yatsı Namazının Vitri (3.rekat) - Ka'de-i Ahire"_qs;
        QTest::newRow("end of a time, closing praise") << u"dv1f"_qs << 27 << 1 << u"Sabah Namazının Farzı"_qs;
        QTest::newRow("witr qunut") << u"dv5v"_qs << 9 << 1 << u"Yatsı Namazının Vitri (3.rekat)"_qs;
        // The salâm near the end is no sitting: it never gets the ending.
        QTest::newRow("salâm") << u"dv1s"_qs << 19 << 1 << u"Sabah Namazının Sünneti (2.rekat)"_qs;
    }

    void captions()
    {
        QFETCH(QString, part);
        QFETCH(int, pillar);
        QFETCH(int, occurrence);
        QFETCH(QString, caption);
        TestWalk walk;
        walk.Start(part);
        const int step = walk.FindStep(pillar, occurrence);
        QVERIFY(step > 0);
        walk.GoTo(step);
        QCOMPARE(walk.Session.View().Caption, caption);
    }

    void captionsOfEveryPart_data()
    {
        QTest::addColumn<QString>("part");
        QTest::addColumn<bool>("woman");
        for (PrayerPart part : AllPrayerParts())
            for (bool woman : {false, true})
                QTest::addRow("%s %s", qPrintable(KeyOf(part)), woman ? "woman" : "man") << KeyOf(part) << woman;
    }

    // In İkindi's sunnah and Yatsı's first sunnah the learner stands in the third rak'ah from the
    // Sübhâneke read after the first sitting on, and its caption says so; every other caption of
    // every part is as it was.
    void captionsOfEveryPart()
    {
        QFETCH(QString, part);
        QFETCH(bool, woman);
        QStringList expected = EarlierCaptions().value(part + (woman ? u" woman"_qs : u" man"_qs));
        TestWalk walk;
        walk.Start(part, woman);
        QCOMPARE(walk.StepTotal(), int(expected.size()));
        const int thirdRakah = walk.FindStep(PillarNumber(Pillar::Subhaneke), 2);
        if (part == u"dv3s"_qs || part == u"dv5s1"_qs) {
            QCOMPARE(walk.Pillar(thirdRakah - 1), PillarNumber(Pillar::TakbirRisingFromSitting));
            for (int step : {thirdRakah, thirdRakah + 1})
                expected[step - 1].replace(u"(2.rekat)"_qs, u"(3.rekat)"_qs);
        } else {
            QCOMPARE(thirdRakah, 0);
        }
        QStringList captions;
        for (int step = 1; step <= walk.StepTotal(); ++step) {
            walk.GoTo(step);
            captions.append(walk.Session.View().Caption);
        }
        QCOMPARE(captions, expected);
        if (thirdRakah > 0) {
            QVERIFY(captions[thirdRakah - 1].contains(u"(3.rekat) - Kıyam ve Kıraat"_qs));
            for (int step = thirdRakah; step <= walk.StepTotal(); ++step)
                QVERIFY2(!captions[step - 1].contains(u"(1.rekat)"_qs) && !captions[step - 1].contains(u"(2.rekat)"_qs),
                         qPrintable(captions[step - 1]));
        }
    }

    void sittingInstructions_data()
    {
        QTest::addColumn<QString>("part");
        QTest::addColumn<bool>("woman");
        QTest::addColumn<int>("pillar");
        QTest::addColumn<int>("occurrence");
        QTest::addColumn<QString>("line");
        // Line 25 names only Salli and Bârik; line 13 names them with the Rabbenâ prayers.
        QTest::newRow("first sitting, Salli") << u"dv3s"_qs << false << 16 << 1 << u"L25"_qs;
        QTest::newRow("first sitting, Bârik") << u"dv3s"_qs << false << 17 << 1 << u"L25"_qs;
        QTest::newRow("first sitting, Salli, woman") << u"dv5s1"_qs << true << 16 << 1 << u"L25"_qs;
        QTest::newRow("first sitting, Tehiyyât") << u"dv5s1"_qs << false << 15 << 1 << u"L12"_qs;
        QTest::newRow("first sitting, Tehiyyât, woman") << u"dv3s"_qs << true << 15 << 1 << u"L40"_qs;
        QTest::newRow("last sitting, Salli") << u"dv3s"_qs << false << 16 << 2 << u"L13"_qs;
        QTest::newRow("last sitting, Bârik, woman") << u"dv5s1"_qs << true << 17 << 2 << u"L13"_qs;
        QTest::newRow("last sitting, Rabbenâ") << u"dv3s"_qs << false << 18 << 1 << u"L13"_qs;
        QTest::newRow("two-rak'ah sunnah, Salli") << u"dv1s"_qs << false << 16 << 1 << u"L13"_qs;
        // Where only the Tehiyyât is read at the first sitting, its step says to rise right after
        // it (line 45, the woman's sitting 46); the last sitting's Tehiyyât keeps its own line.
        QTest::newRow("first sitting of a fard, Tehiyyât") << u"dv2f"_qs << false << 15 << 1 << u"L45"_qs;
        QTest::newRow("first sitting of a fard, Tehiyyât, woman") << u"dv4f"_qs << true << 15 << 1 << u"L46"_qs;
        QTest::newRow("first sitting of the witr, Tehiyyât") << u"dv5v"_qs << false << 15 << 1 << u"L45"_qs;
        QTest::newRow("first sitting of Öğle's first sunnah, Tehiyyât, woman")
            << u"dv2s1"_qs << true << 15 << 1 << u"L46"_qs;
        QTest::newRow("last sitting of a fard, Tehiyyât") << u"dv2f"_qs << false << 15 << 2 << u"L12"_qs;
        QTest::newRow("last sitting of the witr, Tehiyyât, woman") << u"dv5v"_qs << true << 15 << 2 << u"L40"_qs;
        QTest::newRow("rising from a first sitting") << u"dv3f"_qs << false << 26 << 1 << u"L21"_qs;
    }

    // At a first sitting the steps name only what is read there, and where only the Tehiyyât is
    // read, that it ends the sitting; at the last sitting they name the Rabbenâ prayers that follow.
    void sittingInstructions()
    {
        QFETCH(QString, part);
        QFETCH(bool, woman);
        QFETCH(int, pillar);
        QFETCH(int, occurrence);
        QFETCH(QString, line);
        TestWalk walk;
        walk.Start(part, woman);
        const int step = walk.FindStep(pillar, occurrence);
        QVERIFY(step > 0);
        walk.GoTo(step);
        QCOMPARE(walk.Session.View().Instruction, line);
        // Stepping back onto the step shows the same line.
        walk.Session.Next();
        walk.Session.Previous();
        QCOMPARE(walk.Session.View().Instruction, line);
    }

    void endsOfThePlan()
    {
        TestWalk walk;
        walk.Start(u"dv1s"_qs);
        QSignalSpy shown(&walk.Session, &WalkSession::StepShown);
        walk.Session.Previous();
        QCOMPARE(walk.Session.CurrentStep(), 1);
        QCOMPARE(shown.size(), 0);
        walk.GoTo(38);
        QCOMPARE(walk.Session.CurrentStep(), 38);
        shown.clear();
        walk.Session.Next();
        QCOMPARE(walk.Session.CurrentStep(), 38);
        QCOMPARE(shown.size(), 0);
    }

    // Where the learner is: the step's number among the part's steps, the first and the last by
    // one command, and the end said again when the next step is asked on the last.
    void placeInThePart_data()
    {
        QTest::addColumn<QString>("part");
        QTest::addColumn<bool>("woman");
        QTest::newRow("Sabah sünnet") << u"dv1s"_qs << false;
        QTest::newRow("Sabah farz, a woman") << u"dv1f"_qs << true;
        QTest::newRow("Yatsı vitir") << u"dv5v"_qs << false;
    }

    void placeInThePart()
    {
        QFETCH(QString, part);
        QFETCH(bool, woman);
        TestWalk walk;
        walk.Start(part, woman);
        const int total = walk.StepTotal();
        QCOMPARE(walk.Session.View().Step, 1);
        QCOMPARE(walk.Session.View().Total, total);
        QVERIFY(!walk.Session.View().IsLast());
        QSignalSpy shown(&walk.Session, &WalkSession::StepShown);
        QSignalSpy ended(&walk.Session, &WalkSession::EndReached);
        walk.Session.Last();
        QCOMPARE(walk.Session.CurrentStep(), total);
        QVERIFY(walk.Session.View().IsLast());
        QCOMPARE(shown.size(), 1);
        walk.Session.Next();
        walk.Session.Next();
        QCOMPARE(walk.Session.CurrentStep(), total);
        QCOMPARE(ended.size(), 2);
        QCOMPARE(shown.size(), 1);
        walk.Session.Previous();
        QCOMPARE(walk.Session.View().Step, total - 1);
        QVERIFY(!walk.Session.View().IsLast());
        walk.Session.First();
        QCOMPARE(walk.Session.CurrentStep(), 1);
        // A step outside the plan changes nothing; the steps inside are reached directly.
        for (const int outside : {0, -1, total + 1}) {
            walk.Session.GoTo(outside);
            QCOMPARE(walk.Session.CurrentStep(), 1);
        }
        QCOMPARE(shown.size(), 3);
        walk.Session.GoTo(total / 2);
        QCOMPARE(walk.Session.View().Step, total / 2);
        QCOMPARE(walk.Session.View().Caption, walk.Session.StepCaptions()[total / 2 - 1]);
        QCOMPARE(walk.Session.StepCaptions().size(), total);
        // Going to a step stops the run.
        walk.Session.Run();
        QVERIFY(walk.Session.AutoRun());
        walk.Session.Last();
        QVERIFY(!walk.Session.AutoRun());
        QVERIFY(!walk.Timer.Active);
        QCOMPARE(walk.Session.CurrentStep(), total);
    }

    // The list of the part's steps tells every step apart, the repeated ones too, and says the
    // counter and the time left as the window shows them.
    void stepPlaceWords()
    {
        TestWalk walk;
        walk.Start(u"dv1f"_qs);
        const QStringList captions = walk.Session.StepCaptions();
        const QStringList instructions = walk.Session.StepInstructions();
        QCOMPARE(instructions.size(), captions.size());
        const QStringList names = StepPlace::ListNames(captions, instructions, walk.Session.View().PartTitle);
        QCOMPARE(names.size(), captions.size());
        QCOMPARE(QSet<QString>(names.begin(), names.end()).size(), names.size());
        QVERIFY(captions.size() > QSet<QString>(captions.begin(), captions.end()).size());
        // The part's title, shared by every step, is left out; the rak'ah stays, and the first
        // words of the instruction follow.
        QCOMPARE(names.first(), u"1. İkâmet — "_qs + instructions.first());
        QCOMPARE(instructions.first(), walk.Session.View().Instruction);
        QVERIFY2(names[6].startsWith(u"7. (1.rekat) "_qs), qPrintable(names[6]));
        QCOMPARE(StepPlace::ListName(9, u"Sabah Namazının Farzı (1.rekat)"_qs, u"Sabah Namazının Farzı"_qs,
                                     u"\"Allahü ekber\" diyerek rükûa eğilinir. Eller dizlere konur."_qs),
                 u"9. (1.rekat) — \"Allahü ekber\" diyerek rükûa eğilinir"_qs);
        QCOMPARE(StepPlace::ListName(3, u"Sabah Namazının Farzı - Niyet"_qs, u"Sabah Namazının Farzı"_qs,
                                     u"Ellerin baş parmakları kulak yumuşaklarına değdirilir ve avuçlar kıbleye karşı tutulur"_qs),
                 u"3. Niyet — Ellerin baş parmakları kulak yumuşaklarına değdirilir ve…"_qs);
        QCOMPARE(StepPlace::Counter(7, 44), u"Adım 7 / 44"_qs);
        QCOMPARE(StepPlace::Counter(0, 44), QString());
        QCOMPARE(StepPlace::TimeLeft(51000), u"Kalan süre: 51 sn"_qs);
        QCOMPARE(StepPlace::TimeLeft(50001), u"Kalan süre: 51 sn"_qs);
        QCOMPARE(StepPlace::TimeLeft(0), u"Kalan süre: 0 sn"_qs);
    }

    // Y starts the run, pauses it and goes on with it; the paused step keeps its time left, its
    // recitation is heard again, and Page Up or Page Down end the pause as they stop a run.
    void pauseAndResume_data()
    {
        QTest::addColumn<bool>("soundOn");
        QTest::newRow("silent") << false;
        QTest::newRow("with the Fâtiha's recitation") << true;
    }

    void pauseAndResume()
    {
        QFETCH(bool, soundOn);
        WriteFile(u"SES/s0fatiha.mp3"_qs);
        TestWalk walk;
        walk.Start(u"dv1s"_qs, false, soundOn);
        const int fatiha = walk.FindStep(7);
        walk.GoTo(fatiha - 1);
        QSignalSpy states(&walk.Session, &WalkSession::RunStateChanged);
        walk.Session.ToggleRun();
        QCOMPARE(walk.Session.CurrentRunState(), WalkSession::RunState::Running);
        QVERIFY(walk.Timer.RunOut());
        QVERIFY(walk.Timer.RunOut());
        QCOMPARE(walk.Session.CurrentStep(), fatiha);
        QCOMPARE(walk.Timer.Interval, 51000);
        QCOMPARE(walk.Sound.Open.isEmpty(), !soundOn);
        walk.Timer.Pass(20000);
        // A long step says its time left only while it is silent.
        QCOMPARE(walk.Session.SilentTimeLeft(), soundOn ? std::nullopt : std::optional<int>(31000));

        walk.Session.ToggleRun();
        QCOMPARE(walk.Session.CurrentRunState(), WalkSession::RunState::Paused);
        QVERIFY(!walk.Session.AutoRun());
        QVERIFY(!walk.Timer.Active);
        QVERIFY(walk.Sound.Open.isEmpty());
        QCOMPARE(walk.Session.SilentTimeLeft(), std::nullopt);
        QCOMPARE(walk.Session.View().ListenShown, soundOn);
        QCOMPARE(walk.Session.CurrentStep(), fatiha);

        const int playedBefore = int(walk.Sound.Played.size());
        walk.Session.ToggleRun();
        QCOMPARE(walk.Session.CurrentRunState(), WalkSession::RunState::Running);
        QCOMPARE(walk.Session.CurrentStep(), fatiha);
        QCOMPARE(walk.Timer.Remaining(), 31000);
        QCOMPARE(int(walk.Sound.Played.size()), playedBefore + (soundOn ? 1 : 0));
        QVERIFY(!walk.Session.View().ListenShown);
        QVERIFY(walk.Timer.RunOut());
        QCOMPARE(walk.Session.CurrentStep(), fatiha + 1);

        const QList<WalkSession::RunState> seen{WalkSession::RunState::Running, WalkSession::RunState::Paused,
                                               WalkSession::RunState::Running};
        QCOMPARE(states.size(), seen.size());
        for (qsizetype at = 0; at < seen.size(); ++at)
            QCOMPARE(states[at][0].value<WalkSession::RunState>(), seen[at]);

        // Paused, the step keys step by hand and end the pause.
        walk.Session.Pause();
        const int step = walk.Session.CurrentStep();
        walk.Session.Next();
        QCOMPARE(walk.Session.CurrentRunState(), WalkSession::RunState::Stopped);
        QCOMPARE(walk.Session.CurrentStep(), step + 1);
        // Paused before the run showed its step again, the step shown stays the current one.
        walk.Session.ToggleRun();
        walk.Session.Pause();
        QCOMPARE(walk.Session.CurrentStep(), step + 1);
        walk.Session.Previous();
        QCOMPARE(walk.Session.CurrentRunState(), WalkSession::RunState::Stopped);
        QCOMPARE(walk.Session.CurrentStep(), step);
        // Stopped before it, too: Page Up goes one step back from the step shown.
        walk.Session.Run();
        walk.Session.Previous();
        QCOMPARE(walk.Session.CurrentStep(), step);
        walk.Session.Previous();
        QCOMPARE(walk.Session.CurrentStep(), step - 1);
    }

    // A whole time paused before its first tick goes on into its first part.
    void wholeTimePausedAtItsStart()
    {
        TestWalk walk;
        walk.Start(u"dv1"_qs);
        walk.Session.Pause();
        QVERIFY(!walk.Timer.Active);
        walk.Session.Resume();
        QVERIFY(walk.Timer.RunOut());
        QCOMPARE(walk.Session.CurrentStep(), 1);
        QCOMPARE(walk.Part(), u"dv1s"_qs);
    }

    // A step that recites a text without its recording says so while recitations are wanted:
    // with the sound on, or with no recording at all (the sound option is then not offered).
    void silentStepSaysWhy_data()
    {
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<bool>("soundOn");
        QTest::addColumn<QList<bool>>("missing"); // qibla, takbir, Sübhâneke, Fâtiha
        QTest::newRow("no recording at all") << QStringList{} << false << QList<bool>{false, true, true, true};
        QTest::newRow("the takbir only, sound on")
            << QStringList{u"tekbir"_qs} << true << QList<bool>{false, false, true, true};
        QTest::newRow("the takbir only, sound off")
            << QStringList{u"tekbir"_qs} << false << QList<bool>{false, false, false, false};
        QTest::newRow("every one, sound on")
            << QStringList{u"tekbir"_qs, u"dsbhnk"_qs, u"s0fatiha"_qs} << true << QList<bool>{false, false, false, false};
    }

    void silentStepSaysWhy()
    {
        QFETCH(QStringList, files);
        QFETCH(bool, soundOn);
        QFETCH(QList<bool>, missing);
        for (const QString &file : files)
            WriteFile(u"SES/"_qs + file + u".mp3"_qs);
        TestWalk walk;
        walk.Start(u"dv1s"_qs, false, soundOn);
        const int pillars[] = {1, 3, 5, 7};
        for (int at = 0; at < 4; ++at) {
            walk.Session.GoTo(walk.FindStep(pillars[at]));
            QVERIFY2(walk.Session.View().VoiceMissing == missing[at], qPrintable(walk.Session.View().Caption));
        }
    }

    // A walk started afresh shows nothing of the last one: a whole time shows an empty view
    // until its run's first tick, and its first step is told as a new step.
    void newWalkCarriesNothingOfTheLast()
    {
        TestWalk walk;
        walk.Start(u"dv1f"_qs, false, true);
        walk.GoTo(walk.FindStep(7));
        walk.Session.ToggleReading();
        QSignalSpy changed(&walk.Session, &WalkSession::ViewChanged);
        QSignalSpy shown(&walk.Session, &WalkSession::StepShown);
        walk.Start(u"dv4"_qs);
        QCOMPARE(walk.Session.View(), StepView());
        QCOMPARE(changed.size(), 1);
        QCOMPARE(changed.first().at(0).value<StepView>(), StepView());
        QCOMPARE(shown.size(), 0);
        QVERIFY(!walk.Session.ReadingShown());
        QCOMPARE(walk.Part(), QString());
        QCOMPARE(walk.StepTotal(), 0);
        // Before the first tick there is no step to read or listen to.
        walk.Session.ToggleReading();
        walk.Session.Listen();
        QCOMPARE(walk.Session.View(), StepView());
        QCOMPARE(walk.Sound.Played, QStringList());
        QVERIFY(walk.Timer.RunOut());
        QCOMPARE(shown.size(), 1);
        QCOMPARE(walk.Session.View().Caption, u"Akşam Namazının Farzı - İkâmet"_qs);
    }

    // Every posture and close-up a walk shows, the man's and the woman's, can be told in words.
    void everyPictureShownHasAName_data()
    {
        QTest::addColumn<bool>("woman");
        QTest::newRow("man") << false;
        QTest::newRow("woman") << true;
    }

    void everyPictureShownHasAName()
    {
        QFETCH(bool, woman);
        const QStringList parts{u"dv1s"_qs, u"dv1f"_qs, u"dv2s1"_qs, u"dv2f"_qs, u"dv2s2"_qs, u"dv3s"_qs, u"dv3f"_qs,
                                u"dv4f"_qs, u"dv4s"_qs, u"dv5s1"_qs, u"dv5f"_qs, u"dv5s2"_qs, u"dv5v"_qs};
        QSet<int> seen;
        for (const QString &part : parts) {
            TestWalk walk;
            walk.Start(part, woman);
            for (;;) {
                for (PictureSlot slot : {walk.Session.View().Posture, walk.Session.View().CloseUp}) {
                    if (slot != PictureSlot::None && !seen.contains(SlotNumber(slot))) {
                        seen.insert(SlotNumber(slot));
                        QVERIFY2(!PictureName(slot).isEmpty(), qPrintable(QString::number(SlotNumber(slot))));
                    }
                }
                if (walk.Session.CurrentStep() == walk.StepTotal())
                    break;
                walk.Session.Next();
            }
        }
        // Nine postures of one person at least, and close-ups.
        QVERIFY(seen.size() > 9);
    }

    void readingToggle_data()
    {
        QTest::addColumn<int>("pillar");
        QTest::addColumn<int>("occurrence");
        QTest::addColumn<int>("picture");
        QTest::addColumn<QString>("reading");
        QTest::newRow("Fâtiha") << 7 << 1 << 13 << u"L50"_qs;
        QTest::newRow("sura of rak'ah 1") << 8 << 1 << 14 << u"L51"_qs;
        QTest::newRow("sura of rak'ah 2") << 8 << 2 << 17 << u"L54"_qs;
        QTest::newRow("Sübhâneke") << 5 << 1 << 24 << u"L61"_qs;
        QTest::newRow("intention") << 2 << 1 << 0 << QString();
        QTest::newRow("qibla") << 1 << 1 << 12 << QString();
        QTest::newRow("iqâmah") << 33 << 1 << 52 << QString();
    }

    void readingToggle()
    {
        QFETCH(int, pillar);
        QFETCH(int, occurrence);
        QFETCH(int, picture);
        QFETCH(QString, reading);
        TestWalk walk;
        walk.Start(u"dv1f"_qs);
        walk.GoTo(walk.FindStep(pillar, occurrence));
        const StepView before = walk.Session.View();
        QCOMPARE(SlotNumber(before.TextPicture), picture);
        // The reading goes with the picture, for those who cannot see it.
        QCOMPARE(before.TextReading, reading);
        walk.Session.ToggleReading();
        if (reading.isEmpty()) {
            QVERIFY(!walk.Session.ReadingShown());
            QCOMPARE(walk.Session.View(), before);
            return;
        }
        QVERIFY(walk.Session.ReadingShown());
        QCOMPARE(walk.Session.View().TextLabel, reading);
        QCOMPARE(SlotNumber(walk.Session.View().TextPicture), 0);
        QCOMPARE(walk.Session.View().TextReading, reading);
        walk.Session.ToggleReading();
        QVERIFY(!walk.Session.ReadingShown());
        QCOMPARE(walk.Session.View(), before);
        // A new step starts with the picture again.
        walk.Session.ToggleReading();
        walk.Session.Next();
        QVERIFY(!walk.Session.ReadingShown());
        QVERIFY(walk.Session.View().TextLabel.isEmpty());
    }

    void listenShown_data()
    {
        QTest::addColumn<bool>("soundOn");
        QTest::addColumn<QList<bool>>("shown"); // for steps 1..5 of "dv1s"
        QTest::newRow("sound on") << true << QList<bool>{false, false, true, false, true};
        QTest::newRow("sound off") << false << QList<bool>{false, false, false, false, false};
    }

    void listenShown()
    {
        QFETCH(bool, soundOn);
        QFETCH(QList<bool>, shown);
        WriteFile(u"SES/tekbir.mp3"_qs);
        WriteFile(u"SES/euzu.mp3"_qs);
        TestWalk walk;
        walk.Start(u"dv1s"_qs, false, soundOn);
        for (int step = 1; step <= 5; ++step) {
            walk.GoTo(step);
            QCOMPARE(walk.Session.View().ListenShown, shown[step - 1]);
        }
        for (int step = 4; step >= 1; --step) {
            walk.Session.Previous();
            QCOMPARE(walk.Session.View().ListenShown, shown[step - 1]);
        }
        // A step that cannot be heard plays nothing; stepping by hand never plays.
        walk.Session.Listen();
        QCOMPARE(walk.Sound.Played, QStringList());
        walk.GoTo(3);
        walk.Session.Listen();
        QCOMPARE(walk.Sound.Played, soundOn ? QStringList{u"SES/tekbir.mp3"_qs} : QStringList());
    }

    void recitations_data()
    {
        QTest::addColumn<int>("pillar");
        QTest::addColumn<int>("occurrence");
        QTest::addColumn<QString>("file");
        QTest::newRow("opening takbir") << 3 << 1 << u"SES/tekbir.mp3"_qs;
        QTest::newRow("sura of rak'ah 1") << 8 << 1 << u"SES/S1.mp3"_qs;
        QTest::newRow("sura of rak'ah 2") << 8 << 2 << u"SES/S4.mp3"_qs;
    }

    void recitations()
    {
        QFETCH(int, pillar);
        QFETCH(int, occurrence);
        QFETCH(QString, file);
        // The first sura's file tells that the suras are there.
        WriteFile(u"SES/tekbir.mp3"_qs);
        WriteFile(u"SES/S1.mp3"_qs);
        TestWalk walk;
        walk.Start(u"dv1s"_qs, false, true);
        walk.GoTo(walk.FindStep(pillar, occurrence));
        QCOMPARE(walk.Sound.Played, QStringList());
        walk.Session.Listen();
        QCOMPARE(walk.Sound.Played, QStringList{file});
        walk.Session.Next();
        QCOMPARE(walk.Sound.Played, QStringList{file});
    }

    // Page Up and Page Down stop the run; listening, the reading and Y leave it on.
    void commandsDuringTheRun_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<int>("stepAfter");
        QTest::addColumn<bool>("runAfter");
        QTest::newRow("previous only stops") << u"previous"_qs << 3 << false;
        QTest::newRow("next stops and steps") << u"next"_qs << 4 << false;
        QTest::newRow("listen keeps the run") << u"listen"_qs << 3 << true;
        QTest::newRow("reading keeps the run") << u"reading"_qs << 3 << true;
        QTest::newRow("run does nothing more") << u"run"_qs << 3 << true;
        QTest::newRow("stop") << u"stop"_qs << 3 << false;
    }

    void commandsDuringTheRun()
    {
        QFETCH(QString, command);
        QFETCH(int, stepAfter);
        QFETCH(bool, runAfter);
        TestWalk walk;
        walk.Start(u"dv1"_qs);
        for (int tick = 0; tick < 3; ++tick)
            QVERIFY(walk.Timer.RunOut());
        QCOMPARE(walk.Session.CurrentStep(), 3);
        const qint64 due = walk.Timer.Due;
        if (command == u"previous")
            walk.Session.Previous();
        else if (command == u"next")
            walk.Session.Next();
        else if (command == u"listen")
            walk.Session.Listen();
        else if (command == u"reading")
            walk.Session.ToggleReading();
        else if (command == u"run")
            walk.Session.Run();
        else
            walk.Session.Stop();
        QCOMPARE(walk.Session.CurrentStep(), stepAfter);
        QCOMPARE(walk.Session.AutoRun(), runAfter);
        QCOMPARE(walk.Timer.Active, runAfter);
        if (runAfter) {
            QCOMPARE(walk.Timer.Due, due);
            return;
        }
        // Once stopped, Page Up steps back again.
        walk.Session.Previous();
        QCOMPARE(walk.Session.CurrentStep(), stepAfter - 1);
    }

    // A whole time runs by itself through its parts, each step for its own time, and stops.
    void wholeTimeRun()
    {
        TestWalk walk;
        walk.Start(u"dv2"_qs);
        QVERIFY(walk.Session.AutoRun());
        QCOMPARE(walk.Session.CurrentStep(), 0);
        QCOMPARE(walk.StepTotal(), 0);
        QVERIFY(walk.Session.View().PartTitle.isEmpty());
        QCOMPARE(walk.Timer.Interval, 1);
        QVERIFY(walk.Timer.RunOut());
        QCOMPARE(walk.Part(), u"dv2s1"_qs);
        QCOMPARE(walk.Session.View().Caption, u"Öğle Namazının İlk Sünneti - İstikbâl-i Kıble"_qs);
        struct Part {
            QString key;
            int steps;
            QString title;
        };
        const Part parts[] = {{u"dv2s1"_qs, 66, u"Öğle Namazının İlk Sünneti"_qs},
                              {u"dv2f"_qs, 65, u"Öğle Namazının Farzı"_qs},
                              {u"dv2s2"_qs, 43, u"Öğle Namazının Son Sünneti"_qs}};
        for (const Part &part : parts) {
            for (int step = 1; step <= part.steps; ++step) {
                if (part.key != u"dv2s1" || step > 1)
                    QVERIFY(walk.Timer.RunOut());
                QCOMPARE(walk.Part(), part.key);
                QCOMPARE(walk.Session.CurrentStep(), step);
                QCOMPARE(walk.Session.View().Step, step);
                QCOMPARE(walk.Session.View().PartTitle, part.title);
            }
        }
        QCOMPARE(walk.Timer.Interval, 20000); // the supplication closes the time
        QVERIFY(walk.Timer.RunOut());
        QVERIFY(!walk.Session.AutoRun());
        QVERIFY(!walk.Timer.Active);
        QCOMPARE(walk.Session.CurrentStep(), 43);
        // The whole of Öğle, from the first tick a millisecond after the start to the end of the
        // supplication: the first sunnah 856.5 s, the fard 790.5 s and the last sunnah 623.5 s
        // (its Allahümme entesselâm 18 s before the istighfar), 37 min 50.5 s.
        QCOMPARE(walk.Timer.Now, 1 + 2270500);
    }

    void firstIntervalsOfTheRun_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("woman");
        QTest::addColumn<QList<int>>("intervals");
        QTest::newRow("dv2") << u"dv2"_qs << false << QList<int>{3000, 5000, 5000, 16000, 8500, 51000, 35000};
        QTest::newRow("dv1f by hand, man") << u"dv1f"_qs << false << QList<int>{4000, 3000, 5000};
        QTest::newRow("dv1f by hand, woman") << u"dv1f"_qs << true << QList<int>{3000, 5000, 5000};
    }

    void firstIntervalsOfTheRun()
    {
        QFETCH(QString, key);
        QFETCH(bool, woman);
        QFETCH(QList<int>, intervals);
        TestWalk walk;
        walk.Start(key, woman);
        if (!walk.Session.AutoRun()) {
            walk.Session.Run();
            QCOMPARE(walk.Session.CurrentStep(), 0);
        }
        // The first tick comes a millisecond after the start.
        QCOMPARE(walk.Timer.Interval, 1);
        for (qsizetype i = 0; i < intervals.size(); ++i) {
            const qint64 shownAt = walk.Timer.Due;
            QVERIFY(walk.Timer.RunOut());
            QCOMPARE(walk.Session.CurrentStep(), int(i) + 1);
            QCOMPARE(walk.Timer.Due - shownAt, intervals[i]);
        }
    }

    void runFromTheMiddle_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QStringList>("partsWalked");
        QTest::newRow("sunnah runs on into the fard") << u"dv1s"_qs << QStringList{u"dv1s"_qs, u"dv1f"_qs};
        QTest::newRow("fard is the last part") << u"dv1f"_qs << QStringList{u"dv1f"_qs};
        QTest::newRow("fard of Öğle runs into its last sunnah") << u"dv2f"_qs << QStringList{u"dv2f"_qs, u"dv2s2"_qs};
        QTest::newRow("witr is the last part of Yatsı") << u"dv5v"_qs << QStringList{u"dv5v"_qs};
    }

    void runFromTheMiddle()
    {
        QFETCH(QString, key);
        QFETCH(QStringList, partsWalked);
        TestWalk walk;
        walk.Start(key);
        walk.GoTo(10);
        // Stepping by hand leaves the last interval set: a millisecond after the start.
        walk.Session.Run();
        QVERIFY(walk.Session.AutoRun());
        QCOMPARE(walk.Session.CurrentStep(), 9);
        QCOMPARE(walk.Timer.Interval, 1);
        const qint64 due = walk.Timer.Due;
        // Y once more changes nothing.
        walk.Session.Run();
        QCOMPARE(walk.Session.CurrentStep(), 9);
        QCOMPARE(walk.Timer.Due, due);
        QVERIFY(walk.Timer.RunOut());
        QCOMPARE(walk.Session.CurrentStep(), 10);
        QCOMPARE(walk.RunToTheEnd(), partsWalked);
        QVERIFY(!walk.Timer.Active);
        QCOMPARE(walk.Session.CurrentStep(), walk.StepTotal());
        // After the end the run starts again from the step on screen, after the last interval.
        const int last = walk.Session.CurrentStep();
        walk.Session.Run();
        QVERIFY(walk.Session.AutoRun());
        QVERIFY(walk.Timer.Interval > 1);
        QVERIFY(walk.Timer.RunOut());
        QCOMPARE(walk.Session.CurrentStep(), last);
        QVERIFY(walk.Timer.RunOut());
        QVERIFY(!walk.Session.AutoRun());
    }

    // A part started afresh while a whole time runs (as the window does when its about window
    // closes) stops the run and walks that part alone, by hand, from a cleared view.
    void partStartedDuringTheRunWalksAlone()
    {
        TestWalk walk;
        walk.Start(u"dv2"_qs);
        for (int tick = 0; tick < 3; ++tick)
            QVERIFY(walk.Timer.RunOut());
        QCOMPARE(walk.Part(), u"dv2s1"_qs);
        QSignalSpy changed(&walk.Session, &WalkSession::ViewChanged);
        walk.Session.Start({PrayerPart::OgleFirstSunnah, {}}, 2);
        QVERIFY(!walk.Session.AutoRun());
        QVERIFY(!walk.Timer.Active);
        QCOMPARE(walk.Session.CurrentStep(), 1);
        QCOMPARE(walk.Session.View().Caption, u"Öğle Namazının İlk Sünneti - İstikbâl-i Kıble"_qs);
        // Before the first step the pictures and the instruction are cleared.
        QCOMPARE(changed.size(), 1);
        const StepView cleared = changed.first().at(0).value<StepView>();
        QCOMPARE(SlotNumber(cleared.Posture), 0);
        QCOMPARE(SlotNumber(cleared.TextPicture), 0);
        QCOMPARE(SlotNumber(cleared.CloseUp), 0);
        QCOMPARE(cleared.Instruction, QString());
    }

    // The run plays each step's recitation; a step without one stays silent and keeps its time.
    void runPlaysEachStep()
    {
        WriteFile(u"SES/tekbir.mp3"_qs);
        WriteFile(u"SES/dsbhnk.mp3"_qs);
        TestWalk walk;
        walk.Start(u"dv1"_qs, false, true);
        for (int tick = 0; tick < 5; ++tick)
            QVERIFY(walk.Timer.RunOut());
        // Qibla and intention are silent; Eûzü has no file here.
        QCOMPARE(walk.Sound.Played, (QStringList{u"SES/tekbir.mp3"_qs, u"SES/dsbhnk.mp3"_qs}));
        QVERIFY(!walk.Session.View().ListenShown);
        // Listening during the run plays the step again.
        walk.Session.Previous();
        walk.Session.Previous();
        walk.Session.Run();
        QVERIFY(walk.Timer.RunOut());
        QCOMPARE(walk.Session.CurrentStep(), 4);
        QCOMPARE(walk.Sound.Played.last(), u"SES/dsbhnk.mp3"_qs);
        walk.Session.Listen();
        QCOMPARE(walk.Sound.Played.size(), 4);
    }

    // A recitation that cannot be played is told once in a walk, and the run does not try it
    // again; the next walk tries it afresh.
    void unplayableFileToldOncePerWalk()
    {
        WriteFile(u"SES/tekbir.mp3"_qs);
        TestWalk walk;
        walk.Unplayable.insert(u"SES/tekbir.mp3"_qs);
        QSignalSpy failed(&walk.Session, &WalkSession::PlaybackFailed);
        walk.Start(u"dv1s"_qs, false, true);
        walk.Session.Run();
        int ticks = 0;
        while (walk.Session.CurrentStep() < walk.StepTotal() && ticks++ < 100) {
            QVERIFY(walk.Timer.RunOut());
            walk.ReportFailures();
        }
        QCOMPARE(failed.size(), 1);
        QCOMPARE(failed.first().at(0).toString(), u"cannot open SES/tekbir.mp3"_qs);
        QCOMPARE(walk.Sound.Played, QStringList{u"SES/tekbir.mp3"_qs});
        // The next walk tries it again, and tells it once again.
        walk.Start(u"dv1s"_qs, false, true);
        walk.GoTo(3);
        walk.Session.Listen();
        walk.ReportFailures();
        QCOMPARE(failed.size(), 2);
        walk.Session.Listen();
        walk.ReportFailures();
        QCOMPARE(failed.size(), 2);
        QCOMPARE(walk.Sound.Played.size(), 2);
    }

    // A file that opens but fails once playing is told once too, and then left alone.
    void playbackFailureToldOnce()
    {
        WriteFile(u"SES/tekbir.mp3"_qs);
        TestWalk walk;
        QSignalSpy failed(&walk.Session, &WalkSession::PlaybackFailed);
        walk.Start(u"dv1s"_qs, false, true);
        walk.GoTo(3);
        walk.Session.Listen();
        const RecitationOutput::Playback playback = walk.Sound.Current;
        walk.Session.RecitationFailed(playback, u"stream error"_qs);
        walk.Session.RecitationFailed(playback, u"stream error"_qs);
        walk.Session.Listen();
        QCOMPARE(failed.size(), 1);
        QCOMPARE(failed.first().at(0).toString(), u"stream error"_qs);
        QCOMPARE(walk.Sound.Played, QStringList{u"SES/tekbir.mp3"_qs});
    }

    // The end of the sura's recitation ends the sura step of the run at once; no other ending
    // shortens a step.
    void suraStepEndsWithItsRecitation()
    {
        WriteFile(u"SES/S1.mp3"_qs);
        WriteFile(u"SES/s0fatiha.mp3"_qs);
        TestWalk walk;
        walk.Start(u"dv1s"_qs, false, true);
        const int suraStep = walk.FindStep(8);
        walk.GoTo(suraStep - 1);
        walk.Session.Run();
        QVERIFY(walk.Timer.RunOut());
        QCOMPARE(walk.Session.CurrentStep(), suraStep - 1);
        const RecitationOutput::Playback fatiha = walk.Sound.Current;
        walk.Session.RecitationEnded(fatiha);
        QCOMPARE(walk.Session.CurrentStep(), suraStep - 1);
        QCOMPARE(walk.Timer.Interval, 51000);
        QVERIFY(walk.Timer.RunOut());
        QCOMPARE(walk.Session.CurrentStep(), suraStep);
        QCOMPARE(walk.Sound.Open, u"SES/S1.mp3"_qs);
        // The end of an earlier playback does not end the sura's step.
        walk.Session.RecitationEnded(fatiha);
        QCOMPARE(walk.Session.CurrentStep(), suraStep);
        const qint64 shownAt = walk.Timer.Now;
        walk.Session.RecitationEnded(walk.Sound.Current);
        QCOMPARE(walk.Session.CurrentStep(), suraStep + 1);
        QCOMPARE(walk.Timer.Due - shownAt, 5000);
        QVERIFY(walk.Timer.Active);
    }

    void suraStepByHandKeepsItsPlace()
    {
        WriteFile(u"SES/S1.mp3"_qs);
        TestWalk walk;
        walk.Start(u"dv1s"_qs, false, true);
        const int suraStep = walk.FindStep(8);
        walk.GoTo(suraStep);
        walk.Session.Listen();
        walk.Session.RecitationEnded(walk.Sound.Current);
        QCOMPARE(walk.Session.CurrentStep(), suraStep);
        QVERIFY(!walk.Timer.Active);
    }
};

QTEST_MAIN(TestWalkSession)
#include "tst_walksession.moc"
