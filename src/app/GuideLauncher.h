#pragma once

#include "shell/GuideOpener.h"

#include <QPointer>

class QDialog;
class RecitationPlayer;

// The guide windows of the running program: the walkthrough window made at start-up, a new
// ablution window for every opening, the registered about window and a new recordings window
// for every opening.
class GuideLauncher : public GuideOpener {
public:
    void SetWalkthrough(QDialog *walkthrough, RecitationPlayer *player);

    void ShowWalkthrough(QWidget *opener) override;
    void ShowAblution(QWidget *opener) override;
    void ShowAbout(QWidget *opener) override;
    void ShowRecordings(QWidget *opener) override;
    void PrimeRecitation() override;

private:
    QPointer<QDialog> Walkthrough;
    RecitationPlayer *Player = nullptr;
};
