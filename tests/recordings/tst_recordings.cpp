/*
 * Checks the path of a recitation from microphone or verse files to an MP3 in the user's own
 * folder, and which file the library then picks. Generated tones with known lengths stand in for
 * voices, so results are judged by rate, channels and frame count rather than by ear. The tests on
 * failure, silence and cancelling first put a small marker file in place and then check that it
 * survived and that nothing was left beside it. Import is tested twice, through VerseImport's
 * report and through the command's exit code and printed summary.
 */
#include "FedSource.h"
#include "SoundFiles.h"
#include "TestFolder.h"
#include "app/commands/ImportCommand.h"
#include "platform/AudioDecoder.h"
#include "platform/AudioModule.h"
#include "platform/ProgramModule.h"
#include "recordings/Mp3Writer.h"
#include "recordings/PcmFile.h"
#include "knowledge/RecitationLibrary.h"
#include "knowledge/Recitations.h"
#include "recordings/Recorder.h"
#include "recordings/VerseImport.h"
#include "recordings/jobs/AudioJobs.h"
#include "recordings/jobs/BackgroundJob.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTest>

#include <csignal>
#include <sys/resource.h>

using namespace Qt::StringLiterals;

namespace {

constexpr int Rate = 44100;
// An MP3 frame of layer III: the most a join or an encoding may add or lose.
constexpr qint64 Mp3Frame = 1152;

// A failing QVERIFY returns from this helper alone: the failure is recorded, but the calling test
// goes on. The single byte serves as a marker, since a file that still holds "x" was not replaced.
void Touch(const QString &path) { QVERIFY(WriteFile(path, "x")); }

// Hidden files are included so that leftovers of an unfinished write are seen. The explicit sort
// compares letter case, which puts S2.mp3 before s0fatiha.mp3; the expected lists rely on that
// order.
QStringList FilesIn(const QString &folder)
{
    QStringList files = QDir(folder).entryList(QDir::Files | QDir::Hidden);
    files.sort();
    return files;
}

// Length of verse v of a fixture set, in seconds: short, and different for every verse.
double VerseSeconds(int verse) { return 0.25 + 0.01 * (verse % 17); }

// Pads to three digits, so that sura 1, verse 2 becomes 001002.mp3 and sura 113 alone becomes
// 113.mp3.
QString Three(int number) { return QStringLiteral("%1").arg(number, 3, 10, QLatin1Char('0')); }

// A reciter's set for the 13 Qur'anic recitations, one file per verse or one per sura (then the
// two single verses of sura 2 still as verse files). Returns the frames each recitation should
// have at 44.1 kHz.
QMap<QString, qint64> MakeVerseSet(const QString &folder, bool perSura, int rate, int channels,
                                   const QStringList &leaveOut = {})
{
    QDir().mkpath(folder);
    QMap<QString, qint64> expected;
    for (const QuranPiece &piece : QuranPieces()) {
        // Only a piece that covers its sura from the first verse to the last can come from a sura
        // file. A single verse of sura 2 fails this test and keeps its verse file even in a
        // per-sura set.
        const bool wholeSura = piece.FirstVerse == 1 && piece.LastVerse == piece.SuraVerses;
        qint64 frames = 0;
        qint64 suraFrames = 0;
        for (int verse = piece.FirstVerse; verse <= piece.LastVerse; ++verse) {
            // Two counts are kept for one verse: the frames written at the set's own rate and,
            // below, those expected after conversion to 44.1 kHz. Verse 255 lasts 0.25 s because
            // 255 is a multiple of 17, so a 22.05 kHz set holds 5512 frames of it while 11025 are
            // expected.
            const qint64 verseFrames = qint64(VerseSeconds(verse) * rate);
            suraFrames += verseFrames;
            frames += qint64(VerseSeconds(verse) * Rate);
            const QString name = Three(piece.Sura) + Three(verse) + u".mp3"_s;
            // Files named in leaveOut are not written, but their lengths still enter the sums. The
            // returned map therefore describes the full set, and the tests that leave files out do
            // not use it.
            if ((!perSura || !wholeSura) && !leaveOut.contains(name))
                WriteToneMp3(folder + u'/' + name, rate, channels, verseFrames);
        }
        // The sura file is one continuous tone as long as its verses together, so both kinds of
        // set lead to the same expected length.
        if (perSura && wholeSura && !leaveOut.contains(Three(piece.Sura) + u".mp3"_s))
            WriteToneMp3(folder + u'/' + Three(piece.Sura) + u".mp3"_s, rate, channels, suraFrames);
        expected[QLatin1String(piece.Name)] = frames;
    }
    return expected;
}


} // namespace

