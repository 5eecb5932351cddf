#pragma once

#include <QDate>
#include <QString>
#include <QTime>
#include <QTimeZone>

#include <array>

// The six times of a day in the calendar of Turkey's Presidency of Religious Affairs, in order.
enum class Vakit { Imsak, Gunes, Ogle, Ikindi, Aksam, Yatsi };
constexpr int VakitCount = 6;

// "İmsak", "Güneş", "Öğle", "İkindi", "Akşam", "Yatsı".
QString VakitName(Vakit vakit);

struct Coordinates {
    double Latitude = 0;  // degrees, north positive, -90..90
    double Longitude = 0; // degrees, east positive, -180..180
};

// A day's six times on the place's clock, each rounded to the minute.
struct PrayerDay {
    std::array<QTime, VakitCount> Times;

    QTime At(Vakit vakit) const { return Times[static_cast<std::size_t>(vakit)]; }
};

// The official method: İmsak when the sun is 18° below the horizon before sunrise; Güneş at
// sunrise less 7 minutes; Öğle at the sun's transit plus 5; İkindi when a shadow is once the
// object's length plus its noon shadow, plus 4; Akşam at sunset plus 7; Yatsı when the sun is 17°
// below the horizon. Sunrise and sunset are the upper limb on the horizon (refraction and the
// sun's radius together 0.833°). The sun's declination and the equation of time are taken once
// for the day, at 0h universal time of the date, as the calendar does; each time, precaution
// included, is rounded to the nearest minute.
//
// Where the sun does not sink 18° or 17° (summer nights far north), İmsak and Yatsı follow the
// angle-based rule: the part of the night between sunset and sunrise that is the angle's
// sixtieth (18/60 before sunrise, 17/60 after sunset). The same rule caps them where twilight
// would take more of the night than that. Where the sun neither rises nor sets that day, the
// times are those of latitude 65° (of the place's hemisphere) on the place's meridian.
PrayerDay ComputePrayerDay(QDate date, Coordinates place, const QTimeZone &zone);
