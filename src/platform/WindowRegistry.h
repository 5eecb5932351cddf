#pragma once

#include <QPoint>
#include <QSize>

class QDialog;
class QWidget;

// The program's long-lived windows, as the guides need to reach them: the main window, whose
// top-left corner the other windows move onto, and the about window, which every window's "?"
// shows modally. Start-up registers them; tests may register stand-ins.
namespace WindowRegistry {

void SetMainForm(QWidget *form);
QWidget *MainForm();

void SetAboutForm(QDialog *form);
QDialog *AboutForm();

// Shows the about window modally; returns its result, or 0 when none is registered.
int ShowAbout();

// Where a guide window opened from `opener` puts its top-left corner: the main window's
// top-left corner, else the opener's, else so that a window of `size` is centred on the screen.
QPoint PlaceForGuide(const QWidget *opener, QSize size);

} // namespace WindowRegistry
