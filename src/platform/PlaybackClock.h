#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

// The time playback is measured in and the heartbeat that feeds the sound output. Ticks come only
// between StartTicking and StopTicking, so an idle player wakes nobody.
class PlaybackClock : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    // Microseconds on a steady clock; only differences count.
    virtual qint64 NowUs() const = 0;
    virtual void StartTicking() = 0;
    virtual void StopTicking() = 0;

signals:
    void Tick();
};

// The steady clock of the machine, ticking every 20 ms.
class SteadyPlaybackClock : public PlaybackClock {
    Q_OBJECT

public:
    explicit SteadyPlaybackClock(QObject *parent = nullptr);

    qint64 NowUs() const override { return Elapsed.nsecsElapsed() / 1000; }
    void StartTicking() override;
    void StopTicking() override { Ticker.stop(); }

private:
    QElapsedTimer Elapsed;
    QTimer Ticker;
};
