#include "WalkGlyphs.h"

#include <QPainter>
#include <QPainterPath>

namespace WalkGlyphs {

QImage Speaker()
{
    QImage glyph(14, 13, QImage::Format_RGB32);
    glyph.fill(Qt::white);
    QPainter painter(&glyph);
    const QColor blue(0, 0, 128);
    // The box and the cone of the loudspeaker.
    painter.fillRect(QRect(1, 4, 3, 5), blue);
    QPainterPath cone;
    cone.moveTo(4, 4);
    cone.lineTo(8, 1);
    cone.lineTo(8, 12);
    cone.lineTo(4, 9);
    cone.closeSubpath();
    painter.fillPath(cone, blue);
    // Two waves of sound.
    painter.setPen(QPen(blue, 1));
    painter.drawArc(QRect(7, 4, 4, 5), -60 * 16, 120 * 16);
    painter.drawArc(QRect(7, 2, 6, 9), -60 * 16, 120 * 16);
    return glyph;
}

QImage Pause()
{
    QImage glyph(20, 22, QImage::Format_RGB32);
    glyph.fill(Qt::white);
    QPainter painter(&glyph);
    const QColor green(0, 128, 0);
    painter.fillRect(QRect(4, 3, 4, 16), green);
    painter.fillRect(QRect(12, 3, 4, 16), green);
    return glyph;
}

} // namespace WalkGlyphs
