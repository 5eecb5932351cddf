#pragma once

#include <QRect>
#include <QWidget>

// The dotted outline that shows where a dragged window will land: a frameless window on top of
// everything that is see-through but for its two-pixel frame and never takes the pointer.
class DragOutline : public QWidget {
    Q_OBJECT

public:
    DragOutline();

    // Shows the outline at `frame` (screen coordinates).
    void ShowAt(const QRect &frame);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
};