// The private slots run in the order of their declaration. Apart from the sound module below they
// share nothing: those that need files build a TestFolder of their own.
class RecordingsTest : public QObject {
    Q_OBJECT

private slots:
    void recitationList();
    void combinedView_data();
    void combinedView();
    void anyPresent_data();
    void anyPresent();
    void writerMakesMonoMp3();
    void failingWriteKeepsOldFile();
    void discardKeepsOldFile();
    void soundRange_data();
    void soundRange();
    void recorderTrimsSilence();
    void recorderRefusesSilentTake();
    void recorderReportsLevel();
    void importJoinsVerses_data();
    void importJoinsVerses();
    void importSkipsMissingVerses();
    void importReplacesOwnOnlyWhenAllowed_data();
    void importReplacesOwnOnlyWhenAllowed();
    void importCancelLeavesNoFile();
    void importFromMissingFolderFails();
    void importCommand();
    void badFilesAreToldInOurWords_data();
    void badFilesAreToldInOurWords();

private:
    // Made once with the test object and handed to the writers, decoders and imports of the tests.
    SoundModule Sound{ProgramModule::SearchFolders()};
};

void RecordingsTest::recitationList()
{
    const auto list = Recitations();
    // The picture slots 13 to 39 checked in the loop are 27 numbers, as many as the list has
    // entries.
    QCOMPARE(list.size(), std::size_t(27));
    QStringList names;
    for (const Recitation &entry : list) {
        names << QLatin1String(entry.Name);
        // Every recitation has a picture of its text: slots 13..39 hold them.
        QVERIFY2(SlotNumber(entry.TextPicture) >= 13 && SlotNumber(entry.TextPicture) <= 39, entry.Name);
    }
    // removeDuplicates returns how many entries it took out, so 0 means that the names are unique.
    QCOMPARE(names.removeDuplicates(), 0);
    QVERIFY(!names.contains(QStringLiteral("S0B")));
    for (const char *name : {"tekbir", "s0fatiha", "S1", "S9", "S9n", "dknt2", "akursi", "drbbn", "selam"})
        QVERIFY2(names.contains(QLatin1String(name)), name);
    QCOMPARE(FindRecitation(QStringLiteral("S9n"))->TextPicture, PictureSlot::Nas);
    QCOMPARE(FindRecitation(QStringLiteral("dknt2"))->TextPicture, PictureSlot::QunutFirst);
    // Lookup is exact about letter case: S1 is in the list, s1 is not, and an unknown name gives a
    // null result.
    QVERIFY(!FindRecitation(QStringLiteral("s1")));
}

void RecordingsTest::combinedView_data()
{
    QTest::addColumn<QStringList>("own");
    QTest::addColumn<QStringList>("installed");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("source");

    const int none = int(RecitationLibrary::Source::None);
    const int own = int(RecitationLibrary::Source::Own);
    const int installed = int(RecitationLibrary::Source::Installed);
    QTest::newRow("nowhere") << QStringList{} << QStringList{} << u"S1"_s << none;
    QTest::newRow("S1 installed") << QStringList{} << QStringList{u"S1"_s} << u"S1"_s << installed;
    QTest::newRow("S1 own") << QStringList{u"S1"_s} << QStringList{} << u"S1"_s << own;
    // With the same name in both folders the own file is chosen. The next row has s1 on disk and
    // asks for S1, which must not match in either folder.
    QTest::newRow("own wins") << QStringList{u"tekbir"_s} << QStringList{u"tekbir"_s} << u"tekbir"_s << own;
    QTest::newRow("letter case counts") << QStringList{u"s1"_s} << QStringList{u"s1"_s} << u"S1"_s << none;
    QTest::newRow("other name") << QStringList{u"S2"_s} << QStringList{u"S3"_s} << u"S1"_s << none;
    QTest::newRow("empty name") << QStringList{u"S1"_s} << QStringList{} << u""_s << none;
}

void RecordingsTest::combinedView()
{
    QFETCH(QStringList, own);
    QFETCH(QStringList, installed);
    QFETCH(QString, name);
    QFETCH(int, source);

    TestFolder root;
    const RecitationLibrary library(root.FilePath(QStringLiteral("own/SES")), root.FilePath(QStringLiteral("SES")));
    for (const QString &file : own)
        Touch(library.OwnPath(file));
    for (const QString &file : installed)
        Touch(library.InstalledPath(file));

    QCOMPARE(int(library.SourceOf(name)), source);
    // States the rule a second time, apart from the library: own path, installed path, or an empty
    // string if neither file exists.
    const QString expected = source == int(RecitationLibrary::Source::Own)        ? library.OwnPath(name)
                             : source == int(RecitationLibrary::Source::Installed) ? library.InstalledPath(name)
                                                                                   : QString();
    QCOMPARE(library.PathOf(name), expected);
    // PathOrInstalled differs from PathOf only when nothing is found: it then names the installed
    // path, although no file is there.
    QCOMPARE(library.PathOrInstalled(name), expected.isEmpty() ? library.InstalledPath(name) : expected);
}

void RecordingsTest::anyPresent_data()
{
    QTest::addColumn<QStringList>("ownFiles");
    QTest::addColumn<bool>("installedFolder");
    QTest::addColumn<bool>("present");

    QTest::newRow("nothing") << QStringList{} << false << false;
    // An installed folder counts as present even when empty. The own folder counts only through a
    // file named after a known recitation, which is why x.mp3 in the last row changes nothing.
    QTest::newRow("installed folder") << QStringList{} << true << true;
    QTest::newRow("only own S1") << QStringList{u"S1.mp3"_s} << false << true;
    QTest::newRow("only own tekbir") << QStringList{u"tekbir.mp3"_s} << false << true;
    QTest::newRow("own folder of strangers") << QStringList{u"notes.txt"_s, u"x.mp3"_s} << false << false;
}

