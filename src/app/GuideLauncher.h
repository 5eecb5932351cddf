#pragma once

#include "guides/GuideOpener.h"

#include <memory>

class AboutWindow;
class WalkthroughWindow;

// The guide windows of the running program: the about and walkthrough windows, made once and
// kept for the whole run, a new ablution window and a new recordings window for every opening.
// The long-lived windows are made by MakeWindows, which start-up calls once the main window is on
// the screen, or by the first guide asked for before that.
class GuideLauncher : public GuideOpener {
public:
    GuideLauncher();
    ~GuideLauncher() override;

    // Makes the about window (registering it) and then the walkthrough window, which loads its
    // pictures; nothing when they are made already.
    void MakeWindows();
    WalkthroughWindow *Walkthrough() const { return Walk.get(); }

    void OpenWalk(const WalkRequest &request, QWidget *over, Closed closed) override;
    void OpenAblution(AblutionGuide guide, QWidget *over, Closed closed) override;
    void OpenAbout(QWidget *over, Closed closed) override;
    void OpenRecordings(QWidget *over, Closed closed) override;
    void PrimeRecitation() override;

private:
    std::unique_ptr<AboutWindow> About;
    std::unique_ptr<WalkthroughWindow> Walk;
};
