#include "AccessibilityAudit.h"
#include "FocusLook.h"
#include "TabCycle.h"
#include "ablution/AblutionWalk.h"
#include "ablution/AblutionWindow.h"
#include "components/GradientButton.h"
#include "components/PictureBox.h"
#include "components/TextLabel.h"
#include "platform/BundledFonts.h"
#include "NoGuides.h"
#include "platform/Resources.h"

#include <QAccessible>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

// Notes the about windows asked for and keeps each one open until the test closes it.
class HeldAbout : public NoGuides {
public:
    QWidget *over = nullptr;
    Closed closeAbout;

    void OpenAbout(QWidget *window, Closed closed) override
    {
        asked << u"about"_s;
        over = window;
        closeAbout = std::move(closed);
    }
};

template <typename Widget>
Widget *Child(const QWidget &window, const char *name)
{
    return window.findChild<Widget *>(QString::fromUtf8(name));
}

// Opens a new ablution window for `guide` as the launcher does, and waits until it is active.
std::unique_ptr<AblutionWindow> Open(AblutionGuide guide, GuideOpener &guides, QWidget *opener = nullptr)
{
    auto window = std::make_unique<AblutionWindow>(guide, guides, opener);
    window->open();
    if (!QTest::qWaitForWindowActive(window.get()))
        return nullptr;
    return window;
}

std::unique_ptr<AblutionWindow> Open(AblutionGuide guide)
{
    static NoGuides guides;
    return Open(guide, guides);
}

// What the walk itself shows at `position`: the oracle for the window.
AblutionView WalkViewAt(int position)
{
    AblutionWalk walk(AblutionTexts());
    walk.DefinePillars();
    walk.DefineOrder();
    for (int step = 0; step < position; ++step)
        walk.Forward();
    return walk.View();
}

// The act a window shows, checked for its text, drawing and the drawing's spoken name together.
void VerifyShowsPosition(const AblutionWindow &window, int position)
{
    const AblutionView expected = WalkViewAt(position);
    QCOMPARE(expected.Position, position);
    QCOMPARE(Child<TextLabel>(window, "lTatbik")->text(), expected.Text);
    const PictureBox *drawing = Child<PictureBox>(window, "iResim");
    const QImage picture = LoadBitmapResource(u"A%1"_s.arg(position));
    QCOMPARE(drawing->Picture().isNull(), picture.isNull());
    QCOMPARE(drawing->Picture().size(), picture.size());
    QCOMPARE(drawing->accessibleName(), expected.PictureName);
}

// The position a window shows, read from its step text (every act's text is its own).
int ShownPosition(const AblutionWindow &window)
{
    const QString shown = Child<TextLabel>(window, "lTatbik")->text();
    for (int position = 1; position <= AblutionWalk::PillarCount; ++position)
        if (WalkViewAt(position).Text == shown)
            return position;
    return 0;
}

} // namespace

