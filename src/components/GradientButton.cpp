/*
 * Draws a gradient button with caption and glyph and turns mouse and keyboard input into
 * QAbstractButton clicks. The setters store one part of the look and ask for a new paint;
 * paintEvent then renders the whole face off screen and copies it to the widget. Mouse presses run
 * through QAbstractButton between the button's own signals, except the second press of a double
 * click, which is tracked here. Activation without the mouse goes from Activate to
 * PressByKeyboard, then through a timer to ReleaseByKeyboard, which clicks. Handlers of the
 * emitted signals may delete the button, so these paths check a QPointer before touching it again.
 */
#include "GradientButton.h"

#include "ButtonFace.h"
#include "CaptionDrawing.h"
#include "KeyedBitmap.h"

#include <QCursor>
#include <QKeyEvent>
#include <QMetaMethod>
#include <QMouseEvent>
#include <QPointer>
#include <QPainter>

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
    // Reached only by a value outside the enumeration, which is placed like blGlyphTop.
    return GlyphPlace::Top;
}

} // namespace

GradientButton::GradientButton(QWidget *parent) : AccessibleWidget(parent)
{
    // A graphic control: it paints all of itself and reports pointer moves also while no mouse
    // button is held. Only the keyboard gives it the focus.
    RefreshFocusPolicy();
    // Qt skips erasing the background, so paintEvent has to cover the whole widget.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    resize(25, 25);
    // Zero: the pressed look shows for one turn of the event loop before the click.
    KeyboardRelease.setSingleShot(true);
    KeyboardRelease.setInterval(0);
    connect(&KeyboardRelease, &QTimer::timeout, this, &GradientButton::ReleaseByKeyboard);
}

void GradientButton::setText(const QString &caption)
{
    QAbstractButton::setText(caption);
    // QAbstractButton::setText has just made a shortcut from any '&' in the caption, so clearing
    // it must come second.
    setShortcut(QKeySequence());
}

void GradientButton::SetLightColor(TColor value)
{
    if (value == Light)
        return;
    Light = value;
    update();
}

void GradientButton::SetShadowColor(TColor value)
{
    Shadow = value;
    update();
}

void GradientButton::SetGlyph(const QImage &value)
{
    GlyphImage = value;
    // A null image leaves the old key in place, which does no harm because PaintFace draws no
    // glyph then.
    if (!value.isNull() && value.height() != 0) {
        const TColor key = value.depth() == 1
                               ? clWhite
                               : RGBToTColor(qRed(value.pixel(0, value.height() - 1)),
                                             qGreen(value.pixel(0, value.height() - 1)),
                                             qBlue(value.pixel(0, value.height() - 1)));
        GlyphKey = key | PaletteRelativeFlag;
    }
    update();
}

void GradientButton::SetGlyphLayout(TButtonLayout value)
{
    if (value == Layout)
        return;
    Layout = value;
    update();
}

void GradientButton::SetBevelWidth(int value)
{
    if (value == Bevel)
        return;
    Bevel = value;
    update();
}

void GradientButton::SetFontColor(TColor value)
{
    if (value == CaptionColor)
        return;
    CaptionColor = value;
    update();
}

void GradientButton::SetUnderlined(qsizetype letter)
{
    if (letter == UnderlinedLetter)
        return;
    UnderlinedLetter = letter;
    update();
}

void GradientButton::SetFlat(bool value)
{
    Flat = value;
    // A button turned flat loses its frame until the next enterEvent, even if the pointer is
    // already over it; one turned back is hot at once.
    Hot = !Flat;
    update();
}

void GradientButton::SetSpacing(int value)
{
    Gap = value;
    update();
}

void GradientButton::SetVertical(bool value)
{
    Vertical = value;
    repaint();
}

void GradientButton::SetWindowCaption(bool value)
{
    WindowCaption = value;
    RefreshFocusPolicy();
}

QAccessible::Role GradientButton::DefaultAccessibleRole() const
{
    return WindowCaption ? QAccessible::StaticText : QAccessible::Button;
}

QString GradientButton::AccessibleCaption() const { return text().trimmed(); }

