#pragma once

#include "platform/TColor.h"

#include <QFont>

// The font of a control as a layout table gives it: family, character height in pixels, style
// and the colour its text is drawn in.
struct FontLook {
    const char16_t *family;
    int pixels;
    bool bold = false;
    bool italic = false;
    TColor color = clBlack;
};

QFont MakeFont(const FontLook &look);
