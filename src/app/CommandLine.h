#pragma once

#include "commands/RunningCommand.h"

#include <QTextStream>

#include <memory>
#include <optional>

class ProgramServices;
class QCoreApplication;

// The program's command line. Without an option the program starts the guide; an option of the
// table in CommandLine.cpp asks for a command instead (help, version, importing or downloading
// recitations, the prayer times, the recordings window alone), which runs in place of the guide.
// A command that opens no window needs no display. A wrong command line prints one line saying
// what is wrong and the usage line on the standard error, with the status 2.
//
// It is read before the program makes its application object: reading it makes the one its
// command needs, and the services of the run.
class CommandLine {
public:
    // Reads the command line and runs its command; one that goes on in the event loop (a
    // download, the recordings window) is started.
    CommandLine(int &argc, char **argv);
    ~CommandLine();
    CommandLine(const CommandLine &) = delete;
    CommandLine &operator=(const CommandLine &) = delete;

    // Whether the command line asks for the guide: no command, nothing wrong.
    bool AsksForGuide() const;
    // The exit status of a command that is done, or of a wrong command line; nothing for the
    // guide and while a started command goes on: QCoreApplication::exec() then returns its status.
    std::optional<int> ExitStatus() const { return Status; }

private:
    QTextStream Out;
    QTextStream Err;
    std::unique_ptr<QCoreApplication> Application;
    std::unique_ptr<ProgramServices> Services;
    std::unique_ptr<RunningCommand> Running;
    std::optional<int> Status;
};
