#include "TestServices.h"
#include "AccessibilityAudit.h"
#include "FocusLook.h"
#include "TabCycle.h"
#include "TestAudio.h"
#include "components/GradientButton.h"
#include "platform/BundledFonts.h"
#include "NoGuides.h"
#include "platform/RecitationPlayer.h"
#include "components/PictureBox.h"
#include "components/TextLabel.h"
#include "platform/Resources.h"
#include "walkthrough/SoundNotice.h"
#include "walkthrough/StepPlace.h"
#include "walkthrough/WalkthroughMetrics.h"
#include "walkthrough/WalkthroughWindow.h"

#include <QAccessible>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// Every posture and close-up of the test's res folder is a plain JPEG whose width names its slot.
int SlotShown(const PictureBox *image)
{
    return image->Picture().isNull() ? 0 : image->Picture().width() - 100;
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

int StepTotal(WalkthroughWindow &form) { return int(form.Session().Plan().size()); }

int Pillar(WalkthroughWindow &form, int step)
{
    return PillarNumber(form.Session().Plan()[static_cast<std::size_t>(step - 1)].What);
}

// The first step at or after `from` of the given pillar.
int FindStep(WalkthroughWindow &form, int pillar, int from = 1)
{
    for (int step = from; step <= StepTotal(form); ++step)
        if (Pillar(form, step) == pillar)
            return step;
    return 0;
}

void GoToStep(WalkthroughWindow &form, int step)
{
    while (form.Session().CurrentStep() < step && form.Session().CurrentStep() < StepTotal(form))
        QTest::keyClick(&form, Qt::Key_PageDown);
}

} // namespace

