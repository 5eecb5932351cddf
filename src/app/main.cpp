#include "AppGuideWindows.h"
#include "StartupTrace.h"
#include "TfrmA.h"
#include "about/TfrmHk.h"
#include "platform/AppWindows.h"
#include "platform/BundledFonts.h"
#include "platform/Resources.h"
#include "recordings/RecordingsCommandLine.h"
#include "shell/Tfrm.h"
#include "walkthrough/WalkthroughWindow.h"

#include <QApplication>
#include <QIcon>
#include <QPixmap>

int main(int argc, char *argv[])
{
    if (const std::optional<int> status = RunRecordingsCommandLine(argc, argv))
        return *status;
    QApplication app(argc, argv);
    RegisterBundledFonts();

    // The splash is on the screen, fully drawn, before anything else is made.
    TfrmA frmA;
    frmA.ShowAndPaint();
    StartupTrace::Mark("splash-painted");

    QApplication::setApplicationName(QStringLiteral("velor"));
    QApplication::setApplicationDisplayName(QStringLiteral("VELOR"));
    const QImage icon = LoadBitmapResource(QStringLiteral("MAINICON"));
    if (!icon.isNull())
        QApplication::setWindowIcon(QIcon(QPixmap::fromImage(icon)));

    AppGuideWindows guides;
    Tfrm frm(guides);
    AppWindows::SetMainForm(&frm);
    TfrmHk frmHk;
    AppWindows::SetAboutForm(&frmHk);
    WalkthroughWindow frmG;
    guides.SetWalkthrough(&frmG, frmG.mpSes);

    StartupTrace trace;
    trace.Watch(&frm, &frmA);
    QObject::connect(&frm, &Tfrm::closed, &app, &QCoreApplication::quit);
    frm.show();
    // The splash stays above the main window until the opening timer hides it.
    frmA.raise();
    return QApplication::exec();
}
