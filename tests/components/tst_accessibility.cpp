/*
 * Checks what assistive tools and keyboard users get from the components: announced roles, names
 * and descriptions, the focus ring, and the keys that act as a click. Window.Make builds a control
 * of a named kind inside a test window; connected clicks raise the window's counter, and keys the
 * control leaves alone end up in the window's key list. Most tests are tables whose rows come from
 * the slot with the same name plus _data. Tests that depend on focus must first get the window
 * active through ShowWindow, since a widget has the keyboard focus only in the active window.
 */
#include "components/Accessibility.h"
#include "components/CaptionDrawing.h"
#include "components/GradientButton.h"
#include "components/OutlinedLabel.h"
#include "components/PictureBox.h"
#include "components/Shape.h"
#include "components/TextLabel.h"
#include "platform/BundledFonts.h"

#include <QAccessibleActionInterface>
#include <QKeyEvent>
#include <QtTest>

#include <memory>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// A window that counts the components' clicks and the keys that reach it.
class Window : public QWidget {
public:
    // The width leaves room for a second control beside the first: Make's control ends at x = 80,
    // and the tests put the other one at x = 100 or 150.
    Window() { resize(240, 120); }

    // Makes a component of the named kind at (20, 20); `handled` connects its click.
    QWidget *Make(const QString &kind, bool handled)
    {
        // An unknown kind would leave this null and fail at setGeometry below, so a new kind needs
        // its own branch here before a table may name it.
        QWidget *made = nullptr;
        if (kind == u"button"_s || kind == u"title strip"_s) {
            // The window is the parent and deletes the control with itself, so the tests keep
            // plain pointers and free nothing.
            auto *b = new GradientButton(this);
            b->setText(u"Tamam"_s);
            b->SetUnderlined(0);
            b->SetFontColor(clBlue);
            b->SetWindowCaption(kind == u"title strip"_s);
            if (handled)
                connect(b, &QAbstractButton::clicked, this, [this] { ++clicks; });
            made = b;
        } else if (kind == u"outlined label"_s) {
            // Index 2 counts from zero: it is the 'r' of the caption, the same letter that
            // captionReadAndDrawn expects to be marked.
            auto *l = new OutlinedLabel(this);
            l->setText(u"Sûreleri Değiştir"_s);
            l->SetUnderlined(2);
            l->SetFontColor(clBlue);
            if (handled)
                connect(l, &OutlinedLabel::Clicked, this, [this] { ++clicks; });
            made = l;
        } else if (kind == u"text label"_s) {
            auto *l = new TextLabel(this);
            l->setText(u"Öğle farzı"_s);
            l->SetFontColor(clBlue);
            if (handled)
                connect(l, &TextLabel::Clicked, this, [this] { ++clicks; });
            made = l;
        } else if (kind == u"picture"_s) {
            // The picture takes its ring colour from the palette's window text, where the other
            // kinds use the font colour. It has to be blue here because focusRingOnlyFromKeyboard
            // expects a blue ring for all kinds.
            auto *p = new PictureBox(this);
            QPalette blue = p->palette();
            blue.setColor(QPalette::WindowText, Qt::blue);
            p->setPalette(blue);
            // Filled yellow and as large as the control, so that a blue ring stands out at the
            // edges and the inside can be compared pixel by pixel.
            QImage picture(60, 30, QImage::Format_RGB32);
            picture.fill(Qt::yellow);
            p->SetPicture(picture);
            if (handled)
                connect(p, &PictureBox::Clicked, this, [this] { ++clicks; });
            made = p;
        } else if (kind == u"shape"_s) {
            // A shape gets no click connection, so `handled` has no effect on it; its row in
            // roles_data passes false.
            auto *s = new Shape(this);
            s->SetPen(clBlue, 1);
            made = s;
        }
        // Set last, so that a control that sizes itself while its font or caption is set still
        // ends up 60 x 30. The ring test's pixel positions, such as (59, 29), rest on this size.
        made->setGeometry(20, 20, 60, 30);
        return made;
    }

    // Raised by the connections made in Make, whichever control of the window was clicked.
    int clicks = 0;
    // Filled in the order the keys arrive, so a test can tell a key passed on once from one passed
    // on twice or not at all.
    QList<int> keys;

protected:
    // Qt hands a key that the focused child ignores to its parent, so an entry here means that the
    // control did not use the key. The base class is not called, and the event stays accepted and
    // goes no further.
    void keyPressEvent(QKeyEvent *e) override { keys << e->key(); }
};

// The cast is checked at run time and gives null for a widget that is no AccessibleControl. The
// callers use the result at once, so they must pass a control that is one.
AccessibleControl *Control(QWidget *w) { return dynamic_cast<AccessibleControl *>(w); }

