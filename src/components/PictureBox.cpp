#include "PictureBox.h"

#include <QKeyEvent>
#include <QMetaMethod>
#include <QMouseEvent>
#include <QPainter>

#include <cmath>

PictureBox::PictureBox(QWidget *parent) : QWidget(parent), AccessibleControl(static_cast<QWidget &>(*this))
{
    refreshFocusPolicy();
}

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
    QPainter painter(this);
    PaintPicture(painter);
    const QColor ring = palette().color(QPalette::WindowText);
    paintFocusRing(painter, RGBToTColor(ring.red(), ring.green(), ring.blue()));
}

void PictureBox::PaintPicture(QPainter &painter) const
{
    if (Picture.isNull())
        return;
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

QAccessible::Role PictureBox::defaultAccessibleRole() const
{
    return isClickHandled() ? QAccessible::Button : QAccessible::Graphic;
}

bool PictureBox::isClickHandled() const
{
    return isSignalConnected(QMetaMethod::fromSignal(&PictureBox::clicked));
}

void PictureBox::activate()
{
    if (isEnabled())
        emit clicked();
}

void PictureBox::connectNotify(const QMetaMethod &signal)
{
    QWidget::connectNotify(signal);
    refreshFocusPolicy();
}

void PictureBox::disconnectNotify(const QMetaMethod &signal)
{
    QWidget::disconnectNotify(signal);
    refreshFocusPolicy();
}

void PictureBox::focusInEvent(QFocusEvent *event)
{
    noteFocusIn(*event);
    QWidget::focusInEvent(event);
}

void PictureBox::focusOutEvent(QFocusEvent *event)
{
    noteFocusOut(*event);
    QWidget::focusOutEvent(event);
}

void PictureBox::keyPressEvent(QKeyEvent *event)
{
    if (!takeActivationKey(*event))
        QWidget::keyPressEvent(event);
}

void PictureBox::keyReleaseEvent(QKeyEvent *event)
{
    if (!takeActivationKeyRelease(*event))
        QWidget::keyReleaseEvent(event);
}

bool PictureBox::focusNextPrevChild(bool next)
{
    return revealFocus() || QWidget::focusNextPrevChild(next);
}
