#include "NextPrayer.h"

#include <array>

namespace {

constexpr int MinuteMs = 60 * 1000;

// The names with the dative ending, as Turkish writes it after a proper name.
constexpr std::array<const char16_t *, VakitCount> Towards{u"İmsak'a", u"Güneş'e", u"Öğle'ye",
                                                           u"İkindi'ye", u"Akşam'a", u"Yatsı'ya"};

QString Clock(QTime time) { return time.toString(QStringLiteral("HH:mm")); }

} // namespace

NextPrayer NextPrayer::After(const QDateTime &now, const PrayerPlace &place)
{
    const QDateTime there = now.toTimeZone(place.Zone);
    // The minute the clock shows; the count runs on the place's clock, across a change of its
    // offset too.
    const QDateTime minute(there.date(), QTime(there.time().hour(), there.time().minute()), place.Zone);
    const PrayerDay today = ComputePrayerDay(there.date(), place.At, place.Zone);
    for (int i = 0; i < VakitCount; ++i) {
        const QTime at = today.Times[static_cast<std::size_t>(i)];
        const QDateTime when(there.date(), at, place.Zone);
        if (when > minute)
            return {static_cast<Vakit>(i), at, static_cast<int>(minute.secsTo(when) / 60)};
    }
    const QDate tomorrow = there.date().addDays(1);
    const QTime imsak = ComputePrayerDay(tomorrow, place.At, place.Zone).At(Vakit::Imsak);
    return {Vakit::Imsak, imsak, static_cast<int>(minute.secsTo(QDateTime(tomorrow, imsak, place.Zone)) / 60)};
}

QString NextPrayer::Text() const
{
    const int hours = MinutesLeft / 60;
    const int minutes = MinutesLeft % 60;
    QString left;
    if (hours > 0)
        left = QStringLiteral("%1 sa").arg(hours);
    if (minutes > 0 || hours == 0)
        left += (left.isEmpty() ? QString() : QStringLiteral(" ")) + QStringLiteral("%1 dk").arg(minutes);
    return QString::fromUtf16(Towards[static_cast<std::size_t>(Which)]) + u' ' + left;
}

QString NextPrayer::Spoken() const
{
    const int hours = MinutesLeft / 60;
    const int minutes = MinutesLeft % 60;
    QStringList left;
    if (hours > 0)
        left << QStringLiteral("%1 saat").arg(hours);
    if (minutes > 0 || hours == 0)
        left << QStringLiteral("%1 dakika").arg(minutes);
    return QStringLiteral("%1 vaktine %2 var, saat %3").arg(VakitName(Which), left.join(u' '), Clock(At));
}

QString NextPrayer::Name() const { return QStringLiteral("Sıradaki vakit %1, saat %2").arg(VakitName(Which), Clock(At)); }

NextPrayerClock::NextPrayerClock(Place place, Clock clock, QObject *parent)
    : QObject(parent), ChosenPlace(std::move(place)), Read(std::move(clock))
{
    MinuteTimer.setSingleShot(true);
    // A coarse timer may fire a little early, in the minute before, and would have to wake again.
    MinuteTimer.setTimerType(Qt::PreciseTimer);
    connect(&MinuteTimer, &QTimer::timeout, this, &NextPrayerClock::Tick);
    Tick();
}

void NextPrayerClock::Tick()
{
    const QDateTime now = Read();
    const std::optional<PrayerPlace> place = ChosenPlace();
    std::optional<NextPrayer> next;
    if (place)
        next = NextPrayer::After(now, *place);
    const bool changed = next.has_value() != Current.has_value()
                         || (next && (next->Which != Current->Which || next->At != Current->At
                                      || next->MinutesLeft != Current->MinutesLeft));
    Current = next;
    MinuteTimer.stop();
    if (place) {
        // Seconds past the minute are the same in every zone Qt knows (whole-minute offsets).
        const qint64 intoMinute = now.toMSecsSinceEpoch() % MinuteMs;
        MinuteTimer.start(static_cast<int>(MinuteMs - intoMinute));
    }
    if (changed)
        emit Changed();
}
