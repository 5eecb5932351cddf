#pragma once

#include <QString>
#include <QStringList>

#include <array>

// One step kind of a prayer: what the walk shows and plays while a step of this kind is current.
struct PrayerPillar {
    QString Name;        // shown in the caption after " - "; empty adds nothing
    double Duration = 0; // seconds on screen during the automatic run
    int Posture = 0;     // picture slot of the posture
    int TextPicture = 0; // picture slot of the recited text, 0 = none
    int InstructionLine = 0;
    int FirstSittingLine = 0; // the instruction line of a step of this kind at a first sitting
    QString Sound; // after a fill: the recitation file of the base name, own or installed, else empty
    bool Sitting = false; // a step of the sitting (ka'de), named "-i Ahire" in the prayer's last one
};

inline constexpr int PillarCount = 33;
inline constexpr int PillarCapacity = 100;
inline constexpr int InstructionLineCount = 80;
// The transliteration (the reading) of text picture `slot` is the instruction line 37 places
// after it; only the pictures 13..42 have one.
inline constexpr int ReadingLineOffset = 37;
constexpr int ReadingLineOf(int textPictureSlot) { return textPictureSlot + ReadingLineOffset; }

// Pillar numbers the walk treats specially.
inline constexpr int PillarIntention = 2;
inline constexpr int PillarOpeningTakbir = 3;
inline constexpr int PillarAdditionalSura = 8;
inline constexpr int PillarClosingPraise = 27;

// The catalogue of the 33 step kinds, entries numbered from 1.
class PrayerPillars {
public:
    // Refills entries 1..33 from the man's values, finds the recitations present (the user's own
    // recordings first, then "SES" of the data folder) and, for a woman, substitutes
    // her postures and instruction lines. Every fill starts afresh, so fills never compound.
    void ErkaniTanimla(bool womanMode);

    const PrayerPillar &operator[](int number) const { return Entries.at(static_cast<std::size_t>(number)); }

private:
    std::array<PrayerPillar, PillarCapacity + 1> Entries;
};

// The instruction texts: lines 0..79, each the instruction of the catalogue entries that name it
// or the transliteration of a text picture.
QStringList InstructionTexts();
