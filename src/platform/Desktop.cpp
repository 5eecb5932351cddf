#include "Desktop.h"

#include <QApplication>
#include <QWidget>

namespace Desktop {

void Beep() { QApplication::beep(); }

void MinimizeProgram()
{
    for (QWidget *window : QApplication::topLevelWidgets())
        if (window->isVisible())
            window->showMinimized();
}

void EndProgram() { QApplication::quit(); }

} // namespace Desktop
