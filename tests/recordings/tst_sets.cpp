/*
 * Runs exports, imports and downloads of recitation sets on real files, with a fresh folder tree
 * for each test row. The setup gives the teacher four recitations; a test exports them as a folder
 * or a zip, damages or serves the result where the case needs it, then lets the student's library
 * take it through the import command or a download. Checks compare exact sentences, exit codes and
 * whole file trees, so a stray write shows as well as a wrong answer. The libraries, settings and
 * cache paths are shared through the fixture and rebuilt before each row, while the sound and
 * network modules live as long as the fixture.
 */
#include "LocalHttpServer.h"
#include "SoundFiles.h"
#include "TestFolder.h"
#include "app/commands/DownloadCommand.h"
#include "app/commands/ExportCommand.h"
#include "app/commands/ImportCommand.h"
#include "knowledge/RecitationLibrary.h"
#include "knowledge/Recitations.h"
#include "platform/AudioModule.h"
#include "platform/NetworkModule.h"
#include "platform/ProgramModule.h"
#include "platform/SettingsStore.h"
#include "recordings/download/RecitationDownload.h"
#include "recordings/download/Reciters.h"
#include "recordings/jobs/BackgroundJob.h"
#include "recordings/sets/SetArchive.h"
#include "recordings/sets/SetExport.h"
#include "recordings/sets/SetImport.h"

#include <QDirIterator>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTest>

#include <archive.h>
#include <archive_entry.h>

using namespace Qt::StringLiterals;

namespace {

// Samples per second; the tone lengths below are counted in samples, so Rate / 2 is half a second.
constexpr int Rate = 44100;
// The order matters: the index of a name sets the length of its tone in MakeTeachersRecitations().
const QStringList Prayers{u"tekbir"_s, u"dsbhnk"_s, u"semia"_s};

// Every file under a folder with its bytes, by its path inside the folder.
QMap<QString, QByteArray> Tree(const QString &folder)
{
    // Keyed by relative path and sorted, so two snapshots compare with ==. Folders get no entry,
    // and a folder that does not exist gives an empty map just as an empty one does.
    QMap<QString, QByteArray> files;
    // Hidden files are listed so that a leftover temporary dot file shows up. Subfolders are
    // entered, but symbolic links to folders are not followed.
    QDirIterator walk(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (walk.hasNext()) {
        const QString path = walk.next();
        // A link is noted as the word "link" and not read through, so a file replaced by a link to
        // the same bytes still counts as a change.
        files.insert(QDir(folder).relativeFilePath(path), QFileInfo(path).isSymLink() ? QByteArray("link") : ReadFile(path));
    }
    return files;
}

// A zip written entry by entry, as a hostile sender would.
struct Entry {
    QByteArray Name;
    QByteArray Bytes;
    qint64 Zeros = 0;       // that many zero bytes instead, deflated: a bomb
    QByteArray LinkTo;      // a symbolic link instead of a file
};

// These three helpers fill Entry so that one kind of content is set; WriteZip() picks its branch
// from whichever field is not empty or zero.
Entry Plain(const QByteArray &name, const QByteArray &bytes) { return {name, bytes, 0, {}}; }
Entry Bomb(const QByteArray &name, qint64 zeros) { return {name, {}, zeros, {}}; }
Entry Link(const QByteArray &name, const QByteArray &target) { return {name, {}, 0, target}; }

// Writes the entries in list order, with their names exactly as given, so "../tekbir.mp3" reaches
// the archive unchanged. After the first failure the flag stays false and later writes are
// skipped, but each header is still freed and the archive is still closed.
bool WriteZip(const QString &path, const QList<Entry> &entries)
{
    archive *writer = archive_write_new();
    archive_write_set_format_zip(writer);
    bool written = archive_write_open_filename(writer, QFile::encodeName(path).constData()) == ARCHIVE_OK;
    for (const Entry &entry : entries) {
        archive_entry *header = archive_entry_new();
        archive_entry_set_pathname(header, entry.Name.constData());
        // LinkTo is tested first, so it wins over Zeros and Bytes; a link carries its target in
        // the header and has no data, hence the size of 0.
        if (!entry.LinkTo.isEmpty()) {
            archive_entry_set_filetype(header, AE_IFLNK);
            archive_entry_set_symlink(header, entry.LinkTo.constData());
            archive_entry_set_size(header, 0);
        } else {
            archive_entry_set_filetype(header, AE_IFREG);
            // The size has to be known before the header is written, and the data written below
            // has to add up to it.
            archive_entry_set_size(header, entry.Zeros > 0 ? entry.Zeros : entry.Bytes.size());
        }
        archive_entry_set_perm(header, 0644);
        written = written && archive_write_header(writer, header) == ARCHIVE_OK;
        if (entry.Zeros > 0) {
            // One block of 1 MiB is written again and again, so a bomb needs little memory: 30 MiB
            // takes 30 rounds. The min trims the last round when the size is not a whole number of
            // blocks.
            const QByteArray block(1 << 20, '\0');
            for (qint64 left = entry.Zeros; written && left > 0; left -= block.size())
                written = archive_write_data(writer, block.constData(), std::size_t(std::min<qint64>(left, block.size()))) > 0;
        } else if (entry.LinkTo.isEmpty() && !entry.Bytes.isEmpty()) {
            // archive_write_data() returns the number of bytes taken, so a short write counts as a
            // failure too. An empty file skips this and consists of its header alone.
            written = written && archive_write_data(writer, entry.Bytes.constData(), std::size_t(entry.Bytes.size())) == entry.Bytes.size();
        }
        archive_entry_free(header);
    }
    // The close comes first in the expression so that it runs even after an earlier failure; it
    // also writes the zip's closing directory, so its own result has to count.
    written = archive_write_close(writer) == ARCHIVE_OK && written;
    archive_write_free(writer);
    return written;
}

// Lower-case hex, 64 characters, the form in which the manifest holds its checksums; the tests
// compare the two as text.
QByteArray Sha(const QByteArray &bytes) { return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex(); }

} // namespace

// A teacher's set, a folder or one file: written from what a user has, taken by another, and
// every hostile or broken set refused with one sentence before anything is written.
class SetsTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test finds the slots by name: this one runs once before all tests, init() before each
    // row, and a slot ending in _data supplies the rows of its namesake.
    void initTestCase();
    void init();
    void manifestNamesOnlyRecitations_data();
    void manifestNamesOnlyRecitations();
    void teacherToStudent_data();
    void teacherToStudent();
    void ownRecordingsKeptUnlessAgreed();
    void exportCancelledLeavesNothing_data();
    void exportCancelledLeavesNothing();
    void exportTargets_data();
    void exportTargets();
    void badSetsAreRefused_data();
    void badSetsAreRefused();
    void setFromAServer_data();
    void setFromAServer();
    void serverStopsMidSet();

private:
    // The teacher's own recitations: three prayers recorded, a sura downloaded.
    void MakeTeachersRecitations();
    // A set folder of the teacher's, exported.
    QString ExportedFolder();
    // Runs the import command for the student and returns its exit status; out and err receive
    // what it printed.
    int ImportCommand(const QString &path, bool force, QString &out, QString &err);
    DownloadReport Download(const QUrl &address, bool force = false);

