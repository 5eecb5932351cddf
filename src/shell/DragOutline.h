#pragma once

#include <QPointer>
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

    // Watches the dragged `window`: when it loses the mouse, because another window is shown
    // modally over it or it is deactivated or hidden, the outline hides and `lost` is emitted,
    // so that no outline is left behind to follow a pointer with no button held.
    void Follow(QWidget *window);

signals:
    void Lost();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QPointer<QWidget> Followed;
};
