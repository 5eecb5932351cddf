#include "RakatGrid.h"

#include "MainWindowMetrics.h"

#include <array>

namespace {

// A count cell: the label's name, the prayer part it opens and the count it shows.
struct CountCell {
    const char16_t *name = nullptr; // none: a dash
    const char16_t *part = nullptr;
    const char16_t *count = nullptr;
};

} // namespace

const std::vector<RakatCell> &RakatCells()
{
    static const std::vector<RakatCell> cells = [] {
        // One row per prayer time: the cells of its four columns, a dash where the time has
        // no such part.
        constexpr CountCell dash;
        constexpr std::array<std::array<CountCell, RakatColumns>, RakatRows> table{{
            {{{u"lv1s", u"dv1s", u"2"}, {u"lv1f", u"dv1f", u"2"}, dash, dash}},
            {{{u"lv2s1", u"dv2s1", u"4"}, {u"lv2f", u"dv2f", u"4"}, {u"lv2s2", u"dv2s2", u"2"}, dash}},
            {{{u"lv3s", u"dv3s", u"4"}, {u"lv3f", u"dv3f", u"4"}, dash, dash}},
            {{dash, {u"lv4f", u"dv4f", u"3"}, {u"lv4s", u"dv4s", u"2"}, dash}},
            {{{u"lv5s1", u"dv5s1", u"4"}, {u"lv5f", u"dv5f", u"4"}, {u"lv5s2", u"dv5s2", u"2"},
              {u"lv5v", u"dv5v", u"3"}}},
        }};
        std::vector<RakatCell> all;
        for (int row = 0; row < RakatRows; ++row) {
            for (int column = 0; column < RakatColumns; ++column) {
                const CountCell &cell = table[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
                if (cell.name)
                    all.push_back({QString::fromUtf16(cell.name), QString::fromUtf16(cell.part), row, column,
                                   QString::fromUtf16(cell.count)});
                else
                    all.push_back({QString(), QString(), row, column, QStringLiteral("-")});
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
