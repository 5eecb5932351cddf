#pragma once

#include "FormLayout.h"

#include <span>

class MainWindow;

// The main window's controls as data: the chrome, the home page and the five prayer-time pages.
// Rows are in drawing order within their parent: a later row is drawn over an earlier one.
namespace MainWindowLayout {

// A gradient button and the handler its click runs (none for a page's title band); `hover`
// buttons turn blue under the pointer.
struct ButtonRow {
    GradientButtonRow button;
    void (MainWindow::*click)();
    bool hover = false;
};

// A part button of a prayer-time page and the prayer part it walks through.
struct PartButtonRow {
    GradientButtonRow button;
    const char16_t *part;
};

// A text label; with a content name it shows that content text instead of its caption.
struct ContentLabelRow {
    TextLabelRow label;
    const char16_t *content = nullptr;
};

struct RichEditRow {
    const char16_t *name;
    const char16_t *parent;
    Place place;
    bool bothScrollBars; // otherwise the horizontal one only
    const char16_t *content;
};

std::span<const ShapeRow> Shapes();
// The man/woman marker, moved over the chosen thumbnail.
const ShapeRow &SexMarker();

// The title strip, by which the window is dragged.
const GradientButtonRow &TitleStrip();
std::span<const ButtonRow> Buttons();
// The part buttons of each prayer-time page, top to bottom.
std::span<const PartButtonRow> PartButtons();
// The band behind the home page's heading, under the heading's labels.
const GradientButtonRow &HeadingBand();

std::span<const OutlinedLabelRow> OutlinedLabels();
// The two option labels beside their check boxes; a click toggles the box.
const OutlinedLabelRow &SoundOption();
const OutlinedLabelRow &SurasOption();

std::span<const ContentLabelRow> TextLabels();
std::span<const RichEditRow> RichEdits();

} // namespace MainWindowLayout
