#include "WalkSession.h"

#include "recordings/RecitationLibrary.h"
#include "walkthrough/RecitationOutput.h"
#include "walkthrough/WalkTimer.h"

#include <cmath>
#include <utility>

namespace {

constexpr int FirstTransliterated = 13;
constexpr int LastTransliterated = 42;

// The interval of the first tick after a start afresh.
constexpr int FirstInterval = 1;

// The close-up picture shown beside a posture; 0 for none.
int CloseUpSlot(int posture)
{
    switch (posture) {
    case 1:
        return 2;
    case 3:
        return 4;
    case 7:
        return 58;
    case 8:
        return 56;
    case 44:
        return 55;
    case 47:
        return 57;
    default:
        return 0;
    }
}

} // namespace

WalkSession::WalkSession(QStringList instructionLines, WalkTimer &timer, RecitationOutput &recitations,
                         QObject *parent)
    : QObject(parent), InstructionLines(std::move(instructionLines)), Timer(timer), Recitations(recitations)
{
    Timer.SetTick([this] { Tick(); });
}

void WalkSession::Restart(const WalkOptions &options, quint32 seed)
{
    Options = options;
    PlanValue.Seed(seed);
    StopRun();
    StopRecitation();
    Step = 0;
    Reading = false;
    Interval = FirstInterval;
    FailedFiles.clear();
    ToldUnheard = false;
    ForgetUnheard();
    Shown.Step = 0;
    Shown.Instruction.clear();
    Shown.ListenShown = false;
    Shown.Posture = 0;
    Shown.TextPicture = 0;
    Shown.TextReading.clear();
    Shown.PartTitle.clear();
    PillarsValue.ErkaniTanimla(Options.Woman);
    if (PlanValue.VaktinNamazlariniTanimla(Part)) {
        // A whole time: the run's first tick shows the first step of its first part.
        Running = true;
        Step = 1;
        Timer.Start(Interval);
        emit ViewChanged(Shown);
        return;
    }
    PlanValue.ErkanSirasiniTanimla(Part, Options.Woman, Options.VarySuras);
    Shown.CloseUp = 0;
    emit ViewChanged(Shown);
    Forward(true);
}

int WalkSession::PillarAt(int step) const { return PlanValue.StepPillars[static_cast<std::size_t>(step)]; }

bool WalkSession::CanBeHeard() const { return Options.SoundOn && !Entry().Sound.isEmpty(); }

void WalkSession::Forward(bool byRun)
{
    if (Running && !byRun)
        StopRun();
    if (Step >= PlanValue.StepTotal)
        return;
    StopRecitation();
    ++Step;
    DisplayStep();
    Shown.ListenShown = CanBeHeard() && !Running;
    emit StepShown(Shown);
    if (CanBeHeard() && Running)
        PlayStep();
}

void WalkSession::Previous()
{
    // The first press during the run only stops it.
    if (Running) {
        Stop();
        return;
    }
    if (Step <= 1)
        return;
    StopRecitation();
    --Step;
    DisplayStep();
    Shown.ListenShown = CanBeHeard();
    emit StepShown(Shown);
}

void WalkSession::DisplayStep()
{
    const int pillar = PillarAt(Step);
    const PrayerPillar &entry = Entry();
    Reading = false;
    Shown.Step = Step;
    Shown.PartTitle = PlanValue.PartTitle;
    Shown.Caption = StepCaption();
    Shown.Instruction = Line(InstructionLineOfStep());
    Shown.Posture = entry.Posture;
    Shown.TextPicture = TextPictureOfStep();
    Shown.TextReading = ReadingOf(Shown.TextPicture);
    // From the closing praise on, the close-up of the prayer's last sitting stays.
    if (pillar < PillarClosingPraise)
        Shown.CloseUp = CloseUpSlot(entry.Posture);
    if (pillar == PillarIntention)
        Shown.TextLabel = QStringLiteral("Niyet ettim Allah rızası için bugünün ") + PlanValue.PartName
                          + QStringLiteral(" kılmaya, döndüm Kıbleye");
    else
        Shown.TextLabel.clear();
}

int WalkSession::TextPictureOfStep() const
{
    const int slot = PillarAt(Step) == PillarAdditionalSura ? PlanValue.PickSura(Step) : Entry().TextPicture;
    return slot < 1 ? 0 : slot;
}

int WalkSession::InstructionLineOfStep() const
{
    const PrayerPillar &entry = Entry();
    return PlanValue.StepSittings[static_cast<std::size_t>(Step)] == SittingKind::First ? entry.FirstSittingLine
                                                                                         : entry.InstructionLine;
}

QString WalkSession::StepCaption() const
{
    const int pillar = PillarAt(Step);
    const PrayerPillar &entry = Entry();
    QString caption = PlanValue.PartTitle;
    if (pillar > PillarOpeningTakbir && pillar < PillarClosingPraise)
        caption += QStringLiteral(" (") + QString::number(PlanValue.StepRakahs[static_cast<std::size_t>(Step)])
                   + QStringLiteral(".rekat)");
    if (!entry.Name.isEmpty())
        caption += QStringLiteral(" - ") + entry.Name;
    // Every sitting step of the prayer's last sitting, its Tehiyyât too, is the Ka'de-i Ahire.
    if (entry.Sitting && PlanValue.StepSittings[static_cast<std::size_t>(Step)] == SittingKind::Last)
        caption += QStringLiteral("-i Ahire");
    return caption;
}

