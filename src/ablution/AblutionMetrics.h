#pragma once

#include "components/FormBuilder.h"

#include <QSize>

// Every pixel number of the ablution window, named once with its reason, beside the chrome it
// shares with the walkthrough (components/GuideChrome.h). Places are left, top, width, height
// within the panel.
namespace AblutionMetrics {

// One pixel lower than the prayer walkthrough, whose place over the main window it shares.
inline constexpr QSize ClientSize{799, 579};

// The panel's width; its left, top and height are the chrome's.
inline constexpr int PanelWidth = 776;

// The two arrows under the back button; the right one overlaps the left by one pixel.
inline constexpr Place PreviousButton{681, 50, 47, 35};
inline constexpr Place NextButton{727, 50, 48, 35};

// The drawing fills the width left of the arrows; the step text the panel's width below it.
inline constexpr Place Drawing{5, 43, 676, 234};
inline constexpr Place StepText{9, 284, 768, 253};

// The full-ablution text waits below the panel's visible area; its page moves it up under the
// heading, to end with the panel so that its last lines and its scroll bar's end stay in sight.
inline constexpr Place FullAblutionText{5, 565, 774, 510};
inline constexpr int FullAblutionPageTop = 40;

// Character heights: the arrows' blank captions, the texts and the window's default.
inline constexpr int ArrowFontPixels = 17;
inline constexpr int TextFontPixels = 13;
inline constexpr int DefaultFontPixels = 11;

} // namespace AblutionMetrics
