#include "GradientButton.h"

#include "ButtonFace.h"
#include "KeyedBitmap.h"

#include <QCoreApplication>
#include <QCursor>
#include <QKeySequence>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QShortcutEvent>

#include <cmath>

namespace {

GlyphPlace PlaceOf(TButtonLayout layout)
{
    switch (layout) {
    case blGlyphLeft: return GlyphPlace::Left;
    case blGlyphRight: return GlyphPlace::Right;
    case blGlyphTop: return GlyphPlace::Top;
    case blGlyphBottom: return GlyphPlace::Bottom;
    }
    return GlyphPlace::Top;
}

// Alt and the marked letter; Qt names letter keys by their capital.
QKeySequence AcceleratorKey(const QString &caption)
{
    const QChar letter = AcceleratorChar(caption);
    if (letter.isNull())
        return {};
    return QKeySequence(QKeyCombination(Qt::AltModifier, Qt::Key(letter.toUpper().unicode())));
}

} // namespace

GradientButton::GradientButton(QWidget *parent) : QAbstractButton(parent)
{
    // A graphic control: it never takes the keyboard focus, paints all of itself, and reports
    // pointer moves also while no mouse button is held.
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    resize(25, 25);
}

void GradientButton::setLightColor(TColor value)
{
    if (value == LightColor)
        return;
    LightColor = value;
    update();
}

void GradientButton::setShadowColor(TColor value)
{
    ShadowColor = value;
    update();
}

void GradientButton::setGlyph(const QImage &value)
{
    Glyph = value;
    if (!value.isNull() && value.height() != 0) {
        const TColor key = value.depth() == 1
                               ? clWhite
                               : RGBToTColor(qRed(value.pixel(0, value.height() - 1)),
                                             qGreen(value.pixel(0, value.height() - 1)),
                                             qBlue(value.pixel(0, value.height() - 1)));
        GlyphKeyColour = key | PaletteRelativeFlag;
    }
    update();
}

void GradientButton::setDropDownMenu(QMenu *value)
{
    DropDownMenu = value;
    if (MarkDropDown)
        update();
}

void GradientButton::setGrayedInactive(bool value)
{
    if (value == GrayedInactive)
        return;
    GrayedInactive = value;
    update();
}

void GradientButton::setText(const QString &text)
{
    QAbstractButton::setText(text);
    setShortcut(AcceleratorKey(text));
}

void GradientButton::setLayout(TButtonLayout value)
{
    if (value == Layout)
        return;
    Layout = value;
    update();
}

void GradientButton::setBevelWidth(int value)
{
    if (value == BevelWidth)
        return;
    BevelWidth = value;
    update();
}

void GradientButton::setFontColor(TColor value)
{
    if (value == FontColor)
        return;
    FontColor = value;
    update();
}

void GradientButton::setDown(bool value)
{
    if (value == Down || GroupIndex == 0)
        return;
    Down = value;
    update();
    if (!Down || !parentWidget())
        return;
    for (QObject *child : parentWidget()->children()) {
        auto *other = qobject_cast<GradientButton *>(child);
        if (other && other != this && other->GroupIndex == GroupIndex && other->Down) {
            other->Down = false;
            other->update();
        }
    }
}

void GradientButton::setGroupIndex(int value)
{
    if (value == GroupIndex)
        return;
    GroupIndex = value;
    if (GroupIndex == 0 && Down) {
        Down = false;
        update();
    }
}

void GradientButton::setAllowAllUp(bool value)
{
    AllowAllUp = value;
}

void GradientButton::setFlat(bool value)
{
    Flat = value;
    Hot = !Flat;
    update();
}

void GradientButton::setMarkDropDown(bool value)
{
    if (value == MarkDropDown)
        return;
    MarkDropDown = value;
    update();
}

void GradientButton::setSpacing(int value)
{
    Spacing = value;
    update();
}

void GradientButton::setVertical(bool value)
{
    Vertical = value;
    repaint();
}

void GradientButton::setWindowCaption(bool value)
{
    WindowCaption = value;
}

QImage GradientButton::renderFace(qreal devicePixelRatio) const
{
    const QSize pixels(int(std::ceil(width() * devicePixelRatio)),
                       int(std::ceil(height() * devicePixelRatio)));
    QImage face(pixels, QImage::Format_RGB32);
    if (face.isNull())
        return face;
    face.setDevicePixelRatio(devicePixelRatio);
    face.fill(Qt::black);
    QPainter canvas(&face);
    PaintGradient(canvas, width(), height(), Vertical, LightColor, ShadowColor);
    PaintFace(canvas);
    return face;
}

