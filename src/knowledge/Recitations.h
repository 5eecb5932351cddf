#pragma once

#include "knowledge/PictureSlot.h"

#include <QString>

#include <span>

// One recitation file of the guide: its base name in the SES folder, the picture of the recited
// text shown beside it, whose slot also finds the text's reading (ReadingLineOf) and its meaning
// (TextMeanings::OfSlot), and what is recited, in words.
struct Recitation {
    const char *Name;
    PictureSlot TextPicture;
    const char16_t *What;
};

// The 27 recitations a user can record or import, in the order of a prayer. "S0B", opened once at
// start and never heard, is not among them.
std::span<const Recitation> Recitations();

// The entry of a base name, or nullptr for a name that is not a recitation.
const Recitation *FindRecitation(const QString &name);

// What a base name recites, with the name: "Fîl sûresi (S1)"; the name alone when it is no
// recitation.
QString RecitationTitle(const QString &name);
