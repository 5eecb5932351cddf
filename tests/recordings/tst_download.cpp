#include "platform/AudioModule.h"
#include "platform/NetworkModule.h"
#include "platform/ProgramModule.h"
#include "LocalHttpServer.h"
#include "SoundFiles.h"
#include "TestFolder.h"
#include "app/commands/DownloadCommand.h"
#include "knowledge/RecitationLibrary.h"
#include "recordings/VerseImport.h"
#include "recordings/download/RecitationDownload.h"
#include "recordings/download/Reciters.h"
#include "recordings/jobs/AudioJobs.h"

#include <QDir>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <sys/resource.h>

using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(LocalHttpServer::Answer)

namespace {

constexpr int Rate = 44100;
constexpr int VerseCount = 57;

// Every verse file the 13 recitations need, each a short tone.
void MakeServedVerses(const QString &folder)
{
    QDir().mkpath(folder);
    for (const QuranPiece &piece : QuranPieces())
        for (const QString &file : VerseFiles(piece))
            WriteToneMp3(folder + u'/' + file, Rate, 1, Rate / 4);
}

QStringList FilesIn(const QString &folder)
{
    QStringList files = QDir(folder).entryList(QDir::Files | QDir::Hidden);
    files.sort();
    return files;
}

// A cache folder holds whole verse files and nothing else: no temporary file, nothing that is not audio.
QString CacheFault(const QString &folder, SoundModule &sound)
{
    for (const QString &file : FilesIn(folder)) {
        if (!file.endsWith(u".mp3") || file.size() != 10)
            return u"stray file "_s + file;
        if (!DecodesAsAudio(QDir(folder).filePath(file), sound))
            return u"not audio: "_s + file;
    }
    return {};
}

// The verse files a server was asked for, as a set: after a redirect the same file is asked for
// twice. The address is first asked whether it holds a set (set.json).
QSet<QString> AskedFiles(const QStringList &requests)
{
    QSet<QString> files;
    for (const QString &path : requests)
        if (path.startsWith(u"/data/") && path != u"/data/set.json")
            files << path.mid(6);
    return files;
}

} // namespace

class DownloadTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cacheFolderStaysInside_data();
    void cacheFolderStaysInside();
    void cacheKeyedByTheWholeAddress_data();
    void cacheKeyedByTheWholeAddress();
    void anotherServerIsAskedItself();
    void addressWithoutVersesStopsEarly_data();
    void addressWithoutVersesStopsEarly();
    void transferBrokenOffIsSaidSo();
    void progressOnlyOnATerminal();
    void reciterOfAnAddress_data();
    void reciterOfAnAddress();
    void makesWhatTheServerGives_data();
    void makesWhatTheServerGives();
    void troubleLeavesRecitationsAlone_data();
    void troubleLeavesRecitationsAlone();
    void cancelThenResumeFromCache();
    void secondRunFetchesNothing();
    void commandLine();
    void networkModuleUnusable_data();
    void networkModuleUnusable();

private:
    DownloadReport Run(const QUrl &base, bool force = false, int cancelAfter = -1);
    DownloadReport RunThrough(NetworkModule &network, const QUrl &base, bool force = false, int cancelAfter = -1);
    // The command's status, once its download has ended in the event loop.
    int RunCommand(NetworkModule &network, const QString &address, bool force, QString &text, bool terminal = true);

    QString Served;
    QString Cache;
    std::unique_ptr<TestFolder> Root;
    std::unique_ptr<RecitationLibrary> Library;
    SoundModule Sound{ProgramModule::SearchFolders()};
    NetworkModule Network{ProgramModule::SearchFolders()};
    std::unique_ptr<LocalHttpServer> Server;
    TestFolder Verses;
    DownloadSettings Settings;
};

void DownloadTest::initTestCase()
{
    // Only the local server is ever asked, never through a proxy of the machine.
    qunsetenv("http_proxy");
    qunsetenv("HTTP_PROXY");
    qunsetenv("all_proxy");
    Served = Verses.FilePath(u"served"_s);
    MakeServedVerses(Served);
}

