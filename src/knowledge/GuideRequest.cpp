/*
 * Translates between the prayer and ablution enums and their text keys, and groups the parts by
 * prayer time. PartRows is the table behind the parts: enum values index it, key lookups walk
 * through it, and PartsOf cuts a run out of PartsInOrder, which is built from it. Its rows must
 * therefore follow the order of PrayerPart, and the rows of one time must stay together.
 */
#include "GuideRequest.h"

#include <algorithm>

namespace {

struct PartRow {
    PrayerPart Part;
    const char16_t *Key;
    PrayerTime Time;
};

// In the order of the day, which is the order of each time's parts.
constexpr std::array<PartRow, PrayerPartCount> PartRows = {{
    {PrayerPart::SabahSunnah, u"dv1s", PrayerTime::Sabah},
    {PrayerPart::SabahFard, u"dv1f", PrayerTime::Sabah},
    {PrayerPart::OgleFirstSunnah, u"dv2s1", PrayerTime::Ogle},
    {PrayerPart::OgleFard, u"dv2f", PrayerTime::Ogle},
    {PrayerPart::OgleLastSunnah, u"dv2s2", PrayerTime::Ogle},
    {PrayerPart::IkindiSunnah, u"dv3s", PrayerTime::Ikindi},
    {PrayerPart::IkindiFard, u"dv3f", PrayerTime::Ikindi},
    {PrayerPart::AksamFard, u"dv4f", PrayerTime::Aksam},
    {PrayerPart::AksamSunnah, u"dv4s", PrayerTime::Aksam},
    {PrayerPart::YatsiFirstSunnah, u"dv5s1", PrayerTime::Yatsi},
    {PrayerPart::YatsiFard, u"dv5f", PrayerTime::Yatsi},
    {PrayerPart::YatsiLastSunnah, u"dv5s2", PrayerTime::Yatsi},
    {PrayerPart::YatsiWitr, u"dv5v", PrayerTime::Yatsi},
}};

// Indexed by the value of PrayerTime, and TimeFromKey turns the index back into it, so the order
// must follow the enum.
constexpr std::array<const char16_t *, PrayerTimeCount> TimeKeys = {u"dv1", u"dv2", u"dv3", u"dv4", u"dv5"};
constexpr std::array<const char16_t *, 2> AblutionKeys = {u"dAbdest", u"dGusl"};

// The bare parts side by side, since PartsOf returns a span of them; the array lives as long as
// the program, so such a span stays valid.
constexpr std::array<PrayerPart, PrayerPartCount> PartsInOrder = [] {
    std::array<PrayerPart, PrayerPartCount> parts{};
    for (std::size_t i = 0; i < parts.size(); ++i)
        parts[i] = PartRows[i].Part;
    return parts;
}();

// The value is the index, unchecked: a row out of place would give a part another one's key and
// time.
const PartRow &RowOf(PrayerPart part) { return PartRows[static_cast<std::size_t>(part)]; }

} // namespace

QString KeyOf(PrayerPart part) { return QString::fromUtf16(RowOf(part).Key); }

QString KeyOf(PrayerTime time) { return QString::fromUtf16(TimeKeys[static_cast<std::size_t>(time)]); }

QString KeyOf(AblutionGuide guide) { return QString::fromUtf16(AblutionKeys[static_cast<std::size_t>(guide)]); }

QString KeyOf(const WalkRequest &request)
{
    // Picks the KeyOf overload for whichever type the variant holds; the options have no part in
    // the key.
    return std::visit([](auto what) { return KeyOf(what); }, request.What);
}

std::optional<PrayerPart> PartFromKey(QStringView key)
{
    for (const PartRow &row : PartRows)
        if (key == QStringView(row.Key))
            return row.Part;
    return std::nullopt;
}

std::optional<PrayerTime> TimeFromKey(QStringView key)
{
    for (std::size_t i = 0; i < TimeKeys.size(); ++i)
        if (key == QStringView(TimeKeys[i]))
            return static_cast<PrayerTime>(i);
    return std::nullopt;
}

std::optional<AblutionGuide> AblutionGuideFromKey(QStringView key)
{
    for (std::size_t i = 0; i < AblutionKeys.size(); ++i)
        if (key == QStringView(AblutionKeys[i]))
            return static_cast<AblutionGuide>(i);
    return std::nullopt;
}

std::optional<WalkRequest> WalkRequestFromKey(QStringView key)
{
    // Keys are compared whole, so "dv1" does not match the part "dv1s" and goes on to the times.
    if (const auto part = PartFromKey(key))
        return WalkRequest{*part, {}};
    if (const auto time = TimeFromKey(key))
        return WalkRequest{*time, {}};
    return std::nullopt;
}

std::span<const PrayerPart> PartsOf(PrayerTime time)
{
    // Finds the run's start, then the first row of another time after it: Ogle starts at 2 and
    // ends before 5, which gives three parts.
    const auto first = std::find_if(PartRows.begin(), PartRows.end(), [time](const PartRow &row) { return row.Time == time; });
    const auto last = std::find_if(first, PartRows.end(), [time](const PartRow &row) { return row.Time != time; });
    const auto begin = static_cast<std::size_t>(first - PartRows.begin());
    return std::span<const PrayerPart>(PartsInOrder).subspan(begin, static_cast<std::size_t>(last - first));
}

PrayerTime TimeOf(PrayerPart part) { return RowOf(part).Time; }

std::array<PrayerPart, PrayerPartCount> AllPrayerParts() { return PartsInOrder; }
