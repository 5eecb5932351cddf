#pragma once

#include <QPoint>
#include <QSize>

class QDialog;
class QWidget;

// The program's long-lived windows, as the others need to reach them: the main window, whose
// top-left corner the other windows move onto, the about window, which every window's "?"
// shows modally, and the splash, which the main window's opening timer hides. Start-up
// registers them; tests may register stand-ins.
namespace WindowRegistry {

void SetMainForm(QWidget *form);
QWidget *MainForm();

void SetAboutForm(QDialog *form);
QDialog *AboutForm();

void SetSplash(QWidget *splash);
QWidget *Splash();

// Shows the about window modally; returns its result, or 0 when none is registered.
int ShowAbout();

// Where a guide window opened from `opener` puts its top-left corner: the main window's
// top-left corner, else the opener's, else so that a window of `size` is centred on the screen.
QPoint PlaceForGuide(const QWidget *opener, QSize size);

} // namespace WindowRegistry
