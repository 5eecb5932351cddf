#pragma once

#include <functional>

class QTimer;

// The wait timer of the automatic run: once started it ticks after the interval, and again after
// each further interval, until it is stopped or started anew.
class WalkTimer {
public:
    virtual ~WalkTimer() = default;

    // What each tick runs.
    virtual void SetTick(std::function<void()> tick) = 0;
    // (Re)starts the timer: the next tick comes a full `milliseconds` from now.
    virtual void Start(int milliseconds) = 0;
    virtual void Stop() = 0;
    // Milliseconds until the next tick; 0 when the timer is stopped.
    virtual int Remaining() const = 0;
};

// The wait timer on a Qt timer of the event loop, kept to the millisecond: a step's time is
// exact, not within the few percent a coarse timer allows.
class EventLoopWalkTimer : public WalkTimer {
public:
    explicit EventLoopWalkTimer(QTimer &timer);

    void SetTick(std::function<void()> tick) override;
    void Start(int milliseconds) override;
    void Stop() override;
    int Remaining() const override;

private:
    QTimer &Timer;
};
