#include "platform/AudioDecoder.h"
#include "platform/AudioModule.h"
#include "platform/ProgramModule.h"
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

using Playback = RecitationPlayer::Playback;

// Delivers what the player reported from the event loop, as the event loop would next.
void Deliver() { QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall); }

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
    // `answered`, when given, is whether the sound server has opened the device: until then it
    // takes what fits and plays nothing, from then on it plays.
    FakeDevice(const ManualClock &clock, int bytesPerSecond, FakeDevice *&self, int *drains = nullptr,
               const bool *answered = nullptr)
        : Clock(clock), BytesPerSecond(bytesPerSecond), Self(self), Drains(drains), Answered(answered),
          StartUs(clock.Now)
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
        if (Opening())
            return 0;
        if (!Started) {
            Started = true;
            StartUs = Clock.Now;
        }
        const qint64 heard = (StalledSince >= 0 ? StalledSince : Clock.Now) - StartUs - StalledUs;
        return std::min(heard, WrittenBytes * 1'000'000 / BytesPerSecond);
    }
    bool Broken() const override { return IsBroken; }
    bool Opening() const override { return Answered && !*Answered; }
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
    const bool *Answered;
    mutable bool Started = false;
    mutable qint64 StartUs;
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
                     return std::make_unique<FakeDevice>(*Clock, rate * channels * 2, Device, &Drains,
                                                         ServerSlow ? &ServerAnswered : nullptr);
                 },
                 Sound)
    {
    }

    Playback Start(const QString &path) { return Player.Play(path); }

    ManualClock *Clock = new ManualClock;
    bool HasDevice;
    FakeDevice *Device = nullptr; // the device of the playback under way
    int Opens = 0;                // the times the player asked for a device
    int Drains = 0;               // the times a device was told that nothing more follows
    bool ServerSlow = false;      // the devices wait for the server's answer
    bool ServerAnswered = false;  // the server has opened the device asked for
    SoundModule Sound{ProgramModule::SearchFolders()};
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

    // The end comes exactly when the last decoded frame has been played, once, and is reported
    // from the event loop with the playback's id; playing the file again plays it from its
    // beginning. Without a device the clock stands in for it and the log says so once.
    void playbackEndsOnceAtItsLength()
    {
        QFETCH(bool, hasDevice);
        SoundLog log;
        PlayerRig rig(hasDevice);
        QSignalSpy finished(&rig.Player, &RecitationPlayer::Finished);
        QSignalSpy failed(&rig.Player, &RecitationPlayer::Failed);
        const qint64 length = LengthUs(u"short.mp3"_qs);

        QList<Playback> played;
        for (int playback = 1; playback <= 2; ++playback) {
            QVERIFY(!rig.Player.IsPlaying());
            played.append(rig.Start(Path(u"short.mp3"_qs)));
            QVERIFY(rig.Player.IsPlaying());
            rig.Clock->Advance(length - 1);
            Deliver();
            QCOMPARE(finished.size(), playback - 1);
            QVERIFY(rig.Player.IsPlaying());
            rig.Clock->Advance(1);
            QVERIFY(!rig.Player.IsPlaying());
            QVERIFY(!rig.Clock->Ticking);
            // Reported from the event loop, not from inside the clock's tick.
            QCOMPARE(finished.size(), playback - 1);
            Deliver();
            QCOMPARE(finished.size(), playback);
            QCOMPARE(finished.last().at(0).value<Playback>(), played.last());
            rig.Clock->Advance(2'000'000);
            Deliver();
            QCOMPARE(finished.size(), playback);
        }
        QVERIFY(played[0] != 0 && played[1] != played[0]);
        QCOMPARE(failed.size(), 0);
        QCOMPARE(log.Lines.size(), hasDevice ? 0 : 1);
    }

    void nothingOfAStoppedPlayback_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("stopped while playing") << u"stop"_qs;
        QTest::newRow("another file played while playing") << u"replay"_qs;
        QTest::newRow("stopped after its end, before the report") << u"stop at the end"_qs;
    }

    // Nothing of a playback that was stopped arrives afterwards, not even an end already reached.
    void nothingOfAStoppedPlayback()
    {
        QFETCH(QString, how);
        PlayerRig rig;
        QSignalSpy finished(&rig.Player, &RecitationPlayer::Finished);
        const Playback first = rig.Start(Path(u"long.mp3"_qs));
        if (how == u"stop at the end") {
            rig.Clock->Advance(LengthUs(u"long.mp3"_qs));
            QVERIFY(!rig.Player.IsPlaying());
            rig.Player.Stop();
        } else {
            rig.Clock->Advance(100'000);
            if (how == u"stop") {
                rig.Player.Stop();
                QVERIFY(!rig.Clock->Ticking);
            } else {
                const Playback second = rig.Start(Path(u"short.mp3"_qs));
                rig.Clock->Advance(LengthUs(u"short.mp3"_qs));
                Deliver();
                QCOMPARE(finished.size(), 1);
                QCOMPARE(finished.takeFirst().at(0).value<Playback>(), second);
            }
        }
        rig.Clock->Advance(LengthUs(u"long.mp3"_qs) + 1'000'000);
        Deliver();
        QCOMPARE(finished.size(), 0);
        QVERIFY(!rig.Player.IsPlaying());
        Q_UNUSED(first);
    }

    // What the walk does when a recitation ends: play the next file, from the report's handler.
    // The new playback runs on and ends on its own.
    void handlerPlaysTheNextFile()
    {
        PlayerRig rig;
        QList<Playback> ended;
        Playback next = 0;
        connect(&rig.Player, &RecitationPlayer::Finished, this, [&](Playback playback) {
            ended.append(playback);
            if (ended.size() == 1)
                next = rig.Start(Path(u"long.mp3"_qs));
        });
        const Playback first = rig.Start(Path(u"short.mp3"_qs));
        rig.Clock->Advance(LengthUs(u"short.mp3"_qs));
        Deliver();
        QCOMPARE(ended, QList<Playback>{first});
        QVERIFY(rig.Player.IsPlaying());
        rig.Clock->Advance(LengthUs(u"long.mp3"_qs) - 1);
        Deliver();
        QCOMPARE(ended.size(), 1);
        rig.Clock->Advance(1);
        Deliver();
        QCOMPARE(ended, (QList<Playback>{first, next}));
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
        QSignalSpy finished(&rig.Player, &RecitationPlayer::Finished);
        const qint64 length = LengthUs(u"short.mp3"_qs);
        rig.Start(Path(u"short.mp3"_qs));
        rig.Clock->Advance(100'000);
        QVERIFY(rig.Device);
        rig.Device->Stall();
        rig.Clock->Advance(1'000'000);
        Deliver();
        QCOMPARE(finished.size(), 0);
        if (breaks) {
            rig.Device->IsBroken = true;
            rig.Clock->Advance(20'000); // the tick that finds it gone
            rig.Clock->Advance(length - 100'000 - 1);
            Deliver();
            QCOMPARE(finished.size(), 0);
            rig.Clock->Advance(1);
        } else {
            rig.Device->Resume();
            rig.Clock->Advance(length - 100'000);
        }
        Deliver();
        QCOMPARE(finished.size(), 1);
    }

    // A device that goes away leaves the rest of the playback to the clock and says so; nothing
    // asks for a device again until the next playback, which finds the device that came back
    // and is heard whole.
    void deviceGoneAndBack()
    {
        PlayerRig rig;
        QSignalSpy heard(&rig.Player, &RecitationPlayer::Heard);
        QSignalSpy finished(&rig.Player, &RecitationPlayer::Finished);
        rig.Start(Path(u"long.mp3"_qs));
        QCOMPARE(rig.Opens, 1);
        QCOMPARE(heard.takeFirst().at(0).toBool(), true);
        QVERIFY(rig.Player.IsHeard());
        rig.Clock->Advance(500'000);
        rig.Device->IsBroken = true;
        rig.HasDevice = false;
        rig.Clock->Advance(20'000);
        QCOMPARE(heard.takeFirst().at(0).toBool(), false);
        QVERIFY(!rig.Player.IsHeard());
        QVERIFY(rig.Player.IsPlaying());
        rig.Clock->Advance(LengthUs(u"long.mp3"_qs));
        Deliver();
        QCOMPARE(finished.size(), 1);

        // Gone: the next playback is timed, unheard, and nothing tries the device meanwhile.
        rig.Start(Path(u"short.mp3"_qs));
        QCOMPARE(rig.Opens, 2);
        QCOMPARE(heard.takeFirst().at(0).toBool(), false);
        rig.Clock->Advance(10'000'000);
        Deliver();
        QCOMPARE(finished.size(), 2);
        rig.HasDevice = true;
        rig.Clock->Advance(10'000'000);
        QCOMPARE(rig.Opens, 2);
        QVERIFY(heard.isEmpty());

        // Back: the next playback is heard, every frame of it, and ends when the device has played it.
        const int drains = rig.Drains;
        rig.Start(Path(u"short.mp3"_qs));
        QCOMPARE(rig.Opens, 3);
        QCOMPARE(heard.takeFirst().at(0).toBool(), true);
        QVERIFY(rig.Player.IsHeard());
        const qint64 length = LengthUs(u"short.mp3"_qs);
        rig.Clock->Advance(length - 20'000);
        QVERIFY(rig.Device);
        QCOMPARE(rig.Device->WrittenBytes, Decoded(u"short.mp3"_qs).Frames * 2);
        QCOMPARE(rig.Drains, drains + 1);
        rig.Clock->Advance(20'000);
        Deliver();
        QCOMPARE(finished.size(), 3);
        QCOMPARE(rig.Drains, drains + 1);
    }

    void serverSlowToOpen_data()
    {
        QTest::addColumn<qint64>("answerUs"); // when the server opens the device; -1: never
        QTest::addColumn<bool>("heard");
        QTest::newRow("at once") << qint64(20'000) << true;
        QTest::newRow("within the deadline") << qint64(1'900'000) << true;
        QTest::newRow("after the deadline") << qint64(2'500'000) << false;
        QTest::newRow("never") << qint64(-1) << false;
    }

    // The player never waits for the sound server. A device opened within two seconds is heard,
    // every frame from the start, and the playback ends once it has been played; past the
    // deadline the playback is unheard and ends when it would have ended had it been heard from
    // its start, and a late opening changes nothing.
    void serverSlowToOpen()
    {
        QFETCH(qint64, answerUs);
        QFETCH(bool, heard);
        PlayerRig rig;
        rig.ServerSlow = true;
        QSignalSpy told(&rig.Player, &RecitationPlayer::Heard);
        QSignalSpy finished(&rig.Player, &RecitationPlayer::Finished);
        const qint64 length = LengthUs(u"long.mp3"_qs);
        rig.Start(Path(u"long.mp3"_qs));
        QVERIFY(rig.Player.IsPlaying());
        QVERIFY(!rig.Player.IsHeard());
        QVERIFY(told.isEmpty());
        QVERIFY(rig.Clock->Ticking);

        const qint64 until = answerUs < 0 ? 2'500'000 : answerUs;
        rig.Clock->Advance(std::min<qint64>(until, 1'980'000));
        QVERIFY(told.isEmpty());
        rig.Clock->Advance(until - std::min<qint64>(until, 1'980'000));
        rig.ServerAnswered = answerUs >= 0;
        rig.Clock->Advance(20'000);
        QCOMPARE(told.size(), 1);
        QCOMPARE(told.takeFirst().at(0).toBool(), heard);
        QCOMPARE(rig.Player.IsHeard(), heard);
        QCOMPARE(rig.Device != nullptr, heard);
        QCOMPARE(rig.Opens, 1);

        const qint64 endUs = heard ? answerUs + 20'000 + length : length;
        const qint64 nowUs = until + 20'000;
        if (endUs - 40'000 > nowUs)
            rig.Clock->Advance(endUs - 40'000 - nowUs);
        Deliver();
        QCOMPARE(finished.size(), 0);
        rig.Clock->Advance(100'000);
        Deliver();
        QCOMPARE(finished.size(), 1);
        if (heard)
            QCOMPARE(rig.Device, nullptr);
        QVERIFY(told.isEmpty());
    }

    void files_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("failure"); // empty: it plays
        const QString unplayable = u"Ses dosyası çalınamıyor: "_qs;
        const QString missing = u"Dosya bulunamadı: "_qs;
        QTest::newRow("mp3") << u"short.mp3"_qs << QString();
        QTest::newRow("noise named .mp3") << u"noise.mp3"_qs << unplayable;
        QTest::newRow("zero length") << u"empty.mp3"_qs << unplayable;
        QTest::newRow("truncated, plays what is there") << u"truncated.mp3"_qs << QString();
        QTest::newRow("wav named .mp3") << u"wav.mp3"_qs << QString();
        QTest::newRow("half an hour") << u"halfhour.mp3"_qs << QString();
        QTest::newRow("folder named like a file") << u"folder.mp3"_qs << missing;
        QTest::newRow("named pipe") << u"pipe.mp3"_qs << missing;
        QTest::newRow("missing") << u"S4.mp3"_qs << missing;
    }

    // Every file gives one outcome, reported from the event loop with its playback: played to its
    // end, or one failure naming the file in Turkish (the library's words go to the log). Never
    // both, never twice, never inside Play.
    void files()
    {
        QFETCH(QString, name);
        QFETCH(QString, failure);
        SoundLog log;
        PlayerRig rig;
        QSignalSpy finished(&rig.Player, &RecitationPlayer::Finished);
        QSignalSpy failed(&rig.Player, &RecitationPlayer::Failed);
        const QString fileName = Path(name);
        const Playback playback = rig.Start(fileName);
        QCOMPARE(failed.size(), 0);
        Deliver();
        rig.Clock->Advance(failure.isEmpty() ? LengthUs(name) : 2'000'000, 100'000);
        rig.Clock->Advance(2'000'000, 100'000);
        Deliver();

        const QSignalSpy &outcome = failure.isEmpty() ? finished : failed;
        QCOMPARE(outcome.size(), 1);
        QCOMPARE(finished.size() + failed.size(), 1);
        QCOMPARE(outcome.first().at(0).value<Playback>(), playback);
        QVERIFY(!rig.Player.IsPlaying());
        if (!failure.isEmpty()) {
            QCOMPARE(failed.first().at(1).toString(), failure + fileName);
            // The library's words for a file that is there go to the log.
            QCOMPARE(log.Lines.size(), failure.startsWith(u"Ses") ? 1 : 0);
        }
        // The player is usable again afterwards.
        const Playback next = rig.Start(Path(u"short.mp3"_qs));
        rig.Clock->Advance(LengthUs(u"short.mp3"_qs));
        Deliver();
        QCOMPARE(finished.last().at(0).value<Playback>(), next);
    }

    void failureOfAPlaybackStoppedAtOnceIsDropped_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("unplayable") << u"noise.mp3"_qs;
        QTest::newRow("missing") << u"S4.mp3"_qs;
    }

    // Played and stopped at once: a file that cannot be played says nothing.
    void failureOfAPlaybackStoppedAtOnceIsDropped()
    {
        QFETCH(QString, name);
        PlayerRig rig;
        QSignalSpy failed(&rig.Player, &RecitationPlayer::Failed);
        rig.Start(Path(name));
        rig.Player.Stop();
        Deliver();
        QCOMPARE(failed.size(), 0);
    }

    // Readying the player plays nothing and reports nothing, whatever the file; the first
    // playback afterwards plays as any other.
    void prepareReportsNothing_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("mp3") << u"short.mp3"_qs;
        QTest::newRow("unplayable") << u"noise.mp3"_qs;
        QTest::newRow("missing") << u"S4.mp3"_qs;
    }

    void prepareReportsNothing()
    {
        QFETCH(QString, name);
        SoundLog log;
        PlayerRig rig;
        QSignalSpy finished(&rig.Player, &RecitationPlayer::Finished);
        QSignalSpy failed(&rig.Player, &RecitationPlayer::Failed);
        QSignalSpy heard(&rig.Player, &RecitationPlayer::Heard);
        rig.Player.Prepare(Path(name));
        QVERIFY(!rig.Player.IsPlaying());
        QVERIFY(!rig.Clock->Ticking);
        rig.Clock->Advance(1'000'000);
        Deliver();
        QCOMPARE(finished.size() + failed.size() + heard.size(), 0);
        QCOMPARE(rig.Opens, 0);
        QCOMPARE(log.Lines, QStringList());
        const Playback playback = rig.Start(Path(u"short.mp3"_qs));
        rig.Clock->Advance(LengthUs(u"short.mp3"_qs));
        Deliver();
        QCOMPARE(finished.size(), 1);
        QCOMPARE(finished.first().at(0).value<Playback>(), playback);
    }

    // Readying the player during a playback leaves the playback alone.
    void prepareLeavesAPlaybackAlone()
    {
        PlayerRig rig;
        QSignalSpy finished(&rig.Player, &RecitationPlayer::Finished);
        rig.Start(Path(u"short.mp3"_qs));
        rig.Clock->Advance(100'000);
        rig.Player.Prepare(Path(u"long.mp3"_qs));
        QVERIFY(rig.Player.IsPlaying());
        rig.Clock->Advance(LengthUs(u"short.mp3"_qs) - 100'000);
        Deliver();
        QCOMPARE(finished.size(), 1);
    }

    void playStopCycles_data()
    {
        QTest::addColumn<bool>("soundDevice");
        QTest::newRow("against a model") << false;
        QTest::newRow("this machine's sound device") << true;
    }

    // A thousand fast plays, replays and stops at random moments, as a user stepping through a
    // walk with sound on. Against the model every end and failure is the one expected; on the
    // real device nothing hangs. Always, what is reported is of the playback started last.
    void playStopCycles()
    {
        QFETCH(bool, soundDevice);
        auto *clock = new ManualClock;
        FakeDevice *device = nullptr;
        RecitationPlayer player(clock, [&](int rate, int channels) -> std::unique_ptr<AudioOutput> {
            if (soundDevice)
                return SoundDeviceOf(Sound)(rate, channels);
            return std::make_unique<FakeDevice>(*clock, rate * channels * 2, device);
        }, Sound);
        int finished = 0;
        int failed = 0;
        Playback last = 0;
        bool ofTheLast = true;
        connect(&player, &RecitationPlayer::Finished, this, [&](Playback playback) {
            ++finished;
            ofTheLast = ofTheLast && playback == last;
        });
        connect(&player, &RecitationPlayer::Failed, this, [&](Playback playback) {
            ++failed;
            ofTheLast = ofTheLast && playback == last;
        });

        const QStringList names{u"short.mp3"_qs, u"wav.mp3"_qs, u"noise.mp3"_qs, u"long.mp3"_qs};
        // The model: the file playing, when its playback started (-1: not playing), what is expected.
        QString playing;
        qint64 startedUs = -1;
        int expectFinished = 0;
        int expectFailed = 0;
        QRandomGenerator random(20261215);
        for (int cycle = 0; cycle < 1000; ++cycle) {
            // Half the moments only let time pass, so that many playbacks reach their end.
            switch (random.bounded(6)) {
            case 0:
                player.Stop();
                startedUs = -1;
                break;
            case 1:
                playing = names[random.bounded(int(names.size()))];
                [[fallthrough]];
            case 2:
                if (playing.isEmpty())
                    break;
                last = player.Play(Path(playing));
                startedUs = clock->Now;
                if (LengthUs(playing) < 0) {
                    ++expectFailed;
                    startedUs = -1;
                }
                break;
            default:
                break;
            }
            const qint64 pause = random.bounded(300) * 1000;
            for (qint64 waited = 0; waited < pause; waited += 20'000) {
                clock->Advance(std::min<qint64>(20'000, pause - waited));
                if (startedUs >= 0 && clock->Now - startedUs >= LengthUs(playing)) {
                    ++expectFinished;
                    startedUs = -1;
                }
            }
            Deliver();
            if (!soundDevice) {
                QCOMPARE(finished, expectFinished);
                QCOMPARE(failed, expectFailed);
            }
        }
        QVERIFY(ofTheLast);
        QVERIFY2(expectFinished >= 20, qPrintable(QString::number(expectFinished)));
        player.Stop();
        QVERIFY(!clock->Ticking);
    }

private:
    // Loaded by the first decoding, also of a const helper.
    mutable SoundModule Sound{ProgramModule::SearchFolders()};
    QString Path(const QString &name) const { return folder.filePath(name); }

    // What the decoder reads of a file: its frames (0 when it holds no sound) and their rate.
    struct DecodedSound {
        qint64 Frames = 0;
        int SampleRate = 0;
    };

    DecodedSound Decoded(const QString &name) const
    {
        AudioDecoder decoder(Sound);
        if (!decoder.Open(Path(name)))
            return {};
        DecodedSound sound{0, decoder.SampleRate()};
        std::vector<qint16> chunk(4096 * std::size_t(decoder.Channels()));
        while (const qint64 read = decoder.Read(chunk.data(), 4096))
            sound.Frames += read;
        return sound;
    }

    // The length of the sound in a file, as the decoder reads it, in microseconds; -1 when it
    // holds none.
    qint64 LengthUs(const QString &name)
    {
        if (!lengthCache.contains(name)) {
            const DecodedSound sound = Decoded(name);
            lengthCache[name] = sound.Frames > 0 ? sound.Frames * 1'000'000 / sound.SampleRate : -1;
        }
        return lengthCache[name];
    }

    QTemporaryDir folder;
    QHash<QString, qint64> lengthCache;
};

QTEST_MAIN(TestRecitation)
#include "tst_recitation.moc"
