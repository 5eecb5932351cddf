#pragma once

#include "platform/TColor.h"

class QWidget;

// The colours a form gives its controls through their palettes.

// The colour the widget's text is drawn in.
void SetTextColor(QWidget *widget, TColor color);

// A white ground that the widget paints itself (forms, panels, pages, memos).
void SetWhiteBackground(QWidget *widget);
