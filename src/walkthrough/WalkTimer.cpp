#include "WalkTimer.h"

#include <QTimer>

EventLoopWalkTimer::EventLoopWalkTimer(QTimer &timer) : Timer(timer) { Timer.setTimerType(Qt::PreciseTimer); }

void EventLoopWalkTimer::SetTick(std::function<void()> tick)
{
    QObject::disconnect(&Timer, &QTimer::timeout, nullptr, nullptr);
    QObject::connect(&Timer, &QTimer::timeout, std::move(tick));
}

void EventLoopWalkTimer::Start(int milliseconds)
{
    Timer.setInterval(milliseconds);
    Timer.start();
}

void EventLoopWalkTimer::Stop() { Timer.stop(); }
