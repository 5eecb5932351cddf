#pragma once

#include <QString>

// The process-wide choices of the user, written by the main window and read by the guides.
// Nothing of them is kept between runs.
struct SharedGlobals {
    QString SelectedPart; // a prayer part key, a whole time key, "dAbdest" or "dGusl"
    bool WomanMode = false;
    bool SoundOn = false;
    bool VarySuras = false;
};

SharedGlobals &Globals();
