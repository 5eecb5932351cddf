#pragma once

#include <QByteArray>
#include <QSize>

#include <vector>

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
// program is drawn below its own pixel size: Qt's painter does not scale below a device pixel
// ratio of 1, so each widget would be painted at its full size into a smaller window and lose
// what lies right of and below it (buttons on the right, the ends of text lines), which is worse
// than a window cut at the screen's edge. Empty when nothing is to change.
QByteArray ScaleFactorSetting(const QByteArray &current, qreal scale, qreal devicePixelRatio);

// The program's arguments as it was started with them, kept before the application object takes
// the toolkit's own out of them, so that the program can be started again the same way.
class StartArguments {
public:
    StartArguments(int argc, char **argv);
    char **Vector() { return Arguments.data(); }

private:
    std::vector<char *> Arguments;
};

// Looks at the primary screen of the running application and, when the largest window does not
// fit its available area, starts the program again in place of this process (same arguments,
// same environment) with QT_SCALE_FACTOR set so that it does: the toolkit reads that setting only
// when its application object is made. Returns when nothing is to change, or when this process is
// already such a second start. A screen that fits, the usual case, costs nothing.
void FitToPrimaryScreen(StartArguments &arguments);

} // namespace ScreenFit
