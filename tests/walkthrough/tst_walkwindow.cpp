#include "TestAudio.h"
#include "components/GradientButton.h"
#include "platform/WindowRegistry.h"
#include "platform/BundledFonts.h"
#include "platform/Globals.h"
#include "platform/RecitationPlayer.h"
#include "walkthrough/ImageControls.h"
#include "walkthrough/WalkthroughWindow.h"

#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// Every posture and close-up of the test's res folder is a plain JPEG whose width names its slot.
int SlotShown(const CenteredImage *image)
{
    return image->picture().isNull() ? 0 : image->picture().width() - 100;
}

QByteArray SlotJpeg(int slot)
{
    QImage image(100 + slot, 40, QImage::Format_RGB32);
    image.fill(QColor::fromHsv(slot * 6, 160, 200));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG");
    return bytes;
}

void WriteFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
}

int Pillar(const WalkthroughWindow &form, int step) { return form.Plan.StepPillars[static_cast<std::size_t>(step)]; }

// The first step at or after `from` of the given pillar.
int FindStep(const WalkthroughWindow &form, int pillar, int from = 1)
{
    for (int step = from; step <= form.Plan.StepTotal; ++step)
        if (Pillar(form, step) == pillar)
            return step;
    return 0;
}

void GoToStep(WalkthroughWindow &form, int step)
{
    while (form.CurrentStep < step)
        form.dileriClick();
}

// A stand-in for the about window that closes itself soon after it is shown.
class QuickAbout : public QDialog {
public:
    QuickAbout() { resize(200, 100); }

protected:
    void showEvent(QShowEvent *event) override
    {
        QDialog::showEvent(event);
        QTimer::singleShot(150, this, &QDialog::accept);
    }
};

} // namespace

