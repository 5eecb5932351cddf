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

constexpr int PillarNumber(Pillar pillar) { return static_cast<int>(pillar); }

// One step kind of a prayer: what the walk shows and plays while a step of this kind is current.
struct PrayerPillar {
    QString Name;        // shown in the caption after " - "; empty adds nothing
    double Duration = 0; // seconds on screen during the automatic run
    PictureSlot Posture = PictureSlot::None;
    PictureSlot TextPicture = PictureSlot::None;
    int InstructionLine = 0;
    int FirstSittingLine = 0; // the instruction line of a step of this kind at a first sitting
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

private:
    std::array<PrayerPillar, PillarCount> Entries;
};

// The instruction texts: lines 0..79, each the instruction of the catalogue entries that name it
// or the transliteration of a text picture.
QStringList InstructionTexts();
