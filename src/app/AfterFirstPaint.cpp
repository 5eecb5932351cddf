/*
 * Watches one window's events up to its first paint, then steps out and queues the action on
 * itself, so the object has to live until that call.
 */
#include "AfterFirstPaint.h"

#include <QEvent>
#include <QWidget>

AfterFirstPaint::AfterFirstPaint(QWidget *window, std::function<void()> action)
    : Action(std::move(action))
{
    window->installEventFilter(this);
}

bool AfterFirstPaint::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Paint) {
        watched->removeEventFilter(this);
        // Queued: the paint under way reaches the screen first.
        QMetaObject::invokeMethod(this, [this] { Action(); }, Qt::QueuedConnection);
    }
    return QObject::eventFilter(watched, event);
}
