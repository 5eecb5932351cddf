#pragma once

#include "knowledge/GuideRequest.h"

#include <QString>
#include <optional>
#include <vector>

// The home page's table of rak'ah counts: five rows (the prayer times) and four columns (first
// sünnet, farz, last sünnet, vâcib). A count walks through its part; a dash is a plain label.
struct RakatCell {
    std::optional<PrayerPart> Part; // none: a dash
    int Row;                        // 0 Sabah … 4 Yatsı
    int Column;                     // 0 İLK SÜNNET, 1 FARZ, 2 SON SÜNNET, 3 VACİB
    QString Caption;
    // What a screen reader says: "Öğle farzı, 4 rekât", or for a dash "Sabah, son sünnet yok".
    QString Spoken;

    bool IsDash() const { return !Part; }
    int Count() const { return IsDash() ? 0 : Caption.toInt(); }
    // The count's object name, its part's key with "l" for "d" ("lv2s1"); empty for a dash.
    QString Name() const;
};

// A row's label: its prayer time's name, which opens that time's page.
struct RakatRow {
    QString Name; // "lSbh", "lOgle", "likindi", "lAksam", "lYatsi"
    QString Caption;
    PrayerTime Time;
};

inline constexpr int RakatRows = 5;
inline constexpr int RakatColumns = 4;

const std::vector<RakatCell> &RakatCells();
const std::vector<RakatRow> &RakatRowLabels();

// The place of a cell or row label inside the grid panel.
int RakatColumnLeft(int column);
int RakatRowTop(int row);
int RakatRowLabelTop(int row);
