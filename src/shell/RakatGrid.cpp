#include "RakatGrid.h"

#include "MainWindowMetrics.h"

#include <array>

const std::vector<RakatCell> &RakatCells()
{
    static const std::vector<RakatCell> cells = [] {
        const QString dash = QStringLiteral("-");
        // One row per prayer time: the cells of its four columns, a dash where the time has
        // no such part.
        const std::array<std::array<const char16_t *, RakatColumns>, RakatRows> names{{
            {u"lv1s", u"lv1f", nullptr, nullptr},
            {u"lv2s1", u"lv2f", u"lv2s2", nullptr},
            {u"lv3s", u"lv3f", nullptr, nullptr},
            {nullptr, u"lv4f", u"lv4s", nullptr},
            {u"lv5s1", u"lv5f", u"lv5s2", u"lv5v"},
        }};
        const std::array<std::array<const char16_t *, RakatColumns>, RakatRows> parts{{
            {u"dv1s", u"dv1f", nullptr, nullptr},
            {u"dv2s1", u"dv2f", u"dv2s2", nullptr},
            {u"dv3s", u"dv3f", nullptr, nullptr},
            {nullptr, u"dv4f", u"dv4s", nullptr},
            {u"dv5s1", u"dv5f", u"dv5s2", u"dv5v"},
        }};
        const std::array<std::array<const char16_t *, RakatColumns>, RakatRows> counts{{
            {u"2", u"2", nullptr, nullptr},
            {u"4", u"4", u"2", nullptr},
            {u"4", u"4", nullptr, nullptr},
            {nullptr, u"3", u"2", nullptr},
            {u"4", u"4", u"2", u"3"},
        }};
        std::vector<RakatCell> all;
        for (int row = 0; row < RakatRows; ++row) {
            for (int column = 0; column < RakatColumns; ++column) {
                const auto r = static_cast<std::size_t>(row);
                const auto c = static_cast<std::size_t>(column);
                if (names[r][c])
                    all.push_back({QString::fromUtf16(names[r][c]), QString::fromUtf16(parts[r][c]), row, column,
                                   QString::fromUtf16(counts[r][c])});
                else
                    all.push_back({QString(), QString(), row, column, dash});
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
