#include "GuideLauncher.h"

#include "about/AboutWindow.h"
#include "ablution/AblutionWindow.h"
#include "platform/WindowRegistry.h"
#include "platform/RecitationPlayer.h"
#include "recordings/RecitationLibrary.h"
#include "recordings/RecordingsWindow.h"
#include "walkthrough/WalkthroughWindow.h"

#include <QDialog>
#include <QFile>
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
    Walk = std::make_unique<WalkthroughWindow>();
}

void GuideLauncher::ShowWalkthrough(QWidget *)
{
    MakeWindows();
    ExecLogged(*Walk, "walkthrough window");
}

void GuideLauncher::ShowAblution(QWidget *opener)
{
    // Its "?" shows the about window.
    MakeWindows();
    // Every opening gets a window of its own, so each starts from its first step.
    AblutionWindow ablution(opener);
    ExecLogged(ablution, "ablution window");
}

void GuideLauncher::ShowAbout(QWidget *)
{
    MakeWindows();
    WindowRegistry::ShowAbout();
}

void GuideLauncher::ShowRecordings(QWidget *opener)
{
    RecordingsWindow recordings(RecitationLibrary::Standard(), {}, opener);
    ExecLogged(recordings, "recordings window");
}

void GuideLauncher::PrimeRecitation()
{
    MakeWindows();
    RecitationPlayer *player = Walk->mpSes;
    const QString fileName = RecitationLibrary::Standard().PathOrInstalled(QStringLiteral("S0B"));
    player->Close();
    player->SetFileName(fileName);
    if (QFile::exists(fileName))
        player->Open();
    player->Close();
}
