#include "TextLabel.h"

#include "platform/Palette.h"

#include <QKeyEvent>
#include <QMetaMethod>
#include <QMouseEvent>
#include <QPainter>

TextLabel::TextLabel(QWidget *parent) : QLabel(parent), AccessibleControl(static_cast<QWidget &>(*this))
{
    refreshFocusPolicy();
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

QAccessible::Role TextLabel::defaultAccessibleRole() const
{
    return isClickHandled() ? QAccessible::Button : QAccessible::StaticText;
}

QString TextLabel::accessibleCaption() const { return text().trimmed(); }

bool TextLabel::isClickHandled() const
{
    return isSignalConnected(QMetaMethod::fromSignal(&TextLabel::clicked));
}

void TextLabel::activate()
{
    if (isEnabled())
        emit clicked();
}

void TextLabel::connectNotify(const QMetaMethod &signal)
{
    QLabel::connectNotify(signal);
    refreshFocusPolicy();
}

void TextLabel::disconnectNotify(const QMetaMethod &signal)
{
    QLabel::disconnectNotify(signal);
    refreshFocusPolicy();
}

void TextLabel::paintEvent(QPaintEvent *event)
{
    QLabel::paintEvent(event);
    if (!showsFocusRing())
        return;
    QPainter painter(this);
    paintFocusRing(painter, FontColor);
}

void TextLabel::focusInEvent(QFocusEvent *event)
{
    noteFocusIn(*event);
    QLabel::focusInEvent(event);
}

void TextLabel::focusOutEvent(QFocusEvent *event)
{
    noteFocusOut(*event);
    QLabel::focusOutEvent(event);
}

void TextLabel::keyPressEvent(QKeyEvent *event)
{
    if (!takeActivationKey(*event))
        QLabel::keyPressEvent(event);
}

void TextLabel::keyReleaseEvent(QKeyEvent *event)
{
    if (!takeActivationKeyRelease(*event))
        QLabel::keyReleaseEvent(event);
}

bool TextLabel::focusNextPrevChild(bool next)
{
    return revealFocus() || QLabel::focusNextPrevChild(next);
}
