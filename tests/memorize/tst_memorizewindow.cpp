// The "Ezber" window driven by its keys, with a sound output, a pause timer and a clock of the
// test's own, and the home page's way to it.
#include "AccessibilityAudit.h"
#include "NoGuides.h"
#include "TabCycle.h"
#include "TestFolder.h"
#include "components/TextLabel.h"
#include "knowledge/MemorizeProgress.h"
#include "memorize/MemorizeWindow.h"
#include "platform/BundledFonts.h"
#include "platform/DataFolder.h"
#include "platform/SettingsStore.h"
#include "recordings/download/Reciters.h"
#include "shell/MainWindow.h"
#include "walkthrough/WalkTimer.h"

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// A fixed day lets the tests write out the kept dates: the first mark of a part on it is stored
// with 2026-12-19.
const QDate Day0(2026, 12, 18);

// Plays nothing; notes what was asked.
class FakeOutput : public RecitationOutput {
public:
    QStringList Played;
    int Stops = 0;
    // The number of the latest playback. A test hands it back to the session to say that this
    // playback ended or failed, as nothing here ends by itself.
    Playback Last = 0;

    Playback Play(const QString &file) override
    {
        Played << file;
        // Each call gets a new number, counted from 1, so the end of an older playback can be told
        // from that of the current one.
        return ++Last;
    }
    void Stop() override { ++Stops; }
};

// Ticks only when the test fires it; notes every start.
class FakeTimer : public WalkTimer {
public:
    QList<int> Starts;
    bool Running = false;

    void SetTick(std::function<void()> tick) override { Tick = std::move(tick); }
    void Start(int milliseconds) override
    {
        // The length is noted before Running is set, so Remaining has an entry to read whenever
        // the timer runs.
        Starts << milliseconds;
        Running = true;
    }
    void Stop() override { Running = false; }
    // No time passes in this timer, so the full length remains until it is stopped.
    int Remaining() const override { return Running ? Starts.last() : 0; }
    void Fire()
    {
        // In a helper QVERIFY leaves only the helper: the test is marked as failed and the tick is
        // not run, but the caller goes on.
        QVERIFY(Running);
        // Firing does not clear Running. A test that finds the timer stopped afterwards has
        // therefore seen the session call Stop.
        Tick();
    }

private:
    std::function<void()> Tick;
};

// A window on the test's own folder: settings in velor.conf, recitations in SES/, the verse cache
// in verses/.
struct Practice {
    // Both clocks are read through `this` at each call, so a test moves the day by setting Today
    // and the milliseconds by adding to NowMs. For the same reason a Practice must stay where it
    // was built: a copy's window would read the first one's clocks.
    explicit Practice(const TestFolder &folder, QDate day = Day0)
        : Settings(folder.FilePath(u"velor.conf"_s)), Today(day),
          Window({Settings, RecitationLibrary(folder.FilePath(u"own"_s), folder.FilePath(u"SES"_s)), folder.FilePath(u"verses"_s),
                  [this] { return Today; }},
                 Output, Timer, [this] { return NowMs; })
    {
        Window.show();
        Window.activateWindow();
    }

    // The label must exist, as a name that is not found gives a null pointer, which is read at
    // once.
    QString Text(const QString &name) const { return Window.findChild<QLabel *>(name)->text(); }
    QString Spoken(const QString &name) const { return Window.findChild<QWidget *>(name)->accessibleName(); }
    QString Said() const
    {
        // What the window tells is added to this list, so its last row is the latest message. An
        // empty string means that nothing was told yet.
        const auto *list = Window.findChild<QListWidget *>(u"lbParcalar"_s);
        return list->count() ? list->item(list->count() - 1)->text() : QString();
    }
    QString ListRow(int row) const { return Window.findChild<QListWidget *>(u"lbMetinler"_s)->item(row)->text(); }
    void Press(Qt::Key key)
    {
        // The key goes to the widget with the focus, as from a real keyboard, and so passes
        // through that widget's own key handling first. If the focus is in another window or
        // nowhere, it goes to this window itself.
        QWidget *focus = QApplication::focusWidget();
        QTest::keyClick(focus && focus->window() == &Window ? focus : static_cast<QWidget *>(&Window), key);
    }
    void Press(Qt::Key key, int times)
    {
        // Zero presses do nothing, which the tables use for their rows that start with the first
        // part or the shown text.
        for (int i = 0; i < times; ++i)
            Press(key);
    }

