#pragma once

// Registers the fonts compiled into the program under the face names the windows ask for
// ("Tahoma", "MS Sans Serif", "Arial", "Times New Roman"), so that text
// is measured the same on every machine. Safe to call more than once.
void RegisterBundledFonts();
