#include "ImageControls.h"

#include <QPainter>

#include <cmath>

CenteredImage::CenteredImage(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void CenteredImage::setPicture(const QPixmap &picture)
{
    Picture = picture;
    update();
}

void CenteredImage::paintEvent(QPaintEvent *)
{
    if (Picture.isNull())
        return;
    QPainter painter(this);
    const QSizeF size = Picture.deviceIndependentSize();
    const QPointF topLeft((width() - size.width()) / 2.0, (height() - size.height()) / 2.0);
    painter.drawPixmap(QPointF(std::floor(topLeft.x()), std::floor(topLeft.y())), Picture);
}

FrameShape::FrameShape(TColor penColor, int penWidth, QWidget *parent)
    : QWidget(parent), PenColor(penColor), PenWidth(penWidth)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void FrameShape::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QColor colour = ResolveColor(PenColor);
    // Four bands of the pen's width along the inner side of the bounds.
    painter.fillRect(0, 0, width(), PenWidth, colour);
    painter.fillRect(0, height() - PenWidth, width(), PenWidth, colour);
    painter.fillRect(0, 0, PenWidth, height(), colour);
    painter.fillRect(width() - PenWidth, 0, PenWidth, height(), colour);
}
