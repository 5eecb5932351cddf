#pragma once

#include "platform/TColor.h"

#include <QFont>

// The font of a control as a layout table gives it: family, character height in pixels, style
// and the colour its text is drawn in.
struct FontLook {
    const char16_t *Family;
    int Pixels;
    bool Bold = false;
    bool Italic = false;
    TColor Color = clBlack;
};

// A family the program bundles a stand-in for (Arial, Times New Roman) is asked for by the
// stand-in's own name: Qt then finds the face at once instead of first asking fontconfig for a
// fallback list of a family it does not have.
QFont MakeFont(const FontLook &look);
