#pragma once

#include "walkthrough/RecitationOutput.h"
#include "walkthrough/WalkTimer.h"

#include <QSet>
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

// Recitations that only record what was asked of them; the files in `Unplayable` fail to open.
// A file opened stays heard while `Heard` is set, until it is closed.
class FakeRecitations : public RecitationOutput {
public:
    bool Play(const QString &file, QString &error) override
    {
        Played.append(file);
        if (Unplayable.contains(file)) {
            error = QStringLiteral("cannot open ") + file;
            Open.clear();
            return false;
        }
        Open = file;
        return true;
    }
    void Close() override
    {
        ++Closes;
        Open.clear();
    }
    bool IsEnding(const QString &file) const override { return Ending && Open == file; }
    bool IsHeard(const QString &file) const override { return Heard && Open == file; }
    void RenewNotify() override { ++Renewals; }

    QStringList Played;
    QSet<QString> Unplayable;
    QString Open;
    bool Ending = false;
    bool Heard = false; // the open file plays on a sound device
    int Closes = 0;
    int Renewals = 0;
};
