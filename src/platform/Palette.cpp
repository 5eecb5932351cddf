#include "Palette.h"

#include <QPalette>
#include <QWidget>

void SetTextColor(QWidget *widget, TColor color)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, ResolveColor(color));
    palette.setColor(QPalette::Text, ResolveColor(color));
    widget->setPalette(palette);
}

void SetWhiteBackground(QWidget *widget)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, Qt::white);
    palette.setColor(QPalette::Base, Qt::white);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}