    // The order of these members matters. Window is built last because it takes the settings, the
    // output, the timer and both clocks, and it is destroyed first, while those still exist.
    SettingsStore Settings;
    QDate Today;
    FakeOutput Output;
    FakeTimer Timer;
    qint64 NowMs = 5000;
    MemorizeWindow Window;
};

} // namespace

// Most of these tests open a Practice, press keys and read the labels, the message list and the
// kept settings. The session's playback ends and pauses are driven by hand, so no test waits for
// sound or for a real pause.
class MemorizeWindowTest : public QObject {
    Q_OBJECT

private slots:
    // Runs once, before the first test opens a window.
    void initTestCase() { RegisterBundledFonts(); }
    void opensWithTheTimesAndTheFirstText();
    void pageKeysStepThroughTheParts();
    void hidingGoesByFirstLettersToNothing_data();
    void hidingGoesByFirstLettersToNothing();
    void spaceListensToThePart_data();
    void spaceListensToThePart();
    void repeatPlaysThreeTimesWithPausesAsLongAsThePart();
    void aNewPartStopsTheRepetition();
    void marksAreKeptAndMoveOn();
    void fromStartHidesEveryPartAndCounts();
    void progressSurvivesARestart();
    void everyControlIsNamedAndReachedByTab();
    void escapeClosesAndSilences();
    void homePageOpensItAndSaysWhatIsDue();
    void screenshots();
};

void MemorizeWindowTest::opensWithTheTimesAndTheFirstText()
{
    const TestFolder folder;
    Practice practice(folder);
    QVERIFY(practice.Text(u"lVakitler"_s).startsWith(u"Sabah namazı: 16 metinden 0'ı\nÖğle namazı: 16 metinden 0'ı"_s));
    QVERIFY(practice.Text(u"lVakitler"_s).endsWith(u"Yatsı namazı: 18 metinden 0'ı"_s));
    // Row 3 is Fâtiha, the fourth text, and each row joins the title with the progress of that
    // text.
    QCOMPARE(practice.ListRow(3), u"Fâtiha — 0 / 7 parça"_s);
    QCOMPARE(practice.Text(u"lParca"_s), u"Allâhü ekber — Parça 1 / 1"_s);
    QCOMPARE(practice.Text(u"lOkunus"_s), u"Allâhü ekber"_s);
    QVERIFY(!practice.Text(u"lAnlam"_s).isEmpty());
    QVERIFY(!practice.Window.findChild<QLabel *>(u"iMetin"_s)->pixmap().isNull());

    // With the first texts learned, the first one not learned is chosen.
    MemorizeTexts texts = MemorizeTexts::Shipped();
    // A second progress on the first window's store. The next window opens a store of its own on
    // the same velor.conf and has to find these marks there.
    MemorizeProgress progress(texts, practice.Settings, [] { return Day0; });
    progress.MarkKnown(u"tekbir"_s, 0);
    // Sübhâneke has four parts and all of them are needed; with one missing it would still be the
    // text chosen.
    for (int part = 0; part < 4; ++part)
        progress.MarkKnown(u"dsbhnk"_s, part);
    Practice again(folder);
    QCOMPARE(again.Text(u"lParca"_s), u"Eûzü ve Besmele — Parça 1 / 1"_s);
}

