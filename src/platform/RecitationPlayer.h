#pragma once

#include "AudioDecoder.h"
#include "AudioOutput.h"

#include <QByteArray>
#include <QObject>
#include <QString>

#include <memory>

class PlaybackClock;

// The player of the recitations: one file name, at most one open file, and a notification when
// a playback has run to its end. The file is decoded a little ahead of what has been heard, on the
// clock's ticks, and the end is reached when the output has played every decoded frame; without a
// sound device the playback runs on the clock alone and lasts just as long. Each playback opens
// the output anew, so that a device that went away, or a sound server that was restarted, is
// found again by the next one. Without the sound module a file opens but plays nothing, silently.
class RecitationPlayer : public QObject {
    Q_OBJECT

public:
    enum class PlayerMode { NotReady, Stopped, Playing, Open };

    // Plays on the default sound device, timed by the machine's steady clock.
    explicit RecitationPlayer(QObject *parent = nullptr);
    // Plays on the outputs `openOutput` gives, timed and fed by `clock`, which the player takes.
    RecitationPlayer(PlaybackClock *clock, AudioOutputOpener openOutput, QObject *parent = nullptr);
    // As above, decoding through the sound module `decoding` gives (nothing: no module, no sound).
    RecitationPlayer(PlaybackClock *clock, AudioOutputOpener openOutput, AudioDecoder::BackendSource decoding,
                     QObject *parent = nullptr);
    ~RecitationPlayer() override;

    // Closes the open file and stops any playback; nothing happens when no file is open.
    void Close();

    void SetFileName(const QString &fileName) { FileNameValue = fileName; }
    QString FileName() const { return FileNameValue; }

    // Opens the named file. When there is no such file returns false, leaves nothing open and
    // ErrorText() holds the message; a file that is there but cannot be played raises Failed.
    bool Open();
    QString ErrorText() const { return ErrorTextValue; }

    // Starts playback of the open file, from its beginning, and returns at once.
    void Play();

    // While the completion notification of a playback is delivered the player still reports
    // the playing mode: the notification tells that this playback has run to its end.
    PlayerMode Mode() const;
    // Whether a playback is under way and reaches a sound device.
    bool IsHeard() const { return StateValue == State::Playing && OutputHeard; }

    // Whether playbacks that run to their end raise Notified. On from the start.
    void SetNotify(bool on) { NotifyValue = on; }
    bool Notify() const { return NotifyValue; }

signals:
    // A playback of the file still open ran to its end; delivered on the user-interface thread.
    void Notified();
    // The file opened cannot be played; the message names it. Delivered once per opening, from the
    // event loop after Open or Play has returned, unless the player was closed or opened again first.
    void Failed(const QString &message);
    // Whether the playback reaches a sound device: told as each playback starts, and again (false)
    // when its device goes away.
    void Heard(bool heard);

private:
    enum class State { Closed, Ready, Playing };

    void OnTick();
    void Feed();
    bool DecodeChunk();
    qint64 DecodedUs() const;
    void Finish();
    void ReportUnplayable(const QString &libraryText);
    void TellHeard(bool heard);

    PlaybackClock *Clock;
    AudioOutputOpener OpenOutput;
    AudioDecoder Decoder;
    std::unique_ptr<AudioOutput> Output;
    QByteArray Pending; // decoded and not yet taken by the output
    qint64 DecodedFrames = 0;
    bool DecodeEnded = false;
    bool DrainAsked = false;
    State StateValue = State::Closed;
    bool Played = false;
    quint64 Opening = 0; // counts openings and closings, so that a late failure finds its file gone
    bool Completing = false;
    bool OutputHeard = false;
    bool LoggedUnheard = false;
    QString FileNameValue;
    QString ErrorTextValue;
    bool NotifyValue = true;
};