    // init() replaces these for each row, so no test sees files or settings left by another. The
    // libraries and the settings hold paths inside Root and have to be rebuilt whenever it is.
    std::unique_ptr<TestFolder> Root;
    std::unique_ptr<RecitationLibrary> Teacher;
    std::unique_ptr<RecitationLibrary> Student;
    std::unique_ptr<SettingsStore> Settings;
    // Built once with the fixture and reused by all rows; init() leaves both modules alone.
    SoundModule Sound{ProgramModule::SearchFolders()};
    NetworkModule Network{ProgramModule::SearchFolders()};
    DownloadSettings Downloads;
};

void SetsTest::initTestCase()
{
    // The download tests talk to a server on this machine, and a proxy named in the environment
    // could divert those requests.
    qunsetenv("http_proxy");
    qunsetenv("HTTP_PROXY");
    qunsetenv("all_proxy");
}

void SetsTest::init()
{
    // Root has to come first, since the other paths are taken from it. The teacher and the student
    // have separate own folders but share the SES folder.
    Root = std::make_unique<TestFolder>();
    Teacher = std::make_unique<RecitationLibrary>(Root->FilePath(u"teacher/own"_s), Root->FilePath(u"SES"_s));
    Student = std::make_unique<RecitationLibrary>(Root->FilePath(u"student/own"_s), Root->FilePath(u"SES"_s));
    Settings = std::make_unique<SettingsStore>(Root->FilePath(u"teacher/velor.conf"_s));
    // The cache lies under student/cache, the one subtree that badSetsAreRefused() leaves out when
    // it compares the files before and after.
    Downloads = DownloadSettings{Root->FilePath(u"student/cache/verses"_s)};
    MakeTeachersRecitations();
}

