#pragma once

#include <QObject>

#include <memory>
#include <variant>

// A command that goes on in the application's event loop once started (a download, a window): it
// says once, by Ended with its exit status, that it is done. Ended never comes from within its
// start, so that the loop runs by then.
class RunningCommand : public QObject {
    Q_OBJECT

signals:
    void Ended(int status);
};

// What a command of the command line gives back: its exit status when it is done at once, or the
// command that goes on in the loop.
using CommandOutcome = std::variant<int, std::unique_ptr<RunningCommand>>;
