#pragma once

#include <QPoint>
#include <QSize>

class QDialog;
class QWidget;

// Where the program's windows are to be found or put: the splash, which the main window's opening
// timer hides, and the place of a guide window over the window that opened it.
namespace WindowRegistry {

void SetSplash(QWidget *splash);
QWidget *Splash();

// Where a guide window opened from `opener` puts its top-left corner: on the top-left corner of
// the opener's window, else so that a window of `size` is centred on the screen.
QPoint PlaceForGuide(const QWidget *opener, QSize size);

void SetMainForm(QWidget *form);
QWidget *MainForm();
void SetAboutForm(QDialog *form);
QDialog *AboutForm();
int ShowAbout();

} // namespace WindowRegistry