void SetsTest::MakeTeachersRecitations()
{
    QVERIFY(QDir().mkpath(Teacher->OwnFolder()));
    for (qsizetype index = 0; index < Prayers.size(); ++index) {
        // The lengths grow by a quarter of a second: 22050, 33075 and 44100 samples, or 0.5, 0.75
        // and 1 second. The first is the 0.5 that teacherToStudent() expects in the manifest.
        QVERIFY(WriteToneMp3(Teacher->OwnPath(Prayers[index]), Rate, 1, Rate / 2 + index * Rate / 4));
        QVERIFY(Teacher->RecordOrigin(Prayers[index], RecitationOrigin::Recorded()));
    }
    QVERIFY(WriteToneMp3(Teacher->OwnPath(u"S1"_s), Rate, 1, Rate));
    // A downloaded origin beside the recorded ones lets teacherToStudent() check that the manifest
    // tells the two apart.
    QVERIFY(Teacher->RecordOrigin(u"S1"_s, RecitationOrigin::DownloadedFrom(u"Mişârî Râşid el-Afâsî"_s)));
}

// Returns an empty string when the export fails, because QVERIFY cannot be used in a function that
// returns a value; callers check for that before going on. The date is fixed so that the result
// does not depend on the day of the run.
QString SetsTest::ExportedFolder()
{
    const QString folder = Root->FilePath(u"shared/set"_s);
    QDir().mkpath(Root->FilePath(u"shared"_s));
    JobControl control;
    const SetExportReport report =
        SetExport(*Teacher, Sound, folder, {u"Namaz duaları"_s, u"Ali Hoca"_s, u"CC BY 4.0"_s}, QDate(2026, 12, 18)).Run(control);
    return report.Succeeded() ? folder : QString();
}

int SetsTest::ImportCommand(const QString &path, bool force, QString &out, QString &err)
{
    // The stream appends to the string, so a second call with the same strings adds to the text of
    // the first.
    QTextStream outStream(&out);
    QTextStream errStream(&err);
    return RunImportCommand(path, force, *Student, Sound, Downloads.SetsRoot(), {outStream, errStream, false});
}

DownloadReport SetsTest::Download(const QUrl &address, bool force)
{
    RecitationDownload download(ReciterAt(address), Downloads, *Student, Sound, Network);
    download.SetForce(force);
    // The spy has to be connected before Start(), and its wait() runs the event loop until the
    // signal comes or two minutes have passed. On a timeout the spy holds nothing to read, so a
    // report saying "no end" is returned instead.
    QSignalSpy finished(&download, &RecitationDownload::Finished);
    download.Start();
    // The timeout only bounds a failure; the download signals its end.
    if (!finished.wait(120000))
        return {u"no end"_s, false, {}, {}, 0};
    return finished.first().first().value<DownloadReport>();
}

void SetsTest::manifestNamesOnlyRecitations_data()
{
    // The refused names include some that would pass if only their last part were looked at, such
    // as ../tekbir.mp3 and a/tekbir.mp3, and TEKBIR.mp3, which differs only in case. The check
    // therefore has to match the whole name exactly.
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("taken");
    QTest::newRow("a recitation") << u"tekbir.mp3"_s << true;
    QTest::newRow("a sura") << u"S9n.mp3"_s << true;
    QTest::newRow("the opening file") << u"S0B.mp3"_s << false;
    QTest::newRow("parent folder") << u"../x.mp3"_s << false;
    QTest::newRow("parent of a recitation") << u"../tekbir.mp3"_s << false;
    QTest::newRow("absolute") << u"/etc/passwd"_s << false;
    QTest::newRow("a library") << u"evil.so"_s << false;
    QTest::newRow("another case") << u"TEKBIR.mp3"_s << false;
    QTest::newRow("in a folder") << u"a/tekbir.mp3"_s << false;
    QTest::newRow("without the extension") << u"tekbir"_s << false;
}

// A manifest may name the 27 recitation files and nothing else; the sentence names the stranger.
void SetsTest::manifestNamesOnlyRecitations()
{
    QFETCH(QString, name);
    QFETCH(bool, taken);
    // The other fields are well formed, with a checksum of 64 hex digits, so the name alone
    // decides whether the manifest is taken.
    const QJsonObject file{{u"name"_s, name}, {u"seconds"_s, 1.5}, {u"sha256"_s, QString(64, u'a')}};
    const QJsonObject root{{u"format"_s, 1}, {u"title"_s, u"T"_s}, {u"files"_s, QJsonArray{file}}};
    QString problem;
    const std::optional<SetManifest> manifest = ReadManifest(QJsonDocument(root).toJson(), problem);
    QCOMPARE(manifest.has_value(), taken);
    if (!taken)
        QCOMPARE(problem, u"Set, okunuşlardan olmayan bir dosya adı veriyor: "_s + name);
}

