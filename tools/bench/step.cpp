// Time from a key to the walkthrough window painted: opens the walkthrough of a prayer part,
// presses Page Down through every step and Page Up back, each time painting the window at once,
// and prints the median, the 90th percentile and the slowest step of each way, in milliseconds.
//
//   velor_bench_step [part]          (default dv1s; run from a folder with res/ for real pictures)
#include "NoGuides.h"
#include "platform/AudioModule.h"
#include "platform/BundledFonts.h"
#include "platform/DataFolder.h"
#include "platform/ProgramModule.h"
#include "walkthrough/WalkSession.h"
#include "walkthrough/WalkthroughWindow.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace Qt::StringLiterals;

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

void Report(const char *what, std::vector<double> steps)
{
    std::sort(steps.begin(), steps.end());
    std::printf("%-14s %3zu steps: median %.2f ms, 90th percentile %.2f ms, slowest %.2f ms\n", what, steps.size(),
                steps[steps.size() / 2], steps[steps.size() * 9 / 10], steps.back());
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    RegisterBundledFonts();
    const std::optional<WalkRequest> request = WalkRequestFromKey(argc > 1 ? QString::fromLocal8Bit(argv[1]) : u"dv1s"_s);
    if (!request)
        return 2;
    NoGuides guides; // the bench shows its windows alone
    const DataFolder data = DataFolder::OfThisProgram();
    QTemporaryDir own;
    SoundModule sound(ProgramModule::SearchFolders());
    WalkthroughWindow form(guides, data, RecitationLibrary(own.path(), data.Recitations()), sound);
    form.Start(*request);
    form.open();
    QApplication::processEvents();
    // Forward, each step shown for the first time (its pictures read on first draw), then back.
    std::vector<double> forward;
    std::vector<double> back;
    const int total = static_cast<int>(form.Session().Plan().size());
    for (int step = 1; step < total; ++step)
        forward.push_back(StepMs(form, Qt::Key_PageDown));
    for (int step = total; step > 1; --step)
        back.push_back(StepMs(form, Qt::Key_PageUp));
    if (forward.empty())
        return 1;
    Report("first showing", forward);
    Report("shown again", back);
    return 0;
}
