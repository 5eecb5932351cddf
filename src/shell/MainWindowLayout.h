#pragma once

#include "components/FormBuilder.h"

#include <span>

// The main window's controls as data: the chrome, the home page and the five prayer-time pages.
// Rows are in drawing order within their parent: a later row is drawn over an earlier one.
class MainWindow;

namespace MainWindowLayout {

inline constexpr QSize ClientSize{742, 538};

std::span<const ShapeRow<MainWindow>> Shapes();
std::span<const GradientButtonRow<MainWindow>> GradientButtons();
std::span<const OutlinedLabelRow<MainWindow>> OutlinedLabels();
std::span<const TextLabelRow<MainWindow>> TextLabels();

struct RichEditRow {
    const char16_t *name;
    const char16_t *parent;
    Place place;
    bool bothScrollBars; // otherwise the horizontal one only
};
std::span<const RichEditRow> RichEdits();

// The part buttons of each prayer-time page, top to bottom.
std::span<const GradientButtonRow<MainWindow>> PartButtons();

// The band behind the home page's heading, under the heading's labels.
const GradientButtonRow<MainWindow> &HeadingBand();

// The prayer-time buttons and the ablution buttons of the home page, which change colour
// under the pointer.
std::span<const char16_t *const> HoverButtons();

// The rak'ah summary label of each prayer-time page, Sabah to Yatsı.
std::span<const char16_t *const> SummaryLabels();

// The fourteen outlined labels.
std::span<const char16_t *const> OutlinedLabelNames();

} // namespace MainWindowLayout
