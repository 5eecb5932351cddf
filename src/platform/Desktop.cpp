#include "Desktop.h"

#include <QApplication>
#include <QWidget>

namespace Desktop {

void Beep() { QApplication::beep(); }

void MinimizeAll()
{
    for (QWidget *window : QApplication::topLevelWidgets())
        if (window->isVisible())
            window->showMinimized();
}

void Terminate() { QApplication::quit(); }

} // namespace Desktop
