#include "DragOutline.h"

#include <QEvent>
#include <QPainter>
#include <QRegion>

namespace {
constexpr int FrameWidth = 2;
}

DragOutline::DragOutline()
    : QWidget(nullptr, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                           Qt::WindowDoesNotAcceptFocus | Qt::X11BypassWindowManagerHint)
{
    setObjectName(QStringLiteral("DragOutline"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_QuitOnClose, false);
}

void DragOutline::ShowAt(const QRect &frame)
{
    setGeometry(frame);
    if (!isVisible()) {
        show();
        raise();
    }
}

void DragOutline::Follow(QWidget *window)
{
    if (Followed)
        Followed->removeEventFilter(this);
    Followed = window;
    if (window)
        window->installEventFilter(this);
}

bool DragOutline::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == Followed && isVisible()) {
        switch (event->type()) {
        case QEvent::WindowBlocked:
        case QEvent::WindowDeactivate:
        case QEvent::Hide:
            hide();
            emit Lost();
            break;
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void DragOutline::paintEvent(QPaintEvent *)
{
    // Alternating black and white dots read on any background.
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    painter.fillRect(rect(), QBrush(Qt::black, Qt::Dense4Pattern));
}

void DragOutline::resizeEvent(QResizeEvent *)
{
    const QRegion outer(rect());
    const QRegion inner(rect().adjusted(FrameWidth, FrameWidth, -FrameWidth, -FrameWidth));
    setMask(outer.subtracted(inner));
}
