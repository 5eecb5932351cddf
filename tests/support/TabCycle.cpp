#include "TabCycle.h"

#include <QTest>
#include <QWidget>

namespace TabCycle {

QList<QWidget *> Order(QWidget *window)
{
    QList<QWidget *> visited;
    if (QWidget *focused = window->focusWidget())
        focused->clearFocus();
    QTest::keyClick(window, Qt::Key_Tab);
    // A bound, not a wait: a cycle cannot be longer than the window has widgets.
    const qsizetype limit = window->findChildren<QWidget *>().size() + 1;
    while (visited.size() <= limit) {
        QWidget *focused = window->focusWidget();
        if (!focused || focused == window || (!visited.isEmpty() && focused == visited.last()))
            break;
        if (visited.contains(focused)) {
            if (focused != visited.first())
                visited.append(focused);
            break;
        }
        visited.append(focused);
        QTest::keyClick(focused, Qt::Key_Tab);
    }
    return visited;
}

} // namespace TabCycle
