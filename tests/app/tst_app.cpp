#include "AccessibilityAudit.h"
#include "ablution/AblutionWindow.h"
#include "app/AfterFirstPaint.h"
#include "app/GuideLauncher.h"
#include "app/SplashWindow.h"
#include "platform/RecitationPlayer.h"
#include "platform/BundledFonts.h"
#include "platform/Globals.h"
#include "platform/ScreenFit.h"
#include "platform/SessionBus.h"
#include "platform/WindowRegistry.h"
#include "recordingswindow/RecordingsWindow.h"
#include "walkthrough/WalkthroughWindow.h"
#include "guides/GuideOpener.h"
#include "components/PictureBox.h"
#include "shell/MainWindow.h"

#include <QDialog>
#include <QDir>
#include <QStandardPaths>
#include <QTimer>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

class NoGuides : public GuideOpener {
public:
    int primed = 0;
    void OpenWalk(const WalkRequest &, QWidget *, Closed) override {}
    void OpenAblution(AblutionGuide, QWidget *, Closed) override {}
    void OpenAbout(QWidget *, Closed) override {}
    void OpenRecordings(QWidget *, Closed) override {}
    void PrimeRecitation() override { ++primed; }
};

// A guide that opens modally over the main window and closes itself at once.
class ModalGuides : public NoGuides {
public:
    bool outlineWhileOpen = true;
    MainWindow *main = nullptr;
    void OpenAblution(AblutionGuide, QWidget *parent, Closed) override
    {
        QDialog guide(parent);
        QTimer::singleShot(0, &guide, [&] {
            outlineWhileOpen = main->IsDragOutlineShown();
            guide.reject();
        });
        guide.exec();
    }
};

class PaintCounter : public QObject {
public:
    int count = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        count += event->type() == QEvent::Paint;
        return false;
    }
};

} // namespace

