#pragma once

#include "knowledge/MemorizeTexts.h"
#include "knowledge/RecitationLibrary.h"

#include <QString>

// What plays for one part: a file, and whether it is the whole text's recitation (no recording of
// the part itself) rather than the part's own verse.
struct PartSound {
    QString File; // empty: nothing to play
    bool WholeText = false;

    bool operator==(const PartSound &) const = default;
};

// Where the sound of a part is. A Qur'anic part is its verse as a reciter's verse file among the
// verses downloaded into the cache (SSSVVV.mp3 in a reciter's folder): first the reciter the
// text's recitation was downloaded from, then any reciter's folder, by name. A prayer's part, or a
// verse no reciter's folder holds, is the text's recitation as a whole.
class PartSounds {
public:
    PartSounds(RecitationLibrary library, QString cacheRoot);

    PartSound Of(const MemorizeText &text, int part) const;

private:
    QString VerseFile(const MemorizeText &text, int verse) const;

    RecitationLibrary Library;
    QString CacheRoot;
};
