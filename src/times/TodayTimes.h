#pragma once

#include "PlaceMemory.h"
#include "Places.h"
#include "PrayerTimes.h"

#include <QDateTime>
#include <QObject>
#include <QTimer>

#include <functional>
#include <optional>

// Today's times for the chosen place, following the day: a timer to the next midnight at the
// place, and a look at the clock whenever the program is woken (CheckDay), catch the day's
// change, also when the system clock is set to another day. Until a place is chosen there are
// no times.
class TodayTimes : public QObject {
    Q_OBJECT

public:
    using Clock = std::function<QDateTime()>;

    TodayTimes(ProvinceList provinces, PlaceMemory memory, Clock clock, QObject *parent = nullptr);

    const ProvinceList &Provinces() const { return AllProvinces; }
    const std::optional<PrayerPlace> &ChosenPlace() const { return Chosen; }
    std::optional<PrayerDay> Today() const { return Times; }
    // The day the times are for, at the place.
    QDate Day() const { return ShownDay; }
    // The clock the times follow, read now.
    QDateTime CurrentTime() const { return Now(); }

    // Takes `place` for today and after; returns whether it was remembered for the next runs.
    bool Choose(const PrayerPlace &place);
    // Whether the choice of a place is still to be offered: none chosen, the offer not declined.
    bool ChoiceOffered() const;
    void DeclineOffer();

    // Recomputes when the day at the place is no longer the one shown.
    void CheckDay();
    // Milliseconds the day timer waits now.
    int NextCheckMs() const { return DayTimer.interval(); }

signals:
    void Changed();

private:
    void Recompute();
    void ScheduleCheck();

    ProvinceList AllProvinces;
    PlaceMemory Memory;
    Clock Now;
    std::optional<PrayerPlace> Chosen;
    std::optional<PrayerDay> Times;
    QDate ShownDay;
    QTimer DayTimer;
};