void RecordingsTest::anyPresent()
{
    QFETCH(QStringList, ownFiles);
    QFETCH(bool, installedFolder);
    QFETCH(bool, present);

    TestFolder root;
    const RecitationLibrary library(root.FilePath(QStringLiteral("own")), root.FilePath(QStringLiteral("SES")));
    // The own folder exists in every row, so the first row also shows that an empty own folder
    // does not count.
    QDir().mkpath(library.OwnFolder());
    for (const QString &file : ownFiles)
        Touch(library.OwnFolder() + QLatin1Char('/') + file);
    if (installedFolder)
        QDir().mkpath(library.InstalledFolder());
    QCOMPARE(library.AnyPresent(), present);
}

void RecordingsTest::writerMakesMonoMp3()
{
    TestFolder root;
    // Neither new nor folder exists yet; the writer has to create both.
    const QString path = root.FilePath(QStringLiteral("new/folder/S1.mp3"));
    Mp3Writer writer(path, Sound);
    QVERIFY2(writer.Open(), qPrintable(writer.ErrorText()));
    const std::vector<qint16> tone = Tone(3 * Rate, Rate, 1, 9000);
    QVERIFY(writer.Write(tone.data(), qint64(tone.size())));
    // Until Commit nothing appears under the final name, so a reader cannot meet a half-written
    // recording.
    QVERIFY(!QFile::exists(path));
    QVERIFY2(writer.Commit(), qPrintable(writer.ErrorText()));

    const SoundFacts facts = ReadFacts(path);
    QCOMPARE(facts.Rate, Rate);
    QCOMPARE(facts.Channels, 1);
    // Three seconds are 132,300 frames, and the tolerance of 1152 frames is about 26 ms.
    QVERIFY2(std::abs(facts.Frames - 3 * Rate) <= Mp3Frame, qPrintable(QString::number(facts.Frames)));
    // About 64 kb/s: three seconds take about 24 kB.
    const qint64 bytes = QFileInfo(path).size();
    QVERIFY2(bytes > 20000 && bytes < 30000, qPrintable(QString::number(bytes)));
    // The folder holds the finished file alone, with no temporary file beside it.
    QCOMPARE(FilesIn(QFileInfo(path).absolutePath()), QStringList{QStringLiteral("S1.mp3")});
}

void RecordingsTest::failingWriteKeepsOldFile()
{
    // A file size limit makes the writes fail as a full disk would, also for root.
    TestFolder root;
    const QString path = root.FilePath(QStringLiteral("S1.mp3"));
    QVERIFY(WriteFile(path, "old recording"));

    rlimit saved{};
    QCOMPARE(getrlimit(RLIMIT_FSIZE, &saved), 0);
    // By default SIGXFSZ ends the process when a write passes the limit. Ignored, it lets the
    // write fail with an error that the writer can report.
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    // Only the soft limit is lowered. The hard limit stays, so the process may raise the soft one
    // again without special rights.
    rlimit small = saved;
    // Ten seconds at about 64 kb/s need some 80,000 bytes, far more than the 16,384 allowed, so
    // the failure is certain to come before the end.
    small.rlim_cur = 16 * 1024;
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);

    bool written = true;
    {
        Mp3Writer writer(path, Sound);
        const std::vector<qint16> tone = Tone(10 * Rate, Rate, 1, 9000);
        // The chain stops at the first step that fails. Which step that is does not matter,
        // because buffered data may reach the disk as late as Commit.
        written = writer.Open() && writer.Write(tone.data(), qint64(tone.size())) && writer.Commit();
    }
    // Limit and handler are restored before the first check. A failing QVERIFY leaves the function
    // at once, and the lowered limit would then spoil the tests that follow.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previousHandler);

    QVERIFY(!written);
    QCOMPARE(ReadFile(path), QByteArray("old recording"));
    QCOMPARE(FilesIn(root.Path()), QStringList{QStringLiteral("S1.mp3")});
}

void RecordingsTest::discardKeepsOldFile()
{
    TestFolder root;
    const QString path = root.FilePath(QStringLiteral("S1.mp3"));
    Touch(path);
    {
        // The inner block ends without a Commit, so the destructor has to drop what was written
        // and leave the old file alone.
        Mp3Writer writer(path, Sound);
        QVERIFY(writer.Open());
        const std::vector<qint16> tone = Tone(Rate, Rate, 1, 9000);
        QVERIFY(writer.Write(tone.data(), qint64(tone.size())));
    }
    QCOMPARE(ReadFile(path), QByteArray("x"));
    QCOMPARE(FilesIn(root.Path()), QStringList{QStringLiteral("S1.mp3")});
}

