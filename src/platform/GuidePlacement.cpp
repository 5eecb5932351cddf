#include "GuidePlacement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

QPoint PlaceForGuide(const QWidget *opener, QSize size)
{
    if (opener)
        return opener->window()->frameGeometry().topLeft();
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return {};
    const QRect area = screen->availableGeometry();
    return area.topLeft() + QPoint((area.width() - size.width()) / 2, (area.height() - size.height()) / 2);
}
