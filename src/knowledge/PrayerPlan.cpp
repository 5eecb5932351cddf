#include "PrayerPlan.h"

#include <initializer_list>

namespace {

using enum PictureSlot;

constexpr int SuraColumns = 4;

// Rows of four consecutive suras in the order of the Qur'an.
constexpr std::array<std::array<PictureSlot, SuraColumns>, SuraRows> SuraTable = {{
    {Fil, Kureys, Kafirun, Nasr},
    {Fil, Kureys, Nasr, Leheb},
    {Fil, Kureys, Leheb, Ihlas},
    {Fil, Kureys, Ihlas, Felak},
    {Fil, Kureys, Felak, Nas},
    {Fil, Kevser, Leheb, Ihlas},
    {Fil, Kevser, Ihlas, Felak},
    {Fil, Kevser, Felak, Nas},
    {Maun, Kevser, Leheb, Ihlas},
    {Maun, Kevser, Ihlas, Felak},
    {Maun, Kevser, Felak, Nas},
    {Kafirun, Nasr, Leheb, Ihlas},
}};
// The row recited when the suras do not vary: Fîl, Kevser, İhlâs, Felak.
constexpr int FixedSuraRow = 7;

constexpr std::array<const char *, 10> SuraSoundNames = {"S1", "S2", "S3", "S4", "S5", "S6", "S7", "S8", "S9", "S9n"};

enum class Block {
    Iqamah,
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
    const char16_t *Name;
    const char16_t *Title;
    std::initializer_list<Block> Blocks;
};

using enum Block;

// In the order of PrayerPart.
const std::array<PartPlan, PrayerPartCount> PartTable = {{
    {u"Sabah Namazının Sünnetini", u"Sabah Namazının Sünneti",
     {Opening, WithSura, WithSura, FinalKade, ClosingPraise}},
    {u"Sabah Namazının Farzını", u"Sabah Namazının Farzı",
     {Iqamah, Opening, WithSura, WithSura, FinalKade, AfterPrayer}},
    {u"Öğle Namazının İlk Sünnetini", u"Öğle Namazının İlk Sünneti",
     {Opening, WithSura, WithSura, MiddleKade, WithSura, WithSura, FinalKade, ClosingPraise}},
    {u"Öğle Namazının Farzını", u"Öğle Namazının Farzı",
     {Iqamah, Opening, WithSura, WithSura, MiddleKade, WithoutSura, WithoutSura, FinalKade, ClosingPraise}},
    {u"Öğle Namazının Son Sünnetini", u"Öğle Namazının Son Sünneti",
     {Opening, WithSura, WithSura, FinalKade, AfterPrayer}},
    {u"İkindi Namazının Sünnetini", u"İkindi Namazının Sünneti",
     {Opening, WithSura, WithSura, MiddleKadeFull, OpeningAgain, WithSura, WithSura, FinalKade, ClosingPraise}},
    {u"İkindi Namazının Farzını", u"İkindi Namazının Farzı",
     {Iqamah, Opening, WithSura, WithSura, MiddleKade, WithoutSura, WithoutSura, FinalKade, AfterPrayer}},
    {u"Akşam Namazının Farzını", u"Akşam Namazının Farzı",
     {Iqamah, Opening, WithSura, WithSura, MiddleKade, WithoutSura, FinalKade, ClosingPraise}},
    {u"Akşam Namazının Sünnetini", u"Akşam Namazının Sünneti",
     {Opening, WithSura, WithSura, FinalKade, AfterPrayer}},
    {u"Yatsı Namazının İlk Sünnetini", u"Yatsı Namazının İlk Sünneti",
     {Opening, WithSura, WithSura, MiddleKadeFull, OpeningAgain, WithSura, WithSura, FinalKade, ClosingPraise}},
    {u"Yatsı Namazının Farzını", u"Yatsı Namazının Farzı",
     {Iqamah, Opening, WithSura, WithSura, MiddleKade, WithoutSura, WithoutSura, FinalKade, ClosingPraise}},
    {u"Yatsı Namazının Son Sünnetini", u"Yatsı Namazının Son Sünneti",
     {Opening, WithSura, WithSura, FinalKade, ClosingPraise}},
    {u"Yatsı Namazının Vitrini", u"Yatsı Namazının Vitri",
     {Opening, WithSura, WithSura, MiddleKade, WitrRakah, FinalKade, AfterPrayer}},
}};

const PartPlan &PlanOf(PrayerPart part) { return PartTable[static_cast<std::size_t>(part)]; }

// Takbir, bowing, rising, standing, takbir, prostration, takbir, celse, takbir, prostration, takbir.
constexpr std::initializer_list<Pillar> BowingAndProstrations = {
    Pillar::TakbirToBowing,   Pillar::Bowing,       Pillar::RisingFromBowing,          Pillar::Kavme,
    Pillar::TakbirToProstration, Pillar::Prostration, Pillar::TakbirRising,           Pillar::Celse,
    Pillar::TakbirToSecondProstration, Pillar::Prostration, Pillar::TakbirRising,
};

// The sitting whose steps a block adds; the sitting of a step is the block's, whatever its kind.
SittingKind SittingOf(Block block)
{
    switch (block) {
    case MiddleKade:
        return SittingKind::First;
    case MiddleKadeFull:
        return SittingKind::FirstWithPrayers;
    case FinalKade:
        return SittingKind::Last;
    default:
        return SittingKind::None;
    }
}

// Appends the blocks of a part one after another, counting its rak'ahs and those that recite an
// additional sura. A rak'ah begins with its standing: the opening begins the first, and the
// Sübhâneke and Eûzü read again after a first sitting begin the third.
class PlanWriter {
public:
    explicit PlanWriter(bool woman) : Woman(woman) {}

