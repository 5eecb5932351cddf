#pragma once

#include "TestProgram.h"
#include "app/GuideLauncher.h"
#include "shell/MainWindow.h"
#include "walkthrough/WalkthroughWindow.h"

#include <QTemporaryDir>

// The program's long-lived windows, made in the order start-up makes them: the guides, the main
// window, then the about and walkthrough windows, which start-up makes right after the main
// window's first paint, with the services of the folder the program runs in. For the programs that drive the whole program (random events, long use).
struct ProgramWindows {
    // The program reads res/ and SES/ in `dataFolder`; the user's files are the run's own.
    explicit ProgramWindows(const QString &dataFolder = QDir::currentPath())
        : services(TestProgramFolders(dataFolder, user.path()))
    {
    }

    QTemporaryDir user;
    ProgramServices services;
    GuideLauncher guides{services};
    MainWindow frm{guides, services.Data(), services.Recitations(), services.Settings()};
    WalkthroughWindow &frmG = MadeWalkthrough(guides);

    ProgramWindows(const ProgramWindows &) = delete;
    ProgramWindows &operator=(const ProgramWindows &) = delete;

private:
    static WalkthroughWindow &MadeWalkthrough(GuideLauncher &launcher)
    {
        launcher.MakeWindows();
        return *launcher.Walkthrough();
    }
};
