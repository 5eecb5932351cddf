#include "GuideLauncher.h"

#include "about/AboutWindow.h"
#include "ablution/AblutionWindow.h"
#include "ProgramServices.h"
#include "components/OpenOnce.h"
#include "memorize/MemorizeWindow.h"
#include "recordingswindow/RecordingsWindow.h"
#include "walkthrough/WalkthroughWindow.h"

#include <QDialog>
#include <QLoggingCategory>
#include <QTimer>

Q_LOGGING_CATEGORY(lcGuides, "velor.guides", QtWarningMsg)

namespace {

QWidget *WindowOf(QWidget *widget) { return widget ? widget->window() : nullptr; }

// A long-lived guide belongs to the window it opens over, so that it is modal to that window
// and the window manager keeps it above it.
void PutOver(QDialog &guide, QWidget *over)
{
    QWidget *window = WindowOf(over);
    if (guide.parentWidget() != window)
        guide.setParent(window, guide.windowFlags());
}

// Shows `guide` window-modal over its parent and returns at once, telling the log once it is
// on the screen. When it has closed, the window it lay over takes the focus back and `closed`
// runs. A window kept for the run leaves that window, so that it does not go with it; one made
// for this opening is deleted.
void OpenModal(QDialog &guide, WhenClosed after, const char *what, GuideOpener::Closed closed)
{
    QTimer::singleShot(0, &guide, [&guide, what] {
        if (guide.isVisible())
            qCDebug(lcGuides) << what << "shown";
    });
    OpenOnce(
        guide, &guide,
        [&guide, after, over = QPointer<QWidget>(guide.parentWidget()), closed = std::move(closed)] {
            if (after == WhenClosed::Keep)
                guide.setParent(nullptr, guide.windowFlags());
            if (over)
                over->activateWindow();
            if (closed)
                closed();
        },
        after);
}

} // namespace

GuideLauncher::GuideLauncher(ProgramServices &services) : Services(services) {}

GuideLauncher::~GuideLauncher()
{
    delete Walk.data();
    delete About.data();
}

void GuideLauncher::MakeWindows()
{
    if (Walk)
        return;
    if (!About)
        About = new AboutWindow;
    Walk = new WalkthroughWindow(*this, Services.Data(), Services.Recitations(), Services.Sound());
}

WalkthroughWindow *GuideLauncher::Walkthrough() const { return Walk; }

void GuideLauncher::OpenWalk(const WalkRequest &request, QWidget *over, Closed closed)
{
    MakeWindows();
    PutOver(*Walk, over);
    Walk->Start(request);
    OpenModal(*Walk, WhenClosed::Keep, "walkthrough window", std::move(closed));
}

void GuideLauncher::OpenAblution(AblutionGuide guide, QWidget *over, Closed closed)
{
    // Its "?" opens the about window.
    MakeWindows();
    auto *ablution = new AblutionWindow(guide, *this, WindowOf(over));
    OpenModal(*ablution, WhenClosed::Delete, "ablution window", std::move(closed));
}

void GuideLauncher::OpenAbout(QWidget *over, Closed closed)
{
    MakeWindows();
    PutOver(*About, over);
    OpenModal(*About, WhenClosed::Keep, "about window", std::move(closed));
}

void GuideLauncher::OpenRecordings(QWidget *over, Closed closed)
{
    auto *recordings = new RecordingsWindow(Services.Recitations(), Services.Sound(), Services.Network(), Services.Settings(),
                                            Services.Downloads(), WindowOf(over));
    OpenModal(*recordings, WhenClosed::Delete, "recordings window", std::move(closed));
}

void GuideLauncher::OpenMemorize(QWidget *over, Closed closed)
{
    auto *memorize = new MemorizeWindow({Services.Settings(), Services.Recitations(), Services.Downloads().CacheRoot,
                                         [] { return QDate::currentDate(); }},
                                        Services.Sound(), WindowOf(over));
    OpenModal(*memorize, WhenClosed::Delete, "memorize window", std::move(closed));
}

void GuideLauncher::PrimeRecitation()
{
    MakeWindows();
    Walk->PrimeRecitation();
}