class TestWalkWindow : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        RegisterBundledFonts();
        QVERIFY(work.isValid());
        QDir::setCurrent(work.path());
        WriteSlotPictures();
        QVERIFY(MakeMp3(work.filePath(u"short.mp3"_qs), 0.3));
        QVERIFY(MakeMp3(work.filePath(u"long.mp3"_qs), 4.0));
    }

    void cleanup()
    {
        form.reset();
        QDir(work.filePath(u"SES"_qs)).removeRecursively();
        WindowRegistry::SetAboutForm(nullptr);
    }

    void firstSteps_data()
    {
        QTest::addColumn<bool>("woman");
        QTest::addColumn<int>("qiblaPosture");
        QTest::addColumn<int>("qiblaLine");
        QTest::addColumn<int>("intentionPosture");
        QTest::addColumn<int>("intentionCloseUp");
        QTest::newRow("man") << false << 54 << 0 << 1 << 2;
        QTest::newRow("woman") << true << 50 << 34 << 43 << 0;
    }

    void firstSteps()
    {
        QFETCH(bool, woman);
        QFETCH(int, qiblaPosture);
        QFETCH(int, qiblaLine);
        QFETCH(int, intentionPosture);
        QFETCH(int, intentionCloseUp);
        QVERIFY(OpenWalk(u"dv1s"_qs, woman));
        QCOMPARE(form->CurrentStep, 1);
        QCOMPARE(form->dBaslik->text(), u"Sabah Namazının Sünneti - İstikbâl-i Kıble"_qs);
        QCOMPARE(form->lTatbik->text(), form->InstructionLine(qiblaLine));
        QVERIFY(!form->lTatbik->text().isEmpty());
        QCOMPARE(SlotShown(form->iResim), qiblaPosture);
        QCOMPARE(form->iAyetdua->picture().size(), form->Pictures.PrayerBitmaps[12].Normal.size());
        QVERIFY(!form->iAyetdua->picture().isNull());
        QCOMPARE(SlotShown(form->iEk), 0);
        QCOMPARE(form->lAyetDua->text(), QString());

        form->dileriClick();
        QCOMPARE(form->dBaslik->text(), u"Sabah Namazının Sünneti - Niyet"_qs);
        QVERIFY(form->iAyetdua->picture().isNull());
        QCOMPARE(form->lAyetDua->text(),
                 u"Niyet ettim Allah rızası için bugünün Sabah Namazının Sünnetini kılmaya, döndüm Kıbleye"_qs);
        QCOMPARE(SlotShown(form->iResim), intentionPosture);
        QCOMPARE(SlotShown(form->iEk), intentionCloseUp);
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
    }

    void closeUps()
    {
        QFETCH(bool, woman);
        QFETCH(int, pillar);
        QFETCH(int, posture);
        QFETCH(int, closeUp);
        QVERIFY(OpenWalk(u"dv2f"_qs, woman));
        GoToStep(*form, FindStep(*form, pillar));
        QCOMPARE(SlotShown(form->iResim), posture);
        QCOMPARE(SlotShown(form->iEk), closeUp);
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
        QTest::newRow("opening takbir has no rak'ah") << u"dv5v"_qs << 3 << 1
                                                      << u"Yatsı Namazının Vitri - Tahrime Tekbiri"_qs;
        QTest::newRow("closing praise has no rak'ah") << u"dv1s"_qs << 27 << 1 << u"Sabah Namazının Sünneti"_qs;
        QTest::newRow("middle ka'de") << u"dv4f"_qs << 15 << 1 << u"Akşam Namazının Farzı (2.rekat) - Ka'de"_qs;
        QTest::newRow("middle ka'de of a four-rak'ah sunnah")
            << u"dv3s"_qs << 18 << 1 << u"İkindi Namazının Sünneti (2.rekat) - Ka'de"_qs;
        // A part ending with the closing praise: all four steps of the last ka'de are the last.
        QTest::newRow("closing praise part, Tehiyyât")
            << u"dv1s"_qs << 15 << 1 << u"Sabah Namazının Sünneti (2.rekat) - Ka'de-i Ahire"_qs;
        QTest::newRow("closing praise part, Rabbenâ")
            << u"dv1s"_qs << 18 << 1 << u"Sabah Namazının Sünneti (2.rekat) - Ka'de-i Ahire"_qs;
        // A part ending with the after-prayer block: the Tehiyyât lies ten steps before the end.
        QTest::newRow("after-prayer part, Tehiyyât")
            << u"dv1f"_qs << 15 << 1 << u"Sabah Namazının Farzı (2.rekat) - Ka'de"_qs;
        QTest::newRow("after-prayer part, Salli")
            << u"dv1f"_qs << 16 << 1 << u"Sabah Namazının Farzı (2.rekat) - Ka'de-i Ahire"_qs;
        QTest::newRow("after-prayer part, Rabbenâ")
            << u"dv3f"_qs << 18 << 1 << u"İkindi Namazının Farzı (4.rekat) - Ka'de-i Ahire"_qs;
        QTest::newRow("witr qunut") << u"dv5v"_qs << 9 << 1 << u"Yatsı Namazının Vitri (3.rekat)"_qs;
    }

    void captions()
    {
        QFETCH(QString, part);
        QFETCH(int, pillar);
        QFETCH(int, occurrence);
        QFETCH(QString, caption);
        QVERIFY(OpenWalk(part));
        int step = 0;
        for (int i = 0; i < occurrence; ++i)
            step = FindStep(*form, pillar, step + 1);
        QVERIFY(step > 0);
        GoToStep(*form, step);
        QCOMPARE(form->dBaslik->text(), caption);
    }

    void endsOfThePlan()
    {
        QVERIFY(OpenWalk(u"dv1s"_qs));
        const QString first = form->dBaslik->text();
        form->dGeriClick();
        QCOMPARE(form->CurrentStep, 1);
        QCOMPARE(form->dBaslik->text(), first);
        GoToStep(*form, form->Plan.StepTotal);
        const QString last = form->dBaslik->text();
        const QPixmap posture = form->iResim->picture();
        form->dileriClick();
        QCOMPARE(form->CurrentStep, form->Plan.StepTotal);
        QCOMPARE(form->dBaslik->text(), last);
        QCOMPARE(form->iResim->picture().cacheKey(), posture.cacheKey());
    }

    void emptyPlanShowsNothing()
    {
        QVERIFY(OpenWalk(u"dAbdest"_qs));
        QCOMPARE(form->Plan.StepTotal, 0);
        QCOMPARE(form->CurrentStep, 0);
        form->dileriClick();
        form->dGeriClick();
        QCOMPARE(form->CurrentStep, 0);
        QVERIFY(form->iResim->picture().isNull());
    }

    void readingToggle_data()
    {
        QTest::addColumn<int>("pillar");
        QTest::addColumn<int>("line");
        QTest::newRow("Fâtiha") << 7 << 50;
        QTest::newRow("first sura") << 8 << 51;
        QTest::newRow("Sübhâneke") << 5 << 61;
        QTest::newRow("intention") << 2 << -1;
        QTest::newRow("qibla") << 1 << -1;
        QTest::newRow("iqâmah") << 33 << -1;
    }

    void readingToggle()
    {
        QFETCH(int, pillar);
        QFETCH(int, line);
        QVERIFY(OpenWalk(u"dv1f"_qs));
        GoToStep(*form, FindStep(*form, pillar));
        const QString label = form->lAyetDua->text();
        const QSize picture = form->iAyetdua->picture().size();
        QTest::keyClick(form.get(), Qt::Key_O);
        if (line < 0) {
            QVERIFY(!form->ReadingShown);
            QCOMPARE(form->lAyetDua->text(), label);
            QCOMPARE(form->iAyetdua->picture().size(), picture);
            return;
        }
        QVERIFY(form->ReadingShown);
        QCOMPARE(form->lAyetDua->text(), form->InstructionLine(line));
        QVERIFY(!form->lAyetDua->text().isEmpty());
        QVERIFY(form->iAyetdua->picture().isNull());
        QTest::keyClick(form.get(), Qt::Key_O);
        QVERIFY(!form->ReadingShown);
        QCOMPARE(form->lAyetDua->text(), QString());
        QCOMPARE(form->iAyetdua->picture().size(), picture);
        // A new step starts with the picture again.
        QTest::keyClick(form.get(), Qt::Key_O);
        form->dileriClick();
        QVERIFY(!form->ReadingShown);
    }

    void listenButton_data()
    {
        QTest::addColumn<bool>("soundOn");
        QTest::addColumn<QList<bool>>("shown"); // for steps 1..5 of "dv1s"
        QTest::newRow("sound on") << true << QList<bool>{false, false, true, false, true};
        QTest::newRow("sound off") << false << QList<bool>{false, false, false, false, false};
    }

    void listenButton()
    {
        QFETCH(bool, soundOn);
        QFETCH(QList<bool>, shown);
        WriteFile(u"SES/tekbir.mp3"_qs, ReadAll(u"short.mp3"_qs));
        WriteFile(u"SES/euzu.mp3"_qs, ReadAll(u"short.mp3"_qs));
        QVERIFY(OpenWalk(u"dv1s"_qs, false, soundOn));
        for (int step = 1; step <= 5; ++step) {
            GoToStep(*form, step);
            QCOMPARE(form->dSes->isVisibleTo(form.get()), shown[step - 1]);
        }
        for (int step = 4; step >= 1; --step) {
            form->dGeriClick();
            QCOMPARE(form->dSes->isVisibleTo(form.get()), shown[step - 1]);
        }
        // A hidden listen button does not play.
        QTest::keyClick(form.get(), Qt::Key_Space);
        QCOMPARE(form->mpSes->Mode(), RecitationPlayer::PlayerMode::NotReady);
    }

    void keysDuringTheRun_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("stepAfter");
        QTest::addColumn<bool>("runAfter");
        QTest::newRow("Page Up only stops") << int(Qt::Key_PageUp) << 3 << false;
        QTest::newRow("Page Down stops and steps") << int(Qt::Key_PageDown) << 4 << false;
        QTest::newRow("Space keeps the run") << int(Qt::Key_Space) << 3 << true;
        QTest::newRow("O keeps the run") << int(Qt::Key_O) << 3 << true;
        QTest::newRow("Y does nothing more") << int(Qt::Key_Y) << 3 << true;
    }

    void keysDuringTheRun()
    {
        QFETCH(int, key);
        QFETCH(int, stepAfter);
        QFETCH(bool, runAfter);
        QVERIFY(OpenWalk(u"dv1"_qs));
        QTRY_VERIFY(form->Plan.StepTotal > 0);
        QCOMPARE(form->CurrentStep, 1);
        for (int tick = 0; tick < 2; ++tick)
            form->tmrBekleTimer();
        QCOMPARE(form->CurrentStep, 3);
        QVERIFY(form->AutoRun);
        QTest::keyClick(form.get(), Qt::Key(key));
        QCOMPARE(form->CurrentStep, stepAfter);
        QCOMPARE(form->AutoRun, runAfter);
        QCOMPARE(form->tmrBekle.isActive(), runAfter);
        if (!runAfter) {
            // Once stopped, Page Up steps back again.
            QTest::keyClick(form.get(), Qt::Key_PageUp);
            QCOMPARE(form->CurrentStep, stepAfter - 1);
        }
    }

    void leaving_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::newRow("Esc") << int(Qt::Key_Escape) << int(Qt::NoModifier);
        QTest::newRow("Backspace") << int(Qt::Key_Backspace) << int(Qt::NoModifier);
        QTest::newRow("Alt+G") << int(Qt::Key_G) << int(Qt::AltModifier);
    }

    void leaving()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        WriteFile(u"SES/tekbir.mp3"_qs, ReadAll(u"long.mp3"_qs));
        QVERIFY(OpenWalk(u"dv1"_qs, false, true));
        QTRY_VERIFY(form->Plan.StepTotal > 0);
        QCOMPARE(form->CurrentStep, 1);
        for (int tick = 0; tick < 2; ++tick)
            form->tmrBekleTimer();
        QTRY_COMPARE(form->mpSes->Mode(), RecitationPlayer::PlayerMode::Playing);
        QTest::keyClick(form.get(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QVERIFY(!form->isVisible());
        QVERIFY(!form->AutoRun);
        QVERIFY(!form->tmrBekle.isActive());
        QCOMPARE(form->mpSes->Mode(), RecitationPlayer::PlayerMode::NotReady);
    }

    // Coming back from the about window starts the walk afresh; after a whole-time walk the part
    // that was being walked is walked alone, by hand.
    void returnFromAbout()
    {
        QuickAbout about;
        WindowRegistry::SetAboutForm(&about);
        QVERIFY(OpenWalk(u"dv2"_qs));
        QTRY_VERIFY(form->Plan.StepTotal > 0);
        QCOMPARE(form->CurrentStep, 1);
        for (int tick = 0; tick < 3; ++tick)
            form->tmrBekleTimer();
        QCOMPARE(Globals().SelectedPart, u"dv2s1"_qs);
        QVERIFY(form->AutoRun);
        QTest::mouseClick(form->dHakkinda, Qt::LeftButton);
        QTRY_VERIFY(form->isActiveWindow());
        QCOMPARE(form->CurrentStep, 1);
        QVERIFY(!form->AutoRun);
        QVERIFY(!form->tmrBekle.isActive());
        QCOMPARE(form->Plan.PartName, u"Öğle Namazının İlk Sünnetini"_qs);
        QCOMPARE(form->dBaslik->text(), u"Öğle Namazının İlk Sünneti - İstikbâl-i Kıble"_qs);
    }

    // The error box of the media system does not restart the walk when it closes.
    void errorBoxKeepsTheWalk()
    {
        WriteFile(u"SES/tekbir.mp3"_qs, NotAnMp3());
        QVERIFY(OpenWalk(u"dv1s"_qs, false, true));
        GoToStep(*form, 3);
        QTest::keyClick(form.get(), Qt::Key_Space);
        QTRY_VERIFY(form->MediaErrorBox());
        QTRY_VERIFY(form->MediaErrorBox()->isActiveWindow());
        form->MediaErrorBox()->accept();
        QTRY_VERIFY(form->isActiveWindow());
        QCOMPARE(form->CurrentStep, 3);
    }

    void wholeTimeRun()
    {
        QVERIFY(OpenWalk(u"dv2"_qs));
        QVERIFY(form->AutoRun);
        // The first tick comes by itself, a millisecond after the activation.
        QTRY_VERIFY(form->Plan.StepTotal > 0);
        QCOMPARE(form->CurrentStep, 1);
        const QStringList parts{u"dv2s1"_qs, u"dv2f"_qs, u"dv2s2"_qs};
        const int totals[] = {66, 65, 42};
        for (qsizetype part = 0; part < parts.size(); ++part) {
            for (int step = 1; step <= totals[part]; ++step) {
                if (part > 0 || step > 1)
                    form->tmrBekleTimer();
                QCOMPARE(Globals().SelectedPart, parts[part]);
                QCOMPARE(form->CurrentStep, step);
                const int pillar = Pillar(*form, step);
                QCOMPARE(form->tmrBekle.interval(), qRound(form->Pillars[pillar].Duration * 1000));
                QVERIFY(form->tmrBekle.isActive());
            }
        }
        QCOMPARE(form->tmrBekle.interval(), 20000); // the supplication closes the time
        form->tmrBekleTimer();
        QVERIFY(!form->AutoRun);
        QVERIFY(!form->tmrBekle.isActive());
        QCOMPARE(form->CurrentStep, 42);
        QCOMPARE(Globals().SelectedPart, u"dv2s2"_qs);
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
        QVERIFY(OpenWalk(key, woman));
        if (form->AutoRun) {
            QTRY_VERIFY(form->Plan.StepTotal > 0);
            QCOMPARE(form->CurrentStep, 1);
        } else {
            form->dYurutClick();
            QCOMPARE(form->CurrentStep, 0);
            QCOMPARE(form->tmrBekle.interval(), 1);
            form->tmrBekleTimer();
        }
        for (qsizetype i = 0; i < intervals.size(); ++i) {
            if (i > 0)
                form->tmrBekleTimer();
            QCOMPARE(form->CurrentStep, int(i) + 1);
            QCOMPARE(form->tmrBekle.interval(), intervals[i]);
        }
    }

    void runFromTheMiddle_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QStringList>("partsWalked");
        QTest::newRow("sunnah runs on into the fard") << u"dv1s"_qs << QStringList{u"dv1s"_qs, u"dv1f"_qs};
        QTest::newRow("fard is the last part") << u"dv1f"_qs << QStringList{u"dv1f"_qs};
        QTest::newRow("fard of Öğle runs into its last sunnah") << u"dv2f"_qs << QStringList{u"dv2f"_qs, u"dv2s2"_qs};
    }

    void runFromTheMiddle()
    {
        QFETCH(QString, key);
        QFETCH(QStringList, partsWalked);
        QVERIFY(OpenWalk(key));
        GoToStep(*form, 10);
        form->dYurutClick();
        QVERIFY(form->AutoRun);
        QCOMPARE(form->CurrentStep, 9);
        QVERIFY(form->tmrBekle.isActive());
        const int pending = form->tmrBekle.interval();
        // Y once more changes nothing.
        form->dYurutClick();
        QCOMPARE(form->CurrentStep, 9);
        QCOMPARE(form->tmrBekle.interval(), pending);
        form->tmrBekleTimer();
        QCOMPARE(form->CurrentStep, 10);
        QStringList walked{Globals().SelectedPart};
        int ticks = 0;
        while (form->AutoRun && ticks++ < 500) {
            form->tmrBekleTimer();
            if (walked.last() != Globals().SelectedPart)
                walked << Globals().SelectedPart;
        }
        QVERIFY(!form->AutoRun);
        QVERIFY(!form->tmrBekle.isActive());
        QCOMPARE(walked, partsWalked);
        QCOMPARE(form->CurrentStep, form->Plan.StepTotal);
        // After the end the run starts again from the step on screen.
        form->dYurutClick();
        QVERIFY(form->AutoRun);
        form->tmrBekleTimer();
        QCOMPARE(form->CurrentStep, form->Plan.StepTotal);
        form->tmrBekleTimer();
        QVERIFY(!form->AutoRun);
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
        for (const char *name : {"tekbir", "S1", "S4"})
            WriteFile(u"SES/"_qs + QLatin1String(name) + u".mp3"_qs, ReadAll(u"long.mp3"_qs));
        QVERIFY(OpenWalk(u"dv1s"_qs, false, true));
        int step = 0;
        for (int i = 0; i < occurrence; ++i)
            step = FindStep(*form, pillar, step + 1);
        GoToStep(*form, step);
        QCOMPARE(form->mpSes->Mode(), RecitationPlayer::PlayerMode::NotReady);
        QTest::keyClick(form.get(), Qt::Key_Space);
        QCOMPARE(form->mpSes->FileName(), file);
        QTRY_COMPARE(form->mpSes->Mode(), RecitationPlayer::PlayerMode::Playing);
        QVERIFY(!form->MediaErrorBox());
        // Stepping on by hand does not play; the file stays open until the next listen.
        form->dileriClick();
        QCOMPARE(form->mpSes->FileName(), file);
    }

    void playbackFailures_data()
    {
        QTest::addColumn<QString>("brokenFile");
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("corrupt sura") << u"SES/S1.mp3"_qs << NotAnMp3();
        // The first sura's file tells that suras are there; the second one is missing.
        QTest::newRow("missing sura") << u"SES/S4.mp3"_qs << QByteArray();
    }

    // A recitation that cannot be played shows one box, however often it fails meanwhile, and
    // the run goes on.
    void playbackFailures()
    {
        QFETCH(QString, brokenFile);
        QFETCH(QByteArray, content);
        WriteFile(u"SES/S1.mp3"_qs, ReadAll(u"short.mp3"_qs));
        if (!content.isEmpty())
            WriteFile(brokenFile, content);
        QVERIFY(OpenWalk(u"dv1s"_qs, false, true));
        const int occurrence = brokenFile.endsWith(u"S1.mp3") ? 1 : 2;
        int step = FindStep(*form, 8);
        if (occurrence == 2)
            step = FindStep(*form, 8, step + 1);
        GoToStep(*form, step);
        form->dYurutClick();
        form->tmrBekleTimer();
        QCOMPARE(form->CurrentStep, step);
        QTRY_VERIFY(form->MediaErrorBox());
        QVERIFY(!form->MediaErrorBox()->text().isEmpty());
        QCOMPARE(form->MediaErrorBox()->icon(), QMessageBox::Critical);
        for (int again = 0; again < 3; ++again) {
            form->dSesClick();
            QTest::qWait(100);
        }
        QCOMPARE(form->findChildren<QMessageBox *>().size(), 1);
        QVERIFY(form->AutoRun);
        QCOMPARE(form->CurrentStep, step);
        form->tmrBekleTimer();
        QCOMPARE(form->CurrentStep, step + 1);
        form->MediaErrorBox()->accept();
        QTRY_VERIFY(!form->MediaErrorBox());
    }

    void suraStepEndsWithItsRecitation()
    {
        WriteFile(u"SES/S1.mp3"_qs, ReadAll(u"short.mp3"_qs));
        WriteFile(u"SES/s0fatiha.mp3"_qs, ReadAll(u"short.mp3"_qs));
        QVERIFY(OpenWalk(u"dv1s"_qs, false, true));
        const int suraStep = FindStep(*form, 8);
        GoToStep(*form, suraStep - 1);
        form->dYurutClick();
        form->tmrBekleTimer();
        // The Fâtiha's recitation ends long before its 51 s: that step keeps its full time.
        QCOMPARE(form->CurrentStep, suraStep - 1);
        QTest::qWait(1500);
        QCOMPARE(form->CurrentStep, suraStep - 1);
        form->tmrBekleTimer();
        QCOMPARE(form->CurrentStep, suraStep);
        QCOMPARE(form->tmrBekle.interval(), 35000);
        QTRY_COMPARE_WITH_TIMEOUT(form->CurrentStep, suraStep + 1, 5000);
        QCOMPARE(form->tmrBekle.interval(), 5000);
        QVERIFY(form->tmrBekle.isActive());
        QVERIFY(form->AutoRun);
    }

    void suraStepByHandKeepsItsPlace()
    {
        WriteFile(u"SES/S1.mp3"_qs, ReadAll(u"short.mp3"_qs));
        QVERIFY(OpenWalk(u"dv1s"_qs, false, true));
        const int suraStep = FindStep(*form, 8);
        GoToStep(*form, suraStep);
        QTest::keyClick(form.get(), Qt::Key_Space);
        QTest::qWait(1500);
        QCOMPARE(form->CurrentStep, suraStep);
    }

    // A posture picture is decoded and assigned only when the posture changes; the time from a
    // step request to the new step on screen is reported (with the shipped pictures when
    // VELOR_RES_DIR names their folder).
    void postureChangesAndStepTime()
    {
        const bool realPictures = UseRealPictures();
        QVERIFY(OpenWalk(u"dv3s"_qs));
        int assignments = 0;
        int changes = 0;
        qint64 previousKey = form->iResim->picture().cacheKey();
        int previousPosture = form->ShownPosture;
        QList<qint64> nanoseconds;
        for (int step = 2; step <= form->Plan.StepTotal; ++step) {
            QElapsedTimer timer;
            timer.start();
            form->dileriClick();
            form->repaint();
            nanoseconds.append(timer.nsecsElapsed());
            if (form->iResim->picture().cacheKey() != previousKey)
                ++assignments;
            if (form->ShownPosture != previousPosture)
                ++changes;
            previousKey = form->iResim->picture().cacheKey();
            previousPosture = form->ShownPosture;
        }
        QCOMPARE(assignments, changes);
        QVERIFY(changes > 10);
        for (int slot = 1; slot <= PrayerPictureCount; ++slot)
            QVERIFY(form->Pictures.PrayerJpegs[static_cast<std::size_t>(slot)].DecodeCount() <= 1);
        std::sort(nanoseconds.begin(), nanoseconds.end());
        qInfo("step request to step on screen: median %.2f ms, slowest %.2f ms over %d steps",
              double(nanoseconds[nanoseconds.size() / 2]) / 1e6, double(nanoseconds.last()) / 1e6,
              int(nanoseconds.size()));
        if (realPictures)
            WriteSlotPictures();
    }

    // With VELOR_SHOT_DIR set, saves pictures of the window at its characteristic steps there,
    // drawn with the posture pictures of VELOR_RES_DIR when that is set too.
    void screenshots_data()
    {
        QTest::addColumn<bool>("woman");
        QTest::newRow("man") << false;
        QTest::newRow("woman") << true;
    }

    void screenshots()
    {
        QFETCH(bool, woman);
        const QString shots = qEnvironmentVariable("VELOR_SHOT_DIR");
        if (shots.isEmpty())
            QSKIP("VELOR_SHOT_DIR is not set");
        QDir().mkpath(shots);
        const bool realPictures = UseRealPictures();
        QVERIFY(OpenWalk(u"dv1s"_qs, woman));
        const QString who = woman ? u"woman"_qs : u"man"_qs;
        const auto shoot = [&](const QString &what) {
            form->repaint();
            QVERIFY(form->grab().save(QDir(shots).filePath(who + u"-"_qs + what + u".png"_qs)));
        };
        shoot(u"1-qibla"_qs);
        form->dileriClick();
        shoot(u"2-intention"_qs);
        GoToStep(*form, FindStep(*form, 7));
        QTest::keyClick(form.get(), Qt::Key_O);
        shoot(u"3-fatiha-transliteration"_qs);
        GoToStep(*form, FindStep(*form, 13));
        shoot(u"4-prostration"_qs);
        GoToStep(*form, form->Plan.StepTotal - 3);
        shoot(u"5-last-kade"_qs);
        if (realPictures)
            WriteSlotPictures();
    }

