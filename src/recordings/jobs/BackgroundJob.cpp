/*
 * Runs one piece of work at a time on a thread of its own. JobControl links the two sides: the
 * work reports through it and looks there for a cancel, which is only a request, so the work must
 * check it to end early.
 */
#include "BackgroundJob.h"

#include <QThread>

#include <algorithm>

namespace {

constexpr qint64 Steps = 1000;
constexpr qint64 ShortestEstimateBase = 2000;

} // namespace

JobControl::JobControl(QString stage, QString unit, Reporter reporter)
    : StageText(std::move(stage)), UnitText(std::move(unit)), Sink(std::move(reporter))
{
}

void JobControl::Report(const QString &name, qint64 done, qint64 total)
{
    if (!Sink)
        return;
    // Thousandths of the total, to drop reports that change nothing visible: of 6000, 12 and 13
    // both give step 2, and 18 gives 3. Without a total, `done` itself is the step.
    const qint64 step = total > 0 ? done * Steps / total : done;
    if (name == LastName && step == LastStep && done != total)
        return;
    LastName = name;
    LastStep = step;
    Sink(JobProgress{StageText, name, done, total, UnitText});
}

BackgroundJob::BackgroundJob(QObject *parent) : QObject(parent) {}

BackgroundJob::~BackgroundJob()
{
    if (!Thread)
        return;
    Control->Cancel();
    // The work holds a bare pointer to Control, so it must have returned before the members go.
    Thread->wait();
    delete Thread;
}

bool BackgroundJob::Start(const QString &stage, const QString &unit, Work work)
{
    if (Thread)
        return false;
    Control = std::make_unique<JobControl>(stage, unit, [this](const JobProgress &progress) { emit Progressed(progress); });
    Thread = QThread::create([control = Control.get(), work = std::move(work)] { work(*control); });
    // The thread's finished signal comes from the work's thread; the handler runs on ours.
    connect(Thread, &QThread::finished, this, &BackgroundJob::WorkEnded);
    Thread->start();
    return true;
}

void BackgroundJob::Cancel()
{
    if (Thread)
        Control->Cancel();
}

void BackgroundJob::WorkEnded()
{
    Thread->wait();
    delete Thread;
    // Cleared before the signal, so a handler of Finished can start the next job.
    Thread = nullptr;
    emit Finished(Control->Cancelled());
}

int RemainingSeconds(qint64 elapsedMilliseconds, qint64 done, qint64 total)
{
    if (total <= 0 || done <= 0 || elapsedMilliseconds < ShortestEstimateBase)
        return -1;
    const qint64 left = std::max<qint64>(0, total - done);
    // Rounds up: 3 of 10 done in 4000 ms leaves 9333 ms, given as 10 seconds.
    return int((elapsedMilliseconds * left / done + 999) / 1000);
}
