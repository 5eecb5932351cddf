/*
 * A filter on the application object sees events before their receivers do; the base class returns
 * false, so counting blocks nothing.
 */
#include "KeyWatch.h"

#include <QCoreApplication>
#include <QEvent>

ShortcutEvents::ShortcutEvents() { QCoreApplication::instance()->installEventFilter(this); }

ShortcutEvents::~ShortcutEvents() { QCoreApplication::instance()->removeEventFilter(this); }

bool ShortcutEvents::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Shortcut)
        ++count;
    return QObject::eventFilter(watched, event);
}