void MemorizeWindowTest::pageKeysStepThroughTheParts()
{
    const TestFolder folder;
    Practice practice(folder);
    practice.Window.ChooseText(u"s0fatiha"_s);
    QCOMPARE(practice.Text(u"lParca"_s), u"Fâtiha — Parça 1 / 7"_s);
    QCOMPARE(practice.Text(u"lResimNotu"_s), u"Resim: metnin tamamı"_s);
    practice.Press(Qt::Key_PageDown, 2);
    QCOMPARE(practice.Text(u"lParca"_s), u"Fâtiha — Parça 3 / 7"_s);
    QCOMPARE(practice.Text(u"lOkunus"_s), u"Er-rahmânir-rahîm."_s);
    QCOMPARE(practice.Text(u"lAnlam"_s), u"O, merhameti bol, çok esirgeyendir."_s);
    // The message holds the text, the place, the reading and the meaning in one row, so a listener
    // need not go from label to label.
    QCOMPARE(practice.Said(), u"Fâtiha, parça 3 / 7: Er-rahmânir-rahîm. Anlamı: O, merhameti bol, çok esirgeyendir."_s);
    QCOMPARE(practice.Spoken(u"lOkunus"_s), u"Er-rahmânir-rahîm."_s);
    practice.Press(Qt::Key_PageUp);
    QCOMPARE(practice.Text(u"lParca"_s), u"Fâtiha — Parça 2 / 7"_s);
    // The first press reaches part 1, the second has nowhere to go: the part stays and the status
    // line says so.
    practice.Press(Qt::Key_PageUp, 2);
    QCOMPARE(practice.Text(u"lParca"_s), u"Fâtiha — Parça 1 / 7"_s);
    QCOMPARE(practice.Text(u"lDurum"_s), u"Metnin ilk parçası."_s);
    // Six presses lead from part 1 to part 7; the two beyond them change nothing but the status.
    practice.Press(Qt::Key_PageDown, 8);
    QCOMPARE(practice.Text(u"lParca"_s), u"Fâtiha — Parça 7 / 7"_s);
    QCOMPARE(practice.Text(u"lDurum"_s), u"Metnin son parçası."_s);
    // A prayer's part has the meaning of the whole prayer.
    practice.Window.ChooseText(u"dsbhnk"_s);
    practice.Press(Qt::Key_PageDown);
    QCOMPARE(practice.Text(u"lOkunus"_s), u"ve tebârekesmüke"_s);
    // Only the length is checked: the meaning must be longer than these two words would need.
    QVERIFY(practice.Text(u"lAnlam"_s).size() > 40);
}

void MemorizeWindowTest::hidingGoesByFirstLettersToNothing_data()
{
    QTest::addColumn<int>("presses");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("spoken");
    QTest::addColumn<QString>("said");
    QTest::addColumn<QString>("button");
    QTest::newRow("shown") << 0 << u"Bismillâh-ir rahmân-ir rahîm."_s << u"Bismillâh-ir rahmân-ir rahîm."_s
                           << u"Fâtiha, parça 1 / 7: Bismillâh-ir rahmân-ir rahîm. Anlamı"_s << u"Gizle"_s;
    // Each word between spaces is cut to its first letter, so "Bismillâh-ir rahmân-ir rahîm." has
    // three, not five; the halves joined by a hyphen count as one word and the final full stop
    // goes.
    QTest::newRow("first letters") << 1 << u"B… r… r…"_s << u"B… r… r…"_s
                                   << u"Fâtiha, parça 1 / 7: Okunuş gizli, ilk harfler: B… r… r… Anlamı"_s << u"Gizle"_s;
    // The label shows the note in brackets, while its spoken name leaves them out. The button now
    // offers to show the text, where it offered to hide it before.
    QTest::newRow("hidden") << 2 << u"(okunuş gizli)"_s << u"Okunuş gizli"_s << u"Fâtiha, parça 1 / 7: Okunuş gizli. Anlamı"_s
                            << u"Göster"_s;
    // The third press closes the circle, so the looks repeat after every three presses.
    QTest::newRow("shown again") << 3 << u"Bismillâh-ir rahmân-ir rahîm."_s << u"Bismillâh-ir rahmân-ir rahîm."_s
                                 << u"Fâtiha, parça 1 / 7: Bismillâh-ir rahmân-ir rahîm. Anlamı"_s << u"Gizle"_s;
}

