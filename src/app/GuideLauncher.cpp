#include "GuideLauncher.h"

#include "ablution/AblutionWindow.h"
#include "platform/WindowRegistry.h"
#include "platform/RecitationPlayer.h"
#include "recordings/RecitationLibrary.h"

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

void GuideLauncher::SetWalkthrough(QDialog *walkthrough, RecitationPlayer *player)
{
    Walkthrough = walkthrough;
    Player = player;
}

void GuideLauncher::ShowWalkthrough(QWidget *)
{
    if (Walkthrough)
        ExecLogged(*Walkthrough, "walkthrough window");
}

void GuideLauncher::ShowAblution(QWidget *opener)
{
    // Every opening gets a window of its own, so each starts from its first step.
    AblutionWindow ablution(opener);
    ExecLogged(ablution, "ablution window");
}

void GuideLauncher::ShowAbout(QWidget *) { WindowRegistry::ShowAbout(); }

void GuideLauncher::PrimeRecitation()
{
    if (!Player)
        return;
    const QString fileName = RecitationLibrary::Standard().PathOrInstalled(QStringLiteral("S0B"));
    Player->Close();
    Player->SetFileName(fileName);
    if (QFile::exists(fileName))
        Player->Open();
    Player->Close();
}
