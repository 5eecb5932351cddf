#pragma once

#include "Places.h"
#include "PrayerTimes.h"

#include <QDateTime>
#include <QObject>
#include <QTimer>

#include <functional>
#include <optional>

// The time that comes next after a moment at a place, and the whole minutes until it: the
// minutes from the moment's minute to the time's, so that the count reaches 1 in the minute
// before the time and the next time takes over at the time itself. After Yatsı comes the next
// day's İmsak.
struct NextPrayer {
    Vakit Which = Vakit::Imsak;
    QTime At;
    int MinutesLeft = 0;

    static NextPrayer After(const QDateTime &now, const PrayerPlace &place);

    // "Öğle'ye 1 sa 12 dk", "Akşam'a 25 dk", "Yatsı'ya 2 sa".
    QString Text() const;
    // "Öğle vaktine 1 saat 12 dakika var, saat 12:38".
    QString Spoken() const;
    // "Sıradaki vakit Öğle, saat 12:38".
    QString Name() const;
};

// The next time for the chosen place, looked at once a minute, just as the minute turns, and at
// no moment between: one timer to the next minute's start on the injected clock.
class NextPrayerClock : public QObject {
    Q_OBJECT

public:
    using Clock = std::function<QDateTime()>;
    using Place = std::function<std::optional<PrayerPlace>()>;

    NextPrayerClock(Place place, Clock clock, QObject *parent = nullptr);

    std::optional<NextPrayer> Now() const { return Current; }
    // Looks at the clock now: the timer's handler, and after the place or the clock changed.
    void Tick();
    // Milliseconds the timer waits now, to the start of the next minute; -1 while no place is
    // chosen, when nothing waits.
    int NextTickMs() const { return MinuteTimer.isActive() ? MinuteTimer.interval() : -1; }

signals:
    // The text or the time that comes next changed.
    void Changed();

private:
    Place ChosenPlace;
    Clock Read;
    std::optional<NextPrayer> Current;
    QTimer MinuteTimer;
};
