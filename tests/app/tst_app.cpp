/*
 * Checks the program around its guides: the splash, the main window's start-up and dragging, the
 * scale and session bus settings, the user's folders, and the launcher that opens windows over one
 * another. Tests that need ProgramServices build it before the GuideLauncher or MainWindow that
 * uses it, so the services outlive their users. Launcher tests open a guide, find it with
 * OpenModal(), close it and check callback, focus or lifetime. Callbacks are expected at once,
 * while deletion and activation come through the event loop and are waited for with the QTRY
 * macros.
 */
#include "TestProgram.h"
#include "AccessibilityAudit.h"
#include "NoGuides.h"
#include "about/AboutWindow.h"
#include "ablution/AblutionWindow.h"
#include "app/AfterFirstPaint.h"
#include "app/GuideLauncher.h"
#include "app/SplashWindow.h"
#include "platform/RecitationPlayer.h"
#include "platform/BundledFonts.h"
#include "platform/ScreenFit.h"
#include "platform/SessionBus.h"
#include "recordingswindow/RecordingsWindow.h"
#include "walkthrough/WalkthroughWindow.h"
#include "components/PictureBox.h"
#include "components/TextLabel.h"
#include "shell/MainWindow.h"

#include <QDialog>
#include <QDir>
#include <QPointer>
#include <QScopeGuard>
#include <QSettings>
#include <QTemporaryDir>
#include <QStandardPaths>
#include <QTimer>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

// A guide that opens window-modal over the main window and stays until the test closes it.
class ModalGuides : public NoGuides {
public:
    // Turns null by itself when the dialog is deleted, so the test can see both that the guide
    // opened and that it has gone.
    QPointer<QDialog> guide;
    // The Closed callback is left unnamed and is not run, so the main window gets no word from
    // this class that the guide has closed.
    void OpenAblution(AblutionGuide, QWidget *over, Closed) override
    {
        guide = new QDialog(over);
        guide->setAttribute(Qt::WA_DeleteOnClose);
        guide->open();
    }
};

// Counts the window's paints, noting how many band pairs each of a splash's paints drew.
class PaintCounter : public QObject {
public:
    int count = 0;
    QList<int> bandPairs;
    // The splash is activated once, as the user clicking it would, when it paints this pair.
    int activateAtPair = 0;
    // Set before the event is sent, so that another paint at the same pair, even one caused by the
    // activation, does not send a second one.
    bool activated = false;

protected:
    // Runs before the watched widget handles the event, so BandPairs() is read before that paint
    // is carried out. Returning false lets the paint go on as usual.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::Paint)
            return false;
        ++count;
        // The cast gives null for other widgets, which lets actionAfterFirstPaint() use this class
        // on a plain window just to count.
        if (auto *splash = qobject_cast<SplashWindow *>(watched)) {
            bandPairs << splash->BandPairs();
            if (splash->BandPairs() == activateAtPair && !activated) {
                activated = true;
                QEvent activate(QEvent::WindowActivate);
                QApplication::sendEvent(splash, &activate);
            }
        }
        return false;
    }
};

// Shows the splash as start-up does and waits until it is drawn.
bool ShowDrawn(SplashWindow &splash)
{
    // wait() answers true only for a signal that arrives during the wait, so Drawn has to come
    // from the event loop after ShowCentred() has returned. The count then rules out a second
    // Drawn in that time.
    QSignalSpy drawn(&splash, &SplashWindow::Drawn);
    splash.ShowCentred();
    return drawn.wait() && drawn.count() == 1;
}

// The modal window open now, of the kind asked for.
template <typename Window>
Window *OpenModal()
{
    // Null when no modal window is open or when it is of another type, so the callers check the
    // result before using it.
    return qobject_cast<Window *>(QApplication::activeModalWidget());
}

