#include "AfterFirstPaint.h"
#include "CommandLine.h"
#include "GuideLauncher.h"
#include "ProgramServices.h"
#include "StartupTrace.h"
#include "SplashWindow.h"
#include "platform/BundledFonts.h"
#include "platform/FontconfigWarmup.h"
#include "platform/QtTurkish.h"
#include "platform/Resources.h"
#include "platform/ScreenFit.h"
#include "platform/SessionBus.h"
#include "shell/MainWindow.h"

#include <QApplication>
#include <QIcon>
#include <QPixmap>

#include <optional>

namespace {

// The windows of the running program, made once the splash is on the screen: the main window
// and the guides it opens.
class ProgramWindows {
public:
    ProgramWindows(QApplication &app, SplashWindow &splash, ProgramServices &services)
        : Guides(services), Main(Guides, services.Data(), services.Recitations(), services.Settings())
        // The texts of the prayer-time pages, hidden at the start, and the about and
        // walkthrough windows are made as soon as the main window is on the screen, while the
        // splash still stands and long before the opening timer ticks: the pictures are
        // loaded, and a missing one beeps, during start-up as before (a page or guide asked
        // for even sooner makes its parts itself).
        , RemainingWindows(&Main, [this] {
            Main.BuildPageTexts();
            Guides.MakeWindows();
        })
    {
        Main.SetSplash(&splash);
        Trace.Watch(&Main, &splash);
        QObject::connect(&Main, &MainWindow::Closed, &app, &QCoreApplication::quit);
        Main.show();
        // The main window has the keyboard focus from the start, also without a window
        // manager to give it; the splash stays above it until the opening timer hides it.
        Main.activateWindow();
        splash.raise();
    }

private:
    GuideLauncher Guides;
    MainWindow Main;
    const AfterFirstPaint RemainingWindows;
    StartupTrace Trace;
};

// The guide as the program starts it: the splash on the screen, fully drawn, before anything
// else is made; then the services and the windows.
class Guide {
public:
    Guide(int &argc, char **argv, ScreenFit::StartArguments &startArguments) : Application(argc, argv)
    {
        // Done before a possible start again, which would cut fontconfig off in the middle of
        // writing its cache.
        Fontconfig.Wait();
        ScreenFit::FitToPrimaryScreen(startArguments);
        RegisterBundledFonts();

        Splash.emplace();
        QObject::connect(
            &*Splash, &SplashWindow::Drawn, &Application,
            [this] {
                StartupTrace::Mark("splash-painted");
                InstallQtTurkishTranslations(Application);
                Services.emplace(ProgramFolders::OfThisUser());
                Windows.emplace(Application, *Splash, *Services);
            },
            Qt::SingleShotConnection);
        Splash->ShowCentred();

        QApplication::setApplicationDisplayName(QStringLiteral("VELOR"));
        const QImage icon = LoadBitmapResource(QStringLiteral("MAINICON"));
        if (!icon.isNull())
            QApplication::setWindowIcon(QIcon(QPixmap::fromImage(icon)));
    }

private:
    // Fontconfig reads its configuration while the application object connects to the display.
    FontconfigWarmup Fontconfig;
    QApplication Application;
    std::optional<SplashWindow> Splash;
    std::optional<ProgramServices> Services;
    std::optional<ProgramWindows> Windows;
};

} // namespace

int main(int argc, char *argv[])
{
    // Read from the environment by the application object, so set before it.
    SessionBus::KeepFromStarting();
    // They name the settings file, for the guide and the commands alike.
    QCoreApplication::setOrganizationName(QStringLiteral("velor"));
    QCoreApplication::setApplicationName(QStringLiteral("velor"));
    ScreenFit::StartArguments startArguments(argc, argv);

    const CommandLine command(argc, argv);
    if (const std::optional<int> status = command.ExitStatus())
        return *status;
    // Without a command the guide starts; a command started goes on in the same loop.
    std::optional<Guide> guide;
    if (command.AsksForGuide())
        guide.emplace(argc, argv, startArguments);
    return QCoreApplication::exec();
}
