#pragma once

// The few calls the windows make on the desktop as a whole.
namespace Desktop {

// The default beep.
void Beep();

// Minimises every top-level window of the program.
void MinimizeProgram();

// Ends the program.
void EndProgram();

} // namespace Desktop
