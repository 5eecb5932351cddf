#include "AccessibilityAudit.h"
#include "FocusLook.h"
#include "TabCycle.h"
#include "ablution/AblutionWalk.h"
#include "ablution/AblutionWindow.h"
#include "components/GradientButton.h"
#include "components/PictureBox.h"
#include "components/TextLabel.h"
#include "platform/WindowRegistry.h"
#include "platform/BundledFonts.h"
#include "NoGuides.h"
#include "platform/Resources.h"

#include <QAction>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

QStringList AblutionLines()
{
    QFile file(QStringLiteral(":/content/ablution.txt"));
    if (!file.open(QIODevice::ReadOnly))
        return QStringList(AblutionWalk::PillarCount, QString());
    QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    while (lines.size() < AblutionWalk::PillarCount)
        lines.append(QString());
    return lines;
}

// Opens a new ablution window for `part` as the main window does, and waits until it is active.
std::unique_ptr<AblutionWindow> Open(const QString &part, QWidget *opener = nullptr)
{
    static NoGuides guides;
    auto form = std::make_unique<AblutionWindow>(*AblutionGuideFromKey(part), guides, opener);
    form->show();
    if (!QTest::qWaitForWindowActive(form.get()))
        return nullptr;
    return form;
}

// The step a window shows, checked for text and picture together.
void VerifyShowsPosition(const AblutionWindow &form, int position)
{
    QCOMPARE(form.Walk().Position(), position);
    QCOMPARE(form.lTatbik->text(), AblutionLines().at(position - 1));
    const QImage expected = LoadBitmapResource(QStringLiteral("A%1").arg(position));
    const QPixmap shown = form.iResim->picture();
    QCOMPARE(shown.isNull(), expected.isNull());
    QCOMPARE(shown.size(), expected.size());
}

// Shows the window modally, runs `action` once it is active, and answers whether the modal
// showing ended.
bool ExecEndsWith(AblutionWindow &form, const std::function<void()> &action)
{
    bool ended = true;
    QTimer::singleShot(0, &form, [&] {
        if (QTest::qWaitForWindowActive(&form))
            action();
        QTimer::singleShot(1000, &form, [&] {
            if (form.isVisible()) {
                ended = false;
                form.done(-1);
            }
        });
    });
    form.exec();
    return ended && form.isHidden();
}

// An about window stand-in that closes itself as soon as it is shown.
class AboutStandIn : public QDialog {
public:
    int showings = 0;

protected:
    void showEvent(QShowEvent *event) override
    {
        ++showings;
        QDialog::showEvent(event);
        QTimer::singleShot(0, this, &QDialog::accept);
    }
};

} // namespace

