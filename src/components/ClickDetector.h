#pragma once

#include <QRect>

class QMouseEvent;

// Tells a click from other mouse traffic for widgets that are not buttons: a left press on the
// widget arms it, and the left release that follows is a click when it lands inside the
// widget's area. A release elsewhere, or a press that is the second of a double click, is none.
//
//   void mousePressEvent(QMouseEvent *e) override { clicks.Press(*e); }
//   void mouseReleaseEvent(QMouseEvent *e) override { if (clicks.Release(*e, rect())) emit clicked(); }
class ClickDetector {
public:
    void Press(const QMouseEvent &event);
    // The second press of a double click: its release is not a click.
    void DoublePress();
    // Whether this release completes a click inside `area` (client coordinates).
    bool Release(const QMouseEvent &event, const QRect &area);

private:
    bool Armed = false;
};
