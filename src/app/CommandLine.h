#pragma once

#include <optional>

// The program's command line. Without an option the program starts the guide; an option of the
// table in CommandLine.cpp asks for a command instead (help, version, importing recitations, the
// recordings window alone), which runs in place of the guide. A command that opens no window
// needs no display. A wrong command line prints one line saying what is wrong and the usage line
// on the standard error, with the status 2.
//
// Returns the exit status when the command line asked for a command or was wrong, nothing when
// it asks for the guide. It runs before the program makes its application object.
std::optional<int> RunCommandLine(int &argc, char **argv);