class TestAblution : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { RegisterBundledFonts(); }

    void walkMoves_data()
    {
        QTest::addColumn<QString>("moves");
        QTest::addColumn<int>("position");
        QTest::newRow("nothing yet") << QString() << 0;
        QTest::newRow("back before the start") << u"b"_s << 0;
        QTest::newRow("first") << u"f"_s << 1;
        QTest::newRow("back at the first") << u"fb"_s << 1;
        QTest::newRow("to the fifth and back one") << u"fffffb"_s << 4;
        QTest::newRow("the last") << u"fffffffff"_s << 9;
        QTest::newRow("past the last") << u"fffffffffff"_s << 9;
        QTest::newRow("no wrap from the last") << u"ffffffffffb"_s << 8;
    }

    void walkMoves()
    {
        QFETCH(QString, moves);
        QFETCH(int, position);
        AblutionWalk walk;
        walk.DefinePillars();
        walk.DefineOrder();
        QCOMPARE(walk.Steps(), 9);
        for (QChar move : moves)
            move == u'f' ? walk.Forward() : walk.Back();
        QCOMPARE(walk.Position(), position);
    }

    // Walking on, every act shows its own drawing and its own text, in the order of the acts.
    void walkShowsEveryActInTurn()
    {
        QStringList lines;
        for (int line = 0; line < 9; ++line)
            lines.append(u"act text %1"_s.arg(line));
        AblutionWalk walk(lines);
        walk.DefinePillars();
        walk.DefineOrder();
        QSet<QString> drawingNames;
        for (int position = 1; position <= 9; ++position) {
            QVERIFY(walk.Forward());
            QCOMPARE(walk.View().Picture, position);
            QCOMPARE(walk.View().Text, lines.at(position - 1));
            drawingNames.insert(walk.View().PictureName);
        }
        // Each drawing is told in words of its own.
        drawingNames.remove(QString());
        QCOMPARE(drawingNames.size(), 9);
        QVERIFY(!walk.Forward());
        QCOMPARE(walk.PillarAt(0).Picture, 0);
        QCOMPARE(walk.PillarAt(10).Picture, 0);
    }

    void walkViewShowsTheActsPictureAndText_data()
    {
        QTest::addColumn<int>("forward");
        QTest::addColumn<int>("picture");
        QTest::addColumn<QString>("text");
        QTest::newRow("before the first act") << 0 << 0 << QString();
        QTest::newRow("first act") << 1 << 1 << u"a0"_s;
        QTest::newRow("fifth act") << 5 << 5 << u"a4"_s;
        QTest::newRow("last act") << 9 << 9 << u"a8"_s;
        QTest::newRow("past the last") << 12 << 9 << u"a8"_s;
    }

    void walkViewShowsTheActsPictureAndText()
    {
        QFETCH(int, forward);
        QFETCH(int, picture);
        QFETCH(QString, text);
        AblutionWalk walk({u"a0"_s, u"a1"_s, u"a2"_s, u"a3"_s, u"a4"_s, u"a5"_s, u"a6"_s, u"a7"_s, u"a8"_s});
        walk.DefinePillars();
        walk.DefineOrder();
        for (int i = 0; i < forward; ++i)
            walk.Forward();
        const AblutionView view = walk.View();
        QCOMPARE(view.Position, picture);
        QCOMPARE(view.Picture, picture);
        QCOMPARE(view.Text, text);
    }

    // Page Down walks through the nine acts, each with its own drawing where the drawings are
    // there, all of different sizes.
    void everyActShowsItsOwnDrawing()
    {
        auto window = Open(AblutionGuide::Ablution);
        QVERIFY(window);
        QSet<QString> sizes;
        for (int position = 1; position <= AblutionWalk::PillarCount; ++position) {
            VerifyShowsPosition(*window, position);
            const QPixmap shown = Child<PictureBox>(*window, "iResim")->Picture();
            if (!shown.isNull())
                sizes.insert(u"%1x%2"_s.arg(shown.width()).arg(shown.height()));
            QTest::keyClick(window.get(), Qt::Key_PageDown);
        }
        QVERIFY(sizes.isEmpty() || sizes.size() == AblutionWalk::PillarCount);
    }

    void stepping_data()
    {
        // D Page Down, U Page Up, > click on the forward arrow, < click on the back arrow, F Page
        // Down sent to whatever control has the keyboard focus, S Space and E Enter on the
        // forward arrow reached by Tab.
        QTest::addColumn<QString>("moves");
        QTest::addColumn<int>("position");
        QTest::newRow("opened") << QString() << 1;
        QTest::newRow("Page Up at the first") << u"U"_s << 1;
        QTest::newRow("back button at the first") << u"<"_s << 1;
        QTest::newRow("to the fifth") << u"DDDD"_s << 5;
        QTest::newRow("to the fifth by buttons") << u">>>>"_s << 5;
        QTest::newRow("eight Page Downs reach the last") << u"DDDDDDDD"_s << 9;
        QTest::newRow("the ninth Page Down does nothing") << u"DDDDDDDDD"_s << 9;
        QTest::newRow("forward button at the last") << u"DDDDDDDD>>"_s << 9;
        QTest::newRow("back from the last") << u"DDDDDDDDDU<"_s << 7;
        QTest::newRow("keys work whatever has the focus") << u"FF"_s << 3;
        QTest::newRow("Space and Enter press the focused arrow") << u"SSE"_s << 4;
    }

    void stepping()
    {
        QFETCH(QString, moves);
        QFETCH(int, position);
        auto window = Open(AblutionGuide::Ablution);
        QVERIFY(window);
        QCOMPARE(Child<GradientButton>(*window, "dBaslik")->text(), u"ABDEST"_s);
        for (QChar move : moves) {
            switch (move.unicode()) {
            case u'D': QTest::keyClick(window.get(), Qt::Key_PageDown); break;
            case u'U': QTest::keyClick(window.get(), Qt::Key_PageUp); break;
            case u'>': QTest::mouseClick(Child<QWidget>(*window, "dileri"), Qt::LeftButton); break;
            case u'<': QTest::mouseClick(Child<QWidget>(*window, "dGeri"), Qt::LeftButton); break;
            case u'F':
                QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : window.get(),
                                Qt::Key_PageDown);
                break;
            case u'S':
            case u'E': {
                auto *arrow = Child<QWidget>(*window, "dileri");
                arrow->setFocus(Qt::TabFocusReason);
                const int before = ShownPosition(*window);
                QTest::keyClick(arrow, move == u'S' ? Qt::Key_Space : Qt::Key_Return);
                // The button shows itself pressed for a moment before its click.
                QTRY_COMPARE(ShownPosition(*window), before + 1);
                break;
            }
            }
        }
        VerifyShowsPosition(*window, position);
    }

    // Each step shown becomes a new item, with the keyboard focus, of the list that tells a
    // screen reader the steps: it names the drawing and says the instruction, without the tab
    // characters that part its paragraphs; a screen reader reads the object the focus moves to.
    // At the ends, where nothing changes, nothing new is said.
    void everyStepIsReadAloud()
    {
        auto window = Open(AblutionGuide::Ablution);
        QVERIFY(window);
        const auto spoken = [](int position) {
            const AblutionView view = WalkViewAt(position);
            return view.PictureName + u". "_s + QString(view.Text).replace(QRegularExpression(u"\\t+"_s), u" "_s);
        };
        auto *said = Child<QListWidget>(*window, "lbAdimlar");
        const auto verifyRead = [&](int position, int before) {
            QCOMPARE(QApplication::focusWidget(), said);
            QCOMPARE(said->count(), before + 1);
            QCOMPARE(said->currentRow(), before);
            QAccessibleInterface *item = QAccessible::queryAccessibleInterface(said)->focusChild();
            QVERIFY(item);
            QCOMPARE(item->text(QAccessible::Name), spoken(position));
            QVERIFY(!item->text(QAccessible::Name).contains(u'\t'));
            const QString stepText =
                QAccessible::queryAccessibleInterface(Child<QWidget>(*window, "lTatbik"))->text(QAccessible::Name);
            QVERIFY(!stepText.contains(u'\t'));
        };
        verifyRead(1, 0);
        for (int position = 2; position <= AblutionWalk::PillarCount; ++position) {
            const int before = said->count();
            QTest::keyClick(window.get(), Qt::Key_PageDown);
            verifyRead(position, before);
        }
        const int atTheEnd = said->count();
        QTest::keyClick(window.get(), Qt::Key_PageDown);
        QCOMPARE(said->count(), atTheEnd);
        QTest::keyClick(window.get(), Qt::Key_PageUp);
        verifyRead(AblutionWalk::PillarCount - 1, atTheEnd);
        // Out of sight but for the step's own, they leave no silent stops.
        const QStringList problems = AccessibilityAudit::Problems(window.get());
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
    }

    void stepQueuedWhileTheTextIsPaintedComesAfterIt()
    {
        auto window = Open(AblutionGuide::Ablution);
        QVERIFY(window);
        // Painting the new text handles no input: a Page Down waiting in the queue takes its
        // turn after the step is fully shown.
        QCoreApplication::postEvent(window.get(), new QKeyEvent(QEvent::KeyPress, Qt::Key_PageDown, Qt::NoModifier));
        QTest::mouseClick(Child<QWidget>(*window, "dileri"), Qt::LeftButton);
        VerifyShowsPosition(*window, 2);
        QTRY_COMPARE(ShownPosition(*window), 3);
        VerifyShowsPosition(*window, 3);
    }

    void theGuideChoosesWalkOrPage_data()
    {
        QTest::addColumn<AblutionGuide>("guide");
        QTest::newRow("ablution") << AblutionGuide::Ablution;
        QTest::newRow("full ablution") << AblutionGuide::FullAblution;
    }

    void theGuideChoosesWalkOrPage()
    {
        QFETCH(AblutionGuide, guide);
        const bool page = guide == AblutionGuide::FullAblution;
        auto window = Open(guide);
        QVERIFY(window);
        auto *text = Child<QPlainTextEdit>(*window, "mGusl");
        QCOMPARE(Child<GradientButton>(*window, "dBaslik")->text(),
                 page ? u"GUSÜL (BOY) ABDESTİ"_s : u"ABDEST"_s);
        QCOMPARE(window->windowTitle(), page ? u"Gusül — VELOR"_s : u"Abdest — VELOR"_s);
        QCOMPARE(ShownPosition(*window), page ? 0 : 1);
        QCOMPARE(text->y() < Child<QWidget>(*window, "Panel1")->height(), page);
        // The text out of sight is out of the focus order and of a screen reader's reach; on its
        // page it covers the step's controls, which leave both in turn.
        QCOMPARE(text->isVisibleTo(window.get()), page);
        QCOMPARE(Child<QWidget>(*window, "dGeri")->isVisibleTo(window.get()), !page);
        QCOMPARE(Child<QWidget>(*window, "iResim")->isVisibleTo(window.get()), !page);
        if (!page)
            QCOMPARE(Child<QWidget>(*window, "iResim")->accessibleName(), u"Misvak ile dişlerin temizlenmesi"_s);
    }

    void fullAblutionPageScrollsInsteadOfStepping()
    {
        auto window = Open(AblutionGuide::FullAblution);
        QVERIFY(window);
        auto *text = Child<QPlainTextEdit>(*window, "mGusl");
        QCOMPARE(text->pos(), QPoint(5, 40));
        QVERIFY(text->geometry().bottom() < Child<QWidget>(*window, "Panel1")->height());
        QCOMPARE(text->lineWrapMode(), QPlainTextEdit::WidgetWidth);

        // Enough text to scroll, whatever the length of the shipped text.
        QStringList lines;
        for (int i = 0; i < 200; ++i)
            lines.append(u"satır %1"_s.arg(i));
        text->setPlainText(lines.join(u'\n'));
        QScrollBar *bar = text->verticalScrollBar();
        QCOMPARE(bar->value(), 0);

        // Keys go where the keyboard focus is.
        QWidget *focused = QApplication::focusWidget();
        QCOMPARE(focused, text);
        QTest::keyClick(focused, Qt::Key_PageDown);
        const int onePage = bar->value();
        QVERIFY(onePage > 0);
        QTest::keyClick(focused, Qt::Key_Down);
        QVERIFY(bar->value() > onePage);
        QTest::keyClick(focused, Qt::Key_PageUp);
        QTest::keyClick(focused, Qt::Key_PageUp);
        QCOMPARE(bar->value(), 0);

        // With the focus on a button, Page Down and Page Up step nothing behind the text.
        auto *back = Child<QWidget>(*window, "dBasaDon");
        back->setFocus(Qt::TabFocusReason);
        QTest::keyClick(back, Qt::Key_PageDown);
        QTest::keyClick(back, Qt::Key_PageUp);
        QVERIFY(Child<TextLabel>(*window, "lTatbik")->text().isEmpty());
        QVERIFY(Child<PictureBox>(*window, "iResim")->Picture().isNull());
        QVERIFY(window->isVisible());
    }

    void aboutWindowRestartsTheWalk_data()
    {
        QTest::addColumn<QString>("way");
        QTest::newRow("the ? button") << u"click"_s;
        QTest::newRow("F1") << u"F1"_s;
        QTest::newRow("?") << u"?"_s;
    }

    // The "?" button, F1 and "?" ask for the about window over the ablution window; once it has
    // closed, the walk starts again at its first act.
    void aboutWindowRestartsTheWalk()
    {
        QFETCH(QString, way);
        HeldAbout guides;
        auto window = Open(AblutionGuide::Ablution, guides);
        QVERIFY(window);
        for (int i = 0; i < 4; ++i)
            QTest::keyClick(window.get(), Qt::Key_PageDown);
        VerifyShowsPosition(*window, 5);

        if (way == u"click")
            QTest::mouseClick(Child<QWidget>(*window, "dHakkinda"), Qt::LeftButton);
        else if (way == u"F1")
            QTest::keyClick(window.get(), Qt::Key_F1);
        else
            QTest::keyClick(window.get(), Qt::Key_Question, Qt::ShiftModifier, 0);
        QCOMPARE(guides.asked, QStringList{u"about"_s});
        QCOMPARE(guides.over, window.get());
        // Nothing restarts while the about window is open.
        VerifyShowsPosition(*window, 5);
        QVERIFY(guides.closeAbout);
        guides.closeAbout();
        VerifyShowsPosition(*window, 1);
    }

    // The full-ablution page stays as it is when the about window closes.
    void aboutWindowLeavesTheFullAblutionPage()
    {
        HeldAbout guides;
        auto window = Open(AblutionGuide::FullAblution, guides);
        QVERIFY(window);
        QTest::keyClick(window.get(), Qt::Key_F1);
        QVERIFY(guides.closeAbout);
        guides.closeAbout();
        QCOMPARE(ShownPosition(*window), 0);
        QVERIFY(Child<QWidget>(*window, "mGusl")->isVisibleTo(window.get()));
        QVERIFY(!Child<QWidget>(*window, "iResim")->isVisibleTo(window.get()));
    }

    void closing_data()
    {
        QTest::addColumn<AblutionGuide>("guide");
        QTest::addColumn<QString>("way");
        for (const AblutionGuide guide : {AblutionGuide::Ablution, AblutionGuide::FullAblution}) {
            const QByteArray name = KeyOf(guide).toUtf8();
            QTest::addRow("%s, Esc", name.data()) << guide << u"esc"_s;
            QTest::addRow("%s, Alt+G", name.data()) << guide << u"alt+g"_s;
            QTest::addRow("%s, the back button", name.data()) << guide << u"click"_s;
            QTest::addRow("%s, Esc on the text memo", name.data()) << guide << u"esc-memo"_s;
        }
    }

    void closing()
    {
        QFETCH(AblutionGuide, guide);
        QFETCH(QString, way);
        auto window = Open(guide);
        QVERIFY(window);
        QSignalSpy finished(window.get(), &QDialog::finished);
        if (way == u"esc")
            QTest::keyClick(window.get(), Qt::Key_Escape);
        else if (way == u"alt+g")
            QTest::keyClick(window.get(), Qt::Key_G, Qt::AltModifier);
        else if (way == u"click")
            QTest::mouseClick(Child<QWidget>(*window, "dBasaDon"), Qt::LeftButton);
        else
            QTest::keyClick(Child<QWidget>(*window, "mGusl"), Qt::Key_Escape);
        QCOMPARE(finished.count(), 1);
        QVERIFY(window->isHidden());
    }

    void hintsOnlyOnTheirThreeButtons()
    {
        NoGuides guides;
        AblutionWindow window(AblutionGuide::Ablution, guides);
        QStringList withHints;
        if (!window.toolTip().isEmpty())
            withHints.append(window.objectName());
        for (const QWidget *child : window.findChildren<QWidget *>())
            if (!child->toolTip().isEmpty())
                withHints.append(child->objectName());
        withHints.sort();
        // And the X, whose hint says that it ends the whole program, not only this guide.
        QCOMPARE(withHints, (QStringList{u"dBasaDon"_s, u"dGeri"_s, u"dKapat"_s, u"dileri"_s}));
    }

    // The window lies on the top-left corner of the window that opened it, whichever of its
    // controls asked.
    void landsOnTheOpenersCorner_data()
    {
        QTest::addColumn<QPoint>("corner");
        QTest::addColumn<bool>("fromAControl");
        QTest::newRow("near the origin") << QPoint(10, 20) << false;
        QTest::newRow("moved away") << QPoint(250, 130) << false;
        QTest::newRow("asked by a button of the opener") << QPoint(70, 90) << true;
    }

    void landsOnTheOpenersCorner()
    {
        QFETCH(QPoint, corner);
        QFETCH(bool, fromAControl);
        QWidget opener;
        opener.setWindowFlags(Qt::FramelessWindowHint);
        opener.setGeometry(QRect(corner, QSize(800, 600)));
        auto *button = new QWidget(&opener);
        button->setGeometry(200, 300, 40, 20);
        opener.show();
        QVERIFY(QTest::qWaitForWindowExposed(&opener));
        NoGuides guides;
        auto window = Open(AblutionGuide::Ablution, guides, fromAControl ? button : &opener);
        QVERIFY(window);
        QCOMPARE(window->pos(), corner);

        // The title strip and the heading do not drag the window.
        for (const char *name : {"dBaslikA", "dBaslik"}) {
            auto *strip = Child<QWidget>(*window, name);
            QTest::mousePress(strip, Qt::LeftButton, {}, QPoint(50, 10));
            QTest::mouseMove(strip, QPoint(150, 60));
            QTest::mouseRelease(strip, Qt::LeftButton, {}, QPoint(150, 60));
            QCOMPARE(window->pos(), corner);
        }
    }

    void minimiseButtonMinimisesTheProgram()
    {
        QWidget mainWindow;
        mainWindow.show();
        NoGuides guides;
        auto window = Open(AblutionGuide::Ablution, guides, &mainWindow);
        QVERIFY(window);
        QTest::mouseClick(Child<QWidget>(*window, "dKucult"), Qt::LeftButton);
        QVERIFY(window->isMinimized());
        QVERIFY(mainWindow.isMinimized());
    }

    // Read as a screen reader reads it, and walked with Tab: the walk and the full-ablution page.
    void accessibilityAndTabOrder_data()
    {
        QTest::addColumn<AblutionGuide>("guide");
        QTest::addColumn<QStringList>("order");
        const QStringList chrome{u"dHakkinda"_s, u"dKucult"_s, u"dKapat"_s, u"dBasaDon"_s};
        QTest::newRow("ablution") << AblutionGuide::Ablution << chrome + QStringList{u"dGeri"_s, u"dileri"_s, u"lbAdimlar"_s};
        QTest::newRow("full ablution") << AblutionGuide::FullAblution << chrome + QStringList{u"mGusl"_s};
    }

    void accessibilityAndTabOrder()
    {
        QFETCH(AblutionGuide, guide);
        QFETCH(QStringList, order);
        auto window = Open(guide);
        QVERIFY(window);
        const QStringList problems = AccessibilityAudit::Problems(window.get());
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
        QStringList visited;
        for (const QWidget *widget : TabCycle::Order(window.get()))
            visited << widget->objectName();
        // The cycle may start anywhere in the window's focus chain; it is the same ring.
        while (!visited.isEmpty() && visited.first() != order.first())
            visited.append(visited.takeFirst());
        QCOMPARE(visited, order);
    }

    // Without a focus moved by the keyboard, the window looks as it always did, mouse clicks
    // included; a Tab shows where the focus is. With VELOR_SHOT_DIR set, the ring is saved there.
    void lookWithoutKeyboardFocus()
    {
        auto window = Open(AblutionGuide::Ablution);
        QVERIFY(window);
        QCOMPARE(FocusLook::Problems(window.get(), {Child<QWidget>(*window, "dileri"), Child<QWidget>(*window, "dGeri")}),
                 QStringList());
    }

    // With VELOR_SHOT_DIR set, saves pictures of the window at each of its acts and of the
    // full-ablution page there.
    void screenshots_data()
    {
        QTest::addColumn<AblutionGuide>("guide");
        QTest::addColumn<int>("position");
        for (int act = 1; act <= AblutionWalk::PillarCount; ++act)
            QTest::addRow("ablution-%d", act) << AblutionGuide::Ablution << act;
        QTest::newRow("full-ablution") << AblutionGuide::FullAblution << 0;
    }

    void screenshots()
    {
        QFETCH(AblutionGuide, guide);
        QFETCH(int, position);
        const QString shots = qEnvironmentVariable("VELOR_SHOT_DIR");
        if (shots.isEmpty())
            QSKIP("VELOR_SHOT_DIR is not set");
        QDir().mkpath(shots);
        auto window = Open(guide);
        QVERIFY(window);
        for (int step = 1; step < position; ++step)
            QTest::keyClick(window.get(), Qt::Key_PageDown);
        window->repaint();
        QVERIFY(window->grab().save(QDir(shots).filePath(QString::fromUtf8(QTest::currentDataTag()) + u".png"_s)));
    }

    // Last: it runs the application's own loop, which the closing button ends.
    void closeButtonEndsTheProgram()
    {
        NoGuides guides;
        AblutionWindow window(AblutionGuide::Ablution, guides);
        window.open();
        QTimer::singleShot(0, &window, [&] {
            if (QTest::qWaitForWindowActive(&window))
                QTest::mouseClick(Child<QWidget>(window, "dKapat"), Qt::LeftButton);
        });
        QTimer::singleShot(5000, qApp, [] { QCoreApplication::exit(1); });
        QCOMPARE(QCoreApplication::exec(), 0);
    }
};

QTEST_MAIN(TestAblution)
#include "tst_ablution.moc"
