#include "TextLabel.h"

#include "platform/Palette.h"

#include <QMouseEvent>

TextLabel::TextLabel(QWidget *parent) : QLabel(parent)
{
    setFontColor(clBlack);
}

void TextLabel::setFontColor(TColor color)
{
    FontColor = color;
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
