/*
 * Reads the meanings from JSON once, in the constructor, into a list of entries and a table of
 * part names, and answers lookups from these. OfStep and OfSlot turn a step or a picture slot into
 * an entry name, and Shown turns the entry into text. A name without an entry gives an empty
 * string all the way up.
 */
#include "TextMeanings.h"

#include "knowledge/GuideRequest.h"
#include "knowledge/PrayerPictures.h"
#include "knowledge/PrayerPillars.h"
#include "knowledge/PrayerPlan.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

TextMeanings TextMeanings::Shipped()
{
    QFile file(QStringLiteral(":/content/meanings.json"));
    // If the resource cannot be opened, the empty bytes give an object without entries.
    return TextMeanings(file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray());
}

TextMeanings::TextMeanings(const QByteArray &json)
{
    // Text that does not parse gives an empty array here, so the loop does not run; a missing
    // field likewise becomes an empty string or 0.
    const QJsonArray entries = QJsonDocument::fromJson(json).object().value(u"entries").toArray();
    for (const QJsonValue &value : entries) {
        const QJsonObject object = value.toObject();
        MeaningEntry entry{object.value(u"slot").toString(), object.value(u"sura").toInt(), {},
                           object.value(u"text").toString()};
        for (const QJsonValue &verse : object.value(u"verses").toArray())
            entry.Verses.append({verse.toObject().value(u"number").toInt(), verse.toObject().value(u"text").toString()});
        if (entry.Slot == QStringView(IntentionEntry)) {
            const QJsonObject parts = object.value(u"parts").toObject();
            for (auto part = parts.begin(); part != parts.end(); ++part)
                IntentionParts.insert(part.key(), part.value().toString());
        }
        List.append(entry);
    }
}

const MeaningEntry *TextMeanings::Find(const QString &slot) const
{
    for (const MeaningEntry &entry : List)
        if (entry.Slot == slot)
            return &entry;
    return nullptr;
}

QString TextMeanings::Shown(const QString &slot) const
{
    const MeaningEntry *entry = Find(slot);
    if (!entry)
        return {};
    // Verses go before Text: the text of an entry that has both is not shown.
    if (entry->Verses.isEmpty())
        return entry->Text;
    // A single verse is shown without its number.
    if (entry->Verses.size() == 1)
        return entry->Verses.first().Text;
    QStringList lines;
    for (const MeaningVerse &verse : entry->Verses)
        lines.append(QStringLiteral("(%1) %2").arg(verse.Number).arg(verse.Text));
    return lines.join(u'\n');
}

QString TextMeanings::OfSlot(PictureSlot slot) const
{
    // Checked before the slot number is used as an index into the picture names.
    if (!IsTextPictureSlot(SlotNumber(slot)))
        return {};
    return Shown(QLatin1String(PrayerPictureNames[static_cast<std::size_t>(SlotNumber(slot))]));
}

QString TextMeanings::OfStep(Pillar pillar, PictureSlot textPicture, PrayerPart part) const
{
    if (pillar != Pillar::Intention)
        return OfSlot(textPicture);
    // A part without a wording in "parts" is named by PartName. Without an intention entry there
    // is nothing to replace and the result is empty.
    return Shown(QString::fromUtf16(IntentionEntry))
        .replace(QStringLiteral("{part}"), IntentionParts.value(KeyOf(part), PartName(part)));
}
