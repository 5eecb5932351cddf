#pragma once

#include "platform/TColor.h"

#include <QImage>

class QPainter;

// Drawing a bitmap so that every pixel of one key colour leaves the surface beneath unchanged.
// The gradient button draws its glyph this way, the outlined label its finished picture.

// Draws a rectangle of `bitmap` onto `dest` with `keyColour` see-through, in the painter's
// logical coordinates. A destination width or height of 0 or less takes the bitmap's own
// (logical) size; a source width or height of 0 or less takes the whole bitmap. A monochrome
// bitmap keys out white whatever the key; clNone copies without a key, with the painter's
// composition mode. Scaling picks the nearest pixel and stays so on the painter afterwards.
void DrawKeyedBitmapRect(QPainter &dest, const QImage &bitmap, TColor keyColour, int dstX, int dstY,
                         int dstW, int dstH, int srcX, int srcY, int srcW, int srcH);

// The whole bitmap, unscaled, with its top-left corner at (x, y).
void DrawKeyedBitmap(QPainter &dest, int x, int y, const QImage &bitmap, TColor keyColour);
