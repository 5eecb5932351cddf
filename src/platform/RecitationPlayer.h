#pragma once

#include "AudioDecoder.h"
#include "AudioOutput.h"

#include <QByteArray>
#include <QObject>
#include <QString>

#include <memory>

class PlaybackClock;

// The player of the recitations: one playback at a time, each named by the id Play returns, whose
// end or failure is reported later from the event loop. The file is decoded a little ahead of
// what has been heard, on the clock's ticks, and the end is reached when the output has played
// every decoded frame; without a sound device the playback runs on the clock alone and lasts just
// as long. Each playback opens the output anew, so that a device that went away, or a sound
// server that was restarted, is found again by the next one. The player never waits for the
// sound server: an output it has not opened within two seconds of the clock counts as none (a
// late opening changes nothing), and one that stops answering as gone. Without the sound module
// a file plays nothing, silently, and no end is reported.
class RecitationPlayer : public QObject {
    Q_OBJECT

public:
    // Names one playback; never 0.
    using Playback = quint64;

    // Plays on the default sound device of `sound`, timed by the machine's steady clock.
    explicit RecitationPlayer(SoundModule &sound, QObject *parent = nullptr);
    // Plays on the outputs `openOutput` gives, timed and fed by `clock`, which the player takes,
    // decoding through `sound` (without its module: no sound).
    RecitationPlayer(PlaybackClock *clock, AudioOutputOpener openOutput, SoundModule &sound, QObject *parent = nullptr);
    ~RecitationPlayer() override;

    // Stops what plays and starts playing `path` from its beginning; returns at once. Finished or
    // Failed follows with the id returned, unless the playback is stopped first.
    Playback Play(const QString &path);
    // Stops what plays; nothing more is reported of it.
    void Stop();
    // Readies the player for a first playback of `path` without playing anything: the sound
    // module is loaded and the file's head read. Reports nothing.
    void Prepare(const QString &path);

    // Whether a playback is under way.
    bool IsPlaying() const { return StateValue == State::Playing; }
    // Whether a playback is under way and reaches a sound device.
    bool IsHeard() const { return IsPlaying() && OutputHeard; }

signals:
    // The playback ran to its end.
    void Finished(quint64 playback);
    // The playback's file cannot be played; the message names it, in Turkish (the library's
    // words go to the log).
    void Failed(quint64 playback, const QString &message);
    // Whether the playback reaches a sound device: told once for each playback as soon as the
    // sound server has opened the device or failed to (at once without a server), and again
    // (false) when its device goes away.
    void Heard(bool heard);

private:
    enum class State { Idle, Playing };

    void StartPlayback();
    // Tells whether the playback is heard once that is known, and moves it to the clock when its
    // device fails; false when a handler stopped it or started another.
    bool SettleOutput();
    void Halt();
    void OnTick();
    void Feed();
    bool DecodeChunk();
    qint64 DecodedUs() const;
    void Finish();
    void ReportUnplayable(const QString &libraryText);
    void ReportLater(const QString &failure);
    bool TellHeard(bool heard);

    PlaybackClock *Clock;
    AudioOutputOpener OpenOutput;
    AudioDecoder Decoder;
    std::unique_ptr<AudioOutput> Output;
    QByteArray Pending; // decoded and not yet taken by the output
    qint64 DecodedFrames = 0;
    bool DecodeEnded = false;
    bool DrainAsked = false;
    State StateValue = State::Idle;
    Playback LastPlayback = 0;
    Playback Current = 0; // the playback not stopped, whose outcome is still to be reported; 0 for none
    bool OutputHeard = false;
    bool OnDevice = false;   // the output of the playback is a device's, not the clock's
    bool HeardTold = false;  // whether Heard was told for the playback under way
    qint64 StartedUs = 0;
    bool LoggedUnheard = false;
    QString FileName;
};