void SetsTest::teacherToStudent_data()
{
    // A target ending in .zip makes the export write one set file; without it a set folder is
    // written. The zip's name has a space and Turkish letters, so the path handling is tried as
    // well.
    QTest::addColumn<QString>("target");
    QTest::newRow("a folder") << u"set"_s;
    QTest::newRow("a set file") << u"Namaz duaları.zip"_s;
}

// What the teacher has goes to the student byte for byte, each file saying it came from the set;
// the manifest says what each file was on the teacher's side.
void SetsTest::teacherToStudent()
{
    QFETCH(QString, target);
    const QString path = Root->FilePath(u"shared/"_s + target);
    // Only the parent is made here; the export creates the set folder or the set file itself.
    QDir().mkpath(Root->FilePath(u"shared"_s));
    QString out;
    QString err;
    QTextStream outStream(&out);
    QTextStream errStream(&err);
    // The four recitations in the expected line are the three prayers and S1. The strings can be
    // read while the streams are still alive, because a stream on a QString writes straight into
    // it.
    QCOMPARE(RunExportCommand(path, {u"Namaz duaları"_s, u"Ali Hoca"_s, {}}, *Teacher, Sound, *Settings, QDate(2026, 12, 18),
                              {outStream, errStream, false}),
             0);
    QVERIFY2(err.isEmpty(), qPrintable(err));
    QCOMPARE(out, u"Set yazıldı: Namaz duaları — Ali Hoca (4 okunuş): "_s + path + u'\n');
    // The details are remembered for the next set.
    QCOMPARE(RememberedSetDetails(*Settings).Reciter, u"Ali Hoca"_s);

    if (target == u"set") {
        QStringList names = QDir(path).entryList(QDir::Files | QDir::Hidden);
        // Sorted by character code, which puts the capital S of S1.mp3 before the lower-case
        // names.
        names.sort();
        QCOMPARE(names, (QStringList{u"S1.mp3"_s, u"dsbhnk.mp3"_s, u"semia.mp3"_s, u"set.json"_s, u"tekbir.mp3"_s}));
        QString problem;
        const std::optional<SetManifest> manifest = ReadSetFolder(path, {}, problem);
        QVERIFY2(manifest, qPrintable(problem));
        QCOMPARE(manifest->Created, QDate(2026, 12, 18));
        for (const SetFile &file : manifest->Files) {
            // Dropping the four characters of ".mp3" turns the file name into the library's name:
            // tekbir.mp3 becomes tekbir.
            QCOMPARE(file.Sha256, Sha(ReadFile(Teacher->OwnPath(file.Name.chopped(4)))));
            QCOMPARE(file.Origin, file.Name == u"S1.mp3" ? u"downloaded"_s : u"recorded"_s);
        }
        QCOMPARE(manifest->Files[0].Name, u"tekbir.mp3"_s);
        // 22050 samples at 44100 a second make 0.5 seconds; the comparison allows 10 ms either
        // way.
        QVERIFY(qAbs(manifest->Files[0].Seconds - 0.5) < 0.01);
    }

    QString taken;
    QString told;
    // Nothing has to be forced here, since the student has no recordings of their own yet.
    QCOMPARE(ImportCommand(path, false, taken, told), 0);
    QVERIFY2(told.isEmpty(), qPrintable(told));
    QVERIFY2(taken.startsWith(u"Set: Namaz duaları — Ali Hoca\nYapıldı:\n  Tekbir: Allâhü ekber (tekbir)\n"_s), qPrintable(taken));
    for (const QString &name : Prayers + QStringList{u"S1"_s}) {
        QCOMPARE(ReadFile(Student->OwnPath(name)), ReadFile(Teacher->OwnPath(name)));
        // S1 is checked too: the teacher had it as a download, but for the student its origin is
        // the set.
        QCOMPARE(Student->OriginOf(name), RecitationOrigin::FromSet(u"Namaz duaları — Ali Hoca"_s));
    }
    // Nothing of an unpacked set file stays in the cache.
    QVERIFY(Tree(Downloads.SetsRoot()).isEmpty());
}