private:
    // Opens the window modally, without blocking, for a walk of `part`.
    bool OpenWalk(const QString &part, bool woman = false, bool soundOn = false)
    {
        SharedGlobals &globals = Globals();
        globals.SelectedPart = part;
        globals.WomanMode = woman;
        globals.SoundOn = soundOn;
        globals.VarySuras = false;
        form = std::make_unique<WalkthroughWindow>();
        form->open();
        return QTest::qWaitForWindowActive(form.get());
    }

    // The test's res folder: plain pictures whose width names their slot.
    void WriteSlotPictures()
    {
        QDir(work.filePath(u"res"_qs)).removeRecursively();
        for (int slot = 1; slot <= PrayerPictureCount; ++slot)
            if (!IsTextPictureSlot(slot))
                WriteFile(work.filePath(u"res/"_qs + QLatin1String(PrayerPictureNames[static_cast<std::size_t>(slot)])
                                        + u".jpg"_qs),
                          SlotJpeg(slot));
    }

    // Puts the pictures of VELOR_RES_DIR, when set, in the test's res folder.
    bool UseRealPictures()
    {
        const QString resDir = qEnvironmentVariable("VELOR_RES_DIR");
        if (resDir.isEmpty())
            return false;
        const QString testRes = work.filePath(u"res"_qs);
        QDir(testRes).removeRecursively();
        QDir().mkpath(testRes);
        for (const QString &name : QDir(resDir).entryList({u"*.jpg"_qs}, QDir::Files))
            QFile::copy(QDir(resDir).filePath(name), QDir(testRes).filePath(name));
        return true;
    }

    static QByteArray ReadAll(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir work;
    std::unique_ptr<WalkthroughWindow> form;
};

QTEST_MAIN(TestWalkWindow)
#include "tst_walkwindow.moc"
