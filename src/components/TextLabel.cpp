/*
 * Turns a label's mouse events into the signals Clicked, MouseEnter and MouseLeave, with QLabel
 * handling each event as well. Clicks is shown the press and then decides at the release whether
 * the two make a click.
 */
#include "TextLabel.h"

#include "platform/Palette.h"

#include <QMouseEvent>
#include <QPainter>

TextLabel::TextLabel(QWidget *parent) : ClickableWidget(parent)
{
    RefreshFocusPolicy();
    SetFontColor(clBlack);
}

void TextLabel::SetFontColor(TColor color)
{
    CaptionColor = color;
    SetTextColor(this, color);
}

void TextLabel::enterEvent(QEnterEvent *event)
{
    QLabel::enterEvent(event);
    emit MouseEnter();
}

void TextLabel::leaveEvent(QEvent *event)
{
    QLabel::leaveEvent(event);
    emit MouseLeave();
}

void TextLabel::mousePressEvent(QMouseEvent *event)
{
    Clicks.Press(*event);
    QLabel::mousePressEvent(event);
}

void TextLabel::mouseReleaseEvent(QMouseEvent *event)
{
    // Decided before QLabel handles the release; Clicked goes out last, so nothing here touches
    // the label after a handler has run.
    const bool click = Clicks.Release(*event, rect());
    QLabel::mouseReleaseEvent(event);
    if (click)
        emit Clicked();
}

QAccessible::Role TextLabel::DefaultAccessibleRole() const
{
    return IsClickHandled() ? QAccessible::Button : QAccessible::StaticText;
}

QString TextLabel::AccessibleCaption() const { return text().trimmed(); }

void TextLabel::paintEvent(QPaintEvent *event)
{
    QLabel::paintEvent(event);
    // The text is already drawn; a second painter is opened only when the ring shows.
    if (!ShowsFocusRing())
        return;
    QPainter painter(this);
    PaintFocusRing(painter, CaptionColor);
}
