#include "RecitationPlayer.h"

#include "PlaybackClock.h"
#include "SoundLog.h"

#include <QDir>
#include <QFileInfo>

namespace {

constexpr qint64 ChunkFrames = 4096;
// Decoded ahead of what has been heard: enough to ride out a busy moment, little enough that a
// long file is never decoded at once.
constexpr qint64 LeadUs = 500'000;
// Chunks decoded at most per tick, so that catching up after a stall never holds the thread long.
constexpr int ChunksPerTick = 16;
// How long the sound server may take to open the device before the playback goes on without it.
constexpr qint64 OpeningDeadlineUs = 2'000'000;

bool IsReadableFile(const QString &path)
{
    const QFileInfo file(path);
    return file.isFile() && file.isReadable();
}

} // namespace

RecitationPlayer::RecitationPlayer(SoundModule &sound, QObject *parent)
    : RecitationPlayer(new SteadyPlaybackClock, SoundDeviceOf(sound), sound, parent)
{
}

RecitationPlayer::RecitationPlayer(PlaybackClock *clock, AudioOutputOpener openOutput, SoundModule &sound,
                                   QObject *parent)
    : QObject(parent), Clock(clock), OpenOutput(std::move(openOutput)), Decoder(sound)
{
    Clock->setParent(this);
    connect(Clock, &PlaybackClock::Tick, this, &RecitationPlayer::OnTick);
}

RecitationPlayer::~RecitationPlayer() = default;

RecitationPlayer::Playback RecitationPlayer::Play(const QString &path)
{
    Stop();
    Current = ++LastPlayback;
    FileName = path;
    if (!IsReadableFile(path))
        ReportLater(tr("Dosya bulunamadı: %1").arg(QDir::toNativeSeparators(path)));
    // Without the sound module nothing is heard, and nothing is reported: the walk goes on at its
    // own pace, as it does without recordings (the log told of the module once).
    else if (Decoder.CanDecode() && !Decoder.Open(path))
        ReportUnplayable(Decoder.Error());
    else if (Decoder.IsOpen())
        StartPlayback();
    return LastPlayback;
}

void RecitationPlayer::Stop()
{
    Current = 0;
    Halt();
}

void RecitationPlayer::Prepare(const QString &path)
{
    if (StateValue == State::Playing || !IsReadableFile(path) || !Decoder.CanDecode())
        return;
    Decoder.Open(path);
    Decoder.Close();
}

void RecitationPlayer::Halt()
{
    Clock->StopTicking();
    Output.reset();
    Decoder.Close();
    Pending.clear();
    StateValue = State::Idle;
}

void RecitationPlayer::StartPlayback()
{
    DecodedFrames = 0;
    DecodeEnded = false;
    DrainAsked = false;
    Pending.clear();
    Output = OpenOutput(Decoder.SampleRate(), Decoder.Channels());
    StartedUs = Clock->NowUs();
    HeardTold = false;
    OnDevice = Output != nullptr;
    if (!OnDevice) {
        if (!LoggedUnheard)
            qCInfo(lcSound) << "No audio device: recitations are timed but not heard";
        Output = std::make_unique<ClockAudioOutput>(*Clock);
    }
    StateValue = State::Playing;
    if (!SettleOutput())
        return;
    Feed();
    if (StateValue == State::Playing)
        Clock->StartTicking();
}

bool RecitationPlayer::SettleOutput()
{
    if (HeardTold) {
        if (!Output->Broken())
            return true;
        qCWarning(lcSound) << "The audio device stopped; the recitation goes on timed but not heard,"
                              " the next one opens the device again";
        Output = std::make_unique<ClockAudioOutput>(*Clock, Output->PlayedUs());
        return TellHeard(false);
    }
    const qint64 waitedUs = Clock->NowUs() - StartedUs;
    if (Output->Opening() && waitedUs < OpeningDeadlineUs)
        return true;
    if (Output->Opening() || Output->Broken()) {
        qCWarning(lcSound) << "The sound server did not open the audio device; the recitation goes on timed"
                              " but not heard, the next one asks again";
        // The wait counts as played, so that the playback ends when it would have been heard to its end.
        Output = std::make_unique<ClockAudioOutput>(*Clock, waitedUs);
        return TellHeard(false);
    }
    return TellHeard(OnDevice);
}

void RecitationPlayer::OnTick()
{
    if (StateValue != State::Playing || !SettleOutput())
        return;
    Feed();
    if (StateValue != State::Playing || !DecodeEnded || !Pending.isEmpty())
        return;
    if (!DrainAsked) {
        Output->Drain();
        DrainAsked = true;
    }
    if (Output->PlayedUs() >= DecodedUs())
        Finish();
}

void RecitationPlayer::Feed()
{
    for (int chunk = 0; chunk < ChunksPerTick; ++chunk) {
        if (!Pending.isEmpty()) {
            Pending.remove(0, Output->Write(Pending.constData(), Pending.size()));
            if (!Pending.isEmpty())
                return;
        }
        if (DecodeEnded || DecodedUs() - Output->PlayedUs() >= LeadUs || !DecodeChunk())
            return;
    }
}

bool RecitationPlayer::DecodeChunk()
{
    const int channels = Decoder.Channels();
    Pending.resize(ChunkFrames * channels * static_cast<qsizetype>(sizeof(qint16)));
    const qint64 frames = Decoder.Read(reinterpret_cast<qint16 *>(Pending.data()), ChunkFrames);
    Pending.resize(frames * channels * static_cast<qsizetype>(sizeof(qint16)));
    DecodedFrames += frames;
    if (frames > 0)
        return true;
    DecodeEnded = true;
    if (DecodedFrames == 0) {
        ReportUnplayable(Decoder.Error().isEmpty() ? QStringLiteral("no sound in the file") : Decoder.Error());
        return false;
    }
    // A damaged stream plays up to the damage.
    if (!Decoder.Error().isEmpty())
        qCWarning(lcSound).noquote() << FileName << "ends early:" << Decoder.Error();
    return false;
}

qint64 RecitationPlayer::DecodedUs() const { return DecodedFrames * 1'000'000 / Decoder.SampleRate(); }

void RecitationPlayer::Finish()
{
    Halt();
    const Playback playback = Current;
    // Delivered from the event loop: the handler may play the next file, and nothing of this
    // playback is touched afterwards.
    QMetaObject::invokeMethod(
        this,
        [this, playback] {
            if (playback != Current)
                return;
            Current = 0;
            emit Finished(playback);
        },
        Qt::QueuedConnection);
}

bool RecitationPlayer::TellHeard(bool heard)
{
    HeardTold = true;
    OutputHeard = heard;
    LoggedUnheard = !heard;
    const Playback playback = Current;
    emit Heard(heard);
    // The handler may have stopped the playback, or started another.
    return Current == playback && StateValue == State::Playing;
}

void RecitationPlayer::ReportUnplayable(const QString &libraryText)
{
    qCWarning(lcSound).noquote() << "Cannot play" << FileName << ":" << libraryText;
    Halt();
    ReportLater(tr("Ses dosyası çalınamıyor: %1").arg(FileName));
}

void RecitationPlayer::ReportLater(const QString &failure)
{
    const Playback playback = Current;
    // Delivered from the event loop: the caller of Play is not interrupted by a message box.
    QMetaObject::invokeMethod(
        this,
        [this, playback, failure] {
            if (playback != Current)
                return;
            Current = 0;
            emit Failed(playback, failure);
        },
        Qt::QueuedConnection);
}