void DownloadTest::init()
{
    Root = std::make_unique<TestFolder>();
    Library = std::make_unique<RecitationLibrary>(Root->FilePath(u"own"_s), Root->FilePath(u"SES"_s));
    Server = std::make_unique<LocalHttpServer>(Served);
    QVERIFY(Server->Listen());
    Settings = DownloadSettings{Root->FilePath(u"cache"_s)};
    Cache = QDir(Settings.CacheRoot).filePath(CacheFolderName(Server->Url(u"/data/"_s)));
}

DownloadReport DownloadTest::Run(const QUrl &base, bool force, int cancelAfter)
{
    return RunThrough(Network, base, force, cancelAfter);
}

DownloadReport DownloadTest::RunThrough(NetworkModule &network, const QUrl &base, bool force, int cancelAfter)
{
    RecitationDownload download(ReciterAt(base), Settings, *Library, Sound, network);
    download.SetForce(force);
    QObject::connect(&download, &RecitationDownload::Progressed, &download, [&](const JobProgress &progress) {
        if (progress.Done == cancelAfter && progress.Stage == u"İndiriliyor")
            download.Cancel();
    });
    QSignalSpy finished(&download, &RecitationDownload::Finished);
    download.Start();
    // The timeout only bounds a failure; the download signals its end.
    if (!finished.wait(120000))
        return {u"no end"_s, false, {}, {}, 0};
    return finished.first().first().value<DownloadReport>();
}

void DownloadTest::cacheFolderStaysInside_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("folder");
    QTest::newRow("reciter") << u"https://everyayah.com/data/Alafasy_128kbps/"_s << u"Alafasy_128kbps"_s;
    QTest::newRow("no slash") << u"https://everyayah.com/data/Husary_128kbps"_s << u"Husary_128kbps"_s;
    QTest::newRow("parent") << u"http://okul.local/ses/../"_s << u"okul.local"_s;
    QTest::newRow("encoded parent") << u"http://okul.local/%2e%2e/"_s << u"okul.local"_s;
    QTest::newRow("encoded slash") << u"http://okul.local/a%2F..%2F..%2Fb/"_s << u"b"_s;
    QTest::newRow("hidden") << u"http://okul.local/.config/"_s << u"config"_s;
    QTest::newRow("spaces") << u"http://okul.local/Hafız Ali/"_s << u"Haf_z_Ali"_s;
    QTest::newRow("root only") << u"http://127.0.0.1:8080/"_s << u"127.0.0.1"_s;
}

void DownloadTest::cacheFolderStaysInside()
{
    QFETCH(QString, address);
    QFETCH(QString, folder);
    const QString name = CacheFolderName(QUrl(address));
    QVERIFY2(name.startsWith(folder + u'-') && name.size() == folder.size() + 13, qPrintable(name));
    const QString root = Root->FilePath(u"cache"_s);
    QCOMPARE(QFileInfo(QDir(root).filePath(name)).absolutePath(), QFileInfo(root).absoluteFilePath());
}

void DownloadTest::cacheKeyedByTheWholeAddress_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<bool>("same");
    QTest::newRow("another port") << u"http://127.0.0.1:8731/kari/"_s << u"http://127.0.0.1:8799/kari/"_s << false;
    QTest::newRow("another host") << u"http://okul.local/kari/"_s << u"http://ev.local/kari/"_s << false;
    QTest::newRow("another scheme") << u"http://okul.local/kari/"_s << u"https://okul.local/kari/"_s << false;
    QTest::newRow("another parent folder") << u"http://okul.local/a/kari/"_s << u"http://okul.local/b/kari/"_s << false;
    QTest::newRow("the final slash") << u"http://okul.local/kari"_s << u"http://okul.local/kari/"_s << true;
    QTest::newRow("the default port") << u"https://okul.local/kari/"_s << u"https://okul.local:443/kari/"_s << true;
}

// Two addresses share their verses only when they are the same folder of the same server.
void DownloadTest::cacheKeyedByTheWholeAddress()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(bool, same);
    QCOMPARE(CacheFolderName(QUrl(first)) == CacheFolderName(QUrl(second)), same);
}

