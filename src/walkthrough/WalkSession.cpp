#include "WalkSession.h"

#include "knowledge/RecitationLibrary.h"
#include "walkthrough/WalkTimer.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// The interval of the first tick after a start afresh.
constexpr int FirstInterval = 1;

// The close-up picture shown beside a posture; none for the others.
PictureSlot CloseUpOf(PictureSlot posture)
{
    using enum PictureSlot;
    switch (posture) {
    case Takbir:
        return TakbirHands;
    case Kiraat:
        return KiraatHands;
    case Prostration:
        return ProstrationFeet;
    case Celse:
        return CelseFeet;
    case WomanKiraat:
        return WomanKiraatHands;
    case WomanCelse:
        return WomanCelseFeet;
    default:
        return None;
    }
}

// The text pictures that have a transliteration: the Fâtiha to the istighfar.
bool HasReading(PictureSlot slot)
{
    return slot >= PictureSlot::Fatiha && slot <= PictureSlot::Istighfar;
}

} // namespace

WalkSession::WalkSession(QStringList instructionLines, WalkTimer &timer, RecitationLibrary library,
                         RecitationOutput &recitations, QObject *parent)
    : QObject(parent), InstructionLines(std::move(instructionLines)), Timer(timer), Library(std::move(library)),
      Recitations(recitations)
{
    Timer.SetTick([this] { Tick(); });
}

void WalkSession::Start(const WalkRequest &request, quint32 seed)
{
    Options = request.Options;
    Random.seed(seed);
    StopRun();
    StopRecitation();
    StepNo = 0;
    Reading = false;
    Interval = FirstInterval;
    FailedFiles.clear();
    ForgetUnheard();
    Shown = {};
    Pillars.DefinePillars(Options.Woman, Library);
    // Without any recording the sound option is not offered: every reciting step says how to get one.
    VoiceWanted = Options.SoundOn || !Library.AnyPresent();
    if (const auto *time = std::get_if<PrayerTime>(&request.What)) {
        // A whole time: the run's first tick shows the first step of its first part.
        Part.reset();
        PlanSteps.clear();
        TimeParts = PartsOf(*time);
        NextTimePart = 0;
        SetRunning(true, false);
        Timer.Start(Interval);
        emit ViewChanged(Shown);
        return;
    }
    TimeParts = {};
    WalkPart(std::get<PrayerPart>(request.What));
    emit ViewChanged(Shown);
    Forward(true);
}

void WalkSession::WalkPart(PrayerPart part)
{
    Part = part;
    StepNo = 0;
    PlanSteps = BuildPlan(part, Options.Woman, Options.VarySuras, Random);
}

bool WalkSession::CanBeHeard() const { return Options.SoundOn && !Entry().Sound.isEmpty(); }

void WalkSession::Forward(bool byRun)
{
    if (!byRun)
        StopRun();
    if (StepNo >= static_cast<int>(PlanSteps.size())) {
        if (!byRun && StepNo > 0)
            emit EndReached();
        return;
    }
    StopRecitation();
    ++StepNo;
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
    GoTo(StepNo - 1);
}

void WalkSession::GoTo(int step)
{
    if (step < 1 || step > static_cast<int>(PlanSteps.size()))
        return;
    StopRun();
    StopRecitation();
    StepNo = step;
    DisplayStep();
    Shown.ListenShown = CanBeHeard();
    emit StepShown(Shown);
}

void WalkSession::DisplayStep()
{
    const Step &step = Current();
    const PrayerPillar &entry = Entry();
    Reading = false;
    Shown.Step = StepNo;
    Shown.Total = static_cast<int>(PlanSteps.size());
    Shown.PartTitle = PartTitle(*Part);
    Shown.Caption = CaptionOf(step);
    Shown.VoiceMissing = VoiceMissingOfStep();
    Shown.Instruction = Line(InstructionLineOfStep());
    Shown.Posture = entry.Posture;
    Shown.TextPicture = TextPictureOfStep();
    Shown.TextReading = ReadingOf(Shown.TextPicture);
    // From the closing praise on, the close-up of the prayer's last sitting stays.
    if (step.What < Pillar::ClosingPraise)
        Shown.CloseUp = CloseUpOf(entry.Posture);
    if (step.What == Pillar::Intention)
        Shown.TextLabel = QStringLiteral("Niyet ettim Allah rızası için bugünün ") + PartName(*Part)
                          + QStringLiteral(" kılmaya, döndüm Kıbleye");
    else
        Shown.TextLabel.clear();
}

