#pragma once

#include <QStringList>

class QWidget;

// Reads a window as a screen reader does, through Qt's accessibility interfaces, and lists
// what such a user would stumble on: a window or visible control without a useful name (one
// with at least two letters: "?" or "X" alone says nothing), a clickable control (button,
// link, choice) without a press or toggle action, a component announced as clickable whose
// click nothing handles or one that answers clicks but is announced as static, a static text
// or picture in the Tab order, and a control that the window hides (outside every ancestor's
// area, or not shown) but that is still exposed. Each problem names the control.
//
//   QCOMPARE(AccessibilityAudit::Problems(&window), QStringList());
namespace AccessibilityAudit {
QStringList Problems(QWidget *window);
}