// The user's own recordings are replaced only when the user agreed (--force); the summary says
// what was kept.
void SetsTest::ownRecordingsKeptUnlessAgreed()
{
    const QString folder = ExportedFolder();
    QVERIFY(!folder.isEmpty());
    QVERIFY(QDir().mkpath(Student->OwnFolder()));
    // Two seconds against the teacher's half second, so the two files cannot have the same bytes.
    // No origin is recorded for it, and the import still has to treat it as the user's own.
    QVERIFY(WriteToneMp3(Student->OwnPath(u"tekbir"_s), Rate, 1, Rate * 2));
    const QByteArray own = ReadFile(Student->OwnPath(u"tekbir"_s));
    QString out;
    QString err;
    // Keeping a recording is not a failure: the command still ends with 0.
    QCOMPARE(ImportCommand(folder, false, out, err), 0);
    QVERIFY2(out.contains(u"Korundu (kendi kayıtlarınız; yerlerine içe aktarmak için --force):\n"
                          u"  Tekbir: Allâhü ekber (tekbir): kendi kaydınız olduğu için korundu\n"_s),
             qPrintable(out));
    QCOMPARE(ReadFile(Student->OwnPath(u"tekbir"_s)), own);
    QCOMPARE(ImportCommand(folder, true, out, err), 0);
    QCOMPARE(ReadFile(Student->OwnPath(u"tekbir"_s)), ReadFile(Teacher->OwnPath(u"tekbir"_s)));
}

void SetsTest::exportCancelledLeavesNothing_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<int>("cancelAfter");
    // The number is how many files are done when the cancel comes; with four files, 0 is before
    // the first is finished and 3 is during the last.
    QTest::newRow("folder, at the first file") << u"set"_s << 0;
    QTest::newRow("folder, at the last file") << u"set"_s << 3;
    QTest::newRow("set file, at the first file") << u"set.zip"_s << 0;
    QTest::newRow("set file, at the last file") << u"set.zip"_s << 3;
}

// A cancel at any file leaves the place as it was: no folder, no set file, no temporary file.
void SetsTest::exportCancelledLeavesNothing()
{
    QFETCH(QString, target);
    QFETCH(int, cancelAfter);
    const QString shared = Root->FilePath(u"shared"_s);
    QVERIFY(QDir().mkpath(shared));
    // The callback has to cancel the very control it is passed to, which does not exist yet when
    // the lambda is written. The pointer is filled in before Run(), where the callback is first
    // needed.
    JobControl *self = nullptr;
    JobControl control(u"Set yazılıyor"_s, u"dosya"_s, [&](const JobProgress &progress) {
        // Total == 4 picks out the writing of the teacher's four files from the pass over 27, and
        // the .mp3 ending leaves out other files such as set.json.
        if (progress.Stage == u"Set yazılıyor" && progress.Name.endsWith(u".mp3") && progress.Done == cancelAfter
            && progress.Total == 4)
            self->Cancel();
    });
    self = &control;
    // The description of the 27 files comes first; count only the writing.
    const SetExportReport report =
        SetExport(*Teacher, Sound, QDir(shared).filePath(target), {u"T"_s, u"R"_s, {}}, QDate(2026, 12, 18)).Run(control);
    // A cancel is reported through its own flag and leaves Problem empty, so it cannot be mistaken
    // for an error.
    QVERIFY(report.Cancelled);
    QVERIFY(report.Problem.isEmpty());
    QCOMPARE(Tree(shared), (QMap<QString, QByteArray>()));
}

void SetsTest::exportTargets_data()
{
    QTest::addColumn<QString>("prepare");
    QTest::addColumn<QString>("target");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("sentence");
    // Status 2 stands for a target that cannot be used, 1 for a teacher with nothing to share and
    // 0 for success. The sentences are only beginnings, since the text goes on after them.
    QTest::newRow("a folder with other files") << u"notes"_s << u"shared"_s << 2
                                               << u"Klasör boş değil ve bir set de değil; başka bir klasör seçin: "_s;
    QTest::newRow("a file for the folder") << u"file"_s << u"shared/notes.txt"_s << 2 << u"Bu bir klasör değil: "_s;
    QTest::newRow("no folder for the set file") << QString() << u"nowhere/set.zip"_s << 2 << u"Klasör bulunamadı: "_s;
    QTest::newRow("nothing to share") << u"empty teacher"_s << u"shared/set"_s << 1 << u"Paylaşılacak okunuş yok: "_s;
    QTest::newRow("an earlier set is replaced") << u"earlier set"_s << u"shared/set"_s << 0 << QString();
}

