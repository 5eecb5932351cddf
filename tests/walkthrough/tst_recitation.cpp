#include "platform/AudioDecoder.h"
#include "platform/MciRegistration.h"
#include "platform/RecitationPlayer.h"
#include "TestAudio.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

namespace {

using Mode = RecitationPlayer::PlayerMode;

QByteArray ReadAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool WriteFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// A sound device that plays what it was given in step with the clock, holds half a second, and
// can stall or break like a real one.
class FakeDevice : public AudioOutput {
public:
    FakeDevice(const ManualClock &clock, int bytesPerSecond, FakeDevice *&self, int *drains = nullptr)
        : Clock(clock), BytesPerSecond(bytesPerSecond), Self(self), Drains(drains), StartUs(clock.Now)
    {
        Self = this;
    }
    ~FakeDevice() override { Self = nullptr; }

    qint64 Write(const char *, qint64 size) override
    {
        const qint64 held = WrittenBytes - PlayedUs() * BytesPerSecond / 1'000'000;
        const qint64 taken = std::clamp<qint64>(BytesPerSecond / 2 - held, 0, size) / 2 * 2;
        WrittenBytes += taken;
        return taken;
    }
    qint64 PlayedUs() const override
    {
        const qint64 heard = (StalledSince >= 0 ? StalledSince : Clock.Now) - StartUs - StalledUs;
        return std::min(heard, WrittenBytes * 1'000'000 / BytesPerSecond);
    }
    bool Broken() const override { return IsBroken; }
    void Drain() override
    {
        if (Drains)
            ++*Drains;
    }

    void Stall() { StalledSince = Clock.Now; }
    void Resume()
    {
        StalledUs += Clock.Now - StalledSince;
        StalledSince = -1;
    }

    qint64 WrittenBytes = 0;
    bool IsBroken = false;

private:
    const ManualClock &Clock;
    qint64 BytesPerSecond;
    FakeDevice *&Self;
    int *Drains;
    qint64 StartUs;
    qint64 StalledSince = -1;
    qint64 StalledUs = 0;
};

// A player on the hand-driven clock, with a fake device or none at all.
struct PlayerRig {
    explicit PlayerRig(bool hasDevice = true)
        : HasDevice(hasDevice),
          Player(Clock,
                 [this](int rate, int channels) -> std::unique_ptr<AudioOutput> {
                     ++Opens;
                     if (!HasDevice)
                         return nullptr;
                     return std::make_unique<FakeDevice>(*Clock, rate * channels * 2, Device, &Drains);
                 })
    {
    }

    // Sets the file name, opens and plays; false when Open refused the file.
    bool Start(const QString &path)
    {
        Player.SetFileName(path);
        if (!Player.Open())
            return false;
        Player.Play();
        return true;
    }

    ManualClock *Clock = new ManualClock;
    bool HasDevice;
    FakeDevice *Device = nullptr; // the device of the playback under way
    int Opens = 0;                // the times the player asked for a device
    int Drains = 0;               // the times a device was told that nothing more follows
    RecitationPlayer Player;
};

// The lines written to the sound log while it lives.
class SoundLog {
public:
    SoundLog() { Previous = qInstallMessageHandler(Handle); }
    ~SoundLog()
    {
        qInstallMessageHandler(Previous);
        Lines.clear();
    }

    static inline QStringList Lines;

private:
    static void Handle(QtMsgType type, const QMessageLogContext &context, const QString &text)
    {
        if (qstrcmp(context.category, "velor.sound") == 0)
            Lines.append(text);
        else
            Previous(type, context, text);
    }

    static inline QtMessageHandler Previous = nullptr;
};

} // namespace

