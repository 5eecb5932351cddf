#pragma once

#include "Places.h"

#include <QDate>
#include <QString>

#include <optional>

// A value read from what the user typed, or the one Turkish sentence that names what is wrong.
template <typename T> struct Reading {
    std::optional<T> Value;
    QString Problem;

    static Reading Ok(T read) { return {std::move(read), {}}; }
    static Reading Wrong(QString why) { return {std::nullopt, std::move(why)}; }
};

// Decimal degrees, with a point or a comma: "39.93", "-3,7".
Reading<double> ReadLatitude(const QString &text);
Reading<double> ReadLongitude(const QString &text);
// A time zone by its name ("Europe/Berlin"), or an offset from UTC in hours: "3", "+3", "-3",
// "+03:00", "-5:30", "UTC+3"; a number without a sign is east of Greenwich, as most people write
// their offset. Empty is Turkey's time.
Reading<QTimeZone> ReadTimeZone(const QString &text);
// A place the user gives: latitude, longitude and time zone, named "Başka bir yer".
Reading<PrayerPlace> ReadOtherPlace(const QString &latitude, const QString &longitude, const QString &zone);
// "LAT,LON" or "LAT,LON,TZ", with points as decimal separators.
Reading<PrayerPlace> ReadCoordinates(const QString &text);
// A calendar date "YYYY-MM-DD".
Reading<QDate> ReadDate(const QString &text);
// A province by its name.
Reading<PrayerPlace> ReadProvince(const ProvinceList &provinces, const QString &name);

// The name of the place the user gives.
QString OtherPlaceName();