void RecordingsTest::soundRange_data()
{
    QTest::addColumn<int>("silenceBefore");
    QTest::addColumn<int>("soundLength");
    QTest::addColumn<int>("silenceAfter");
    QTest::addColumn<int>("noise");
    QTest::addColumn<int>("expectedBegin");
    QTest::addColumn<int>("expectedEnd");

    // Lengths in milliseconds; the range keeps 100 ms before and 200 ms after the sound.
    QTest::newRow("silence both ends") << 1000 << 2000 << 1500 << 0 << 900 << 3200;
    // The margins stop at the edges of the recording. Here the 100 ms before the sound do not
    // exist, so the range begins at 0; in the next row the end stays at 1500 although 200 ms more
    // would give 1700.
    QTest::newRow("sound from the start") << 0 << 2000 << 1000 << 0 << 0 << 2200;
    QTest::newRow("sound to the end") << 500 << 1000 << 0 << 0 << 400 << 1500;
    // The sound runs from 800 to 2300 ms, so 700 to 2500 is kept. Samples of ±100 around it must
    // not be taken for sound.
    QTest::newRow("room noise is silence") << 800 << 1500 << 700 << 100 << 700 << 2500;
    // Without sound the range is empty, 0 to 0, rather than the whole recording.
    QTest::newRow("no sound") << 1000 << 0 << 0 << 0 << 0 << 0;
}

void RecordingsTest::soundRange()
{
    QFETCH(int, silenceBefore);
    QFETCH(int, soundLength);
    QFETCH(int, silenceAfter);
    QFETCH(int, noise);
    QFETCH(int, expectedBegin);
    QFETCH(int, expectedEnd);

    // Converts milliseconds to samples at 44.1 kHz; 10 ms, the tolerance used below, are 441
    // samples.
    const auto ms = [](int milliseconds) { return std::size_t(Rate) * std::size_t(milliseconds) / 1000; };
    std::vector<qint16> samples(ms(silenceBefore));
    const std::vector<qint16> tone = Tone(qint64(ms(soundLength)), Rate, 1, 12000);
    samples.insert(samples.end(), tone.begin(), tone.end());
    // The samples added by resize are zero, which is the silence after the tone.
    samples.resize(samples.size() + ms(silenceAfter));
    // Adds the noise by a fixed pattern instead of at random, so each run gets the same samples.
    // As 7919 is no multiple of 3, every third sample goes up and the others go down; 12000 + 100
    // stays well inside 16 bits.
    for (std::size_t index = 0; index < samples.size(); ++index)
        samples[index] = static_cast<qint16>(samples[index] + ((index * 7919) % 3 == 0 ? noise : -noise));

    const auto [begin, end] = SoundRange(samples, Rate);
    // Within one 10 ms window of the expected edges.
    QVERIFY2(std::abs(qint64(begin) - qint64(ms(expectedBegin))) <= qint64(ms(10)), qPrintable(QString::number(begin)));
    QVERIFY2(std::abs(qint64(end) - qint64(ms(expectedEnd))) <= qint64(ms(10)), qPrintable(QString::number(end)));
}

void RecordingsTest::recorderTrimsSilence()
{
    // A stereo microphone at 48 kHz: one second of silence, two of voice, one and a half of silence.
    TestFolder root;
    const QString path = root.FilePath(QStringLiteral("own/tekbir.mp3"));
    Touch(path);
    auto source = std::make_unique<FedSource>(48000, 2);
    // The recorder takes over the source in the next line, so the plain pointer for feeding it
    // must be fetched before the move.
    FedSource *microphone = source.get();
    Recorder recorder(std::move(source));
    QVERIFY(recorder.Start(path));
    QVERIFY(recorder.IsRecording());
    // Samples of the two channels are interleaved, so one second is 48000 × 2 values. The last
    // feed holds 72000 frames, which is 1.5 s.
    microphone->Feed(std::vector<qint16>(48000 * 2));
    microphone->Feed(Tone(2 * 48000, 48000, 2, 10000));
    microphone->Feed(std::vector<qint16>(72000 * 2));
    // 48000 + 96000 + 72000 frames at 48 kHz are 4.5 s. Counting values instead of frames would
    // give 9.
    QCOMPARE(recorder.RecordedSeconds(), 4.5);
    // Stop only hands over the take; the file is written by WriteTake, with a JobControl, as a
    // separate step.
    const RecordedTake take = recorder.Stop();
    QVERIFY(!recorder.IsRecording());
    JobControl control;
    QString error;
    QVERIFY2(WriteTake(take, Sound, control, error), qPrintable(error));

    const SoundFacts facts = ReadFacts(path);
    QCOMPARE(facts.Rate, Rate);
    QCOMPARE(facts.Channels, 1);
    // Two seconds of voice with 100 ms kept before and 200 ms after.
    const qint64 expected = qint64(2.3 * Rate);
    // 2.3 s are 101,430 frames. The tolerance adds one MP3 frame for the encoding and 441 frames
    // for the 10 ms steps in which the sound's edges are found: 1593 in all.
    QVERIFY2(std::abs(facts.Frames - expected) <= Mp3Frame + Rate / 100, qPrintable(QString::number(facts.Frames)));
}

