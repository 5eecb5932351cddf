#include "GuideLauncher.h"

#include "about/AboutWindow.h"
#include "ablution/AblutionWindow.h"
#include "ProgramServices.h"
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

enum class Lifetime { KeptForTheRun, OneOpening };

// Shows `guide` window-modal over its parent and returns at once, telling the log once it is
// on the screen. When it has closed, the window it lay over takes the focus back and `closed`
// runs. A window kept for the run leaves that window, so that it does not go with it.
void OpenModal(QDialog &guide, Lifetime lifetime, const char *what, GuideOpener::Closed closed)
{
    QObject::connect(
        &guide, &QDialog::finished, &guide,
        [&guide, lifetime, over = QPointer<QWidget>(guide.parentWidget()), closed = std::move(closed)] {
            if (lifetime == Lifetime::KeptForTheRun)
                guide.setParent(nullptr, guide.windowFlags());
            if (over)
                over->activateWindow();
            if (closed)
                closed();
        },
        Qt::SingleShotConnection);
    QTimer::singleShot(0, &guide, [&guide, what] {
        if (guide.isVisible())
            qCDebug(lcGuides) << what << "shown";
    });
    guide.open();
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
    OpenModal(*Walk, Lifetime::KeptForTheRun, "walkthrough window", std::move(closed));
}

void GuideLauncher::OpenAblution(AblutionGuide guide, QWidget *over, Closed closed)
{
    // Its "?" opens the about window.
    MakeWindows();
    auto *ablution = new AblutionWindow(guide, *this, WindowOf(over));
    ablution->setAttribute(Qt::WA_DeleteOnClose);
    OpenModal(*ablution, Lifetime::OneOpening, "ablution window", std::move(closed));
}

void GuideLauncher::OpenAbout(QWidget *over, Closed closed)
{
    MakeWindows();
    PutOver(*About, over);
    OpenModal(*About, Lifetime::KeptForTheRun, "about window", std::move(closed));
}

void GuideLauncher::OpenRecordings(QWidget *over, Closed closed)
{
    auto *recordings = new RecordingsWindow(Services.Recitations(), Services.Sound(), Services.Network(),
                                            Services.Settings(), Services.Downloads(), WindowOf(over));
    recordings->setAttribute(Qt::WA_DeleteOnClose);
    OpenModal(*recordings, Lifetime::OneOpening, "recordings window", std::move(closed));
}

void GuideLauncher::PrimeRecitation()
{
    MakeWindows();
    Walk->PrimeRecitation();
}