class TestWalkWindow : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        RegisterBundledFonts();
        QVERIFY(work.isValid());
        services = std::make_unique<TestServices>(work.path());
        WriteSlotPictures();
        QVERIFY(MakeMp3(work.filePath(u"short.mp3"_qs), 0.3));
        QVERIFY(MakeMp3(work.filePath(u"long.mp3"_qs), 4.0));
    }

    void cleanup()
    {
        form.reset();
        noDevice = false;
        guides.asked.clear();
        QDir(work.filePath(u"SES"_qs)).removeRecursively();
    }

    void firstSteps_data()
    {
        QTest::addColumn<bool>("woman");
        QTest::addColumn<int>("qiblaPosture");
        QTest::addColumn<int>("intentionPosture");
        QTest::addColumn<int>("intentionCloseUp");
        QTest::addColumn<QString>("qiblaPostureName");
        QTest::newRow("man") << false << 54 << 1 << 2 << u"Kıbleye dönük duruş"_qs;
        QTest::newRow("woman") << true << 50 << 43 << 0 << u"Ayakta duruş"_qs;
    }

    void firstSteps()
    {
        QFETCH(bool, woman);
        QFETCH(int, qiblaPosture);
        QFETCH(int, intentionPosture);
        QFETCH(int, intentionCloseUp);
        QFETCH(QString, qiblaPostureName);
        QVERIFY(OpenWalk(u"dv1s"_qs, woman));
        QCOMPARE(form->Session().CurrentStep(), 1);
        QCOMPARE(form->windowTitle(), u"Sabah Namazının Sünneti — VELOR"_qs);
        QCOMPARE(Control<PictureBox>("iResim")->accessibleName(), qiblaPostureName);
        // The qibla has no close-up: nothing is there to be read out.
        QVERIFY(!Control<PictureBox>("iEk")->isVisibleTo(form.get()));
        QCOMPARE(Control("dBaslik")->text(), u"Sabah Namazının Sünneti - İstikbâl-i Kıble"_qs);
        // The shipped instruction of the qibla step, the man's or the woman's.
        QVERIFY(Control<TextLabel>("lTatbik")->text().contains(u"Kıble"_qs));
        QCOMPARE(SlotShown(Control<PictureBox>("iResim")), qiblaPosture);
        // The picture of the Kaaba, at its own size.
        QCOMPARE(Control<PictureBox>("iAyetdua")->Picture().size(), QImage(u":/bitmaps/KABE.bmp"_qs).size());
        QVERIFY(!Control<PictureBox>("iAyetdua")->Picture().isNull());
        QCOMPARE(SlotShown(Control<PictureBox>("iEk")), 0);
        QCOMPARE(Control<TextLabel>("lAyetDua")->text(), QString());
        const QString qiblaText = Control<TextLabel>("lTatbik")->text();

        QTest::keyClick(form.get(), Qt::Key_PageDown);
        QCOMPARE(Control("dBaslik")->text(), u"Sabah Namazının Sünneti - Niyet"_qs);
        QVERIFY(Control<PictureBox>("iAyetdua")->Picture().isNull());
        QCOMPARE(Control<TextLabel>("lAyetDua")->text(),
                 u"Niyet ettim Allah rızası için bugünün Sabah Namazının Sünnetini kılmaya, döndüm Kıbleye"_qs);
        QCOMPARE(SlotShown(Control<PictureBox>("iResim")), intentionPosture);
        QCOMPARE(SlotShown(Control<PictureBox>("iEk")), intentionCloseUp);
        QVERIFY(!Control<TextLabel>("lTatbik")->text().isEmpty());
        QVERIFY(Control<TextLabel>("lTatbik")->text() != qiblaText);

        QTest::keyClick(form.get(), Qt::Key_PageUp);
        QCOMPARE(Control<TextLabel>("lTatbik")->text(), qiblaText);
        QCOMPARE(SlotShown(Control<PictureBox>("iResim")), qiblaPosture);
        QCOMPARE(SlotShown(Control<PictureBox>("iEk")), 0);
    }

    void readingToggle()
    {
        QVERIFY(OpenWalk(u"dv1f"_qs));
        GoToStep(*form, FindStep(*form, 7));
        const QSize picture = Control<PictureBox>("iAyetdua")->Picture().size();
        QVERIFY(!picture.isEmpty());
        // The picture's reading is told to a screen reader while the picture shows.
        QVERIFY(Control<PictureBox>("iAyetdua")->accessibleDescription().contains(u"Elhamdü lillâhi rabbil'âlemîn"_qs));
        QTest::keyClick(form.get(), Qt::Key_O);
        // The reading of the Fâtiha, in Latin letters.
        QVERIFY(Control<TextLabel>("lAyetDua")->text().contains(u"Elhamdü lillâhi rabbil'âlemîn"_qs));
        QVERIFY(Control<PictureBox>("iAyetdua")->Picture().isNull());
        QVERIFY(!Control<PictureBox>("iAyetdua")->isVisibleTo(form.get()));
        QTest::keyClick(form.get(), Qt::Key_O);
        QCOMPARE(Control<TextLabel>("lAyetDua")->text(), QString());
        QCOMPARE(Control<PictureBox>("iAyetdua")->Picture().size(), picture);
    }

    // M, O and the meaning control in every order on a Fâtiha step: the text place shows the
    // picture, the reading or the meaning, and the picture and the reading are drawn exactly as
    // before any meaning was shown.
    void meaningToggle_data()
    {
        QTest::addColumn<QString>("presses"); // M the key, O the reading key, C a click on the control
        QTest::addColumn<QChar>("shown");     // P picture, R reading, A meaning
        QTest::newRow("M shows the meaning") << u"M"_qs << QChar(u'A');
        QTest::newRow("M again returns to the picture") << u"MM"_qs << QChar(u'P');
        QTest::newRow("the control shows the meaning") << u"C"_qs << QChar(u'A');
        QTest::newRow("the control again returns to the picture") << u"CC"_qs << QChar(u'P');
        QTest::newRow("key, then control") << u"MC"_qs << QChar(u'P');
        QTest::newRow("control, then key") << u"CM"_qs << QChar(u'P');
        QTest::newRow("from the reading to the meaning") << u"OM"_qs << QChar(u'A');
        QTest::newRow("from the reading's meaning back to the picture") << u"OMM"_qs << QChar(u'P');
        QTest::newRow("O from the meaning shows the reading") << u"MO"_qs << QChar(u'R');
        QTest::newRow("O twice from the meaning: the picture") << u"MOO"_qs << QChar(u'P');
        QTest::newRow("meaning, reading, meaning") << u"MOM"_qs << QChar(u'A');
        QTest::newRow("reading, meaning, reading") << u"OMO"_qs << QChar(u'R');
        QTest::newRow("control between readings") << u"OCO"_qs << QChar(u'R');
        QTest::newRow("reading after the control, then the control") << u"COC"_qs << QChar(u'A');
    }

    void meaningToggle()
    {
        QFETCH(QString, presses);
        QFETCH(QChar, shown);
        QVERIFY(OpenWalk(u"dv1f"_qs));
        GoToStep(*form, FindStep(*form, 7));
        const QImage picture = TextPlace();
        QTest::keyClick(form.get(), Qt::Key_O);
        const QImage reading = TextPlace();
        QTest::keyClick(form.get(), Qt::Key_O);
        QCOMPARE(TextPlace(), picture);
        for (const QChar press : presses) {
            if (press == u'C')
                QTest::mouseClick(Control("dAnlam"), Qt::LeftButton);
            else
                QTest::keyClick(form.get(), press == u'M' ? Qt::Key_M : Qt::Key_O);
        }
        QCOMPARE(Control<QScrollArea>("sbAnlam")->isVisibleTo(form.get()), shown == u'A');
        QCOMPARE(MeaningChosen(), shown == u'A');
        QCOMPARE(QAccessible::queryAccessibleInterface(Control("dAnlam"))->state().checked, shown == u'A');
        if (shown == u'A') {
            QVERIFY(!Control<PictureBox>("iAyetdua")->isVisibleTo(form.get()));
            QVERIFY(!Control<TextLabel>("lAyetDua")->isVisibleTo(form.get()));
            QVERIFY(Control<TextLabel>("lAnlam")->text().startsWith(u"(1) Merhameti bol"_qs));
            QVERIFY(Control<TextLabel>("lAnlam")->text().contains(u"\n(7) "_qs));
            QVERIFY(TextPlace() != picture);
            // Read out as the step caption is: its text is the label's accessible name.
            QCOMPARE(QAccessible::queryAccessibleInterface(Control<TextLabel>("lAnlam"))->text(QAccessible::Name), Control<TextLabel>("lAnlam")->text());
        } else {
            QCOMPARE(TextPlace(), shown == u'P' ? picture : reading);
        }
    }

    // The chosen meaning stays from step to step, by hand and in the automatic run; a step that
    // recites nothing shows what it always shows, and the next one that recites shows its meaning.
    void meaningStaysThroughTheWalk()
    {
        QVERIFY(OpenWalk(u"dv1s"_qs));
        const QImage qibla = TextPlace();
        QTest::keyClick(form.get(), Qt::Key_M);
        QVERIFY(MeaningChosen());
        // The qibla recites nothing: the Kaaba stays.
        QCOMPARE(TextPlace(), qibla);
        QVERIFY(!Control<QScrollArea>("sbAnlam")->isVisibleTo(form.get()));
        QTest::keyClick(form.get(), Qt::Key_PageDown);
        QCOMPARE(Control<TextLabel>("lAnlam")->text(),
                 u"Yalnızca Allah'ın hoşnutluğu için bugünün sabah namazının sünnetini kılmaya gönülden karar "
                 "verdim ve yüzümü kıbleye, Kâbe'ye çevirdim."_qs);
        QVERIFY(Control<QScrollArea>("sbAnlam")->isVisibleTo(form.get()));
        QVERIFY(!Control<TextLabel>("lAyetDua")->isVisibleTo(form.get()));
        // O has no reading to show on the intention: the meaning stays.
        QTest::keyClick(form.get(), Qt::Key_O);
        QVERIFY(Control<QScrollArea>("sbAnlam")->isVisibleTo(form.get()));

        const int pause = FindStep(*form, 14);
        GoToStep(*form, pause - 1);
        const QString beforePause = Control<TextLabel>("lAnlam")->text();
        QVERIFY(!beforePause.isEmpty());
        QTest::keyClick(form.get(), Qt::Key_PageDown);
        QVERIFY(!Control<QScrollArea>("sbAnlam")->isVisibleTo(form.get()));
        QVERIFY(!Control<PictureBox>("iAyetdua")->isVisibleTo(form.get()));
        QVERIFY(MeaningChosen());
        QTest::keyClick(form.get(), Qt::Key_PageUp);
        QCOMPARE(Control<TextLabel>("lAnlam")->text(), beforePause);
        QVERIFY(Control<QScrollArea>("sbAnlam")->isVisibleTo(form.get()));
        QTest::keyClick(form.get(), Qt::Key_PageDown);
        QTest::keyClick(form.get(), Qt::Key_PageDown);
        QVERIFY(Control<QScrollArea>("sbAnlam")->isVisibleTo(form.get()));

        // The automatic run keeps the choice, step after step.
        QTest::keyClick(form.get(), Qt::Key_Y);
        QVERIFY(form->Session().AutoRun());
        for (int tick = 0; tick < 3; ++tick) {
            const int step = form->Session().CurrentStep();
            form->Session().Tick();
            QVERIFY(form->Session().CurrentStep() > step);
            const bool recites = form->Session().View().TextPicture != PictureSlot::None;
            QCOMPARE(Control<QScrollArea>("sbAnlam")->isVisibleTo(form.get()), recites);
        }
        QVERIFY(MeaningChosen());
        // Page Up stops the run; the meaning stays chosen.
        QTest::keyClick(form.get(), Qt::Key_PageUp);
        QVERIFY(!form->Session().AutoRun());
        QVERIFY(MeaningChosen());
        QCOMPARE(Control<QScrollArea>("sbAnlam")->isVisibleTo(form.get()), form->Session().View().TextPicture != PictureSlot::None);
    }

    // A meaning longer than its place scrolls from its top, and only then is a stop for Tab,
    // where the arrow keys scroll it; the shipped meanings, the Âyetel-kürsî's too, are wrapped
    // inside the place.
    void longMeaningScrolls_data()
    {
        QTest::addColumn<QByteArray>("meanings"); // empty: the shipped ones
        QTest::addColumn<int>("pillar");
        QTest::addColumn<bool>("scrolls");
        QTest::newRow("Âyetel-kürsî") << QByteArray() << 29 << false;
        QTest::newRow("Rabbenâ lekel hamd") << QByteArray() << 12 << false;
        const QByteArray verse = R"({"number": 1, "text": "Uzun bir anlam satırı, yerine sığmayacak kadar çok tekrarlanan."})";
        QByteArray verses = verse;
        for (int more = 0; more < 30; ++more)
            verses += ", " + verse;
        QTest::newRow("a Fâtiha longer than its place")
            << QByteArray(R"({"entries": [{"slot": "FATIHA", "sura": 1, "verses": [)" + verses + "]}]}") << 7 << true;
    }

    void longMeaningScrolls()
    {
        QFETCH(QByteArray, meanings);
        QFETCH(int, pillar);
        QFETCH(bool, scrolls);
        QVERIFY(OpenWalk(u"dv1f"_qs, false, false, meanings.isEmpty() ? TextMeanings::Shipped() : TextMeanings(meanings)));
        QTest::keyClick(form.get(), Qt::Key_M);
        GoToStep(*form, FindStep(*form, pillar));
        QVERIFY(Control<QScrollArea>("sbAnlam")->isVisibleTo(form.get()));
        QScrollBar *bar = Control<QScrollArea>("sbAnlam")->verticalScrollBar();
        QCOMPARE(bar->maximum() > 0, scrolls);
        QCOMPARE(Control<QScrollArea>("sbAnlam")->focusPolicy() == Qt::StrongFocus, scrolls);
        QCOMPARE(TabCycle::Order(form.get()).contains(Control<QScrollArea>("sbAnlam")), scrolls);
        const QStringList problems = AccessibilityAudit::Problems(form.get());
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
        if (!scrolls)
            return;
        Control<QScrollArea>("sbAnlam")->setFocus(Qt::TabFocusReason);
        QTest::keyClick(Control<QScrollArea>("sbAnlam"), Qt::Key_Down);
        QVERIFY(bar->value() > 0);
        // Shown again, the meaning starts from its top.
        QTest::keyClick(form.get(), Qt::Key_M);
        QTest::keyClick(form.get(), Qt::Key_M);
        QCOMPARE(bar->value(), 0);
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
        Put(u"SES/tekbir.mp3"_qs, Bytes(u"short.mp3"_qs));
        Put(u"SES/euzu.mp3"_qs, Bytes(u"short.mp3"_qs));
        QVERIFY(OpenWalk(u"dv1s"_qs, false, soundOn));
        for (int step = 1; step <= 5; ++step) {
            GoToStep(*form, step);
            QCOMPARE(Control("dSes")->isVisibleTo(form.get()), shown[step - 1]);
        }
        for (int step = 4; step >= 1; --step) {
            QTest::keyClick(form.get(), Qt::Key_PageUp);
            QCOMPARE(Control("dSes")->isVisibleTo(form.get()), shown[step - 1]);
        }
        // Without the listen button Space does not play.
        QTest::keyClick(form.get(), Qt::Key_Space);
        QVERIFY(!Control<RecitationPlayer>("mpSes")->IsPlaying());
    }

    // The window's own timer drives the run: a whole time shows its first step by itself.
    void wholeTimeRunsByItsTimer()
    {
        QVERIFY(OpenWalk(u"dv2"_qs));
        QVERIFY(form->Session().AutoRun());
        QVERIFY(Control<QTimer>("tmrBekle")->isActive());
        // The first tick comes by itself, a millisecond after the start.
        QTRY_COMPARE(form->Session().View().Step, 1);
        QCOMPARE(Control("dBaslik")->text(), u"Öğle Namazının İlk Sünneti - İstikbâl-i Kıble"_qs);
        QCOMPARE(form->windowTitle(), u"Öğle Namazının İlk Sünneti — VELOR"_qs);
        QCOMPARE(Control<QTimer>("tmrBekle")->interval(), 3000);
        // Page Up stops the run and its timer.
        QTest::keyClick(form.get(), Qt::Key_PageUp);
        QVERIFY(!form->Session().AutoRun());
        QVERIFY(!Control<QTimer>("tmrBekle")->isActive());
        QTest::keyClick(form.get(), Qt::Key_Y);
        QVERIFY(form->Session().AutoRun());
        QVERIFY(Control<QTimer>("tmrBekle")->isActive());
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
        Put(u"SES/tekbir.mp3"_qs, Bytes(u"long.mp3"_qs));
        QVERIFY(OpenWalk(u"dv1"_qs, false, true));
        // The first tick comes by itself, a millisecond after the start.
        QTRY_COMPARE(form->Session().View().Step, 1);
        for (int tick = 0; tick < 2; ++tick)
            form->Session().Tick();
        QTRY_VERIFY(Control<RecitationPlayer>("mpSes")->IsPlaying());
        QTest::keyClick(form.get(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QVERIFY(!form->isVisible());
        QVERIFY(!form->Session().AutoRun());
        QVERIFY(!Control<QTimer>("tmrBekle")->isActive());
        QVERIFY(!Control<RecitationPlayer>("mpSes")->IsPlaying());
    }

    void returnFromAbout_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("the ? button") << u"click"_qs;
        QTest::newRow("F1") << u"F1"_qs;
        QTest::newRow("the ? key") << u"?"_qs;
    }

    // The about window opens over the walk, which waits meanwhile; coming back from it starts
    // the walk afresh, and after a whole-time walk the part that was being walked is walked
    // alone, by hand.
    void returnFromAbout()
    {
        QFETCH(QString, how);
        QVERIFY(OpenWalk(u"dv2"_qs));
        // The first tick comes by itself, a millisecond after the start.
        QTRY_COMPARE(form->Session().View().Step, 1);
        for (int tick = 0; tick < 3; ++tick)
            form->Session().Tick();
        QCOMPARE(form->Session().CurrentStep(), 4);
        QVERIFY(form->Session().AutoRun());
        if (how == u"click")
            QTest::mouseClick(Control("dHakkinda"), Qt::LeftButton);
        else if (how == u"F1")
            QTest::keyClick(form.get(), Qt::Key_F1);
        else
            QTest::keyClick(form.get(), Qt::Key_Question, Qt::NoModifier);
        QCOMPARE(guides.asked, QStringList{u"about"_qs});
        QVERIFY(!form->Session().AutoRun());
        QVERIFY(!Control<QTimer>("tmrBekle")->isActive());
        QCOMPARE(form->Session().CurrentStep(), 4);
        guides.CloseAbout();
        QTRY_VERIFY(form->isActiveWindow());
        QCOMPARE(form->Session().CurrentStep(), 1);
        QVERIFY(!form->Session().AutoRun());
        QVERIFY(!Control<QTimer>("tmrBekle")->isActive());
        QCOMPARE(Control("dBaslik")->text(), u"Öğle Namazının İlk Sünneti - İstikbâl-i Kıble"_qs);
    }

    // The error box of the media system does not restart the walk when it closes.
    void errorBoxKeepsTheWalk()
    {
        Put(u"SES/tekbir.mp3"_qs, NotAnMp3());
        QVERIFY(OpenWalk(u"dv1s"_qs, false, true));
        GoToStep(*form, 3);
        QTest::keyClick(form.get(), Qt::Key_Space);
        QTRY_VERIFY(ErrorBox());
        QTRY_VERIFY(ErrorBox()->isActiveWindow());
        ErrorBox()->accept();
        QTRY_VERIFY(form->isActiveWindow());
        QCOMPARE(form->Session().CurrentStep(), 3);
    }

    // Silence is said in the window itself, with no box, read by a screen reader; the line goes
    // when a recitation is heard again, and is said again, in the steps said too, when the sound
    // is lost again in the same walk.
    void silenceIsSaid()
    {
        Put(u"SES/tekbir.mp3"_qs, Bytes(u"short.mp3"_qs));
        noDevice = true;
        QVERIFY(OpenWalk(u"dv1s"_qs, false, true));
        GoToStep(*form, 3);
        QVERIFY(!Control<SoundNotice>("lSesUyari")->isVisible());
        QTest::keyClick(form.get(), Qt::Key_Space);
        QVERIFY(Control<SoundNotice>("lSesUyari")->isVisible());
        QVERIFY2(Control<SoundNotice>("lSesUyari")->text().startsWith(u"Ses duyulamıyor"_qs), qPrintable(Control<SoundNotice>("lSesUyari")->text()));
        QCOMPARE(QAccessible::queryAccessibleInterface(Control<SoundNotice>("lSesUyari"))->text(QAccessible::Name),
                 Control<SoundNotice>("lSesUyari")->text());
        QVERIFY(!ErrorBox());
        QVERIFY(Control<RecitationPlayer>("mpSes")->IsPlaying());
        const QString folder = qEnvironmentVariable("VELOR_SHOT_DIR");
        if (!folder.isEmpty())
            QVERIFY(form->grab().save(folder + u"/man-silence-said.png"_qs));
        noDevice = false;
        QTest::keyClick(form.get(), Qt::Key_Space);
        QVERIFY(!Control<SoundNotice>("lSesUyari")->isVisible());
        auto *said = Control<QListWidget>("lbAdimlar");
        const int lines = said->count();
        noDevice = true;
        QTest::keyClick(form.get(), Qt::Key_Space);
        QVERIFY(Control<SoundNotice>("lSesUyari")->isVisible());
        QCOMPARE(said->count(), lines + 1);
        QVERIFY2(said->item(said->count() - 1)->text().startsWith(u"Ses duyulamıyor"_qs),
                 qPrintable(said->item(said->count() - 1)->text()));
    }

    void recitations()
    {
        for (const char *name : {"tekbir", "S1", "S4"})
            Put(u"SES/"_qs + QLatin1String(name) + u".mp3"_qs, Bytes(u"long.mp3"_qs));
        QVERIFY(OpenWalk(u"dv1s"_qs, false, true));
        GoToStep(*form, FindStep(*form, 8, FindStep(*form, 8) + 1));
        QVERIFY(!Control<RecitationPlayer>("mpSes")->IsPlaying());
        QTest::keyClick(form.get(), Qt::Key_Space);
        QVERIFY(Control<RecitationPlayer>("mpSes")->IsPlaying());
        QCoreApplication::processEvents();
        QVERIFY(!ErrorBox());
        // Stepping on by hand stops it and plays nothing.
        QTest::keyClick(form.get(), Qt::Key_PageDown);
        QVERIFY(!Control<RecitationPlayer>("mpSes")->IsPlaying());
    }

    void playbackFailures_data()
    {
        QTest::addColumn<QString>("brokenFile");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<int>("occurrence");
        QTest::newRow("corrupt sura") << u"SES/S1.mp3"_qs << NotAnMp3() << 1;
        // The first sura's file tells that suras are there; the second one is missing.
        QTest::newRow("missing sura") << u"SES/S4.mp3"_qs << QByteArray() << 2;
    }

    // A recitation that cannot be played shows one box in a walk, and the run goes on.
    void playbackFailures()
    {
        QFETCH(QString, brokenFile);
        QFETCH(QByteArray, content);
        QFETCH(int, occurrence);
        Put(u"SES/S1.mp3"_qs, Bytes(u"short.mp3"_qs));
        if (!content.isEmpty())
            Put(brokenFile, content);
        QVERIFY(OpenWalk(u"dv1s"_qs, false, true));
        int step = FindStep(*form, 8);
        if (occurrence == 2)
            step = FindStep(*form, 8, step + 1);
        GoToStep(*form, step);
        QTest::keyClick(form.get(), Qt::Key_Y);
        form->Session().Tick();
        QCOMPARE(form->Session().CurrentStep(), step);
        QTRY_VERIFY(ErrorBox());
        QVERIFY(!ErrorBox()->text().isEmpty());
        QCOMPARE(ErrorBox()->icon(), QMessageBox::Critical);
        QVERIFY(form->Session().AutoRun());
        ErrorBox()->accept();
        QTRY_VERIFY(!ErrorBox());
        // The file is not tried again in this walk: listening leaves the player closed.
        QTest::keyClick(form.get(), Qt::Key_Space);
        QVERIFY(!Control<RecitationPlayer>("mpSes")->IsPlaying());
        QVERIFY(!ErrorBox());
        form->Session().Tick();
        QCOMPARE(form->Session().CurrentStep(), step + 1);
    }

    // The player's report of the sura's end reaches the walk and ends the sura step.
    void suraStepEndsWithItsRecitation()
    {
        Put(u"SES/S1.mp3"_qs, Bytes(u"short.mp3"_qs));
        QVERIFY(OpenWalk(u"dv1s"_qs, false, true));
        const int suraStep = FindStep(*form, 8);
        GoToStep(*form, suraStep - 1);
        QTest::keyClick(form.get(), Qt::Key_Y);
        form->Session().Tick();
        form->Session().Tick();
        QCOMPARE(form->Session().CurrentStep(), suraStep);
        QCOMPARE(Control<QTimer>("tmrBekle")->interval(), 35000);
        QVERIFY(Control<RecitationPlayer>("mpSes")->IsPlaying());
        clock->Advance(200'000);
        QCoreApplication::sendPostedEvents();
        QCOMPARE(form->Session().CurrentStep(), suraStep);
        clock->Advance(1'000'000);
        // The player reports the end from the event loop.
        QCOMPARE(form->Session().CurrentStep(), suraStep);
        QCoreApplication::sendPostedEvents();
        QCOMPARE(form->Session().CurrentStep(), suraStep + 1);
        QCOMPARE(Control<QTimer>("tmrBekle")->interval(), 5000);
        QVERIFY(Control<QTimer>("tmrBekle")->isActive());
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
        qint64 previousKey = Control<PictureBox>("iResim")->Picture().cacheKey();
        PictureSlot previousPosture = form->Session().View().Posture;
        QList<qint64> nanoseconds;
        for (int step = 2; step <= StepTotal(*form); ++step) {
            QElapsedTimer timer;
            timer.start();
            QTest::keyClick(form.get(), Qt::Key_PageDown);
            form->repaint();
            nanoseconds.append(timer.nsecsElapsed());
            if (Control<PictureBox>("iResim")->Picture().cacheKey() != previousKey)
                ++assignments;
            if (form->Session().View().Posture != previousPosture)
                ++changes;
            previousKey = Control<PictureBox>("iResim")->Picture().cacheKey();
            previousPosture = form->Session().View().Posture;
        }
        QCOMPARE(assignments, changes);
        QVERIFY(changes > 10);
        for (int slot = 1; slot <= PrayerPictureCount; ++slot)
            QVERIFY(form->Pictures().PrayerJpegs[static_cast<std::size_t>(slot)].DecodeCount() <= 1);
        std::sort(nanoseconds.begin(), nanoseconds.end());
        qInfo("step request to step on screen: median %.2f ms, slowest %.2f ms over %d steps",
              double(nanoseconds[nanoseconds.size() / 2]) / 1e6, double(nanoseconds.last()) / 1e6,
              int(nanoseconds.size()));
        if (realPictures)
            WriteSlotPictures();
    }

    // Read as a screen reader reads it, at a step with every control shown and at the first step.
    void accessibility_data()
    {
        QTest::addColumn<int>("pillar");
        QTest::newRow("qibla") << 1;
        QTest::newRow("Fâtiha, with its recitation") << 7;
    }

    void accessibility()
    {
        QFETCH(int, pillar);
        Put(u"SES/s0fatiha.mp3"_qs, Bytes(u"short.mp3"_qs));
        QVERIFY(OpenWalk(u"dv1s"_qs, false, true));
        GoToStep(*form, FindStep(*form, pillar));
        const QStringList problems = AccessibilityAudit::Problems(form.get());
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
        QCOMPARE(Control("dGeri")->accessibleName(), u"Önceki adım"_qs);
        // The step keys are read by their Turkish names; the tool tips keep the program's hints.
        QCOMPARE(Control("dGeri")->accessibleDescription(), u"Geri (Sayfa Yukarı)"_qs);
        QCOMPARE(Control("dileri")->accessibleDescription(), u"İleri (Sayfa Aşağı)"_qs);
        QCOMPARE(Control("dGeri")->toolTip(), u"Geri (Sayfa Yukarı, ←)"_qs);
        QCOMPARE(Control("dileri")->toolTip(), u"İleri (Sayfa Aşağı, →)"_qs);
        QCOMPARE(Control("dKapat")->toolTip(), u"Programı kapatır"_qs);
        QCOMPARE(Control("dAnlam")->accessibleName(), u"Anlamını göster"_qs);
        QCOMPARE(Control("dAnlam")->accessibleDescription(), u"Anlamı (M)"_qs);
        QCOMPARE(Control("dAnlam")->AccessibleRole(), QAccessible::CheckBox);
        QCOMPARE(Control("dBaslik")->AccessibleRole(), QAccessible::StaticText);
    }

    // Tab visits every control in reading order, once a cycle: the chrome, then the panel's.
    void tabOrder()
    {
        Put(u"SES/s0fatiha.mp3"_qs, Bytes(u"short.mp3"_qs));
        QVERIFY(OpenWalk(u"dv1s"_qs, false, true));
        GoToStep(*form, FindStep(*form, 7));
        QVERIFY(Control("dSes")->isVisible());
        const QList<QWidget *> order{Control<QWidget>("lbAdimlar"), Control("dHakkinda"), Control("dKucult"), Control("dKapat"),  Control("dBasaDon"),
                                     Control("dSureOku"),  Control("dAnlam"),  Control("dSes"),    Control("dGeri"),
                                     Control("dileri"),    Control("dYurut")};
        QCOMPARE(TabCycle::Order(form.get()), order);
        // Enter on the focused button presses it: the step goes on.
        const int step = form->Session().CurrentStep();
        for (int tab = 0; tab < order.size() && QApplication::focusWidget() != Control("dileri"); ++tab)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), Control("dileri"));
        QTest::keyClick(Control("dileri"), Qt::Key_Return);
        // The key presses the button as a click would, the press shown a moment first.
        QTRY_COMPARE(form->Session().CurrentStep(), step + 1);
        // The button keeps the focus; the new step is said all the same, as a new item.
        QCOMPARE(QApplication::focusWidget(), Control("dileri"));
        QVERIFY(Said().startsWith(form->Session().View().Caption));
        // So does Space, which listens only while no button shows its focus ring.
        QTest::keyClick(Control("dileri"), Qt::Key_Space);
        QTRY_COMPARE(form->Session().CurrentStep(), step + 2);
        QVERIFY(!Control<RecitationPlayer>("mpSes")->IsPlaying());
    }

    // Every change a key makes is said: a new item of the list of what was said, which takes the
    // focus, so that a screen reader speaks it. Walked through the Sabah farz with sound on and
    // no sound device.
    void everyChangeIsSaid()
    {
        Put(u"SES/tekbir.mp3"_qs, Bytes(u"short.mp3"_qs));
        noDevice = true;
        QVERIFY(OpenWalk(u"dv1f"_qs, false, true));
        auto *said = Control<QListWidget>("lbAdimlar");
        QCOMPARE(QApplication::focusWidget(), said);
        const struct {
            Qt::Key key;
            QStringList words; // what the item says, in order; "=" + a control's name: its text
        } presses[] = {
            {Qt::Key_unknown, {u"Sabah Namazının Farzı - İkâmet"_qs, u"İkâmet, kıbleye karşı okunur"_qs}},
            {Qt::Key_PageDown, {u"Sabah Namazının Farzı - İstikbâl-i Kıble"_qs, u"Önce kıbleye karşı dönülür"_qs}},
            {Qt::Key_PageDown,
             {u"Sabah Namazının Farzı - Niyet"_qs, u"Niyet ettim Allah rızası için bugünün Sabah Namazının Farzını"_qs}},
            {Qt::Key_PageDown, {u"Sabah Namazının Farzı - Tahrime Tekbiri"_qs}},
            {Qt::Key_O, {u"Allâhü ekber"_qs}},
            {Qt::Key_O, {u"Arapça metin gösteriliyor"_qs}},
            {Qt::Key_M, {u"=lAnlam"_qs}},
            {Qt::Key_Space, {u"Ses duyulamıyor"_qs}},
            {Qt::Key_M, {u"Arapça metin gösteriliyor"_qs}},
            {Qt::Key_PageUp, {u"Sabah Namazının Farzı - Niyet"_qs}},
            {Qt::Key_M, {u"=lAnlam"_qs}},
            {Qt::Key_PageUp, {u"Sabah Namazının Farzı - İstikbâl-i Kıble"_qs}},
            // The qibla recites nothing: its place stays, and the choice is said.
            {Qt::Key_M, {u"Anlamı kapalı"_qs}},
            {Qt::Key_M, {u"Anlamı açık"_qs}},
        };
        int items = 0;
        for (const auto &press : presses) {
            if (press.key != Qt::Key_unknown)
                QTest::keyClick(form.get(), press.key);
            const QString text = Said();
            const QByteArray where = text.toUtf8();
            QCOMPARE(said->count(), ++items);
            QCOMPARE(said->currentRow(), items - 1);
            QCOMPARE(QApplication::focusWidget(), said);
            qsizetype from = 0;
            for (const QString &word : press.words) {
                const QString wanted = word.startsWith(u'=') ? Control<QLabel>(qPrintable(word.mid(1)))->text() : word;
                QVERIFY(!wanted.isEmpty());
                from = text.indexOf(wanted, from);
                QVERIFY2(from >= 0, where.constData());
            }
        }
        // The run moving on is said too; a walk started afresh forgets what was said.
        QTest::keyClick(form.get(), Qt::Key_Y);
        form->Session().Tick();
        QCOMPARE(said->count(), items + 1);
        QVERIFY(Said().startsWith(form->Session().View().Caption));
        form->Start({PrayerPart::SabahSunnah, {}});
        QCOMPARE(said->count(), 1);
        QVERIFY(Said().startsWith(u"Sabah Namazının Sünneti - İstikbâl-i Kıble"_qs));
    }

    // Where am I: the counter, read by a screen reader with each step; → and ← step as Page Down
    // and Page Up do, Home and End go to the ends; the last step says the prayer is complete,
    // and says it again when the next step is asked there.
    void whereAmI()
    {
        QVERIFY(OpenWalk(u"dv1f"_qs));
        const int total = StepTotal(*form);
        auto *counter = Control<TextLabel>("lAdim");
        const auto counterSays = [&] {
            return QAccessible::queryAccessibleInterface(counter)->text(QAccessible::Name);
        };
        QCOMPARE(counter->text(), u"Adım 1 / %1"_qs.arg(total));
        QCOMPARE(counterSays(), counter->text());
        QVERIFY(counter->isVisibleTo(form.get()));
        QVERIFY(Said().contains(counter->text()));
        const struct {
            Qt::Key key;
            int step;
        } presses[] = {{Qt::Key_Right, 2}, {Qt::Key_Right, 3}, {Qt::Key_Left, 2}, {Qt::Key_End, total},
                       {Qt::Key_Left, total - 1}, {Qt::Key_Home, 1}, {Qt::Key_End, total}};
        for (const auto &press : presses) {
            QTest::keyClick(form.get(), press.key);
            QCOMPARE(form->Session().View().Step, press.step);
            QCOMPARE(counterSays(), u"Adım %1 / %2"_qs.arg(press.step).arg(total));
            QCOMPARE(Control<TextLabel>("lTamam")->isVisibleTo(form.get()), press.step == total);
            QVERIFY(Said().startsWith(form->Session().View().Caption));
        }
        QCOMPARE(Control<TextLabel>("lTamam")->text(), u"Namaz tamamlandı — selâm verildi"_qs);
        QVERIFY(Said().endsWith(StepPlace::CompletionLine()));
        const int items = Control<QListWidget>("lbAdimlar")->count();
        for (const Qt::Key key : {Qt::Key_Right, Qt::Key_PageDown}) {
            QTest::keyClick(form.get(), key);
            QCOMPARE(form->Session().View().Step, total);
            QCOMPARE(Said(), StepPlace::CompletionLine());
        }
        QCOMPARE(Control<QListWidget>("lbAdimlar")->count(), items + 2);
        QTest::keyClick(form.get(), Qt::Key_Home);
        QVERIFY(!Control<TextLabel>("lTamam")->isVisibleTo(form.get()));
        const QStringList problems = AccessibilityAudit::Problems(form.get());
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
        Shoot(u"counter"_qs);
        QTest::keyClick(form.get(), Qt::Key_End);
        Shoot(u"end-line"_qs);
    }

    // L lists the part's steps by name, the step shown chosen; Enter goes to the chosen one, Esc
    // leaves the walk where it was. A running walk holds while the list is open.
    void stepList_data()
    {
        QTest::addColumn<int>("downs");
        QTest::addColumn<bool>("enter");
        QTest::newRow("three down, Enter") << 3 << true;
        QTest::newRow("the step shown, Enter") << 0 << true;
        QTest::newRow("Esc") << 5 << false;
    }

    void stepList()
    {
        QFETCH(int, downs);
        QFETCH(bool, enter);
        QVERIFY(OpenWalk(u"dv1f"_qs));
        GoToStep(*form, 5);
        QTest::keyClick(form.get(), Qt::Key_Y);
        QVERIFY(form->Session().AutoRun());
        QTest::keyClick(form.get(), Qt::Key_L);
        auto *dialog = form->findChild<QDialog *>(u"frmAdimlar"_qs);
        QVERIFY(dialog);
        QTRY_VERIFY(dialog->isActiveWindow());
        QVERIFY(!form->Session().AutoRun());
        const int shown = form->Session().View().Step;
        auto *list = dialog->findChild<QListWidget *>(u"lbAdimListesi"_qs);
        QCOMPARE(list->count(), StepTotal(*form));
        QCOMPARE(list->currentRow(), shown - 1);
        QCOMPARE(QApplication::focusWidget(), list);
        QCOMPARE(QAccessible::queryAccessibleInterface(list)->text(QAccessible::Name), u"Adım listesi"_qs);
        // The repeated steps are told apart.
        QStringList names;
        for (int row = 0; row < list->count(); ++row)
            names << list->item(row)->text();
        QCOMPARE(QSet<QString>(names.begin(), names.end()).size(), names.size());
        Shoot(u"step-list"_qs, dialog);
        for (int down = 0; down < downs; ++down)
            QTest::keyClick(list, Qt::Key_Down);
        QTest::keyClick(list, enter ? Qt::Key_Return : Qt::Key_Escape);
        QTRY_VERIFY(!form->findChild<QDialog *>(u"frmAdimlar"_qs));
        QCOMPARE(form->Session().View().Step, enter ? shown + downs : shown);
        QVERIFY(!form->Session().AutoRun());
        QTRY_VERIFY(form->isActiveWindow());
    }

    // The run shows its state: Y or a click pauses and goes on; Page Down stops it. The run
    // button's picture, name and hint follow, and the listen button looks unlike it.
    void runShowsItsState()
    {
        WriteFile(u"SES/tekbir.mp3"_qs, ReadAll(u"short.mp3"_qs));
        QVERIFY(OpenWalk(u"dv1s"_qs, false, true));
        GoToStep(*form, 3);
        auto *run = Control("dYurut");
        const QImage still = run->Glyph();
        QCOMPARE(still, LoadBitmapResource(u"G_YURUT"_qs));
        QVERIFY(Control("dSes")->Glyph() != LoadBitmapResource(u"CL_MPPLAY"_qs));
        QVERIFY(Control("dSes")->RenderFace() != run->RenderFace());
        const auto state = [&] {
            QAccessibleInterface *face = QAccessible::queryAccessibleInterface(run);
            return face->text(QAccessible::Name) + u" | "_qs + run->toolTip();
        };
        QCOMPARE(state(), u"Kendiliğinden yürüt | Yürüt (Y)"_qs);
        QTest::keyClick(form.get(), Qt::Key_Y);
        QCOMPARE(form->Session().CurrentRunState(), WalkSession::RunState::Running);
        QCOMPARE(state(), u"Duraklat | Duraklat (Y)"_qs);
        QVERIFY(run->Glyph() != still);
        QVERIFY(Control<QTimer>("tmrKalan")->isActive());
        Shoot(u"running"_qs);
        QTest::keyClick(form.get(), Qt::Key_Y);
        QCOMPARE(form->Session().CurrentRunState(), WalkSession::RunState::Paused);
        QCOMPARE(state(), u"Sürdür | Sürdür (Y)"_qs);
        QCOMPARE(run->Glyph(), still);
        QVERIFY(!Control<QTimer>("tmrBekle")->isActive());
        QVERIFY(!Control<QTimer>("tmrKalan")->isActive());
        QCOMPARE(form->Session().View().Step, 3);
        QTest::mouseClick(run, Qt::LeftButton);
        QCOMPARE(form->Session().CurrentRunState(), WalkSession::RunState::Running);
        QTest::mouseClick(run, Qt::LeftButton);
        QCOMPARE(form->Session().CurrentRunState(), WalkSession::RunState::Paused);
        QTest::mouseClick(run, Qt::LeftButton);
        QTest::keyClick(form.get(), Qt::Key_PageDown);
        QCOMPARE(form->Session().CurrentRunState(), WalkSession::RunState::Stopped);
        QCOMPARE(state(), u"Kendiliğinden yürüt | Yürüt (Y)"_qs);
        QCOMPARE(run->Glyph(), still);
    }

    // A long silent step of the run shows the time it has left; a short one or one heard does not.
    void longSilentStepShowsTimeLeft()
    {
        QVERIFY(OpenWalk(u"dv1s"_qs));
        const int fatiha = FindStep(*form, 7);
        GoToStep(*form, fatiha - 1);
        QTest::keyClick(form.get(), Qt::Key_Y);
        form->Session().Tick();
        QVERIFY(!Control<TextLabel>("lKalan")->isVisibleTo(form.get()));
        form->Session().Tick();
        QCOMPARE(form->Session().View().Step, fatiha);
        QVERIFY(Control<TextLabel>("lKalan")->isVisibleTo(form.get()));
        QCOMPARE(Control<TextLabel>("lKalan")->text(), u"Kalan süre: 51 sn"_qs);
        Shoot(u"time-left"_qs);
        QTest::keyClick(form.get(), Qt::Key_Y);
        QVERIFY(!Control<TextLabel>("lKalan")->isVisibleTo(form.get()));
    }

    // F2 opens the glossary with the step's terms first, in bold, each read with its meaning.
    void glossaryFromTheStep()
    {
        QVERIFY(OpenWalk(u"dv1f"_qs));
        GoToStep(*form, FindStep(*form, 12));
        QVERIFY(form->Session().View().Instruction.contains(u"Kavmede tumânînet"_qs));
        QTest::keyClick(form.get(), Qt::Key_F2);
        auto *window = form->findChild<QDialog *>(u"frmTerimler"_qs);
        QVERIFY(window);
        QTRY_VERIFY(window->isActiveWindow());
        auto *list = window->findChild<QListWidget *>(u"lbTerimler"_qs);
        QCOMPARE(QApplication::focusWidget(), list);
        QStringList first;
        for (int row = 0; row < 5; ++row)
            first << list->item(row)->text();
        for (const QString &term : {u"Kavme"_qs, u"Tumânînet"_qs, u"Vâcip"_qs, u"Farz"_qs})
            QVERIFY2(first.contains(term), qPrintable(first.join(u", "_qs)));
        QVERIFY(list->item(0)->font().bold());
        QVERIFY(!list->item(list->count() - 1)->font().bold());
        const int kavme = int(first.indexOf(u"Kavme"_qs));
        list->setCurrentRow(kavme);
        QAccessibleInterface *face = QAccessible::queryAccessibleInterface(list);
        const QString spoken = face->child(kavme)->text(QAccessible::Name);
        QVERIFY2(spoken.startsWith(u"Kavme: Rükûdan kalkıp"_qs), qPrintable(spoken));
        QVERIFY(window->findChild<QLabel *>(u"lAnlami"_qs)->text().contains(u"Rükûdan kalkıp"_qs));
        Shoot(u"glossary"_qs, window);
        QTest::keyClick(list, Qt::Key_Escape);
        QTRY_VERIFY(!form->findChild<QDialog *>(u"frmTerimler"_qs));
        QTRY_VERIFY(form->isActiveWindow());
    }

    // A step that recites a text without its recording says why, and how to get one, in a line
    // a screen reader hears with the step, never in a box; a step that recites nothing does not.
    void silentStepSaysWhy()
    {
        QVERIFY(OpenWalk(u"dv1s"_qs));
        auto *line = Control<TextLabel>("lSesYok");
        QVERIFY(!line->isVisibleTo(form.get()));
        QVERIFY(!Said().contains(StepPlace::MissingVoiceLine()));
        GoToStep(*form, 3);
        QVERIFY(line->isVisibleTo(form.get()));
        QCOMPARE(line->text(), u"Bu okunuşun sesi yok: Sesler (M) → İnternetten al… ya da bir hocanın setinden al…"_qs);
        QCOMPARE(QAccessible::queryAccessibleInterface(line)->text(QAccessible::Name), line->text());
        QCOMPARE(int(Said().count(line->text())), 1);
        QVERIFY(!ErrorBox());
        Shoot(u"silent-step"_qs);
        QTest::keyClick(form.get(), Qt::Key_PageUp);
        QVERIFY(!line->isVisibleTo(form.get()));
    }

    // Without a focus moved by the keyboard, the window looks as it always did, mouse clicks
    // included; a Tab shows where the focus is. With VELOR_SHOT_DIR set, the ring is saved there.
    void lookWithoutKeyboardFocus()
    {
        QVERIFY(OpenWalk(u"dv1s"_qs));
        QCOMPARE(FocusLook::Problems(form.get(), {Control("dileri"), Control("dGeri")}), QStringList());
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
        QTest::keyClick(form.get(), Qt::Key_PageDown);
        shoot(u"2-intention"_qs);
        GoToStep(*form, FindStep(*form, 7));
        QTest::keyClick(form.get(), Qt::Key_O);
        shoot(u"3-fatiha-transliteration"_qs);
        GoToStep(*form, FindStep(*form, 13));
        shoot(u"4-prostration"_qs);
        GoToStep(*form, StepTotal(*form) - 3);
        shoot(u"5-last-kade"_qs);
        QVERIFY(OpenWalk(u"dv1f"_qs, woman));
        QTest::keyClick(form.get(), Qt::Key_M);
        GoToStep(*form, FindStep(*form, 7));
        shoot(u"6-fatiha-meaning"_qs);
        GoToStep(*form, FindStep(*form, 12));
        shoot(u"7-standing-meaning"_qs);
        GoToStep(*form, FindStep(*form, 29));
        shoot(u"8-ayetelkursi-meaning"_qs);
        if (realPictures)
            WriteSlotPictures();
    }

