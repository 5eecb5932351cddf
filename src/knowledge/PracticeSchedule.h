#pragma once

#include <QDate>
#include <QString>

// Where one part stands in the learner's repetition. A part said without looking moves up a box
// and comes back after the box's days (1, 3, 7, then 15 and 15 again); a part missed falls back
// to the first box and comes back the next day.
struct PartRecord {
    static constexpr int TopBox = 4;

    int Box = 0; // 0: not known (never marked, or missed last); 1..4: known
    QDate Due;   // the day it comes back; null while it was never marked

    bool IsKnown() const { return Box > 0; }
    bool IsDue(QDate today) const { return Due.isValid() && Due <= today; }
    // The days a part of `box` stays away once known: 1, 3, 7, 15.
    static int DaysAway(int box);

    PartRecord AfterKnown(QDate today) const;
    PartRecord AfterMissed(QDate today) const;

    // As kept in the settings: "box yyyy-MM-dd"; text that is no record reads as a part never marked.
    QString Stored() const;
    static PartRecord FromStored(const QString &text);

    bool operator==(const PartRecord &) const = default;
};
