#pragma once

#include "SoundFiles.h"
#include "platform/PlaybackClock.h"

#include <QFile>
#include <QProcess>
#include <QString>

#include <algorithm>

// Time that moves only when the test says so, ticking every 20 ms of it while the player asks.
class ManualClock : public PlaybackClock {
public:
    qint64 NowUs() const override { return Now; }
    void StartTicking() override { Ticking = true; }
    void StopTicking() override { Ticking = false; }

    void Advance(qint64 us, qint64 tickUs = 20'000)
    {
        while (us > 0) {
            const qint64 step = std::min(us, tickUs);
            Now += step;
            us -= step;
            if (Ticking)
                emit Tick();
        }
    }

    qint64 Now = 1'000'000;
    bool Ticking = false;
};
