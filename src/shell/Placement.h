#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

// Where the main window goes on a screen: on a screen 600 pixels high or less at the top left
// (left 0, top 5) so that the whole window fits, otherwise centred on the screen.
QPoint MainWindowPlace(const QRect &screen, QSize window);