void MemorizeWindowTest::hidingGoesByFirstLettersToNothing()
{
    QFETCH(int, presses);
    QFETCH(QString, shown);
    QFETCH(QString, spoken);
    QFETCH(QString, said);
    QFETCH(QString, button);
    const TestFolder folder;
    Practice practice(folder);
    practice.Window.ChooseText(u"s0fatiha"_s);
    practice.Press(Qt::Key_G, presses);
    QCOMPARE(practice.Text(u"lOkunus"_s), shown);
    QCOMPARE(practice.Spoken(u"lOkunus"_s), spoken);
    // Without a press there is no message about the look to compare.
    if (presses > 0)
        QVERIFY2(practice.Said().startsWith(said), qPrintable(practice.Said()));
    QCOMPARE(practice.Spoken(u"dGizle"_s), button);
    // The look stays from part to part.
    practice.Press(Qt::Key_PageDown);
    QCOMPARE(practice.Text(u"lOkunus"_s).isEmpty(), false);
    // Only the second of the three looks hides everything, hence the remainder 2; after stepping
    // to the next part it must still be in force.
    QCOMPARE(practice.Text(u"lOkunus"_s) == u"(okunuş gizli)"_s, presses % 3 == 2);
}

void MemorizeWindowTest::spaceListensToThePart_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("part");
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QString>("played");
    QTest::addColumn<QString>("told");
    // A verse file is named by sura and verse with three digits each: 001003 is verse 3 of sura 1,
    // which is Fâtiha's part at index 2.
    const QStringList both{u"SES/s0fatiha.mp3"_s, u"SES/dsbhnk.mp3"_s, u"verses/ghamadi_40kbps/001003.mp3"_s};
    QTest::newRow("a verse from the cache") << u"s0fatiha"_s << 2 << both << u"verses/ghamadi_40kbps/001003.mp3"_s
                                            << u"Dinleniyor."_s;
    // The part at index 3 is verse 4, for which no file is there. The recording of the whole text
    // is played instead, and the status says so.
    QTest::newRow("a verse not in the cache: the whole text")
        << u"s0fatiha"_s << 3 << both << u"SES/s0fatiha.mp3"_s
        << u"Dinleniyor. Bu parçanın ayrı kaydı yok; metnin tamamı çalınıyor."_s;
    // A prayer has no verses to look up in the cache, so its whole recording is the only choice.
    QTest::newRow("a prayer: its recording") << u"dsbhnk"_s << 1 << both << u"SES/dsbhnk.mp3"_s
                                             << u"Dinleniyor. Bu parçanın ayrı kaydı yok; metnin tamamı çalınıyor."_s;
    // Here the whole text is the part, so the note about the missing recording of the part is left
    // out.
    QTest::newRow("a text of one part") << u"tekbir"_s << 0 << QStringList{u"SES/tekbir.mp3"_s} << u"SES/tekbir.mp3"_s
                                        << u"Dinleniyor."_s;
    QTest::newRow("nothing to play") << u"dsbhnk"_s << 0 << QStringList{} << QString()
                                     << u"Bu metnin ses kaydı yok; Sesler penceresinden alınabilir."_s;
    // The reciter the recitation was downloaded from comes before the folders in their order.
    QString afasy;
    // The folder's name is worked out from the reciter's Base by the program's own function, so
    // the row holds even if the address in the list changes.
    for (const Reciter &reciter : StandardReciters())
        if (reciter.Origin() == u"Mişârî Râşid el-Afâsî"_s)
            afasy = u"verses/"_s + CacheFolderName(reciter.Base) + u"/001003.mp3"_s;
    // Three files could serve. The verse of the recorded reciter wins over the verse in another
    // folder and over the learner's recording of the whole text.
    QTest::newRow("the reciter downloaded from first")
        << u"s0fatiha"_s << 2 << QStringList{u"verses/AbdulSamad_64kbps/001003.mp3"_s, afasy, u"own/s0fatiha.mp3"_s}
        << afasy << u"Dinleniyor."_s;
}

void MemorizeWindowTest::spaceListensToThePart()
{
    QFETCH(QString, text);
    QFETCH(int, part);
    QFETCH(QStringList, files);
    QFETCH(QString, played);
    QFETCH(QString, told);
    const TestFolder folder;
    // The content does not matter, as the fake output opens nothing: the files only have to exist.
    for (const QString &file : files)
        QVERIFY(folder.Write(file, "ID3"));
    Practice practice(folder);
    RecitationLibrary(folder.FilePath(u"own"_s), folder.FilePath(u"SES"_s))
        .RecordOrigin(u"s0fatiha"_s, RecitationOrigin::DownloadedFrom(u"Mişârî Râşid el-Afâsî"_s));
    practice.Window.ChooseText(text);
    // The part is counted from 0, so it is also the number of steps from the first part.
    practice.Press(Qt::Key_PageDown, part);
    practice.Press(Qt::Key_Space);
    // With nothing to play, the output must not be called at all, not even with an empty name.
    QCOMPARE(practice.Output.Played, played.isEmpty() ? QStringList() : QStringList{folder.FilePath(played)});
    QCOMPARE(practice.Text(u"lDurum"_s), told);
    QCOMPARE(practice.Said(), told);
}

