#pragma once

#include <QPoint>
#include <QSize>

class QWidget;

// Where a guide window opened from `opener` puts its top-left corner: on the top-left corner of
// the opener's window, else so that a window of `size` is centred on the screen.
QPoint PlaceForGuide(const QWidget *opener, QSize size);