// A window that stands for the main window: the guides open over it.
class Opener : public QWidget {
public:
    // The position is away from the screen's origin, so a guide left at (0, 0) would not pass for
    // one placed at the opener's corner.
    Opener()
    {
        setGeometry(40, 30, 800, 600);
        show();
    }
};

} // namespace

// Has no fields: each test builds the windows and services it needs as locals, so they are
// destroyed in reverse order when it ends, also after a failed check.
class TestApp : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { RegisterBundledFonts(); }

    // The eleven pairs take the columns x 6 to 16 on the left and 317 to 327 on the right, a right
    // column being 333 minus its left one. Red grows by 12 a column inwards: 72 at x 6, 72 + 5 ×
    // 12 = 132 at 11 and 72 + 10 × 12 = 192 at 16. The white columns 5 and 17 mark where the left
    // band ends on either side.
    void splashBands_data()
    {
        QTest::addColumn<int>("x");
        QTest::addColumn<QColor>("color");
        QTest::newRow("left outer line") << 6 << QColor(72, 128, 221);
        QTest::newRow("left middle line") << 11 << QColor(132, 128, 221);
        QTest::newRow("left inner line") << 16 << QColor(192, 128, 221);
        QTest::newRow("right outer line") << 327 << QColor(72, 128, 221);
        QTest::newRow("right inner line") << 317 << QColor(192, 128, 221);
        QTest::newRow("inside the bands") << 17 << QColor(Qt::white);
        QTest::newRow("outside the bands") << 5 << QColor(Qt::white);
    }

    void splashBands()
    {
        QFETCH(int, x);
        QFETCH(QColor, color);
        SplashWindow splash;
        QVERIFY(ShowDrawn(splash));
        QCOMPARE(splash.BandPairs(), 11);
        const QImage shot = splash.grab().toImage();
        QCOMPARE(shot.size(), QSize(333, 301));
        // Each line runs from y 7 to y 294; the 4-pixel frame lies outside them.
        QCOMPARE(shot.pixelColor(x, 7), color);
        QCOMPARE(shot.pixelColor(x, 150), color);
        QCOMPARE(shot.pixelColor(x, 294), color);
        // One pixel above and one below the lines the background must show, at the band columns as
        // well as beside them.
        QCOMPARE(shot.pixelColor(x, 6), QColor(Qt::white));
        QCOMPARE(shot.pixelColor(x, 295), QColor(Qt::white));
        QCOMPARE(shot.pixelColor(x, 1), QColor(166, 202, 240));
    }

    void splashWindow()
    {
        SplashWindow splash;
        PaintCounter paints;
        // Installed before the splash is shown, so that its first paint is recorded too.
        splash.installEventFilter(&paints);
        QVERIFY(ShowDrawn(splash));
        QVERIFY(splash.isVisible());
        QCOMPARE(splash.objectName(), u"TfrmA"_s);
        QCOMPARE(splash.windowTitle(), u"VELOR"_s);
        QVERIFY(splash.windowFlags() & Qt::WindowStaysOnTopHint);
        QVERIFY(splash.windowFlags() & Qt::FramelessWindowHint);
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        // One pixel of slack covers the rounding when the spare width is odd: 1920 - 333 leaves
        // 1587, which cannot be halved evenly. The same goes for the height.
        QVERIFY(qAbs(splash.geometry().center().x() - screen.center().x()) <= 1);
        QVERIFY(qAbs(splash.geometry().center().y() - screen.center().y()) <= 1);
        QVERIFY(!splash.findChild<PictureBox *>(u"iKabe"_s)->Picture().isNull());
        // The bands grow pair by pair, each pair brought to the screen before the next.
        const QList<int> everyPair{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
        // std::unique() folds neighbouring repeats, as one pair count may be painted several
        // times: 1, 1, 2, 3, 3 becomes 1, 2, 3. A skipped count or a step back still fails. It
        // rearranges bandPairs in place, so the list is cleared before it is used again.
        QCOMPARE(QList<int>(paints.bandPairs.begin(), std::unique(paints.bandPairs.begin(), paints.bandPairs.end())),
                 everyPair);
        // Activating it again (the user clicking it) draws them again the same way.
        paints.bandPairs.clear();
        // The spy inside ShowDrawn() is gone by now, so the second drawing needs one of its own,
        // made before the activation.
        QSignalSpy drawn(&splash, &SplashWindow::Drawn);
        QEvent activate(QEvent::WindowActivate);
        QApplication::sendEvent(&splash, &activate);
        QVERIFY(drawn.wait());
        QCOMPARE(QList<int>(paints.bandPairs.begin(), std::unique(paints.bandPairs.begin(), paints.bandPairs.end())),
                 everyPair);
    }

    // An activation while the bands grow does not start them again.
    void splashActivatedWhileDrawing()
    {
        SplashWindow splash;
        PaintCounter paints;
        // A restart at this pair would record 1 to 5 and then 1 again, which folding neighbours
        // cannot hide.
        paints.activateAtPair = 5;
        splash.installEventFilter(&paints);
        QVERIFY(ShowDrawn(splash));
        // Without this check the test would also pass if the activation had not been sent at all.
        QVERIFY(paints.activated);
        const QList<int> everyPair{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
        QCOMPARE(QList<int>(paints.bandPairs.begin(), std::unique(paints.bandPairs.begin(), paints.bandPairs.end())),
                 everyPair);
    }

    void splashIsNamedForTheProgram()
    {
        SplashWindow splash;
        QVERIFY(ShowDrawn(splash));
        const QStringList problems = AccessibilityAudit::Problems(&splash);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QStringLiteral("; "))));
    }

    void openingTimerHidesTheSplash()
    {
        SplashWindow splash;
        QVERIFY(ShowDrawn(splash));
        // The SES folder in the working directory is made for this test and removed again in its
        // last step.
        QDir().mkpath(u"SES"_s);
        NoGuides guides;
        ProgramServices services(TestProgramFolders());
        MainWindow frm(guides, services.Data(), services.Recitations(), services.Settings());
        frm.SetSplash(&splash);
        frm.show();
        QVERIFY(splash.isVisible());
        auto *openingTimer = frm.findChild<QTimer *>(u"tmrAcilis"_s);
        QVERIFY(openingTimer);
        // Emits the timer's signal by name, so its handlers run now and the test does not wait for
        // the interval.
        QVERIFY(QMetaObject::invokeMethod(openingTimer, "timeout"));
        QVERIFY(splash.isHidden());
        // `asked` lists what was requested of the guides: the timeout that hides the splash must
        // also ask once for the recitation to be primed.
        QCOMPARE(guides.asked.count(u"prime"_s), 1);
        // The timer is gone: the splash stays hidden.
        QVERIFY(!frm.findChild<QTimer *>(u"tmrAcilis"_s));
        // Lets queued work run, in case something still pending would bring the splash back.
        QCoreApplication::processEvents();
        QVERIFY(splash.isHidden());
        QDir(u"SES"_s).removeRecursively();
    }

    void dragEndsWhenAGuideOpensMidDrag()
    {
        ModalGuides guides;
        ProgramServices services(TestProgramFolders());
        MainWindow frm(guides, services.Data(), services.Recitations(), services.Settings());
        frm.show();
        QVERIFY(QTest::qWaitForWindowExposed(&frm));
        // The position before any drag: the cancelled drag must leave it unchanged, and the
        // completed one is measured from it.
        const QPoint start = frm.pos();
        auto *strip = frm.findChild<QWidget *>(u"dBaslik"_s);
        QTest::mousePress(strip, Qt::LeftButton, {}, QPoint(100, 10));
        QTest::mouseMove(strip, QPoint(130, 40));
        QVERIFY(frm.IsDragOutlineShown());
        // B opens the ablution guide while the button is still held.
        QTest::keyClick(&frm, Qt::Key_B);
        QVERIFY(guides.guide);
        QVERIFY(!frm.IsDragOutlineShown());
        QVERIFY(!frm.IsDragActive());
        guides.guide->reject();
        // Closing marks the dialog for deletion, which happens later in the event loop, hence the
        // waiting check.
        QTRY_VERIFY(!guides.guide);
        // Back on the main window, the pointer moves with no button held: nothing follows it,
        // and the late release moves nothing.
        QTest::mouseMove(strip, QPoint(200, 20));
        QVERIFY(!frm.IsDragOutlineShown());
        QTest::mouseRelease(strip, Qt::LeftButton, {}, QPoint(200, 20));
        // Had the cancelled drag still been live, this release would have moved the window by
        // (200, 20) - (100, 10) = (100, 10).
        QCOMPARE(frm.pos(), start);
        // The next drag works as before.
        QTest::mousePress(strip, Qt::LeftButton, {}, QPoint(100, 10));
        // No move is sent in this drag: the press alone brings up the outline, and the release
        // point gives the offset, (110, 15) - (100, 10) = (10, 5).
        QVERIFY(frm.IsDragOutlineShown());
        QTest::mouseRelease(strip, Qt::LeftButton, {}, QPoint(110, 15));
        QVERIFY(!frm.IsDragOutlineShown());
        QCOMPARE(frm.pos(), start + QPoint(10, 5));
    }

    // The scale is the smaller of the two ratios to the 799 by 580 window, at most 1 and given to
    // three decimals: 540 / 580 = 0.93103 gives 0.931, 700 / 799 = 0.87609 gives 0.876 and 579 /
    // 580 = 0.99827 gives 0.998. An invalid size, which stands for no screen, gives 1.
    void scaleFitsTheLargestWindow_data()
    {
        QTest::addColumn<QSize>("available");
        QTest::addColumn<qreal>("scale");
        QTest::newRow("full HD") << QSize(1920, 1040) << 1.0;
        QTest::newRow("exactly the window") << QSize(799, 580) << 1.0;
        QTest::newRow("full HD at 200 %") << QSize(960, 540) << 0.931;
        QTest::newRow("too narrow") << QSize(700, 900) << 0.876;
        QTest::newRow("one pixel short") << QSize(1024, 579) << 0.998;
        QTest::newRow("no screen") << QSize() << 1.0;
    }

    void scaleFitsTheLargestWindow()
    {
        QFETCH(QSize, available);
        QFETCH(qreal, scale);
        const qreal fitting = ScreenFit::FittingScale(available, ScreenFit::LargestWindow);
        // The third decimal must not be rounded up: 0.932 × 580 is 540.56, more than the 540 there
        // are, while 0.931 × 580 is 539.98.
        QCOMPARE(fitting, scale);
        // Scaled by it, the window fits.
        QVERIFY(ScreenFit::LargestWindow.width() * fitting <= qMax(available.width(), 799));
        QVERIFY(ScreenFit::LargestWindow.height() * fitting <= qMax(available.height(), 580));
    }

    // An empty setting means that the current factor is left alone. Otherwise that factor, taken
    // as 1 when it is empty or not a number, is multiplied by the scale: 2 × 0.931 = 1.862. The
    // 0.4 at ratio 2 is raised to 1 / 2, written 0.500; at ratio 1 the limit is 1, which leaves
    // nothing to set.
    void scaleFactorSetting_data()
    {
        QTest::addColumn<QByteArray>("current");
        QTest::addColumn<qreal>("scale");
        QTest::addColumn<qreal>("ratio");
        QTest::addColumn<QByteArray>("setting");
        QTest::newRow("fits: left alone") << QByteArray() << 1.0 << 1.0 << QByteArray();
        QTest::newRow("fits with a factor set: left alone") << QByteArray("2") << 1.0 << 2.0 << QByteArray();
        QTest::newRow("screen at 200 %") << QByteArray() << 0.931 << 2.0 << QByteArray("0.931");
        QTest::newRow("user's factor of 2") << QByteArray("2") << 0.931 << 2.0 << QByteArray("1.862");
        QTest::newRow("no lower than the pixel size") << QByteArray() << 0.4 << 2.0 << QByteArray("0.500");
        QTest::newRow("screen at 100 %: never below it") << QByteArray() << 0.931 << 1.0 << QByteArray();
        QTest::newRow("nonsense set") << QByteArray("big") << 0.931 << 2.0 << QByteArray("0.931");
    }

    void scaleFactorSetting()
    {
        QFETCH(QByteArray, current);
        QFETCH(qreal, scale);
        QFETCH(qreal, ratio);
        QFETCH(QByteArray, setting);
        QCOMPARE(ScreenFit::ScaleFactorSetting(current, scale, ratio), setting);
    }

    // The rows follow the order of precedence. An address already set wins even over a different
    // socket, then the socket's path is put behind "unix:path=", and with neither the answer is
    // "disabled:".
    void sessionBusAddress_data()
    {
        QTest::addColumn<QByteArray>("current");
        QTest::addColumn<QString>("socket");
        QTest::addColumn<QByteArray>("address");
        QTest::newRow("set: kept") << QByteArray("unix:path=/run/user/1000/bus") << u"/x/bus"_s
                                   << QByteArray("unix:path=/run/user/1000/bus");
        QTest::newRow("the user's socket") << QByteArray() << u"/run/user/1000/bus"_s
                                           << QByteArray("unix:path=/run/user/1000/bus");
        QTest::newRow("no bus: none started") << QByteArray() << QString() << QByteArray("disabled:");
    }

    void sessionBusAddress()
    {
        QFETCH(QByteArray, current);
        QFETCH(QString, socket);
        QFETCH(QByteArray, address);
        QCOMPARE(SessionBus::AddressFor(current, socket), address);
    }

    // Every opening makes a new window, modal to the window that asked, deleted once closed;
    // closing it gives that window the focus back and runs what the opener asked for.
    void eachAblutionOpeningIsANewWindow()
    {
        ProgramServices services(TestProgramFolders());
        GuideLauncher guides(services);
        Opener opener;
        QVERIFY(QTest::qWaitForWindowActive(&opener));
        // A QPointer to a deleted window becomes null, so a new window that happens to reuse its
        // memory address is not mistaken for one seen before.
        QList<QPointer<AblutionWindow>> seen;
        int closed = 0;
        // Ablution comes twice, so that asking again for a guide opened earlier is covered as
        // well.
        for (const AblutionGuide guide : {AblutionGuide::Ablution, AblutionGuide::FullAblution, AblutionGuide::Ablution}) {
            guides.OpenAblution(guide, &opener, [&] { ++closed; });
            auto *window = OpenModal<AblutionWindow>();
            QVERIFY(window);
            QVERIFY(!seen.contains(window));
            QCOMPARE(window->parentWidget(), &opener);
            QCOMPARE(window->windowModality(), Qt::WindowModal);
            QCOMPARE(window->pos(), opener.frameGeometry().topLeft());
            seen << window;
            QTRY_VERIFY(window->isActiveWindow());
            QTest::keyClick(window, Qt::Key_Escape);
            // The callback must have run by the time the key press returns; the window's deletion
            // and the opener's activation may follow later.
            QCOMPARE(closed, seen.size());
            QTRY_VERIFY(!seen.last());
            QTRY_VERIFY(opener.isActiveWindow());
        }
    }

    // The user's files stay where they were before the program had one settings file: the own
    // recordings in $XDG_DATA_HOME/velor/SES, the verses in $XDG_CACHE_HOME/velor/verses; the one
    // settings file is ~/.config/velor/velor.conf, and what older runs kept in vakitler.conf (the
    // place) and "Unknown Organization"/velor.conf (the microphone) is moved into it once.
    void userServicesKeepTheirFolders()
    {
        QTemporaryDir home;
        const QString config = home.filePath(u"config"_s);
        const QStringList variables{u"XDG_CONFIG_HOME"_s, u"XDG_DATA_HOME"_s, u"XDG_CACHE_HOME"_s};
        const QStringList folders{config, home.filePath(u"data"_s), home.filePath(u"cache"_s)};
        QList<QByteArray> before;
        for (qsizetype i = 0; i < variables.size(); ++i) {
            before << qgetenv(qPrintable(variables[i]));
            qputenv(qPrintable(variables[i]), folders[i].toLocal8Bit());
        }
        // This guard and the one for the names run on every way out, a failed check included.
        // Locals go in reverse order: the services first, then the names and the environment are
        // put back, and the temporary folder is removed last.
        const auto restore = qScopeGuard([&] {
            for (qsizetype i = 0; i < variables.size(); ++i)
                qputenv(qPrintable(variables[i]), before[i]);
        });
        // Each temporary QSettings writes its file when it is destroyed at the end of the
        // statement, so both older files are in place before the services are made.
        QSettings(config + u"/velor/vakitler.conf"_s, QSettings::IniFormat).setValue(u"yer/ad"_s, u"Ankara"_s);
        QSettings(config + u"/Unknown Organization/velor.conf"_s, QSettings::IniFormat)
            .setValue(u"recordings/input"_s, u"alsa_input.usb-mic"_s);
        const QString organization = QCoreApplication::organizationName();
        const QString application = QCoreApplication::applicationName();
        QCoreApplication::setOrganizationName(u"velor"_s);
        QCoreApplication::setApplicationName(u"velor"_s);
        const auto names = qScopeGuard([&] {
            QCoreApplication::setOrganizationName(organization);
            QCoreApplication::setApplicationName(application);
        });

        // Must come after the environment, the names and the older files are set up, since the
        // folders and the moved values checked below depend on them.
        ProgramServices services(ProgramFolders::OfThisUser());
        QCOMPARE(SettingsStore::UserFile(), config + u"/velor/velor.conf"_s);
        QCOMPARE(services.Recitations().OwnFolder(), folders[1] + u"/velor/SES"_s);
        QCOMPARE(services.Downloads().CacheRoot, folders[2] + u"/velor/verses"_s);
        QCOMPARE(services.Settings().Value(u"yer/ad"_s).toString(), u"Ankara"_s);
        QCOMPARE(services.Settings().Value(u"recordings/input"_s).toString(), u"alsa_input.usb-mic"_s);
        QVERIFY(!QFileInfo::exists(config + u"/velor/vakitler.conf"_s));
        QVERIFY(!QFileInfo::exists(config + u"/Unknown Organization/velor.conf"_s));
        // Read through a separate QSettings opened on that path, and not through the store's own
        // answer.
        QCOMPARE(QSettings(config + u"/velor/velor.conf"_s, QSettings::IniFormat).value(u"yer/ad"_s).toString(),
                 u"Ankara"_s);
    }

    void recordingsWindowOpensModallyOverItsOpener()
    {
        ProgramServices services(TestProgramFolders());
        GuideLauncher guides(services);
        Opener opener;
        bool closed = false;
        guides.OpenRecordings(&opener, [&] { closed = true; });
        QPointer<RecordingsWindow> window = OpenModal<RecordingsWindow>();
        QVERIFY(window);
        QCOMPARE(window->windowTitle(), u"Sesler"_s);
        QCOMPARE(window->parentWidget(), &opener);
        QCOMPARE(window->windowModality(), Qt::WindowModal);
        QVERIFY(!closed);
        // `closed` is checked on either side of this call: the callback belongs to the closing,
        // not the opening, and must have run before reject() returns.
        window->reject();
        QVERIFY(closed);
        QTRY_VERIFY(!window);
    }

    // The walkthrough is made once and opens over the window that asked, each time.
    void walkthroughOpensModallyOverItsOpener()
    {
        ProgramServices services(TestProgramFolders());
        GuideLauncher guides(services);
        int closed = 0;
        for (int opening = 1; opening <= 2; ++opening) {
            // The opener is destroyed at the end of each pass, and a widget deletes its children,
            // so the walkthrough lasts only if it no longer belongs to the opener once it is
            // closed.
            Opener opener;
            guides.OpenWalk({PrayerPart::SabahFard, {}}, &opener, [&] { ++closed; });
            QDialog *shown = OpenModal<QDialog>();
            QVERIFY(shown);
            QCOMPARE(shown, guides.Walkthrough());
            QCOMPARE(shown->parentWidget(), &opener);
            QCOMPARE(shown->windowModality(), Qt::WindowModal);
            QCOMPARE(closed, opening - 1);
            shown->reject();
            QCOMPARE(closed, opening);
        }
        // The windows it lay over have gone; it stays for the next opening.
        QVERIFY(guides.Walkthrough());
    }

    // The one about window opens over whichever window asked, and closing it returns there.
    void aboutOpensOverTheWindowThatAsked()
    {
        ProgramServices services(TestProgramFolders());
        GuideLauncher guides(services);
        Opener mainWindow;
        // A child of the main window, so the second pass asks from a window that is itself a
        // secondary one. The same about window has to change its parent between the passes.
        QDialog other(&mainWindow);
        // The casts give both list elements one type, which the braced list needs for its element
        // type to be deduced.
        for (QWidget *asking : {static_cast<QWidget *>(&mainWindow), static_cast<QWidget *>(&other)}) {
            asking->show();
            QVERIFY(QTest::qWaitForWindowActive(asking));
            bool closed = false;
            guides.OpenAbout(asking, [&] { closed = true; });
            auto *about = OpenModal<AboutWindow>();
            QVERIFY(about);
            QCOMPARE(about->parentWidget(), asking);
            QCOMPARE(about->windowModality(), Qt::WindowModal);
            QTRY_VERIFY(about->isActiveWindow());
            QTest::keyClick(about, Qt::Key_Escape);
            QVERIFY(about->isHidden());
            QVERIFY(closed);
            QTRY_VERIFY(asking->isActiveWindow());
        }
    }

    // The ablution walk restarts at its first act when the about window its "?" opened closes;
    // closing the ablution window then returns to the main window.
    void ablutionRestartsAfterItsAboutWindow()
    {
        ProgramServices services(TestProgramFolders());
        GuideLauncher guides(services);
        Opener mainWindow;
        QVERIFY(QTest::qWaitForWindowActive(&mainWindow));
        bool closed = false;
        guides.OpenAblution(AblutionGuide::Ablution, &mainWindow, [&] { closed = true; });
        QPointer<AblutionWindow> ablution = OpenModal<AblutionWindow>();
        QVERIFY(ablution);
        QTRY_VERIFY(ablution->isActiveWindow());
        const auto *stepText = ablution->findChild<TextLabel *>(u"lTatbik"_s);
        const QString firstAct = stepText->text();
        // Moves away from the first act, so that a restart can be told from a walk that had not
        // moved at all.
        for (int step = 0; step < 3; ++step)
            QTest::keyClick(ablution, Qt::Key_PageDown);
        QVERIFY(stepText->text() != firstAct);

        QTest::mouseClick(ablution->findChild<QWidget *>(u"dHakkinda"_s), Qt::LeftButton);
        auto *about = OpenModal<AboutWindow>();
        QVERIFY(about);
        QCOMPARE(about->parentWidget(), ablution.data());
        // Opening the about window must not restart the walk; the text changes back only when that
        // window closes.
        QVERIFY(stepText->text() != firstAct);
        QTRY_VERIFY(about->isActiveWindow());
        QTest::keyClick(about, Qt::Key_Escape);
        QCOMPARE(stepText->text(), firstAct);
        QTRY_VERIFY(ablution->isActiveWindow());
        QVERIFY(!closed);

        QTest::keyClick(ablution, Qt::Key_Escape);
        QVERIFY(closed);
        QTRY_VERIFY(!ablution);
        QTRY_VERIFY(mainWindow.isActiveWindow());

        // The about window did not go with the ablution window it lay over.
        QPointer<AboutWindow> kept = about;
        QVERIFY(kept);
        // Opened with an empty callback this time, and over another window than before; the same
        // window object must come up, and closing it must cope with having nothing to call.
        guides.OpenAbout(&mainWindow, {});
        QCOMPARE(OpenModal<AboutWindow>(), kept.data());
        kept->reject();
    }

    void guideWindowsAreMadeOnce_data()
    {
        QTest::addColumn<QString>("first");
        QTest::newRow("after the main window painted") << u"made"_s;
        QTest::newRow("about asked for first") << u"about"_s;
        QTest::newRow("start-up recitation first") << u"prime"_s;
    }

    // The about and walkthrough windows come into being once, by whichever use is first.
    void guideWindowsAreMadeOnce()
    {
        QFETCH(QString, first);
        ProgramServices services(TestProgramFolders());
        GuideLauncher guides(services);
        // Constructing the launcher makes no walkthrough, so whatever exists afterwards was made
        // by the use named in this row.
        QVERIFY(!guides.Walkthrough());
        if (first == u"made"_s) {
            guides.MakeWindows();
        } else if (first == u"about"_s) {
            // No window asks here, so a null opener has to be accepted too.
            guides.OpenAbout(nullptr, {});
            QDialog *about = OpenModal<AboutWindow>();
            QVERIFY(about);
            about->reject();
        } else {
            guides.PrimeRecitation();
        }
        WalkthroughWindow *walk = guides.Walkthrough();
        QVERIFY(walk);
        // A further call must keep the window already made; comparing the pointers shows that the
        // walkthrough was not replaced.
        guides.MakeWindows();
        QCOMPARE(guides.Walkthrough(), walk);
    }

    // The work queued after the first paint runs once, after that paint, from the event loop.
    void actionAfterFirstPaint()
    {
        QWidget window;
        window.resize(100, 100);
        // Gets the number of paints counted so far at each run of the action, so its length tells
        // how often the action ran and its value whether a paint came first.
        QList<int> paintsSeenByAction;
        PaintCounter paints;
        window.installEventFilter(&paints);
        const AfterFirstPaint after(&window, [&] { paintsSeenByAction << paints.count; });
        // The window has not been shown, so nothing has painted and the action must still be
        // waiting.
        QCoreApplication::processEvents();
        QVERIFY(paintsSeenByAction.isEmpty());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTRY_COMPARE(paintsSeenByAction.size(), 1);
        QVERIFY(paintsSeenByAction.first() >= 1);
        // Paints again at once; handling the events afterwards gives a second, unwanted run of the
        // action its chance to show.
        window.repaint();
        QCoreApplication::processEvents();
        QCOMPARE(paintsSeenByAction.size(), 1);
    }

    void primingLeavesThePlayerClosed()
    {
        // The start-up recitation readies the player; when it is missing nothing is opened.
        // Either way nothing plays.
        ProgramServices services(TestProgramFolders());
        GuideLauncher guides(services);
        QDir(u"SES"_s).removeRecursively();
        guides.PrimeRecitation();
        // PrimeRecitation() makes the walkthrough when there is none yet, as
        // guideWindowsAreMadeOnce() checks, so the pointer is followed here without a test of its
        // own.
        const auto *player = guides.Walkthrough()->findChild<RecitationPlayer *>(u"mpSes"_s);
        QVERIFY(player);
        QVERIFY(!player->IsPlaying());
    }
};

// The splash, dialogs and main window are widgets, so the generated main() has to create a
// QApplication before any test runs.
QTEST_MAIN(TestApp)
#include "tst_app.moc"