void MemorizeWindowTest::repeatPlaysThreeTimesWithPausesAsLongAsThePart()
{
    const TestFolder folder;
    QVERIFY(folder.Write(u"verses/ghamadi_40kbps/001003.mp3"_s, "ID3"));
    Practice practice(folder);
    practice.Window.ChooseText(u"s0fatiha"_s);
    practice.Press(Qt::Key_PageDown, 2);
    practice.Press(Qt::Key_R);
    const QString verse = folder.FilePath(u"verses/ghamadi_40kbps/001003.mp3"_s);
    QCOMPARE(practice.Output.Played, QStringList{verse});
    QCOMPARE(practice.Text(u"lDurum"_s), u"Tekrar 1 / 3."_s);
    for (int round = 2; round <= 3; ++round) {
        // The session measures the playback by its clock: started at 5000 and ended at 6800, it
        // took 1800 ms, and the pause gets the same length.
        practice.NowMs += 1800;
        practice.Window.Session().PlaybackEnded(practice.Output.Last);
        QCOMPARE(practice.Timer.Starts.last(), 1800);
        QCOMPARE(practice.Text(u"lDurum"_s), u"Şimdi siz söyleyin."_s);
        // During the pause nothing new is played; it is the learner's turn to speak.
        QCOMPARE(practice.Output.Played.size(), round - 1);
        // The time that passes in the pause must not count towards the next playback. The second
        // one starts at 8600 and ends at 10400, so its pause is 1800 ms again.
        practice.NowMs += 1800;
        practice.Timer.Fire();
        QCOMPARE(practice.Output.Played.size(), round);
        QCOMPARE(practice.Output.Played.last(), verse);
        QCOMPARE(practice.Text(u"lDurum"_s), u"Tekrar %1 / 3."_s.arg(round));
    }
    practice.NowMs += 1800;
    // An end reported for another playback changes nothing.
    practice.Window.Session().PlaybackEnded(practice.Output.Last + 7);
    practice.Window.Session().PlaybackEnded(practice.Output.Last);
    // Three playbacks have two pauses between them; after the third the practice is over and no
    // pause starts.
    QCOMPARE(practice.Timer.Starts, (QList<int>{1800, 1800}));
    QVERIFY(!practice.Timer.Running);
    QCOMPARE(practice.Output.Played.size(), 3);
    // Space once more plays once.
    practice.Press(Qt::Key_Space);
    practice.Window.Session().PlaybackEnded(practice.Output.Last);
    QCOMPARE(practice.Output.Played.size(), 4);
    QCOMPARE(practice.Timer.Starts.size(), 2);
}

void MemorizeWindowTest::aNewPartStopsTheRepetition()
{
    const TestFolder folder;
    QVERIFY(folder.Write(u"SES/dsbhnk.mp3"_s, "ID3"));
    Practice practice(folder);
    practice.Window.ChooseText(u"dsbhnk"_s);
    // Playing: another part silences it.
    practice.Press(Qt::Key_R);
    practice.Press(Qt::Key_PageDown);
    QCOMPARE(practice.Output.Stops, 1);
    // The end of a silenced playback can still arrive late. It must not start a pause for the part
    // that was left.
    practice.Window.Session().PlaybackEnded(practice.Output.Last);
    QVERIFY(!practice.Timer.Running);
    // In the pause: another part ends the repetition.
    practice.Press(Qt::Key_R);
    // The playback has to take some time, as its length becomes the length of the pause that the
    // next key interrupts.
    practice.NowMs += 900;
    practice.Window.Session().PlaybackEnded(practice.Output.Last);
    QVERIFY(practice.Timer.Running);
    practice.Press(Qt::Key_PageUp);
    QVERIFY(!practice.Timer.Running);
    // One playback for each R: the stopped repetitions added none.
    QCOMPARE(practice.Output.Played.size(), 2);
    // A failure is told and ends the repetition.
    practice.Press(Qt::Key_R);
    practice.Window.Session().PlaybackFailed(practice.Output.Last, u"Ses dosyası çalınamıyor: dsbhnk.mp3"_s);
    QCOMPARE(practice.Text(u"lDurum"_s), u"Ses dosyası çalınamıyor: dsbhnk.mp3"_s);
    // An end that follows the failure must not bring the repetition back, so no pause starts and
    // the count stays at three.
    practice.Window.Session().PlaybackEnded(practice.Output.Last);
    QVERIFY(!practice.Timer.Running);
    QCOMPARE(practice.Output.Played.size(), 3);
}

