#pragma once

#include <QString>
#include <QStringView>

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <variant>

// The thirteen prayer parts of the five daily prayers, in the order of the day.
enum class PrayerPart : std::uint8_t {
    SabahSunnah,
    SabahFard,
    OgleFirstSunnah,
    OgleFard,
    OgleLastSunnah,
    IkindiSunnah,
    IkindiFard,
    AksamFard,
    AksamSunnah,
    YatsiFirstSunnah,
    YatsiFard,
    YatsiLastSunnah,
    YatsiWitr,
};

inline constexpr int PrayerPartCount = 13;

// The five prayer times; a walk of a whole time runs through its parts one after another.
enum class PrayerTime : std::uint8_t { Sabah, Ogle, Ikindi, Aksam, Yatsi };

inline constexpr int PrayerTimeCount = 5;

// The two ablution guides: the nine acts of ablution, and the page on full ablution (gusül).
enum class AblutionGuide : std::uint8_t { Ablution, FullAblution };

// The user's choices a walk follows; they cannot change while a walk is on screen.
struct WalkOptions {
    bool Woman = false;
    bool SoundOn = false;
    bool VarySuras = false;

    bool operator==(const WalkOptions &) const = default;
};

// What the walkthrough is asked to walk: one prayer part, or a whole prayer time.
struct WalkRequest {
    std::variant<PrayerPart, PrayerTime> What = PrayerPart::SabahSunnah;
    WalkOptions Options;

    bool operator==(const WalkRequest &) const = default;
};

// The names the parts, times and guides have in the program's files, object names and logs
// ("dv1s", "dv2s1", "dv5v"; "dv1".."dv5"; "dAbdest", "dGusl"). Code passes the enums; these
// names are data only.
QString KeyOf(PrayerPart part);
QString KeyOf(PrayerTime time);
QString KeyOf(AblutionGuide guide);
QString KeyOf(const WalkRequest &request);
std::optional<PrayerPart> PartFromKey(QStringView key);
std::optional<PrayerTime> TimeFromKey(QStringView key);
std::optional<AblutionGuide> AblutionGuideFromKey(QStringView key);
// A part key or a time key as a request with default options; nothing for other keys.
std::optional<WalkRequest> WalkRequestFromKey(QStringView key);

// The parts of a prayer time in the order they are prayed ("Sabah": sunnah, then fard).
std::span<const PrayerPart> PartsOf(PrayerTime time);
// The prayer time a part belongs to.
PrayerTime TimeOf(PrayerPart part);

// Every part, in the order of the day.
std::array<PrayerPart, PrayerPartCount> AllPrayerParts();
