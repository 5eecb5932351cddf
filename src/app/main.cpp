#include "GuideLauncher.h"
#include "StartupTrace.h"
#include "SplashWindow.h"
#include "about/AboutWindow.h"
#include "platform/WindowRegistry.h"
#include "platform/BundledFonts.h"
#include "platform/Resources.h"
#include "platform/ScreenFit.h"
#include "platform/SessionBus.h"
#include "recordings/RecordingsCommandLine.h"
#include "shell/MainWindow.h"
#include "walkthrough/WalkthroughWindow.h"

#include <QApplication>
#include <QIcon>
#include <QPixmap>

int main(int argc, char *argv[])
{
    // Both read the environment, so they come before any application object.
    SessionBus::KeepFromStarting();
    ScreenFit::FitToPrimaryScreen(argc, argv);

    if (const std::optional<int> status = RunRecordingsCommandLine(argc, argv))
        return *status;
    QApplication app(argc, argv);
    RegisterBundledFonts();

    // The splash is on the screen, fully drawn, before anything else is made.
    SplashWindow splash;
    splash.ShowAndPaint();
    WindowRegistry::SetSplash(&splash);
    StartupTrace::Mark("splash-painted");

    QApplication::setApplicationName(QStringLiteral("velor"));
    QApplication::setApplicationDisplayName(QStringLiteral("VELOR"));
    const QImage icon = LoadBitmapResource(QStringLiteral("MAINICON"));
    if (!icon.isNull())
        QApplication::setWindowIcon(QIcon(QPixmap::fromImage(icon)));

    GuideLauncher guides;
    MainWindow mainWindow(guides);
    WindowRegistry::SetMainForm(&mainWindow);
    AboutWindow about;
    WindowRegistry::SetAboutForm(&about);
    WalkthroughWindow walkthrough;
    guides.SetWalkthrough(&walkthrough, walkthrough.mpSes);

    StartupTrace trace;
    trace.Watch(&mainWindow, &splash);
    QObject::connect(&mainWindow, &MainWindow::closed, &app, &QCoreApplication::quit);
    mainWindow.show();
    // The splash stays above the main window until the opening timer hides it.
    splash.raise();
    return QApplication::exec();
}
