#pragma once

#include "knowledge/GuideRequest.h"
#include "knowledge/PrayerPillars.h"

#include <QRandomGenerator>
#include <QString>

#include <cstdint>
#include <vector>

inline constexpr int SuraRows = 12;

// One step of a prayer part: its kind, the rak'ah it belongs to (0 before the first), the
// sitting it is part of, and for the additional sura the sura recited in its rak'ah.
struct Step {
    Pillar What = Pillar::Qibla;
    int Rakah = 0;
    SittingKind Sitting = SittingKind::None;
    PictureSlot Sura = PictureSlot::None;

    bool operator==(const Step &) const = default;
};

// The steps of `part` in walking order. A woman says no iqâmah. The additional suras are
// consecutive suras of one row of the sura table, drawn from `random` when `varySuras` is set,
// otherwise always Fîl, Kevser, İhlâs and Felak.
std::vector<Step> BuildPlan(PrayerPart part, bool woman, bool varySuras, QRandomGenerator &random);

// The part's name as the intention says it ("Sabah Namazının Sünnetini") and as the captions
// say it ("Sabah Namazının Sünneti").
QString PartName(PrayerPart part);
QString PartTitle(PrayerPart part);

// The recitation base name of a sura's text picture ("S1" for Fîl); empty for other pictures.
QString SuraSound(PictureSlot sura);