void RecordingsTest::recorderRefusesSilentTake()
{
    TestFolder root;
    const QString path = root.FilePath(QStringLiteral("tekbir.mp3"));
    Touch(path);
    auto source = std::make_unique<FedSource>(Rate, 1);
    FedSource *microphone = source.get();
    Recorder recorder(std::move(source));
    QVERIFY(recorder.Start(path));
    microphone->Feed(std::vector<qint16>(2 * Rate));
    JobControl control;
    QString error;
    // Two seconds of zeros leave nothing after trimming. WriteTake then fails with a message
    // instead of replacing the old recording by an empty one.
    QVERIFY(!WriteTake(recorder.Stop(), Sound, control, error));
    QVERIFY(!error.isEmpty());
    QCOMPARE(ReadFile(path), QByteArray("x"));
    QCOMPARE(FilesIn(root.Path()), QStringList{QStringLiteral("tekbir.mp3")});

    auto refusing = std::make_unique<FedSource>(Rate, 1);
    // The second half covers a source that will not start: Start returns false, the source's own
    // words come out of ErrorText, and the recorder stays idle.
    refusing->Refuse = true;
    Recorder without(std::move(refusing));
    QVERIFY(!without.Start(path));
    QCOMPARE(without.ErrorText(), QStringLiteral("no device"));
    QVERIFY(!without.IsRecording());
}

void RecordingsTest::recorderReportsLevel()
{
    TestFolder root;
    auto source = std::make_unique<FedSource>(Rate, 1);
    FedSource *microphone = source.get();
    Recorder recorder(std::move(source));
    QSignalSpy levels(&recorder, &Recorder::LevelChanged);
    QVERIFY(recorder.Start(root.FilePath(QStringLiteral("x.mp3"))));
    microphone->Feed(Tone(Rate / 10, Rate, 1, 16384));
    QVERIFY(!levels.isEmpty());
    // A tone with amplitude 16384 is half of the 16-bit full scale of 32768, hence 0.5. The 10 ms
    // of silence that follow bring the level to 0, so it tracks the latest sound and keeps no
    // peak.
    QVERIFY(qAbs(recorder.Level() - 0.5) < 0.01);
    microphone->Feed(std::vector<qint16>(Rate / 100));
    QCOMPARE(recorder.Level(), 0.0);
    // Cancel ends the recording without a file, not even a temporary one in the target folder.
    recorder.Cancel();
    QVERIFY(!recorder.IsRecording());
    QVERIFY(FilesIn(root.Path()).isEmpty());
}

void RecordingsTest::importJoinsVerses_data()
{
    QTest::addColumn<bool>("perSura");
    QTest::addColumn<int>("rate");
    QTest::addColumn<int>("channels");

    QTest::newRow("verse files, 44.1 kHz mono") << false << 44100 << 1;
    QTest::newRow("verse files, 44.1 kHz stereo") << false << 44100 << 2;
    // The rates on either side of 44.1 kHz make the import convert up and down; the stereo rows
    // make it mix to one channel.
    QTest::newRow("verse files, 22.05 kHz stereo") << false << 22050 << 2;
    QTest::newRow("verse files, 48 kHz mono") << false << 48000 << 1;
    QTest::newRow("sura files, 44.1 kHz stereo") << true << 44100 << 2;
}

void RecordingsTest::importJoinsVerses()
{
    QFETCH(bool, perSura);
    QFETCH(int, rate);
    QFETCH(int, channels);

    TestFolder root;
    const QString source = root.FilePath(u"reciter"_s);
    const QMap<QString, qint64> expected = MakeVerseSet(source, perSura, rate, channels);
    const RecitationLibrary library(root.FilePath(u"own/SES"_s), root.FilePath(u"SES"_s));

    VerseImport import(source, library, Sound);
    qint64 lastDone = -1;
    qint64 lastTotal = -1;
    // Progress may stand still but not go back, nor pass the total. A QVERIFY that fails in here
    // only leaves the callback, yet the test still counts as failed.
    JobControl control({}, {}, [&](const JobProgress &progress) {
        QVERIFY(progress.Done >= lastDone && progress.Done <= progress.Total);
        lastDone = progress.Done;
        lastTotal = progress.Total;
    });
    const ImportReport report = import.Run(control);

    QVERIFY(report.Succeeded());
    QCOMPARE(report.Names(ImportOutcome::Kind::Made).size(), 13);
    // The last report must reach its total, or a finished import would look incomplete.
    QCOMPARE(lastDone, lastTotal);
    QVERIFY(!QFileInfo::exists(library.InstalledFolder()));
    for (const QuranPiece &piece : QuranPieces()) {
        const QString name = QLatin1String(piece.Name);
        QCOMPARE(library.SourceOf(name), RecitationLibrary::Source::Own);
        const SoundFacts facts = ReadFacts(library.OwnPath(name));
        QCOMPARE(facts.Rate, Rate);
        QCOMPARE(facts.Channels, 1);
        // One MP3 frame per join, and one for the encoding itself.
        const qint64 joins = perSura ? 1 : piece.LastVerse - piece.FirstVerse + 1;
        QVERIFY2(std::abs(facts.Frames - expected[name]) <= joins * Mp3Frame,
                 qPrintable(u"%1: %2 frames, %3 expected"_s.arg(name).arg(facts.Frames).arg(expected[name])));
    }
    // Each recitation made, and the record of where it came from beside it.
    QCOMPARE(FilesIn(library.OwnFolder()).filter(u".mp3"_s).size(), 13);
    QCOMPARE(FilesIn(library.OwnFolder()).filter(u".origin.json"_s).size(), 13);
}

