#pragma once

#include "guides/GuideOpener.h"

#include <QPointer>

class AboutWindow;
class ProgramServices;
class WalkthroughWindow;

// The guide windows of the running program. The about and walkthrough windows are made once and
// kept for the whole run; each opening puts them over the window that asked. The ablution,
// recordings and memorize windows are made anew for every opening and deleted when they close. Every window
// opens window-modal over the window that asked and the call returns at once; when the guide
// has closed, the window that asked has the focus again and its `closed` runs.
class GuideLauncher : public GuideOpener {
public:
    // The windows get what they use of `services`.
    explicit GuideLauncher(ProgramServices &services);
    ~GuideLauncher() override;
    GuideLauncher(const GuideLauncher &) = delete;
    GuideLauncher &operator=(const GuideLauncher &) = delete;

    // Makes the about window and then the walkthrough window, which loads its pictures; nothing
    // when they are made already. Start-up calls it once the main window is on the screen; the
    // first guide asked for before that makes them itself.
    void MakeWindows();
    WalkthroughWindow *Walkthrough() const;

    void OpenWalk(const WalkRequest &request, QWidget *over, Closed closed) override;
    void OpenAblution(AblutionGuide guide, QWidget *over, Closed closed) override;
    void OpenAbout(QWidget *over, Closed closed) override;
    void OpenRecordings(QWidget *over, Closed closed) override;
    void OpenMemorize(QWidget *over, Closed closed) override;
    void PrimeRecitation() override;

private:
    ProgramServices &Services;
    // While open, a long-lived window belongs to the window it lies over, which may go first
    // (the program ending with a guide open); the launcher deletes what is left of them.
    QPointer<AboutWindow> About;
    QPointer<WalkthroughWindow> Walk;
};
