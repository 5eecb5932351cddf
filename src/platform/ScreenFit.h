#pragma once

#include <QByteArray>
#include <QSize>

// The program's windows have fixed sizes in logical pixels; on a screen whose available area is
// smaller than the largest of them, the whole program is scaled down just enough to fit.
namespace ScreenFit {

// The largest window of the program (the walkthrough window), in logical pixels.
inline constexpr QSize LargestWindow(799, 580);

// The factor by which to scale the program so that `window` fits into `available` (both in
// logical pixels): 1 when it already fits, else just below the tighter of the two ratios.
qreal FittingScale(QSize available, QSize window);

// The value for QT_SCALE_FACTOR that applies `scale` on top of the factor `current` already set
// (empty when none is) on a screen of the given device pixel ratio, but never so far that the
// program is drawn below its own pixel size: there the toolkit loses parts of the windows
// (buttons on the right, the ends of text lines), which is worse than a window cut at the
// screen's edge. Empty when nothing is to change.
QByteArray ScaleFactorSetting(const QByteArray &current, qreal scale, qreal devicePixelRatio);

// Looks at the primary screen with a short-lived application object and, when the largest
// window does not fit its available area, sets QT_SCALE_FACTOR so that it does. Runs before
// the program's application object is made, which reads that setting.
void FitToPrimaryScreen(int argc, char **argv);

} // namespace ScreenFit
