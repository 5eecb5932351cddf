#include "PlaybackClock.h"

SteadyPlaybackClock::SteadyPlaybackClock(QObject *parent) : PlaybackClock(parent)
{
    Elapsed.start();
    // Short enough that an end is noticed within a blink, long enough that feeding costs nothing.
    Ticker.setInterval(20);
    Ticker.setTimerType(Qt::PreciseTimer);
    connect(&Ticker, &QTimer::timeout, this, &PlaybackClock::Tick);
}

void SteadyPlaybackClock::StartTicking()
{
    if (!Ticker.isActive())
        Ticker.start();
}