// After a download from one server, the same folder name on a port where nothing listens is asked
// for itself: it fails, and nothing is made from the first server's verses.
void DownloadTest::anotherServerIsAskedItself()
{
    QVERIFY(Run(Server->Url(u"/data/"_s)).Complete());
    for (const QuranPiece &piece : QuranPieces())
        QVERIFY(Library->RemoveOwn(QLatin1String(piece.Name)));
    QUrl elsewhere = Server->Url(u"/data/"_s);
    elsewhere.setPort(9);
    const DownloadReport report = Run(elsewhere);
    QVERIFY(!report.Complete());
    QVERIFY2(report.Problem.startsWith(u"İnternete bağlanılamadı"_s), qPrintable(report.Problem));
    QVERIFY(report.Import.Outcomes.isEmpty());
    QVERIFY(FilesIn(Library->OwnFolder()).filter(u".mp3"_s).isEmpty());
}

void DownloadTest::addressWithoutVersesStopsEarly_data()
{
    QTest::addColumn<LocalHttpServer::Answer>("answer");
    QTest::addColumn<QString>("sentence");
    QTest::addColumn<int>("requests");
    QTest::newRow("a folder with no verse") << LocalHttpServer::Answer::NotFound
                                            << u"Bu adreste ne bir okuyucunun ayet dosyaları (001001.mp3 …) ne de bir set "
                                               u"(set.json) var: "_s
                                            << 4;
    // A captive portal or a wrong address answers every file with a page: the first answer tells.
    QTest::newRow("web pages for everything") << LocalHttpServer::Answer::Page
                                              << u"Bu adres ses dosyası değil, bir web sayfası gönderiyor: "_s << 1;
}

// An address that holds none of the files is said once, after a handful of requests, and nothing
// is made from nothing.
void DownloadTest::addressWithoutVersesStopsEarly()
{
    QFETCH(LocalHttpServer::Answer, answer);
    QFETCH(QString, sentence);
    QFETCH(int, requests);
    Server->SetAnswerForAll(answer);
    const DownloadReport report = Run(Server->Url(u"/data/"_s));
    QCOMPARE(report.Problem, sentence + Server->Url(u"/data/"_s).toDisplayString());
    QVERIFY(report.Import.Outcomes.isEmpty());
    // The question of a set and the first verses, not one request for each of the 57 verses; a
    // request sent again on a new connection counts once.
    const qsizetype asked = AskedFiles(Server->Requests()).size() + (Server->Requests().contains(u"/data/set.json"_s) ? 1 : 0);
    QVERIFY2(asked == requests, qPrintable(Server->Requests().join(u' ')));
    QVERIFY(!QFileInfo::exists(Library->OwnFolder()));

    // Pages where the verses should be, after a set.json the server does not have: the same.
    if (answer == LocalHttpServer::Answer::Page) {
        Server->SetAnswer(u"set.json"_s, LocalHttpServer::Answer::NotFound);
        const DownloadReport pages = Run(Server->Url(u"/data/"_s));
        QCOMPARE(pages.Problem, sentence + Server->Url(u"/data/"_s).toDisplayString());
        QVERIFY(pages.Import.Outcomes.isEmpty());
        QVERIFY2(CacheFault(Cache, Sound).isEmpty(), qPrintable(CacheFault(Cache, Sound)));
    }
}

// A server that stops in the middle of a file was reached: the transfer broke off.
void DownloadTest::transferBrokenOffIsSaidSo()
{
    Server->SetAnswer(u"105003.mp3"_s, LocalHttpServer::Answer::Cut);
    const DownloadReport report = Run(Server->Url(u"/data/"_s));
    QCOMPARE(report.Problem, u"Aktarım yarıda kesildi: sunucu 105003.mp3 dosyasını gönderirken bağlantı koptu."_s);
    QVERIFY(report.Import.Outcomes.isEmpty());
    QVERIFY(!QFileInfo::exists(QDir(Cache).filePath(u"105003.mp3"_s)));
    QVERIFY2(CacheFault(Cache, Sound).isEmpty(), qPrintable(CacheFault(Cache, Sound)));
}

