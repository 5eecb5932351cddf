/*
 * Draws the plain shapes, pictures and text labels that a window is built from. The shape's and
 * the picture's setters store a value and ask for a repaint, and paintEvent turns the stored state
 * into pixels. The picture and the label share one click rule: a left press is remembered, and a
 * left release inside the control then emits clicked.
 */
#include "ShellWidgets.h"

#include "platform/Palette.h"

#include <QMouseEvent>
#include <QPainter>

TShape::TShape(QWidget *parent) : QWidget(parent) {}

void TShape::setKind(Kind kind)
{
    kind_ = kind;
    update();
}

void TShape::setPen(TColor color, int width)
{
    penColor_ = color;
    penWidth_ = width;
    update();
}

void TShape::setNoPen()
{
    // Width 0 stands for no pen, since paintEvent draws an outline only for a width above 0.
    penWidth_ = 0;
    update();
}

void TShape::setBrush(TColor color, Qt::BrushStyle style)
{
    brushColor_ = color;
    brushStyle_ = style;
    update();
}

void TShape::setNoBrush()
{
    brushStyle_ = Qt::NoBrush;
    update();
}

void TShape::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QRect bounds = rect();
    const QBrush brush = brushStyle_ == Qt::NoBrush ? QBrush() : QBrush(ResolveColor(brushColor_), brushStyle_);
    const int w = penWidth_;
    if (kind_ == Ellipse) {
        painter.setRenderHint(QPainter::Antialiasing);
        QPen pen = w > 0 ? QPen(ResolveColor(penColor_), w) : QPen(Qt::NoPen);
        painter.setPen(pen);
        painter.setBrush(brush);
        // A pen stroke is centred on its path, so the path moves in by half the width to keep the
        // stroke inside: width 3 gives an inset of 1.5.
        const qreal inset = w / 2.0;
        painter.drawEllipse(QRectF(bounds).adjusted(inset, inset, -inset, -inset));
        return;
    }
    if (brush.style() != Qt::NoBrush)
        painter.fillRect(bounds.adjusted(w, w, -w, -w), brush);
    if (w > 0) {
        // The pen lies wholly inside the bounds: a frame of `w` pixels along each edge.
        const QColor pen = ResolveColor(penColor_);
        painter.fillRect(QRect(0, 0, bounds.width(), w), pen);
        painter.fillRect(QRect(0, bounds.height() - w, bounds.width(), w), pen);
        painter.fillRect(QRect(0, 0, w, bounds.height()), pen);
        painter.fillRect(QRect(bounds.width() - w, 0, w, bounds.height()), pen);
    }
}

TImage::TImage(QWidget *parent) : QWidget(parent) {}

void TImage::setPicture(const QImage &picture)
{
    picture_ = picture;
    update();
}

void TImage::setStretch(bool stretch)
{
    stretch_ = stretch;
    update();
}

void TImage::setCenter(bool center)
{
    center_ = center;
    update();
}

void TImage::paintEvent(QPaintEvent *)
{
    if (picture_.isNull())
        return;
    QPainter painter(this);
    // The size is in device-independent pixels: a 114 by 100 image with a pixel ratio of 2 is
    // drawn at 57 by 50.
    QSize size = picture_.deviceIndependentSize().toSize();
    if (stretch_)
        size = this->size();
    // Centring a picture larger than the control gives a negative offset, which crops both sides
    // about equally.
    QPoint at(0, 0);
    if (center_)
        at = QPoint((width() - size.width()) / 2, (height() - size.height()) / 2);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRect(at, size), picture_);
}

void TImage::mousePressEvent(QMouseEvent *event)
{
    // The base handler is not called, because QWidget's version ignores the press and would pass
    // it on to the parent.
    pressed_ = event->button() == Qt::LeftButton;
}

void TImage::mouseReleaseEvent(QMouseEvent *event)
{
    // Qt sends the release to the pressed widget even when the pointer has left it, so dragging
    // off before letting go cancels the click.
    const bool click = pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    pressed_ = false;
    if (click)
        emit clicked();
}

TLabel::TLabel(QWidget *parent) : QLabel(parent)
{
    setFontColor(clBlack);
}

void TLabel::setFontColor(TColor color)
{
    fontColor_ = color;
    SetTextColor(this, color);
}

void TLabel::enterEvent(QEnterEvent *event)
{
    QLabel::enterEvent(event);
    emit mouseEntered();
}

void TLabel::leaveEvent(QEvent *event)
{
    QLabel::leaveEvent(event);
    emit mouseLeft();
}

void TLabel::mousePressEvent(QMouseEvent *event)
{
    pressed_ = event->button() == Qt::LeftButton;
    QLabel::mousePressEvent(event);
}

void TLabel::mouseReleaseEvent(QMouseEvent *event)
{
    const bool click = pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    pressed_ = false;
    QLabel::mouseReleaseEvent(event);
    if (click)
        emit clicked();
}
