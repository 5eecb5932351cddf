#pragma once

#include "components/FormBuilder.h"
#include "knowledge/GuideRequest.h"

#include <span>
#include <variant>

class MainWindow;

// The main window's controls as data: the chrome, the home page and the five prayer-time pages.
// Rows are in drawing order within their parent: a later row is drawn over an earlier one.
namespace MainWindowLayout {

// A text label; with a content name it shows that content text instead of its caption.
struct ContentLabelRow {
    TextLabelRow<MainWindow> Label;
    const char16_t *Content = nullptr;
};

// A button of the home page and what it opens: a prayer time's page or an ablution guide. An
// ablution button's object name is its guide's key.
struct HomeButtonRow {
    GradientButtonRow<MainWindow> Button;
    std::variant<PrayerTime, AblutionGuide> Opens;
};

// A part button of a prayer-time page and what it walks through: one part or the whole time. Its
// object name is the key of what it walks (KeyOf).
struct PartButtonRow {
    GradientButtonRow<MainWindow> Button;
    std::variant<PrayerPart, PrayerTime> Walks;
};

struct RichEditRow {
    const char16_t *Name;
    QWidget *MainWindow::*Parent;
    ::Place Place;
    bool BothScrollBars; // otherwise the horizontal one only
    const char16_t *Content;
    const char16_t *Spoken; // the accessible name
};

const TitleBarRow<MainWindow> &TitleBar();
std::span<const ShapeRow<MainWindow>> Shapes();
// The band behind the home page's heading, under the heading's labels.
const GradientButtonRow<MainWindow> &HeadingBand();
// The home page's buttons, which turn blue under the pointer: the prayer times and the ablutions.
std::span<const HomeButtonRow> HomeButtons();
// The title bands and back buttons of the prayer-time pages.
std::span<const GradientButtonRow<MainWindow>> PageButtons();
// The part buttons of each prayer-time page, top to bottom.
std::span<const PartButtonRow> PartButtons();
// The help button of the home page.
const GradientButtonRow<MainWindow> &HelpButton();
// The heading's labels, which only show text.
std::span<const OutlinedLabelRow<MainWindow>> HeadingLabels();
// The two option labels beside their check boxes and the page labels; a click on an option
// label toggles its box.
std::span<const OutlinedLabelRow<MainWindow>> OutlinedLabels();
std::span<const ContentLabelRow> TextLabels();
std::span<const RichEditRow> RichEdits();

} // namespace MainWindowLayout