// Into a file or a pipe the command writes the lines that stay: no progress, one line per
// recitation.
void DownloadTest::progressOnlyOnATerminal()
{
    Server->SetAnswer(u"001003.mp3"_s, LocalHttpServer::Answer::NotFound);
    Server->SetAnswer(u"001005.mp3"_s, LocalHttpServer::Answer::NotFound);
    QString text;
    QCOMPARE(RunCommand(Network, Server->Url(u"/data/"_s).toString(), false, text, false), 1);
    QVERIFY2(!text.contains(u'\r') && !text.contains(u"İndiriliyor"_s), qPrintable(text));
    QVERIFY2(text.contains(u"Atlandı:\n  Fâtiha (s0fatiha): 7 ayetten 2'si sunucuda yok (001003.mp3, 001005.mp3)\n"_s),
             qPrintable(text));
    QCOMPARE(text.count(u"sunucuda yok"_s), 1);
}

void DownloadTest::reciterOfAnAddress_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("origin");
    QTest::newRow("a reciter of the list") << u"https://everyayah.com/data/Husary_128kbps/"_s
                                           << u"Mahmûd Halîl el-Husarî"_s;
    QTest::newRow("without the last slash") << u"https://everyayah.com/data/Husary_128kbps"_s
                                            << u"Mahmûd Halîl el-Husarî"_s;
    QTest::newRow("another folder of the server") << u"https://everyayah.com/data/Husary_64kbps/"_s
                                                  << u"https://everyayah.com/data/Husary_64kbps/"_s;
    QTest::newRow("a school's copy") << u"http://okul.local/ses/Hafız Ali/"_s << u"http://okul.local/ses/Hafız Ali/"_s;
}

// Whom a download names as its recitations' origin: the reciter the list knows at the address,
// else the address.
void DownloadTest::reciterOfAnAddress()
{
    QFETCH(QString, address);
    QFETCH(QString, origin);
    QCOMPARE(ReciterAt(QUrl(address)).Origin(), origin);
}

void DownloadTest::makesWhatTheServerGives_data()
{
    QTest::addColumn<QString>("base");
    QTest::addColumn<QString>("oddFile");
    QTest::addColumn<LocalHttpServer::Answer>("oddAnswer");
    QTest::addColumn<QString>("skipped");
    QTest::addColumn<QString>("reason");

    QTest::newRow("full set") << u"/data/"_s << QString() << LocalHttpServer::Answer::File << QString() << QString();
    QTest::newRow("redirect") << u"/moved/"_s << QString() << LocalHttpServer::Answer::File << QString() << QString();
    QTest::newRow("one verse missing") << u"/data/"_s << u"113002.mp3"_s << LocalHttpServer::Answer::NotFound << u"S9"_s
                                       << u"5 ayetten 1'i sunucuda yok (113002.mp3)"_s;
    QTest::newRow("page instead of a verse") << u"/data/"_s << u"112003.mp3"_s << LocalHttpServer::Answer::Page << u"S8"_s
                                             << u"4 ayetten 1'i ses dosyası değil, sunucu başka bir şey gönderdi (112003.mp3)"_s;
}