void RecordingsTest::importSkipsMissingVerses()
{
    TestFolder root;
    const QString source = root.FilePath(u"reciter"_s);
    // Mâûn lacks its third verse; sura 2 comes only whole, which cannot give single verses.
    MakeVerseSet(source, false, Rate, 1, {u"107003.mp3"_s, u"002255.mp3"_s, u"002201.mp3"_s});
    // A sura file for sura 2 exists, but akursi and drbbn must still be skipped: where a verse
    // begins inside that file cannot be known.
    WriteToneMp3(source + u"/002.mp3"_s, Rate, 1, Rate);
    const RecitationLibrary library(root.FilePath(u"own"_s), root.FilePath(u"SES"_s));

    JobControl control;
    const ImportReport report = VerseImport(source, library, Sound).Run(control);

    QVERIFY(report.Succeeded());
    QCOMPARE(report.Names(ImportOutcome::Kind::Skipped), (QStringList{u"S3"_s, u"akursi"_s, u"drbbn"_s}));
    QCOMPARE(report.Names(ImportOutcome::Kind::Made).size(), 10);
    // The reason for S3 has to name both ways to complete it, the missing verse file and the sura
    // file that could replace the set.
    for (const ImportOutcome &outcome : report.Outcomes) {
        if (outcome.Name == u"S3"_s)
            QVERIFY2(outcome.Reason.contains(u"107003.mp3"_s) && outcome.Reason.contains(u"107.mp3"_s),
                     qPrintable(outcome.Reason));
        if (outcome.Name == u"akursi"_s)
            QVERIFY2(outcome.Reason.contains(u"002255.mp3"_s), qPrintable(outcome.Reason));
    }
    QCOMPARE(library.SourceOf(u"S3"_s), RecitationLibrary::Source::None);
    QCOMPARE(library.SourceOf(u"S4"_s), RecitationLibrary::Source::Own);
}

void RecordingsTest::importReplacesOwnOnlyWhenAllowed_data()
{
    QTest::addColumn<bool>("force");
    QTest::addColumn<bool>("replaced");

    QTest::newRow("kept") << false << false;
    QTest::newRow("forced") << true << true;
}

void RecordingsTest::importReplacesOwnOnlyWhenAllowed()
{
    QFETCH(bool, force);
    QFETCH(bool, replaced);

    TestFolder root;
    const QString source = root.FilePath(u"reciter"_s);
    MakeVerseSet(source, false, Rate, 1);
    const RecitationLibrary library(root.FilePath(u"own"_s), root.FilePath(u"SES"_s));
    // S1 gets no origin record and akursi an explicit one that says recorded. Both must be treated
    // as the user's own, so a missing record protects the file.
    Touch(library.OwnPath(u"S1"_s));
    Touch(library.OwnPath(u"akursi"_s));
    QVERIFY(library.RecordOrigin(u"akursi"_s, RecitationOrigin::Recorded()));
    Touch(library.InstalledPath(u"S2"_s));
    // What an earlier import or a download made is no own recording: it is replaced unasked.
    Touch(library.OwnPath(u"S4"_s));
    QVERIFY(library.RecordOrigin(u"S4"_s, RecitationOrigin::ImportedFrom(u"/old/reciter"_s)));
    Touch(library.OwnPath(u"S5"_s));
    QVERIFY(library.RecordOrigin(u"S5"_s, RecitationOrigin::DownloadedFrom(u"Bir Okuyucu"_s)));

    VerseImport import(source, library, Sound);
    import.SetForce(force);
    JobControl control;
    const ImportReport report = import.Run(control);

    QVERIFY(report.Succeeded());
    // The marker byte tells whether the file was rewritten, and the same line serves both rows:
    // the content differs from "x" exactly when force was given.
    QCOMPARE(ReadFile(library.OwnPath(u"S1"_s)) != QByteArray("x"), replaced);
    QCOMPARE(ReadFile(library.OwnPath(u"akursi"_s)) != QByteArray("x"), replaced);
    QVERIFY(ReadFile(library.OwnPath(u"S4"_s)) != QByteArray("x"));
    QVERIFY(ReadFile(library.OwnPath(u"S5"_s)) != QByteArray("x"));
    // Each file made says where it came from; a kept recording stays the user's own.
    QCOMPARE(library.OriginOf(u"S4"_s), RecitationOrigin::ImportedFrom(QDir(source).absolutePath()));
    QCOMPARE(library.IsOwnRecording(u"S1"_s), !replaced);
    // An installed file is never in the way: the own recording is made beside it.
    QCOMPARE(library.SourceOf(u"S2"_s), RecitationLibrary::Source::Own);
    QCOMPARE(ReadFile(library.InstalledPath(u"S2"_s)), QByteArray("x"));
    // Without force, S1 and akursi are kept and 13 - 2 = 11 are made. S4, S5 and S2 are among
    // them, since an imported, downloaded or installed file does not hold an import back.
    QCOMPARE(report.Names(ImportOutcome::Kind::Made).size(), replaced ? 13 : 11);
    if (!replaced)
        QCOMPARE(report.Names(ImportOutcome::Kind::Kept), (QStringList{u"S1"_s, u"akursi"_s}));
}

