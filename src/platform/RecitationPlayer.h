#pragma once

#include <QObject>
#include <QString>

class QAudioOutput;
class QMediaPlayer;

// The player of the recitations: one file name, at most one open file, and a notification when
// a playback has run to its end.
class RecitationPlayer : public QObject {
    Q_OBJECT

public:
    enum class PlayerMode { NotReady, Stopped, Playing, Open };

    explicit RecitationPlayer(QObject *parent = nullptr);
    ~RecitationPlayer() override;

    // Closes the open file and stops any playback; nothing happens when no file is open.
    void Close();

    void SetFileName(const QString &fileName) { FileNameValue = fileName; }
    QString FileName() const { return FileNameValue; }

    // Opens the named file. When there is no such file returns false, leaves nothing open and
    // ErrorText() holds the message; a file that is there but cannot be played raises Failed.
    bool Open();
    QString ErrorText() const { return ErrorTextValue; }

    // Starts playback of the open file and returns at once.
    void Play();

    // While the completion notification of a playback is delivered the player still reports
    // the playing mode: the notification tells that this playback has run to its end.
    PlayerMode Mode() const;

    // Whether playbacks that run to their end raise Notified. On from the start.
    void SetNotify(bool on) { NotifyValue = on; }
    bool Notify() const { return NotifyValue; }

signals:
    // A playback ran to its end; delivered on the user-interface thread, after the media
    // system's own signal has returned.
    void Notified();
    // The open file turned out to be unplayable once playback began.
    void Failed(const QString &message);

private:
    void MediaStatusChanged();
    void MediaError();

    QMediaPlayer *Player;
    QAudioOutput *Output;
    QString FileNameValue;
    QString ErrorTextValue;
    bool IsOpen = false;
    bool Completing = false;
    bool NotifyValue = true;
};
