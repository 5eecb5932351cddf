#pragma once

#include "platform/TColor.h"

#include <QPainter>
#include <QRect>

// Fills a frame of the given width just inside the edges of outer, as the thick outline of a
// window's content area is drawn.
void FillFrame(QPainter &painter, const QRect &outer, int width, TColor colour);