class TestRecitation : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(folder.isValid());
        QVERIFY(MakeMp3(Path(u"short.mp3"_qs), 0.3));
        QVERIFY(MakeMp3(Path(u"long.mp3"_qs), 3.0));
        QVERIFY(MakeMp3(Path(u"piece.mp3"_qs), 10.0));
        // Half an hour of MP3 frames: pieces one after another are one longer stream.
        QVERIFY(WriteFile(Path(u"halfhour.mp3"_qs), ReadAll(Path(u"piece.mp3"_qs)).repeated(180)));
        QVERIFY(MakeWav(Path(u"wav.mp3"_qs), 0.5));
        QVERIFY(WriteFile(Path(u"noise.mp3"_qs), NotAnMp3()));
        QVERIFY(WriteFile(Path(u"empty.mp3"_qs), {}));
        const QByteArray whole = ReadAll(Path(u"long.mp3"_qs));
        QVERIFY(whole.size() > 2000);
        QVERIFY(WriteFile(Path(u"truncated.mp3"_qs), whole.first(whole.size() / 2)));
        QVERIFY(QDir(folder.path()).mkdir(u"folder.mp3"_qs));
        QCOMPARE(mkfifo(QFile::encodeName(Path(u"pipe.mp3"_qs)).constData(), 0600), 0);
    }

    void playbackEndsOnceAtItsLength_data()
    {
        QTest::addColumn<bool>("hasDevice");
        QTest::newRow("sound device") << true;
        QTest::newRow("no sound device") << false;
    }

    // The end comes exactly when the last decoded frame has been played, once, and the handler
    // sees the playing mode; Play after the end plays the file again from its beginning. Without
    // a device the clock stands in for it and the log says so once.
    void playbackEndsOnceAtItsLength()
    {
        QFETCH(bool, hasDevice);
        SoundLog log;
        PlayerRig rig(hasDevice);
        QList<Mode> modes;
        connect(&rig.Player, &RecitationPlayer::Notified, this, [&] { modes.append(rig.Player.Mode()); });
        QSignalSpy failed(&rig.Player, &RecitationPlayer::Failed);
        const qint64 length = LengthUs(u"short.mp3"_qs);

        rig.Player.SetFileName(Path(u"short.mp3"_qs));
        QVERIFY(rig.Player.Open());
        for (int playback = 1; playback <= 2; ++playback) {
            QCOMPARE(rig.Player.Mode(), Mode::Stopped);
            rig.Player.Play();
            QCOMPARE(rig.Player.Mode(), Mode::Playing);
            rig.Clock->Advance(length - 1);
            QCOMPARE(modes.size(), playback - 1);
            QCOMPARE(rig.Player.Mode(), Mode::Playing);
            rig.Clock->Advance(1);
            QCOMPARE(modes.size(), playback);
            QCOMPARE(modes.last(), Mode::Playing);
            QCOMPARE(rig.Player.Mode(), Mode::Stopped);
            QVERIFY(!rig.Clock->Ticking);
            rig.Clock->Advance(2'000'000);
            QCOMPARE(modes.size(), playback);
        }
        QCoreApplication::processEvents();
        QCOMPARE(failed.size(), 0);
        QCOMPARE(log.Lines.size(), hasDevice ? 0 : 1);
        rig.Player.Close();
        QCOMPARE(rig.Player.Mode(), Mode::NotReady);
    }

    void noNotification_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("closed while playing") << u"close"_qs;
        QTest::newRow("another file opened while playing") << u"reopen"_qs;
        QTest::newRow("notify off") << u"notify off"_qs;
    }

    // Only a playback that runs to its end, of the file still open, notifies.
    void noNotification()
    {
        QFETCH(QString, how);
        PlayerRig rig;
        QSignalSpy notified(&rig.Player, &RecitationPlayer::Notified);
        if (how == u"notify off")
            rig.Player.SetNotify(false);
        QVERIFY(rig.Start(Path(u"long.mp3"_qs)));
        rig.Clock->Advance(100'000);
        if (how == u"close") {
            rig.Player.Close();
            QVERIFY(!rig.Clock->Ticking);
        } else if (how == u"reopen") {
            const qint64 shortLength = LengthUs(u"short.mp3"_qs);
            QVERIFY(rig.Start(Path(u"short.mp3"_qs)));
            rig.Clock->Advance(shortLength);
            QCOMPARE(notified.size(), 1);
            notified.clear();
        }
        rig.Clock->Advance(LengthUs(u"long.mp3"_qs) + 1'000'000);
        QCOMPARE(notified.size(), 0);
        QCOMPARE(rig.Player.Mode(), how == u"close" ? Mode::NotReady : Mode::Stopped);
    }

    // What the walk does in its handler: close, open the next file and play it, inside the
    // notification. The new playback runs on and ends on its own.
    void handlerPlaysTheNextFile()
    {
        PlayerRig rig;
        int notified = 0;
        connect(&rig.Player, &RecitationPlayer::Notified, this, [&] {
            if (++notified == 1) {
                rig.Player.Close();
                QVERIFY(rig.Start(Path(u"long.mp3"_qs)));
            }
        });
        QVERIFY(rig.Start(Path(u"short.mp3"_qs)));
        rig.Clock->Advance(LengthUs(u"short.mp3"_qs));
        QCOMPARE(notified, 1);
        QCOMPARE(rig.Player.Mode(), Mode::Playing);
        rig.Clock->Advance(LengthUs(u"long.mp3"_qs) - 1);
        QCOMPARE(notified, 1);
        rig.Clock->Advance(1);
        QCOMPARE(notified, 2);
    }

    void endFollowsTheDevice_data()
    {
        QTest::addColumn<bool>("breaks");
        QTest::newRow("device stalls for a second") << false;
        QTest::newRow("device goes away") << true;
    }

    // The end is what the device has played, not what the clock says; a device that goes away
    // leaves the rest of the playback to the clock.
    void endFollowsTheDevice()
    {
        QFETCH(bool, breaks);
        PlayerRig rig;
        QSignalSpy notified(&rig.Player, &RecitationPlayer::Notified);
        const qint64 length = LengthUs(u"short.mp3"_qs);
        QVERIFY(rig.Start(Path(u"short.mp3"_qs)));
        rig.Clock->Advance(100'000);
        QVERIFY(rig.Device);
        rig.Device->Stall();
        rig.Clock->Advance(1'000'000);
        QCOMPARE(notified.size(), 0);
        if (breaks) {
            rig.Device->IsBroken = true;
            rig.Clock->Advance(20'000); // the tick that finds it gone
            rig.Clock->Advance(length - 100'000 - 1);
            QCOMPARE(notified.size(), 0);
            rig.Clock->Advance(1);
        } else {
            rig.Device->Resume();
            rig.Clock->Advance(length - 100'000);
        }
        QCOMPARE(notified.size(), 1);
    }

    // A device that goes away leaves the rest of the playback to the clock and says so; nothing
    // asks for a device again until the next playback, which finds the device that came back
    // and is heard whole.
    void deviceGoneAndBack()
    {
        PlayerRig rig;
        QSignalSpy heard(&rig.Player, &RecitationPlayer::Heard);
        QSignalSpy notified(&rig.Player, &RecitationPlayer::Notified);
        QVERIFY(rig.Start(Path(u"long.mp3"_qs)));
        QCOMPARE(rig.Opens, 1);
        QCOMPARE(heard.takeFirst().at(0).toBool(), true);
        QVERIFY(rig.Player.IsHeard());
        rig.Clock->Advance(500'000);
        rig.Device->IsBroken = true;
        rig.HasDevice = false;
        rig.Clock->Advance(20'000);
        QCOMPARE(heard.takeFirst().at(0).toBool(), false);
        QVERIFY(!rig.Player.IsHeard());
        QCOMPARE(rig.Player.Mode(), Mode::Playing);
        rig.Clock->Advance(LengthUs(u"long.mp3"_qs));
        QCOMPARE(notified.size(), 1);

        // Gone: the next playback is timed, unheard, and nothing tries the device meanwhile.
        QVERIFY(rig.Start(Path(u"short.mp3"_qs)));
        QCOMPARE(rig.Opens, 2);
        QCOMPARE(heard.takeFirst().at(0).toBool(), false);
        rig.Clock->Advance(10'000'000);
        QCOMPARE(notified.size(), 2);
        rig.HasDevice = true;
        rig.Clock->Advance(10'000'000);
        QCOMPARE(rig.Opens, 2);
        QVERIFY(heard.isEmpty());

        // Back: the next playback is heard, every frame of it, and ends when the device has played it.
        const int drains = rig.Drains;
        QVERIFY(rig.Start(Path(u"short.mp3"_qs)));
        QCOMPARE(rig.Opens, 3);
        QCOMPARE(heard.takeFirst().at(0).toBool(), true);
        QVERIFY(rig.Player.IsHeard());
        const qint64 length = LengthUs(u"short.mp3"_qs);
        rig.Clock->Advance(length - 20'000);
        QVERIFY(rig.Device);
        QCOMPARE(rig.Device->WrittenBytes, DecodeWholeFile(Path(u"short.mp3"_qs))->Samples.size() * 2);
        QCOMPARE(rig.Drains, drains + 1);
        rig.Clock->Advance(20'000);
        QCOMPARE(notified.size(), 3);
        QCOMPARE(rig.Drains, drains + 1);
    }

    void files_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("opens");
        QTest::addColumn<bool>("plays");
        QTest::newRow("mp3") << u"short.mp3"_qs << true << true;
        QTest::newRow("noise named .mp3") << u"noise.mp3"_qs << true << false;
        QTest::newRow("zero length") << u"empty.mp3"_qs << true << false;
        QTest::newRow("truncated, plays what is there") << u"truncated.mp3"_qs << true << true;
        QTest::newRow("wav named .mp3") << u"wav.mp3"_qs << true << true;
        QTest::newRow("half an hour") << u"halfhour.mp3"_qs << true << true;
        QTest::newRow("folder named like a file") << u"folder.mp3"_qs << false << false;
        QTest::newRow("named pipe") << u"pipe.mp3"_qs << false << false;
        QTest::newRow("missing") << u"S4.mp3"_qs << false << false;
    }

    // Every file gives one outcome: played to its end and notified, one failure naming the file in
    // Turkish (the library's words go to the log), or a refused Open. Never both, never twice.
    void files()
    {
        QFETCH(QString, name);
        QFETCH(bool, opens);
        QFETCH(bool, plays);
        SoundLog log;
        PlayerRig rig;
        QSignalSpy notified(&rig.Player, &RecitationPlayer::Notified);
        QSignalSpy failed(&rig.Player, &RecitationPlayer::Failed);
        const QString fileName = Path(name);
        QCOMPARE(rig.Start(fileName), opens);
        QCoreApplication::processEvents();
        if (!opens) {
            QCOMPARE(rig.Player.ErrorText(), u"Dosya bulunamadı: "_qs + fileName);
            QCOMPARE(rig.Player.Mode(), Mode::NotReady);
        }
        rig.Clock->Advance(plays ? LengthUs(name) : 2'000'000, 100'000);
        if (!plays) { // asked again, a file that failed stays silent
            rig.Player.Play();
            QCoreApplication::processEvents();
        }
        rig.Clock->Advance(2'000'000, 100'000);

        QCOMPARE(notified.size(), plays ? 1 : 0);
        QCOMPARE(failed.size(), opens && !plays ? 1 : 0);
        if (!failed.isEmpty()) {
            QCOMPARE(failed.first().first().toString(), u"Ses dosyası çalınamıyor: "_qs + fileName);
            QCOMPARE(log.Lines.size(), 1);
            QVERIFY(log.Lines.first().contains(fileName));
            QCOMPARE(rig.Player.Mode(), Mode::NotReady);
        }
        // The player is usable again afterwards.
        QVERIFY(rig.Start(Path(u"short.mp3"_qs)));
        rig.Clock->Advance(LengthUs(u"short.mp3"_qs));
        QCOMPARE(notified.size(), plays ? 2 : 1);
    }

    // Opened and closed at once, as at start-up: a file that cannot be played says nothing.
    void failureOfAFileClosedAtOnceIsDropped()
    {
        PlayerRig rig;
        QSignalSpy failed(&rig.Player, &RecitationPlayer::Failed);
        rig.Player.SetFileName(Path(u"noise.mp3"_qs));
        QVERIFY(rig.Player.Open());
        rig.Player.Close();
        QCoreApplication::processEvents();
        QCOMPARE(failed.size(), 0);
    }

    void openPlayCloseCycles_data()
    {
        QTest::addColumn<bool>("soundDevice");
        QTest::newRow("against a model") << false;
        QTest::newRow("this machine's sound device") << true;
    }

    // A thousand fast opens, plays, closes and reopens at random moments, as a user stepping
    // through a walk with sound on. Against the model every notification and failure is the one
    // expected; on the real device nothing hangs and every notification comes in the playing mode.
    void openPlayCloseCycles()
    {
        QFETCH(bool, soundDevice);
        auto *clock = new ManualClock;
        FakeDevice *device = nullptr;
        RecitationPlayer player(clock, [&](int rate, int channels) -> std::unique_ptr<AudioOutput> {
            if (soundDevice)
                return OpenSoundDevice(rate, channels);
            return std::make_unique<FakeDevice>(*clock, rate * channels * 2, device);
        });
        int notified = 0;
        int failed = 0;
        bool modeRight = true;
        connect(&player, &RecitationPlayer::Notified, this, [&] {
            ++notified;
            modeRight = modeRight && player.Mode() == Mode::Playing;
        });
        connect(&player, &RecitationPlayer::Failed, this, [&] { ++failed; });

        const QStringList names{u"short.mp3"_qs, u"wav.mp3"_qs, u"noise.mp3"_qs, u"long.mp3"_qs};
        // The model: the file open, when its playback started (-1: not playing), what is expected.
        QString open;
        qint64 startedUs = -1;
        int expectNotified = 0;
        int expectFailed = 0;
        QRandomGenerator random(20261215);
        for (int cycle = 0; cycle < 1000; ++cycle) {
            switch (random.bounded(4)) {
            case 0:
                player.Close();
                open.clear();
                startedUs = -1;
                break;
            case 1: {
                open = names[random.bounded(int(names.size()))];
                player.SetFileName(Path(open));
                QVERIFY(player.Open());
                if (LengthUs(open) < 0) {
                    ++expectFailed;
                    open.clear();
                }
                startedUs = -1;
                [[fallthrough]];
            }
            case 2:
                player.Play();
                if (!open.isEmpty() && startedUs < 0)
                    startedUs = clock->Now;
                break;
            default:
                break;
            }
            const qint64 pause = random.bounded(300) * 1000;
            for (qint64 waited = 0; waited < pause; waited += 20'000) {
                clock->Advance(std::min<qint64>(20'000, pause - waited));
                if (startedUs >= 0 && clock->Now - startedUs >= LengthUs(open)) {
                    ++expectNotified;
                    startedUs = -1;
                }
            }
            QCoreApplication::processEvents();
            if (!soundDevice) {
                QCOMPARE(notified, expectNotified);
                QCOMPARE(failed, expectFailed);
            }
        }
        QVERIFY(modeRight);
        QVERIFY2(expectNotified >= 20, qPrintable(QString::number(expectNotified)));
        player.Close();
        QVERIFY(!clock->Ticking);
    }

    void registration_data()
    {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<QByteArray>("after");
        const QByteArray registered = "[mci extensions]\r\nmp3=MPEGVideo\r\n";
        QTest::newRow("empty file") << u"WIN.INI"_qs << QByteArray() << registered;
        QTest::newRow("section without the key")
            << u"WIN.INI"_qs << QByteArray("[fonts]\r\n[mci extensions]\r\nwav=waveaudio\r\n\r\n[ports]\r\nCOM1:=\r\n")
            << QByteArray("[fonts]\r\n[mci extensions]\r\nwav=waveaudio\r\nmp3=MPEGVideo\r\n\r\n[ports]\r\nCOM1:=\r\n");
        QTest::newRow("empty value") << u"win.ini"_qs << QByteArray("[MCI Extensions]\nMP3=\nwav=waveaudio\n")
                                     << QByteArray("[MCI Extensions]\nmp3=MPEGVideo\nwav=waveaudio\n");
        QTest::newRow("blank value") << u"Win.ini"_qs << QByteArray("[mci extensions]\r\nmp3 =  \r\n") << registered;
        QTest::newRow("other device kept") << u"WIN.INI"_qs << QByteArray("[mci extensions]\r\nmp3=MyPlayer\r\n")
                                           << QByteArray("[mci extensions]\r\nmp3=MyPlayer\r\n");
        QTest::newRow("key of another section")
            << u"WIN.INI"_qs << QByteArray("[other]\r\nmp3=Elsewhere\r\n")
            << QByteArray("[other]\r\nmp3=Elsewhere\r\n") + registered;
    }

    void registration()
    {
        QFETCH(QString, fileName);
        QFETCH(QByteArray, before);
        QFETCH(QByteArray, after);
        QTemporaryDir windows;
        QFile file(windows.filePath(fileName));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(before);
        file.close();
        QVERIFY(!RegisterMp3Extension(windows.path()).has_value());
        QCOMPARE(ReadAll(windows.filePath(fileName)), after);
        QVERIFY(!RegisterMp3Extension(windows.path()).has_value());
        QCOMPARE(ReadAll(windows.filePath(fileName)), after);
    }

    void registrationWithoutConfiguration_data()
    {
        QTest::addColumn<bool>("folderExists");
        QTest::newRow("empty folder") << true;
        QTest::newRow("no folder") << false;
    }

    void registrationWithoutConfiguration()
    {
        QFETCH(bool, folderExists);
        QTemporaryDir windows;
        const QString path = folderExists ? windows.path() : windows.filePath(u"absent"_qs);
        const std::optional<UserMessage> message = RegisterMp3Extension(path);
        QVERIFY(message.has_value());
        QCOMPARE(message->Title, u"HATA"_qs);
        QCOMPARE(message->Text, u"Ses ayarları düzeltilemedi!"_qs);
        QVERIFY(QDir(windows.path()).entryList(QDir::Files).isEmpty());
    }

private:
    QString Path(const QString &name) const { return folder.filePath(name); }

    // The length of the sound in a file, as the decoder reads it, in microseconds.
    qint64 LengthUs(const QString &name)
    {
        if (!lengthCache.contains(name)) {
            const std::optional<PcmAudio> audio = DecodeWholeFile(Path(name));
            lengthCache[name] = audio ? audio->Samples.size() / audio->Channels * 1'000'000 / audio->SampleRate : -1;
        }
        return lengthCache[name];
    }

    QTemporaryDir folder;
    QHash<QString, qint64> lengthCache;
};

QTEST_MAIN(TestRecitation)
#include "tst_recitation.moc"
