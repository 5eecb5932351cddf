#include "GuideLauncher.h"

#include "about/AboutWindow.h"
#include "ablution/AblutionWindow.h"
#include "platform/WindowRegistry.h"
#include "recordings/RecitationLibrary.h"
#include "recordingswindow/RecordingsWindow.h"
#include "walkthrough/WalkthroughWindow.h"

#include <QDialog>
#include <QLoggingCategory>
#include <QTimer>

Q_LOGGING_CATEGORY(lcGuides, "velor.guides", QtWarningMsg)

namespace {

// Runs `dialog` modally, telling the log once it is on the screen.
void ExecLogged(QDialog &dialog, const char *what)
{
    QTimer::singleShot(0, &dialog, [&dialog, what] {
        if (dialog.isVisible())
            qCDebug(lcGuides) << what << "shown";
    });
    dialog.exec();
}

} // namespace

GuideLauncher::GuideLauncher() = default;

GuideLauncher::~GuideLauncher()
{
    Walk.reset();
    if (About)
        WindowRegistry::SetAboutForm(nullptr);
}

void GuideLauncher::MakeWindows()
{
    if (Walk)
        return;
    About = std::make_unique<AboutWindow>();
    WindowRegistry::SetAboutForm(About.get());
    Walk = std::make_unique<WalkthroughWindow>(*this);
}

void GuideLauncher::OpenWalk(const WalkRequest &request, QWidget *, Closed closed)
{
    MakeWindows();
    Walk->Start(request);
    ExecLogged(*Walk, "walkthrough window");
    if (closed)
        closed();
}

void GuideLauncher::OpenAblution(AblutionGuide guide, QWidget *over, Closed closed)
{
    // Its "?" shows the about window.
    MakeWindows();
    // Every opening gets a window of its own, so each starts from its first step.
    AblutionWindow ablution(guide, *this, over);
    ExecLogged(ablution, "ablution window");
    if (closed)
        closed();
}

void GuideLauncher::OpenAbout(QWidget *, Closed closed)
{
    MakeWindows();
    WindowRegistry::ShowAbout();
    if (closed)
        closed();
}

void GuideLauncher::OpenRecordings(QWidget *over, Closed closed)
{
    RecordingsWindow recordings(RecitationLibrary::Standard(), {}, over);
    ExecLogged(recordings, "recordings window");
    if (closed)
        closed();
}

void GuideLauncher::PrimeRecitation()
{
    MakeWindows();
    Walk->PrimeRecitation();
}
