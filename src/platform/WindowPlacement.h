#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

// Where the program's windows go on the screen, in one place.

// A window of `size` centred on `area`.
QPoint CentredOn(const QRect &area, QSize size);

// Where the main window goes on a screen: on a screen 600 pixels high or less at the top left
// (left 0, top 5) so that the whole window fits, otherwise centred on the screen.
QPoint MainWindowPlace(const QRect &screen, QSize window);

// Where a guide window opened from `opener` puts its top-left corner: on the top-left corner of
// the opener's window, else so that a window of `size` is centred on the primary screen's
// available area.
QPoint PlaceForGuide(const QWidget *opener, QSize size);
