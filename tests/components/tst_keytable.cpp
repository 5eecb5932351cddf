#include "KeyWatch.h"
#include "components/GradientButton.h"
#include "components/KeyTable.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

// A key as a keyboard delivers it: the key code, the modifiers and the text it types.
struct Key {
    int code;
    Qt::KeyboardModifiers modifiers;
    QString text;
};

// A window with a button, an editor and a table of keys that note which row ran.
struct Fixture {
    QWidget Window;
    GradientButton *Button = new GradientButton(&Window);
    QLineEdit *Editor = new QLineEdit(&Window);
    QStringList Ran;
    bool NextActive = true;
    KeyTable *Keys = nullptr;

    Fixture()
    {
        const auto note = [this](const QString &name) { return [this, name] { Ran << name; }; };
        Keys = new KeyTable(&Window, {
            {u"next"_s, {QKeySequence(Qt::Key_PageDown)}, note(u"next"_s), false, [this] { return NextActive; }},
            {u"back"_s, {QKeySequence(Qt::ALT | Qt::Key_PageUp)}, note(u"back"_s)},
            {u"listen"_s, {QKeySequence(Qt::Key_Space)}, note(u"listen"_s), true},
            {u"noon"_s, {QKeySequence(Qt::Key_Odiaeresis), QKeySequence(Qt::SHIFT | Qt::Key_Odiaeresis)}, note(u"noon"_s)},
            {u"afternoon"_s, {QKeySequence(Qt::Key_I), QKeySequence(0x130)}, note(u"afternoon"_s)},
            {u"sura"_s, {QKeySequence(Qt::Key_S)}, note(u"sura"_s)},
            {u"woman"_s, {QKeySequence(Qt::ALT | Qt::Key_K)}, note(u"woman"_s)},
            {u"about"_s, {QKeySequence(Qt::Key_F1), QKeySequence(Qt::Key_Question)}, note(u"about"_s)},
        });
        Button->setText(u"Düğme"_s);
        Editor->move(0, 40);
        Window.resize(200, 100);
    }

    // Sends the key as the application does: ShortcutOverride, then KeyPress, to the focus.
    void Send(const Key &key)
    {
        QWidget *focus = QApplication::focusWidget() ? QApplication::focusWidget() : &Window;
        QKeyEvent override(QEvent::ShortcutOverride, key.code, key.modifiers, key.text);
        QApplication::sendEvent(focus, &override);
        QKeyEvent press(QEvent::KeyPress, key.code, key.modifiers, key.text);
        QApplication::sendEvent(focus, &press);
        QKeyEvent release(QEvent::KeyRelease, key.code, key.modifiers, key.text);
        QApplication::sendEvent(focus, &release);
    }
};

} // namespace

Q_DECLARE_METATYPE(Key)

class KeyTableTest : public QObject {
    Q_OBJECT

private slots:
    void rows_data()
    {
        QTest::addColumn<Key>("key");
        QTest::addColumn<QString>("row");
        const auto none = Qt::NoModifier;
        QTest::newRow("Page Down") << Key{Qt::Key_PageDown, none, {}} << u"next"_s;
        QTest::newRow("Page Down on the keypad") << Key{Qt::Key_PageDown, Qt::KeypadModifier, {}} << u"next"_s;
        QTest::newRow("Shift+Page Down is not listed") << Key{Qt::Key_PageDown, Qt::ShiftModifier, {}} << QString();
        QTest::newRow("Alt+Page Up") << Key{Qt::Key_PageUp, Qt::AltModifier, {}} << u"back"_s;
        QTest::newRow("Page Up alone is not listed") << Key{Qt::Key_PageUp, none, {}} << QString();
        QTest::newRow("Space") << Key{Qt::Key_Space, none, u" "_s} << u"listen"_s;
        QTest::newRow("ö") << Key{Qt::Key_Odiaeresis, none, u"ö"_s} << u"noon"_s;
        QTest::newRow("ö named only in the text") << Key{0, none, u"ö"_s} << u"noon"_s;
        QTest::newRow("Shift+Ö") << Key{Qt::Key_Odiaeresis, Qt::ShiftModifier, u"Ö"_s} << u"noon"_s;
        QTest::newRow("Ö with Caps Lock") << Key{Qt::Key_Odiaeresis, none, u"Ö"_s} << u"noon"_s;
        QTest::newRow("ı") << Key{Qt::Key_I, none, u"ı"_s} << u"afternoon"_s;
        QTest::newRow("ı as a key of its own") << Key{0x131, none, u"ı"_s} << u"afternoon"_s;
        QTest::newRow("i") << Key{Qt::Key_I, none, u"i"_s} << u"afternoon"_s;
        QTest::newRow("s") << Key{Qt::Key_S, none, u"s"_s} << u"sura"_s;
        QTest::newRow("S with Caps Lock") << Key{Qt::Key_S, none, u"S"_s} << u"sura"_s;
        QTest::newRow("Shift+S is not listed") << Key{Qt::Key_S, Qt::ShiftModifier, u"S"_s} << QString();
        QTest::newRow("Ctrl+S is not listed") << Key{Qt::Key_S, Qt::ControlModifier, u"\x13"_s} << QString();
        QTest::newRow("Alt+K") << Key{Qt::Key_K, Qt::AltModifier, u"k"_s} << u"woman"_s;
        QTest::newRow("k alone is not listed") << Key{Qt::Key_K, none, u"k"_s} << QString();
        QTest::newRow("F1") << Key{Qt::Key_F1, none, {}} << u"about"_s;
        QTest::newRow("? typed with Shift") << Key{Qt::Key_Question, Qt::ShiftModifier, u"?"_s} << u"about"_s;
        QTest::newRow("? typed without") << Key{Qt::Key_Question, none, u"?"_s} << u"about"_s;
    }

