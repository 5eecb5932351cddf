#pragma once

#include "Navigation.h"

#include <QString>
#include <vector>

// The home page's table of rak'ah counts: five rows (the prayer times) and four columns (first
// sünnet, farz, last sünnet, vâcib). A named cell opens the walkthrough of its part; a dash
// is a plain label.
struct RakatCell {
    QString name; // "lv2s1", or empty for a dash
    QString part; // the prayer part the cell opens: "dv2s1"
    int row;      // 0 Sabah … 4 Yatsı
    int column;   // 0 İLK SÜNNET, 1 FARZ, 2 SON SÜNNET, 3 VACİB
    QString caption;

    bool IsDash() const { return part.isEmpty(); }
    int Count() const { return IsDash() ? 0 : caption.toInt(); }
};

struct RakatRow {
    QString name; // the row label: "lSbh", "lOgle", "likindi", "lAksam", "lYatsi"
    QString caption;
    NavHandler click; // a click opens the row's prayer-time page
};

inline constexpr int RakatRows = 5;
inline constexpr int RakatColumns = 4;

const std::vector<RakatCell> &RakatCells();
const std::vector<RakatRow> &RakatRowLabels();

// The place of a cell or row label inside the grid panel.
int RakatColumnLeft(int column);
int RakatRowTop(int row);
int RakatRowLabelTop(int row);