void MemorizeWindowTest::marksAreKeptAndMoveOn()
{
    const TestFolder folder;
    Practice practice(folder);
    practice.Window.ChooseText(u"s0fatiha"_s);
    practice.Press(Qt::Key_B);
    QCOMPARE(practice.Text(u"lParca"_s), u"Fâtiha — Parça 2 / 7"_s);
    // The result of the mark and the next part come in one message, so that one does not cut the
    // other off when read aloud.
    QVERIFY2(practice.Said().startsWith(u"Bildim; bu parça 1 gün sonra yine sorulacak. Fâtiha, parça 2 / 7: Elhamdü"_s),
             qPrintable(practice.Said()));
    practice.Press(Qt::Key_Y);
    QCOMPARE(practice.Text(u"lParca"_s), u"Fâtiha — Parça 3 / 7"_s);
    QVERIFY(practice.Said().startsWith(u"Bilemedim; bu parça yarın yine sorulacak."_s));
    // The key counts parts from 1, where MarkKnown counts from 0. The value is the box and the due
    // day: the known part is in box 1, the missed one in box 0, and both come back the next day.
    QCOMPARE(practice.Settings.Value(u"ezber/s0fatiha/1"_s).toString(), u"1 2026-12-19"_s);
    QCOMPARE(practice.Settings.Value(u"ezber/s0fatiha/2"_s).toString(), u"0 2026-12-19"_s);
    QCOMPARE(practice.ListRow(3), u"Fâtiha — 1 / 7 parça"_s);
    // The last part is marked where it is.
    practice.Window.ChooseText(u"tekbir"_s);
    practice.Press(Qt::Key_B);
    // With no next part to go to, the end of the text is told after the result in the same line.
    QCOMPARE(practice.Text(u"lDurum"_s), u"Bildim; bu parça 1 gün sonra yine sorulacak. Metnin son parçası."_s);
    QCOMPARE(practice.ListRow(0), u"Allâhü ekber — Ezberlendi"_s);
    QVERIFY(practice.Text(u"lVakitler"_s).startsWith(u"Sabah namazı: 16 metinden 1'i"_s));
}

void MemorizeWindowTest::fromStartHidesEveryPartAndCounts()
{
    const TestFolder folder;
    Practice practice(folder);
    practice.Window.ChooseText(u"S8"_s);
    // Starting from the third part shows that S goes back to the first.
    practice.Press(Qt::Key_PageDown, 2);
    practice.Press(Qt::Key_S);
    QCOMPARE(practice.Text(u"lParca"_s), u"İhlâs sûresi — Parça 1 / 4"_s);
    QCOMPARE(practice.Text(u"lOkunus"_s), u"(okunuş gizli)"_s);
    QVERIFY(practice.Said().startsWith(u"Baştan sona: her parçayı gizliyken söyleyin, sonra B ya da Y. İhlâs sûresi, parça 1 / 4: Okunuş gizli."_s));
    practice.Press(Qt::Key_B);
    // Moving on to the next part keeps it hidden, as the round tests each part unseen.
    QCOMPARE(practice.Text(u"lOkunus"_s), u"(okunuş gizli)"_s);
    practice.Press(Qt::Key_Y);
    practice.Press(Qt::Key_B, 2);
    // B, Y, B, B: three of four known. The result of the last part comes first, then the sum of
    // the round.
    QCOMPARE(practice.Text(u"lDurum"_s), u"Bildim; bu parça 1 gün sonra yine sorulacak. Baştan sona bitti: 4 parçadan 3'ü bilindi."_s);
    // The round is over, so the reading is shown again, still at the last part.
    QCOMPARE(practice.Text(u"lOkunus"_s), u"Velem yekün lehû küfüven ehad."_s);
    QCOMPARE(practice.ListRow(4), u"İhlâs sûresi — 3 / 4 parça"_s);
}

