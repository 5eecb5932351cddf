/*
 * Computes the window's top-left corner: 742 by 538 on a 1920 by 1080 screen at the origin gives
 * (589, 271).
 */
#include "Placement.h"

QPoint MainWindowPlace(const QRect &screen, QSize window)
{
    if (screen.height() <= 600)
        return {screen.left(), screen.top() + 5};
    return {screen.left() + (screen.width() - window.width()) / 2,
            screen.top() + (screen.height() - window.height()) / 2};
}