class TestApp : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { RegisterBundledFonts(); }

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
        splash.ShowAndPaint();
        QCOMPARE(splash.BandPairs(), 11);
        const QImage shot = splash.grab().toImage();
        QCOMPARE(shot.size(), QSize(333, 301));
        // Each line runs from y 7 to y 294; the 4-pixel frame lies outside them.
        QCOMPARE(shot.pixelColor(x, 7), color);
        QCOMPARE(shot.pixelColor(x, 150), color);
        QCOMPARE(shot.pixelColor(x, 294), color);
        QCOMPARE(shot.pixelColor(x, 6), QColor(Qt::white));
        QCOMPARE(shot.pixelColor(x, 295), QColor(Qt::white));
        QCOMPARE(shot.pixelColor(x, 1), QColor(166, 202, 240));
    }

    void splashWindow()
    {
        SplashWindow splash;
        splash.ShowAndPaint();
        QVERIFY(splash.isVisible());
        QCOMPARE(splash.objectName(), u"TfrmA"_s);
        QCOMPARE(splash.windowTitle(), u"VELOR"_s);
        QVERIFY(splash.windowFlags() & Qt::WindowStaysOnTopHint);
        QVERIFY(splash.windowFlags() & Qt::FramelessWindowHint);
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        QVERIFY(qAbs(splash.geometry().center().x() - screen.center().x()) <= 1);
        QVERIFY(qAbs(splash.geometry().center().y() - screen.center().y()) <= 1);
        QVERIFY(!splash.KabePicture()->picture().isNull());
        // Activating it again (the user clicking it) draws the bands again, pair by pair, each
        // pair brought to the screen before the next.
        PaintCounter paints;
        splash.installEventFilter(&paints);
        QEvent activate(QEvent::WindowActivate);
        QApplication::sendEvent(&splash, &activate);
        QCOMPARE(splash.BandPairs(), 11);
        QVERIFY2(paints.count >= 11, qPrintable(QString::number(paints.count)));
    }

    void splashIsNamedForTheProgram()
    {
        SplashWindow splash;
        splash.ShowAndPaint();
        const QStringList problems = AccessibilityAudit::Problems(&splash);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QStringLiteral("; "))));
    }

    void openingTimerHidesTheSplash()
    {
        SplashWindow splash;
        splash.ShowAndPaint();
        QDir().mkpath(u"SES"_s);
        NoGuides guides;
        WindowRegistry::SetSplash(&splash);
        MainWindow frm(guides);
        frm.show();
        QVERIFY(splash.isVisible());
        frm.tmrAcilisTimer();
        QVERIFY(splash.isHidden());
        QCOMPARE(guides.primed, 1);
        // The timer is gone: the splash stays hidden.
        QVERIFY(!frm.findChild<QTimer *>(u"tmrAcilis"_s));
        QCoreApplication::processEvents();
        QVERIFY(splash.isHidden());
        WindowRegistry::SetSplash(nullptr);
        QDir(u"SES"_s).removeRecursively();
    }

    void dragEndsWhenAGuideOpensMidDrag()
    {
        ModalGuides guides;
        MainWindow frm(guides);
        guides.main = &frm;
        frm.show();
        QVERIFY(QTest::qWaitForWindowExposed(&frm));
        const QPoint start = frm.pos();
        auto *strip = frm.findChild<QWidget *>(u"dBaslik"_s);
        QTest::mousePress(strip, Qt::LeftButton, {}, QPoint(100, 10));
        QTest::mouseMove(strip, QPoint(130, 40));
        QVERIFY(frm.IsDragOutlineShown());
        // B opens the ablution guide while the button is still held.
        QTest::keyClick(&frm, Qt::Key_B);
        QVERIFY(!guides.outlineWhileOpen);
        QVERIFY(!frm.IsDragOutlineShown());
        QVERIFY(!frm.IsDragActive());
        // Back on the main window, the pointer moves with no button held: nothing follows it,
        // and the late release moves nothing.
        QTest::mouseMove(strip, QPoint(200, 20));
        QVERIFY(!frm.IsDragOutlineShown());
        QTest::mouseRelease(strip, Qt::LeftButton, {}, QPoint(200, 20));
        QCOMPARE(frm.pos(), start);
        // The next drag works as before.
        QTest::mousePress(strip, Qt::LeftButton, {}, QPoint(100, 10));
        QVERIFY(frm.IsDragOutlineShown());
        QTest::mouseRelease(strip, Qt::LeftButton, {}, QPoint(110, 15));
        QVERIFY(!frm.IsDragOutlineShown());
        QCOMPARE(frm.pos(), start + QPoint(10, 5));
    }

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
        QCOMPARE(fitting, scale);
        // Scaled by it, the window fits.
        QVERIFY(ScreenFit::LargestWindow.width() * fitting <= qMax(available.width(), 799));
        QVERIFY(ScreenFit::LargestWindow.height() * fitting <= qMax(available.height(), 580));
    }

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

    void eachAblutionOpeningIsANewWindow()
    {
        GuideLauncher guides;
        QWidget opener;
        QList<AblutionWindow *> seen;
        bool reused = false;
        for (const AblutionGuide guide : {AblutionGuide::Ablution, AblutionGuide::FullAblution, AblutionGuide::Ablution}) {
            QTimer::singleShot(0, [&] {
                auto *window = qobject_cast<AblutionWindow *>(QApplication::activeModalWidget());
                QVERIFY(window);
                reused = reused || window->property("opened").toBool();
                window->setProperty("opened", true);
                seen << window;
                window->reject();
            });
            guides.OpenAblution(guide, &opener, {});
        }
        QCOMPARE(seen.size(), 3);
        QVERIFY(!reused);
    }

    void recordingsWindowOpensModallyOverItsOpener()
    {
        // The user's own recordings are looked for in a folder of the test's own.
        QStandardPaths::setTestModeEnabled(true);
        GuideLauncher guides;
        QWidget opener;
        QString shown;
        QWidget *parent = nullptr;
        QTimer::singleShot(0, [&] {
            auto *window = qobject_cast<RecordingsWindow *>(QApplication::activeModalWidget());
            QVERIFY(window);
            shown = window->windowTitle();
            parent = window->parentWidget();
            window->reject();
        });
        guides.OpenRecordings(&opener, {});
        QCOMPARE(shown, u"Sesler"_s);
        QCOMPARE(parent, &opener);
    }

    void walkthroughIsShownModally()
    {
        GuideLauncher guides;
        QDialog *shown = nullptr;
        QTimer::singleShot(0, [&] {
            shown = qobject_cast<QDialog *>(QApplication::activeModalWidget());
            if (shown)
                shown->reject();
        });
        guides.OpenWalk({PrayerPart::SabahFard, {}}, nullptr, {});
        QVERIFY(shown);
        QCOMPARE(shown, guides.Walkthrough());
    }

    void guideWindowsAreMadeOnce_data()
    {
        QTest::addColumn<QString>("first");
        QTest::newRow("after the main window painted") << u"made"_s;
        QTest::newRow("about asked for first") << u"about"_s;
        QTest::newRow("start-up recitation first") << u"prime"_s;
    }

    // The about and walkthrough windows come into being once, by whichever use is first, and
    // the about window is registered for every window's "?".
    void guideWindowsAreMadeOnce()
    {
        QFETCH(QString, first);
        GuideLauncher guides;
        QVERIFY(!guides.Walkthrough());
        if (first == u"made"_s) {
            guides.MakeWindows();
        } else if (first == u"about"_s) {
            QTimer::singleShot(0, [] {
                if (QWidget *about = QApplication::activeModalWidget())
                    qobject_cast<QDialog *>(about)->reject();
            });
            guides.OpenAbout(nullptr, {});
        } else {
            guides.PrimeRecitation();
        }
        WalkthroughWindow *walk = guides.Walkthrough();
        QVERIFY(walk);
        QVERIFY(WindowRegistry::AboutForm());
        guides.MakeWindows();
        QCOMPARE(guides.Walkthrough(), walk);
    }

    // The work queued after the first paint runs once, after that paint, from the event loop.
    void actionAfterFirstPaint()
    {
        QWidget window;
        window.resize(100, 100);
        QList<int> paintsSeenByAction;
        PaintCounter paints;
        window.installEventFilter(&paints);
        const AfterFirstPaint after(&window, [&] { paintsSeenByAction << paints.count; });
        QCoreApplication::processEvents();
        QVERIFY(paintsSeenByAction.isEmpty());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTRY_COMPARE(paintsSeenByAction.size(), 1);
        QVERIFY(paintsSeenByAction.first() >= 1);
        window.repaint();
        QCoreApplication::processEvents();
        QCOMPARE(paintsSeenByAction.size(), 1);
    }

    void primingLeavesThePlayerClosed()
    {
        // The start-up recitation is opened and closed at once; when it is missing it is not
        // opened at all. Either way nothing stays open and nothing plays.
        GuideLauncher guides;
        QDir(u"SES"_s).removeRecursively();
        guides.PrimeRecitation();
        const RecitationPlayer &player = *guides.Walkthrough()->mpSes;
        QCOMPARE(player.FileName(), u"SES/S0B.mp3"_s);
        QCOMPARE(player.Mode(), RecitationPlayer::PlayerMode::NotReady);
    }
};

QTEST_MAIN(TestApp)
#include "tst_app.moc"
