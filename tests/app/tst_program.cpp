#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <cstdlib>

using namespace Qt::StringLiterals;

// Starts the real program under the X server of the test and types at it with xdotool, which
// delivers the characters of a Turkish keyboard by their keysyms. What the program does is read
// from its log, which the logging rules switch on.
class TestProgram : public QObject {
    Q_OBJECT

private:
    QProcess program;
    QString log;

    bool WaitForLog(const QString &line, int ms = 60000)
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

    // Starts the program with `environment` and waits until its main window is on the screen.
    bool Start(QProcessEnvironment environment)
    {
        log.clear();
        const QFileInfo executable(QStringLiteral(VELOR_PROGRAM));
        environment.insert(u"QT_QPA_PLATFORM"_s, u"xcb"_s);
        environment.insert(u"QT_LOGGING_RULES"_s, u"velor.*.debug=true"_s);
        program.setProcessEnvironment(environment);
        program.setWorkingDirectory(executable.absolutePath());
        program.start(executable.absoluteFilePath(), {});
        return program.waitForStarted() && WaitForLog(u"main-window-painted"_s);
    }

    void FocusMainWindow()
    {
        // The splash has the same title while it is up: the main window is the one of its size.
        QString window;
        const QStringList found =
            Xdotool({u"search"_s, u"--onlyvisible"_s, u"--name"_s, u"^VELOR$"_s}).split(u'\n', Qt::SkipEmptyParts);
        for (const QString &id : found)
            if (Xdotool({u"getwindowgeometry"_s, id}).contains(u"Geometry: 742x538"_s))
                window = id;
        QVERIFY2(!window.isEmpty(), "the main window is not on the screen");
        Xdotool({u"windowfocus"_s, u"--sync"_s, window});
    }

private slots:
    void initTestCase()
    {
        // With the Turkish layout loaded, ö, ı and İ have keys of their own: xdotool presses
        // them as a Turkish keyboard would, without binding a spare key for the moment of the
        // press, which a client that reads the changed keymap late would miss. The test's own
        // connection to the X server keeps the layout: a server left without clients resets.
        QProcess layout;
        layout.start(u"setxkbmap"_s, {u"tr"_s});
        QVERIFY(layout.waitForFinished(5000));
        QCOMPARE(layout.exitCode(), 0);
    }

    void cleanup()
    {
        program.kill();
        program.waitForFinished();
    }

    void turkishKeysOpenTheFirstSunnetOfOgle()
    {
        QVERIFY2(Start(QProcessEnvironment::systemEnvironment()), qPrintable(log));
        FocusMainWindow();
        Xdotool({u"key"_s, u"odiaeresis"_s});
        QVERIFY2(WaitForLog(u"page \"ts2\""_s), qPrintable(log));
        Xdotool({u"key"_s, u"idotless"_s});
        QVERIFY2(WaitForLog(u"walkthrough \"dv2s1\""_s), qPrintable(log));
        QVERIFY2(WaitForLog(u"walkthrough window shown"_s), qPrintable(log));
    }

    void dottedCapitalIOpensTheIkindiPageAndEscEnds()
    {
        QVERIFY2(Start(QProcessEnvironment::systemEnvironment()), qPrintable(log));
        FocusMainWindow();
        Xdotool({u"key"_s, u"Iabovedot"_s});
        QVERIFY2(WaitForLog(u"page \"ts3\""_s), qPrintable(log));
        // Esc brings the home page back.
        Xdotool({u"key"_s, u"Escape"_s});
        QVERIFY2(WaitForLog(u"page \"ts3\"\nvelor.shell: page \"ts0\""_s), qPrintable(log));
        // Esc on the home page closes the main window, which ends the program.
        Xdotool({u"key"_s, u"Escape"_s});
        QVERIFY2(program.waitForFinished(30000), qPrintable(log));
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 0);
    }

    // Asked for a factor of 2 on a 1280 x 1024 screen, the windows would not fit: the program
    // starts itself again, scaled down just enough, and its windows are whole on the screen.
    void aScreenTooSmallStartsTheProgramAgainScaledToFit()
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(u"QT_SCALE_FACTOR"_s, u"2"_s);
        QVERIFY2(Start(environment), qPrintable(log));

        QFile startEnvironment(u"/proc/%1/environ"_s.arg(program.processId()));
        QVERIFY(startEnvironment.open(QIODevice::ReadOnly));
        const QList<QByteArray> variables = startEnvironment.readAll().split('\0');
        QVERIFY2(variables.contains("VELOR_SCREEN_FITTED=1"), "the program was not started again");
        QVERIFY(!variables.contains("QT_SCALE_FACTOR=2"));

        // The main window is the largest window of that name (the splash shares it).
        QSize main;
        const QRegularExpression geometry(u"Geometry: (\\d+)x(\\d+)"_s);
        const QStringList found =
            Xdotool({u"search"_s, u"--onlyvisible"_s, u"--name"_s, u"^VELOR$"_s}).split(u'\n', Qt::SkipEmptyParts);
        for (const QString &id : found) {
            const QRegularExpressionMatch match = geometry.match(Xdotool({u"getwindowgeometry"_s, id}));
            const QSize size(match.captured(1).toInt(), match.captured(2).toInt());
            if (size.width() * size.height() > main.width() * main.height())
                main = size;
        }
        QVERIFY2(main.width() > 742 && main.width() <= 1280 && main.height() <= 1024,
                 qPrintable(u"main window %1 x %2"_s.arg(main.width()).arg(main.height())));
        // Scaled as a whole: the window keeps its proportions.
        QVERIFY(std::abs(main.height() - main.width() * 538 / 742) <= 2);
    }

    void withoutASessionBusNoneIsStarted()
    {
        // Without a bus the bus library would start one of its own and write its address
        // under the home folder.
        QTemporaryDir home;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove(u"DBUS_SESSION_BUS_ADDRESS"_s);
        environment.remove(u"XDG_RUNTIME_DIR"_s);
        environment.insert(u"HOME"_s, home.path());
        QVERIFY2(Start(environment), qPrintable(log));
        FocusMainWindow();
        Xdotool({u"key"_s, u"Escape"_s});
        QVERIFY2(program.waitForFinished(30000), qPrintable(log));
        QCOMPARE(program.exitCode(), 0);
        QVERIFY2(!QFileInfo::exists(home.filePath(u".dbus"_s)), qPrintable(log));
    }
};

QTEST_MAIN(TestProgram)
#include "tst_program.moc"