private:
    // A control of the window, found by its name.
    template <typename Widget = GradientButton>
    Widget *Control(const char *name) const
    {
        return form->findChild<Widget *>(QLatin1String(name));
    }

    // With VELOR_SHOT_DIR set, saves the window (or `window`) as it is drawn, at 1×, there.
    void Shoot(const QString &what, QWidget *window = nullptr)
    {
        const QString shots = qEnvironmentVariable("VELOR_SHOT_DIR");
        if (shots.isEmpty())
            return;
        QDir().mkpath(shots);
        QWidget *shown = window ? window : form.get();
        shown->repaint();
        QVERIFY(shown->grab().save(QDir(shots).filePath(u"walk-"_qs + what + u".png"_qs)));
    }

    // What was said last, for a screen reader.
    QString Said() const
    {
        const QListWidgetItem *item = Control<QListWidget>("lbAdimlar")->currentItem();
        return item ? item->text() : QString();
    }

    // The box that reports a recitation the media system could not play, while it is open.
    QMessageBox *ErrorBox() const { return form->findChild<QMessageBox *>(); }

    // Whether the meaning is chosen over the picture, as a screen reader is told.
    bool MeaningChosen() const
    {
        return QAccessible::queryAccessibleInterface(Control("dAnlam"))->state().checked;
    }

    // The text place as drawn: the picture of the recited text, its reading or its meaning.
    QImage TextPlace()
    {
        form->repaint();
        return Control<QWidget>("Panel1")->grab(WalkthroughMetrics::TextPictureLabel.Rect()).toImage();
    }

    // Opens the window modally, without blocking, for a walk of `part`.
    bool OpenWalk(const QString &part, bool woman = false, bool soundOn = false,
                  TextMeanings meanings = TextMeanings::Shipped())
    {
        clock = new ManualClock;
        form = std::make_unique<WalkthroughWindow>(
            guides, services->Data, services->Recitations, services->Sound, clock,
            [this](int, int) -> std::unique_ptr<AudioOutput> {
                if (noDevice)
                    return nullptr;
                return std::make_unique<ClockAudioOutput>(*clock);
            },
            std::move(meanings));
        WalkRequest request = *WalkRequestFromKey(part);
        request.Options = {woman, soundOn, false};
        form->Start(request);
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

    // The test's files, named relative to its own folder.
    void Put(const QString &name, const QByteArray &bytes) { WriteFile(work.filePath(name), bytes); }
    QByteArray Bytes(const QString &name) const { return ReadAll(work.filePath(name)); }

    // The about window stays open until the test closes it.
    struct HeldAbout : NoGuides {
        Closed AboutClosed;

        void OpenAbout(QWidget *, Closed closed) override
        {
            asked << QStringLiteral("about");
            AboutClosed = std::move(closed);
        }
        void CloseAbout() { std::exchange(AboutClosed, nullptr)(); }
    };

    QTemporaryDir work;
    std::unique_ptr<TestServices> services;
    HeldAbout guides;
    std::unique_ptr<WalkthroughWindow> form;
    // The time of the form's recitations, which pass only when a test advances it.
    ManualClock *clock = nullptr;
    // No sound device: the recitations are timed but not heard.
    bool noDevice = false;
};

QTEST_MAIN(TestWalkWindow)
#include "tst_walkwindow.moc"
