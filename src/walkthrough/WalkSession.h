#pragma once

#include "guides/GuideRequest.h"
#include "walkthrough/PrayerPillars.h"
#include "walkthrough/PrayerPlan.h"

#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>

class RecitationOutput;
class WalkTimer;


// Everything the walkthrough shows: what each of its places holds right now.
struct StepView {
    int Step = 0;          // position in the plan of the step shown, 0 before the first
    QString PartTitle;     // the part the step belongs to ("Sabah Namazının Sünneti")
    QString Caption;       // the step caption strip
    QString Instruction;   // the instruction text
    QString TextLabel;     // the intention sentence or the transliteration, over the text picture
    int TextPicture = 0;   // picture slot of the recited text, 0 = none
    QString TextReading;   // the recited text in Latin letters, for the picture and its reading
    int Posture = 0;       // picture slot of the posture, 0 = none
    int CloseUp = 0;       // picture slot of the close-up, 0 = none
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
    // into; the timer ticks the automatic run; the recitations play on `recitations`.
    WalkSession(QStringList instructionLines, WalkTimer &timer, RecitationOutput &recitations,
                QObject *parent = nullptr);

    // The part key ("dv1f") or time key ("dv1") that the next Restart walks.
    void Choose(const QString &key) { Part = key; }
    // Starts the walk afresh: a part shows its first step; a whole time starts the automatic run,
    // whose first tick shows the first step of its first part. `seed` varies the suras.
    void Restart(const WalkOptions &options, quint32 seed);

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
    // The player's report that a playback ran to its end.
    void RecitationEnded();
    // The player's report that the file being played turned out unplayable.
    void RecitationFailed(const QString &message);
    // The player's report whether its playbacks reach a sound device.
    void RecitationHeard(bool heard);

    const StepView &View() const { return Shown; }
    const PrayerPlan &Plan() const { return PlanValue; }
    // The part being walked: the chosen one, or the part of the time the run has reached.
    const QString &CurrentPart() const { return Part; }
    int CurrentStep() const { return Step; }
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
    void Forward(bool byRun);
    void StopRun();
    void StopRecitation();
    bool StepRecitationHeard() const;
    void ForgetUnheard();
    void DisplayStep();
    void PlayStep();
    void ReportFailure(const QString &file, const QString &message);
    int PillarAt(int step) const;
    const PrayerPillar &Entry() const { return PillarsValue[PillarAt(Step)]; }
    int TextPictureOfStep() const;
    // The instruction of the step shown: a kind's own line, or its line for a first sitting.
    int InstructionLineOfStep() const;
    QString StepCaption() const;
    QString SuraFile() const;
    QString Line(int n) const;
    // The text pictures that have a transliteration, and that transliteration (empty for the
    // others: the qibla and the iqâmah).
    static bool HasReading(int slot);
    QString ReadingOf(int slot) const;
    bool CanBeHeard() const;

    QStringList InstructionLines;
    WalkTimer &Timer;
    RecitationOutput &Recitations;

    PrayerPillars PillarsValue;
    PrayerPlan PlanValue;
    WalkOptions Options;
    QString Part;
    int Step = 0;
    int Interval = 1;
    bool Running = false;
    bool Reading = false;
    StepView Shown;
    QString PlayingFile;
    int PlayingStep = 0; // the step whose recitation plays; 0 for none
    bool Holding = false; // the step's time is over and its recitation still heard
    bool ToldUnheard = false;
    bool Unheard = false;
    QSet<QString> FailedFiles;
};
