#pragma once

#include <QRandomGenerator>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>

inline constexpr int PlanCapacity = 100;
inline constexpr int SuraRows = 12;
inline constexpr int MaxTimeParts = 4;

// The sitting (ka'de) a step of a plan belongs to: the first sitting after the second rak'ah of
// a longer prayer, or the last sitting, the prayer's Ka'de-i Ahire, which its salâm closes.
enum class SittingKind : std::uint8_t { None, First, Last };

// The recitation base name of the sura of a text-picture slot 14..23.
QString SuraSounds(int slot);

// The parts of the prayer time named by a time key ("dv1".."dv5"); empty for any other key.
QStringList TimeTable(const QString &timeKey);

// Turns the selected prayer part into the ordered steps of its plan, and a whole prayer time
// into the list of its parts.
class PrayerPlan {
public:
    // A whole prayer time in `selectedPart` is walked by the automatic run through its parts:
    // true, the time's parts filled in, the part key emptied (the run's first tick picks the
    // first part) and the plan left empty. Any other key: false and nothing changed.
    bool VaktinNamazlariniTanimla(QString &selectedPart);
    // Builds the plan of the part named by `selectedPart`; a key that names no part gives no steps.
    void ErkanSirasiniTanimla(const QString &selectedPart, bool womanMode, bool varySuras);
    // The text-picture slot of the additional sura of the plan's step `step`.
    int PickSura(int step) const;
    // Fills the time members from the time table; false (and nothing changed) for other keys.
    bool FillTimeParts(const QString &timeKey);

    void Seed(quint32 seed) { Random.seed(seed); }

    std::array<std::uint8_t, PlanCapacity + 1> StepPillars{};
    std::array<std::uint8_t, PlanCapacity + 1> StepRakahs{};
    // For each position, the sitting of the block that added the step.
    std::array<SittingKind, PlanCapacity + 1> StepSittings{};
    int PlanLength = 0;
    int StepTotal = 0;
    // The part's name as the intention says it ("Sabah Namazının Sünnetini") and as the
    // captions say it ("Sabah Namazının Sünneti").
    QString PartName;
    QString PartTitle;
    int SuraRow = 7;
    int SuraShift = 0;

    std::array<QString, MaxTimeParts + 1> TimeParts;
    int TimePartCount = 0;
    int TimePartIndex = 0;

private:
    void AddStep(int pillar);
    void RunBlock(int block, bool womanMode);

    QRandomGenerator Random;
    int RakahNo = 0;
    int SuraRakahCount = 0;
    SittingKind BlockSitting = SittingKind::None;
};