void RecordingsTest::importCancelLeavesNoFile()
{
    TestFolder root;
    const QString source = root.FilePath(u"reciter"_s);
    MakeVerseSet(source, false, Rate, 1);
    const RecitationLibrary library(root.FilePath(u"own"_s), root.FilePath(u"SES"_s));
    Touch(library.OwnPath(u"S2"_s));

    // Force is needed here: the S2 put in place has no origin record, so it would otherwise be
    // kept and the import would not reach the cancel inside it.
    VerseImport import(source, library, Sound);
    import.SetForce(true);
    // Cancelled in the middle of Kureyş, after its second verse.
    int kureysVerses = 0;
    JobControl control({}, {}, [&](const JobProgress &progress) {
        // The counter moves only on reports for S2.mp3, and Cancel is called at the third of them.
        // The callback may refer to control itself because it first runs later, during Run.
        if (progress.Name == u"S2.mp3"_s && ++kureysVerses == 3)
            control.Cancel();
    });
    const ImportReport report = import.Run(control);

    QVERIFY(report.Cancelled);
    QVERIFY(!report.Succeeded());
    // Pieces finished before the cancel stay, each with its origin record. The one under way
    // leaves neither a partial file nor a record, and its old content remains.
    QCOMPARE(report.Names(ImportOutcome::Kind::Made), (QStringList{u"s0fatiha"_s, u"S1"_s}));
    QCOMPARE(ReadFile(library.OwnPath(u"S2"_s)), QByteArray("x"));
    QCOMPARE(FilesIn(library.OwnFolder()), (QStringList{u"S1.mp3"_s, u"S1.origin.json"_s, u"S2.mp3"_s,
                                                        u"s0fatiha.mp3"_s, u"s0fatiha.origin.json"_s}));
}

void RecordingsTest::importFromMissingFolderFails()
{
    TestFolder root;
    const RecitationLibrary library(root.FilePath(u"own"_s), root.FilePath(u"SES"_s));
    JobControl control;
    const ImportReport report = VerseImport(root.FilePath(u"nowhere"_s), library, Sound).Run(control);
    QVERIFY(!report.Succeeded());
    // A missing folder makes all 13 recitations fail rather than count as skipped, and the own
    // folder is not even created.
    QCOMPARE(report.Names(ImportOutcome::Kind::Failed).size(), 13);
    QVERIFY(!QFileInfo::exists(library.OwnFolder()));
}

void RecordingsTest::importCommand()
{
    TestFolder root;
    const QString source = root.FilePath(u"reciter"_s);
    MakeVerseSet(source, false, Rate, 1, {u"113002.mp3"_s});
    const RecitationLibrary library(root.FilePath(u"own"_s), root.FilePath(u"SES"_s));
    // Runs the command with both output streams writing to one string, so that messages and
    // summary can be checked together.
    const auto run = [&](const QString &folder, bool force, QString &text) {
        QTextStream out(&text);
        return RunImportCommand(folder, force, library, Sound, root.FilePath(u"sets"_s), {out, out, true});
    };

    QString nowhere;
    // The exit codes seen in this test are 2 for a source folder that does not exist, 0 when at
    // least one recitation was made, and 1 when none was.
    QCOMPARE(run(root.FilePath(u"nowhere"_s), false, nowhere), 2);
    QCOMPARE(nowhere, u"Klasör bulunamadı: "_s + root.FilePath(u"nowhere"_s) + u'\n');

    QString first;
    QCOMPARE(run(source, false, first), 0);
    QVERIFY2(first.contains(u"Yapıldı:\n  Fâtiha (s0fatiha)\n  Fîl sûresi (S1)\n"_s), qPrintable(first));
    QVERIFY2(first.contains(u"Atlandı:\n  Felak sûresi (S9): 113:1–5 için eksik: 113002.mp3"_s), qPrintable(first));
    // The 13 recitations have 57 verses. S9 is skipped for one missing file, so its five verses
    // drop out and 52 files remain in the count; its four files that do exist are not counted.
    QVERIFY2(first.contains(u"52/52 dosya"_s), qPrintable(first));
    QCOMPARE(FilesIn(library.OwnFolder()).filter(u".mp3"_s).size(), 12);

    // What the first import made is replaced by the next one without a question.
    QString again;
    QCOMPARE(run(source, false, again), 0);
    QVERIFY2(again.contains(u"Yapıldı:\n  Fâtiha (s0fatiha)\n"_s), qPrintable(again));
    QVERIFY(!again.contains(u"Korundu"_s));

    // The user's own recordings are kept, and the summary says so and why.
    QVERIFY(library.RecordOrigin(u"s0fatiha"_s, RecitationOrigin::Recorded()));
    QString kept;
    QCOMPARE(run(source, false, kept), 0);
    QVERIFY2(kept.contains(u"Korundu (kendi kayıtlarınız; yerlerine içe aktarmak için --force):\n"
                           u"  Fâtiha (s0fatiha): kendi kaydınız olduğu için korundu\n"_s),
             qPrintable(kept));
    QString forced;
    QCOMPARE(run(source, true, forced), 0);
    QVERIFY(forced.contains(u"Yapıldı:\n  Fâtiha (s0fatiha)"_s) && !forced.contains(u"Korundu"_s));

    // A folder that gives only own recordings to keep makes nothing: that is no success.
    const QString fatihaOnly = root.FilePath(u"fatiha"_s);
    QDir().mkpath(fatihaOnly);
    // The first verse alone is copied as 001.mp3 and passes for the whole sura, because an import
    // does not check how long a sura file should be.
    QVERIFY(QFile::copy(source + u"/001001.mp3"_s, fatihaOnly + u"/001.mp3"_s));
    // The forced import above wrote its own origin record, so the recitation has to be marked as
    // recorded again.
    QVERIFY(library.RecordOrigin(u"s0fatiha"_s, RecitationOrigin::Recorded()));
    QString nothing;
    QCOMPARE(run(fatihaOnly, false, nothing), 1);
    QVERIFY2(nothing.contains(u"Hiçbir okunuş yapılmadı."_s), qPrintable(nothing));
}