void MemorizeWindowTest::progressSurvivesARestart()
{
    const TestFolder folder;
    {
        Practice practice(folder);
        practice.Window.ChooseText(u"S4"_s);
        // Kevser has three parts; each B marks one and moves on, so the text is learned with the
        // third.
        practice.Press(Qt::Key_B, 3);
        practice.Window.ChooseText(u"s0fatiha"_s);
        practice.Press(Qt::Key_Y);
    }
    // Looks into the file itself, so the marks are known to be on disk and not only in memory.
    QVERIFY(ReadFile(folder.FilePath(u"velor.conf"_s)).contains("ezber"));
    // The next day, so that everything marked in the first window is now due.
    Practice later(folder, Day0.addDays(1));
    // Learned and due go together: the text keeps its standing while its parts wait to be said
    // again.
    QCOMPARE(later.ListRow(5), u"Kevser sûresi — Ezberlendi, bugün tekrar"_s);
    QCOMPARE(later.ListRow(3), u"Fâtiha — 0 / 7 parça, bugün tekrar"_s);
    // The first text due is chosen.
    QCOMPARE(later.Text(u"lParca"_s), u"Fâtiha — Parça 1 / 7"_s);
    later.Window.ChooseText(u"S4"_s);
    later.Press(Qt::Key_B);
    // Marked on 19 December, the part goes from box 1 to box 2 and is due three days later, on the
    // 22nd.
    QCOMPARE(later.Settings.Value(u"ezber/S4/1"_s).toString(), u"2 2026-12-22"_s);
}

void MemorizeWindowTest::everyControlIsNamedAndReachedByTab()
{
    const TestFolder folder;
    Practice practice(folder);
    // Tab moves the focus only in an active window, and the first focus widget is read below, so
    // the test waits for that.
    QVERIFY(QTest::qWaitForWindowActive(&practice.Window));
    const QStringList problems = AccessibilityAudit::Problems(&practice.Window);
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u"; ")));
    const QStringList names{u"Önceki"_s, u"Sonraki"_s, u"Dinle"_s, u"Üç kez"_s, u"Gizle"_s, u"Bildim"_s, u"Bilemedim"_s,
                            u"Baştan sona"_s, u"Kapat"_s};
    QStringList reached;
    QWidget *start = QApplication::focusWidget();
    QCOMPARE(start->objectName(), u"lbMetinler"_s);
    // Goes round until the focus is back in the list. The limit of 12 leaves room for the nine
    // buttons and keeps the loop from running on if the focus does not return.
    for (int i = 0; i < 12; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        if (QApplication::focusWidget() == start)
            break;
        reached << QApplication::focusWidget()->accessibleName();
    }
    for (const QString &name : names)
        QVERIFY2(reached.contains(name), qPrintable(reached.join(u", ")));
    // Space on a button the keyboard reached presses that button.
    auto *known = practice.Window.findChild<QPushButton *>(u"dBildim"_s);
    // The reason tells the window that the keyboard reached the button. Space has to press it
    // then, where elsewhere in the window it plays the part.
    known->setFocus(Qt::TabFocusReason);
    QTest::keyClick(known, Qt::Key_Space);
    // The first text is chosen in a fresh window, so it is the takbir's one part that was marked.
    QCOMPARE(practice.Settings.Value(u"ezber/tekbir/1"_s).toString(), u"1 2026-12-19"_s);
}

