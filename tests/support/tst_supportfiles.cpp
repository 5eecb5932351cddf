#include "SoundFiles.h"
#include "TestFolder.h"

#include <QDir>
#include <QFileInfo>
#include <QtTest>

using namespace Qt::StringLiterals;

// The files other tests build on: a tone must decode to exactly the length asked for, or every
// test of lengths and joins measures the helper instead of the program.
class TestSupportFiles : public QObject {
    Q_OBJECT

private slots:
    void toneDecodesToItsLength_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("rate");
        QTest::addColumn<int>("channels");
        QTest::addColumn<qint64>("frames");
        QTest::newRow("MP3, a tenth of a second") << u"mp3"_s << 44100 << 1 << qint64(4410);
        QTest::newRow("MP3, stereo, shorter than one MP3 frame") << u"mp3"_s << 44100 << 2 << qint64(1000);
        QTest::newRow("MP3, stereo, three seconds") << u"mp3"_s << 44100 << 2 << qint64(3 * 44100);
        QTest::newRow("MakeMp3, 0.3 s") << u"MakeMp3"_s << 22050 << 1 << qint64(6615);
        QTest::newRow("MakeWav, 0.5 s") << u"MakeWav"_s << 22050 << 1 << qint64(11025);
    }

    void toneDecodesToItsLength()
    {
        QFETCH(QString, kind);
        QFETCH(int, rate);
        QFETCH(int, channels);
        QFETCH(qint64, frames);
        const TestFolder folder;
        const QString path = folder.FilePath(u"tone.mp3"_s);
        if (kind == u"MakeMp3"_s)
            QVERIFY(MakeMp3(path, double(frames) / rate));
        else if (kind == u"MakeWav"_s)
            QVERIFY(MakeWav(path, double(frames) / rate));
        else
            QVERIFY(WriteToneMp3(path, rate, channels, frames));
        const SoundFacts facts = ReadFacts(path);
        QCOMPARE(facts.Frames, frames);
        QCOMPARE(facts.Rate, rate);
        QCOMPARE(facts.Channels, channels);
    }

    void whatIsNoSoundDoesNotOpen()
    {
        const TestFolder folder;
        QVERIFY(folder.Write(u"noise.mp3"_s, NotAnMp3()));
        QCOMPARE(ReadFacts(folder.FilePath(u"noise.mp3"_s)).Frames, -1);
        QCOMPARE(ReadFacts(folder.FilePath(u"missing.mp3"_s)).Frames, -1);
    }

    // The folder holds what is written into it, and goes with everything in it.
    void folderGoesWithItsFiles()
    {
        QString path;
        {
            const TestFolder folder;
            QVERIFY(folder.IsValid());
            path = folder.Path();
            QVERIFY(folder.Write(u"SES/tekbir.mp3"_s, "ID3"));
            QCOMPARE(ReadFile(folder.FilePath(u"SES/tekbir.mp3"_s)), QByteArray("ID3"));
        }
        QVERIFY(!QFileInfo::exists(path));
    }

    void writeFileReportsWhatItCannotWrite()
    {
        const TestFolder folder;
        QVERIFY(WriteFile(folder.FilePath(u"a/b/c.txt"_s)));
        QCOMPARE(QFileInfo(folder.FilePath(u"a/b/c.txt"_s)).size(), 0);
        // A file stands where a folder on the way should be.
        QVERIFY(!WriteFile(folder.FilePath(u"a/b/c.txt/d.txt"_s), "x"));
        QCOMPARE(ReadFile(folder.FilePath(u"nowhere.txt"_s)), QByteArray());
    }
};

QTEST_GUILESS_MAIN(TestSupportFiles)
#include "tst_supportfiles.moc"