QString WalkSession::Line(int n) const
{
    return n >= 0 && n < InstructionLines.size() ? InstructionLines[n] : QString();
}

bool WalkSession::HasReading(int slot) { return slot >= FirstTransliterated && slot <= LastTransliterated; }

QString WalkSession::ReadingOf(int slot) const
{
    return HasReading(slot) ? Line(slot + ReadingLineOffset) : QString();
}

void WalkSession::ToggleReading()
{
    const int slot = TextPictureOfStep();
    if (!HasReading(slot))
        return;
    Reading = !Reading;
    if (Reading) {
        Shown.TextPicture = 0;
        Shown.TextLabel = ReadingOf(slot);
    } else {
        Shown.TextLabel.clear();
        Shown.TextPicture = slot;
    }
    emit ViewChanged(Shown);
}

void WalkSession::Listen()
{
    if (Shown.ListenShown || Running)
        PlayStep();
}

QString WalkSession::SuraFile() const
{
    return RecitationLibrary::Standard().PathOrInstalled(SuraSounds(PlanValue.PickSura(Step)));
}

void WalkSession::PlayStep()
{
    const PrayerPillar &entry = Entry();
    if (entry.Sound.isEmpty())
        return;
    // The catalogue's entry only tells that the first sura's file is there; the sura of the
    // step's rak'ah is played.
    const QString file = PillarAt(Step) == PillarAdditionalSura ? SuraFile() : entry.Sound;
    if (FailedFiles.contains(file)) {
        // Already reported in this walk: not tried again, but the previous step falls silent.
        Recitations.Close();
        return;
    }
    PlayingFile = file;
    QString error;
    if (Recitations.Play(file, error))
        PlayingStep = Step;
    else
        ReportFailure(file, error);
}

void WalkSession::StopRecitation()
{
    if (PlayingStep != 0)
        Recitations.Close();
    PlayingStep = 0;
}

bool WalkSession::StepRecitationHeard() const
{
    return PlayingStep != 0 && PlayingStep == Step && Recitations.IsHeard(PlayingFile);
}

void WalkSession::RecitationFailed(const QString &message)
{
    PlayingStep = 0;
    // A held step goes on as if its recitation had ended.
    if (Holding) {
        Holding = false;
        Timer.Start(PauseAfterRecitation);
    }
    ReportFailure(PlayingFile, message);
}

void WalkSession::RecitationHeard(bool heard)
{
    if (heard) {
        ForgetUnheard();
        return;
    }
    if (ToldUnheard)
        return;
    ToldUnheard = true;
    Unheard = true;
    emit SoundUnheard(true);
}

void WalkSession::ForgetUnheard()
{
    if (!Unheard)
        return;
    Unheard = false;
    emit SoundUnheard(false);
}

void WalkSession::ReportFailure(const QString &file, const QString &message)
{
    if (FailedFiles.contains(file))
        return;
    FailedFiles.insert(file);
    emit PlaybackFailed(message);
}

void WalkSession::RecitationEnded()
{
    PlayingStep = 0;
    if (Holding) {
        // The same short pause follows every recitation that outlasted its step.
        Holding = false;
        Timer.Start(PauseAfterRecitation);
        return;
    }
    // Only the end of the sura recitation of the step on screen ends that step early.
    if (!Running || PillarAt(Step) != PillarAdditionalSura || !Recitations.IsEnding(SuraFile()))
        return;
    Timer.Stop();
    Tick();
    Recitations.RenewNotify();
}

void WalkSession::Run()
{
    if (Running || !TimeTable(Part).isEmpty())
        return;
    PlanValue.FillTimeParts(Part.left(3));
    for (int i = 1; i <= PlanValue.TimePartCount; ++i)
        if (PlanValue.TimeParts[static_cast<std::size_t>(i)] == Part)
            PlanValue.TimePartIndex = i;
    // The run's first tick shows the step on screen again, with its recitation.
    if (Step > 0)
        --Step;
    Running = true;
    Timer.Stop();
    Timer.Start(Interval);
}

void WalkSession::Stop()
{
    StopRun();
    StopRecitation();
}

void WalkSession::StopRun()
{
    Timer.Stop();
    Running = false;
    Holding = false;
}

void WalkSession::Tick()
{
    // A step's time is its least: a recitation still heard when it is over is never cut, the
    // step waits for its end.
    if (StepRecitationHeard()) {
        Holding = true;
        Timer.Stop();
        return;
    }
    if (Step >= PlanValue.StepTotal) {
        if (PlanValue.TimePartIndex >= PlanValue.TimePartCount) {
            StopRun();
            return;
        }
        ++PlanValue.TimePartIndex;
        Part = PlanValue.TimeParts[static_cast<std::size_t>(PlanValue.TimePartIndex)];
        Step = 0;
        PlanValue.ErkanSirasiniTanimla(Part, Options.Woman, Options.VarySuras);
    }
    Interval = static_cast<int>(std::lround(PillarsValue[PillarAt(Step + 1)].Duration * 1000));
    Timer.Start(Interval);
    Forward(true);
}
