#include "RakatGrid.h"

#include "MainWindowMetrics.h"

#include <array>

namespace {

// A count cell: the label's name, the prayer part it opens, the count it shows and the part
// as it is said.
struct CountCell {
    const char16_t *name = nullptr; // none: a dash
    const char16_t *part = nullptr;
    const char16_t *count = nullptr;
    const char16_t *said = nullptr;
};

constexpr std::array<const char16_t *, RakatRows> TimeNames{u"Sabah", u"Öğle", u"İkindi", u"Akşam", u"Yatsı"};
constexpr std::array<const char16_t *, RakatColumns> ColumnNames{u"ilk sünnet", u"farz", u"son sünnet", u"vacip"};

} // namespace

const std::vector<RakatCell> &RakatCells()
{
    static const std::vector<RakatCell> cells = [] {
        // One row per prayer time: the cells of its four columns, a dash where the time has
        // no such part.
        constexpr CountCell dash;
        constexpr std::array<std::array<CountCell, RakatColumns>, RakatRows> table{{
            {{{u"lv1s", u"dv1s", u"2", u"Sabah sünneti"}, {u"lv1f", u"dv1f", u"2", u"Sabah farzı"}, dash, dash}},
            {{{u"lv2s1", u"dv2s1", u"4", u"Öğle ilk sünneti"}, {u"lv2f", u"dv2f", u"4", u"Öğle farzı"},
              {u"lv2s2", u"dv2s2", u"2", u"Öğle son sünneti"}, dash}},
            {{{u"lv3s", u"dv3s", u"4", u"İkindi sünneti"}, {u"lv3f", u"dv3f", u"4", u"İkindi farzı"}, dash, dash}},
            {{dash, {u"lv4f", u"dv4f", u"3", u"Akşam farzı"}, {u"lv4s", u"dv4s", u"2", u"Akşam sünneti"}, dash}},
            {{{u"lv5s1", u"dv5s1", u"4", u"Yatsı ilk sünneti"}, {u"lv5f", u"dv5f", u"4", u"Yatsı farzı"},
              {u"lv5s2", u"dv5s2", u"2", u"Yatsı son sünneti"}, {u"lv5v", u"dv5v", u"3", u"Yatsı vitri"}}},
        }};
        std::vector<RakatCell> all;
        for (int row = 0; row < RakatRows; ++row) {
            for (int column = 0; column < RakatColumns; ++column) {
                const CountCell &cell = table[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
                const auto r = static_cast<std::size_t>(row);
                const auto c = static_cast<std::size_t>(column);
                if (cell.name)
                    all.push_back({QString::fromUtf16(cell.name), QString::fromUtf16(cell.part), row, column,
                                   QString::fromUtf16(cell.count),
                                   QStringLiteral("%1, %2 rekât").arg(QString::fromUtf16(cell.said),
                                                                      QString::fromUtf16(cell.count))});
                else
                    all.push_back({QString(), QString(), row, column, QStringLiteral("-"),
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
        {QStringLiteral("lSbh"), QStringLiteral("SABAH"), NavHandler::dSabahClick},
        {QStringLiteral("lOgle"), QStringLiteral("ÖĞLE"), NavHandler::dOgleClick},
        {QStringLiteral("likindi"), QStringLiteral("İKİNDİ"), NavHandler::dIkindiClick},
        {QStringLiteral("lAksam"), QStringLiteral("AKŞAM"), NavHandler::dAksamClick},
        {QStringLiteral("lYatsi"), QStringLiteral("YATSI"), NavHandler::dYatsiClick},
    };
    return rows;
}

int RakatColumnLeft(int column) { return MainWindowMetrics::RakatColumnLefts[column]; }

int RakatRowTop(int row) { return MainWindowMetrics::RakatFirstCountTop + MainWindowMetrics::RakatRowPitch * row; }

int RakatRowLabelTop(int row)
{
    return MainWindowMetrics::RakatFirstRowLabelTop + MainWindowMetrics::RakatRowPitch * row;
}
