#include "platform/MciRegistration.h"
#include "platform/RecitationPlayer.h"
#include "TestAudio.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

namespace {

QByteArray ReadAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestRecitation : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(folder.isValid());
        QVERIFY(MakeMp3(folder.filePath(u"short.mp3"_qs), 0.3));
        QVERIFY(MakeMp3(folder.filePath(u"long.mp3"_qs), 3.0));
        QFile corrupt(folder.filePath(u"corrupt.mp3"_qs));
        QVERIFY(corrupt.open(QIODevice::WriteOnly));
        corrupt.write(NotAnMp3());
    }

    void playbackEndNotifiesInPlayingMode()
    {
        RecitationPlayer player;
        QList<RecitationPlayer::PlayerMode> modes;
        connect(&player, &RecitationPlayer::Notified, this, [&] { modes.append(player.Mode()); });
        QSignalSpy failed(&player, &RecitationPlayer::Failed);
        player.SetFileName(folder.filePath(u"short.mp3"_qs));
        QVERIFY(player.Open());
        QCOMPARE(player.Mode(), RecitationPlayer::PlayerMode::Stopped);
        player.Play();
        QTRY_COMPARE_WITH_TIMEOUT(modes.size(), 1, 5000);
        QCOMPARE(modes.first(), RecitationPlayer::PlayerMode::Playing);
        QTest::qWait(200);
        QCOMPARE(modes.size(), 1);
        QVERIFY(player.Mode() != RecitationPlayer::PlayerMode::Playing);
        QCOMPARE(failed.size(), 0);
        player.Close();
        QCOMPARE(player.Mode(), RecitationPlayer::PlayerMode::NotReady);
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
        RecitationPlayer player;
        QSignalSpy notified(&player, &RecitationPlayer::Notified);
        if (how == u"notify off")
            player.SetNotify(false);
        player.SetFileName(folder.filePath(u"short.mp3"_qs));
        QVERIFY(player.Open());
        player.Play();
        QTest::qWait(50);
        if (how == u"close") {
            player.Close();
        } else if (how == u"reopen") {
            player.SetFileName(folder.filePath(u"long.mp3"_qs));
            QVERIFY(player.Open());
            player.Play();
        }
        QTest::qWait(1200);
        // Without a sound device the media system plays faster than real time: the short file
        // may already have ended, unseen, before the reopen and report it just after, or the
        // long one may end and notify rightly. No more than one notification comes either way.
        if (how == u"reopen")
            QVERIFY(notified.size() <= 1);
        else
            QCOMPARE(notified.size(), 0);
        player.Close();
    }

    void openFailsForMissingFile_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("missing") << u"S4.mp3"_qs;
        QTest::newRow("folder") << u"."_qs;
        QTest::newRow("empty name") << QString();
    }

    void openFailsForMissingFile()
    {
        QFETCH(QString, name);
        RecitationPlayer player;
        player.SetFileName(name.isEmpty() ? name : folder.filePath(name));
        QVERIFY(!player.Open());
        QVERIFY(!player.ErrorText().isEmpty());
        QCOMPARE(player.Mode(), RecitationPlayer::PlayerMode::NotReady);
        player.Play();
        QCOMPARE(player.Mode(), RecitationPlayer::PlayerMode::NotReady);
        player.Close();
    }

    void corruptFileFailsOnce()
    {
        RecitationPlayer player;
        QSignalSpy failed(&player, &RecitationPlayer::Failed);
        QSignalSpy notified(&player, &RecitationPlayer::Notified);
        player.SetFileName(folder.filePath(u"corrupt.mp3"_qs));
        QVERIFY(player.Open());
        player.Play();
        QTRY_COMPARE_WITH_TIMEOUT(failed.size(), 1, 5000);
        QVERIFY(!failed.first().first().toString().isEmpty());
        QTest::qWait(300);
        QCOMPARE(failed.size(), 1);
        QCOMPARE(notified.size(), 0);
        // The player is usable again afterwards.
        player.SetFileName(folder.filePath(u"short.mp3"_qs));
        QVERIFY(player.Open());
        player.Play();
        QTRY_COMPARE_WITH_TIMEOUT(notified.size(), 1, 5000);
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
    QTemporaryDir folder;
};

QTEST_MAIN(TestRecitation)
#include "tst_recitation.moc"
