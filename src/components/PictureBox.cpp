#include "PictureBox.h"

#include <QMouseEvent>
#include <QPainter>

#include <cmath>

PictureBox::PictureBox(QWidget *parent) : QWidget(parent) {}

void PictureBox::setPicture(const QPixmap &picture)
{
    Picture = picture;
    update();
}

void PictureBox::setPicture(const QImage &picture)
{
    setPicture(QPixmap::fromImage(picture));
}

void PictureBox::setPlacement(Placement placement)
{
    Place = placement;
    update();
}

void PictureBox::paintEvent(QPaintEvent *)
{
    if (Picture.isNull())
        return;
    QPainter painter(this);
    switch (Place) {
    case TopLeft:
        painter.drawPixmap(QPoint(0, 0), Picture);
        break;
    case Centered: {
        // On whole pixels, rounded down, so that the picture is never resampled.
        const QSizeF size = Picture.deviceIndependentSize();
        painter.drawPixmap(QPointF(std::floor((width() - size.width()) / 2.0),
                                   std::floor((height() - size.height()) / 2.0)),
                           Picture);
        break;
    }
    case Stretched:
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawPixmap(rect(), Picture);
        break;
    }
}

void PictureBox::mousePressEvent(QMouseEvent *event)
{
    Clicks.Press(*event);
}

void PictureBox::mouseReleaseEvent(QMouseEvent *event)
{
    if (Clicks.Release(*event, rect()))
        emit clicked();
}