void DownloadTest::makesWhatTheServerGives()
{
    QFETCH(QString, base);
    QFETCH(QString, oddFile);
    QFETCH(LocalHttpServer::Answer, oddAnswer);
    QFETCH(QString, skipped);
    QFETCH(QString, reason);
    if (!oddFile.isEmpty())
        Server->SetAnswer(oddFile, oddAnswer);
    Cache = QDir(Settings.CacheRoot).filePath(CacheFolderName(Server->Url(base)));

    const DownloadReport report = Run(Server->Url(base));
    QVERIFY2(report.Problem.isEmpty(), qPrintable(report.Problem));
    QVERIFY(!report.Cancelled);
    const QStringList made = report.Import.Names(ImportOutcome::Kind::Made);
    QCOMPARE(made.size(), skipped.isEmpty() ? 13 : 12);
    QCOMPARE(report.Complete(), skipped.isEmpty());
    for (const QString &name : made) {
        QVERIFY2(Library->SourceOf(name) == RecitationLibrary::Source::Own, qPrintable(name));
        QCOMPARE(Library->OriginOf(name), RecitationOrigin::DownloadedFrom(Server->Url(base).toDisplayString()));
    }
    if (!skipped.isEmpty()) {
        QCOMPARE(report.Import.Names(ImportOutcome::Kind::Skipped), QStringList{skipped});
        for (const ImportOutcome &outcome : report.Import.Outcomes)
            if (outcome.Name == skipped)
                QCOMPARE(outcome.Reason, reason);
        QVERIFY(!QFileInfo::exists(Library->OwnPath(skipped)));
    }
    // Every verse asked for, by a program that names itself.
    QCOMPARE(AskedFiles(Server->Requests()).size(), VerseCount);
    for (const QString &agent : Server->UserAgents())
        QVERIFY2(agent.startsWith(u"VELOR/") && agent.endsWith(u" (namaz rehberi)"), qPrintable(agent));
    QVERIFY2(CacheFault(Cache, Sound).isEmpty(), qPrintable(CacheFault(Cache, Sound)));
    QCOMPARE(FilesIn(Cache).size(), oddFile.isEmpty() ? VerseCount : VerseCount - 1);
}

void DownloadTest::troubleLeavesRecitationsAlone_data()
{
    QTest::addColumn<QString>("trouble");
    QTest::addColumn<QString>("sentence");
    QTest::newRow("server error") << u"500"_s << u"Sunucu hata verdi (HTTP 500); 107004.mp3 alınamadı."_s;
    QTest::newRow("server silent") << u"silent"_s << u"Sunucu 1 saniye içinde yanıt vermedi; "_s;
    QTest::newRow("no server") << u"closed"_s << u"İnternete bağlanılamadı; 127.0.0.1 adresine ulaşılamıyor."_s;
    QTest::newRow("cache not writable") << u"disk"_s << u".mp3, önbellek klasörüne ("_s;
}

void DownloadTest::troubleLeavesRecitationsAlone()
{
    QFETCH(QString, trouble);
    QFETCH(QString, sentence);
    QUrl base = Server->Url(u"/data/"_s);
    if (trouble == u"500") {
        Server->SetAnswer(u"107004.mp3"_s, LocalHttpServer::Answer::ServerError);
    } else if (trouble == u"silent") {
        // A short timeout against a server that never answers (but for the question of a set).
        Server->SetAnswerForAll(LocalHttpServer::Answer::Silence);
        Server->SetAnswer(u"set.json"_s, LocalHttpServer::Answer::NotFound);
        Settings.TimeoutMilliseconds = 200;
    } else if (trouble == u"closed") {
        Server.reset();
    }
    // An own recording from before stays as it was.
    QVERIFY(QDir().mkpath(Library->OwnFolder()));
    WriteToneMp3(Library->OwnPath(u"S1"_s), Rate, 1, Rate);
    const QByteArray before = ReadFile(Library->OwnPath(u"S1"_s));

    // A file size limit makes the cache's writes fail as a full disk would, also for root.
    rlimit saved{};
    QCOMPARE(getrlimit(RLIMIT_FSIZE, &saved), 0);
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    if (trouble == u"disk") {
        rlimit small = saved;
        small.rlim_cur = 512;
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
    }
    const DownloadReport report = Run(base, true);
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previousHandler);
    QVERIFY2(report.Problem.contains(sentence), qPrintable(report.Problem));
    QVERIFY(!report.Complete());
    QVERIFY(report.Import.Outcomes.isEmpty());
    QCOMPARE(FilesIn(Library->OwnFolder()), QStringList{u"S1.mp3"_s});
    QCOMPARE(ReadFile(Library->OwnPath(u"S1"_s)), before);
    QVERIFY2(CacheFault(Cache, Sound).isEmpty(), qPrintable(CacheFault(Cache, Sound)));
    if (trouble == u"silent") {
        // Three requests at most at a time: the first to time out stops the rest.
        QCOMPARE(AskedFiles(Server->Requests()).size(), 3);
        QVERIFY(FilesIn(Cache).isEmpty());
    }
}

