#pragma once

#include "components/GuideChrome.h"
#include "guides/GuideOpener.h"
#include "platform/AudioOutput.h"
#include "knowledge/PrayerPictures.h"
#include "walkthrough/RecitationOutput.h"
#include "knowledge/TextMeanings.h"
#include "help/Glossary.h"
#include "walkthrough/WalkSession.h"
#include "walkthrough/WalkTimer.h"

#include <QDialog>
#include <QPointer>
#include <QTimer>

class DataFolder;
class GradientButton;
class PictureBox;
class PlaybackClock;
class QMessageBox;
class QScrollArea;
class RecitationPlayer;
class SoundModule;
class SoundNotice;
class StepAnnouncer;
class TextLabel;

// The walkthrough window: shows the walk of a prayer part (or a whole prayer time) step by step,
// with its posture, the picture of the recited text, the instruction, a close-up and the
// recitation, and hands the user's keys and clicks to the walk. Created once; the opener starts
// a walk in it and opens it over the main window each time the user chooses a part.
class WalkthroughWindow : public QDialog {
    Q_OBJECT

public:
    // Its "?" opens the about window through `guides`; the pictures are read from the res folder
    // of `dataFolder`, the recitations are the files of `library`, played through `sound`.
    WalkthroughWindow(GuideOpener &guides, const DataFolder &dataFolder, RecitationLibrary library, SoundModule &sound,
                      QWidget *parent = nullptr);
    // Recitations timed by `clock` (the window's player owns it) and heard through `openOutput`;
    // the recited texts explained by `meanings`.
    WalkthroughWindow(GuideOpener &guides, const DataFolder &dataFolder, RecitationLibrary library, SoundModule &sound,
                      PlaybackClock *clock, AudioOutputOpener openOutput, TextMeanings meanings = TextMeanings::Shipped(),
                      QWidget *parent = nullptr);
    ~WalkthroughWindow() override;

    // Starts the walk of `request` afresh, at once: a part shows its first step, a whole time
    // starts its automatic run.
    void Start(const WalkRequest &request);
    // Readies the recitation player with the start-up recitation, so that the first recitation
    // of a walk starts at once; nothing is played.
    void PrimeRecitation();

    // The walk on screen.
    WalkSession &Session() { return Walk; }
    const PrayerPictures &Pictures() const { return PictureStore; }

protected:
    void done(int result) override;

private:
    void BuildControls();
    void BuildMeaningPlace();
    void BindKeys();
    void PlaceOverOpener();

    void ShowNextStep();
    void ShowPreviousStep();
    void ShowFirstStep();
    void ShowLastStep();
    void OpenStepList();
    void OpenGlossary();
    void GoToChosenStep(int result);
    void ToggleReading();
    void ToggleMeaning();
    void Listen();
    void RunAutomatically();
    void BackToMainWindow();
    void OpenAbout();
    void RestartAfterAbout();
    void MinimizeProgram();
    void EndProgram();

    void ShowStep(const StepView &view, bool newStep);
    void ShowMeaning(const StepView &view);
    void SayStep(const StepView &view);
    void SayTextPlace(const StepView &view);
    void SayUnheard(bool unheard);
    void SayEnd();
    void ShowRunState(WalkSession::RunState state);
    void ShowTimeLeft();
    void ShowMediaError(const QString &message);

    // Window chrome, as the chrome made it: the title bar's buttons, the panel that holds the
    // working controls, and its top row.
    GradientButton *AboutButton = nullptr;
    GradientButton *MinimizeButton = nullptr;
    GradientButton *CloseButton = nullptr;
    QWidget *Panel = nullptr;
    GradientButton *CaptionBand = nullptr;
    GradientButton *BackButton = nullptr;
    // Working controls, inside the panel.
    GradientButton *ReadingButton = nullptr;
    GradientButton *MeaningButton = nullptr;
    GradientButton *ListenButton = nullptr;
    GradientButton *PreviousButton = nullptr;
    GradientButton *NextButton = nullptr;
    GradientButton *RunButton = nullptr;
    GradientButton *ReadTextStrip = nullptr;
    PictureBox *TextPictureBox = nullptr;
    TextLabel *TextPictureLabel = nullptr;
    // The meaning of the recited text, in place of its picture or reading while chosen.
    QScrollArea *MeaningPlace = nullptr;
    TextLabel *MeaningLabel = nullptr;
    PictureBox *PosturePicture = nullptr;
    TextLabel *InstructionLabel = nullptr;
    PictureBox *CloseUpPicture = nullptr;
    // The line that says the recitations are not heard.
    SoundNotice *SoundNoticeLine = nullptr;
    // Where the learner is: "Adım 7 / 44", the line that ends the prayer on its last step, the
    // time a long silent step of the run has left, and why a step that recites is silent.
    TextLabel *CounterLabel = nullptr;
    TextLabel *EndLabel = nullptr;
    TextLabel *TimeLeftLabel = nullptr;
    TextLabel *MissingVoiceLabel = nullptr;
    // What a screen reader says after each key.
    StepAnnouncer *Announcer = nullptr;

    GuideOpener &Guides;
    const RecitationLibrary Library;
    RecitationPlayer *Player;
    // The wait timer of the automatic run.
    QTimer RunTimer;
    // Counts the time left down while the run shows a long silent step.
    QTimer TimeLeftTimer;
    EventLoopWalkTimer WaitTimer;
    PlayerRecitationOutput Recitations;
    WalkSession Walk;
    const TextMeanings Meanings;
    const Glossary Terms = Glossary::Shipped();
    PrayerPictures PictureStore;
    WalkRequest Request;
    // The user's choice of the meaning over the picture; it stays from step to step, and for
    // the window's life.
    bool MeaningOn = false;
    // The picture slots the posture and close-up images show.
    PictureSlot ShownPosture = PictureSlot::None;
    PictureSlot ShownCloseUp = PictureSlot::None;
    QPointer<QMessageBox> ErrorBox;
};
