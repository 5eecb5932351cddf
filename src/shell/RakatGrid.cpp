/*
 * Holds the rak'ah table as data: what each count walks, shows and says, and where it stands in
 * the panel. The cells and the row labels are each built on first use and then shared by reference
 * for the rest of the run. Cells come out row by row, so the cell at row r, column c has index 4r
 * + c. The pixel helpers are plain lookups and sums over the measures in MainWindowMetrics.
 */
#include "RakatGrid.h"

#include "MainWindowMetrics.h"

#include <array>

namespace {

// A count cell: the part it walks, the count it shows and the part as it is said.
struct CountCell {
    std::optional<PrayerPart> Part; // none: a dash
    // Null for a dash, whose spoken text comes from the name arrays below instead.
    const char16_t *Count = nullptr;
    const char16_t *Said = nullptr;
};

// Indexed by row, as ColumnNames is by column, so both must keep the order of the table in
// RakatCells.
constexpr std::array<const char16_t *, RakatRows> TimeNames{u"Sabah", u"Öğle", u"İkindi", u"Akşam", u"Yatsı"};
constexpr std::array<const char16_t *, RakatColumns> ColumnNames{u"ilk sünnet", u"farz", u"son sünnet", u"vacip"};

} // namespace

// Only the key's first character is replaced; a dash has no part to take a key from.
QString RakatCell::Name() const { return Part ? QStringLiteral("l") + KeyOf(*Part).mid(1) : QString(); }

const std::vector<RakatCell> &RakatCells()
{
    static const std::vector<RakatCell> cells = [] {
        using P = PrayerPart;
        // One row per prayer time: the cells of its four columns, a dash where the time has
        // no such part.
        constexpr CountCell dash;
        // A cell's position here becomes its Row and Column. Akşam's one sünnet stands in the
        // third column, after the farz, so its first cell is a dash.
        const std::array<std::array<CountCell, RakatColumns>, RakatRows> table{{
            {{{P::SabahSunnah, u"2", u"Sabah sünneti"}, {P::SabahFard, u"2", u"Sabah farzı"}, dash, dash}},
            {{{P::OgleFirstSunnah, u"4", u"Öğle ilk sünneti"}, {P::OgleFard, u"4", u"Öğle farzı"},
              {P::OgleLastSunnah, u"2", u"Öğle son sünneti"}, dash}},
            {{{P::IkindiSunnah, u"4", u"İkindi sünneti"}, {P::IkindiFard, u"4", u"İkindi farzı"}, dash, dash}},
            {{dash, {P::AksamFard, u"3", u"Akşam farzı"}, {P::AksamSunnah, u"2", u"Akşam sünneti"}, dash}},
            {{{P::YatsiFirstSunnah, u"4", u"Yatsı ilk sünneti"}, {P::YatsiFard, u"4", u"Yatsı farzı"},
              {P::YatsiLastSunnah, u"2", u"Yatsı son sünneti"}, {P::YatsiWitr, u"3", u"Yatsı vitri"}}},
        }};
        std::vector<RakatCell> all;
        for (int row = 0; row < RakatRows; ++row) {
            for (int column = 0; column < RakatColumns; ++column) {
                const auto r = static_cast<std::size_t>(row);
                const auto c = static_cast<std::size_t>(column);
                const CountCell &cell = table[r][c];
                // Row 4, column 3 says "Yatsı vitri, 3 rekât"; row 3, column 0 has no part and
                // says "Akşam, ilk sünnet yok".
                if (cell.Part)
                    all.push_back({cell.Part, row, column, QString::fromUtf16(cell.Count),
                                   QStringLiteral("%1, %2 rekât").arg(QString::fromUtf16(cell.Said),
                                                                      QString::fromUtf16(cell.Count))});
                else
                    all.push_back({std::nullopt, row, column, QStringLiteral("-"),
                                   QStringLiteral("%1, %2 yok").arg(QString::fromUtf16(TimeNames[r]),
                                                                   QString::fromUtf16(ColumnNames[c]))});
            }
        }
        return all;
    }();
    return cells;
}

const std::vector<RakatRow> &RakatRowLabels()
{
    static const std::vector<RakatRow> rows{
        {QStringLiteral("lSbh"), QStringLiteral("SABAH"), PrayerTime::Sabah},
        {QStringLiteral("lOgle"), QStringLiteral("ÖĞLE"), PrayerTime::Ogle},
        {QStringLiteral("likindi"), QStringLiteral("İKİNDİ"), PrayerTime::Ikindi},
        {QStringLiteral("lAksam"), QStringLiteral("AKŞAM"), PrayerTime::Aksam},
        {QStringLiteral("lYatsi"), QStringLiteral("YATSI"), PrayerTime::Yatsi},
    };
    return rows;
}

// The column must be 0 to 3, as it indexes a four-element array.
int RakatColumnLeft(int column) { return MainWindowMetrics::RakatColumnLefts[column]; }

// Row 4 gives 52 + 24 * 4 = 148.
int RakatRowTop(int row) { return MainWindowMetrics::RakatFirstCountTop + MainWindowMetrics::RakatRowPitch * row; }

int RakatRowLabelTop(int row)
{
    return MainWindowMetrics::RakatFirstRowLabelTop + MainWindowMetrics::RakatRowPitch * row;
}
