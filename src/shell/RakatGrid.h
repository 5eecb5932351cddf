#pragma once

#include "knowledge/GuideRequest.h"

#include <QString>
#include <optional>
#include <vector>

// The home page's table of rak'ah counts: five rows (the prayer times) and four columns (first
// sünnet, farz, last sünnet, vâcib). A count walks through its part; a dash is a plain label.
struct RakatCell {
    std::optional<PrayerPart> part; // none: a dash
    int row;                        // 0 Sabah … 4 Yatsı
    int column;                     // 0 İLK SÜNNET, 1 FARZ, 2 SON SÜNNET, 3 VACİB
    QString caption;
    // What a screen reader says: "Öğle farzı, 4 rekât", or for a dash "Sabah, son sünnet yok".
    QString spoken;

    bool IsDash() const { return !part; }
    int Count() const { return IsDash() ? 0 : caption.toInt(); }
    // The count's object name, its part's key with "l" for "d" ("lv2s1"); empty for a dash.
    QString Name() const;
};

// A row's label: its prayer time's name, which opens that time's page.
struct RakatRow {
    QString name; // "lSbh", "lOgle", "likindi", "lAksam", "lYatsi"
    QString caption;
    PrayerTime time;
};

inline constexpr int RakatRows = 5;
inline constexpr int RakatColumns = 4;

const std::vector<RakatCell> &RakatCells();
const std::vector<RakatRow> &RakatRowLabels();

// The place of a cell or row label inside the grid panel.
int RakatColumnLeft(int column);
int RakatRowTop(int row);
int RakatRowLabelTop(int row);
