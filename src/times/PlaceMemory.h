#pragma once

#include "Places.h"

#include <QString>

#include <optional>

class SettingsStore;

// The chosen place, kept between runs in the program's settings. Where they cannot be written (no
// config folder, a read-only home) the program still gives the times; they are only not
// remembered.
class PlaceMemory {
public:
    explicit PlaceMemory(SettingsStore &settings);

    std::optional<PrayerPlace> Recall(const ProvinceList &provinces) const;
    // Whether the place was stored.
    bool Remember(const PrayerPlace &place);
    // The user turned the offer of a place down; it is not made again.
    bool OfferDeclined() const;
    void DeclineOffer();

private:
    SettingsStore *Settings;
};
