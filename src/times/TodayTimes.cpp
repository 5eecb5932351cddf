#include "TodayTimes.h"

#include <algorithm>

namespace {

// However far midnight is, the clock is looked at again after this long, so that a clock set
// to another day, or a machine woken from sleep, shows the new day soon.
constexpr qint64 LongestWaitMs = 10 * 60 * 1000;
constexpr qint64 MinuteMs = 60 * 1000;

} // namespace

TodayTimes::TodayTimes(ProvinceList provinces, PlaceMemory memory, Clock clock, QObject *parent)
    : QObject(parent), AllProvinces(std::move(provinces)), Memory(std::move(memory)), Now(std::move(clock)),
      Chosen(Memory.Recall(AllProvinces))
{
    DayTimer.setSingleShot(true);
    // A coarse timer may fire a little early, before midnight, and would have to wake again.
    DayTimer.setTimerType(Qt::PreciseTimer);
    connect(&DayTimer, &QTimer::timeout, this, &TodayTimes::CheckDay);
    Recompute();
}

bool TodayTimes::Choose(const PrayerPlace &place)
{
    Chosen = place;
    const bool remembered = Memory.Remember(place);
    Recompute();
    emit Changed();
    return remembered;
}

bool TodayTimes::ChoiceOffered() const { return !Chosen && !Memory.OfferDeclined(); }

void TodayTimes::DeclineOffer()
{
    Memory.DeclineOffer();
    emit Changed();
}

void TodayTimes::CheckDay()
{
    const QDate before = ShownDay;
    Recompute();
    if (ShownDay != before)
        emit Changed();
}

void TodayTimes::Recompute()
{
    if (Chosen) {
        ShownDay = Now().toTimeZone(Chosen->Zone).date();
        Times = ComputePrayerDay(ShownDay, Chosen->At, Chosen->Zone);
    } else {
        ShownDay = {};
        Times.reset();
    }
    ScheduleCheck();
}

void TodayTimes::ScheduleCheck()
{
    if (!Chosen) {
        DayTimer.stop();
        return;
    }
    const QDateTime now = Now().toTimeZone(Chosen->Zone);
    const QDateTime midnight(now.date().addDays(1), QTime(0, 0), Chosen->Zone);
    // Midnight, or sooner a minute's turn: the program wakes only as a minute turns, when the
    // time left to the next prayer is renewed too.
    const qint64 toTurn = LongestWaitMs - now.toMSecsSinceEpoch() % MinuteMs;
    DayTimer.start(static_cast<int>(std::max<qint64>(std::min(now.msecsTo(midnight), toTurn), 1)));
}