    void Write(Block block)
    {
        Sitting = SittingOf(block);
        switch (block) {
        case Iqamah:
            if (!Woman)
                Add({Pillar::Iqamah});
            break;
        case Opening:
            Add({Pillar::Qibla, Pillar::Intention, Pillar::OpeningTakbir});
            OpenRakah();
            Add({Pillar::Subhaneke, Pillar::Euzu});
            break;
        case OpeningAgain:
            OpenRakah();
            Add({Pillar::Subhaneke, Pillar::Euzu});
            break;
        case WithSura:
        case WithoutSura:
            EnterRakah();
            Add({Pillar::Fatiha});
            if (block == WithSura)
                AddSura();
            Add(BowingAndProstrations);
            break;
        case WitrRakah:
            EnterRakah();
            Add({Pillar::Fatiha});
            AddSura();
            Add({Pillar::QunutTakbir, Pillar::QunutFirst, Pillar::QunutSecond});
            Add(BowingAndProstrations);
            break;
        case MiddleKade:
            Add({Pillar::Tehiyyat, Pillar::TakbirRisingFromSitting});
            break;
        case MiddleKadeFull:
            // The first sitting of a four-rak'ah sunnah that is not stressed: Tehiyyât, Salli and
            // Bârik; the Rabbenâ prayers belong to the last sitting.
            Add({Pillar::Tehiyyat, Pillar::Salli, Pillar::Barik, Pillar::TakbirRisingFromSitting});
            break;
        case FinalKade:
            Add({Pillar::Tehiyyat, Pillar::Salli, Pillar::Barik, Pillar::Rabbena, Pillar::SalamRight,
                 Pillar::SalamLeft});
            break;
        case ClosingPraise:
            Add({Pillar::ClosingPraise});
            break;
        case AfterPrayer:
            // The end of a prayer time: Allahümme entesselâm right after the salâm, then the
            // istighfar, Âyetel-kürsî, the tesbîhs, the tehlîl and the supplication.
            Add({Pillar::ClosingPraise, Pillar::Istighfar, Pillar::AyetelKursi, Pillar::Tesbih, Pillar::Tehlil,
                 Pillar::Supplication});
            break;
        }
    }

    // Gives each additional sura the sura of its rak'ah: column rak'ah + shift of the row.
    std::vector<Step> WithSuras(int row, int shift) &&
    {
        for (Step &step : Steps)
            if (step.What == Pillar::AdditionalSura)
                step.Sura = SuraTable[static_cast<std::size_t>(row - 1)][static_cast<std::size_t>(step.Rakah + shift - 1)];
        return std::move(Steps);
    }

    int SuraRakahs() const { return SuraRakahCount; }

private:
    // An opening begins a rak'ah with its Sübhâneke; the rak'ah block after it stays in it.
    void OpenRakah()
    {
        ++Rakah;
        RakahOpened = true;
    }
    // A rak'ah block goes on in the rak'ah an opening began, or begins the next one.
    void EnterRakah()
    {
        if (!RakahOpened)
            ++Rakah;
        RakahOpened = false;
    }
    void Add(std::initializer_list<Pillar> pillars)
    {
        for (Pillar pillar : pillars)
            Steps.push_back({pillar, Rakah, Sitting});
    }
    void AddSura()
    {
        Add({Pillar::AdditionalSura});
        ++SuraRakahCount;
    }

    bool Woman;
    std::vector<Step> Steps;
    int Rakah = 0;
    bool RakahOpened = false; // by an opening, whose rak'ah block is still to come
    int SuraRakahCount = 0;
    SittingKind Sitting = SittingKind::None;
};

} // namespace

std::vector<Step> BuildPlan(PrayerPart part, bool woman, bool varySuras, QRandomGenerator &random)
{
    PlanWriter writer(woman);
    for (Block block : PlanOf(part).Blocks)
        writer.Write(block);
    // The suras of rak'ahs 1..n are n consecutive columns of one row.
    const int shift = static_cast<int>(random.bounded(0, SuraColumns - writer.SuraRakahs() + 1));
    const int row = static_cast<int>(random.bounded(1, SuraRows + 1));
    return varySuras ? std::move(writer).WithSuras(row, shift) : std::move(writer).WithSuras(FixedSuraRow, 0);
}

QString PartName(PrayerPart part) { return QString::fromUtf16(PlanOf(part).Name); }

QString PartTitle(PrayerPart part) { return QString::fromUtf16(PlanOf(part).Title); }

QString SuraSound(PictureSlot sura)
{
    const int index = SlotNumber(sura) - SlotNumber(Fil);
    if (index < 0 || index >= static_cast<int>(SuraSoundNames.size()))
        return {};
    return QLatin1String(SuraSoundNames[static_cast<std::size_t>(index)]);
}
