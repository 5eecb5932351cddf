#include "WindowPlacement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

QPoint CentredOn(const QRect &area, QSize size)
{
    return area.topLeft() + QPoint((area.width() - size.width()) / 2, (area.height() - size.height()) / 2);
}

QPoint MainWindowPlace(const QRect &screen, QSize window)
{
    if (screen.height() <= 600)
        return {screen.left(), screen.top() + 5};
    return CentredOn(screen, window);
}

QPoint PlaceForGuide(const QWidget *opener, QSize size)
{
    if (opener)
        return opener->window()->frameGeometry().topLeft();
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? CentredOn(screen->availableGeometry(), size) : QPoint();
}
