#include "Desktop.h"

#include <QApplication>
#include <QWidget>

namespace {
int beeps = 0;
}

namespace Desktop {

void Beep()
{
    ++beeps;
    QApplication::beep();
}

int BeepCount() { return beeps; }

void ResetBeepCount() { beeps = 0; }

void MinimizeAll()
{
    for (QWidget *window : QApplication::topLevelWidgets())
        if (window->isVisible())
            window->showMinimized();
}

void Terminate() { QApplication::quit(); }

} // namespace Desktop
