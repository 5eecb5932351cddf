#include "ProgramWindows.h"
#include "platform/BundledFonts.h"

#include <QDesktopServices>
#include <QMessageBox>
#include <QRandomGenerator>
#include <QtTest>

#include <memory>
#include <optional>

using namespace Qt::StringLiterals;

// Random keys, clicks and drags against the program's own windows, made as start-up makes them,
// under a real X server. The events come from a seeded generator and are sent one at a time from
// the event loop, so that they keep coming while a guide or a message box runs its own modal
// loop. After every event the program's invariants are checked. Each event is written to an
// event list before it is sent; a failing (or crashing) seed leaves its list behind, and
// VELOR_MONKEY_REPLAY=<list> sends exactly those events again.
namespace {

struct MonkeyEvent {
    enum Kind { Key, Click, Press, Move, Release };
    Kind kind = Key;
    int key = 0;
    QString text;
    Qt::KeyboardModifiers modifiers;
    QPoint at;
    Qt::MouseButton button = Qt::LeftButton;

    QString ToLine() const
    {
        static const char *const names[] = {"key", "click", "press", "move", "release"};
        return u"%1 %2 %3 %4 %5 %6 %7"_s.arg(QLatin1String(names[kind]))
            .arg(key)
            .arg(int(modifiers.toInt()))
            .arg(at.x())
            .arg(at.y())
            .arg(int(button))
            .arg(QString::fromLatin1(text.toUtf8().toHex()));
    }

    static std::optional<MonkeyEvent> FromLine(const QString &line)
    {
        static const QStringList names{u"key"_s, u"click"_s, u"press"_s, u"move"_s, u"release"_s};
        const QStringList fields = line.split(u' ');
        if (fields.size() != 7 || !names.contains(fields[0]))
            return std::nullopt;
        MonkeyEvent event;
        event.kind = Kind(names.indexOf(fields[0]));
        event.key = fields[1].toInt();
        event.modifiers = Qt::KeyboardModifiers::fromInt(fields[2].toInt());
        event.at = QPoint(fields[3].toInt(), fields[4].toInt());
        event.button = Qt::MouseButton(fields[5].toInt());
        event.text = QString::fromUtf8(QByteArray::fromHex(fields[6].toLatin1()));
        return event;
    }
};

struct KeyChoice {
    int key;
    const char16_t *text;
};

// The keys the windows react to, as a Turkish keyboard delivers them, and some they do not.
const KeyChoice Keys[] = {
    {Qt::Key_S, u"s"},       {Qt::Key_Odiaeresis, u"ö"}, {Qt::Key_I, u"ı"},   {0x130, u"İ"},
    {Qt::Key_I, u"i"},       {Qt::Key_A, u"a"},          {Qt::Key_Y, u"y"},   {Qt::Key_F, u"f"},
    {Qt::Key_V, u"v"},       {Qt::Key_T, u"t"},          {Qt::Key_B, u"b"},   {Qt::Key_G, u"g"},
    {Qt::Key_E, u"e"},       {Qt::Key_K, u"k"},          {Qt::Key_O, u"o"},   {Qt::Key_D, u"d"},
    {Qt::Key_R, u"r"},       {Qt::Key_H, u"h"},          {Qt::Key_U, u"u"},   {Qt::Key_C, u"c"},
    {Qt::Key_1, u"1"},       {Qt::Key_2, u"2"},          {Qt::Key_Space, u" "}, {Qt::Key_Escape, u""},
    {Qt::Key_PageDown, u""}, {Qt::Key_PageUp, u""},      {Qt::Key_Home, u""}, {Qt::Key_Left, u""},
    {Qt::Key_Right, u""},    {Qt::Key_Return, u"\r"},    {Qt::Key_Tab, u"\t"}, {Qt::Key_Question, u"?"},
};

class EventSource {
public:
    explicit EventSource(quint32 seed) : Random(seed) {}
    explicit EventSource(QList<MonkeyEvent> events) : Replay(std::move(events)), IsReplay(true) {}

    bool Replaying() const { return IsReplay; }
    int ReplayCount() const { return int(Replay.size()); }

