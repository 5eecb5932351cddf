#include "WindowRegistry.h"

#include <QDialog>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QWidget>

namespace {
QPointer<QWidget> splash;
QPointer<QWidget> mainForm;
QPointer<QDialog> aboutForm;
} // namespace

namespace WindowRegistry {

void SetSplash(QWidget *window) { splash = window; }

QWidget *Splash() { return splash; }

void SetMainForm(QWidget *form) { mainForm = form; }
QWidget *MainForm() { return mainForm; }
void SetAboutForm(QDialog *form) { aboutForm = form; }
QDialog *AboutForm() { return aboutForm; }
int ShowAbout() { return aboutForm ? aboutForm->exec() : 0; }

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

} // namespace WindowRegistry
