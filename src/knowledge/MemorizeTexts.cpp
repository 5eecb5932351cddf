/*
 * Turns the content text into the list of texts to learn and tells what each prayer time asks for.
 * The constructor reads the lines in one pass, a header opening a text and the lines after it
 * filling it, so texts and parts keep the order of the content. Texts are tied to recitations by
 * name alone: titles and pictures are looked up when asked for, and NeedsOf gives names to be
 * resolved with Find.
 */
#include "MemorizeTexts.h"

#include "knowledge/Recitations.h"
#include "platform/Content.h"

#include <QRegularExpression>

#include <algorithm>
#include <array>

namespace {

constexpr std::array<const char16_t *, PrayerTimeCount> TimeNames{u"Sabah namazı", u"Öğle namazı", u"İkindi namazı",
                                                                  u"Akşam namazı", u"Yatsı namazı"};

} // namespace

MemorizeTexts MemorizeTexts::Shipped() { return MemorizeTexts(ContentText(QStringLiteral("memorize-parts"))); }

MemorizeTexts::MemorizeTexts(const QString &content)
{
    // "[s0fatiha 1]" gives the name and sura 1; in "[tekbir]" the second group stays empty, toInt
    // gives 0 and the text counts as a prayer.
    const QRegularExpression Header(QStringLiteral("^\\[(\\S+)(?: (\\d+))?\\]$"));
    const QRegularExpression VersePart(QStringLiteral("^(\\d+)\\t(.+)$"));
    for (const QString &line : content.split(u'\n')) {
        if (line.trimmed().isEmpty() || line.startsWith(u'#'))
            continue;
        if (const QRegularExpressionMatch header = Header.match(line); header.hasMatch()) {
            List.append({header.captured(1), header.captured(2).toInt(), {}});
            continue;
        }
        if (List.isEmpty())
            continue;
        MemorizeText &text = List.last();
        const QRegularExpressionMatch verse = VersePart.match(line);
        // The number is split off only in a Qur'anic text; a prayer's line stays whole, as does a
        // Qur'anic line without number and tab, which gets verse 0.
        if (text.IsQuranic() && verse.hasMatch())
            text.Parts.append({verse.captured(2), verse.captured(1).toInt()});
        else
            text.Parts.append({line, 0});
    }
}

const MemorizeText *MemorizeTexts::Find(const QString &name) const
{
    // The result points into List, so it must not outlive this object; of two texts with one name
    // the first is found.
    const auto found = std::ranges::find(List, name, &MemorizeText::Name);
    return found == List.end() ? nullptr : &*found;
}

QString MemorizeText::Title() const
{
    const Recitation *recitation = FindRecitation(Name);
    if (!recitation)
        return Name;
    // The recitation's words without what they add after a colon: "Rükû: Sübhâne…" is the tesbih.
    const QString what = QString::fromUtf16(recitation->What);
    const qsizetype colon = what.indexOf(QStringLiteral(": "));
    return colon < 0 ? what : what.mid(colon + 2);
}

PictureSlot MemorizeText::Picture() const
{
    const Recitation *recitation = FindRecitation(Name);
    return recitation ? recitation->TextPicture : PictureSlot::None;
}

QString MemorizeText::Reading() const
{
    QStringList readings;
    for (const TextPart &part : Parts)
        readings << part.Reading;
    return readings.join(u' ');
}

PrayerNeeds NeedsOf(PrayerTime time)
{
    // These 13 names and 3 suras make Count() 16; the two names added for the witr make it 18.
    PrayerNeeds needs{{QStringLiteral("tekbir"), QStringLiteral("dsbhnk"), QStringLiteral("euzu"), QStringLiteral("s0fatiha"),
                       QStringLiteral("srazm"), QStringLiteral("semia"), QStringLiteral("rblk"), QStringLiteral("srala"),
                       QStringLiteral("deth1"), QStringLiteral("dasll"), QStringLiteral("dabrk"), QStringLiteral("drbbn"),
                       QStringLiteral("selam")},
                      3};
    const auto parts = PartsOf(time);
    if (std::ranges::find(parts, PrayerPart::YatsiWitr) != parts.end())
        needs.Texts << QStringLiteral("dknt2") << QStringLiteral("dknt");
    return needs;
}

QString PrayerTimeName(PrayerTime time)
{
    return QString::fromUtf16(TimeNames[static_cast<std::size_t>(time)]);
}
