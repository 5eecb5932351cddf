#include "OutlinedLabel.h"

#include "CaptionDrawing.h"
#include "KeyedBitmap.h"
#include "platform/FontLook.h"

#include <QMouseEvent>
#include <QPainter>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// Widths of the hover look and of the shadow stop below ten.
constexpr int WidthLimit = 10;

TColor ToTColor(const QColor &c)
{
    return RGBToTColor(c.red(), c.green(), c.blue());
}

} // namespace

OutlinedLabel::OutlinedLabel(QWidget *parent) : ClickableWidget(parent)
{
    RefreshFocusPolicy();
    // Polished now, before it can take the focus: when a label that takes the focus is polished,
    // QLabel gives it a text document of its own. This label draws its caption itself and never
    // uses one; at the start it would only be laid out in the application's default face.
    ensurePolished();
    setTextFormat(Qt::PlainText);
    setCursor(Qt::PointingHandCursor);
    setFont(MakeFont({u"Arial", 27}));
    // Only now: the label takes its default size below, so measuring the empty caption in the
    // default font would load that face for nothing.
    SizesToCaption = true;
    resize(180, 30);
}

void OutlinedLabel::SetBorderColor(TColor value)
{
    if (value == Shown.BorderColor)
        return;
    Shown.BorderColor = value;
    update();
}

void OutlinedLabel::SetOnMouseBorderColor(TColor value)
{
    if (value == OnMouse.BorderColor)
        return;
    OnMouse.BorderColor = value;
    update();
}

void OutlinedLabel::SetBorderWidth(int value)
{
    if (value < 0 || value > 255 || value == Shown.BorderWidth)
        return;
    Shown.BorderWidth = value;
    update();
}

void OutlinedLabel::SetOnMouseBorderWidth(int value)
{
    if (value < 0 || value >= WidthLimit || value == OnMouse.BorderWidth)
        return;
    OnMouse.BorderWidth = value;
    update();
}

void OutlinedLabel::SetTextStyle(TTextStyle value)
{
    if (value == Shown.TextStyle)
        return;
    Shown.TextStyle = value;
    update();
}

void OutlinedLabel::SetOnMouseTextStyle(TTextStyle value)
{
    if (value == OnMouse.TextStyle)
        return;
    OnMouse.TextStyle = value;
    update();
}

void OutlinedLabel::SetShadowColor(TColor value)
{
    if (value == Shown.ShadowColor)
        return;
    Shown.ShadowColor = value;
    update();
}

void OutlinedLabel::SetOnMouseShadowColor(TColor value)
{
    if (value == OnMouse.ShadowColor)
        return;
    OnMouse.ShadowColor = value;
    update();
}

void OutlinedLabel::SetShadowWidth(int value)
{
    if (value < 0 || value >= WidthLimit || value == Shown.ShadowWidth)
        return;
    Shown.ShadowWidth = value;
    update();
}

void OutlinedLabel::SetOnMouseShadowWidth(int value)
{
    if (value < 0 || value >= WidthLimit || value == OnMouse.ShadowWidth)
        return;
    OnMouse.ShadowWidth = value;
    update();
}

void OutlinedLabel::SetPaintOnClick(bool value)
{
    PressShowsEntryLook = value;
}

TColor OutlinedLabel::Color() const
{
    if (Background != clNone)
        return Background;
    return ToTColor(palette().color(QPalette::Active, QPalette::Window));
}

void OutlinedLabel::SetColor(TColor value)
{
    if (value == Background)
        return;
    Background = value;
    update();
}

void OutlinedLabel::SetTransparent(bool value)
{
    if (value == Transparent)
        return;
    Transparent = value;
    setAttribute(Qt::WA_OpaquePaintEvent, !Transparent);
    update();
}

void OutlinedLabel::SetFontColor(TColor value)
{
    if (value == CaptionColor)
        return;
    CaptionColor = value;
    update();
}

void OutlinedLabel::SetUnderlined(qsizetype letter)
{
    if (letter == UnderlinedLetter)
        return;
    UnderlinedLetter = letter;
    update();
}

void OutlinedLabel::SetAutoSize(bool value)
{
    if (value == SizesToCaption)
        return;
    SizesToCaption = value;
    if (SizesToCaption)
        AdjustBounds();
}

void OutlinedLabel::Loaded()
{
    if (SizesToCaption)
        AdjustBounds();
}

int OutlinedLabel::TextFlags() const
{
    int flags = Qt::AlignTop | Qt::TextExpandTabs;
    const Qt::Alignment horizontal = alignment() & Qt::AlignHorizontal_Mask;
    if (horizontal & Qt::AlignRight)
        flags |= Qt::AlignRight;
    else if (horizontal & Qt::AlignHCenter)
        flags |= Qt::AlignHCenter;
    else
        flags |= Qt::AlignLeft;
    if (wordWrap())
        flags |= Qt::TextWordWrap;
    return flags | Qt::TextShowMnemonic;
}

QString OutlinedLabel::Drawn() const { return MarkedForDrawing(text(), UnderlinedLetter); }

void OutlinedLabel::AdjustBounds()
{
    // Sized to the caption as drawn; an empty caption is measured as one blank.
    const QString caption = text().isEmpty() ? u" "_s : Drawn();
    const int flags = (TextFlags() & ~Qt::AlignHorizontal_Mask) | Qt::AlignLeft;
    const QRect extent = fontMetrics().boundingRect(QRect(0, 0, width(), 0), flags, caption);
    int left = x();
    const Qt::Alignment horizontal = alignment() & Qt::AlignHorizontal_Mask;
    if (horizontal & Qt::AlignRight)
        left += width() - extent.width();
    else if (horizontal & Qt::AlignHCenter)
        left += (width() - extent.width()) / 2;
    setGeometry(left, y(), extent.width(), extent.height());
}