// An interface without actions may return a null action interface, so that is tested before the
// names are asked for.
bool HasPress(QAccessibleInterface *face)
{
    return face->actionInterface() &&
           face->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction());
}

// Activation is up to the window system and arrives later, hence the wait. False means that the
// window did not become active in time, and focus checks after that would say nothing.
bool ShowWindow(Window &window)
{
    window.show();
    window.activateWindow();
    return QTest::qWaitForWindowActive(&window);
}

// Building a QColor from a pixel value drops the alpha, and toRgb gives it the same colour model
// as Qt's named colours; QColor's comparison looks at both.
QColor At(const QImage &image, int x, int y) { return QColor(image.pixel(x, y)).toRgb(); }

} // namespace

// Qt Test runs a test slot once for each row of its table, and the test builds a new Window each
// time, so clicks, keys and focus do not carry over from row to row.
class TestAccessibility : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { RegisterBundledFonts(); }

    // The role each component announces by default and when one is set, and what follows from
    // it: only acting controls are in the Tab order and have a press action.
    void roles_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("handled");
        QTest::addColumn<int>("role"); // -1: the component's own choice
        QTest::addColumn<QAccessible::Role>("announced");
        QTest::newRow("button") << u"button"_s << true << -1 << QAccessible::Button;
        QTest::newRow("title strip") << u"title strip"_s << false << -1 << QAccessible::StaticText;
        QTest::newRow("title strip as heading") << u"title strip"_s << false << int(QAccessible::Heading)
                                                << QAccessible::Heading;
        QTest::newRow("button made static") << u"button"_s << false << int(QAccessible::StaticText)
                                            << QAccessible::StaticText;
        QTest::newRow("clickable outlined label") << u"outlined label"_s << true << -1 << QAccessible::Button;
        QTest::newRow("outlined caption") << u"outlined label"_s << false << -1 << QAccessible::StaticText;
        QTest::newRow("clickable text label") << u"text label"_s << true << -1 << QAccessible::Button;
        QTest::newRow("text label as link") << u"text label"_s << true << int(QAccessible::Link)
                                            << QAccessible::Link;
        QTest::newRow("plain text label") << u"text label"_s << false << -1 << QAccessible::StaticText;
        QTest::newRow("clickable picture") << u"picture"_s << true << -1 << QAccessible::Button;
        QTest::newRow("picture as choice") << u"picture"_s << true << int(QAccessible::RadioButton)
                                           << QAccessible::RadioButton;
        QTest::newRow("picture") << u"picture"_s << false << -1 << QAccessible::Graphic;
        QTest::newRow("shape") << u"shape"_s << false << -1 << QAccessible::Border;
    }

    void roles()
    {
        QFETCH(QString, kind);
        QFETCH(bool, handled);
        QFETCH(int, role);
        QFETCH(QAccessible::Role, announced);
        Window window;
        QWidget *w = window.Make(kind, handled);
        // -1 cannot be mistaken for a role, as QAccessible's roles start at 0. Without a set role
        // the control announces what follows from its kind and its click connection.
        if (role >= 0)
            Control(w)->SetAccessibleRole(QAccessible::Role(role));
        // Qt keeps the interface in its own cache and ends it with the widget, so the tests do not
        // delete it.
        QAccessibleInterface *face = QAccessible::queryAccessibleInterface(w);
        QVERIFY(face);
        QCOMPARE(face->role(), announced);
        // The expectation comes from AccessibleControl's own rule. The checks below therefore show
        // that focus policy, press action and focusable state agree with that rule, not that the
        // rule picks the right roles.
        const bool acting = AccessibleControl::IsActingRole(announced);
        QCOMPARE(w->focusPolicy(), acting ? Qt::TabFocus : Qt::NoFocus);
        QCOMPARE(HasPress(face), acting);
        QCOMPARE(face->state().focusable, acting);
        // Without a press action there is nothing to run, and the action interface might be null.
        if (!acting)
            return;
        face->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        // The action may only start the press and leave the click to the event loop, as the button
        // does, so the count is polled instead of read at once.
        QTRY_COMPARE(window.clicks, 1);
    }

    // Handlers go away with their receivers, many at a time when a window closes; the control
    // stays acting while one is left and turns static once the last has gone, and no receiver's
    // end ever blocks on the control.
    void controlTurnsStaticWhenItsLastHandlerGoes_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QAccessible::Role>("withoutHandler");
        QTest::newRow("outlined label") << u"outlined label"_s << QAccessible::StaticText;
        QTest::newRow("text label") << u"text label"_s << QAccessible::StaticText;
        QTest::newRow("picture") << u"picture"_s << QAccessible::Graphic;
    }

    void controlTurnsStaticWhenItsLastHandlerGoes()
    {
        QFETCH(QString, kind);
        QFETCH(QAccessible::Role, withoutHandler);
        Window window;
        // Made without Make's own click connection, so that the spies below are the sole receivers
        // and the control turns static when they are gone.
        QWidget *w = window.Make(kind, false);
        // Enough receivers that some share Qt's connection lock with the control.
        std::vector<std::unique_ptr<QSignalSpy>> handlers;
        // The kinds are different classes and `w` is a plain QWidget, so the signal is named as a
        // string and looked up at run time.
        for (int i = 0; i < 300; ++i)
            handlers.push_back(std::make_unique<QSignalSpy>(w, SIGNAL(Clicked())));
        QCOMPARE(w->focusPolicy(), Qt::TabFocus);
        QCOMPARE(Control(w)->AccessibleRole(), QAccessible::Button);

        // Ends 299 of the 300 receivers in one go and leaves the last one connected, so the
        // control must still be an acting one afterwards.
        handlers.erase(handlers.begin(), handlers.end() - 1);
        // Delivers what the disconnections may have posted, so that an update put off to the event
        // loop has happened before the state is read.
        QCoreApplication::sendPostedEvents();
        QCOMPARE(w->focusPolicy(), Qt::TabFocus);
        QCOMPARE(Control(w)->AccessibleRole(), QAccessible::Button);

        handlers.clear();
        QCoreApplication::sendPostedEvents();
        QCOMPARE(w->focusPolicy(), Qt::NoFocus);
        QCOMPARE(Control(w)->AccessibleRole(), withoutHandler);
    }

    void choiceExposesItsCheckedState()
    {
        Window window;
        QWidget *w = window.Make(u"picture"_s, true);
        // The role alone makes the state checkable; the checked mark stays off until it is set
        // separately. The state is asked for anew at each step, so the same interface shows the
        // change.
        Control(w)->SetAccessibleRole(QAccessible::RadioButton);
        QAccessibleInterface *face = QAccessible::queryAccessibleInterface(w);
        QVERIFY(face->state().checkable);
        QVERIFY(!face->state().checked);
        Control(w)->SetAccessibleChecked(true);
        QVERIFY(face->state().checked);
    }

    void namesAndDescriptions_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("setName");
        QTest::addColumn<QString>("name");
        // An empty set name stands for a control nobody has named, whose name is then its caption.
        // A picture has no caption to fall back on, so its row sets a name.
        QTest::newRow("button caption") << u"button"_s << QString() << u"Tamam"_s;
        QTest::newRow("outlined caption") << u"outlined label"_s << QString() << u"Sûreleri Değiştir"_s;
        QTest::newRow("text label caption") << u"text label"_s << QString() << u"Öğle farzı"_s;
        QTest::newRow("set name wins") << u"button"_s << u"Önceki adım"_s << u"Önceki adım"_s;
        QTest::newRow("named picture") << u"picture"_s << u"Erkek"_s << u"Erkek"_s;
    }

    void namesAndDescriptions()
    {
        QFETCH(QString, kind);
        QFETCH(QString, setName);
        QFETCH(QString, name);
        Window window;
        QWidget *w = window.Make(kind, true);
        w->setAccessibleName(setName);
        // With no description set, the tool tip is read as the description; the text set further
        // down then takes its place.
        w->setToolTip(u"Geri (Page Up)"_s);
        QAccessibleInterface *face = QAccessible::queryAccessibleInterface(w);
        QCOMPARE(face->text(QAccessible::Name), name);
        QCOMPARE(face->text(QAccessible::Description), u"Geri (Page Up)"_s);
        w->setAccessibleDescription(u"Bir önceki adımı gösterir"_s);
        QCOMPARE(face->text(QAccessible::Description), u"Bir önceki adımı gösterir"_s);
    }

    // What a screen reader reads of a caption is the caption, whichever letter it shows
    // underlined; the drawing form marks that letter for Qt, every '&' of the caption shown as one.
    void captionReadAndDrawn_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("underlined");
        QTest::addColumn<QString>("read");
        QTest::addColumn<QString>("drawn");
        QTest::newRow("underlined letter") << u"Sûreleri Değiştir"_s << 2 << u"Sûreleri Değiştir"_s << u"Sû&releri Değiştir"_s;
        QTest::newRow("literal ampersand") << u"Abdest & Gusül"_s << -1 << u"Abdest & Gusül"_s << u"Abdest && Gusül"_s;
        // Index 2 counts the '&' as a letter. 'A' stays, the '&' is doubled to show as one, and a
        // single '&' goes before 'B', which makes three in a row.
        QTest::newRow("ampersand before the letter") << u"A&B"_s << 2 << u"A&B"_s << u"A&&&B"_s;
        QTest::newRow("trailing ampersand") << u"Kapat&"_s << 0 << u"Kapat&"_s << u"&Kapat&&"_s;
        // The name that is read loses the blank at the end, while the drawing form keeps it, since
        // it takes part in the caption's width.
        QTest::newRow("padded") << u"VELOR "_s << -1 << u"VELOR"_s << u"VELOR "_s;
    }

    void captionReadAndDrawn()
    {
        QFETCH(QString, caption);
        QFETCH(int, underlined);
        QFETCH(QString, read);
        QFETCH(QString, drawn);
        QCOMPARE(MarkedForDrawing(caption, underlined), drawn);
        GradientButton button;
        button.setText(caption);
        button.SetUnderlined(underlined);
        QCOMPARE(QAccessible::queryAccessibleInterface(&button)->text(QAccessible::Name), read);
        // QAbstractButton makes a shortcut of a single '&' in its text, so an empty shortcut shows
        // that the caption did not reach it as a mark.
        QVERIFY(button.shortcut().isEmpty());
        OutlinedLabel label;
        label.setText(caption);
        label.SetUnderlined(underlined);
        QCOMPARE(QAccessible::queryAccessibleInterface(&label)->text(QAccessible::Name), read);
    }

    // The ring shows for focus from the keyboard only; any other focus leaves every pixel as it
    // was without focus.
    void focusRingOnlyFromKeyboard_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<Qt::FocusReason>("reason");
        QTest::addColumn<bool>("ring");
        for (const QString &kind : {u"button"_s, u"outlined label"_s, u"text label"_s, u"picture"_s}) {
            QTest::addRow("%s, Tab", qPrintable(kind)) << kind << Qt::TabFocusReason << true;
            QTest::addRow("%s, Shift+Tab", qPrintable(kind)) << kind << Qt::BacktabFocusReason << true;
            QTest::addRow("%s, shortcut", qPrintable(kind)) << kind << Qt::ShortcutFocusReason << true;
            QTest::addRow("%s, mouse", qPrintable(kind)) << kind << Qt::MouseFocusReason << false;
            QTest::addRow("%s, program", qPrintable(kind)) << kind << Qt::OtherFocusReason << false;
        }
    }

    void focusRingOnlyFromKeyboard()
    {
        QFETCH(QString, kind);
        QFETCH(Qt::FocusReason, reason);
        QFETCH(bool, ring);
        Window window;
        QWidget *w = window.Make(kind, true);
        // Holds the focus while the `before` picture is taken. Without it the window's activation
        // would have given the focus to `w`, and setFocus would bring no change and no new reason.
        auto *other = new GradientButton(&window);
        other->setGeometry(150, 20, 40, 25);
        QVERIFY(ShowWindow(window));
        other->setFocus(Qt::OtherFocusReason);
        const QImage before = w->grab().toImage();
        w->setFocus(reason);
        QVERIFY(w->hasFocus());
        const QImage after = w->grab().toImage();
        QCOMPARE(Control(w)->ShowsFocusRing(), ring);
        if (!ring) {
            QCOMPARE(after, before);
            return;
        }
        // Two pixels inside every edge in the font colour, the rest untouched.
        for (const QPoint p : {QPoint(0, 0), QPoint(1, 1), QPoint(59, 29), QPoint(58, 28), QPoint(30, 0), QPoint(0, 15)})
            QCOMPARE(At(after, p.x(), p.y()), QColor(Qt::blue));
        // Taking two pixels off every side of 60 x 30 leaves 56 x 26 from (2, 2), which must match
        // the picture without focus exactly.
        QCOMPARE(after.copy(2, 2, 56, 26), before.copy(2, 2, 56, 26));

        // Focus leaving takes the ring away.
        other->setFocus(Qt::MouseFocusReason);
        QCOMPARE(w->grab().toImage(), before);
    }

    // Space, Enter and Return click a control whose ring shows; otherwise they are the window's.
    void activationKeys_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("key");
        QTest::addColumn<Qt::FocusReason>("reason");
        QTest::addColumn<int>("clicks");
        for (const QString &kind : {u"button"_s, u"outlined label"_s, u"text label"_s, u"picture"_s}) {
            QTest::addRow("%s, Space", qPrintable(kind)) << kind << int(Qt::Key_Space) << Qt::TabFocusReason << 1;
            QTest::addRow("%s, Return", qPrintable(kind)) << kind << int(Qt::Key_Return) << Qt::TabFocusReason << 1;
            QTest::addRow("%s, Enter", qPrintable(kind)) << kind << int(Qt::Key_Enter) << Qt::BacktabFocusReason << 1;
            QTest::addRow("%s, other key", qPrintable(kind)) << kind << int(Qt::Key_PageDown) << Qt::TabFocusReason << 0;
            QTest::addRow("%s, Space without ring", qPrintable(kind))
                << kind << int(Qt::Key_Space) << Qt::OtherFocusReason << 0;
        }
    }

    void activationKeys()
    {
        QFETCH(QString, kind);
        QFETCH(int, key);
        QFETCH(Qt::FocusReason, reason);
        QFETCH(int, clicks);
        Window window;
        QWidget *w = window.Make(kind, true);
        QVERIFY(ShowWindow(window));
        // The activation has already given the focus to the control, and setting it again would
        // send no focus event. Clearing it first lets the row's reason reach the control.
        w->clearFocus();
        w->setFocus(reason);
        QTest::keyClick(w, Qt::Key(key));
        if (clicks > 0) {
            QTRY_COMPARE(window.clicks, clicks);
            QVERIFY(window.keys.isEmpty());
        } else {
            // Gives a click that should not come the chance to arrive before the counter is
            // checked.
            QCoreApplication::processEvents();
            QCOMPARE(window.clicks, 0);
            // The key must reach the window exactly once, which also shows that the control did
            // not swallow it.
            QCOMPARE(window.keys, QList<int>{key});
        }
    }

    // A control that Qt asks to pass its focus on, because it is disabled or hidden, does so
    // even while its focus is still unseen.
    void focusLeavesADisabledOrHiddenControl_data()
    {
        QTest::addColumn<bool>("hide");
        QTest::newRow("disabled") << false;
        QTest::newRow("hidden") << true;
    }

    void focusLeavesADisabledOrHiddenControl()
    {
        QFETCH(bool, hide);
        Window window;
        QWidget *first = window.Make(u"button"_s, true);
        QWidget *second = window.Make(u"text label"_s, true);
        // Make puts both controls in the same place, so the second is moved clear of the first.
        second->move(100, 20);
        QVERIFY(ShowWindow(window));
        QCOMPARE(QApplication::focusWidget(), first);
        if (hide)
            first->hide();
        else
            first->setEnabled(false);
        // Read without waiting: the focus must have moved by the time hide or setEnabled returns.
        QCOMPARE(QApplication::focusWidget(), second);
        QVERIFY(!Control(first)->ShowsFocusRing());
    }

    // The ring follows the keyboard's focus out of the window and back.
    void ringReturnsWithTheWindow()
    {
        Window window;
        QWidget *w = window.Make(u"button"_s, true);
        QVERIFY(ShowWindow(window));
        // The one control of the window, reached by Tab.
        w->clearFocus();
        w->setFocus(Qt::TabFocusReason);
        QVERIFY(Control(w)->ShowsFocusRing());
        Window other;
        QVERIFY(ShowWindow(other));
        // `w` is still the focus widget of its own window, but that window is no longer active, so
        // the ring must go.
        QVERIFY(!Control(w)->ShowsFocusRing());
        QVERIFY(ShowWindow(window));
        QVERIFY(w->hasFocus());
        QVERIFY(Control(w)->ShowsFocusRing());
    }

    // A window's activation gives its first control the focus without a ring; the first Tab
    // moves on, as every Tab does, and the ring shows where it went (a screen reader hears the
    // move; a Tab that only showed the ring would say nothing).
    void firstTabMovesOn()
    {
        Window window;
        QWidget *first = window.Make(u"button"_s, true);
        // The cast is sound because Make returns a GradientButton for this kind.
        auto *second = static_cast<GradientButton *>(window.Make(u"button"_s, true));
        second->move(100, 20);
        QVERIFY(ShowWindow(window));
        QCOMPARE(QApplication::focusWidget(), first);
        QVERIFY(!Control(first)->ShowsFocusRing());
        QTest::keyClick(first, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), second);
        QVERIFY(second->ShowsFocusRing());
        QVERIFY(!Control(first)->ShowsFocusRing());
        // Shift+Tab arrives in Qt as a key of its own, Key_Backtab.
        QTest::keyClick(second, Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget(), first);
        QVERIFY(Control(first)->ShowsFocusRing());
    }
};

// Supplies main with a QApplication. The .moc include after it is needed because the Q_OBJECT
// class stands in a .cpp file.
QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
