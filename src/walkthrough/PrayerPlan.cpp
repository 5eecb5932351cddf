#include "PrayerPlan.h"

#include <initializer_list>

namespace {

constexpr int SuraColumns = 4;

// Rows of four consecutive suras in the order of the Qur'an, as text-picture slots.
const std::array<std::array<int, SuraColumns>, SuraRows> SuraTable = {{
    {14, 15, 18, 19},
    {14, 15, 19, 20},
    {14, 15, 20, 21},
    {14, 15, 21, 22},
    {14, 15, 22, 23},
    {14, 17, 20, 21},
    {14, 17, 21, 22},
    {14, 17, 22, 23},
    {16, 17, 20, 21},
    {16, 17, 21, 22},
    {16, 17, 22, 23},
    {18, 19, 20, 21},
}};

constexpr int FirstSuraSlot = 14;
constexpr std::array<const char *, 10> SuraSoundNames = {"S1", "S2", "S3", "S4", "S5", "S6", "S7", "S8", "S9", "S9n"};

// The length of the opening with the iqâmah: the first rak'ah block after it stays in rak'ah 1.
constexpr int OpeningLength = 6;

enum Block {
    Ikamet,
    Opening,
    OpeningAgain,
    WithSura,
    WithoutSura,
    WitrRakah,
    MiddleKade,
    MiddleKadeFull,
    FinalKade,
    ClosingPraise,
    AfterPrayer,
};

struct PartPlan {
    const char *Key;
    const char16_t *PartName;
    const char16_t *PartTitle;
    std::initializer_list<Block> Blocks;
};

const std::array<PartPlan, 13> PartTable = {{
    {"dv1s", u"Sabah Namazının Sünnetini", u"Sabah Namazının Sünneti",
     {Opening, WithSura, WithSura, FinalKade, ClosingPraise}},
    {"dv1f", u"Sabah Namazının Farzını", u"Sabah Namazının Farzı",
     {Ikamet, Opening, WithSura, WithSura, FinalKade, AfterPrayer}},
    {"dv2s1", u"Öğle Namazının İlk Sünnetini", u"Öğle Namazının İlk Sünneti",
     {Opening, WithSura, WithSura, MiddleKade, WithSura, WithSura, FinalKade, ClosingPraise}},
    {"dv2f", u"Öğle Namazının Farzını", u"Öğle Namazının Farzı",
     {Ikamet, Opening, WithSura, WithSura, MiddleKade, WithoutSura, WithoutSura, FinalKade, ClosingPraise}},
    {"dv2s2", u"Öğle Namazının Son Sünnetini", u"Öğle Namazının Son Sünneti",
     {Opening, WithSura, WithSura, FinalKade, AfterPrayer}},
    {"dv3s", u"İkindi Namazının Sünnetini", u"İkindi Namazının Sünneti",
     {Opening, WithSura, WithSura, MiddleKadeFull, OpeningAgain, WithSura, WithSura, FinalKade, ClosingPraise}},
    {"dv3f", u"İkindi Namazının Farzını", u"İkindi Namazının Farzı",
     {Ikamet, Opening, WithSura, WithSura, MiddleKade, WithoutSura, WithoutSura, FinalKade, AfterPrayer}},
    {"dv4f", u"Akşam Namazının Farzını", u"Akşam Namazının Farzı",
     {Ikamet, Opening, WithSura, WithSura, MiddleKade, WithoutSura, FinalKade, ClosingPraise}},
    {"dv4s", u"Akşam Namazının Sünnetini", u"Akşam Namazının Sünneti",
     {Opening, WithSura, WithSura, FinalKade, AfterPrayer}},
    {"dv5s1", u"Yatsı Namazının İlk Sünnetini", u"Yatsı Namazının İlk Sünneti",
     {Opening, WithSura, WithSura, MiddleKadeFull, OpeningAgain, WithSura, WithSura, FinalKade, ClosingPraise}},
    {"dv5f", u"Yatsı Namazının Farzını", u"Yatsı Namazının Farzı",
     {Ikamet, Opening, WithSura, WithSura, MiddleKade, WithoutSura, WithoutSura, FinalKade, ClosingPraise}},
    {"dv5s2", u"Yatsı Namazının Son Sünnetini", u"Yatsı Namazının Son Sünneti",
     {Opening, WithSura, WithSura, FinalKade, ClosingPraise}},
    {"dv5v", u"Yatsı Namazının Vitrini", u"Yatsı Namazının Vitri",
     {Opening, WithSura, WithSura, MiddleKade, WitrRakah, FinalKade, AfterPrayer}},
}};

// Takbir, bowing, rising, standing, takbir, prostration, takbir, celse, takbir, prostration, takbir.
constexpr std::array<int, 11> BowingAndProstrations = {21, 11, 22, 12, 23, 13, 24, 14, 25, 13, 24};

// The sitting whose steps a block adds; the sitting of a step is the block's, whatever its pillar.
SittingKind SittingOf(int block)
{
    switch (static_cast<Block>(block)) {
    case MiddleKade:
    case MiddleKadeFull:
        return SittingKind::First;
    case FinalKade:
        return SittingKind::Last;
    default:
        return SittingKind::None;
    }
}

} // namespace

