#pragma once

#include "platform/TColor.h"

#include <QPainter>
#include <QRect>

// Fills a frame of the given width just inside the edges of outer: the sky-blue outline of a
// window's content area, and the pen of every rectangle Shape.
//
//   FillFrame(painter, rect(), 4, clSkyBlue);
void FillFrame(QPainter &painter, const QRect &outer, int width, TColor colour);
