#pragma once

#include <array>

// The text pictures of the walkthrough: the picture resource of each slot, its size in pixels,
// and whether its text is Qur'anic (drawn in Amiri Quran; the prayers and formulas in Amiri).
struct TextPictureSlot {
    const char *name;
    int width;
    int height;
    bool quranic;
};

inline constexpr std::array<TextPictureSlot, 31> TextPictureSlots{{
    {"FATIHA", 310, 218, true},
    {"FIL", 310, 177, true},
    {"KUREYS", 310, 127, true},
    {"MAUN", 310, 177, true},
    {"KEVSER", 310, 88, true},
    {"KAFIRUN", 310, 118, true},
    {"NASR", 310, 124, true},
    {"LEHEB", 310, 118, true},
    {"IHLAS", 310, 127, true},
    {"FELAK", 310, 156, true},
    {"NAS", 310, 147, true},
    {"SUBHANEKE", 310, 94, false},
    {"AKURSI", 310, 251, true},
    {"TAHIYYAT", 310, 147, false},
    {"ASALLI", 310, 94, false},
    {"ABARIK", 310, 113, false},
    {"RABBENA", 310, 91, true},
    {"KUNUT1", 310, 130, false},
    {"KUNUT2", 310, 133, false},
    {"TEKBIR_", 140, 62, false},
    {"EUZU", 300, 48, false},
    {"RABBLK", 158, 54, false},
    {"ESSELAMU", 252, 53, false},
    {"SRAZM", 222, 51, false},
    {"SRALA", 220, 45, false},
    {"AENTES", 300, 97, false},
    {"SEMIA", 222, 54, false},
    {"TESBIH", 156, 174, false},
    {"THLL", 284, 164, false},
    {"ISTGFR", 181, 94, false},
    {"IKAMET", 212, 216, false},
}};

// The walkthrough shows a text picture centred in an image of this height; the rows of a
// taller picture beyond it are cut off, so no ink may be drawn there.
inline constexpr int ShownTextPictureHeight = 233;
