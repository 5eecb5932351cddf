// The sound module against a sound server that accepts the connection and never answers (a hung
// server): every request returns at once and fails within its deadline. The deadline is the
// module's own two seconds of real time, so the outcomes are awaited from the event loop.
#include "platform/AudioBackend.h"
#include "platform/AudioModule.h"
#include "platform/ProgramModule.h"

#include <QLocalServer>
#include <QLocalSocket>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>
#include <mutex>
#include <optional>
#include <vector>

namespace {

// A socket where a sound server would be: it takes every connection and says nothing.
class SilentServer {
public:
    explicit SilentServer(const QString &path)
    {
        QObject::connect(&Listener, &QLocalServer::newConnection, [this] {
            while (QLocalSocket *client = Listener.nextPendingConnection())
                Clients.push_back(client);
        });
        Listener.listen(path);
    }

    bool IsListening() const { return Listener.isListening(); }
    int Connections() const { return int(Clients.size()); }

private:
    QLocalServer Listener;
    std::vector<QLocalSocket *> Clients;
};

// The module's answer about the inputs, as its own thread gives it.
struct InputsAnswer {
    std::mutex Guard;
    bool Came = false;
    std::optional<QList<SoundInputDevice>> Inputs;

    bool HasCome()
    {
        const std::lock_guard lock(Guard);
        return Came;
    }
};

} // namespace

class TestSoundServer : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(folder.isValid());
        server = std::make_unique<SilentServer>(folder.filePath(QStringLiteral("native")));
        QVERIFY(server->IsListening());
        // The module's client finds the server here, and starts none of its own.
        qputenv("PULSE_SERVER", QByteArray("unix:") + QFile::encodeName(folder.filePath(QStringLiteral("native"))));
        qputenv("PULSE_CLIENTCONFIG", QFile::encodeName(folder.filePath(QStringLiteral("client.conf"))));
        qputenv("PULSE_COOKIE", QFile::encodeName(folder.filePath(QStringLiteral("cookie"))));
        backend = sound.Backend();
        QVERIFY(backend);
    }

    // Playing, listing the inputs and recording each return at once and fail within the deadline;
    // what the player writes meanwhile is taken, and nothing after the failure.
    void everyRequestFailsInTime()
    {
        const auto output = backend->OpenOutput(44100, 1);
        QVERIFY(output);
        QVERIFY(output->Opening());
        QVERIFY(!output->Broken());
        const QByteArray silence(4410, '\0');
        QCOMPARE(output->Write(silence.constData(), silence.size()), qint64(silence.size()));
        QCOMPARE(output->PlayedUs(), qint64(0));

        auto answer = std::make_shared<InputsAnswer>();
        backend->ListInputs([answer](std::optional<QList<SoundInputDevice>> inputs) {
            const std::lock_guard lock(answer->Guard);
            answer->Came = true;
            answer->Inputs = std::move(inputs);
        });

        const auto microphone = backend->NewMicrophone(QString());
        int failures = 0;
        qint64 frames = 0;
        QVERIFY(microphone->Start([&](const qint16 *, qint64 count) { frames += count; }, [&] { ++failures; }));

        QTRY_VERIFY_WITH_TIMEOUT(server->Connections() >= 1, 5000);
        QTRY_VERIFY_WITH_TIMEOUT(output->Broken(), 10000);
        QVERIFY(!output->Opening());
        QCOMPARE(output->Write(silence.constData(), silence.size()), 0);
        QTRY_VERIFY_WITH_TIMEOUT(answer->HasCome(), 10000);
        QVERIFY(!answer->Inputs);
        QTRY_COMPARE_WITH_TIMEOUT(failures, 1, 10000);
        QCOMPARE(frames, 0);
        QVERIFY(!microphone->ErrorText().isEmpty());
    }

private:
    QTemporaryDir folder;
    std::unique_ptr<SilentServer> server;
    SoundModule sound{ProgramModule::SearchFolders()};
    AudioBackend *backend = nullptr;
};

QTEST_GUILESS_MAIN(TestSoundServer)
#include "tst_soundserver.moc"
