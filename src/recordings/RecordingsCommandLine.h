#pragma once

#include <optional>

// The recordings' options of the program's command line:
//   --import-recitations DIR [--force]   import a reciter's files into the own recitations
//   --recitations                        open the recordings window alone
// Returns the exit status when the command line asked for one of them, nothing otherwise; it
// must run before the program makes its application object.
std::optional<int> RunRecordingsCommandLine(int &argc, char **argv);