// Where a set can and cannot go, the command's status and its one sentence; the user's files stay.
void SetsTest::exportTargets()
{
    QFETCH(QString, prepare);
    QFETCH(QString, target);
    QFETCH(int, status);
    QFETCH(QString, sentence);
    const QString shared = Root->FilePath(u"shared"_s);
    QVERIFY(QDir().mkpath(shared));
    if (prepare == u"notes" || prepare == u"file")
        QVERIFY(WriteFile(QDir(shared).filePath(u"notes.txt"_s), "notlar"));
    // Removing all four leaves the teacher with no recitation of their own.
    if (prepare == u"empty teacher")
        for (const QString &name : Prayers + QStringList{u"S1"_s})
            QVERIFY(Teacher->RemoveOwn(name));
    // The earlier set holds four files and sits at the very target of this row. With semia removed
    // the new one must hold three, so a manifest left from the first export would be noticed by
    // its count.
    if (prepare == u"earlier set") {
        QVERIFY(!ExportedFolder().isEmpty());
        QVERIFY(Teacher->RemoveOwn(u"semia"_s));
    }
    // Taken after the preparation, so that only what the export command does can make a
    // difference.
    const QMap<QString, QByteArray> before = Tree(shared);
    QString out;
    QString err;
    QTextStream outStream(&out);
    QTextStream errStream(&err);
    const QString path = Root->FilePath(target);
    QCOMPARE(RunExportCommand(path, {u"T"_s, u"R"_s, {}}, *Teacher, Sound, *Settings, QDate(2026, 12, 18),
                              {outStream, errStream, false}),
             status);
    if (status == 0) {
        QString problem;
        const std::optional<SetManifest> manifest = ReadSetFolder(path, {}, problem);
        QVERIFY2(manifest, qPrintable(problem));
        QCOMPARE(manifest->Files.size(), 3);
        return;
    }
    // A single line break proves that one sentence was printed and no more.
    QVERIFY2(err.startsWith(sentence) && err.count(u'\n') == 1, qPrintable(err));
    QCOMPARE(Tree(shared), before);
}

void SetsTest::badSetsAreRefused_data()
{
    // The fault is a key that the test body reads: "name " is followed by the name to put in, a
    // key starting with "zip" builds a set file, and the others match a branch word for word. A
    // new row with a new key needs its own branch.
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("sentence");
    // A set folder whose manifest or files are wrong.
    QTest::newRow("name outside the set: ../x.mp3") << u"name ../x.mp3"_s
                                                    << u"Set, okunuşlardan olmayan bir dosya adı veriyor: ../x.mp3"_s;
    QTest::newRow("name outside the set: /etc/passwd")
        << u"name /etc/passwd"_s << u"Set, okunuşlardan olmayan bir dosya adı veriyor: /etc/passwd"_s;
    QTest::newRow("name outside the set: evil.so") << u"name evil.so"_s
                                                   << u"Set, okunuşlardan olmayan bir dosya adı veriyor: evil.so"_s;
    QTest::newRow("checksum does not match")
        << u"checksum"_s << u"tekbir.mp3 setin yazdığı dosya değil (sağlama toplamı tutmuyor); set kullanılmadı."_s;
    QTest::newRow("file does not decode") << u"noise"_s << u"tekbir.mp3 bir ses dosyası değil; set kullanılmadı."_s;
    QTest::newRow("file over 20 MB") << u"big file"_s << u"tekbir.mp3 20 MB sınırını aşıyor; set kullanılmadı."_s;
    QTest::newRow("a link in the set") << u"link"_s << u"Setteki tekbir.mp3 bir bağlantı; set kullanılmadı."_s;
    QTest::newRow("a file the manifest counts is missing") << u"missing"_s
                                                           << u"Sette semia.mp3 yok, ama set.json onu sayıyor."_s;
    QTest::newRow("manifest not JSON") << u"not json"_s
                                       << u"Setin set.json dosyası okunamıyor; dosya bozuk ya da bir set değil."_s;
    QTest::newRow("another format") << u"format 2"_s << u"Bu setin biçimi (2) bu VELOR sürümünce bilinmiyor."_s;
    // A set file whose entries are wrong.
    QTest::newRow("entry with a folder path") << u"zip folder path"_s
                                              << u"Set dosyasında klasör yolu olan bir kayıt var (../tekbir.mp3); set kullanılmadı."_s;
    QTest::newRow("entry with an absolute path")
        << u"zip absolute"_s << u"Set dosyasında mutlak yollu bir kayıt var (/tmp/tekbir.mp3); set kullanılmadı."_s;
    QTest::newRow("entry that is a link") << u"zip link"_s << u"Set dosyasında bir bağlantı var (tekbir.mp3); set kullanılmadı."_s;
    QTest::newRow("entry outside the set") << u"zip evil.so"_s
                                           << u"Set dosyasında okunuşlardan olmayan bir dosya var (evil.so); set kullanılmadı."_s;
    QTest::newRow("zip bomb: one entry") << u"zip bomb"_s << u"tekbir.mp3 açıldığında 20 MB sınırını aşıyor; set kullanılmadı."_s;
    QTest::newRow("zip bomb: the whole set") << u"zip bomb set"_s << u"Set açıldığında 200 MB sınırını aşıyor; set kullanılmadı."_s;
    QTest::newRow("not a zip") << u"zip noise"_s << u"bozuk.zip bir set dosyası değil (zip olarak açılamıyor)."_s;
}

