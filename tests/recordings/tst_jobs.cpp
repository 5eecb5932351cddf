/*
 * Checks how long audio work reports its progress and stays off the window's thread. Two
 * table-driven tests pin the estimate of the time left and its wording, and a third drives a
 * JobControl alone to see how far it thins out reports. The last test runs a real
 * RecordingsWindow, starts work from a file or from a fed microphone, and listens to BackgroundJob
 * on the thread that sends its reports. Two semaphores hold a cancelled run still, so that the
 * cancel arrives while work is under way.
 */
#include "FedSource.h"
#include "SoundFiles.h"
#include "TestFolder.h"
#include "platform/AudioModule.h"
#include "platform/NetworkModule.h"
#include "platform/ProgramModule.h"
#include "platform/SettingsStore.h"
#include "recordings/Recorder.h"
#include "recordingswindow/RecordingsWindow.h"
#include "recordings/jobs/BackgroundJob.h"
#include "recordingswindow/JobPanel.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSemaphore>
#include <QSignalSpy>
#include <QTest>
#include <QThread>

#include <mutex>

using namespace Qt::StringLiterals;

namespace {

constexpr int Rate = 44100;
// Long enough for hundreds of blocks of work.
constexpr int LongSeconds = 120;

} // namespace

// Qt Test runs each private slot as a test and first calls the slot of the same name ending in
// _data, if there is one, to fill its table.
class JobsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void remainingSeconds_data();
    void remainingSeconds();
    void remainingText_data();
    void remainingText();
    void controlPassesOnFewReports();
    void heavyWorkRunsOffTheWindowThread_data();
    void heavyWorkRunsOffTheWindowThread();

private:
    TestFolder Shared;
    QString LongFile;
};

// Qt Test calls this once before the tests and runs none of them if it fails. The 120 × 44100 =
// 5,292,000 stereo frames are therefore encoded once, not again for each row that reads them.
void JobsTest::initTestCase()
{
    LongFile = Shared.FilePath(u"uzun.mp3"_s);
    QVERIFY(WriteToneMp3(LongFile, Rate, 2, qint64(LongSeconds) * Rate));
}

void JobsTest::remainingSeconds_data()
{
    QTest::addColumn<qint64>("elapsed");
    QTest::addColumn<qint64>("done");
    QTest::addColumn<qint64>("total");
    QTest::addColumn<int>("remaining");
    // Elapsed time is in milliseconds, the result in whole seconds, and -1 means no estimate. Half
    // the work done after 1500 ms still counts as too early, while 4000 ms is enough.
    QTest::newRow("too early to tell") << qint64(1500) << qint64(5) << qint64(10) << -1;
    QTest::newRow("nothing done") << qint64(4000) << qint64(0) << qint64(10) << -1;
    QTest::newRow("end unknown") << qint64(4000) << qint64(4) << qint64(0) << -1;
    // Four units in 4000 ms make one second a unit, so the six units left take 6 s.
    QTest::newRow("by the pace") << qint64(4000) << qint64(4) << qint64(10) << 6;
    // Two units in 3000 ms make 1.5 s a unit; the one unit left takes 1.5 s, which becomes 2.
    QTest::newRow("rounded up") << qint64(3000) << qint64(2) << qint64(3) << 2;
    QTest::newRow("at the end") << qint64(4000) << qint64(10) << qint64(10) << 0;
    // Work beyond the total gives 0. A negative result would be mistaken for the -1 that stands
    // for unknown.
    QTest::newRow("past the end") << qint64(4000) << qint64(12) << qint64(10) << 0;
}

void JobsTest::remainingSeconds()
{
    QFETCH(qint64, elapsed);
    QFETCH(qint64, done);
    QFETCH(qint64, total);
    QFETCH(int, remaining);
    QCOMPARE(RemainingSeconds(elapsed, done, total), remaining);
}

void JobsTest::remainingText_data()
{
    QTest::addColumn<int>("seconds");
    QTest::addColumn<QString>("text");
    // The -1 of RemainingSeconds turns into an empty text, and 0 below still reads as one second.
    QTest::newRow("unknown") << -1 << QString();
    QTest::newRow("nearly done") << 0 << u"yaklaşık 1 sn kaldı"_s;
    QTest::newRow("seconds") << 40 << u"yaklaşık 40 sn kaldı"_s;
    QTest::newRow("a minute and a half") << 90 << u"yaklaşık 2 dk kaldı"_s;
    QTest::newRow("minutes") << 600 << u"yaklaşık 10 dk kaldı"_s;
}

void JobsTest::remainingText()
{
    QFETCH(int, seconds);
    QFETCH(QString, text);
    QCOMPARE(RemainingText(seconds), text);
}

void JobsTest::controlPassesOnFewReports()
{
    QList<JobProgress> reports;
    JobControl control(u"Dönüştürülüyor"_s, u"sn"_s, [&](const JobProgress &progress) { reports << progress; });
    constexpr qint64 Total = 200000;
    // Of these 200,001 calls at most 1001 may reach the callback, about one for every 200 units.
    // The final call must be among them, or a progress bar would stop short of its end.
    for (qint64 done = 0; done <= Total; ++done)
        control.Report(u"uzun.flac"_s, done, Total);
    QVERIFY2(reports.size() <= 1001, qPrintable(QString::number(reports.size())));
    QCOMPARE(reports.last().Done, Total);
    QCOMPARE(reports.last().Stage, u"Dönüştürülüyor"_s);
    QCOMPARE(reports.last().Unit, u"sn"_s);
    // Another file is always told.
    control.Report(u"ikinci.flac"_s, 0, Total);
    QCOMPARE(reports.last().Name, u"ikinci.flac"_s);
}