bool GradientButton::IsClickHandled() const
{
    return isSignalConnected(QMetaMethod::fromSignal(&QAbstractButton::clicked)) ||
           isSignalConnected(QMetaMethod::fromSignal(&QAbstractButton::toggled));
}

void GradientButton::Activate()
{
    if (isEnabled())
        PressByKeyboard();
}

QImage GradientButton::RenderFace(qreal devicePixelRatio) const
{
    // Rounded up so that a fractional ratio leaves no uncovered edge: a width of 25 at 1.25 is
    // 31.25, giving 32 pixels.
    const QSize pixels(int(std::ceil(width() * devicePixelRatio)),
                       int(std::ceil(height() * devicePixelRatio)));
    QImage face(pixels, QImage::Format_RGB32);
    if (face.isNull())
        return face;
    // From here the painter works in logical units, so the drawing below uses width() and height()
    // unscaled.
    face.setDevicePixelRatio(devicePixelRatio);
    // A new QImage holds uninitialized memory, so every pixel gets a value before the gradient is
    // drawn.
    face.fill(Qt::black);
    QPainter canvas(&face);
    PaintGradient(canvas, width(), height(), Vertical, Light, Shadow);
    PaintFace(canvas);
    return face;
}

void GradientButton::PaintFace(QPainter &canvas) const
{
    canvas.setFont(font());
    const QFontMetrics metrics = canvas.fontMetrics();
    const QSizeF glyphSize = GlyphImage.isNull() ? QSizeF() : GlyphImage.deviceIndependentSize();
    const QString drawn = MarkedForDrawing(text(), UnderlinedLetter);

    FaceMeasures m;
    m.W = width();
    m.H = height();
    m.TW = metrics.horizontalAdvance(drawn);
    m.TH = metrics.height();
    // Logical size, so a glyph with its own device pixel ratio takes the room it covers on the
    // button, not its pixel count.
    m.GW = qRound(glyphSize.width());
    m.GH = qRound(glyphSize.height());
    m.S = Gap;
    const FacePositions at = PlaceFace(PlaceOf(Layout), m);

    // The caption is neither clipped nor wrapped; it starts at its place and each line break
    // starts a new line.
    if (!text().isEmpty()) {
        // The box mostly anchors the text, since nothing is clipped to it. With W = 96, Bevel = 1
        // and the text at x = 20, right is 94 and the box 74 wide; a caption starting beyond the
        // edge gets width 0 instead of a negative one.
        const int right = m.W - Bevel - 1;
        const QRect box(at.Text.x(), at.Text.y(), std::max(0, right - at.Text.x()),
                        std::max(0, m.H - at.Text.y()));
        canvas.setPen(ResolveColor(CaptionColor));
        canvas.drawText(box, Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip | Qt::TextShowMnemonic, drawn);
    }
    if (!GlyphImage.isNull() && m.GH != 0)
        DrawKeyedBitmap(canvas, at.Glyph.x(), at.Glyph.y(), GlyphImage, GlyphKey);

    // A title strip never looks pressed, though Qt's press still leads to its click.
    const bool sunken = isDown() && !WindowCaption;
    const QRect client(0, 0, m.W, m.H);
    // Pressing swaps the two ring colours. A flat button that is not hot matches neither branch
    // and gets no frame.
    if (Flat && Hot)
        DrawFlatRings(canvas, client, Bevel, sunken ? Shadow : Light,
                      sunken ? Light : Shadow);
    else if (!Flat && Bevel >= 1)
        DrawButtonEdge(canvas, client, sunken);
    PaintFocusRing(canvas, CaptionColor);
}

void GradientButton::paintEvent(QPaintEvent *)
{
    const QImage face = RenderFace(devicePixelRatioF());
    QPainter screen(this);
    screen.drawImage(QPoint(0, 0), face);
}

