/*
 * Loads the provinces from a text table and searches them by name. Both searches fold the typed
 * text and the province names with FoldTurkish before comparing, so case and Turkish marks make no
 * difference.
 */
#include "Places.h"

#include "platform/Content.h"

#include <QStringList>

#include <algorithm>
#include <iterator>
#include <string_view>

QTimeZone TurkeyTimeZone() { return QTimeZone(QByteArrayLiteral("Europe/Istanbul")); }

namespace {

// Each plain letter and the letters that fold into it.
struct Folding {
    char16_t Plain;
    std::u16string_view Marked;
};
constexpr Folding Foldings[] = {
    {u'i', u"IİıîÎ"}, {u's', u"Şş"}, {u'c', u"Çç"}, {u'g', u"Ğğ"},
    {u'o', u"Öö"},    {u'u', u"ÜüûÛ"}, {u'a', u"Ââ"},
};

} // namespace

// Replaces letter by letter, so the length stays the same: "Iğdır" becomes "igdir". Dotted and
// dotless i fall together, and letters outside the table are just lowercased.
QString FoldTurkish(const QString &text)
{
    QString folded;
    folded.reserve(text.size());
    for (const QChar c : text) {
        const auto folding = std::ranges::find_if(
            Foldings, [c](const Folding &f) { return f.Marked.find(c.unicode()) != std::u16string_view::npos; });
        folded += folding != std::end(Foldings) ? QChar(folding->Plain) : c.toLower();
    }
    return folded;
}

ProvinceList ProvinceList::Shipped() { return FromText(ContentText(QStringLiteral("provinces"))); }

// A line has four fields parted by tabs, of which the second is the name, the third the latitude
// and the fourth the longitude, with decimal points. Comments, blank lines and lines that do not
// fit are passed over without a report.
ProvinceList ProvinceList::FromText(const QString &text)
{
    ProvinceList list;
    const QTimeZone turkey = TurkeyTimeZone();
    for (const QString &line : text.split(u'\n')) {
        if (line.startsWith(u'#'))
            continue;
        const QStringList fields = line.split(u'\t');
        if (fields.size() != 4)
            continue;
        bool latitudeRead = false;
        bool longitudeRead = false;
        const double latitude = fields[2].toDouble(&latitudeRead);
        const double longitude = fields[3].toDouble(&longitudeRead);
        if (latitudeRead && longitudeRead)
            list.Provinces.push_back({fields[1], {latitude, longitude}, turkey});
    }
    return list;
}

// The whole folded name has to match; part of a name finds nothing.
std::optional<PrayerPlace> ProvinceList::Find(const QString &name) const
{
    const QString wanted = FoldTurkish(name.trimmed());
    const auto found = std::ranges::find(Provinces, wanted, [](const PrayerPlace &place) { return FoldTurkish(place.Name); });
    if (found == Provinces.end())
        return std::nullopt;
    return *found;
}

// Names that start with the text come before those that contain it further on, and each group
// keeps the list's order. For "an", Ankara precedes Adana even if Adana is listed first. Empty
// text starts every name, so it returns the whole list.
std::vector<PrayerPlace> ProvinceList::Matching(const QString &typed) const
{
    const QString wanted = FoldTurkish(typed.trimmed());
    std::vector<PrayerPlace> starting;
    std::vector<PrayerPlace> containing;
    for (const PrayerPlace &place : Provinces) {
        const QString folded = FoldTurkish(place.Name);
        if (folded.startsWith(wanted))
            starting.push_back(place);
        else if (folded.contains(wanted))
            containing.push_back(place);
    }
    starting.insert(starting.end(), containing.begin(), containing.end());
    return starting;
}
