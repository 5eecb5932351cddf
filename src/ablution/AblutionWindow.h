#pragma once

#include "AblutionWalk.h"
#include "guides/GuideOpener.h"

#include <QDialog>
#include <QImage>

#include <array>

class GradientButton;
class PictureBox;
class QAction;
class QPlainTextEdit;
class Shape;
class TextLabel;

// The ablution window: walks the nine acts of ablution (a drawing and its text each), or, when
// opened for full ablution ("dGusl"), shows the scrolling text page on full ablution instead.
// A new window is made for every opening and shown modally; each activation starts the walk
// again at its first position. It lies over the main window from its top-left corner.
class AblutionWindow : public QDialog {
    Q_OBJECT

public:
    // Walks `guide`; its "?" opens the about window through `guides`.
    AblutionWindow(AblutionGuide guide, GuideOpener &guides, QWidget *opener = nullptr);

    GradientButton *dBaslikA = nullptr;
    GradientButton *dHakkinda = nullptr;
    GradientButton *dKucult = nullptr;
    GradientButton *dKapat = nullptr;
    Shape *Shape11 = nullptr;
    QWidget *Panel1 = nullptr;
    GradientButton *dBaslik = nullptr;
    GradientButton *dBasaDon = nullptr;
    GradientButton *dGeri = nullptr;
    GradientButton *dileri = nullptr;
    PictureBox *iResim = nullptr;
    TextLabel *lTatbik = nullptr;
    QPlainTextEdit *mGusl = nullptr;

    QAction *Kapat = nullptr;
    QAction *aileri = nullptr;
    QAction *aGeri = nullptr;
    QAction *aGeriAS = nullptr;

    const AblutionWalk &Walk() const { return Acts; }
    // The picture of slot 1..9 as loaded at creation (null when it could not be loaded).
    const QImage &StepPicture(int slot) const;

    void FormActivate();
    void dileriClick();
    void dGeriClick();
    void dBasaDonClick();
    void KapatExecute();
    void dKapatClick();
    void dKucultClick();
    void dHakkindaClick();

protected:
    bool event(QEvent *event) override;

private:
    void BuildControls();
    void BuildActions();
    void FormCreate();
    void Render(const AblutionView &view);

    AblutionGuide Guide;
    GuideOpener &Guides;
    AblutionWalk Acts;
    std::array<QImage, AblutionWalk::PillarCount> StepPictures;
    QWidget *Opener = nullptr;
    bool DeactivatedToOutside = false;
};