void GradientButton::PressByKeyboard()
{
    // The press shows now; the release and the click follow from the timer, so that nothing
    // runs inside another event's handling.
    if (KeyboardRelease.isActive())
        return;
    // Kept so that the release reports the same point as the press, even if the pointer moves in
    // between.
    KeyboardPointer = mapFromGlobal(QCursor::pos());
    const QPointer<GradientButton> self(this);
    emit MouseDown(Qt::LeftButton, Qt::NoModifier, KeyboardPointer);
    // A MouseDown handler may have deleted or disabled the button; either ends the press without a
    // MouseUp or click.
    if (!self || !isEnabled())
        return;
    if (!WindowCaption) {
        setDown(true);
        // Painted at once, because the timer may raise the button before a queued update would be
        // drawn.
        repaint();
    }
    KeyboardRelease.start();
}

void GradientButton::ReleaseByKeyboard()
{
    const QPointer<GradientButton> self(this);
    emit MouseUp(Qt::LeftButton, Qt::NoModifier, KeyboardPointer);
    if (!self)
        return;
    // Not down for a title strip, which was never lowered, or when the button was disabled in the
    // meantime. In the latter case click() does nothing either.
    if (isDown()) {
        setDown(false);
        repaint();
    }
    click();
}

void GradientButton::mousePressEvent(QMouseEvent *e)
{
    const QPointer<GradientButton> self(this);
    emit MouseDown(e->button(), e->modifiers(), e->position().toPoint());
    if (!self)
        return;
    QAbstractButton::mousePressEvent(e);
}

void GradientButton::mouseReleaseEvent(QMouseEvent *e)
{
    const QPointer<GradientButton> self(this);
    // Raised by hand, because QAbstractButton's release would find the button down and emit a
    // second click.
    if (e->button() == Qt::LeftButton && HeldByDoubleClick) {
        HeldByDoubleClick = false;
        setDown(false);
        repaint();
    } else {
        QAbstractButton::mouseReleaseEvent(e);
    }
    // The click emitted by the base handler may have deleted the button, for example by closing
    // its window.
    if (self)
        emit MouseUp(e->button(), e->modifiers(), e->position().toPoint());
}

void GradientButton::mouseDoubleClickEvent(QMouseEvent *e)
{
    // The second press of a double click reports the double click and a press, not a click.
    const QPointer<GradientButton> self(this);
    emit DoubleClicked();
    if (!self)
        return;
    emit MouseDown(e->button(), e->modifiers(), e->position().toPoint());
    // For these cases the flag stays false and the release goes to QAbstractButton. A title strip
    // was not set down by this press, so no click follows there.
    if (!self || e->button() != Qt::LeftButton || WindowCaption)
        return;
    HeldByDoubleClick = true;
    setDown(true);
    repaint();
}

void GradientButton::mouseMoveEvent(QMouseEvent *e)
{
    // Not QAbstractButton's: a held button keeps its pressed look when the pointer leaves it.
    emit MouseMove(e->buttons(), e->modifiers(), e->position().toPoint());
}

void GradientButton::enterEvent(QEnterEvent *)
{
    // Stored even while disabled or not flat, when nothing is repainted; the update on
    // EnabledChange shows the right frame later.
    Hot = true;
    if (Flat && isEnabled())
        repaint();
    emit MouseEnter();
}

void GradientButton::leaveEvent(QEvent *)
{
    // Only a flat button cools down; any other keeps Hot true, as SetFlat leaves it.
    Hot = !Flat;
    if (Flat && isEnabled())
        repaint();
    emit MouseLeave();
}

void GradientButton::changeEvent(QEvent *e)
{
    // QAbstractButton raises a button that is disabled while held.
    if (e->type() == QEvent::EnabledChange && !isEnabled())
        HeldByDoubleClick = false;
    // PaintFace measures the caption with the current font, so a new font moves both caption and
    // glyph.
    if (e->type() == QEvent::FontChange || e->type() == QEvent::EnabledChange)
        update();
    QAbstractButton::changeEvent(e);
}

void GradientButton::keyPressEvent(QKeyEvent *e)
{
    // Not QAbstractButton's: the arrows move nothing here, and every other key is the window's.
    if (!TakeActivationKey(*e))
        e->ignore();
}

void GradientButton::keyReleaseEvent(QKeyEvent *e)
{
    // QAbstractButton's handler is left out, as it would click on the release of Space while the
    // button is down, on top of ReleaseByKeyboard's click.
    if (!TakeActivationKeyRelease(*e))
        e->ignore();
}
