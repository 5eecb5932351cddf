#pragma once

#include <QObject>
#include <QTextStream>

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

// Where a command writes: what it did on Out, what went wrong on Err. Its progress goes on one
// line of Out, rewritten in place, only when Out is a terminal; into a file or a pipe only the
// lines that stay.
struct CommandStreams {
    QTextStream &Out;
    QTextStream &Err;
    bool Terminal = false;
};

// What a command of the command line gives back: its exit status when it is done at once, or the
// command that goes on in the loop.
using CommandOutcome = std::variant<int, std::unique_ptr<RunningCommand>>;
