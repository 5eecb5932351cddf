#pragma once

#include "guides/GuideOpener.h"
#include "platform/AudioOutput.h"
#include "walkthrough/PrayerPictures.h"
#include "walkthrough/RecitationOutput.h"
#include "walkthrough/TextMeanings.h"
#include "walkthrough/WalkSession.h"
#include "walkthrough/WalkTimer.h"

#include <QDialog>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>

class GradientButton;
class PictureBox;
class PlaybackClock;
class QAction;
class QScrollArea;
class RecitationPlayer;
class Shape;
class SoundNotice;
class TextLabel;

// The walkthrough window: shows the walk of the selected prayer part (or a whole prayer time)
// step by step, with its posture, the picture of the recited text, the instruction, a close-up
// and the recitation, and hands the user's keys and clicks to the walk. Created once; shown
// modally with exec() each time the main window opens a walk, and every activation starts the
// walk afresh.
class WalkthroughWindow : public QDialog {
    Q_OBJECT

public:
    // Its "?" opens the about window through `guides`.
    explicit WalkthroughWindow(GuideOpener &guides, QWidget *parent = nullptr);
    // Recitations timed by `clock` (the window's player owns it) and heard through `openOutput`;
    // the recited texts explained by `meanings`.
    WalkthroughWindow(GuideOpener &guides, PlaybackClock *clock, AudioOutputOpener openOutput,
                      TextMeanings meanings = TextMeanings::Shipped(), QWidget *parent = nullptr);

    // What the window walks when it is next shown.
    void Start(const WalkRequest &request);
    // Opens and at once closes the start-up recitation in the player, so that the player is
    // ready; nothing is played.
    void PrimeRecitation();
    ~WalkthroughWindow() override;

    // The recitation player; start-up also opens and closes a file in it.
    RecitationPlayer *mpSes;

    // Window chrome.
    GradientButton *dBaslikA;
    GradientButton *dHakkinda;
    GradientButton *dKucult;
    GradientButton *dKapat;
    Shape *Shape11;
    QWidget *Panel1;
    // Working controls, inside Panel1.
    GradientButton *dBaslik;
    GradientButton *dBasaDon;
    GradientButton *dSureOku;
    GradientButton *dAnlam;
    GradientButton *dSes;
    GradientButton *dGeri;
    GradientButton *dileri;
    GradientButton *dYurut;
    GradientButton *dYaziOku;
    PictureBox *iAyetdua;
    TextLabel *lAyetDua;
    // The meaning of the recited text, in place of its picture or reading while chosen.
    QScrollArea *sbAnlam;
    TextLabel *lAnlam;
    PictureBox *iResim;
    TextLabel *lTatbik;
    PictureBox *iEk;
    // The line that says the recitations are not heard.
    SoundNotice *lSesUyari;
    // The wait timer of the automatic run.
    QTimer tmrBekle;
    // Actions with their shortcuts.
    QAction *Kapat;
    QAction *aileri;
    QAction *aGeri;
    QAction *aGeriAS;
    QAction *aSes;
    QAction *aSureOku;
    QAction *aAnlam;
    QAction *aYurut;

    PrayerPictures Pictures;

    WalkSession &Session() { return Walk; }
    // Whether the meanings of the recited texts are chosen instead of their pictures.
    bool MeaningChosen() const { return MeaningOn; }
    // The box that reports a recitation the media system could not play, while it is open.
    QMessageBox *MediaErrorBox() const { return ErrorBox; }

public slots:
    void FormActivate();
    void dileriClick();
    void dGeriClick();
    void dSureOkuClick();
    void dAnlamClick();
    void dBasaDonClick();
    void KapatExecute();
    void dKapatClick();
    void dKucultClick();
    void dHakkindaClick();
    void dSesClick();
    void dYurutClick();
    void mpSesNotify();

protected:
    bool event(QEvent *e) override;
    void showEvent(QShowEvent *e) override;
    void done(int result) override;

private:
    void FormCreate();
    void FormClose();
    void CreateControls();
    void CreateMeaningPlace();
    void CreateActions();
    void Render(const StepView &view, bool newStep);
    void ShowMeaning(const StepView &view);
    void ShowMediaError(const QString &message);

    GuideOpener &Guides;
    WalkRequest Request;
    EventLoopWalkTimer WaitTimer;
    PlayerRecitationOutput Recitations;
    WalkSession Walk;
    const TextMeanings Meanings;
    // The user's choice of the meaning over the picture; it stays from step to step, and for
    // the window's life.
    bool MeaningOn = false;
    // The picture slots the posture and close-up images show.
    int ShownPosture = 0;
    int ShownCloseUp = 0;
    QPointer<QMessageBox> ErrorBox;
    bool ActivationPending = false;
};
