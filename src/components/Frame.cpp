/*
 * Paints a rectangular outline as four filled strips, which overlap at the corners.
 */
#include "Frame.h"

void FillFrame(QPainter &painter, const QRect &outer, int width, TColor colour)
{
    const QColor fill = ResolveColor(colour);
    painter.fillRect(QRect(outer.left(), outer.top(), outer.width(), width), fill);
    // QRect::bottom() is top + height - 1, hence the + 1.
    painter.fillRect(QRect(outer.left(), outer.bottom() - width + 1, outer.width(), width), fill);
    painter.fillRect(QRect(outer.left(), outer.top(), width, outer.height()), fill);
    painter.fillRect(QRect(outer.right() - width + 1, outer.top(), width, outer.height()), fill);
}
