#pragma once

#include "knowledge/GuideRequest.h"
#include "knowledge/PictureSlot.h"

#include <QList>
#include <QString>
#include <QStringList>

// One part of a text to learn by heart: what a learner says in one breath, and for a Qur'anic
// text the verse it belongs to (several parts may share a long verse).
struct TextPart {
    QString Reading;
    int Verse = 0; // 0 for a prayer's phrase

    bool operator==(const TextPart &) const = default;
};

// One text a prayer needs, named by its recitation ("s0fatiha"), with its parts in order.
struct MemorizeText {
    QString Name;
    int Sura = 0; // the sura of a Qur'anic text; 0 for a prayer
    QList<TextPart> Parts;

    bool IsQuranic() const { return Sura > 0; }
    // One of the ten short suras (Fîl to Nâs), of which a prayer needs any three.
    bool IsShortSura() const { return Sura >= 105; }
    // What is recited, in words ("Fâtiha"); the name for a text that is no recitation.
    QString Title() const;
    // The picture of the whole text, the recitation's.
    PictureSlot Picture() const;
    // The whole reading: the parts joined with one space.
    QString Reading() const;
};

// The texts a prayer needs, in the order they are usually learned, read from the content text
// memorize-parts: a "[name]" or "[name sura]" line opens a text, each line after it is one part,
// a Qur'anic part "verse<TAB>reading".
class MemorizeTexts {
public:
    static MemorizeTexts Shipped();
    explicit MemorizeTexts(const QString &content);

    const QList<MemorizeText> &Texts() const { return List; }
    // The text of a recitation name, or nullptr.
    const MemorizeText *Find(const QString &name) const;

private:
    QList<MemorizeText> List;
};

// What a prayer time needs learned: its texts by name, and how many short suras besides (any of
// the ten).
struct PrayerNeeds {
    QStringList Texts;
    int ShortSuras = 0;

    int Count() const { return int(Texts.size()) + ShortSuras; }
};

// Every prayer needs the takbir, Sübhâneke, Eûzü-Besmele, the Fâtiha, three short suras, the
// tesbihs of bowing and prostration, Semiallâhü and Rabbenâ lekel hamd, the prayers of the
// sitting and the salâm; a time with the vitir also its two qunut prayers.
PrayerNeeds NeedsOf(PrayerTime time);

// "Sabah namazı".
QString PrayerTimeName(PrayerTime time);
