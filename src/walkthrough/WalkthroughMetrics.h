#pragma once

#include "components/FormBuilder.h"

#include <QSize>

// Every pixel number of the walkthrough window, named once with its reason, beside the chrome
// it shares with the ablution window (components/GuideChrome.h). Places are left, top, width,
// height within the panel.
namespace WalkthroughMetrics {

// The largest of the program's windows: a screen smaller than this makes the program scale
// itself down until the window fits.
inline constexpr QSize ClientSize{799, 580};

// The panel's width; its left, top and height are the chrome's.
inline constexpr int PanelWidth = 778;

// The reading toggle above the listen button, both at the text picture's top right corner,
// clear of the posture picture.
inline constexpr Place ReadingToggle{600, 46, 27, 16};
inline constexpr Place ListenButton{600, 62, 27, 19};
// The meaning toggle beside the reading toggle, in the blank strip left of the step buttons.
inline constexpr Place MeaningToggle{630, 46, 27, 16};

// The step buttons under the back button: next overlaps previous by two pixels, making one pair;
// the run button stands apart.
inline constexpr Place PreviousButton{679, 56, 32, 32};
inline constexpr Place NextButton{709, 56, 28, 32};
inline constexpr Place RunButton{745, 56, 27, 32};
// A thin strip at the foot of the step buttons.
inline constexpr Place ReadTextStrip{684, 78, 16, 6};

// The text picture holds the left half above the instruction; its label lies over it, one
// pixel higher, so that the intention sentence and the reading stand where the picture was.
inline constexpr Place TextPicture{17, 44, 510, 233};
inline constexpr Place TextPictureLabel{17, 43, 510, 234};
// The meaning of the recited text takes the label's place, scrolled when it is longer.
inline constexpr Place Meaning = TextPictureLabel;
// The posture on the right, under the step buttons; the close-up under the posture.
inline constexpr Place Posture{532, 89, 240, 323};
inline constexpr Place CloseUp{572, 425, 174, 104};
// The instruction under the text picture, down to the panel's foot.
inline constexpr Place Instruction{1, 284, 528, 250};

// Character heights: the buttons' blank captions, the small "o" of the reading toggle, the
// window's default, the intention and reading text, and the instruction.
inline constexpr int NavigationFontPixels = 17;
inline constexpr int ReadingToggleFontPixels = 13;
inline constexpr int DefaultFontPixels = 11;
inline constexpr int TextPictureLabelFontPixels = 16;
inline constexpr int InstructionFontPixels = 13;
// The step counter, the time left and the line that ends the prayer.
inline constexpr int PlaceFontPixels = 13;

// Where the learner is: the counter at the right end of the strip between the text picture and
// the instruction, the run's time left at the strip's left end, the end of the prayer over the
// instruction's foot, and why a reciting step is silent just above the sound notice.
inline constexpr Place Counter{380, 279, 145, 17};
inline constexpr Place TimeLeft{4, 279, 200, 17};
inline constexpr Place EndLine{1, 478, 528, 18};
inline constexpr Place MissingVoice{1, 496, 528, 20};
// The time left is counted down once a second.
inline constexpr int TimeLeftTickMs = 1000;

} // namespace WalkthroughMetrics