void OutlinedLabel::Refresh()
{
    if (Transparent)
        update();
    else
        repaint();
}

QImage OutlinedLabel::RenderLabel(qreal devicePixelRatio) const
{
    const QSize pixels(int(std::ceil(width() * devicePixelRatio)),
                       int(std::ceil(height() * devicePixelRatio)));
    QImage picture(pixels, QImage::Format_RGB32);
    if (picture.isNull())
        return picture;
    picture.setDevicePixelRatio(devicePixelRatio);
    const QColor background = ResolveColor(Color());
    picture.fill(background.isValid() ? background : QColor(Qt::black));

    QPainter canvas(&picture);
    canvas.setFont(font());
    const int flags = TextFlags();
    const QString caption = Drawn();
    auto copyAt = [&](int dx, int dy, TColor colour) {
        canvas.setPen(ResolveColor(colour));
        canvas.drawText(QRect(dx, dy, width(), height()), flags, caption);
    };

    // Bottom to top: text effect, outline, caption.
    const bool enabled = isEnabled();
    if (enabled) {
        switch (Shown.TextStyle) {
        case tsRaised:
            copyAt(1, 1, clBtnShadow);
            copyAt(-1, -1, clBtnHighlight);
            break;
        case tsRecessed:
            copyAt(1, 1, clBtnHighlight);
            copyAt(-1, -1, clBtnShadow);
            break;
        case taShadow:
            copyAt(Shown.ShadowWidth, Shown.ShadowWidth, Shown.ShadowColor);
            break;
        case tsNone:
            break;
        }
    }
    if (enabled && Shown.BorderWidth > 0) {
        for (int dx = 1; dx <= Shown.BorderWidth; ++dx) {
            for (int dy = 1; dy <= Shown.BorderWidth; ++dy) {
                copyAt(dx, dy, Shown.BorderColor);
                copyAt(dx, -dy, Shown.BorderColor);
                copyAt(-dx, dy, Shown.BorderColor);
                copyAt(-dx, -dy, Shown.BorderColor);
            }
        }
    }
    copyAt(0, 0, enabled ? CaptionColor : clGrayText);
    return picture;
}

void OutlinedLabel::paintEvent(QPaintEvent *)
{
    const QImage picture = RenderLabel(devicePixelRatioF());
    QPainter screen(this);
    if (Transparent)
        DrawKeyedBitmap(screen, 0, 0, picture, Color());
    else
        screen.drawImage(QPoint(0, 0), picture);
    // A heading takes the focus only to be spoken when its page opens: it is nothing to press,
    // and a ring would cut through the banner it stands on.
    if (IsActing())
        PaintFocusRing(screen, CaptionColor);
}

void OutlinedLabel::enterEvent(QEnterEvent *e)
{
    QLabel::enterEvent(e);
    // The platform may report an entry twice; the second must not save the hover look.
    if (Inside)
        return;
    Inside = true;
    SavedLook = Shown;
    HasSavedLook = true;
    Shown = OnMouse;
    if (isEnabled())
        Refresh();
    emit MouseEnter();
}

void OutlinedLabel::leaveEvent(QEvent *e)
{
    QLabel::leaveEvent(e);
    if (!Inside)
        return;
    Inside = false;
    Shown = SavedLook;
    if (isEnabled())
        Refresh();
    emit MouseLeave();
}

void OutlinedLabel::mousePressEvent(QMouseEvent *e)
{
    // A press whose entry was never reported has no saved look to show: the look stays.
    if (e->button() == Qt::LeftButton && PressShowsEntryLook && HasSavedLook) {
        Shown = SavedLook;
        Refresh();
    }
    Clicks.Press(*e);
    emit MouseDown(e->button(), e->modifiers(), e->position().toPoint());
}

void OutlinedLabel::mouseReleaseEvent(QMouseEvent *e)
{
    const bool left = e->button() == Qt::LeftButton;
    if (left && PressShowsEntryLook && HasSavedLook) {
        Shown = OnMouse;
        Refresh();
    }
    const QPoint pos = e->position().toPoint();
    const bool click = Clicks.Release(*e, rect());
    const QPointer<OutlinedLabel> self(this);
    if (click)
        emit Clicked();
    if (self)
        emit MouseUp(e->button(), e->modifiers(), pos);
}

void OutlinedLabel::mouseDoubleClickEvent(QMouseEvent *e)
{
    Clicks.DoublePress();
    const QPointer<OutlinedLabel> self(this);
    emit DoubleClicked();
    if (self)
        emit MouseDown(e->button(), e->modifiers(), e->position().toPoint());
}

void OutlinedLabel::mouseMoveEvent(QMouseEvent *e)
{
    emit MouseMove(e->buttons(), e->modifiers(), e->position().toPoint());
}

void OutlinedLabel::changeEvent(QEvent *e)
{
    QLabel::changeEvent(e);
    // A change of the parent's font reaches the label too; only a change of its own font counts.
    if (e->type() == QEvent::FontChange && font() != ShownFont) {
        ShownFont = font();
        if (SizesToCaption)
            AdjustBounds();
    }
    if (e->type() == QEvent::EnabledChange)
        update();
}

QAccessible::Role OutlinedLabel::DefaultAccessibleRole() const
{
    return IsClickHandled() ? QAccessible::Button : QAccessible::StaticText;
}

QString OutlinedLabel::AccessibleCaption() const { return text().trimmed(); }
