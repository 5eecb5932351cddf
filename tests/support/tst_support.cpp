/*
 * Tests the window checkers themselves against a small fixture window that has nothing to report.
 * Each data row carries a function that spoils a fresh fixture in one way, together with the exact
 * list of problems expected. The test slot applies it, shows the window, waits until it is exposed
 * or active, and only then runs the checker. Because whole lists are compared, a row also fails
 * when a checker reports something extra.
 */
#include "AccessibilityAudit.h"
#include "FocusLook.h"
#include "TabCycle.h"
#include "components/GradientButton.h"
#include "components/PictureBox.h"
#include "components/TextLabel.h"

#include <QPainter>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

// A small window built from components as the program's windows are: a title strip, an
// acting button, a caption, a picture and a clickable picture. Clean as built.
class FixtureWindow : public QWidget {
public:
    FixtureWindow()
    {
        setWindowTitle(u"Deneme — VELOR"_s);
        resize(300, 200);
        strip = new GradientButton(this);
        // Object names matter here: the expected problem texts quote them, as in Button 'dTamam'.
        strip->setObjectName(u"dBaslik"_s);
        strip->SetWindowCaption(true);
        // The space at the end is left out of the reported name: the row that spoils the strip
        // expects "VELOR".
        strip->setText(u"VELOR "_s);
        strip->setGeometry(0, 0, 300, 25);
        ok = new GradientButton(this);
        ok->setObjectName(u"dTamam"_s);
        ok->setText(u"Tamam"_s);
        ok->SetUnderlined(0);
        ok->setGeometry(10, 40, 80, 25);
        // The button and the clickable picture share this counter, so a test can tell that neither
        // was pressed.
        connect(ok, &QAbstractButton::clicked, this, [this] { ++clicks; });
        caption = new TextLabel(this);
        caption->setObjectName(u"lAciklama"_s);
        caption->setText(u"Bir açıklama"_s);
        caption->setGeometry(10, 80, 200, 20);
        picture = new PictureBox(this);
        picture->setObjectName(u"iKabe"_s);
        picture->setAccessibleName(u"Kâbe"_s);
        picture->setGeometry(10, 110, 40, 40);
        choice = new PictureBox(this);
        choice->setObjectName(u"iErkek"_s);
        // The role and the click handler below belong together: a clickable role without a
        // handler, or a handler under a static role, is a problem the audit lists.
        choice->SetAccessibleRole(QAccessible::RadioButton);
        choice->setAccessibleName(u"Erkek"_s);
        choice->setGeometry(60, 110, 40, 40);
        connect(choice, &PictureBox::Clicked, this, [this] { ++clicks; });
    }

    GradientButton *strip;
    GradientButton *ok;
    TextLabel *caption;
    PictureBox *picture;
    PictureBox *choice;
    int clicks = 0;
};

// A control that shows its focus however the focus came.
class FocusMarker : public QWidget {
public:
    // The policy decides how the focus can arrive: ClickFocus takes it from a click but not from
    // Tab, StrongFocus from both.
    FocusMarker(QWidget *parent, Qt::FocusPolicy policy) : QWidget(parent)
    {
        setFocusPolicy(policy);
        // Right of the last picture, which ends at x = 100, so the marker covers none of the
        // fixture's controls.
        setGeometry(120, 110, 40, 40);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        if (hasFocus())
            QPainter(this).fillRect(rect(), Qt::red);
    }
};

using Spoiler = std::function<QList<QWidget *>(FixtureWindow &)>;

} // namespace

class TestSupport : public QObject {
    Q_OBJECT

private slots:
    void cleanWindowHasNoProblems()
    {
        FixtureWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // The other rows rest on this: a problem in the unspoiled fixture would turn up in each of
        // their lists.
        QCOMPARE(AccessibilityAudit::Problems(&window), QStringList());
    }

