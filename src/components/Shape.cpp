/*
 * Paints a rectangle or an ellipse from stored pen and brush settings. The setters only store
 * values and ask for a repaint; paintEvent reads them all, so several calls in a row usually cost
 * one paint.
 */
#include "Shape.h"

#include "Frame.h"

#include <QPainter>

Shape::Shape(QWidget *parent) : AccessibleWidget(parent)
{
    RefreshFocusPolicy();
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Shape::SetKind(Kind kind)
{
    ShapeKind = kind;
    update();
}

void Shape::SetPen(TColor color, int width)
{
    PenColor = color;
    PenWidth = width;
    update();
}

void Shape::SetNoPen()
{
    // Width 0 stands for no pen: paintEvent tests it for both kinds, and the fill then reaches the
    // bounds.
    PenWidth = 0;
    update();
}

void Shape::SetBrush(TColor color, Qt::BrushStyle style)
{
    BrushColor = color;
    BrushStyle = style;
    update();
}

void Shape::SetNoBrush()
{
    BrushStyle = Qt::NoBrush;
    update();
}

void Shape::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QRect bounds = rect();
    const QBrush brush = BrushStyle == Qt::NoBrush ? QBrush() : QBrush(ResolveColor(BrushColor), BrushStyle);
    const int w = PenWidth;
    if (ShapeKind == Ellipse) {
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(w > 0 ? QPen(ResolveColor(PenColor), w) : QPen(Qt::NoPen));
        painter.setBrush(brush);
        // A painter's pen is centred on the outline, so moving in by half its width keeps it
        // inside the bounds: width 4 moves each edge in by 2.
        const qreal inset = w / 2.0;
        painter.drawEllipse(QRectF(bounds).adjusted(inset, inset, -inset, -inset));
        painter.setRenderHint(QPainter::Antialiasing, false);
    } else {
        if (brush.style() != Qt::NoBrush)
            painter.fillRect(bounds.adjusted(w, w, -w, -w), brush);
        if (w > 0)
            FillFrame(painter, bounds, w, PenColor);
    }
    PaintFocusRing(painter, PenColor);
}
