#pragma once

#include "PrayerTimes.h"

#include <QString>
#include <QTimeZone>

#include <optional>
#include <vector>

// A place the times are computed for: one of Turkey's provinces, or one the user gave.
struct PrayerPlace {
    QString Name;
    Coordinates At;
    QTimeZone Zone;
};

// Turkey's clock: UTC+3 all year since 2016.
QTimeZone TurkeyTimeZone();

// Text folded for matching what the user types: lower case by Turkish rules, and the letters
// with marks as their plain forms (İ, I and ı as i; ş as s; ç, ğ, ö, ü, â, î, û likewise), so
// that "sanli" finds "Şanlıurfa" and "IZMIR" finds "İzmir".
QString FoldTurkish(const QString &text);

// The 81 provinces of Turkey by their Turkish names, with the coordinates of their centres, in
// Turkish alphabetical order.
class ProvinceList {
public:
    // The list shipped with the program.
    static ProvinceList Shipped();
    // A list from text lines "plate<TAB>name<TAB>latitude<TAB>longitude"; "#" starts a comment.
    static ProvinceList FromText(const QString &text);

    const std::vector<PrayerPlace> &All() const { return Provinces; }
    // The province whose name is `name`, however it is typed.
    std::optional<PrayerPlace> Find(const QString &name) const;
    // The provinces whose folded name contains the folded `typed`, those that begin with it first.
    std::vector<PrayerPlace> Matching(const QString &typed) const;

private:
    std::vector<PrayerPlace> Provinces;
};
