/*
 * Checks the about window from outside: its text, credits, links, accessibility and ways of
 * closing. The tests find its parts by object name through Child(), drive them with simulated
 * mouse and key events, and read back texts, colours and fonts. A link opener installed once in
 * initTestCase() records addresses in `opened`, which init() empties before each test and data
 * row, so a link test counts just what its own clicks opened. CloseResult() serves the tests that
 * need the window to close with a result.
 */
#include "AccessibilityAudit.h"
#include "KeyWatch.h"
#include "TabCycle.h"
#include "about/AboutLinks.h"
#include "about/AboutText.h"
#include "about/AboutWindow.h"
#include "components/PictureBox.h"
#include "components/TextLabel.h"
#include "components/GradientButton.h"
#include "platform/BundledFonts.h"
#include "platform/Resources.h"

#include <QFile>
#include <QLabel>
#include <QTextEdit>
#include <QTimer>
#include <QAccessible>
#include <QtTest>

#include <functional>

namespace {

// The reference copy of the about text. It is empty when the resource cannot be opened, and it
// loses one trailing newline, because the window's text is compared without it.
QString AboutContent()
{
    QFile file(QStringLiteral(":/content/about.txt"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QString text = QString::fromUtf8(file.readAll());
    if (text.endsWith(u'\n'))
        text.chop(1);
    return text;
}

// Gives null when no descendant has both this type and this object name. Many callers use the
// result unchecked, so a part renamed in the window must be renamed here too.
template <typename Widget = QWidget>
Widget *Child(const QWidget &window, const char *name)
{
    return window.findChild<Widget *>(QString::fromUtf8(name));
}

// Opens the window modally, runs `action`, and answers the result the window closed with, or
// -1 when it did not close. An accelerator presses its button for a moment before the click.
int CloseResult(AboutWindow &form, const std::function<void()> &action)
{
    // The spy must exist before the window opens, as it records only what is emitted after it was
    // made. open() returns at once, unlike exec(), which lets `action` run while the window is up.
    QSignalSpy finished(&form, &QDialog::finished);
    form.open();
    action();
    // The wait gives up after Qt's default timeout. A second `finished` or a window still visible
    // counts as a failure too, and -1 cannot be mistaken for Rejected (0) or Accepted (1).
    if (!QTest::qWaitFor([&] { return !finished.isEmpty(); }) || finished.count() != 1 || form.isVisible())
        return -1;
    return finished.first().first().toInt();
}

// Sends the move straight to this widget with no button held, whatever lies under the real
// pointer. `pos` is in the widget's own coordinates.
void MouseMove(QWidget *widget, QPoint pos)
{
    QMouseEvent move(QEvent::MouseMove, pos, widget->mapToGlobal(pos), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &move);
}

// Hands the widget the event directly, so the real pointer plays no part. An Enter() without a
// Leave() stands for a missed leave.
void Enter(QWidget *widget)
{
    QEnterEvent enter(QPointF(1, 1), widget->mapToGlobal(QPointF(1, 1)), widget->mapToGlobal(QPointF(1, 1)));
    QCoreApplication::sendEvent(widget, &enter);
}

void Leave(QWidget *widget)
{
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(widget, &leave);
}

QColor TextColour(const QLabel *label) { return label->palette().color(QPalette::WindowText); }

} // namespace

class TestAbout : public QObject {
    Q_OBJECT

    QList<QUrl> opened;

private slots:
    void initTestCase()
    {
        RegisterBundledFonts();
        // The opener captures this object and stays installed for the whole run. It answers true
        // for each address after noting it.
        SetLinkOpener([this](const QUrl &url) {
            opened.append(url);
            return true;
        });
    }

    void init() { opened.clear(); }

    void aboutTextIsStoredShifted()
    {
        const QString plain = AboutContent();
        const auto stored = ShiftedAboutText();
        // The sizes are compared first because QCOMPARE leaves the function on a mismatch;
        // otherwise the loop could index past the end of `plain`.
        QCOMPARE(qsizetype(stored.size()), plain.size());
        for (std::size_t i = 0; i < stored.size(); ++i)
            QCOMPARE(QChar(UnshiftAboutChar(stored[i])), plain.at(qsizetype(i)));
        const QString storedAsText = QString::fromUtf16(stored.data(), qsizetype(stored.size()));
        // An empty text is excused, because left(5) of it is empty and every string contains the
        // empty string.
        QVERIFY(plain.isEmpty() || !storedAsText.contains(plain.left(5)));
    }

    void aboutTextIsBuiltOnceAndShownUnchanged()
    {
        AboutWindow form;
        const QString expected = AboutContent();
        QCOMPARE(Child<QTextEdit>(form, "Memo1")->toPlainText(), expected);
        // The same window is shown twice, so text added at each showing would appear doubled on
        // the second pass.
        for (int showing = 0; showing < 2; ++showing) {
            // Esc has to give Accepted here, although a plain QDialog answers it with reject() and
            // the result Rejected.
            QCOMPARE(CloseResult(form, [&] { QTest::keyClick(&form, Qt::Key_Escape); }), int(QDialog::Accepted));
            QCOMPARE(Child<QTextEdit>(form, "Memo1")->toPlainText(), expected);
        }
        // The text lies on a disabled panel: it can be neither focused nor selected.
        QVERIFY(!Child<QTextEdit>(form, "Memo1")->isEnabled());
        // A screen reader, which passes over a disabled text box, reads it as a label of the window.
        QAccessibleInterface *text = QAccessible::queryAccessibleInterface(Child<QTextEdit>(form, "Memo1"));
        QCOMPARE(text->role(), QAccessible::StaticText);
        QCOMPARE(text->text(QAccessible::Name), expected);
    }

    // The window names the source of the Qur'anic text and who wrote the meanings, in full,
    // between the about text and the links, as static text a screen reader reads.
    void creditsTheTextsSources()
    {
        AboutWindow form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        const TextLabel *sources = Child<TextLabel>(form, "lKaynak");
        QVERIFY(sources->text().contains(u"quran-json"));
        QVERIFY(sources->text().contains(u"CC BY-SA 4.0"));
        QVERIFY(sources->text().contains(u"Türkçe anlamları"));
        QCOMPARE(sources->AccessibleRole(), QAccessible::StaticText);
        // heightForWidth() is the height the wrapped text needs at the label's present width; if
        // it fits the label's height, no line is cut off.
        QVERIFY(sources->heightForWidth(sources->width()) <= sources->height());
        const QRect place = sources->geometry();
        // geometry() is in the parent's coordinates, so these checks mean something only while the
        // label, Panel2 and Label1 are all direct children of Panel1.
        QVERIFY(!place.intersects(Child(form, "Panel2")->geometry()));
        QVERIFY(!place.intersects(Child(form, "Label1")->geometry()));
        QVERIFY(Child<QWidget>(form, "Panel1")->rect().contains(place));
    }

    void iconComesFromTheProgramsResources()
    {
        AboutWindow form;
        const QImage icon = LoadBitmapResource(QStringLiteral("MAINICON"));
        QCOMPARE(Child<PictureBox>(form, "ProgramIcon")->Picture().isNull(), icon.isNull());
        QCOMPARE(Child<PictureBox>(form, "ProgramIcon")->Placement(), PictureBox::Stretched);
    }

    // The expected values are encoded bytes. A question mark in the address becomes %3F, because a
    // bare one would begin the query, and â becomes its two UTF-8 bytes, %C3%A2.
    void linkAddresses_data()
    {
        QTest::addColumn<bool>("mail");
        QTest::addColumn<QString>("address");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("mail: subject From, its space encoded")
            << true << QStringLiteral("velor@example.org") << QByteArray("mailto:velor@example.org?subject=From%20VELOR");
        QTest::newRow("mail: a question mark in the address stays in the address")
            << true << QStringLiteral("who?@example.org") << QByteArray("mailto:who%3F@example.org?subject=From%20VELOR");
        QTest::newRow("mail: an ampersand cannot start a second field")
            << true << QStringLiteral("a&b@example.org") << QByteArray("mailto:a&b@example.org?subject=From%20VELOR");
        QTest::newRow("web: scheme added") << false << QStringLiteral("www.example.org") << QByteArray("http://www.example.org");
        QTest::newRow("web: spaces encoded")
            << false << QStringLiteral("www.example.org/yol ve iz") << QByteArray("http://www.example.org/yol%20ve%20iz");
        QTest::newRow("web: Turkish letters encoded")
            << false << QStringLiteral("www.example.org/ilmihâl") << QByteArray("http://www.example.org/ilmih%C3%A2l");
        const QString longPath = QString(300, u'a');
        QTest::newRow("web: longer than 255 characters")
            << false << QStringLiteral("www.example.org/") + longPath
            << QByteArray("http://www.example.org/") + longPath.toLatin1();
    }

    void linkAddresses()
    {
        QFETCH(bool, mail);
        QFETCH(QString, address);
        QFETCH(QByteArray, expected);
        QCOMPARE((mail ? MailLink(address) : WebLink(address)).toEncoded(), expected);
    }

    void clickingALinkOpensItsAddress_data()
    {
        QTest::addColumn<bool>("mail");
        QTest::newRow("mail") << true;
        QTest::newRow("web") << false;
    }

    void accessibility()
    {
        // Named and with their roles; Tab goes through the two links and the button in reading
        // order, and Enter on a link opens it as a click does.
        AboutWindow form;
        form.show();
        form.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        QCOMPARE(form.windowTitle(), QStringLiteral("Hakkında — VELOR"));
        // The version is read with the program's name: a lone number is passed over.
        QVERIFY(QAccessible::queryAccessibleInterface(Child(form, "Version"))->text(QAccessible::Name).contains(u"VELOR"));
        const QStringList problems = AccessibilityAudit::Problems(&form);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QStringLiteral("; "))));
        // The extra parentheses keep the macro from splitting the braced list at its commas.
        QCOMPARE(TabCycle::Order(&form), (QList<QWidget *>{Child(form, "lWeb"), Child(form, "lbEmail"), Child(form, "dtamam")}));
        Child<TextLabel>(form, "lbEmail")->setFocus(Qt::TabFocusReason);
        QTest::keyClick(Child<TextLabel>(form, "lbEmail"), Qt::Key_Return);
        QCOMPARE(opened.size(), 1);
        QVERIFY(opened.first().toEncoded().startsWith("mailto:"));
    }

    // The expected address is built from the text the link shows, so label and target cannot drift
    // apart. The window is not shown in this test; the clicks go straight to the link.
    void clickingALinkOpensItsAddress()
    {
        QFETCH(bool, mail);
        AboutWindow form;
        QLabel *link = mail ? Child<TextLabel>(form, "lbEmail") : Child<TextLabel>(form, "lWeb");
        QTest::mouseClick(link, Qt::LeftButton);
        QCOMPARE(opened.size(), 1);
        const QString address = QString::fromUtf8(opened.first().toEncoded());
        if (mail) {
            QCOMPARE(address, QStringLiteral("mailto:") + link->text() + QStringLiteral("?subject=From%20VELOR"));
        } else {
            QCOMPARE(address, QStringLiteral("http://") + link->text());
        }
        QVERIFY(form.isHidden());

        // A press on the link released elsewhere opens nothing.
        QTest::mousePress(link, Qt::LeftButton);
        // (-5, -5) lies outside the link, above and to the left, so the count stays at the 1 from
        // the earlier click.
        QTest::mouseRelease(link, Qt::LeftButton, {}, QPoint(-5, -5));
        QCOMPARE(opened.size(), 1);
    }

    void linkFeedback_data()
    {
        QTest::addColumn<bool>("mail");
        QTest::newRow("mail") << true;
        QTest::newRow("web") << false;
    }

    void linkFeedback()
    {
        QFETCH(bool, mail);
        AboutWindow form;
        QLabel *link = mail ? Child<TextLabel>(form, "lbEmail") : Child<TextLabel>(form, "lWeb");
        QLabel *other = mail ? Child<TextLabel>(form, "lWeb") : Child<TextLabel>(form, "lbEmail");
        QCOMPARE(TextColour(link), QColor(Qt::blue));

        QTest::mousePress(link, Qt::LeftButton);
        QCOMPARE(TextColour(link), QColor(Qt::red));
        QCOMPARE(TextColour(other), QColor(Qt::blue));
        QTest::mouseRelease(link, Qt::LeftButton, {}, QPoint(-5, -5));
        QCOMPARE(TextColour(link), QColor(Qt::blue));

        Enter(link);
        QVERIFY(link->font().underline());
        QVERIFY(!other->font().underline());
        Leave(link);
        QVERIFY(!link->font().underline());

        // An underline left behind by a missed leave goes with a move over the bare panel,
        // not with a move over the link itself; colours stay as they are.
        Enter(link);
        QTest::mousePress(link, Qt::LeftButton);
        // The link's centre serves as a point on Panel1 because the link's geometry is in Panel1's
        // coordinates. This move counts as one over the link, while (300, 20) below is bare panel.
        MouseMove(Child<QWidget>(form, "Panel1"), link->geometry().center());
        QVERIFY(link->font().underline());
        MouseMove(Child<QWidget>(form, "Panel1"), QPoint(300, 20));
        QVERIFY(!link->font().underline());
        // No release has been sent since the second press, so the link is still red.
        QCOMPARE(TextColour(link), QColor(Qt::red));
        QVERIFY(!link->font().bold() && !link->font().italic() && !link->font().strikeOut());
    }

    // `way` is either a word of its own or "esc:" followed by the object name of the widget that
    // gets the key.
    void closing_data()
    {
        QTest::addColumn<QString>("way");
        QTest::newRow("Esc on the window") << QStringLiteral("esc:frmHk");
        QTest::newRow("Esc on the panel") << QStringLiteral("esc:Panel1");
        QTest::newRow("Esc on the text") << QStringLiteral("esc:Memo1");
        QTest::newRow("Esc on the mail link") << QStringLiteral("esc:lbEmail");
        QTest::newRow("Esc on the button") << QStringLiteral("esc:dtamam");
        QTest::newRow("click on the button") << QStringLiteral("click");
        QTest::newRow("Alt and the button's underlined letter") << QStringLiteral("alt+k");
    }

    void closing()
    {
        QFETCH(QString, way);
        AboutWindow form;
        // A check that fails inside the lambda returns from the lambda alone. CloseResult() then
        // still waits for the window and gives -1 if it stays open.
        const int result = CloseResult(form, [&] {
            if (way == u"click") {
                QTest::mouseClick(Child<GradientButton>(form, "dtamam"), Qt::LeftButton);
            } else if (way == u"alt+k") {
                // The key table's, which the button shows underlined: no shortcut of the button's.
                QVERIFY(QTest::qWaitForWindowActive(&form));
                auto *button = Child<GradientButton>(form, "dtamam");
                QCOMPARE(button->text().at(button->Underlined()), u'k');
                QVERIFY(button->shortcut().isEmpty());
                // Made before the key press, so that a shortcut event caused by Alt+K would be
                // counted.
                ShortcutEvents shortcuts;
                QTest::keyClick(&form, Qt::Key_K, Qt::AltModifier);
                QCOMPARE(shortcuts.count, 0);
            } else {
                // Drops the four characters of "esc:", so "esc:Panel1" gives "Panel1". findChild()
                // searches descendants and not the window itself, hence the separate case for the
                // window's own name.
                const QString name = way.mid(4);
                QWidget *target = name == form.objectName() ? &form : form.findChild<QWidget *>(name);
                QVERIFY(target);
                QTest::keyClick(target, Qt::Key_Escape);
            }
        });
        QCOMPARE(result, int(QDialog::Accepted));
        QCOMPARE(form.result(), 1);
    }

    void otherKeysLeaveItOpen_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::newRow("Enter") << int(Qt::Key_Return) << int(Qt::NoModifier);
        QTest::newRow("Space") << int(Qt::Key_Space) << int(Qt::NoModifier);
        QTest::newRow("Alt+X") << int(Qt::Key_X) << int(Qt::AltModifier);
    }

    // An ordinary QDialog clicks its default button on Enter, so the Enter row guards against a
    // button here becoming the default and closing the window.
    void otherKeysLeaveItOpen()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        AboutWindow form;
        form.show();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        QTest::keyClick(&form, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QVERIFY(form.isVisible());
    }

    // With VELOR_SHOT_DIR set, saves a picture of the window there.
    void screenshot()
    {
        const QString shots = qEnvironmentVariable("VELOR_SHOT_DIR");
        if (shots.isEmpty())
            QSKIP("VELOR_SHOT_DIR is not set");
        QDir().mkpath(shots);
        AboutWindow form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        // save() takes the format from the .png ending and returns false when the file cannot be
        // written, which fails the test.
        QVERIFY(form.grab().save(QDir(shots).filePath(QStringLiteral("about.png"))));
    }
};

// Makes a main() with a QApplication, which widgets need. The moc file is included because the
// class with Q_OBJECT is declared in a .cpp file.
QTEST_MAIN(TestAbout)
#include "tst_about.moc"