// Each bad set: the import command says one sentence and exits with 1; nothing is written
// anywhere but the cache, and the student's own recitations are unchanged.
void SetsTest::badSetsAreRefused()
{
    QFETCH(QString, fault);
    QFETCH(QString, sentence);
    const QString folder = ExportedFolder();
    QVERIFY(!folder.isEmpty());
    const QString manifestPath = QDir(folder).filePath(u"set.json"_s);
    QJsonObject manifest = QJsonDocument::fromJson(ReadFile(manifestPath)).object();
    QJsonArray files = manifest.value(u"files"_s).toArray();
    // JSON values are copies, so the changed file goes back into the array, the array into the
    // manifest and the manifest to disk. Index 0 is tekbir.mp3, the file that the expected
    // sentences name.
    const auto setFile = [&](int index, const QString &key, const QJsonValue &value) {
        QJsonObject file = files[index].toObject();
        file.insert(key, value);
        files[index] = file;
        manifest.insert(u"files"_s, files);
        QVERIFY(WriteFile(manifestPath, QJsonDocument(manifest).toJson()));
    };
    const QString tekbir = QDir(folder).filePath(u"tekbir.mp3"_s);
    QString source = folder;
    if (fault.startsWith(u"name "))
        setFile(0, u"name"_s, fault.mid(5));
    else if (fault == u"checksum")
        QVERIFY(WriteFile(tekbir, ReadFile(tekbir) + "x"));
    else if (fault == u"noise" || fault == u"big file") {
        // The big file has 20971521 bytes, one more than 20 MiB.
        const QByteArray bytes = fault == u"noise" ? NotAnMp3() : QByteArray(20 * 1024 * 1024 + 1, '\x55');
        QVERIFY(WriteFile(tekbir, bytes));
        // The checksum is brought up to date with the new bytes; otherwise the set would be
        // refused for the checksum before its size or sound mattered.
        setFile(0, u"sha256"_s, QString::fromLatin1(Sha(bytes)));
    } else if (fault == u"link") {
        QVERIFY(QFile::remove(tekbir));
        // The link leads to the teacher's file, whose bytes match the manifest, so being a link is
        // the one thing wrong with it.
        QVERIFY(QFile::link(Teacher->OwnPath(u"tekbir"_s), tekbir));
    } else if (fault == u"missing") {
        QVERIFY(QFile::remove(QDir(folder).filePath(u"semia.mp3"_s)));
    } else if (fault == u"not json") {
        QVERIFY(WriteFile(manifestPath, "<html>Oturum açın</html>"));
    } else if (fault == u"format 2") {
        manifest.insert(u"format"_s, 2);
        QVERIFY(WriteFile(manifestPath, QJsonDocument(manifest).toJson()));
    } else if (fault.startsWith(u"zip")) {
        source = Root->FilePath(u"shared/bozuk.zip"_s);
        const QByteArray sound = ReadFile(tekbir);
        const QByteArray json = ReadFile(manifestPath);
        // Each built zip starts with the valid manifest from the export, so the refusal has to
        // come from the entry added after it.
        QList<Entry> entries{Plain("set.json", json)};
        if (fault == u"zip folder path")
            entries << Plain("../tekbir.mp3", sound);
        else if (fault == u"zip absolute")
            entries << Plain("/tmp/tekbir.mp3", sound);
        else if (fault == u"zip link")
            entries << Link("tekbir.mp3", "/etc/passwd");
        else if (fault == u"zip evil.so")
            entries << Plain("evil.so", sound);
        else if (fault == u"zip bomb")
            entries << Bomb("tekbir.mp3", 30LL * 1024 * 1024);
        else if (fault == u"zip bomb set")
            for (const char *name : {"tekbir.mp3", "dsbhnk.mp3", "euzu.mp3", "s0fatiha.mp3", "S1.mp3", "S2.mp3", "S3.mp3",
                                     "S4.mp3", "S5.mp3", "S6.mp3", "S7.mp3"})
                entries << Bomb(name, 19LL * 1024 * 1024);
        if (fault == u"zip noise")
            QVERIFY(WriteFile(source, NotAnMp3()));
        else
            QVERIFY(WriteZip(source, entries));
    }

    // The student gets a recording of their own, so there is something that a refused import could
    // have harmed.
    QVERIFY(QDir().mkpath(Student->OwnFolder()));
    QVERIFY(WriteToneMp3(Student->OwnPath(u"S2"_s), Rate, 1, Rate));
    QVERIFY(Student->RecordOrigin(u"S2"_s, RecitationOrigin::Recorded()));
    const QString cache = Root->FilePath(u"student/cache"_s);
    const auto outsideCache = [&] {
        // Snapshot of the whole test folder without the cache, which the import may use while it
        // checks a set. erase() returns the next entry, so the loop steps forward by itself only
        // when it keeps one.
        QMap<QString, QByteArray> tree = Tree(Root->Path());
        for (auto file = tree.begin(); file != tree.end();)
            file = file.key().startsWith(u"student/cache/") ? tree.erase(file) : std::next(file);
        return tree;
    };
    const QMap<QString, QByteArray> before = outsideCache();

    QString out;
    QString err;
    // Forced, so that the refusal comes from the set itself and not from a recording that is being
    // kept.
    QCOMPARE(ImportCommand(source, true, out, err), 1);
    QCOMPARE(err, sentence + u'\n');
    QVERIFY2(out.isEmpty(), qPrintable(out));
    QCOMPARE(outsideCache(), before);
    // What was unpacked for the check is gone again.
    QVERIFY(Tree(cache).isEmpty());
}