    MonkeyEvent Next(QSize window)
    {
        if (IsReplay)
            return Replay.value(Position++);
        MonkeyEvent event;
        const int roll = Random.bounded(100);
        const QPoint anywhere(Random.bounded(qMax(1, window.width())), Random.bounded(qMax(1, window.height())));
        if (roll < 45) {
            const KeyChoice &choice = Keys[Random.bounded(int(std::size(Keys)))];
            event.kind = MonkeyEvent::Key;
            event.key = choice.key;
            event.text = QString::fromUtf16(choice.text);
            const int modifier = Random.bounded(10);
            event.modifiers = modifier == 0 ? Qt::AltModifier : modifier == 1 ? Qt::ShiftModifier : Qt::NoModifier;
        } else if (roll < 80) {
            event.kind = MonkeyEvent::Click;
            event.at = anywhere;
            event.button = Random.bounded(7) == 0 ? Qt::RightButton : Qt::LeftButton;
        } else {
            // The pieces of a drag, most often begun on a window's title strip.
            const int piece = Random.bounded(3);
            event.kind = piece == 0 ? MonkeyEvent::Press : piece == 1 ? MonkeyEvent::Move : MonkeyEvent::Release;
            event.at = piece == 0 ? QPoint(anywhere.x(), Random.bounded(25)) : anywhere + QPoint(Random.bounded(-200, 200), Random.bounded(-200, 200));
            event.button = Random.bounded(5) == 0 ? Qt::RightButton : Qt::LeftButton;
        }
        return event;
    }

private:
    QRandomGenerator Random;
    QList<MonkeyEvent> Replay;
    int Position = 0;
    bool IsReplay = false;
};

// The program's windows; closing the main window ends the program's run.
struct Program : ProgramWindows {
    // The program reads res/ (and SES/) of the staged program.
    Program() : ProgramWindows(QStringLiteral(VELOR_STAGE))
    {
        QObject::connect(&frm, &MainWindow::Closed, qApp, &QCoreApplication::quit);
    }
};

// Sends a mouse event at `at` in the coordinates of the top-level `window`, to the control
// found there.
void SendMouse(QWidget *window, MonkeyEvent::Kind kind, QPoint at, Qt::MouseButton button)
{
    QWidget *target = window->childAt(at);
    if (!target)
        target = window;
    const QPoint local = target->mapFrom(window, at);
    switch (kind) {
    case MonkeyEvent::Click:
        QTest::mouseClick(target, button, {}, local);
        break;
    case MonkeyEvent::Press:
        QTest::mousePress(target, button, {}, local);
        break;
    case MonkeyEvent::Move:
        QTest::mouseMove(target, local);
        break;
    case MonkeyEvent::Release:
        QTest::mouseRelease(target, button, {}, local);
        break;
    case MonkeyEvent::Key:
        break;
    }
}

class Monkey : public QObject {
public:
    Monkey(EventSource &source, QFile &list, int count) : Source(source), List(list), Count(count) {}

    // Sends the events; a closed main window ends the program, which is then started afresh
    // for the events left.
    void Run()
    {
        while (Sent < Count && Failure.isEmpty()) {
            Program program;
            Current = &program;
            program.frm.show();
            ++Session;
            ScheduleStep();
            QApplication::exec();
            Current = nullptr;
            ++Starts;
        }
    }

    QString Failure;
    int Sent = 0;
    int Starts = 0;

private:
    void ScheduleStep()
    {
        QTimer::singleShot(1, this, [this, session = Session] {
            if (session == Session)
                Step();
        });
    }

    void Step()
    {
        if (!Failure.isEmpty() || Sent >= Count) {
            QApplication::quit();
            return;
        }
        CheckInvariants();
        if (!Failure.isEmpty()) {
            QApplication::quit();
            return;
        }
        QWidget *window = QApplication::activePopupWidget();
        if (!window)
            window = QApplication::activeModalWidget();
        if (!window)
            window = &Current->frm;
        const MonkeyEvent event = Source.Next(window->size());
        List.write(event.ToLine().toUtf8() + '\n');
        List.flush();
        ++Sent;
        // The next step is due before this event is sent: the event may open a modal window
        // whose loop must go on receiving events.
        ScheduleStep();
        if (event.kind == MonkeyEvent::Key) {
            QWidget *focus = window->focusWidget() ? window->focusWidget() : window;
            QTest::sendKeyEvent(QTest::Press, focus, Qt::Key(event.key), event.text, event.modifiers);
            if (QPointer<QWidget> still = focus)
                QTest::sendKeyEvent(QTest::Release, focus, Qt::Key(event.key), event.text, event.modifiers);
        } else {
            SendMouse(window, event.kind, event.at, event.button);
        }
    }

