#include "WindowRegistry.h"

#include <QDialog>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QWidget>

namespace {
QPointer<QWidget> mainForm;
QPointer<QDialog> aboutForm;
QPointer<QWidget> splash;
} // namespace

namespace WindowRegistry {

void SetMainForm(QWidget *form) { mainForm = form; }

QWidget *MainForm() { return mainForm; }

void SetAboutForm(QDialog *form) { aboutForm = form; }

QDialog *AboutForm() { return aboutForm; }

void SetSplash(QWidget *window) { splash = window; }

QWidget *Splash() { return splash; }

int ShowAbout() { return aboutForm ? aboutForm->exec() : 0; }

QPoint PlaceForGuide(const QWidget *opener, QSize size)
{
    if (mainForm)
        return mainForm->frameGeometry().topLeft();
    if (opener)
        return opener->window()->frameGeometry().topLeft();
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return {};
    const QRect area = screen->availableGeometry();
    return area.topLeft() + QPoint((area.width() - size.width()) / 2, (area.height() - size.height()) / 2);
}

} // namespace WindowRegistry
