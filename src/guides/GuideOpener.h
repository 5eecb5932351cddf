#pragma once

#include "knowledge/GuideRequest.h"

#include <functional>

class QWidget;

// Opens the guide windows. Each opens over the window that asked (`over`), modal to it, and the
// call returns at once; when the guide window has closed, the window that asked has the keyboard
// again (with or without a window manager to give it back) and `closed` runs. Start-up supplies
// the real windows (GuideLauncher); tests supply their own.
class GuideOpener {
public:
    using Closed = std::function<void()>;

    virtual ~GuideOpener() = default;

    virtual void OpenWalk(const WalkRequest &request, QWidget *over, Closed closed) = 0;
    virtual void OpenAblution(AblutionGuide guide, QWidget *over, Closed closed) = 0;
    virtual void OpenAbout(QWidget *over, Closed closed) = 0;
    // The recordings window ("Sesler"), where the user records or imports the recitations.
    virtual void OpenRecordings(QWidget *over, Closed closed) = 0;
    // The "Ezber" window, where the learner practises the texts of the prayer by heart.
    virtual void OpenMemorize(QWidget *over, Closed closed) = 0;
    // Readies the walkthrough's player with the start-up recitation, so that the first
    // recitation of a walk starts at once; nothing is played.
    virtual void PrimeRecitation() = 0;
};