void GradientButton::PaintFace(QPainter &canvas) const
{
    canvas.setFont(font());
    const QFontMetrics metrics = canvas.fontMetrics();
    const QSizeF glyphSize = Glyph.isNull() ? QSizeF() : Glyph.deviceIndependentSize();

    FaceMeasures m;
    m.W = width();
    m.H = height();
    m.TW = metrics.horizontalAdvance(text());
    m.TH = metrics.height();
    m.GW = qRound(glyphSize.width());
    m.GH = qRound(glyphSize.height());
    m.S = Spacing;
    m.D = (MarkDropDown && DropDownMenu) ? 4 : 0;
    const FacePositions at = PlaceFace(PlaceOf(Layout), m);

    // The caption is neither clipped nor wrapped; it starts at its place and each line break
    // starts a new line, '&' underlining the letter after it.
    if (!text().isEmpty()) {
        const int right = m.W - BevelWidth - 1 - m.D;
        const QRect box(at.Text.x(), at.Text.y(), std::max(0, right - at.Text.x()),
                        std::max(0, m.H - at.Text.y()));
        canvas.setPen(ResolveColor(FontColor));
        canvas.drawText(box, Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip | Qt::TextShowMnemonic,
                        text());
    }
    if (!Glyph.isNull() && m.GH != 0)
        DrawKeyedBitmap(canvas, at.Glyph.x(), at.Glyph.y(), Glyph, GlyphKeyColour);

    const bool sunken = Down || Pressed;
    const QRect client(0, 0, m.W, m.H);
    if (Flat && Hot)
        DrawFlatRings(canvas, client, BevelWidth, sunken ? ShadowColor : LightColor,
                      sunken ? LightColor : ShadowColor);
    else if (!Flat && BevelWidth >= 1)
        DrawButtonEdge(canvas, client, sunken);
}

void GradientButton::paintEvent(QPaintEvent *)
{
    const QImage face = renderFace(devicePixelRatioF());
    QPainter screen(this);
    screen.drawImage(QPoint(0, 0), face);
}

bool GradientButton::event(QEvent *e)
{
    if (e->type() == QEvent::Shortcut) {
        if (isEnabled() && isVisible())
            AcceleratorClick();
        return true;
    }
    return QAbstractButton::event(e);
}

void GradientButton::AcceleratorClick()
{
    // The user sees the button go down and come up before the click's action runs; pending
    // paints and input are handled in between, so the button may be gone afterwards.
    const QPointer<GradientButton> self(this);
    const QPoint pos = mapFromGlobal(QCursor::pos());
    QCoreApplication::processEvents();
    if (!self)
        return;
    MouseDown(Qt::LeftButton, Qt::NoModifier, pos);
    if (!self)
        return;
    QCoreApplication::processEvents();
    if (!self)
        return;
    MouseUp(Qt::LeftButton, Qt::NoModifier, pos);
    if (!self)
        return;
    QCoreApplication::processEvents();
    if (!self)
        return;
    emit clicked(false);
}

void GradientButton::MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers modifiers,
                                      QPoint pos)
{
    const QPointer<GradientButton> self(this);
    emit mouseDown(button, modifiers, pos);
    if (!self || button != Qt::LeftButton || !isEnabled() || WindowCaption)
        return;
    Pressed = true;
    repaint();
    if (!DropDownMenu)
        return;
    QCoreApplication::processEvents();
    if (!self || !DropDownMenu)
        return;
    Hot = !Flat;
    Pressed = false;
    repaint();
    DropDownMenu->exec(mapToGlobal(QPoint(0, height())));
}

void GradientButton::MouseUp(Qt::MouseButton button, Qt::KeyboardModifiers modifiers,
                                    QPoint pos)
{
    const QPointer<GradientButton> self(this);
    emit mouseUp(button, modifiers, pos);
    // A button disabled while it was held must not stay drawn pressed.
    if (!self || button != Qt::LeftButton || WindowCaption || !Pressed)
        return;
    Pressed = false;
    repaint();
}

void GradientButton::mousePressEvent(QMouseEvent *e)
{
    ClickOnRelease = e->button() == Qt::LeftButton;
    MouseDown(e->button(), e->modifiers(), e->position().toPoint());
}

void GradientButton::mouseReleaseEvent(QMouseEvent *e)
{
    const QPoint pos = e->position().toPoint();
    const bool click = e->button() == Qt::LeftButton && ClickOnRelease && rect().contains(pos);
    if (e->button() == Qt::LeftButton)
        ClickOnRelease = false;
    const QPointer<GradientButton> self(this);
    if (click)
        emit clicked(false);
    if (self)
        MouseUp(e->button(), e->modifiers(), pos);
}

void GradientButton::mouseDoubleClickEvent(QMouseEvent *e)
{
    // The second press of a double click reports the double click and a press, not a click.
    ClickOnRelease = false;
    const QPointer<GradientButton> self(this);
    emit doubleClicked();
    if (self)
        MouseDown(e->button(), e->modifiers(), e->position().toPoint());
}

void GradientButton::mouseMoveEvent(QMouseEvent *e)
{
    emit mouseMove(e->buttons(), e->modifiers(), e->position().toPoint());
}

void GradientButton::enterEvent(QEnterEvent *)
{
    Hot = true;
    if (Flat && isEnabled())
        repaint();
    emit mouseEnter();
}

void GradientButton::leaveEvent(QEvent *)
{
    Hot = !Flat;
    if (Flat && isEnabled())
        repaint();
    emit mouseLeave();
}

void GradientButton::changeEvent(QEvent *e)
{
    if (e->type() == QEvent::EnabledChange && !isEnabled())
        Pressed = false;
    if (e->type() == QEvent::FontChange || e->type() == QEvent::EnabledChange)
        update();
    QAbstractButton::changeEvent(e);
}
