#include "PrayerTimes.h"

#include <QDateTime>

#include <cmath>
#include <numbers>
#include <optional>

namespace {

constexpr double Degree = std::numbers::pi / 180.0;
constexpr double ImsakDepression = 18.0;
constexpr double YatsiDepression = 17.0;
constexpr double HorizonDepression = 0.833;
constexpr double PolarFallbackLatitude = 65.0;
// The calendar's precautions, in minutes, in the order of Vakit.
constexpr std::array<double, VakitCount> Temkin{0, -7, 5, 4, 7, 0};

double Sin(double degrees) { return std::sin(degrees * Degree); }
double Cos(double degrees) { return std::cos(degrees * Degree); }
double Tan(double degrees) { return std::tan(degrees * Degree); }

struct SunPosition {
    double Declination;      // degrees
    double EquationOfTime;   // minutes, apparent minus mean solar time
};

// The sun's apparent declination and the equation of time at a Julian day, by the low-precision
// formulas of Meeus, Astronomical Algorithms, chapters 25 and 28 (better than 0.01° and a few
// seconds for centuries around 2000).
SunPosition SunAt(double julianDay)
{
    const double t = (julianDay - 2451545.0) / 36525.0;
    const double meanLongitude = std::fmod(280.46646 + t * (36000.76983 + 0.0003032 * t), 360.0);
    const double meanAnomaly = 357.52911 + t * (35999.05029 - 0.0001537 * t);
    const double eccentricity = 0.016708634 - t * (0.000042037 + 0.0000001267 * t);
    const double center = Sin(meanAnomaly) * (1.914602 - t * (0.004817 + 0.000014 * t))
                          + Sin(2 * meanAnomaly) * (0.019993 - 0.000101 * t) + Sin(3 * meanAnomaly) * 0.000289;
    const double node = 125.04 - 1934.136 * t;
    const double apparentLongitude = meanLongitude + center - 0.00569 - 0.00478 * Sin(node);
    const double meanObliquity = 23.0 + (26.0 + (21.448 - t * (46.815 + t * (0.00059 - t * 0.001813))) / 60.0) / 60.0;
    const double obliquity = meanObliquity + 0.00256 * Cos(node);
    const double declination = std::asin(Sin(obliquity) * Sin(apparentLongitude)) / Degree;
    const double y = Tan(obliquity / 2) * Tan(obliquity / 2);
    const double l0 = meanLongitude * Degree;
    const double m = meanAnomaly * Degree;
    const double equation = y * std::sin(2 * l0) - 2 * eccentricity * std::sin(m)
                            + 4 * eccentricity * y * std::sin(m) * std::cos(2 * l0)
                            - 0.5 * y * y * std::sin(4 * l0) - 1.25 * eccentricity * eccentricity * std::sin(2 * m);
    return {declination, equation / Degree * 4.0};
}

// The day's sun as the calendar takes it: its declination and the equation of time once for the
// whole day, at 0h universal time of the date, as an almanac tabulates them. Taking the sun at each
// prayer's own moment instead moves Akşam and Yatsı by up to a minute against the published
// calendar (later in spring, earlier in autumn, when the declination changes fastest).
// Times are hours of the date in universal time.
class SolarDay {
public:
    SolarDay(QDate date, Coordinates place)
        : PrayerPlace(place), Sun(SunAt(static_cast<double>(date.toJulianDay()) - 0.5))
    {
    }

    double Transit() const { return 12.0 - PrayerPlace.Longitude / 15.0 - Sun.EquationOfTime / 60.0; }

    // When the sun's centre is at `altitude` degrees, before (-1) or after (+1) its transit;
    // none if it never is that day.
    std::optional<double> AtAltitude(double altitude, int side) const
    {
        const std::optional<double> angle = HourAngle(altitude);
        if (!angle)
            return std::nullopt;
        return Transit() + side * *angle;
    }

    // The afternoon: a shadow once the length plus the noon shadow.
    std::optional<double> Afternoon() const
    {
        const double noonShadow = Tan(std::fabs(PrayerPlace.Latitude - Sun.Declination));
        return AtAltitude(std::atan(1.0 / (1.0 + noonShadow)) / Degree, +1);
    }

private:
    // Hours from transit to the sun's centre at `altitude`.
    std::optional<double> HourAngle(double altitude) const
    {
        const double cosine = (Sin(altitude) - Sin(PrayerPlace.Latitude) * Sin(Sun.Declination))
                              / (Cos(PrayerPlace.Latitude) * Cos(Sun.Declination));
        if (cosine < -1.0 || cosine > 1.0)
            return std::nullopt;
        return std::acos(cosine) / Degree / 15.0;
    }

    Coordinates PrayerPlace;
    SunPosition Sun;
};

// The day's events in universal hours, before the precautions.
std::optional<std::array<double, VakitCount>> SolarEvents(QDate date, Coordinates place)
{
    const SolarDay day(date, place);
    const std::optional<double> sunrise = day.AtAltitude(-HorizonDepression, -1);
    const std::optional<double> sunset = day.AtAltitude(-HorizonDepression, +1);
    const std::optional<double> afternoon = day.Afternoon();
    if (!sunrise || !sunset || !afternoon)
        return std::nullopt;
    const double night = 24.0 - (*sunset - *sunrise);
    // The angle-based rule bounds each twilight to its share of the night.
    const double dawnShare = night * ImsakDepression / 60.0;
    const double duskShare = night * YatsiDepression / 60.0;
    const std::optional<double> dawn = day.AtAltitude(-ImsakDepression, -1);
    const std::optional<double> dusk = day.AtAltitude(-YatsiDepression, +1);
    const double imsak = dawn && *sunrise - *dawn <= dawnShare ? *dawn : *sunrise - dawnShare;
    const double yatsi = dusk && *dusk - *sunset <= duskShare ? *dusk : *sunset + duskShare;
    return std::array<double, VakitCount>{imsak, *sunrise, day.Transit(), *afternoon, *sunset, yatsi};
}

} // namespace

QString VakitName(Vakit vakit)
{
    static constexpr std::array<const char16_t *, VakitCount> names{u"İmsak", u"Güneş", u"Öğle",
                                                                    u"İkindi", u"Akşam", u"Yatsı"};
    return QString::fromUtf16(names[static_cast<std::size_t>(vakit)]);
}

PrayerDay ComputePrayerDay(QDate date, Coordinates place, const QTimeZone &zone)
{
    std::optional<std::array<double, VakitCount>> events = SolarEvents(date, place);
    if (!events) {
        const double fallback = place.Latitude < 0 ? -PolarFallbackLatitude : PolarFallbackLatitude;
        events = SolarEvents(date, {fallback, place.Longitude});
    }
    const QDateTime midnight(date, QTime(0, 0), QTimeZone::utc());
    PrayerDay day;
    for (std::size_t i = 0; i < VakitCount; ++i) {
        // The calendar rounds each time, precaution included, to the nearest minute.
        const double minutes = (*events)[i] * 60.0 + Temkin[i];
        const auto rounded = static_cast<qint64>(std::floor(minutes + 0.5));
        day.Times[i] = midnight.addSecs(rounded * 60).toTimeZone(zone).time();
    }
    return day;
}
