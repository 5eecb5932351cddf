#pragma once

#include "platform/TColor.h"

#include <QImage>

class QPainter;

// Drawing a bitmap so that every pixel of one key colour leaves the surface beneath unchanged.
// The gradient button draws its glyph this way, the outlined label its finished picture.

// The colour resolved to RGB (a system colour becomes its current value), marked palette-relative.
TColor ToPaletteRelative(TColor color);

// Copies the source rectangle of `src` onto the destination rectangle of `dst`, scaled to fit
// (nearest pixel), except where the source pixel has the key colour: there the destination keeps
// its pixel. Coordinates are the images' own pixels. The destination rectangle is read once and
// written once; pixels outside it are never touched. A rectangle with no extent draws nothing;
// source pixels outside `src` leave the destination as it was.
void MaskedStretchCopy(QImage &dst, int dstX, int dstY, int dstW, int dstH, const QImage &src,
                       int srcX, int srcY, int srcW, int srcH, TColor keyColour);

// Draws a rectangle of `bitmap` onto `dest` with `keyColour` see-through, in the painter's
// logical coordinates. A destination width or height of 0 or less takes the bitmap's own
// (logical) size; a source width or height of 0 or less takes the whole bitmap. A monochrome
// bitmap keys out white whatever the key; clNone copies without a key, with the painter's
// composition mode. Scaling picks the nearest pixel and stays so on the painter afterwards.
void DrawKeyedBitmapRect(QPainter &dest, const QImage &bitmap, TColor keyColour, int dstX, int dstY,
                         int dstW, int dstH, int srcX, int srcY, int srcW, int srcH);

// The whole bitmap, unscaled, with its top-left corner at (x, y).
void DrawKeyedBitmap(QPainter &dest, int x, int y, const QImage &bitmap, TColor keyColour);
