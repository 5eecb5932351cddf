#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QObject>
#include <QWidget>

#include <vector>

// Posts keys to a control and times each until `painted`'s next paint; `painted` is asked to
// paint with the key, so that every key is followed by a paint once the loop is free. A key
// pressed while the last one waits for its paint is dropped.
class KeyToPaint : public QObject {
public:
    explicit KeyToPaint(QWidget *painted) : Painted(painted) { Painted->installEventFilter(this); }

    void Press(QWidget *target, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        if (Waiting)
            return;
        Waiting = true;
        Clock.start();
        QCoreApplication::postEvent(target, new QKeyEvent(QEvent::KeyPress, key, modifiers));
        QCoreApplication::postEvent(target, new QKeyEvent(QEvent::KeyRelease, key, modifiers));
        Painted->update();
    }

    // Milliseconds from each key to its paint.
    std::vector<double> Latencies;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (Waiting && event->type() == QEvent::Paint) {
            Waiting = false;
            Latencies.push_back(double(Clock.nsecsElapsed()) / 1e6);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget *Painted;
    QElapsedTimer Clock;
    bool Waiting = false;
};
