#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QtTest>

using namespace Qt::StringLiterals;

// Starts the real program under the X server of the test and types at it with xdotool, which
// delivers the characters of a Turkish keyboard by their keysyms. What the program does is read
// from its log, which the logging rules switch on.
class TestProgram : public QObject {
    Q_OBJECT

private:
    QProcess program;
    QString log;

    bool WaitForLog(const QString &line, int ms = 10000)
    {
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < ms) {
            log += QString::fromUtf8(program.readAllStandardError());
            if (log.contains(line))
                return true;
            if (program.state() == QProcess::NotRunning)
                return false;
            program.waitForReadyRead(100);
        }
        return false;
    }

    static QString Xdotool(const QStringList &arguments)
    {
        QProcess xdotool;
        xdotool.start(u"xdotool"_s, arguments);
        if (!xdotool.waitForFinished(5000))
            return {};
        return QString::fromUtf8(xdotool.readAllStandardOutput()).trimmed();
    }

    // xdotool types a keysym missing from the server's keymap by binding it to a spare key for
    // the moment of the press; a client that reads the keymap a moment late misses that key.
    // Typing again is harmless here: a key that has acted leaves its line in the log.
    bool TypeUntil(const QString &keysym, const QString &line)
    {
        for (int attempt = 0; attempt < 5; ++attempt) {
            Xdotool({u"key"_s, keysym});
            if (WaitForLog(line, 1000))
                return true;
        }
        return false;
    }

private slots:
    void init()
    {
        log.clear();
        const QFileInfo executable(QStringLiteral(VELOR_PROGRAM));
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(u"QT_QPA_PLATFORM"_s, u"xcb"_s);
        environment.insert(u"QT_LOGGING_RULES"_s, u"velor.*.debug=true"_s);
        program.setProcessEnvironment(environment);
        program.setWorkingDirectory(executable.absolutePath());
        program.start(executable.absoluteFilePath(), {});
        QVERIFY(program.waitForStarted());
        QVERIFY2(WaitForLog(u"main-window-shown"_s), qPrintable(log));
    }

    void cleanup()
    {
        program.kill();
        program.waitForFinished();
    }

    void turkishKeysOpenTheFirstSunnetOfOgle()
    {
        const QString window = Xdotool({u"search"_s, u"--onlyvisible"_s, u"--name"_s, u"^VELOR$"_s}).section(u'\n', 0, 0);
        QVERIFY2(!window.isEmpty(), "the main window is not on the screen");
        Xdotool({u"windowfocus"_s, u"--sync"_s, window});

        QVERIFY2(TypeUntil(u"odiaeresis"_s, u"page \"ts2\""_s), qPrintable(log));
        QVERIFY2(TypeUntil(u"idotless"_s, u"walkthrough \"dv2s1\""_s), qPrintable(log));
        QVERIFY2(WaitForLog(u"walkthrough window shown"_s), qPrintable(log));
    }

    void dottedCapitalIOpensTheIkindiPageAndEscEnds()
    {
        const QString window = Xdotool({u"search"_s, u"--onlyvisible"_s, u"--name"_s, u"^VELOR$"_s}).section(u'\n', 0, 0);
        QVERIFY(!window.isEmpty());
        Xdotool({u"windowfocus"_s, u"--sync"_s, window});
        QVERIFY2(TypeUntil(u"Iabovedot"_s, u"page \"ts3\""_s), qPrintable(log));
        // Esc brings the home page back.
        Xdotool({u"key"_s, u"Escape"_s});
        QVERIFY2(WaitForLog(u"page \"ts3\"\nvelor.shell: page \"ts0\""_s), qPrintable(log));
        // Esc on the home page closes the main window, which ends the program.
        Xdotool({u"key"_s, u"Escape"_s});
        QVERIFY2(program.waitForFinished(5000), qPrintable(log));
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 0);
    }
};

QTEST_GUILESS_MAIN(TestProgram)
#include "tst_program.moc"
