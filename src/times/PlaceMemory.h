#pragma once

#include "Places.h"

#include <QString>

#include <optional>

// The chosen place, kept between runs in a settings file of the user's. Where the file cannot be
// written (no config folder, a read-only home) the program still gives the times; they are only
// not remembered.
class PlaceMemory {
public:
    explicit PlaceMemory(QString settingsFile);
    // "vakitler.conf" in the program's folder of the user's configuration.
    static QString DefaultSettingsFile();

    std::optional<PrayerPlace> Recall(const ProvinceList &provinces) const;
    // Whether the place was stored.
    bool Remember(const PrayerPlace &place);
    // The user turned the offer of a place down; it is not made again.
    bool OfferDeclined() const;
    void DeclineOffer();

private:
    QString SettingsFile;
};
