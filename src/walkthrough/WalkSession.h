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
    int Total = 0;         // the steps of the part the step belongs to
    QString PartTitle;     // the part the step belongs to ("Sabah Namazının Sünneti")
    QString Caption;       // the step caption strip
    QString Instruction;   // the instruction text
    QString TextLabel;     // the intention sentence or the transliteration, over the text picture
    PictureSlot TextPicture = PictureSlot::None; // the picture of the recited text
    QString TextReading;   // the recited text in Latin letters, for the picture and its reading
    PictureSlot Posture = PictureSlot::None;
    PictureSlot CloseUp = PictureSlot::None;
    bool ListenShown = false;
    // The step recites a text whose recording is not there, while recitations are wanted.
    bool VoiceMissing = false;

    // The part's last step: the prayer is complete.
    bool IsLast() const { return Step > 0 && Step == Total; }

    bool operator==(const StepView &) const = default;
};

// One walk through a prayer part, or through all the parts of a prayer time: the plan, the step
// shown, the reading toggle, the recitations and the automatic run with its wait timer. It
// takes the user's commands and tells every change of what is to be shown.
class WalkSession : public QObject {
    Q_OBJECT

public:
    // The automatic run: not running, running, or paused on a step, to go on from there.
    enum class RunState { Stopped, Running, Paused };
    Q_ENUM(RunState)
    // A step lasting at least this long in the run, silent, shows the time it has left.
    static constexpr int LongStep = 10000;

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
    // Goes to the part's step `step` (from 1), the first or the last; a step outside the plan
    // changes nothing. They stop the automatic run.
    void GoTo(int step);
    void First() { GoTo(1); }
    void Last() { GoTo(static_cast<int>(PlanSteps.size())); }
    void Listen();
    void ToggleReading();
    void Run();
    void Stop();
    // The run key: starts the run, pauses it while it runs, and goes on with a paused one.
    void ToggleRun();
    // Holds the run on its step: the recitation stops, the step's time left is kept.
    void Pause();
    // Goes on with a paused run for the time its step had left, its recitation heard again.
    void Resume();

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
    RunState CurrentRunState() const;
    // The time a long silent step of the run has left, in milliseconds; nothing for any other.
    std::optional<int> SilentTimeLeft() const;
    // The captions and the instructions of the part's steps, in their order.
    QStringList StepCaptions() const;
    QStringList StepInstructions() const;
    bool ReadingShown() const { return Reading; }

signals:
    // A step was shown anew: its texts belong on screen before its pictures.
    void StepShown(const StepView &view);
    // Something else of the view changed (a start afresh, the reading toggle).
    void ViewChanged(const StepView &view);
    // A recitation could not be played; told once per file in a walk.
    void PlaybackFailed(const QString &message);
    // Recitations are not heard (no sound device, or it went away): true once at each loss;
    // false when they are heard again, or the walk starts afresh.
    void SoundUnheard(bool unheard);
    // The automatic run started, paused, went on or stopped.
    void RunStateChanged(WalkSession::RunState state);
    // The next step was asked on the part's last one.
    void EndReached();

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
    int InstructionLineOfStep() const { return InstructionLineOf(Current()); }
    int InstructionLineOf(const Step &step) const;
    QString CaptionOf(const Step &step) const;
    void SetRunning(bool running, bool paused);
    bool VoiceMissingOfStep() const;
    int StepDuration() const;
    void CancelReplay();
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
    bool Paused = false;
    int PausedLeft = 0; // the time the paused step had left
    // The run has stepped back to show the step on screen again at its first tick, not yet come.
    bool ReplayDue = false;
    bool VoiceWanted = false; // a step without its recording says so
    bool Reading = false;
    StepView Shown;
    QString PlayingFile;
    RecitationOutput::Playback Playing = 0; // the playback of the step's recitation; 0 for none
    int PlayingStep = 0;
    bool Audible = false; // the playback under way reaches a sound device
    bool Holding = false; // the step's time is over and its recitation still heard
    bool Unheard = false;
    QSet<QString> FailedFiles;
};
