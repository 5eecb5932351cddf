#pragma once

#include "AblutionWalk.h"
#include "components/GuideChrome.h"
#include "guides/GuideOpener.h"

#include <QDialog>
#include <QImage>

#include <array>

class GradientButton;
class PictureBox;
class QPlainTextEdit;
class Shape;
class StepAnnouncer;
class TextLabel;

// The ablution window: walks the nine acts of ablution (a drawing and its text each), or, opened
// for full ablution, shows the scrolling text page on full ablution instead. A new window is
// made for every opening; it lies over its opener from the opener's top-left corner and starts
// its walk at the first act, and again when the about window that its "?" opened has closed.
class AblutionWindow : public QDialog {
    Q_OBJECT

public:
    // Walks `guide`; its "?" opens the about window through `guides`.
    AblutionWindow(AblutionGuide guide, GuideOpener &guides, QWidget *opener = nullptr);

private:
    friend struct AblutionLayout;

    void BuildControls();
    void BuildFullAblutionText();
    void BindKeys();
    void LoadPictures();
    void StartWalk();
    void ShowFullAblutionPage();
    void ShowNextStep();
    void ShowPreviousStep();
    void ShowStep(const AblutionView &view);
    void OpenAbout();
    void BackToMainWindow();
    void MinimizeProgram();
    void EndProgram();

    const AblutionGuide Guide;
    GuideOpener &Guides;
    AblutionWalk Acts;
    // The drawings of the nine acts, slot k at index k - 1, as loaded at creation (null when one
    // could not be loaded).
    std::array<QImage, AblutionWalk::PillarCount> StepPictures;

    // The white panel of the chrome, which holds the working controls, and its caption band.
    QWidget *Panel = nullptr;
    GradientButton *Caption = nullptr;
    GradientButton *PreviousButton = nullptr;
    GradientButton *NextButton = nullptr;
    PictureBox *Drawing = nullptr;
    TextLabel *StepText = nullptr;
    StepAnnouncer *Announcer = nullptr;
    QPlainTextEdit *FullAblutionText = nullptr;
};
