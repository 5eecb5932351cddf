#pragma once

#include <QDate>
#include <QString>
#include <QTextStream>

#include <optional>

// What the command "--times" was given, each value as typed; an option not given is empty.
struct TimesQuestion {
    std::optional<QString> City;        // a province's name: "--city Ankara"
    std::optional<QString> Coordinates; // "LAT,LON" or "LAT,LON,TZ": "--coords 52.52,13.40,Europe/Berlin"
    std::optional<QString> Date;        // "YYYY-MM-DD"; without it the day is `today`
};

// Prints the six times of the day asked for, "İmsak HH:MM" to "Yatsı HH:MM", one a line, on `out`
// and returns 0; or one Turkish line naming what is wrong on `err` and returns 2.
int RunTimesCommand(const TimesQuestion &question, QDate today, QTextStream &out, QTextStream &err);

// What the command "--qibla" was given: a province or coordinates ("LAT,LON", a time zone after
// them is allowed and not needed).
struct QiblaQuestion {
    std::optional<QString> City;
    std::optional<QString> Coordinates;
};

// Prints the qibla of the place, "Kıble: 152° — güneydoğu", on `out` and returns 0; or one Turkish
// line naming what is wrong on `err` and returns 2.
int RunQiblaCommand(const QiblaQuestion &question, QTextStream &out, QTextStream &err);