class TestAblution : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { RegisterBundledFonts(); }

    void init() { WindowRegistry::SetMainForm(nullptr); }

    void walkMoves_data()
    {
        QTest::addColumn<QString>("moves");
        QTest::addColumn<int>("position");
        QTest::newRow("nothing yet") << QString() << 0;
        QTest::newRow("back before the start") << QStringLiteral("b") << 0;
        QTest::newRow("first") << QStringLiteral("f") << 1;
        QTest::newRow("back at the first") << QStringLiteral("fb") << 1;
        QTest::newRow("to the fifth and back one") << QStringLiteral("fffffb") << 4;
        QTest::newRow("the last") << QStringLiteral("fffffffff") << 9;
        QTest::newRow("past the last") << QStringLiteral("fffffffffff") << 9;
        QTest::newRow("no wrap from the last") << QStringLiteral("ffffffffffb") << 8;
    }

    void walkMoves()
    {
        QFETCH(QString, moves);
        QFETCH(int, position);
        AblutionWalk walk;
        walk.ErkaniTanimla();
        walk.ErkanSirasiniTanimla();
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
            lines.append(QStringLiteral("act text %1").arg(line));
        AblutionWalk walk(lines);
        walk.ErkaniTanimla();
        walk.ErkanSirasiniTanimla();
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
        QTest::newRow("first act") << 1 << 1 << QStringLiteral("a0");
        QTest::newRow("fifth act") << 5 << 5 << QStringLiteral("a4");
        QTest::newRow("last act") << 9 << 9 << QStringLiteral("a8");
        QTest::newRow("past the last") << 12 << 9 << QStringLiteral("a8");
    }

    void walkViewShowsTheActsPictureAndText()
    {
        QFETCH(int, forward);
        QFETCH(int, picture);
        QFETCH(QString, text);
        AblutionWalk walk({QStringLiteral("a0"), QStringLiteral("a1"), QStringLiteral("a2"), QStringLiteral("a3"),
                           QStringLiteral("a4"), QStringLiteral("a5"), QStringLiteral("a6"), QStringLiteral("a7"),
                           QStringLiteral("a8")});
        walk.ErkaniTanimla();
        walk.ErkanSirasiniTanimla();
        for (int i = 0; i < forward; ++i)
            walk.Forward();
        const AblutionView view = walk.View();
        QCOMPARE(view.Position, picture);
        QCOMPARE(view.Picture, picture);
        QCOMPARE(view.Text, text);
    }

    void picturesAreDistinctWhenPresent()
    {
        auto form = Open(QStringLiteral("dAbdest"));
        QVERIFY(form);
        QSet<QString> sizes;
        for (int slot = 1; slot <= 9; ++slot) {
            const QImage picture = form->StepPicture(slot);
            QCOMPARE(picture.isNull(), LoadBitmapResource(QStringLiteral("A%1").arg(slot)).isNull());
            if (!picture.isNull())
                sizes.insert(QStringLiteral("%1x%2").arg(picture.width()).arg(picture.height()));
        }
        QVERIFY(sizes.isEmpty() || sizes.size() == 9);
    }

    void stepping_data()
    {
        // D Page Down, U Page Up, > click on dileri, < click on dGeri, F Page Down sent to
        // whatever control has the keyboard focus.
        QTest::addColumn<QString>("moves");
        QTest::addColumn<int>("position");
        QTest::newRow("first activation") << QString() << 1;
        QTest::newRow("Page Up at the first") << QStringLiteral("U") << 1;
        QTest::newRow("back button at the first") << QStringLiteral("<") << 1;
        QTest::newRow("to the fifth") << QStringLiteral("DDDD") << 5;
        QTest::newRow("to the fifth by buttons") << QStringLiteral(">>>>") << 5;
        QTest::newRow("eight Page Downs reach the last") << QStringLiteral("DDDDDDDD") << 9;
        QTest::newRow("the ninth Page Down does nothing") << QStringLiteral("DDDDDDDDD") << 9;
        QTest::newRow("forward button at the last") << QStringLiteral("DDDDDDDD>>") << 9;
        QTest::newRow("back from the last") << QStringLiteral("DDDDDDDDDU<") << 7;
        QTest::newRow("keys work whatever has the focus") << QStringLiteral("FF") << 3;
    }

    void stepping()
    {
        QFETCH(QString, moves);
        QFETCH(int, position);
        auto form = Open(QStringLiteral("dAbdest"));
        QVERIFY(form);
        QCOMPARE(form->dBaslik->text(), QStringLiteral("ABDEST"));
        for (QChar move : moves) {
            switch (move.unicode()) {
            case u'D': QTest::keyClick(form.get(), Qt::Key_PageDown); break;
            case u'U': QTest::keyClick(form.get(), Qt::Key_PageUp); break;
            case u'>': QTest::mouseClick(form->dileri, Qt::LeftButton); break;
            case u'<': QTest::mouseClick(form->dGeri, Qt::LeftButton); break;
            case u'F':
                QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : form.get(),
                                Qt::Key_PageDown);
                break;
            }
        }
        VerifyShowsPosition(*form, position);
    }

    void stepQueuedWhileTheTextIsPaintedComesAfterIt()
    {
        auto form = Open(QStringLiteral("dAbdest"));
        QVERIFY(form);
        // Painting the new text handles no input: a Page Down waiting in the queue takes its
        // turn after the step is fully shown.
        QCoreApplication::postEvent(form.get(), new QKeyEvent(QEvent::KeyPress, Qt::Key_PageDown, Qt::NoModifier));
        form->dileriClick();
        VerifyShowsPosition(*form, 2);
        QTRY_COMPARE(form->Walk().Position(), 3);
        VerifyShowsPosition(*form, 3);
    }

    void partsOtherThanFullAblutionWalk_data()
    {
        QTest::addColumn<QString>("part");
        QTest::addColumn<bool>("page");
        QTest::newRow("ablution") << QStringLiteral("dAbdest") << false;
        QTest::newRow("no button recorded") << QStringLiteral(" ") << false;
        QTest::newRow("empty") << QString() << false;
        QTest::newRow("case matters") << QStringLiteral("dgusl") << false;
        QTest::newRow("full ablution") << QStringLiteral("dGusl") << true;
    }

    void partsOtherThanFullAblutionWalk()
    {
        QFETCH(QString, part);
        QFETCH(bool, page);
        auto form = Open(part);
        QVERIFY(form);
        QCOMPARE(form->dBaslik->text(), page ? QStringLiteral("GUSÜL (BOY) ABDESTİ") : QStringLiteral("ABDEST"));
        QCOMPARE(form->windowTitle(), page ? QStringLiteral("Gusül — VELOR") : QStringLiteral("Abdest — VELOR"));
        QCOMPARE(form->Walk().Position(), page ? 0 : 1);
        QCOMPARE(form->mGusl->y() < form->Panel1->height(), page);
        // The text out of sight is out of the focus order and of a screen reader's reach; on its
        // page it covers the step's controls, which leave both in turn.
        QCOMPARE(form->mGusl->isVisibleTo(form.get()), page);
        QCOMPARE(form->dGeri->isVisibleTo(form.get()), !page);
        QCOMPARE(form->iResim->isVisibleTo(form.get()), !page);
        if (!page)
            QCOMPARE(form->iResim->accessibleName(), QStringLiteral("Misvak ile dişlerin temizlenmesi"));
    }

    void fullAblutionPageScrollsInsteadOfStepping()
    {
        auto form = Open(QStringLiteral("dGusl"));
        QVERIFY(form);
        QCOMPARE(form->mGusl->pos(), QPoint(5, 40));
        QVERIFY(form->mGusl->geometry().bottom() < form->Panel1->height());
        QCOMPARE(form->mGusl->lineWrapMode(), QPlainTextEdit::WidgetWidth);
        QVERIFY(!form->aileri->isEnabled() && !form->aGeri->isEnabled());

        // Enough text to scroll, whatever the length of the shipped text.
        QStringList lines;
        for (int i = 0; i < 200; ++i)
            lines.append(QStringLiteral("satır %1").arg(i));
        form->mGusl->setPlainText(lines.join(u'\n'));
        QScrollBar *bar = form->mGusl->verticalScrollBar();
        QCOMPARE(bar->value(), 0);

        // Keys go where the keyboard focus is.
        QWidget *focused = QApplication::focusWidget();
        QCOMPARE(focused, form->mGusl);
        QTest::keyClick(focused, Qt::Key_PageDown);
        const int onePage = bar->value();
        QVERIFY(onePage > 0);
        QTest::keyClick(focused, Qt::Key_Down);
        QVERIFY(bar->value() > onePage);
        QTest::keyClick(focused, Qt::Key_PageUp);
        QTest::keyClick(focused, Qt::Key_PageUp);
        QCOMPARE(bar->value(), 0);

        QCOMPARE(form->Walk().Position(), 0);
        QVERIFY(form->lTatbik->text().isEmpty());
        QVERIFY(form->iResim->picture().isNull());
    }

    void aboutWindowRestartsTheWalk()
    {
        AboutStandIn about;
        WindowRegistry::SetAboutForm(&about);
        auto form = Open(QStringLiteral("dAbdest"));
        QVERIFY(form);
        for (int i = 0; i < 4; ++i)
            QTest::keyClick(form.get(), Qt::Key_PageDown);
        QCOMPARE(form->Walk().Position(), 5);

        QTest::mouseClick(form->dHakkinda, Qt::LeftButton);
        QCOMPARE(about.showings, 1);
        QTRY_VERIFY(form->isActiveWindow());
        VerifyShowsPosition(*form, 1);
        WindowRegistry::SetAboutForm(nullptr);
    }

    void closing_data()
    {
        QTest::addColumn<QString>("part");
        QTest::addColumn<QString>("way");
        for (const QString &part : {QStringLiteral("dAbdest"), QStringLiteral("dGusl")}) {
            QTest::addRow("%s, Esc", qPrintable(part)) << part << QStringLiteral("esc");
            QTest::addRow("%s, Alt+G", qPrintable(part)) << part << QStringLiteral("alt+g");
            QTest::addRow("%s, the back button", qPrintable(part)) << part << QStringLiteral("click");
            QTest::addRow("%s, Esc on the text memo", qPrintable(part)) << part << QStringLiteral("esc-memo");
        }
    }

    void closing()
    {
        QFETCH(QString, part);
        QFETCH(QString, way);
        NoGuides guides;
        AblutionWindow form(*AblutionGuideFromKey(part), guides);
        const bool ended = ExecEndsWith(form, [&] {
            if (way == u"esc")
                QTest::keyClick(&form, Qt::Key_Escape);
            else if (way == u"alt+g")
                QTest::keyClick(&form, Qt::Key_G, Qt::AltModifier);
            else if (way == u"click")
                QTest::mouseClick(form.dBasaDon, Qt::LeftButton);
            else
                QTest::keyClick(form.mGusl, Qt::Key_Escape);
        });
        QVERIFY(ended);
    }

    void hintsOnlyOnTheirThreeButtons()
    {
        NoGuides guides;
        AblutionWindow form(AblutionGuide::Ablution, guides);
        QStringList withHints;
        if (!form.toolTip().isEmpty())
            withHints.append(form.objectName());
        for (const QWidget *child : form.findChildren<QWidget *>())
            if (!child->toolTip().isEmpty())
                withHints.append(child->objectName());
        withHints.sort();
        QCOMPARE(withHints, (QStringList{QStringLiteral("dBasaDon"), QStringLiteral("dGeri"), QStringLiteral("dileri")}));
    }

    void landsOnTheMainWindowsCorner_data()
    {
        QTest::addColumn<QPoint>("corner");
        QTest::newRow("near the origin") << QPoint(10, 20);
        QTest::newRow("moved away") << QPoint(250, 130);
    }

    void landsOnTheMainWindowsCorner()
    {
        QFETCH(QPoint, corner);
        QWidget mainForm;
        mainForm.setWindowFlags(Qt::FramelessWindowHint);
        mainForm.setGeometry(QRect(corner, QSize(800, 600)));
        mainForm.show();
        WindowRegistry::SetMainForm(&mainForm);
        auto form = Open(QStringLiteral("dAbdest"), &mainForm);
        QVERIFY(form);
        QCOMPARE(form->pos(), corner);

        // The title strip and the heading do not drag the window.
        for (GradientButton *strip : {form->dBaslikA, form->dBaslik}) {
            QTest::mousePress(strip, Qt::LeftButton, {}, QPoint(50, 10));
            QTest::mouseMove(strip, QPoint(150, 60));
            QTest::mouseRelease(strip, Qt::LeftButton, {}, QPoint(150, 60));
            QCOMPARE(form->pos(), corner);
        }
    }

    void withoutAMainWindowLandsOnTheOpener()
    {
        QWidget opener;
        opener.setWindowFlags(Qt::FramelessWindowHint);
        opener.setGeometry(QRect(QPoint(70, 90), QSize(300, 200)));
        opener.show();
        auto form = Open(QStringLiteral("dAbdest"), &opener);
        QVERIFY(form);
        QCOMPARE(form->pos(), QPoint(70, 90));
    }

    void minimiseButtonMinimisesTheProgram()
    {
        QWidget mainForm;
        mainForm.show();
        auto form = Open(QStringLiteral("dAbdest"), &mainForm);
        QVERIFY(form);
        QTest::mouseClick(form->dKucult, Qt::LeftButton);
        QVERIFY(form->isMinimized());
        QVERIFY(mainForm.isMinimized());
    }

    // Read as a screen reader reads it, and walked with Tab: the walk and the full-ablution page.
    void accessibilityAndTabOrder_data()
    {
        QTest::addColumn<QString>("part");
        QTest::newRow("ablution") << QStringLiteral("dAbdest");
        QTest::newRow("full ablution") << QStringLiteral("dGusl");
    }

    void accessibilityAndTabOrder()
    {
        QFETCH(QString, part);
        auto form = Open(part);
        QVERIFY(form);
        const QStringList problems = AccessibilityAudit::Problems(form.get());
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
        QList<QWidget *> order{form->dHakkinda, form->dKucult, form->dKapat, form->dBasaDon};
        if (part == u"dGusl")
            order.append(form->mGusl);
        else
            order.append({form->dGeri, form->dileri});
        QList<QWidget *> visited = TabCycle::Order(form.get());
        // The cycle may start anywhere in the window's focus chain; it is the same ring.
        while (!visited.isEmpty() && visited.first() != order.first())
            visited.append(visited.takeFirst());
        QCOMPARE(visited, order);
    }

    // Without a focus moved by the keyboard, the window looks as it always did, mouse clicks
    // included; a Tab shows where the focus is. With VELOR_SHOT_DIR set, the ring is saved there.
    void lookWithoutKeyboardFocus()
    {
        auto form = Open(QStringLiteral("dAbdest"));
        QVERIFY(form);
        QCOMPARE(FocusLook::Problems(form.get(), {form->dileri, form->dGeri}), QStringList());
    }

    // With VELOR_SHOT_DIR set, saves pictures of the window at each of its acts and of the
    // full-ablution page there.
    void screenshots_data()
    {
        QTest::addColumn<QString>("part");
        QTest::addColumn<int>("position");
        for (int act = 1; act <= AblutionWalk::PillarCount; ++act)
            QTest::addRow("ablution-%d", act) << QStringLiteral("dAbdest") << act;
        QTest::newRow("full-ablution") << QStringLiteral("dGusl") << 0;
    }

    void screenshots()
    {
        QFETCH(QString, part);
        QFETCH(int, position);
        const QString shots = qEnvironmentVariable("VELOR_SHOT_DIR");
        if (shots.isEmpty())
            QSKIP("VELOR_SHOT_DIR is not set");
        QDir().mkpath(shots);
        auto form = Open(part);
        QVERIFY(form);
        while (form->Walk().Position() < position)
            form->dileriClick();
        form->repaint();
        QVERIFY(form->grab().save(QDir(shots).filePath(QString::fromUtf8(QTest::currentDataTag()) + u".png"_qs)));
    }

    // Last: it runs the application's own loop, which the closing button ends.
    void closeButtonEndsTheProgram()
    {
        NoGuides guides;
        AblutionWindow form(AblutionGuide::Ablution, guides);
        bool modalEnded = false;
        QTimer::singleShot(0, &form, [&] {
            QTimer::singleShot(0, &form, [&] {
                if (QTest::qWaitForWindowActive(&form))
                    QTest::mouseClick(form.dKapat, Qt::LeftButton);
            });
            form.exec();
            modalEnded = true;
        });
        QTimer::singleShot(5000, qApp, [] { QCoreApplication::exit(1); });
        QCOMPARE(QCoreApplication::exec(), 0);
        QVERIFY(modalEnded);
    }
};

QTEST_MAIN(TestAblution)
#include "tst_ablution.moc"