QString SuraSounds(int slot)
{
    const int index = slot - FirstSuraSlot;
    if (index < 0 || index >= static_cast<int>(SuraSoundNames.size()))
        return {};
    return QLatin1String(SuraSoundNames[static_cast<std::size_t>(index)]);
}

QStringList TimeTable(const QString &timeKey)
{
    if (timeKey == u"dv1")
        return {QStringLiteral("dv1s"), QStringLiteral("dv1f")};
    if (timeKey == u"dv2")
        return {QStringLiteral("dv2s1"), QStringLiteral("dv2f"), QStringLiteral("dv2s2")};
    if (timeKey == u"dv3")
        return {QStringLiteral("dv3s"), QStringLiteral("dv3f")};
    if (timeKey == u"dv4")
        return {QStringLiteral("dv4f"), QStringLiteral("dv4s")};
    if (timeKey == u"dv5")
        return {QStringLiteral("dv5s1"), QStringLiteral("dv5f"), QStringLiteral("dv5s2"), QStringLiteral("dv5v")};
    return {};
}

bool PrayerPlan::FillTimeParts(const QString &timeKey)
{
    const QStringList parts = TimeTable(timeKey);
    if (parts.isEmpty())
        return false;
    TimePartCount = static_cast<int>(parts.size());
    for (int i = 1; i <= TimePartCount; ++i)
        TimeParts[static_cast<std::size_t>(i)] = parts[i - 1];
    return true;
}

bool PrayerPlan::VaktinNamazlariniTanimla(QString &selectedPart)
{
    if (!FillTimeParts(selectedPart))
        return false;
    TimePartIndex = 0;
    selectedPart.clear();
    ErkanSirasiniTanimla(selectedPart, false, false);
    return true;
}

void PrayerPlan::AddStep(int pillar)
{
    ++PlanLength;
    StepPillars[static_cast<std::size_t>(PlanLength)] = static_cast<std::uint8_t>(pillar);
    StepRakahs[static_cast<std::size_t>(PlanLength)] = static_cast<std::uint8_t>(RakahNo);
    StepSittings[static_cast<std::size_t>(PlanLength)] = BlockSitting;
}

void PrayerPlan::RunBlock(int block, bool womanMode)
{
    const auto steps = [this](std::initializer_list<int> pillars) {
        for (int p : pillars)
            AddStep(p);
    };
    const auto bowingAndProstrations = [this] {
        for (int p : BowingAndProstrations)
            AddStep(p);
    };
    BlockSitting = SittingOf(block);
    switch (static_cast<Block>(block)) {
    case Ikamet:
        if (!womanMode)
            AddStep(33);
        break;
    case Opening:
        steps({1, 2, 3});
        ++RakahNo;
        steps({5, 6});
        break;
    case OpeningAgain:
        steps({5, 6});
        break;
    case WithSura:
    case WithoutSura:
        if (PlanLength > OpeningLength)
            ++RakahNo;
        AddStep(7);
        if (block == WithSura) {
            AddStep(8);
            ++SuraRakahCount;
        }
        bowingAndProstrations();
        break;
    case WitrRakah:
        ++RakahNo;
        steps({7, 8});
        ++SuraRakahCount;
        steps({4, 9, 10});
        bowingAndProstrations();
        break;
    case MiddleKade:
        steps({15, 26});
        break;
    case MiddleKadeFull:
        // The first sitting of a four-rak'ah sunnah that is not stressed: Tehiyyât, Salli and
        // Bârik; the Rabbenâ prayers belong to the last sitting.
        steps({15, 16, 17, 26});
        break;
    case FinalKade:
        steps({15, 16, 17, 18, 19, 20});
        break;
    case ClosingPraise:
        AddStep(27);
        break;
    case AfterPrayer:
        // The end of a prayer time: Allahümme entesselâm right after the salâm, then the
        // istighfar, Âyetel-kürsî, the tesbîhs, the tehlîl and the supplication.
        steps({27, 28, 29, 30, 31, 32});
        break;
    }
}

void PrayerPlan::ErkanSirasiniTanimla(const QString &selectedPart, bool womanMode, bool varySuras)
{
    PlanLength = 0;
    RakahNo = 0;
    SuraRakahCount = 0;
    for (const PartPlan &part : PartTable) {
        if (selectedPart != QLatin1String(part.Key))
            continue;
        PartName = QString::fromUtf16(part.PartName);
        PartTitle = QString::fromUtf16(part.PartTitle);
        for (Block block : part.Blocks)
            RunBlock(block, womanMode);
        break;
    }
    StepTotal = PlanLength;
    SuraShift = static_cast<int>(Random.bounded(0, 4 - SuraRakahCount + 1));
    SuraRow = static_cast<int>(Random.bounded(1, SuraRows + 1));
    if (!varySuras) {
        SuraShift = 0;
        SuraRow = 7;
    }
}

int PrayerPlan::PickSura(int step) const
{
    const int rakah = StepRakahs[static_cast<std::size_t>(step)];
    const int column = rakah + SuraShift;
    // Only steps of rak'ahs with an additional sura ask; any other step gets the row's first sura.
    const int safeColumn = column >= 1 && column <= SuraColumns ? column : 1;
    return SuraTable[static_cast<std::size_t>(SuraRow - 1)][static_cast<std::size_t>(safeColumn - 1)];
}
