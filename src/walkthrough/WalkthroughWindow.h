#pragma once

#include "walkthrough/PrayerPictures.h"
#include "walkthrough/PrayerPillars.h"
#include "walkthrough/PrayerPlan.h"

#include <QDialog>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>

class CenteredImage;
class FrameShape;
class QAction;
class QLabel;
class QPlainTextEdit;
class RecitationPlayer;
class GradientButton;

// The walkthrough window: shows the selected prayer part (or a whole prayer time) step by step,
// with its posture, the picture of the recited text, the instruction, a close-up and the
// recitation; stepped by hand or by the automatic run. Created once; shown modally with exec()
// each time the main window opens a walk, and every activation starts the walk afresh.
class WalkthroughWindow : public QDialog, private WalkHost {
    Q_OBJECT

public:
    explicit WalkthroughWindow(QWidget *parent = nullptr);
    ~WalkthroughWindow() override;

    // The recitation player; start-up also opens and closes a file in it.
    RecitationPlayer *mpSes;

    // Window chrome.
    GradientButton *dBaslikA;
    GradientButton *dHakkinda;
    GradientButton *dKucult;
    GradientButton *dKapat;
    FrameShape *Shape11;
    QWidget *Panel1;
    // Working controls, inside Panel1.
    GradientButton *dBaslik;
    GradientButton *dBasaDon;
    GradientButton *dSureOku;
    GradientButton *dSes;
    GradientButton *dGeri;
    GradientButton *dileri;
    GradientButton *dYurut;
    GradientButton *dYaziOku;
    CenteredImage *iAyetdua;
    QLabel *lAyetDua;
    CenteredImage *iResim;
    QLabel *lTatbik;
    CenteredImage *iEk;
    QPlainTextEdit *mYazi;
    // The wait timer of the automatic run.
    QTimer tmrBekle;
    // Actions with their shortcuts.
    QAction *Kapat;
    QAction *aileri;
    QAction *aGeri;
    QAction *aGeriAS;
    QAction *aSes;
    QAction *aSureOku;
    QAction *aYurut;

    // The walk.
    PrayerPictures Pictures;
    PrayerPillars Pillars;
    PrayerPlan Plan;
    int CurrentStep = 0;
    int ShownPosture = 0;
    bool AutoRun = false;
    bool ReadingShown = false;

    // Line n of the instruction texts; empty beyond the last line.
    QString InstructionLine(int n) const;
    // The step caption of the current step.
    QString StepCaption() const;
    // The box that reports a recitation the media system could not play, while it is open.
    QMessageBox *MediaErrorBox() const { return ErrorBox; }

public slots:
    void FormActivate();
    void dileriClick();
    void dGeriClick();
    void dSureOkuClick();
    void dBasaDonClick();
    void KapatExecute();
    void dKapatClick();
    void dKucultClick();
    void dHakkindaClick();
    void dSesClick();
    void dYurutClick();
    void tmrBekleTimer();
    void mpSesNotify();

protected:
    bool event(QEvent *e) override;
    void showEvent(QShowEvent *e) override;
    void done(int result) override;

private:
    // WalkHost: the state the plan builder starts a whole-time walk with.
    void SetAutoRun(bool on) override { AutoRun = on; }
    int GetCurrentStep() const override { return CurrentStep; }
    void SetCurrentStep(int step) override { CurrentStep = step; }
    void SetShownPosture(int slot) override { ShownPosture = slot; }
    void EnableWaitTimer() override { tmrBekle.start(); }

    void FormCreate();
    void FormClose();
    void CreateControls();
    void CreateActions();
    void StepForward(bool byWindow);
    void StepBack(bool byWindow);
    void DisplayStep();
    void ShowExtraPicture(const PrayerPillar &entry);
    void ShowTextPicture(int slot);
    void StopAutoRun();
    QString SuraFile() const;
    void ShowMediaError(const QString &message);

    QPointer<QMessageBox> ErrorBox;
    bool ActivationPending = false;
};
