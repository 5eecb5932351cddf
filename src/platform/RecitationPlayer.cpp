#include "RecitationPlayer.h"

#include <QAudioOutput>
#include <QDir>
#include <QFileInfo>
#include <QMediaPlayer>
#include <QUrl>

RecitationPlayer::RecitationPlayer(QObject *parent)
    : QObject(parent), Player(new QMediaPlayer(this)), Output(new QAudioOutput(this))
{
    Player->setAudioOutput(Output);
    connect(Player, &QMediaPlayer::mediaStatusChanged, this, &RecitationPlayer::MediaStatusChanged);
    connect(Player, &QMediaPlayer::errorOccurred, this, &RecitationPlayer::MediaError);
}

RecitationPlayer::~RecitationPlayer() = default;

void RecitationPlayer::Close()
{
    IsOpen = false;
    // A file that failed counts as closed but still sits in the media system; let it go too.
    if (Player->source().isEmpty())
        return;
    Player->stop();
    Player->setSource(QUrl());
}

bool RecitationPlayer::Open()
{
    Close();
    ErrorTextValue.clear();
    const QFileInfo file(FileNameValue);
    if (!file.isFile() || !file.isReadable()) {
        ErrorTextValue = tr("Dosya bulunamadı: %1").arg(QDir::toNativeSeparators(FileNameValue));
        return false;
    }
    // The media system reads the file in the background: a file it cannot play is reported
    // by Failed once that is known.
    Player->setSource(QUrl::fromLocalFile(file.absoluteFilePath()));
    IsOpen = true;
    return true;
}

void RecitationPlayer::Play()
{
    if (IsOpen)
        Player->play();
}

RecitationPlayer::PlayerMode RecitationPlayer::Mode() const
{
    if (Completing || Player->playbackState() == QMediaPlayer::PlayingState)
        return PlayerMode::Playing;
    if (!IsOpen)
        return PlayerMode::NotReady;
    return Player->playbackState() == QMediaPlayer::StoppedState ? PlayerMode::Stopped : PlayerMode::Open;
}

void RecitationPlayer::MediaStatusChanged()
{
    if (Player->mediaStatus() != QMediaPlayer::EndOfMedia || !IsOpen || !NotifyValue)
        return;
    const QUrl finished = Player->source();
    // Queued, so that the handler may close or reopen the player outside the media system's signal.
    QMetaObject::invokeMethod(
        this,
        [this, finished] {
            if (!IsOpen || Player->source() != finished)
                return;
            Completing = true;
            emit Notified();
            Completing = false;
        },
        Qt::QueuedConnection);
}

void RecitationPlayer::MediaError()
{
    if (!IsOpen)
        return;
    // The media system reports one failure as several errors; the file counts as closed after the
    // first, so the user hears of it once.
    IsOpen = false;
    emit Failed(Player->errorString());
}
