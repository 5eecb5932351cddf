#pragma once

// The few calls the windows make on the desktop as a whole.
namespace Desktop {

// The default beep. Every beep is counted, so tests can tell how many sounded.
void Beep();
int BeepCount();
void ResetBeepCount();

// Minimises every top-level window of the program.
void MinimizeAll();

// Ends the program.
void Terminate();

} // namespace Desktop
