/*
 * Shows a picture at the top left, centred or stretched, and reports clicks on it. The setters
 * only store state and schedule a repaint; paintEvent then has ShownPicture choose the original or
 * a cached enlargement, PaintPicture place it, and the focus ring drawn on top. Mouse presses and
 * releases go through Clicks, whose answer decides whether Clicked is emitted.
 */
#include "PictureBox.h"

#include <QMouseEvent>
#include <QPainter>

#include <cmath>

PictureBox::PictureBox(QWidget *parent) : ClickableWidget(parent)
{
    RefreshFocusPolicy();
}

void PictureBox::SetPicture(const QPixmap &picture)
{
    Image = picture;
    // ShownPicture checks the cache only by pixel ratio, so an enlargement left here would keep
    // showing the old picture.
    Enlarged = QPixmap();
    update();
}

void PictureBox::SetPicture(const QImage &picture)
{
    SetPicture(QPixmap::fromImage(picture));
}

void PictureBox::SetPlacement(PlacementMode placement)
{
    Place = placement;
    update();
}

void PictureBox::SetCentreRounding(CentreRoundingMode rounding)
{
    Rounding = rounding;
    update();
}

void PictureBox::SetSmoothScaling(bool smooth)
{
    Smooth = smooth;
    Enlarged = QPixmap();
    update();
}

void PictureBox::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // The painter's scale is the ratio of the pixels it paints on: the screen's, or those of a
    // picture the control is rendered into.
    PaintPicture(painter, ShownPicture(painter.deviceTransform().m11()));
    const QColor ring = palette().color(QPalette::WindowText);
    PaintFocusRing(painter, RGBToTColor(ring.red(), ring.green(), ring.blue()));
}

const QPixmap &PictureBox::ShownPicture(qreal ratio)
{
    // Enlarged once for the pixel ratio, so that the painter draws it pixel for pixel.
    if (!Smooth || Place == Stretched || Image.isNull() || Image.devicePixelRatio() == ratio)
        return Image;
    if (Enlarged.isNull() || Enlarged.devicePixelRatio() != ratio) {
        // A 100 x 50 picture of ratio 1 becomes 200 x 100 pixels for ratio 2.
        Enlarged = Image.scaled(Image.size() * (ratio / Image.devicePixelRatio()), Qt::IgnoreAspectRatio,
                                  Qt::SmoothTransformation);
        // Marked with the ratio, the 200 x 100 pixels still measure 100 x 50 logically, so
        // placement is unchanged; the mark is also what the cache test above compares.
        Enlarged.setDevicePixelRatio(ratio);
    }
    return Enlarged;
}

void PictureBox::PaintPicture(QPainter &painter, const QPixmap &picture) const
{
    if (picture.isNull())
        return;
    switch (Place) {
    case TopLeft:
        painter.drawPixmap(QPoint(0, 0), picture);
        break;
    case Centered: {
        // On whole pixels, so that the picture is never resampled between them.
        const auto offset = [this](double spare) {
            // The rounding matters when half the spare is not whole: 51 gives 25 down or 26 up. A
            // picture larger than the control has negative spare, -51 giving -26 or -25, and is
            // cut on both sides.
            return Rounding == CentreRoundingMode::Down ? std::floor(spare / 2) : std::ceil(spare / 2);
        };
        const QSizeF size = picture.deviceIndependentSize();
        painter.drawPixmap(QPointF(offset(width() - size.width()), offset(height() - size.height())), picture);
        break;
    }
    case Stretched:
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawPixmap(rect(), picture);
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
        emit Clicked();
}

QAccessible::Role PictureBox::DefaultAccessibleRole() const
{
    // Worked out at each call, so the role follows whether a click is handled at that moment.
    return IsClickHandled() ? QAccessible::Button : QAccessible::Graphic;
}