void JobsTest::heavyWorkRunsOffTheWindowThread_data()
{
    QTest::addColumn<bool>("fromFile");
    QTest::addColumn<bool>("cancel");
    QTest::newRow("replace from a file") << true << false;
    QTest::newRow("replace from a file, cancelled") << true << true;
    QTest::newRow("stop recording") << false << false;
    QTest::newRow("stop recording, cancelled") << false << true;
}

void JobsTest::heavyWorkRunsOffTheWindowThread()
{
    QFETCH(bool, fromFile);
    QFETCH(bool, cancel);
    TestFolder root;
    const RecitationLibrary library(root.FilePath(u"own"_s), root.FilePath(u"SES"_s));
    QVERIFY(WriteFile(library.OwnPath(u"S1"_s), "old"));

    // Set when the window asks the factory below for a source. The window side then owns the
    // source, and this plain pointer only lets the test feed it sound.
    FedSource *microphone = nullptr;
    SoundModule sound(ProgramModule::SearchFolders());
    NetworkModule network(ProgramModule::SearchFolders());
    SettingsStore settings(root.FilePath(u"velor.conf"_s));
    RecordingsWindow window(library, sound, network, settings, DownloadSettings{root.FilePath(u"cache"_s)}, nullptr, [&](const QString &) {
        auto source = std::make_unique<FedSource>(Rate, 1);
        microphone = source.get();
        return source;
    });
    window.show();
    window.SelectRecitation(u"S1"_s);
    auto *job = window.findChild<BackgroundJob *>(u"jobArkaPlan"_s);
    QVERIFY(job);

    // Seen on the thread that does the work; a cancelled run is held at its first report
    // until the window has been told to stop.
    std::mutex guard;
    QList<JobProgress> seen;
    QSet<QThread *> threads;
    QSemaphore reached;
    QSemaphore proceed;
    // A direct connection runs this on the thread that emits the signal. A queued one would run it
    // on the window's thread and the recorded threads would prove nothing.
    connect(job, &BackgroundJob::Progressed, job, [&](const JobProgress &progress) {
        bool first = false;
        {
            const std::lock_guard lock(guard);
            seen << progress;
            threads << QThread::currentThread();
            first = seen.size() == 1;
        }
        // The wait comes after the lock is released, so a held worker does not keep the guard.
        if (cancel && first) {
            reached.release();
            proceed.acquire();
        }
    }, Qt::DirectConnection);
    // The spy is set up before any work starts, so the end signal cannot slip by unseen.
    QSignalSpy finished(&window.Controller(), &RecordingsController::WorkFinished);

    if (fromFile) {
        window.Controller().ReplaceChosenWith(LongFile);
    } else {
        // The same button starts and stops the recording; the heavy work follows the second click.
        QTest::mouseClick(window.findChild<QPushButton *>(u"dKaydet"_s), Qt::LeftButton);
        microphone->Feed(Tone(qint64(LongSeconds) * Rate, Rate, 1, 12000));
        QTest::mouseClick(window.findChild<QPushButton *>(u"dKaydet"_s), Qt::LeftButton);
    }
    QVERIFY(window.Controller().IsBusy());
    QVERIFY(window.findChild<QPushButton *>(u"dIptal"_s)->isEnabled());
    if (cancel) {
        reached.acquire();
        // Esc cancels the work rather than closing the window.
        QTest::keyClick(&window, Qt::Key_Escape);
        proceed.release();
    }
    // The timeout only bounds a failure; the window signals the end.
    QVERIFY(finished.wait(120000));

    QVERIFY(!threads.isEmpty());
    QVERIFY(!threads.contains(QThread::currentThread()));
    QVERIFY(window.isVisible());
    QVERIFY(!window.Controller().IsBusy());
    auto *bar = window.findChild<QProgressBar *>(u"pbAktarma"_s);
    const QString told = window.findChild<QLabel *>(u"lDurum"_s)->text();
    if (cancel) {
        // A cancelled run leaves the old file as it was. Hidden files are listed too, so a
        // leftover temporary file would show up here.
        QCOMPARE(ReadFile(library.OwnPath(u"S1"_s)), QByteArray("old"));
        QCOMPARE(QDir(library.OwnFolder()).entryList(QDir::Files | QDir::Hidden), QStringList{u"S1.mp3"_s});
        QCOMPARE(bar->value(), 0);
        return;
    }
    QCOMPARE(seen.last().Done, seen.last().Total);
    QVERIFY(seen.last().Total >= LongSeconds - 1);
    QCOMPARE(bar->value(), bar->maximum());
    QVERIFY2(told.startsWith(u"Fîl sûresi (S1)"_s), qPrintable(told));
    // LongFile is stereo and the microphone mono, yet both must end as one channel, within a
    // second of 5,292,000 frames.
    const SoundFacts facts = ReadFacts(library.OwnPath(u"S1"_s));
    QCOMPARE(facts.Channels, 1);
    QVERIFY2(std::abs(facts.Frames - qint64(LongSeconds) * Rate) < Rate, qPrintable(QString::number(facts.Frames)));
}

// Widgets need the full application object that this main creates. The moc file is included
// because the Q_OBJECT class is declared in this source file.
QTEST_MAIN(JobsTest)
#include "tst_jobs.moc"