void SetsTest::setFromAServer_data()
{
    QTest::addColumn<QString>("path");
    // All three addresses are served from the same folder, which holds both the loose files and
    // the zip.
    QTest::newRow("the set's folder") << u"/data/"_s;
    QTest::newRow("the set's folder, without the final slash") << u"/data"_s;
    QTest::newRow("a set file") << u"/data/ali-hoca.zip"_s;
}

// A school serves the folder as it is, or the set file: one download takes it; a second one
// fetches nothing the cache has.
void SetsTest::setFromAServer()
{
    QFETCH(QString, path);
    const QString folder = ExportedFolder();
    QVERIFY(!folder.isEmpty());
    JobControl control;
    // The set file is written into the exported folder beside set.json, so one server can offer
    // both forms.
    QVERIFY(SetExport(*Teacher, Sound, QDir(folder).filePath(u"ali-hoca.zip"_s), {u"Namaz duaları"_s, u"Ali Hoca"_s, {}},
                      QDate(2026, 12, 18))
                .Run(control)
                .Succeeded());
    LocalHttpServer server(folder);
    QVERIFY(server.Listen());
    const DownloadReport report = Download(server.Url(path));
    QVERIFY2(report.Complete(), qPrintable(report.Problem));
    QCOMPARE(report.Set, u"Namaz duaları — Ali Hoca"_s);
    // The names come in the library's order, with S1 before semia, not in the order in which the
    // teacher's files were made.
    QCOMPARE(report.Import.Names(ImportOutcome::Kind::Made), (QStringList{u"tekbir"_s, u"dsbhnk"_s, u"S1"_s, u"semia"_s}));
    for (const QString &name : Prayers)
        QCOMPARE(Student->OriginOf(name), RecitationOrigin::FromSet(u"Namaz duaları — Ali Hoca"_s));
    // Counted after the first download. For a folder the second one may add a single request; a
    // set file is not downloaded again here.
    const qsizetype asked = server.Requests().size();
    if (!path.endsWith(u".zip")) {
        QVERIFY(Download(server.Url(path)).Complete());
        // Only the manifest is asked again: the files are in the cache under its checksums.
        QCOMPARE(server.Requests().size(), asked + 1);
    }
}

// A server that stops in the middle of a set's file: said so, nothing taken.
void SetsTest::serverStopsMidSet()
{
    const QString folder = ExportedFolder();
    QVERIFY(!folder.isEmpty());
    LocalHttpServer server(folder);
    QVERIFY(server.Listen());
    // The manifest and the other files are still answered normally, so the download is well under
    // way when semia.mp3 breaks off.
    server.SetAnswer(u"semia.mp3"_s, LocalHttpServer::Answer::Cut);
    const DownloadReport report = Download(server.Url(u"/data/"_s));
    QCOMPARE(report.Problem, u"Aktarım yarıda kesildi: sunucu semia.mp3 dosyasını gönderirken bağlantı koptu."_s);
    QVERIFY(report.Import.Outcomes.isEmpty());
    // The setup does not create the student's own folder, so its absence shows that no import
    // wrote there, not even for the files that had arrived whole.
    QVERIFY(!QFileInfo::exists(Student->OwnFolder()));
}

// Starts a QCoreApplication, which gives the downloads an event loop without needing a display.
// The moc file has to be included below because the Q_OBJECT class is defined in this source file
// and not in a header.
QTEST_GUILESS_MAIN(SetsTest)
#include "tst_sets.moc"