void MemorizeWindowTest::escapeClosesAndSilences()
{
    const TestFolder folder;
    QVERIFY(folder.Write(u"SES/tekbir.mp3"_s, "ID3"));
    Practice practice(folder);
    practice.Press(Qt::Key_R);
    // Ending the playback brings the session into its pause, where a timer left running would
    // start the sound again after the window is closed.
    practice.NowMs += 400;
    practice.Window.Session().PlaybackEnded(practice.Output.Last);
    QVERIFY(practice.Timer.Running);
    practice.Press(Qt::Key_Escape);
    QVERIFY(!practice.Window.isVisible());
    QCOMPARE(practice.Window.result(), int(QDialog::Rejected));
    QVERIFY(!practice.Timer.Running);
}

void MemorizeWindowTest::homePageOpensItAndSaysWhatIsDue()
{
    const TestFolder folder;
    SettingsStore settings(folder.FilePath(u"velor.conf"_s));
    // The home page is given no clock here, so the test works with the real day.
    const QDate today = QDate::currentDate();
    MemorizeTexts texts = MemorizeTexts::Shipped();
    // This clock is one day behind, so a first mark, known or missed, is due on the real today.
    MemorizeProgress progress(texts, settings, [today] { return today.addDays(-1); });
    NoGuides guides;
    MainWindow window(guides, DataFolder(folder.Path()), RecitationLibrary(folder.FilePath(u"own"_s), folder.FilePath(u"SES"_s)),
                      settings);
    window.show();
    auto *line = window.findChild<TextLabel *>(u"lTekrar"_s);
    // With nothing kept there is nothing due, and the line stays hidden instead of showing an
    // empty text.
    QVERIFY(line->isHidden());
    auto *heading = window.findChild<QWidget *>(u"KavrelLabel1"_s);
    QCOMPARE(heading->accessibleDescription(), u"Hanefi Mezhebine göre"_s);

    // Marked yesterday: due today. The line shows once the Ezber window has closed.
    progress.MarkKnown(u"s0fatiha"_s, 0);
    progress.MarkMissed(u"S8"_s, 2);
    QTest::keyClick(&window, Qt::Key_Z);
    QCOMPARE(guides.asked, QStringList{u"memorize"_s});
    QVERIFY(!line->isHidden());
    // One part known and one missed, in two different texts: both were due a day after the mark,
    // so both count.
    QCOMPARE(line->text(), u"Bugün tekrar: 2 metin"_s);
    QCOMPARE(line->accessibleName(), u"Bugün tekrar: 2 metin"_s);
    // The page's heading says it too, after what it said before.
    QCOMPARE(heading->accessibleDescription(), u"Hanefi Mezhebine göre. Bugün tekrar: 2 metin"_s);
    // The way there is a link-like label of the home page, named with its key.
    auto *way = window.findChild<QWidget *>(u"lEzber"_s);
    QVERIFY(way->isVisible());
    QCOMPARE(way->toolTip(), u"Namazın metinlerini ezberleme (Z)"_s);
    // A picture is saved only when the folder is named; an ordinary run leaves this out.
    if (const QString shots = qEnvironmentVariable("VELOR_SHOT_DIR"); !shots.isEmpty())
        QVERIFY(window.grab().save(shots + u"/home-ezber.png"_s));
}

// With VELOR_SHOT_DIR set, saves there the window with some texts learned and a practice under way.
void MemorizeWindowTest::screenshots()
{
    const QString shots = qEnvironmentVariable("VELOR_SHOT_DIR");
    // QSKIP reports the test as skipped, not as passed, and leaves it.
    if (shots.isEmpty())
        QSKIP("VELOR_SHOT_DIR is not set");
    const TestFolder folder;
    Practice practice(folder);
    for (const char *name : {"tekbir", "dsbhnk", "euzu", "S8", "S4"}) {
        practice.Window.ChooseText(QLatin1String(name));
        // Eight is more than these texts have parts. Once at the last part, B marks that same part
        // again and stays there, so a short text does no harm.
        practice.Press(Qt::Key_B, 8);
    }
    practice.Window.ChooseText(u"s0fatiha"_s);
    practice.Press(Qt::Key_B, 2);
    QVERIFY(practice.Window.grab().save(shots + u"/ezber.png"_s));
    // One press gives the first letters, so the second picture shows the practice half hidden.
    practice.Press(Qt::Key_G);
    QVERIFY(practice.Window.grab().save(shots + u"/ezber-practice.png"_s));
}

QTEST_MAIN(MemorizeWindowTest)
#include "tst_memorizewindow.moc"