    // Which row a key runs, as the keyboards deliver the Turkish letters.
    void rows()
    {
        QFETCH(Key, key);
        QFETCH(QString, row);
        Fixture f;
        const QKeyEvent event(QEvent::KeyPress, key.code, key.modifiers, key.text);
        const KeyRow *found = f.Keys->RowFor(event);
        QCOMPARE(found ? found->Name : QString(), row);
    }

    // The key runs its row once, as a key press that reaches the window, and a shortcut on the
    // same key does not run as well.
    void keyPressesRunTheRowOnce()
    {
        Fixture f;
        int shortcutRuns = 0;
        auto *shortcut = new QAction(&f.Window);
        shortcut->setShortcut(QKeySequence(Qt::Key_PageDown));
        f.Window.addAction(shortcut);
        QObject::connect(shortcut, &QAction::triggered, [&] { ++shortcutRuns; });
        f.Window.show();
        QVERIFY(QTest::qWaitForWindowActive(&f.Window));
        f.Window.setFocus();
        QTest::keyClick(&f.Window, Qt::Key_PageDown);
        QCOMPARE(f.Ran, QStringList{u"next"_s});
        QCOMPARE(shortcutRuns, 0);
    }

    // Space presses a button that shows the keyboard's focus ring, and listens when none shows
    // it; an editor with the focus keeps the letters it types.
    void focusedControlsKeepTheirKeys()
    {
        Fixture f;
        int clicks = 0;
        QObject::connect(f.Button, &QAbstractButton::clicked, [&] { ++clicks; });
        f.Window.show();
        QVERIFY(QTest::qWaitForWindowActive(&f.Window));

        f.Window.setFocus();
        f.Send({Qt::Key_Space, Qt::NoModifier, u" "_s});
        QCOMPARE(f.Ran, QStringList{u"listen"_s});

        // A button that has the focus without the ring (a window's activation put it there)
        // leaves Space to the window.
        f.Button->setFocus(Qt::OtherFocusReason);
        f.Send({Qt::Key_Space, Qt::NoModifier, u" "_s});
        QCOMPARE(f.Ran, (QStringList{u"listen"_s, u"listen"_s}));
        QCOMPARE(clicks, 0);
        f.Ran.removeLast();

        f.Button->clearFocus();
        f.Button->setFocus(Qt::TabFocusReason);
        QVERIFY(f.Button->hasFocus());
        QTest::keyClick(f.Button, Qt::Key_Space);
        QTRY_COMPARE(clicks, 1);
        QCOMPARE(f.Ran, QStringList{u"listen"_s});
        // Other keys still reach the window from the focused button.
        QTest::keyClick(f.Button, Qt::Key_PageDown);
        QCOMPARE(f.Ran, (QStringList{u"listen"_s, u"next"_s}));

        f.Editor->setFocus();
        QTest::keyClicks(f.Editor, u"s"_s);
        QCOMPARE(f.Editor->text(), u"s"_s);
        QCOMPARE(f.Ran.size(), 2);
    }

    // A row that does not act now lets its key through to the control with the focus.
    void inactiveRowsLetTheKeyThrough()
    {
        Fixture f;
        f.NextActive = false;
        const QKeyEvent event(QEvent::KeyPress, Qt::Key_PageDown, Qt::NoModifier);
        QVERIFY(!f.Keys->RowFor(event));
        const QKeyEvent back(QEvent::KeyPress, Qt::Key_PageUp, Qt::AltModifier);
        QVERIFY(f.Keys->RowFor(back));
        f.NextActive = true;
        QVERIFY(f.Keys->RowFor(event));

        f.Window.show();
        QVERIFY(QTest::qWaitForWindowActive(&f.Window));
        f.Editor->setFocus();
        f.NextActive = false;
        QTest::keyClick(f.Editor, Qt::Key_PageDown);
        QVERIFY(f.Ran.isEmpty());
        f.NextActive = true;
        QTest::keyClick(f.Editor, Qt::Key_PageDown);
        QCOMPARE(f.Ran, QStringList{u"next"_s});
    }

