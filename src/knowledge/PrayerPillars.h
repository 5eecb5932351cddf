#pragma once

#include "knowledge/PictureSlot.h"

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>

class RecitationLibrary;

// The 33 step kinds of a prayer. The numbers are the kinds' own: the prayer books of this program
// write plans in them.
enum class Pillar : std::uint8_t {
    Qibla = 1,
    Intention = 2,
    OpeningTakbir = 3,
    QunutTakbir = 4,
    Subhaneke = 5,
    Euzu = 6,
    Fatiha = 7,
    AdditionalSura = 8,
    QunutFirst = 9,
    QunutSecond = 10,
    Bowing = 11,
    Kavme = 12,
    Prostration = 13,
    Celse = 14,
    Tehiyyat = 15,
    Salli = 16,
    Barik = 17,
    Rabbena = 18,
    SalamRight = 19,
    SalamLeft = 20,
    TakbirToBowing = 21,
    RisingFromBowing = 22,
    TakbirToProstration = 23,
    TakbirRising = 24,
    TakbirToSecondProstration = 25,
    TakbirRisingFromSitting = 26,
    ClosingPraise = 27,
    Istighfar = 28,
    AyetelKursi = 29,
    Tesbih = 30,
    Tehlil = 31,
    Supplication = 32,
    Iqamah = 33,
};

inline constexpr int PillarCount = 33;

// The sitting (ka'de) a step of a plan belongs to. A first sitting follows the second rak'ah of a
// longer prayer: in the fards, the witr and Öğle's first sunnah only the Tehiyyât is read there;
// in the four-rak'ah sunnahs that are not stressed (İkindi's, Yatsı's first) Salli and Bârik follow
// it. The last sitting is the prayer's Ka'de-i Ahire, which its salâm closes.
enum class SittingKind : std::uint8_t { None, First, FirstWithPrayers, Last };

constexpr int PillarNumber(Pillar pillar) { return static_cast<int>(pillar); }

// One step kind of a prayer: what the walk shows and plays while a step of this kind is current.
struct PrayerPillar {
    QString Name;        // shown in the caption after " - "; empty adds nothing
    double Duration = 0; // seconds on screen during the automatic run
    PictureSlot Posture = PictureSlot::None;
    PictureSlot TextPicture = PictureSlot::None;
    int InstructionLine = 0;
    QString Sound; // after a fill: the recitation file of the base name, own or installed, else empty
    QString SoundName; // the base name of the step's recitation; empty for a step that recites nothing
    bool Sitting = false; // a step of the sitting (ka'de), named "-i Ahire" in the prayer's last one
};

inline constexpr int InstructionLineCount = 80;
// The transliteration (the reading) of text picture `slot` is the instruction line 37 places
// after it; only the pictures 13..42 have one.
inline constexpr int ReadingLineOffset = 37;
constexpr int ReadingLineOf(PictureSlot textPicture) { return SlotNumber(textPicture) + ReadingLineOffset; }

// The catalogue of the 33 step kinds.
class PrayerPillars {
public:
    // Refills every entry from the man's values, finds the recitations present in `recitations`
    // (the user's own recordings first, then the installed ones) and, for a woman, substitutes
    // her postures and instruction lines. Every fill starts afresh, so fills never compound.
    void DefinePillars(bool woman, const RecitationLibrary &recitations);

    const PrayerPillar &operator[](Pillar pillar) const
    {
        return Entries.at(static_cast<std::size_t>(PillarNumber(pillar) - 1));
    }

    // The instruction line of a step of kind `pillar` in `sitting`: a first sitting has lines of
    // its own for what is read there and what is not; elsewhere the kind's own line.
    int InstructionLineAt(Pillar pillar, SittingKind sitting) const;

private:
    std::array<PrayerPillar, PillarCount> Entries;
    bool Woman = false;
};

// The instruction texts: lines 0..79, each the instruction of the catalogue entries that name it
// or the transliteration of a text picture.
QStringList InstructionTexts();
