#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>

#include <cstdint>

enum class Pillar : std::uint8_t;
enum class PictureSlot : std::uint8_t;
enum class PrayerPart : std::uint8_t;

// One verse of a Qur'anic passage and its meaning.
struct MeaningVerse {
    int Number = 0;
    QString Text;
};

// The meaning of one recited text: a Qur'anic passage verse by verse (Sura above 0), or one text.
struct MeaningEntry {
    QString Slot; // the name of the text picture ("FATIHA"), or "NIYET" for the intention
    int Sura = 0;
    QList<MeaningVerse> Verses;
    QString Text;
};

// The Turkish meanings of the recited texts, read from the content file meanings.json.
class TextMeanings {
public:
    // The name of the intention's entry, whose text holds the placeholder {part} and whose "parts"
    // name each prayer part as that sentence says it, by the part's key.
    static constexpr const char16_t *IntentionEntry = u"NIYET";

    // The meanings the program ships.
    static TextMeanings Shipped();
    // Meanings read from JSON text; text that is not a meanings file gives none.
    explicit TextMeanings(const QByteArray &json);

    const QList<MeaningEntry> &Entries() const { return List; }
    // The entry of a slot name, or nullptr.
    const MeaningEntry *Find(const QString &slot) const;

    // The meaning as shown of the text of a picture slot; a passage of several verses gives
    // each verse on its own line after its number. Empty when the slot has none.
    QString OfSlot(PictureSlot slot) const;
    // The meaning of what a step of `part` recites: the intention's for the intention step, with
    // the part named in it, otherwise that of the step's text picture.
    QString OfStep(Pillar pillar, PictureSlot textPicture, PrayerPart part) const;

private:
    QString Shown(const QString &slot) const;

    QList<MeaningEntry> List;
    QHash<QString, QString> IntentionParts; // by the part's key ("dv1s")
};
