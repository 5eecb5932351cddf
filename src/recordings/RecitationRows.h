#pragma once

#include "knowledge/RecitationLibrary.h"

#include <QString>

#include <optional>

struct Recitation;
class SoundModule;

// What the recordings window shows of one recitation.
struct RecitationRow {
    RecitationLibrary::Source Where = RecitationLibrary::Source::None;
    QString WhereText;   // "Kayıt", "İçe aktarıldı: <folder>", "İndirildi: <reciter>", "Set: <title> — <reciter>", "Kurulu" or "Yok"
    QString WhereDetail; // the whole folder an import came from, the reciter of a download; empty for the others
    QString LengthText;  // "0:07"; empty when there is no file or it cannot be read
};

RecitationRow DescribeRecitation(const RecitationLibrary &library, SoundModule &sound, const Recitation &recitation);

// Minutes and seconds, rounded to the nearest second: "0:07", "1:27".
QString LengthText(double seconds);