    // A control that takes letters as text (an editor types Alt+K as "k", a combo box searches
    // for it) leaves the table's keys to the window, which runs them once; what the table does
    // not list the control still types.
    void textControlsPassTheTablesKeysOn()
    {
        Fixture f;
        auto *chooser = new QComboBox(&f.Window);
        chooser->addItems({u"kulaklık"_s, u"mikrofon"_s});
        chooser->move(0, 70);
        f.Window.show();
        QVERIFY(QTest::qWaitForWindowActive(&f.Window));

        f.Editor->setFocus();
        QTest::keyClick(f.Editor, Qt::Key_K, Qt::AltModifier);
        QCOMPARE(f.Ran, QStringList{u"woman"_s});
        QCOMPARE(f.Editor->text(), QString());
        QTest::keyClicks(f.Editor, u"k"_s);
        QCOMPARE(f.Editor->text(), u"k"_s);
        QCOMPARE(f.Ran.size(), 1);

        chooser->setFocus();
        QTest::keyClick(chooser, Qt::Key_K, Qt::AltModifier);
        QCOMPARE(f.Ran, (QStringList{u"woman"_s, u"woman"_s}));
        QCOMPARE(chooser->currentIndex(), 0);
        QTest::keyClick(chooser, Qt::Key_M);
        QCOMPARE(chooser->currentIndex(), 1);
        QCOMPARE(f.Ran.size(), 2);
    }

    // The letter a control shows underlined is the first of its caption that Alt types among the
    // keys that run it, Turkish case folded.
    void altLetter_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QList<QKeySequence>>("keys");
        QTest::addColumn<int>("letter");
        const QKeySequence dottedI = QKeyCombination(Qt::AltModifier, static_cast<Qt::Key>(0x130));
        QTest::newRow("first letter") << u"Farz"_s << QList<QKeySequence>{Qt::Key_F, Qt::ALT | Qt::Key_F} << 0;
        QTest::newRow("after blanks") << u"   AKŞAM"_s << QList<QKeySequence>{Qt::ALT | Qt::Key_A} << 3;
        QTest::newRow("inside the word") << u" Sûreleri Değiştir"_s << QList<QKeySequence>{Qt::ALT | Qt::Key_R} << 3;
        QTest::newRow("small letter") << u"   kapat"_s << QList<QKeySequence>{Qt::ALT | Qt::Key_K} << 3;
        QTest::newRow("not the first a") << u"   Abdest"_s << QList<QKeySequence>{Qt::ALT | Qt::Key_B} << 4;
        QTest::newRow("İ by its dotted key") << u"  İKİNDİ"_s << QList<QKeySequence>{Qt::ALT | Qt::Key_I, dottedI} << 2;
        QTest::newRow("I is not İ") << u"  İKİNDİ"_s << QList<QKeySequence>{Qt::ALT | Qt::Key_I} << -1;
        QTest::newRow("Ö") << u"  ÖĞLE"_s << QList<QKeySequence>{Qt::Key_Odiaeresis, Qt::ALT | Qt::Key_O, Qt::ALT | Qt::Key_Odiaeresis} << 2;
        QTest::newRow("a key without Alt") << u"Sesler"_s << QList<QKeySequence>{Qt::Key_S} << -1;
        QTest::newRow("a letter the caption lacks") << u" Sesler"_s << QList<QKeySequence>{Qt::ALT | Qt::Key_M} << -1;
        QTest::newRow("no letter for a sign") << u"[Tümü]"_s << QList<QKeySequence>{Qt::ALT | Qt::Key_T} << 1;
    }

    void altLetter()
    {
        QFETCH(QString, caption);
        QFETCH(QList<QKeySequence>, keys);
        QFETCH(int, letter);
        QCOMPARE(AltLetterIn(caption, keys), letter);
    }

    // Alt and a listed letter runs its row once, as a key the window hears, and no shortcut on
    // the same key runs: not a button's with that letter underlined, not an action's.
    void altLetterRunsTheRowOnce()
    {
        Fixture f;
        f.Button->setText(u"Kadın"_s);
        f.Button->SetUnderlined(AltLetterIn(f.Button->text(), {Qt::ALT | Qt::Key_K}));
        QCOMPARE(f.Button->Underlined(), 0);
        QSignalSpy clicked(f.Button, &QAbstractButton::clicked);
        int shortcutRuns = 0;
        auto *shortcut = new QAction(&f.Window);
        shortcut->setShortcut(QKeySequence(Qt::ALT | Qt::Key_K));
        f.Window.addAction(shortcut);
        QObject::connect(shortcut, &QAction::triggered, [&] { ++shortcutRuns; });
        f.Window.show();
        QVERIFY(QTest::qWaitForWindowActive(&f.Window));
        f.Button->setFocus(Qt::TabFocusReason);
        ShortcutEvents shortcuts;
        QTest::keyClick(f.Button, Qt::Key_K, Qt::AltModifier);
        QCoreApplication::processEvents();
        QCOMPARE(f.Ran, QStringList{u"woman"_s});
        QCOMPARE(shortcuts.count, 0);
        QCOMPARE(shortcutRuns, 0);
        QCOMPARE(clicked.count(), 0);
    }
};

QTEST_MAIN(KeyTableTest)
#include "tst_keytable.moc"
