#include "TextLabel.h"

#include "platform/Palette.h"

#include <QMouseEvent>
#include <QPainter>

TextLabel::TextLabel(QWidget *parent) : ClickableWidget(parent)
{
    refreshFocusPolicy();
    setFontColor(clBlack);
}

void TextLabel::setFontColor(TColor color)
{
    CaptionColor = color;
    SetTextColor(this, color);
}

void TextLabel::enterEvent(QEnterEvent *event)
{
    QLabel::enterEvent(event);
    emit mouseEntered();
}

void TextLabel::leaveEvent(QEvent *event)
{
    QLabel::leaveEvent(event);
    emit mouseLeft();
}

void TextLabel::mousePressEvent(QMouseEvent *event)
{
    Clicks.Press(*event);
    QLabel::mousePressEvent(event);
}

void TextLabel::mouseReleaseEvent(QMouseEvent *event)
{
    const bool click = Clicks.Release(*event, rect());
    QLabel::mouseReleaseEvent(event);
    if (click)
        emit clicked();
}

QAccessible::Role TextLabel::defaultAccessibleRole() const
{
    return isClickHandled() ? QAccessible::Button : QAccessible::StaticText;
}

QString TextLabel::accessibleCaption() const { return text().trimmed(); }

void TextLabel::paintEvent(QPaintEvent *event)
{
    QLabel::paintEvent(event);
    if (!showsFocusRing())
        return;
    QPainter painter(this);
    paintFocusRing(painter, CaptionColor);
}
