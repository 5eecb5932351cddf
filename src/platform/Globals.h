#pragma once

#include <QString>

// The process-wide choices of the user, written by the main window and read by the guides.
// Nothing of them is kept between runs.
struct SharedGlobals {
    bool WomanMode = false;
    bool SoundOn = false;
    bool VarySuras = false;
};

SharedGlobals &Globals();