    void CheckInvariants()
    {
        int boxes = 0;
        for (QWidget *window : QApplication::topLevelWidgets())
            boxes += window->isVisible() && qobject_cast<QMessageBox *>(window);
        if (boxes > 1)
            Failure = u"%1 message boxes at once"_s.arg(boxes);
        // A whole-time walk stands on step 1 of a plan still empty until its first tick, and
        // stays so when a step key stops the run before that tick.
        WalkthroughWindow &walkthrough = Current->frmG;
        const WalkSession &walk = walkthrough.Session();
        const int step = walk.CurrentStep();
        const auto total = static_cast<int>(walk.Plan().size());
        if (walkthrough.isVisible() && (step < 0 || step > qMax(total, 1)))
            Failure = u"step %1 outside the plan of %2 steps"_s.arg(step).arg(total);
        if (!Failure.isEmpty())
            Failure += u" after event %1"_s.arg(Sent);
    }

    EventSource &Source;
    QFile &List;
    int Count;
    int Session = 0;
    Program *Current = nullptr;
};

// The links of the about window would start a browser.
class NoBrowser : public QObject {
    Q_OBJECT

public slots:
    void open(const QUrl &) {}
};

QList<quint32> SeedsFromEnvironment()
{
    const QString text = qEnvironmentVariable("VELOR_MONKEY_SEEDS", u"1,2,3"_s);
    QList<quint32> seeds;
    for (const QString &seed : text.split(u',', Qt::SkipEmptyParts))
        seeds << seed.trimmed().toUInt();
    return seeds;
}

} // namespace

class TestMonkey : public QObject {
    Q_OBJECT

private:
    NoBrowser browser;

    // Runs `source` for `count` events; a failure keeps the event list at `listPath`.
    void RunMonkey(EventSource &source, int count, const QString &listPath)
    {
        QFile list(listPath);
        QVERIFY(list.open(QIODevice::WriteOnly | QIODevice::Truncate));
        Monkey monkey(source, list, count);
        monkey.Run();
        list.close();
        qInfo("%d events, %d program starts", monkey.Sent, monkey.Starts);
        QVERIFY2(monkey.Failure.isEmpty(), qPrintable(monkey.Failure + u"; replay with VELOR_MONKEY_REPLAY="_s + listPath));
        if (!source.Replaying())
            list.remove();
    }

private slots:
    void initTestCase()
    {
        RegisterBundledFonts();
        for (const QString &scheme : {u"http"_s, u"https"_s, u"mailto"_s})
            QDesktopServices::setUrlHandler(scheme, &browser, "open");
    }

    void cleanupTestCase()
    {
        for (const QString &scheme : {u"http"_s, u"https"_s, u"mailto"_s})
            QDesktopServices::unsetUrlHandler(scheme);
    }

    void randomEvents_data()
    {
        QTest::addColumn<quint32>("seed");
        if (qEnvironmentVariableIsSet("VELOR_MONKEY_REPLAY"))
            QTest::newRow("replay") << 0u;
        else
            for (quint32 seed : SeedsFromEnvironment())
                QTest::addRow("seed %u", seed) << seed;
    }

    void randomEvents()
    {
        QFETCH(quint32, seed);
        const QString replay = qEnvironmentVariable("VELOR_MONKEY_REPLAY");
        if (!replay.isEmpty()) {
            QFile file(replay);
            QVERIFY(file.open(QIODevice::ReadOnly));
            QList<MonkeyEvent> events;
            for (const QByteArray &line : file.readAll().split('\n'))
                if (const std::optional<MonkeyEvent> event = MonkeyEvent::FromLine(QString::fromUtf8(line)))
                    events << *event;
            EventSource source(events);
            RunMonkey(source, source.ReplayCount(), u"monkey-replay.events"_s);
            return;
        }
        EventSource source(seed);
        const int count = qEnvironmentVariableIntValue("VELOR_MONKEY_EVENTS");
        RunMonkey(source, count > 0 ? count : 300, u"monkey-seed-%1.events"_s.arg(seed));
    }
};

QTEST_MAIN(TestMonkey)
#include "tst_monkey.moc"