PictureSlot WalkSession::TextPictureOfStep() const
{
    return Current().What == Pillar::AdditionalSura ? Current().Sura : Entry().TextPicture;
}

int WalkSession::InstructionLineOf(const Step &step) const
{
    return Pillars.InstructionLineAt(step.What, step.Sitting);
}

QStringList WalkSession::StepInstructions() const
{
    QStringList instructions;
    for (const Step &step : PlanSteps)
        instructions.append(Line(InstructionLineOf(step)));
    return instructions;
}

bool WalkSession::VoiceMissingOfStep() const
{
    const PrayerPillar &entry = Entry();
    return VoiceWanted && !entry.SoundName.isEmpty() && entry.Sound.isEmpty();
}

QStringList WalkSession::StepCaptions() const
{
    QStringList captions;
    for (const Step &step : PlanSteps)
        captions.append(CaptionOf(step));
    return captions;
}

QString WalkSession::CaptionOf(const Step &step) const
{
    const PrayerPillar &entry = Pillars[step.What];
    QString caption = PartTitle(*Part);
    if (step.What > Pillar::OpeningTakbir && step.What < Pillar::ClosingPraise)
        caption += QStringLiteral(" (") + QString::number(step.Rakah) + QStringLiteral(".rekat)");
    if (!entry.Name.isEmpty())
        caption += QStringLiteral(" - ") + entry.Name;
    // Every sitting step of the prayer's last sitting, its Tehiyyât too, is the Ka'de-i Ahire.
    if (entry.Sitting && step.Sitting == SittingKind::Last)
        caption += QStringLiteral("-i Ahire");
    return caption;
}

QString WalkSession::Line(int n) const
{
    return n >= 0 && n < InstructionLines.size() ? InstructionLines[n] : QString();
}

QString WalkSession::ReadingOf(PictureSlot slot) const
{
    return HasReading(slot) ? Line(ReadingLineOf(slot)) : QString();
}

void WalkSession::ToggleReading()
{
    if (StepNo == 0)
        return;
    const PictureSlot slot = TextPictureOfStep();
    if (!HasReading(slot))
        return;
    Reading = !Reading;
    if (Reading) {
        Shown.TextPicture = PictureSlot::None;
        Shown.TextLabel = ReadingOf(slot);
    } else {
        Shown.TextLabel.clear();
        Shown.TextPicture = slot;
    }
    emit ViewChanged(Shown);
}

void WalkSession::Listen()
{
    if (StepNo > 0 && (Shown.ListenShown || Running))
        PlayStep();
}

void WalkSession::PlayStep()
{
    const PrayerPillar &entry = Entry();
    if (entry.Sound.isEmpty())
        return;
    // The catalogue's entry only tells that the first sura's file is there; the sura of the
    // step's rak'ah is played.
    const QString file = Current().What == Pillar::AdditionalSura
                             ? Library.PathOrInstalled(SuraSound(Current().Sura))
                             : entry.Sound;
    StopRecitation();
    // Already reported in this walk: not tried again, but the previous step falls silent.
    if (FailedFiles.contains(file))
        return;
    PlayingFile = file;
    PlayingStep = StepNo;
    Audible = false;
    Playing = Recitations.Play(file);
}

void WalkSession::StopRecitation()
{
    if (Playing != 0)
        Recitations.Stop();
    Playing = 0;
    PlayingStep = 0;
}

bool WalkSession::StepRecitationHeard() const
{
    return Playing != 0 && PlayingStep == StepNo && Audible;
}

