#pragma once

#include <QDate>
#include <QStringList>
#include <QTextStream>

// The command "--times [--city NAME | --coords LAT,LON[,TZ]] [--date YYYY-MM-DD]": `arguments`
// are those after "--times". Prints the six times of the day, "İmsak HH:MM" to "Yatsı HH:MM",
// one a line, on `out` and returns 0; or one Turkish line naming what is wrong on `err` and
// returns 2. Without --date the day is `today`.
int RunTimesCommand(const QStringList &arguments, QDate today, QTextStream &out, QTextStream &err);