    void eachFaultIsReported_data()
    {
        // The column's type must be spelled as in the QFETCH of the test slot, or the fetch fails.
        QTest::addColumn<std::function<void(FixtureWindow &)>>("spoil");
        QTest::addColumn<QString>("problem");
        QTest::newRow("nameless button") << std::function<void(FixtureWindow &)>([](FixtureWindow &w) {
            auto *b = new GradientButton(&w);
            b->setObjectName(u"dGeri"_s);
            b->setGeometry(100, 40, 25, 25);
            // The empty handler makes the click count as handled, so that the missing name stays
            // the only problem.
            QObject::connect(b, &QAbstractButton::clicked, &w, [] {});
        }) << u"Button 'dGeri': no useful name"_s;
        QTest::newRow("button named by a symbol") << std::function<void(FixtureWindow &)>([](FixtureWindow &w) {
            w.ok->setText(u"?"_s);
        }) << u"Button 'dTamam' \"?\": no useful name"_s;
        QTest::newRow("strip with a button role") << std::function<void(FixtureWindow &)>([](FixtureWindow &w) {
            // Nothing is connected to the strip's click, so the role alone creates the mismatch.
            w.strip->SetAccessibleRole(QAccessible::Button);
        }) << u"Button 'dBaslik' \"VELOR\": announced as clickable but its click does nothing"_s;
        QTest::newRow("clickable caption announced as text")
            << std::function<void(FixtureWindow &)>([](FixtureWindow &w) {
                   QObject::connect(w.caption, &TextLabel::Clicked, &w, [] {});
                   w.caption->SetAccessibleRole(QAccessible::StaticText);
               })
            << u"StaticText 'lAciklama' \"Bir açıklama\": answers clicks but is announced as static"_s;
        QTest::newRow("hidden widget still exposed") << std::function<void(FixtureWindow &)>([](FixtureWindow &w) {
            auto *text = new TextLabel(&w);
            text->setObjectName(u"mGusl"_s);
            text->setText(u"Gusül"_s);
            // The top edge at y = 260 lies below the window's height of 200, so the label is
            // wholly outside although it is not hidden by a call.
            text->setGeometry(0, 260, 300, 500);
        }) << u"StaticText 'mGusl' \"Gusül\": hidden from view but exposed"_s;
        // FixtureWindow has no Q_OBJECT, so its meta-object gives the class name QWidget, which
        // the expected text shows.
        QTest::newRow("window without a name") << std::function<void(FixtureWindow &)>([](FixtureWindow &w) {
            w.setWindowTitle(QString());
        }) << u"Client (QWidget): no useful name"_s;
    }

    void eachFaultIsReported()
    {
        QFETCH(std::function<void(FixtureWindow &)>, spoil);
        QFETCH(QString, problem);
        FixtureWindow window;
        // Spoiling comes before show(), since a child made after its parent is shown stays hidden
        // until it is shown itself.
        spoil(window);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(AccessibilityAudit::Problems(&window), QStringList{problem});
    }

    void focusLook_data()
    {
        QTest::addColumn<Spoiler>("spoil");
        QTest::addColumn<QStringList>("problems");
        QTest::newRow("clean") << Spoiler([](FixtureWindow &w) { return QList<QWidget *>{w.ok, w.choice}; })
                               << QStringList();
        // The focus set here takes effect when the window is activated. The marker is then red in
        // the first grab and not in the reference.
        QTest::newRow("the activation's focus shows") << Spoiler([](FixtureWindow &w) {
            (new FocusMarker(&w, Qt::StrongFocus))->setFocus();
            return QList<QWidget *>{w.ok};
        }) << QStringList{u"the focus the window's activation gave shows"_s};
        // The marker turns red on the click and so differs from the reference. The later Tab must
        // still show a focus, as only one problem is expected.
        QTest::newRow("a click's focus shows") << Spoiler([](FixtureWindow &w) {
            return QList<QWidget *>{new FocusMarker(&w, Qt::ClickFocus)};
        }) << QStringList{u"the clicks leave a mark"_s};
        // Disabled widgets are skipped by Tab, and with both acting controls disabled nothing is
        // left to take the focus, so the last grab equals the reference.
        QTest::newRow("nothing for Tab") << Spoiler([](FixtureWindow &w) {
            w.ok->setEnabled(false);
            w.choice->setEnabled(false);
            return QList<QWidget *>();
        }) << QStringList{u"a Tab shows no focus"_s};
    }

    void focusLook()
    {
        QFETCH(Spoiler, spoil);
        QFETCH(QStringList, problems);
        FixtureWindow window;
        const QList<QWidget *> clicks = spoil(window);
        window.show();
        // hasFocus() is true only in the active window, so being exposed would not be enough here.
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QCOMPARE(FocusLook::Problems(&window, clicks), problems);
    }

    void tabVisitsActingControlsInOrder_data()
    {
        QTest::addColumn<bool>("reordered");
        QTest::newRow("creation order") << false;
        QTest::newRow("tab order set by the window") << true;
    }

    void tabVisitsActingControlsInOrder()
    {
        QFETCH(bool, reordered);
        FixtureWindow window;
        // Stands in the focus chain between the fixture's controls and the last button, and must
        // be missing from the result.
        auto *disabled = new GradientButton(&window);
        disabled->setText(u"Kapalı"_s);
        disabled->setEnabled(false);
        auto *last = new GradientButton(&window);
        last->setText(u"Son"_s);
        // Moves the button to just after the clickable picture: the order button, picture, last
        // becomes picture, button, last.
        if (reordered)
            QWidget::setTabOrder(window.choice, window.ok);
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        const QList<QWidget *> expected = reordered ? QList<QWidget *>{window.choice, window.ok, last}
                                                    : QList<QWidget *>{window.ok, window.choice, last};
        QCOMPARE(TabCycle::Order(&window), expected);
        // Moving the focus must not press anything on the way.
        QCOMPARE(window.clicks, 0);
    }
};

QTEST_MAIN(TestSupport)
#include "tst_support.moc"
