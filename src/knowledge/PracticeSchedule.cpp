/*
 * Works out how a part's record changes with a mark and turns records into text and back. A mark
 * returns a new record and leaves the old one as it was.
 */
#include "PracticeSchedule.h"

#include <QStringList>

#include <algorithm>
#include <array>

namespace {

constexpr std::array<int, PartRecord::TopBox> Days{1, 3, 7, 15};

} // namespace

int PartRecord::DaysAway(int box) { return Days[static_cast<std::size_t>(std::clamp(box, 1, TopBox) - 1)]; }

PartRecord PartRecord::AfterKnown(QDate today) const
{
    // From box 2 a part moves to 3 and returns in 7 days; from box 4 it stays there and returns in
    // 15.
    const int box = std::min(Box + 1, TopBox);
    return {box, today.addDays(DaysAway(box))};
}

PartRecord PartRecord::AfterMissed(QDate today) const { return {0, today.addDays(1)}; }

QString PartRecord::Stored() const { return QStringLiteral("%1 %2").arg(Box).arg(Due.toString(Qt::ISODate)); }

PartRecord PartRecord::FromStored(const QString &text)
{
    const QStringList fields = text.split(u' ');
    bool number = false;
    const int box = fields.value(0).toInt(&number);
    const QDate due = QDate::fromString(fields.value(1), Qt::ISODate);
    // A record never marked has no date, so its stored "0 " fails here and reads back as the same
    // empty record.
    if (fields.size() != 2 || !number || box < 0 || box > TopBox || !due.isValid())
        return {};
    return {box, due};
}
