#pragma once

#include <QObject>

class QWidget;

// Tells the log (category "velor.startup", off unless enabled with QT_LOGGING_RULES) when the
// milestones of start-up are reached, in milliseconds since the epoch, so that a benchmark can
// measure them: the splash painted ("splash-painted"), the main window's first paint on the screen
// ("main-window-painted"), the splash hidden ("splash-hidden").
class StartupTrace : public QObject {
    Q_OBJECT

public:
    static void Mark(const char *milestone);

    // Marks the first paint of `mainWindow` and the hiding of `splash`.
    void Watch(QWidget *mainWindow, QWidget *splash);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *MainWindow = nullptr;
    QWidget *Splash = nullptr;
};
