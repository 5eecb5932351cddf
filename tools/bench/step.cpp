// Time from a key to the walkthrough window painted: opens the walkthrough of a whole prayer
// part, presses Page Down through every step (and Page Up back), each time painting the window
// at once, and prints the median and the slowest step in milliseconds.
//
//   velor_bench_step [part]          (default dv1s; run from a folder with res/ for real pictures)
#include "platform/BundledFonts.h"
#include "platform/Globals.h"
#include "walkthrough/WalkSession.h"
#include "walkthrough/WalkthroughWindow.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

double StepMs(WalkthroughWindow &form, Qt::Key key)
{
    QElapsedTimer timer;
    timer.start();
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(&form, &press);
    // The paint that follows the key, done now rather than at the next turn of the loop.
    form.repaint();
    return timer.nsecsElapsed() / 1e6;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    RegisterBundledFonts();
    Globals().SelectedPart = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("dv1s");
    WalkthroughWindow form;
    form.open();
    QApplication::processEvents();
    std::vector<double> steps;
    const int total = form.Session().Plan().StepTotal;
    for (int step = 1; step < total; ++step)
        steps.push_back(StepMs(form, Qt::Key_PageDown));
    for (int step = total; step > 1; --step)
        steps.push_back(StepMs(form, Qt::Key_PageUp));
    if (steps.empty())
        return 1;
    std::sort(steps.begin(), steps.end());
    std::printf("%zu steps: median %.2f ms, slowest %.2f ms\n", steps.size(), steps[steps.size() / 2], steps.back());
    return 0;
}
