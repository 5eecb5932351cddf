#include "PrayerPillars.h"

#include "platform/Content.h"
#include "knowledge/RecitationLibrary.h"

namespace {

struct ManPillar {
    const char16_t *Name;
    double Duration;
    int Posture;     // a PictureSlot's number, as the prayer books write it
    int TextPicture; // likewise
    int InstructionLine;
    const char *SoundBase;
    bool Sitting;
};

// The man's values of the kinds 1..33, in their order.
constexpr std::array<ManPillar, PillarCount> ManPillars = {{
    {u"İstikbâl-i Kıble", 3.0, 54, 12, 0, "", false},
    {u"Niyet", 5.0, 1, 0, 1, "", false},
    {u"Tahrime Tekbiri", 5.0, 1, 32, 2, "tekbir", false},
    {u"", 7.0, 1, 32, 16, "tekbir", false},
    {u"Kıyam ve Kıraat", 16.0, 3, 24, 3, "dsbhnk", false},
    {u"Kıyam ve Kıraat", 8.5, 3, 33, 4, "euzu", false},
    {u"Kıyam ve Kıraat", 51.0, 3, 13, 5, "s0fatiha", false},
    {u"Kıyam ve Kıraat", 35.0, 3, 14, 6, "S1", false},
    {u"", 36.5, 3, 30, 7, "dknt2", false},
    {u"", 26.5, 3, 31, 7, "dknt", false},
    {u"Rükû", 9.0, 5, 36, 8, "srazm", false},
    {u"", 6.5, 6, 34, 9, "rblk", false},
    {u"Secde", 9.0, 7, 37, 10, "srala", false},
    {u"", 2.0, 8, 0, 11, "", false},
    {u"Ka'de", 43.0, 8, 26, 12, "deth1", true},
    {u"Ka'de", 27.0, 8, 27, 13, "dasll", true},
    {u"Ka'de", 27.0, 8, 28, 13, "dabrk", true},
    {u"Ka'de", 24.0, 8, 29, 13, "drbbn", true},
    {u"", 9.0, 9, 35, 14, "selam", false},
    {u"", 9.0, 10, 35, 15, "selam", false},
    {u"", 5.0, 3, 32, 18, "tekbir", false},
    {u"", 7.0, 5, 39, 19, "semia", false},
    {u"", 5.0, 6, 32, 20, "tekbir", false},
    {u"", 5.0, 7, 32, 21, "tekbir", false},
    {u"", 5.0, 8, 32, 22, "tekbir", false},
    {u"", 5.0, 8, 32, 21, "tekbir", false},
    {u"", 18.0, 8, 38, 26, "daents", false},
    {u"", 5.0, 8, 42, 27, "", false},
    {u"", 87.0, 8, 25, 28, "akursi", false},
    {u"", 5.0, 53, 40, 29, "", false},
    {u"", 5.0, 8, 41, 30, "", false},
    {u"", 20.0, 11, 0, 31, "", false},
    {u"İkâmet", 4.0, 54, 52, 32, "", false},
}};

struct Substitution {
    int From;
    int To;
};

using enum PictureSlot;

struct PostureSubstitution {
    PictureSlot From;
    PictureSlot To;
};

constexpr std::array<PostureSubstitution, 11> WomanPostures = {{
    {Takbir, WomanTakbir},
    {Kiraat, WomanKiraat},
    {Bowing, WomanBowing},
    {Kavme, WomanStanding},
    {Prostration, WomanProstration},
    {Celse, WomanCelse},
    {SalamRight, WomanSalamRight},
    {SalamLeft, WomanSalamLeft},
    {Supplication, WomanSupplication},
    {TesbihPosture, WomanCelse},
    {Qibla, WomanStanding},
}};

// A woman binds her hands on the chest, also at the takbir before the qunut (line 41), and
// sits on her left hip at a first sitting too (line 46).
constexpr std::array<Substitution, 12> WomanLines = {{
    {0, 34}, {1, 35}, {2, 36}, {8, 37}, {10, 38}, {11, 39}, {12, 40}, {16, 41}, {18, 44}, {19, 42}, {20, 43}, {45, 46},
}};

// The man's lines of the steps that a first sitting shows in its own words: where only the
// Tehiyyât is read, its step says to rise right after it (line 45); where Salli and Bârik follow
// it, their steps name just them, without the Rabbenâ prayers of the last sitting (line 25).
struct SittingLine {
    SittingKind Sitting;
    Pillar What;
    int Line;
};

constexpr std::array<SittingLine, 3> FirstSittingLines = {{
    {SittingKind::First, Pillar::Tehiyyat, 45},
    {SittingKind::FirstWithPrayers, Pillar::Salli, 25},
    {SittingKind::FirstWithPrayers, Pillar::Barik, 25},
}};

template <typename Row, std::size_t N, typename Value>
Value Substitute(const std::array<Row, N> &table, Value value)
{
    for (const Row &s : table)
        if (s.From == value)
            return s.To;
    return value;
}

} // namespace

void PrayerPillars::DefinePillars(bool woman, const RecitationLibrary &recitations)
{
    for (int number = 1; number <= PillarCount; ++number) {
        const auto index = static_cast<std::size_t>(number - 1);
        const ManPillar &man = ManPillars[index];
        PrayerPillar &entry = Entries[index];
        entry.Name = QString::fromUtf16(man.Name);
        entry.Duration = man.Duration;
        entry.Posture = static_cast<PictureSlot>(man.Posture);
        entry.TextPicture = static_cast<PictureSlot>(man.TextPicture);
        entry.InstructionLine = man.InstructionLine;
        entry.Sitting = man.Sitting;
        entry.SoundName = QLatin1String(man.SoundBase);
        entry.Sound = recitations.PathOf(entry.SoundName);
    }
    Woman = woman;
    if (!woman)
        return;
    for (PrayerPillar &entry : Entries) {
        entry.Posture = Substitute(WomanPostures, entry.Posture);
        entry.InstructionLine = Substitute(WomanLines, entry.InstructionLine);
    }
}

int PrayerPillars::InstructionLineAt(Pillar pillar, SittingKind sitting) const
{
    for (const SittingLine &row : FirstSittingLines)
        if (row.Sitting == sitting && row.What == pillar)
            return Woman ? Substitute(WomanLines, row.Line) : row.Line;
    return (*this)[pillar].InstructionLine;
}

QStringList InstructionTexts()
{
    return ContentLines(QStringLiteral("instructions"), InstructionLineCount);
}
