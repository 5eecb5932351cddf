#pragma once

#include <QList>

class QWidget;

// The widgets that Tab visits in one cycle through a window, from the first the window's focus
// chain offers, found by sending real Tab key presses to the focused widget. The cycle ends when
// the focus comes back to a widget already visited (or stays where it is); the window should be
// shown and active. A control reached twice before the first comes back shows as two entries.
//
//   QCOMPARE(TabCycle::Order(&window), (QList<QWidget *>{first, second, third}));
namespace TabCycle {
QList<QWidget *> Order(QWidget *window);
}
