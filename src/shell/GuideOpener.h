#pragma once

class QWidget;

// What the main window needs to open the guide windows, each shown modally: the call returns
// when it closes. Start-up supplies the real windows (GuideLauncher); tests supply their own.
class GuideOpener {
public:
    virtual ~GuideOpener() = default;

    // The walkthrough of the part in Globals().SelectedPart.
    virtual void ShowWalkthrough(QWidget *opener) = 0;
    // A new ablution window for Globals().SelectedPart ("dAbdest" or "dGusl").
    virtual void ShowAblution(QWidget *opener) = 0;
    virtual void ShowAbout(QWidget *opener) = 0;
    // The recordings window ("Sesler"), where the user records or imports the recitations.
    virtual void ShowRecordings(QWidget *opener) = 0;
    // Opens and at once closes the start-up recitation in the walkthrough's player, so that the
    // player is ready; nothing is played.
    virtual void PrimeRecitation() = 0;
};
