#pragma once

#include <QObject>

#include <functional>

class QWidget;

// Runs an action once, from the event loop, right after the first paint of a window has been
// put on the screen: the work that can wait does not hold the window back.
class AfterFirstPaint : public QObject {
    Q_OBJECT

public:
    AfterFirstPaint(QWidget *window, std::function<void()> action);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    std::function<void()> Action;
};
