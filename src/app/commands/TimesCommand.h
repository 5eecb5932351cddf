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
