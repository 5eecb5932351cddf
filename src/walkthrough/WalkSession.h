#pragma once

#include "knowledge/GuideRequest.h"
#include "knowledge/PrayerPillars.h"
#include "knowledge/RecitationLibrary.h"
#include "knowledge/PrayerPlan.h"
#include "walkthrough/RecitationOutput.h"

#include <QObject>
#include <QRandomGenerator>
#include <QSet>
#include <QString>
#include <QStringList>

#include <optional>
#include <span>
#include <vector>

class WalkTimer;

// Everything the walkthrough shows: what each of its places holds right now.
struct StepView {
    int Step = 0;          // position in the plan of the step shown, 0 before the first
    QString PartTitle;     // the part the step belongs to ("Sabah Namazının Sünneti")
    QString Caption;       // the step caption strip
    QString Instruction;   // the instruction text
    QString TextLabel;     // the intention sentence or the transliteration, over the text picture
    PictureSlot TextPicture = PictureSlot::None; // the picture of the recited text
    QString TextReading;   // the recited text in Latin letters, for the picture and its reading
    PictureSlot Posture = PictureSlot::None;
    PictureSlot CloseUp = PictureSlot::None;
    bool ListenShown = false;

    bool operator==(const StepView &) const = default;
};

// One walk through a prayer part, or through all the parts of a prayer time: the plan, the step
// shown, the reading toggle, the recitations and the automatic run with its wait timer. It
// takes the user's commands and tells every change of what is to be shown.
class WalkSession : public QObject {
    Q_OBJECT

public:
    // `instructionLines` are the instruction texts the catalogue and the transliterations point
    // into; the timer ticks the automatic run; the recitations are the files of `library` and
    // play on `recitations`.
    WalkSession(QStringList instructionLines, WalkTimer &timer, RecitationLibrary library, RecitationOutput &recitations,
                QObject *parent = nullptr);

    // Starts the walk afresh: a part shows its first step; a whole time starts the automatic run,
    // whose first tick shows the first step of its first part. `seed` varies the suras.
    void Start(const WalkRequest &request, quint32 seed);

    // The pause after a recitation that outlasted its step's time, before the run shows the next step.
    static constexpr int PauseAfterRecitation = 1000;

    // The user's requests; Next and Previous stop the automatic run. Leaving a step, or stopping
    // the run, stops the step's recitation.
    void Next() { Forward(false); }
    void Previous();
    void Listen();
    void ToggleReading();
    void Run();
    void Stop();

    // A tick of the wait timer: the run's next step, into the next part of the time at the end
    // of a part, or the end of the run.
    void Tick();
    // The player's reports: a playback ran to its end; a playback turned out unplayable; whether
    // its playbacks reach a sound device.
    void RecitationEnded(RecitationOutput::Playback playback);
    void RecitationFailed(RecitationOutput::Playback playback, const QString &message);
    void RecitationHeard(bool heard);

    const StepView &View() const { return Shown; }
    // The steps of the part being walked; empty while a whole time's run has not reached its first part.
    const std::vector<Step> &Plan() const { return PlanSteps; }
    // The part being walked: the chosen one, or the part of the time the run has reached.
    std::optional<PrayerPart> CurrentPart() const { return Part; }
    int CurrentStep() const { return StepNo; }
    bool AutoRun() const { return Running; }
    bool ReadingShown() const { return Reading; }

signals:
    // A step was shown anew: its texts belong on screen before its pictures.
    void StepShown(const StepView &view);
    // Something else of the view changed (a start afresh, the reading toggle).
    void ViewChanged(const StepView &view);
    // A recitation could not be played; told once per file in a walk.
    void PlaybackFailed(const QString &message);
    // Recitations are not heard (no sound device, or it went away): true at most once per walk;
    // false when they are heard again, or the walk starts afresh.
    void SoundUnheard(bool unheard);

private:
    void WalkPart(PrayerPart part);
    void Forward(bool byRun);
    void StopRun();
    void StopRecitation();
    bool StepRecitationHeard() const;
    void ForgetUnheard();
    void DisplayStep();
    void PlayStep();
    void ReportFailure(const QString &file, const QString &message);
    const Step &Current() const { return PlanSteps[static_cast<std::size_t>(StepNo - 1)]; }
    const PrayerPillar &Entry() const { return Pillars[Current().What]; }
    PictureSlot TextPictureOfStep() const;
    // The instruction of the step shown: a kind's own line, or its line for a first sitting.
    int InstructionLineOfStep() const;
    QString StepCaption() const;
    QString Line(int n) const;
    // The transliteration of a text picture; empty for those without one (the qibla and the iqâmah).
    QString ReadingOf(PictureSlot slot) const;
    bool CanBeHeard() const;

    QStringList InstructionLines;
    WalkTimer &Timer;
    const RecitationLibrary Library;
    RecitationOutput &Recitations;

    PrayerPillars Pillars;
    QRandomGenerator Random;
    WalkOptions Options;
    std::optional<PrayerPart> Part;
    std::vector<Step> PlanSteps;
    // The parts of the time the automatic run walks, and the position of the part it goes on
    // with when the part being walked is finished.
    std::span<const PrayerPart> TimeParts;
    std::size_t NextTimePart = 0;
    int StepNo = 0;
    int Interval = 1;
    bool Running = false;
    bool Reading = false;
    StepView Shown;
    QString PlayingFile;
    RecitationOutput::Playback Playing = 0; // the playback of the step's recitation; 0 for none
    int PlayingStep = 0;
    bool Audible = false; // the playback under way reaches a sound device
    bool Holding = false; // the step's time is over and its recitation still heard
    bool ToldUnheard = false;
    bool Unheard = false;
    QSet<QString> FailedFiles;
};