void DownloadTest::cancelThenResumeFromCache()
{
    const DownloadReport cancelled = Run(Server->Url(u"/data/"_s), false, 10);
    QVERIFY(cancelled.Cancelled);
    QVERIFY(cancelled.Problem.isEmpty());
    QVERIFY(!cancelled.Complete());
    QVERIFY(FilesIn(Library->OwnFolder()).isEmpty());
    QVERIFY2(CacheFault(Cache, Sound).isEmpty(), qPrintable(CacheFault(Cache, Sound)));
    const qsizetype cached = FilesIn(Cache).size();
    QVERIFY2(cached >= 10 && cached < VerseCount, qPrintable(QString::number(cached)));

    const QStringList cachedFiles = FilesIn(Cache);
    const qsizetype askedBefore = Server->Requests().size();
    const DownloadReport resumed = Run(Server->Url(u"/data/"_s));
    QVERIFY2(resumed.Complete(), qPrintable(resumed.Problem));
    QCOMPARE(resumed.Import.Names(ImportOutcome::Kind::Made).size(), 13);
    // Only what the cache lacked was asked for again.
    const QSet<QString> askedAgain = AskedFiles(Server->Requests().mid(askedBefore));
    QCOMPARE(askedAgain.size(), VerseCount - cached);
    for (const QString &file : cachedFiles)
        QVERIFY2(!askedAgain.contains(file), qPrintable(file));
}

void DownloadTest::secondRunFetchesNothing()
{
    QVERIFY(Run(Server->Url(u"/data/"_s)).Complete());
    const qsizetype asked = Server->Requests().size();

    // What a download made is no recording of the user's: made again from the cache, unasked.
    const DownloadReport again = Run(Server->Url(u"/data/"_s));
    QVERIFY(again.Complete());
    QCOMPARE(again.Import.Names(ImportOutcome::Kind::Made).size(), 13);
    const DownloadReport forced = Run(Server->Url(u"/data/"_s), true);
    QCOMPARE(forced.Import.Names(ImportOutcome::Kind::Made).size(), 13);
    QCOMPARE(Server->Requests().size(), asked);
}

int DownloadTest::RunCommand(NetworkModule &network, const QString &address, bool force, QString &text, bool terminal)
{
    QTextStream out(&text);
    QTextStream err(&text);
    CommandOutcome outcome = StartDownloadCommand(address, force, *Library, Sound, network, Settings, {out, err, terminal});
    if (const int *status = std::get_if<int>(&outcome))
        return *status;
    const std::unique_ptr<RunningCommand> &download = std::get<std::unique_ptr<RunningCommand>>(outcome);
    QSignalSpy ended(download.get(), &RunningCommand::Ended);
    // The timeout only bounds a failure; the command signals its end.
    if (!ended.wait(120000))
        return -1;
    return ended.first().first().toInt();
}