void WalkSession::RecitationFailed(RecitationOutput::Playback playback, const QString &message)
{
    if (playback != Playing)
        return;
    Playing = 0;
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
    Audible = heard;
    if (heard) {
        ForgetUnheard();
        return;
    }
    if (Unheard)
        return;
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

void WalkSession::RecitationEnded(RecitationOutput::Playback playback)
{
    if (playback != Playing)
        return;
    const bool stepsRecitation = PlayingStep == StepNo;
    Playing = 0;
    PlayingStep = 0;
    if (Holding) {
        // The same short pause follows every recitation that outlasted its step.
        Holding = false;
        Timer.Start(PauseAfterRecitation);
        return;
    }
    // Only the end of the sura recitation of the step on screen ends that step early.
    if (!Running || !stepsRecitation || Current().What != Pillar::AdditionalSura)
        return;
    Timer.Stop();
    Tick();
}

void WalkSession::ToggleRun()
{
    if (Running)
        Pause();
    else if (Paused)
        Resume();
    else
        Run();
}

void WalkSession::Pause()
{
    if (!Running)
        return;
    // A step held for its recitation has no time left: going on hears it again, then the pause.
    // A run paused before it showed its step again gives that step its whole time.
    if (ReplayDue) {
        CancelReplay();
        Interval = StepDuration();
        PausedLeft = Interval;
    } else {
        PausedLeft = Holding ? 0 : Timer.Remaining();
    }
    Timer.Stop();
    Holding = false;
    StopRecitation();
    SetRunning(false, true);
    if (StepNo > 0) {
        Shown.ListenShown = CanBeHeard();
        emit ViewChanged(Shown);
    }
}

void WalkSession::Resume()
{
    if (!Paused)
        return;
    SetRunning(true, false);
    Timer.Start(std::max(PausedLeft, StepNo > 0 && CanBeHeard() ? PauseAfterRecitation : 1));
    if (StepNo == 0)
        return;
    Shown.ListenShown = false;
    emit ViewChanged(Shown);
    if (CanBeHeard())
        PlayStep();
}

WalkSession::RunState WalkSession::CurrentRunState() const
{
    return Running ? RunState::Running : Paused ? RunState::Paused : RunState::Stopped;
}

std::optional<int> WalkSession::SilentTimeLeft() const
{
    if (!Running || Holding || Playing != 0 || StepNo == 0 || Interval < LongStep)
        return std::nullopt;
    return Timer.Remaining();
}

void WalkSession::SetRunning(bool running, bool paused)
{
    const RunState before = CurrentRunState();
    Running = running;
    Paused = paused;
    if (CurrentRunState() != before)
        emit RunStateChanged(CurrentRunState());
}

void WalkSession::Run()
{
    if (Running || !Part)
        return;
    TimeParts = PartsOf(TimeOf(*Part));
    NextTimePart = static_cast<std::size_t>(std::ranges::find(TimeParts, *Part) - TimeParts.begin()) + 1;
    // The run's first tick shows the step on screen again, with its recitation.
    if (StepNo > 0) {
        --StepNo;
        ReplayDue = true;
    }
    SetRunning(true, false);
    Timer.Stop();
    Timer.Start(Interval);
}

void WalkSession::Stop()
{
    StopRun();
    StopRecitation();
}

int WalkSession::StepDuration() const
{
    return StepNo > 0 ? static_cast<int>(std::lround(Entry().Duration * 1000)) : Interval;
}

// The step the run was to show again stays the step shown.
void WalkSession::CancelReplay()
{
    if (!ReplayDue)
        return;
    ReplayDue = false;
    ++StepNo;
}

void WalkSession::StopRun()
{
    CancelReplay();
    Timer.Stop();
    Holding = false;
    SetRunning(false, false);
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
    if (StepNo >= static_cast<int>(PlanSteps.size())) {
        if (NextTimePart >= TimeParts.size()) {
            StopRun();
            return;
        }
        WalkPart(TimeParts[NextTimePart++]);
    }
    ReplayDue = false;
    const Step &next = PlanSteps[static_cast<std::size_t>(StepNo)];
    Interval = static_cast<int>(std::lround(Pillars[next.What].Duration * 1000));
    Timer.Start(Interval);
    Forward(true);
}
