#pragma once

#include <QRandomGenerator>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>

// The few pieces of the walk's state that building a plan touches; the walkthrough window
// provides them, tests provide a stand-in.
class WalkHost {
public:
    virtual ~WalkHost() = default;
    virtual void SetAutoRun(bool on) = 0;
    virtual int GetCurrentStep() const = 0;
    virtual void SetCurrentStep(int step) = 0;
    virtual void SetShownPosture(int slot) = 0;
    // Starts the wait timer of the automatic run with the interval it has.
    virtual void EnableWaitTimer() = 0;
};

inline constexpr int PlanCapacity = 100;
inline constexpr int SuraRows = 12;
inline constexpr int SuraColumns = 4;
inline constexpr int MaxTimeParts = 4;

// Rows of four consecutive suras in the order of the Qur'an, as text-picture slots.
extern const std::array<std::array<int, SuraColumns>, SuraRows> SuraTable;

// The recitation base name of the sura of a text-picture slot 14..23.
QString SuraSounds(int slot);

// The parts of the prayer time named by a time key ("dv1".."dv5"); empty for any other key.
QStringList TimeTable(const QString &timeKey);

// Turns the selected prayer part into the ordered steps of its plan, and a whole prayer time
// into the list of its parts.
class PrayerPlan {
public:
    explicit PrayerPlan(WalkHost &host);

    // A whole prayer time in `selectedPart` starts the automatic run through its parts: the part
    // key is emptied (the run's first tick picks the first part) and the plan left empty.
    void VaktinNamazlariniTanimla(QString &selectedPart);
    // Builds the plan of the part named by `selectedPart`; a key that names no part gives no steps.
    void ErkanSirasiniTanimla(const QString &selectedPart, bool womanMode, bool varySuras);
    // The text-picture slot of the additional sura of the current step.
    int PickSura() const;
    // Fills the time members from the time table; false (and nothing changed) for other keys.
    bool FillTimeParts(const QString &timeKey);

    void Seed(quint32 seed) { Random.seed(seed); }

    std::array<std::uint8_t, PlanCapacity + 1> StepPillars{};
    std::array<std::uint8_t, PlanCapacity + 1> StepRakahs{};
    int PlanLength = 0;
    int StepTotal = 0;
    QString PartName;
    int SuraRow = 7;
    int SuraShift = 0;

    std::array<QString, MaxTimeParts + 1> TimeParts;
    int TimePartCount = 0;
    int TimePartIndex = 0;

private:
    void AddStep(int pillar);
    void RunBlock(int block, bool womanMode);

    WalkHost &Host;
    QRandomGenerator Random;
    int RakahNo = 0;
    int SuraRakahCount = 0;
};
