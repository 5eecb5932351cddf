/*
 * Puts the waits of the automatic run on a borrowed Qt timer.
 */
#include "WalkTimer.h"

#include <QTimer>

#include <algorithm>

EventLoopWalkTimer::EventLoopWalkTimer(QTimer &timer) : Timer(timer) { Timer.setTimerType(Qt::PreciseTimer); }

void EventLoopWalkTimer::SetTick(std::function<void()> tick)
{
    // Cuts every listener off the timeout first, so a new tick replaces the old one instead of
    // running beside it.
    QObject::disconnect(&Timer, &QTimer::timeout, nullptr, nullptr);
    QObject::connect(&Timer, &QTimer::timeout, std::move(tick));
}

void EventLoopWalkTimer::Start(int milliseconds)
{
    Timer.setInterval(milliseconds);
    Timer.start();
}

void EventLoopWalkTimer::Stop() { Timer.stop(); }

int EventLoopWalkTimer::Remaining() const { return Timer.isActive() ? std::max(Timer.remainingTime(), 0) : 0; }