void RecordingsTest::badFilesAreToldInOurWords_data()
{
    QTest::addColumn<QString>("kind"); // a file, a folder, or nothing at the path
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("reason");
    const QString notSound = u"Dosya bir ses dosyası olarak okunamıyor."_s;
    const QString notAFile = u"Dosya yok ya da sıradan bir dosya değil."_s;
    // The bytes come from a formula and not from a random source, so a decoder that accepted them
    // would do so on each run.
    QByteArray noise(4000, '\0');
    for (qsizetype i = 0; i < noise.size(); ++i)
        noise[i] = char((i * 7919) % 251);
    QTest::newRow("noise") << u"file"_s << noise << notSound;
    QTest::newRow("empty file") << u"file"_s << QByteArray() << notSound;
    QTest::newRow("text") << u"file"_s << QByteArray("Bu bir ses dosyası değil.\n").repeated(40) << notSound;
    // The length is passed explicitly because the text contains zero bytes, which would otherwise
    // end it early.
    QTest::newRow("a WAV header and nothing after") << u"file"_s << QByteArray("RIFF\x24\0\0\0WAVEfmt ", 16)
                                                    << notSound;
    // A folder and a missing path share one reason, different from that for a file whose content
    // cannot be read.
    QTest::newRow("folder named like a file") << u"folder"_s << QByteArray() << notAFile;
    QTest::newRow("missing") << u"none"_s << QByteArray() << notAFile;
}

// A file that is no sound is told in one sentence of ours wherever it shows: the decoder's
// reason, a file chosen for a recitation, and the import command's summary. The decoding
// library's words never reach the user.
void RecordingsTest::badFilesAreToldInOurWords()
{
    QFETCH(QString, kind);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, reason);
    TestFolder root;
    const QString source = root.FilePath(u"reciter"_s);
    QDir().mkpath(source);
    // This is the sura file that the import looks for when it makes S1, so one bad file serves the
    // decoder, the single-file path and the command.
    const QString path = source + u"/105.mp3"_s;
    if (kind == u"folder")
        QDir().mkpath(path);
    if (kind == u"file")
        QVERIFY(WriteFile(path, bytes));

    AudioDecoder decoder(Sound);
    QVERIFY(!decoder.Open(path));
    QCOMPARE(decoder.Reason(), reason);
    // Keeps the decoding library's own message, to check below that it does not turn up in the
    // summary.
    const QString libraryWords = decoder.Error();

    MonoBlocks blocks(Sound);
    QString error;
    // Opening fails before any block is read, and the error is handed over as the same sentence
    // the decoder gives.
    QVERIFY(!blocks.Open(path, Mp3Writer::SampleRate, error));
    QCOMPARE(error, reason);

    const RecitationLibrary library(root.FilePath(u"own"_s), root.FilePath(u"SES"_s));
    QString text;
    QTextStream out(&text);
    // With nothing else in the folder no recitation can be made, so the exit code is 1 for every
    // kind of bad path.
    QCOMPARE(RunImportCommand(source, false, library, Sound, root.FilePath(u"sets"_s), {out, out, false}), 1);
    if (kind == u"file")
        QVERIFY2(text.contains(u"Fîl sûresi (S1): 105.mp3 okunamadı: "_s + reason), qPrintable(text));
    // An empty message is passed over because every text contains the empty string. The other
    // words are looked for without regard to letter case.
    for (const QString &words : {libraryWords, u"sndfile"_s, u"pipe"_s, u"error"_s})
        QVERIFY2(words.isEmpty() || !text.contains(words, Qt::CaseInsensitive), qPrintable(text));
}

// These tests need no window, so this main creates an application object without a GUI and they
// run without a display.
QTEST_GUILESS_MAIN(RecordingsTest)
#include "tst_recordings.moc"