void DownloadTest::commandLine()
{
    const auto run = [&](const QString &address, bool force, QString &text) { return RunCommand(Network, address, force, text); };
    for (const QString &wrong : {QString(), u"ftp://127.0.0.1/data/"_s, u"data"_s}) {
        QString told;
        QCOMPARE(run(wrong, false, told), 2);
        QCOMPARE(told, u"Adres, ayet dosyalarının (001001.mp3 …) ya da bir setin bulunduğu bir http:// ya da https:// "
                       u"adresi olmalı: "_s + wrong + u'\n');
    }
    QVERIFY(Server->Requests().isEmpty());

    Server->SetAnswer(u"113002.mp3"_s, LocalHttpServer::Answer::NotFound);
    QString partly;
    QCOMPARE(run(Server->Url(u"/data/"_s).toString(), false, partly), 1);
    QVERIFY2(partly.contains(u"İndiriliyor: 57/57 dosya"_s), qPrintable(partly));
    QVERIFY2(partly.contains(u"Okunuşlar yapılıyor: 52/52 dosya"_s), qPrintable(partly));
    QVERIFY2(partly.contains(u"Yapıldı:\n  Fâtiha (s0fatiha)\n"_s), qPrintable(partly));
    QVERIFY2(partly.contains(u"Atlandı:\n  Felak sûresi (S9): 5 ayetten 1'i sunucuda yok (113002.mp3)\n"_s), qPrintable(partly));
    // An address of no reciter of the list names itself as the recitations' origin.
    QCOMPARE(Library->OriginOf(u"s0fatiha"_s), RecitationOrigin::DownloadedFrom(Server->Url(u"/data/"_s).toDisplayString()));

    Server->SetAnswer(u"113002.mp3"_s, LocalHttpServer::Answer::File);
    QString whole;
    QCOMPARE(run(Server->Url(u"/data/"_s).toString(), true, whole), 0);
    QVERIFY2(whole.contains(u"Yapıldı:\n  Fâtiha (s0fatiha)\n"_s) && !whole.contains(u"Atlandı"_s), qPrintable(whole));
    QString kept;
    QCOMPARE(run(Server->Url(u"/data/"_s).toString(), false, kept), 0);
    QVERIFY2(kept.contains(u"Yapıldı:\n  Fâtiha (s0fatiha)\n"_s) && !kept.contains(u"Korundu"_s), qPrintable(kept));

    Server.reset();
    QString offline;
    QCOMPARE(run(u"http://127.0.0.1:9/elsewhere/"_s, false, offline), 1);
    QVERIFY2(offline.contains(u"İnternete bağlanılamadı"_s), qPrintable(offline));
}

void DownloadTest::networkModuleUnusable_data()
{
    QTest::addColumn<QByteArray>("contents");
    QTest::newRow("absent") << QByteArray();
    QTest::newRow("not a library") << QByteArray("ELF? no, a page of text");
    QTest::newRow("a library without the entry") << ReadFile(u"/lib/x86_64-linux-gnu/libz.so.1"_s);
}

// Without a usable network module a download stops with one Turkish sentence (the details in the
// log), asks no server and leaves the user's recordings alone, in the window's way and the
// command's; what the cache already holds is made without the module.
void DownloadTest::networkModuleUnusable()
{
    QFETCH(QByteArray, contents);
    QTemporaryDir modules;
    if (!contents.isEmpty()) {
        QFile module(QDir(modules.path()).filePath(NetworkModule::FileName()));
        QVERIFY(module.open(QIODevice::WriteOnly) && module.write(contents) == contents.size());
    }
    NetworkModule unusable({modules.path()});
    QVERIFY(QDir().mkpath(Library->OwnFolder()));
    WriteToneMp3(Library->OwnPath(u"S1"_s), Rate, 1, Rate);
    const QByteArray before = ReadFile(Library->OwnPath(u"S1"_s));

    const QString sentence = u"İndirme modülü bulunamadı ya da bozuk; VELOR yeniden kurulmalı."_s;
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"^No module .*"_s));
    QTest::ignoreMessage(QtWarningMsg, "No network module: nothing can be downloaded");
    const DownloadReport report = RunThrough(unusable, Server->Url(u"/data/"_s), true);
    QCOMPARE(report.Problem, sentence);
    QVERIFY(!report.Complete());
    QVERIFY(report.Import.Outcomes.isEmpty());
    QCOMPARE(ReadFile(Library->OwnPath(u"S1"_s)), before);
    QString told;
    QCOMPARE(RunCommand(unusable, Server->Url(u"/data/"_s).toString(), true, told), 1);
    QVERIFY2(told.contains(sentence + u" Okunuşlara dokunulmadı"_s), qPrintable(told));
    QVERIFY(Server->Requests().isEmpty());
    QCOMPARE(FilesIn(Library->OwnFolder()), QStringList{u"S1.mp3"_s});

    // Every verse in the cache: nothing to fetch, so nothing needs the network.
    QVERIFY(Run(Server->Url(u"/data/"_s)).Complete());
    const qsizetype asked = Server->Requests().size();
    QVERIFY(RunThrough(unusable, Server->Url(u"/data/"_s), true).Complete());
    QCOMPARE(Server->Requests().size(), asked);
}

QTEST_GUILESS_MAIN(DownloadTest)
#include "tst_download.moc"
