#pragma once

#include "walkthrough/RecitationOutput.h"
#include "walkthrough/WalkTimer.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <utility>

// A wait timer on a clock of its own: time passes only when the test lets the timer run out.
class FakeWalkTimer : public WalkTimer {
public:
    void SetTick(std::function<void()> tick) override { OnTick = std::move(tick); }
    void Start(int milliseconds) override
    {
        Interval = milliseconds;
        Due = Now + milliseconds;
        Active = true;
    }
    void Stop() override { Active = false; }
    int Remaining() const override { return Active ? int(Due - Now) : 0; }
    // Lets `milliseconds` of the clock pass without reaching the tick.
    void Pass(int milliseconds) { Now += milliseconds; }

    // Moves the clock to the next tick and delivers it; false when the timer is not running.
    bool RunOut()
    {
        if (!Active)
            return false;
        Now = Due;
        // A started timer ticks again after each interval until it is stopped or restarted.
        Due = Now + Interval;
        OnTick();
        return true;
    }

    std::function<void()> OnTick;
    qint64 Now = 0;
    qint64 Due = 0;
    int Interval = 0;
    bool Active = false;
};

// Recitations that only record what was asked of them. Each Play is a new playback; what the
// player would report of it later (its end, its failure) the test reports itself, naming Current.
class FakeRecitations : public RecitationOutput {
public:
    Playback Play(const QString &file) override
    {
        Played.append(file);
        Open = file;
        Current = ++Last;
        return Current;
    }
    void Stop() override
    {
        ++Stops;
        Open.clear();
        Current = 0;
    }

    QStringList Played;
    QString Open;         // the file of the playback under way
    Playback Current = 0; // the playback under way; 0 for none
    int Stops = 0;

private:
    Playback Last = 0;
};
