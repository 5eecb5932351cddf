#include "platform/AudioBackend.h"
#include "platform/AudioDecoder.h"
#include "platform/AudioModule.h"
#include "platform/ProgramModule.h"
#include "platform/PlaybackClock.h"
#include "platform/RecitationPlayer.h"
#include "SoundFiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

class TestAudioDecoder : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(folder.isValid());
        QVERIFY(MakeMp3(Path(u"tone.mp3"_qs), 2.0));
        QVERIFY(MakeWav(Path(u"wav.mp3"_qs), 1.0));
        QVERIFY(WriteFile(Path(u"empty.mp3"_qs), {}));
        QVERIFY(WriteFile(Path(u"noise.mp3"_qs), NotAnMp3()));
        QFile tone(Path(u"tone.mp3"_qs));
        QVERIFY(tone.open(QIODevice::ReadOnly));
        QVERIFY(WriteFile(Path(u"truncated.mp3"_qs), tone.read(tone.size() / 2)));
        QVERIFY(QDir(folder.path()).mkdir(u"folder.mp3"_qs));
        QCOMPARE(mkfifo(QFile::encodeName(Path(u"pipe.mp3"_qs)).constData(), 0600), 0);
    }

    void unreadable_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("missing") << u"absent.mp3"_qs;
        QTest::newRow("zero length") << u"empty.mp3"_qs;
        QTest::newRow("noise") << u"noise.mp3"_qs;
        QTest::newRow("folder") << u"folder.mp3"_qs;
        QTest::newRow("named pipe") << u"pipe.mp3"_qs;
    }

    // Refused at once with a reason, and the decoder stays usable.
    void unreadable()
    {
        QFETCH(QString, name);
        AudioDecoder decoder(Sound);
        QVERIFY(!decoder.Open(Path(name)));
        QVERIFY(!decoder.Error().isEmpty());
        qint16 samples[64];
        QCOMPARE(decoder.Read(samples, 32), 0);
        QVERIFY(decoder.Open(Path(u"tone.mp3"_qs)));
        QVERIFY(decoder.Error().isEmpty());
    }

    void readable_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("rate");
        QTest::addColumn<double>("minSeconds");
        QTest::addColumn<double>("maxSeconds");
        // MP3 frames carry 1152 samples each, and the encoder pads both ends.
        QTest::newRow("mp3") << u"tone.mp3"_qs << 22050 << 1.95 << 2.1;
        QTest::newRow("wav named like an mp3") << u"wav.mp3"_qs << 22050 << 1.0 << 1.0;
        QTest::newRow("truncated mp3") << u"truncated.mp3"_qs << 22050 << 0.5 << 1.2;
    }

    // Read chunk by chunk and read whole: the same sound. After a rewind the same length again (an
    // MP3 decoder restarted mid-stream may round a sample differently).
    void readable()
    {
        QFETCH(QString, name);
        QFETCH(int, rate);
        QFETCH(double, minSeconds);
        QFETCH(double, maxSeconds);
        AudioDecoder decoder(Sound);
        QVERIFY2(decoder.Open(Path(name)), qPrintable(decoder.Error()));
        QCOMPARE(decoder.SampleRate(), rate);
        QCOMPARE(decoder.Channels(), 1);
        const QList<qint16> chunked = ReadAll(decoder, 1000);
        QVERIFY(chunked.size() >= minSeconds * rate && chunked.size() <= maxSeconds * rate);
        QVERIFY(decoder.Frames() >= chunked.size() || decoder.Frames() == -1);
        QVERIFY(std::any_of(chunked.begin(), chunked.end(), [](qint16 s) { return qAbs(s) > 1000; }));
        QVERIFY(decoder.Rewind());
        QCOMPARE(ReadAll(decoder, 4096).size(), chunked.size());
        // Read in other chunks from its start, the file gives the same sound.
        AudioDecoder again(Sound);
        QVERIFY(again.Open(Path(name)));
        QCOMPARE(ReadAll(again, 4096), chunked);
        decoder.Close();
        qint16 afterClose[8];
        QCOMPARE(decoder.Read(afterClose, 8), 0);
    }

    // The sound module is found where the program looks for it (here: the build tree) and
    // decodes what the program asks for.
    void moduleFound()
    {
        SoundModule sound(ProgramModule::SearchFolders());
        AudioBackend *const loaded = sound.Backend();
        QVERIFY(loaded != nullptr);
        QCOMPARE(sound.Backend(), loaded);
    }

    void moduleUnusable_data()
    {
        QTest::addColumn<QByteArray>("contents");
        QTest::newRow("absent") << QByteArray();
        QTest::newRow("not a library") << NotAnMp3();
        QTest::newRow("a library without the entry") << ReadFile(QStringLiteral("/lib/x86_64-linux-gnu/libz.so.1"));
    }

    // A missing or damaged module means no sound: one log line, never a crash.
    void moduleUnusable()
    {
        QFETCH(QByteArray, contents);
        QTemporaryDir modules;
        if (!contents.isEmpty())
            QVERIFY(WriteFile(QDir(modules.path()).filePath(SoundModule::FileName()), contents));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"^No module .*"_qs));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"^No sound module: recitations are not heard$"_qs));
        SoundModule sound({modules.path()});
        QCOMPARE(sound.Backend(), nullptr);
    }

    // Without the module a recitation opens and plays nothing: no failure, no end reported, the
    // sound device never asked for; the decoder refuses with a reason.
    void playerWithoutModule()
    {
        int outputsOpened = 0;
        RecitationPlayer player(new SteadyPlaybackClock, [&](int, int) {
            ++outputsOpened;
            return std::unique_ptr<AudioOutput>();
        }, NoModule);
        QSignalSpy failed(&player, &RecitationPlayer::Failed);
        QSignalSpy finished(&player, &RecitationPlayer::Finished);
        QVERIFY(player.Play(Path(u"tone.mp3"_qs)) != 0);
        QVERIFY(!player.IsPlaying());
        QCoreApplication::processEvents();
        QCOMPARE(failed.size(), 0);
        QCOMPARE(finished.size(), 0);
        QCOMPARE(outputsOpened, 0);
        AudioDecoder decoder(NoModule);
        QVERIFY(!decoder.CanDecode());
        QVERIFY(!decoder.Open(Path(u"tone.mp3"_qs)));
        QVERIFY(!decoder.Error().isEmpty());
    }

private:
    // The staged module, and one looked for where there is none.
    SoundModule Sound{ProgramModule::SearchFolders()};
    SoundModule NoModule{QStringList()};

    static QByteArray ReadFile(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QString Path(const QString &name) const { return folder.filePath(name); }

    static bool WriteFile(const QString &path, const QByteArray &bytes)
    {
        QFile file(path);
        return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
    }

    static QList<qint16> ReadAll(AudioDecoder &decoder, qint64 chunkFrames)
    {
        QList<qint16> all;
        std::vector<qint16> chunk(chunkFrames * decoder.Channels());
        while (const qint64 read = decoder.Read(chunk.data(), chunkFrames))
            all.append(QList<qint16>(chunk.begin(), chunk.begin() + read * decoder.Channels()));
        return all;
    }

    QTemporaryDir folder;
};

QTEST_MAIN(TestAudioDecoder)
#include "tst_audiodecoder.moc"
