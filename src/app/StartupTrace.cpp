/*
 * Logs the moments start-up reaches its milestones. Watch puts this object as an event filter on
 * both windows, and eventFilter marks the main window's first paint and the splash's first hiding,
 * then leaves that window.
 */
#include "StartupTrace.h"

#include <QDateTime>
#include <QEvent>
#include <QLoggingCategory>
#include <QWidget>

Q_LOGGING_CATEGORY(lcStartup, "velor.startup", QtWarningMsg)

void StartupTrace::Mark(const char *milestone)
{
    qCDebug(lcStartup).noquote() << milestone << QDateTime::currentMSecsSinceEpoch();
}

void StartupTrace::Watch(QWidget *mainWindow, QWidget *splash)
{
    MainWindow = mainWindow;
    Splash = splash;
    mainWindow->installEventFilter(this);
    splash->installEventFilter(this);
}

bool StartupTrace::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == MainWindow && event->type() == QEvent::Paint) {
        // Told once this paint, children included, has been flushed to the screen.
        QMetaObject::invokeMethod(this, [] { Mark("main-window-painted"); }, Qt::QueuedConnection);
        // Without this each later repaint would be marked too.
        MainWindow->removeEventFilter(this);
    } else if (watched == Splash && event->type() == QEvent::Hide) {
        Mark("splash-hidden");
        Splash->removeEventFilter(this);
    }
    // The events are only observed; the windows still receive them.
    return QObject::eventFilter(watched, event);
}
