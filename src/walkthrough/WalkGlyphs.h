#pragma once

#include <QImage>

// The glyphs the walkthrough draws for itself: the listen button's loudspeaker, unlike the run
// button's triangle, and the run button's two bars while the run goes on (pressing it pauses).
// Each is drawn on white, the key colour the button leaves out.
namespace WalkGlyphs {

QImage Speaker();
// The size of the run button's own glyph, so that the button keeps its look.
QImage Pause();

} // namespace WalkGlyphs
