#pragma once

#include <QMetaType>
#include <QObject>
#include <QString>

#include <atomic>
#include <functional>
#include <memory>

class QThread;

// Where a job stands: what it does, the file it is on, and how far it got in the job's unit
// ("dosya" for files, "sn" for seconds of audio). Total is 0 when the end is not known.
struct JobProgress {
    QString Stage;
    QString Name;
    qint64 Done = 0;
    qint64 Total = 0;
    QString Unit;
};
Q_DECLARE_METATYPE(JobProgress)

// What a job's work sees: whether it was asked to stop, and where its progress goes. Every
// member may be used from any thread.
class JobControl {
public:
    using Reporter = std::function<void(const JobProgress &)>;

    explicit JobControl(QString stage = {}, QString unit = {}, Reporter reporter = {});

    // Asks the work to stop at its next block; what it has not finished is dropped.
    void Cancel() { Stop = true; }
    bool Cancelled() const { return Stop; }

    // Passes progress on, from the work's one thread, when the file changes, when it moved by a thousandth of the whole, or
    // at the end; a job reporting every block does not flood the window.
    void Report(const QString &name, qint64 done, qint64 total);

private:
    QString StageText;
    QString UnitText;
    Reporter Sink;
    std::atomic<bool> Stop{false};
    QString LastName;
    qint64 LastStep = -1;
};

// Runs one heavy piece of work (decoding, encoding, importing) on a thread of its own, so that
// the window stays answering. Progressed is emitted on the work's thread (queued to receivers
// on other threads); Finished on the job's own thread once the work has returned.
class BackgroundJob : public QObject {
    Q_OBJECT

public:
    using Work = std::function<void(JobControl &control)>;

    explicit BackgroundJob(QObject *parent = nullptr);
    // Cancels the work and waits for it: nothing runs on after the job is gone.
    ~BackgroundJob() override;

    bool IsRunning() const { return Thread != nullptr; }
    // Starts the work; false while another work of this job still runs.
    bool Start(const QString &stage, const QString &unit, Work work);
    void Cancel();

signals:
    void Progressed(const JobProgress &progress);
    void Finished(bool cancelled);

private:
    void WorkEnded();

    std::unique_ptr<JobControl> Control;
    QThread *Thread = nullptr;
};

// The seconds left by the pace so far, or -1 while it is too early to say (under two seconds
// of work or nothing done yet) or the end is unknown.
int RemainingSeconds(qint64 elapsedMilliseconds, qint64 done, qint64 total);
