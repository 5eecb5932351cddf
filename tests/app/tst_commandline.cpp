#include "SoundFiles.h"
#include "TestFolder.h"
#include "platform/DataFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QtTest>

using namespace Qt::StringLiterals;

// The built program run as a user runs it from a terminal: in a folder of the user's, with no
// display at all, its output and exit status read back. Paths in a row's arguments and expected
// line may name the test's folder as WORK.
class TestCommandLine : public QObject {
    Q_OBJECT

public:
    enum class Stream { Out, Err };
    Q_ENUM(Stream)

private:
    TestFolder Root;

    QString Work() const { return Root.FilePath(u"work"_s); }
    QString OwnFolder() const { return Root.FilePath(u"data/velor/SES"_s); }

    // The environment of a terminal without a display; the user's data lies in the test's folder.
    QProcessEnvironment Terminal() const
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const QString &name : {u"DISPLAY"_s, u"WAYLAND_DISPLAY"_s, u"QT_QPA_PLATFORM"_s, u"VELOR_DATA_DIR"_s})
            environment.remove(name);
        environment.insert(u"XDG_DATA_HOME"_s, Root.FilePath(u"data"_s));
        environment.insert(u"HOME"_s, Root.FilePath(u"home"_s));
        return environment;
    }

    struct Result {
        int Status = -1;
        QString Out;
        QString Err;
    };

    Result Run(const QString &program, const QStringList &arguments, const QString &folder)
    {
        QProcess process;
        process.setProcessEnvironment(Terminal());
        process.setWorkingDirectory(folder);
        process.start(program, arguments);
        if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit)
            return {};
        return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
                QString::fromUtf8(process.readAllStandardError())};
    }

    static QString Usage()
    {
        return u"Kullanım: velor [--import-recitations KLASÖR [--force] | --download-recitations ADRES [--force] | "
               u"--export-recitations YOL [--title BAŞLIK] [--reciter OKUYAN] [--license LİSANS] | "
               u"--recitations | --times [--city İL] "
               u"[--coords ENLEM,BOYLAM[,SAAT_DİLİMİ]] [--date YYYY-AA-GG] | --qibla [--city İL] "
               u"[--coords ENLEM,BOYLAM[,SAAT_DİLİMİ]] | --help | --version] [--verbose]"_s;
    }

    QString WithWork(QString text) const { return text.replace(u"WORK"_s, Work()); }

    // The folder `velor --help` names as holding the pictures and the installed recitations.
    static QString DataFolderOf(const Result &help)
    {
        const QStringList lines = help.Out.split(u'\n');
        const qsizetype files = lines.indexOf(u"Dosyalar / Files:"_s);
        return files >= 0 && files + 1 < lines.size() ? lines.at(files + 1).trimmed() : QString();
    }

    // A copy of the built program laid out as installed under `prefix`, with a res folder in the
    // data folder when `withPictures`. Gives the program's path.
    static QString InstallUnder(const QString &prefix, bool withPictures)
    {
        const QString programFolder = prefix + u"/" VELOR_INSTALL_LIBEXEC "/velor"_s;
        QDir().mkpath(programFolder);
        if (withPictures)
            QDir().mkpath(prefix + u"/" VELOR_INSTALL_DATA "/velor/res"_s);
        const QString program = programFolder + u"/velor"_s;
        QFile::copy(QStringLiteral(VELOR_PROGRAM), program);
        return program;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(Root.IsValid());
        QVERIFY(QDir().mkpath(Work() + u"/empty"_s));
        QVERIFY(WriteFile(Work() + u"/notes.txt"_s));
        // A reciter's set with one sura file: it makes the recitation of sura 112.
        QVERIFY(QDir().mkpath(Work() + u"/kari"_s));
        QVERIFY(WriteToneMp3(Work() + u"/kari/112.mp3"_s, 44100, 1, 4410));
    }

    void answers_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<Stream>("stream");
        QTest::addColumn<QString>("firstLine");
        QTest::addColumn<int>("status");

        const QString usage = Usage();
        QTest::newRow("version") << QStringList{u"--version"_s} << Stream::Out << u"VELOR " VELOR_VERSION ""_s << 0;
        QTest::newRow("help") << QStringList{u"--help"_s} << Stream::Out << usage << 0;
        QTest::newRow("short help") << QStringList{u"-h"_s} << Stream::Out << usage << 0;
        QTest::newRow("unknown option") << QStringList{u"--bogus"_s} << Stream::Err
                                        << u"velor: Bilinmeyen seçenek 'bogus'."_s << 2;
        QTest::newRow("toolkit's option") << QStringList{u"-platform"_s, u"xcb"_s} << Stream::Err
                                          << u"velor: Bilinmeyen seçenek 'platform'."_s << 2;
        QTest::newRow("missing value") << QStringList{u"--import-recitations"_s} << Stream::Err
                                       << u"velor: '--import-recitations' sonrası değer eksik."_s << 2;
        QTest::newRow("an option for the value") << QStringList{u"--import-recitations"_s, u"--force"_s} << Stream::Err
                                                 << u"velor: '--import-recitations' sonrası değer eksik."_s << 2;
        QTest::newRow("empty value") << QStringList{u"--import-recitations="_s} << Stream::Err
                                     << u"velor: '--import-recitations' sonrası değer eksik."_s << 2;
        QTest::newRow("value for a plain option") << QStringList{u"--recitations=x"_s} << Stream::Err
                                                  << u"velor: '--recitations' sonrası beklenmeyen değer."_s << 2;
        QTest::newRow("qualifier alone") << QStringList{u"--force"_s} << Stream::Err
                                         << u"velor: --force yalnızca --import-recitations, --download-recitations ile verilir."_s << 2;
        QTest::newRow("two commands") << QStringList{u"--recitations"_s, u"--version"_s} << Stream::Err
                                      << u"velor: --recitations ile --version birlikte verilemez."_s << 2;
        QTest::newRow("stray argument") << QStringList{u"kari"_s} << Stream::Err << u"velor: Beklenmeyen değer: kari"_s << 2;
        QTest::newRow("relative folder not there")
            << QStringList{u"--import-recitations"_s, u"./set"_s} << Stream::Err << u"Klasör bulunamadı: ./set"_s << 2;
        QTest::newRow("absolute folder not there")
            << QStringList{u"--import-recitations"_s, u"WORK/set"_s} << Stream::Err << u"Klasör bulunamadı: WORK/set"_s << 2;
        QTest::newRow("a file for the folder") << QStringList{u"--import-recitations"_s, u"notes.txt"_s} << Stream::Err
                                               << u"Bu bir klasör değil: notes.txt"_s << 2;
        QTest::newRow("times of a province") << QStringList{u"--times"_s, u"--city"_s, u"Ankara"_s, u"--date"_s, u"2026-10-25"_s}
                                             << Stream::Out << u"İmsak 05:39"_s << 0;
        QTest::newRow("times by coordinates") << QStringList{u"--times"_s, u"--coords=39.9334,32.8597"_s, u"--date=2026-10-25"_s}
                                              << Stream::Out << u"İmsak 05:39"_s << 0;
        QTest::newRow("times without a place") << QStringList{u"--times"_s} << Stream::Err
                                               << u"Yer verilmedi: --city İL ya da --coords ENLEM,BOYLAM yazın."_s << 2;
        QTest::newRow("times, city without a name") << QStringList{u"--times"_s, u"--city"_s} << Stream::Err
                                                    << u"velor: '--city' sonrası değer eksik."_s << 2;
        QTest::newRow("times, latitude 91") << QStringList{u"--times"_s, u"--coords"_s, u"91,30"_s} << Stream::Err
                                            << u"Enlem -90 ile 90 derece arasında olmalı: 91"_s << 2;
        QTest::newRow("times, 30 February") << QStringList{u"--times"_s, u"--city"_s, u"İzmir"_s, u"--date"_s, u"2026-02-30"_s}
                                            << Stream::Err << u"Böyle bir gün yok: 2026-02-30"_s << 2;
        QTest::newRow("city without times") << QStringList{u"--city"_s, u"Ankara"_s} << Stream::Err
                                            << u"velor: --city yalnızca --times, --qibla ile verilir."_s << 2;
        QTest::newRow("qibla of a province") << QStringList{u"--qibla"_s, u"--city"_s, u"İstanbul"_s} << Stream::Out
                                             << u"Kıble: 152° — güneydoğu"_s << 0;
        QTest::newRow("qibla by coordinates") << QStringList{u"--qibla"_s, u"--coords"_s, u"51.5074,-0.1278"_s}
                                              << Stream::Out << u"Kıble: 119° — güneydoğu"_s << 0;
        QTest::newRow("qibla of an unknown province") << QStringList{u"--qibla"_s, u"--city"_s, u"Atlantis"_s}
                                                      << Stream::Err << u"Böyle bir il bilinmiyor: \"Atlantis\""_s << 2;
        QTest::newRow("qibla, longitude 181") << QStringList{u"--qibla"_s, u"--coords"_s, u"40,181"_s} << Stream::Err
                                              << u"Boylam -180 ile 180 derece arasında olmalı: 181"_s << 2;
        QTest::newRow("qibla without a place") << QStringList{u"--qibla"_s} << Stream::Err
                                               << u"Yer verilmedi: --city İL ya da --coords ENLEM,BOYLAM yazın."_s << 2;
        QTest::newRow("qibla with a date") << QStringList{u"--qibla"_s, u"--city"_s, u"Ankara"_s, u"--date"_s, u"2026-10-25"_s}
                                           << Stream::Err << u"velor: --date yalnızca --times ile verilir."_s << 2;
        QTest::newRow("download without an address") << QStringList{u"--download-recitations"_s} << Stream::Err
                                                     << u"velor: '--download-recitations' sonrası değer eksik."_s << 2;
        QTest::newRow("download from a folder") << QStringList{u"--download-recitations"_s, u"./kari"_s} << Stream::Err
                                                << u"Adres, ayet dosyalarının (001001.mp3 …) ya da bir setin bulunduğu bir "
                                                   u"http:// ya da https:// adresi olmalı: ./kari"_s
                                                << 2;
        const QString noVerses = u"Klasörde ayet ya da sûre dosyası yok (SSSAAA.mp3 ya da SSS.mp3), bir set de yok (set.json): "_s;
        QTest::newRow("relative folder without verses")
            << QStringList{u"--import-recitations"_s, u"./empty"_s} << Stream::Err << noVerses + u"./empty"_s << 1;
        QTest::newRow("absolute folder without verses, forced")
            << QStringList{u"--import-recitations"_s, u"WORK/empty"_s, u"--force"_s} << Stream::Err
            << noVerses + u"WORK/empty"_s << 1;
    }

    // Every row runs without a display: none of these options may need one.
    void answers()
    {
        QFETCH(QStringList, arguments);
        QFETCH(Stream, stream);
        QFETCH(QString, firstLine);
        QFETCH(int, status);

        for (QString &argument : arguments)
            argument = WithWork(argument);
        const Result result = Run(QStringLiteral(VELOR_PROGRAM), arguments, Work());
        const QString &shown = stream == Stream::Out ? result.Out : result.Err;
        const QString &other = stream == Stream::Out ? result.Err : result.Out;
        QVERIFY2(result.Status == status, qPrintable(u"status %1: "_s.arg(result.Status) + result.Out + result.Err));
        QCOMPARE(shown.section(u'\n', 0, 0), WithWork(firstLine));
        QVERIFY2(other.isEmpty(), qPrintable(other));
        // A wrong command line says what is wrong in one line, then how the command is used.
        if (firstLine.startsWith(u"velor: "_s))
            QCOMPARE(shown.section(u'\n', 1), Usage() + u'\n');
    }

    void importsFromTheFolderTheUserNames_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::newRow("relative") << u"kari"_s;
        QTest::newRow("relative with a dot") << u"./kari"_s;
        QTest::newRow("absolute") << u"WORK/kari"_s;
    }

    void importsFromTheFolderTheUserNames()
    {
        QFETCH(QString, folder);
        QFile::remove(OwnFolder() + u"/S8.mp3"_s);
        const Result result = Run(QStringLiteral(VELOR_PROGRAM), {u"--import-recitations"_s, WithWork(folder)}, Work());
        QVERIFY2(result.Status == 0, qPrintable(result.Out + result.Err));
        QVERIFY2(result.Out.contains(u"Yapıldı:\n  İhlâs sûresi (S8)\n"_s), qPrintable(result.Out));
        QVERIFY2(QFileInfo(OwnFolder() + u"/S8.mp3"_s).isFile(), qPrintable(result.Out));
    }

    // The download goes on in the program's one event loop and ends it with its status: here no
    // server answers, so the summary says so and nothing was made (the log has the details).
    void downloadEndsTheProgramWithItsStatus()
    {
        const Result result = Run(QStringLiteral(VELOR_PROGRAM),
                                  {u"--download-recitations"_s, u"http://127.0.0.1:9/elsewhere/"_s}, Work());
        QVERIFY2(result.Status == 1, qPrintable(u"status %1: "_s.arg(result.Status) + result.Out + result.Err));
        QVERIFY2(result.Out.contains(u"İnternete bağlanılamadı; 127.0.0.1 adresine ulaşılamıyor."_s), qPrintable(result.Out));
        QVERIFY2(result.Out.endsWith(u"Klasör: "_s + OwnFolder() + u'\n'), qPrintable(result.Out));
    }

    // Where the program finds res and SES, from the place of the program alone.
    void findsItsDataFolder_data()
    {
        QTest::addColumn<QStringList>("folders");
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("expected");
        const QString installed = u"usr/libexec/velor"_s;
        QTest::newRow("pictures beside the program") << QStringList{u"stage/res"_s} << QStringList() << u"stage"_s << u"stage"_s;
        QTest::newRow("recitations beside the program")
            << QStringList{u"stage/SES"_s} << QStringList() << u"stage"_s << u"stage"_s;
        QTest::newRow("installed") << QStringList{installed, u"usr/share/velor/res"_s} << QStringList() << installed
                                   << u"usr/share/velor"_s;
        QTest::newRow("installed without data") << QStringList{installed} << QStringList() << installed << u"usr/share/velor"_s;
        QTest::newRow("a file named res is no folder")
            << QStringList{installed} << QStringList{installed + u"/res"_s} << installed << u"usr/share/velor"_s;
    }

    void findsItsDataFolder()
    {
        QFETCH(QStringList, folders);
        QFETCH(QStringList, files);
        QFETCH(QString, program);
        QFETCH(QString, expected);
        const TestFolder tree;
        for (const QString &folder : folders)
            QVERIFY(QDir(tree.Path()).mkpath(folder));
        for (const QString &name : files)
            QVERIFY(tree.Write(name));
        const QString root = QDir::cleanPath(tree.FilePath(expected));
        const DataFolder data = DataFolder::Find(tree.FilePath(program), u"../../share/velor"_s);
        QCOMPARE(data.Root(), root);
        QCOMPARE(data.Picture(u"k1"_s), root + u"/res/k1.jpg"_s);
        QCOMPARE(data.Recitations(), root + u"/SES"_s);
    }

    // The real program, staged and laid out as installed under a temporary prefix, run from a
    // folder of the user's that happens to hold a res folder of its own.
    void theProgramFindsItsDataFolderWhereverTheUserIs_data()
    {
        QTest::addColumn<QString>("layout");
        QTest::newRow("staged") << u"staged"_s;
        QTest::newRow("installed") << u"installed"_s;
        QTest::newRow("installed without pictures") << u"installed without pictures"_s;
    }

    void theProgramFindsItsDataFolderWhereverTheUserIs()
    {
        QFETCH(QString, layout);
        const TestFolder place;
        const QString user = place.FilePath(u"user"_s);
        QVERIFY(QDir().mkpath(user + u"/res"_s));
        QString program = QStringLiteral(VELOR_PROGRAM);
        QString expected = QFileInfo(program).absolutePath();
        if (layout.startsWith(u"installed"_s)) {
            const QString prefix = place.FilePath(u"prefix"_s);
            program = InstallUnder(prefix, layout == u"installed"_s);
            expected = prefix + u"/" VELOR_INSTALL_DATA "/velor"_s;
        }
        const Result help = Run(program, {u"--help"_s}, user);
        QCOMPARE(help.Status, 0);
        QCOMPARE(DataFolderOf(help), QDir::cleanPath(expected));
    }
};

QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"
