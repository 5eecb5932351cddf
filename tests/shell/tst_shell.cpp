/*
 * Drives the main window from outside with key, mouse and hover events, then checks the page
 * shown, the guides asked for, the options of the next walk, the accessible texts and drawn
 * pixels. A test builds a Fixture, which makes a real MainWindow over a FakeGuides recorder; the
 * recorder's call list and the shown page are the two outcomes most tests compare. Tests of prayer
 * times build a TimesFixture first, so that the clock and settings outlive the window using them.
 * The tests share the working folder: SES, res and own are made and removed there, so they cannot
 * run side by side in one folder.
 */
#include "AccessibilityAudit.h"
#include "KeyWatch.h"
#include "TabCycle.h"
#include "platform/BundledFonts.h"
#include "platform/Content.h"
#include "platform/DataFolder.h"
#include "platform/SettingsStore.h"
#include "components/FormBuilder.h"
#include "knowledge/RecitationLibrary.h"
#include "guides/GuideOpener.h"
#include "platform/WindowPlacement.h"
#include "shell/RakatGrid.h"
#include "shell/ScreenReaderRoles.h"
#include "components/GradientButton.h"
#include "components/OutlinedLabel.h"
#include "components/PictureBox.h"
#include "components/TextLabel.h"
#include "shell/MainWindow.h"
#include "shell/Thumbnails.h"
#include "times/NextPrayer.h"
#include "times/PlaceChooser.h"
#include "times/Qibla.h"
#include "times/TodayTimes.h"

#include <QCheckBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextLayout>
#include <QtTest>
#include <QAccessible>
#include <QTextBlock>
#include <map>
#include <memory>
#include <numeric>

using namespace Qt::StringLiterals;

namespace {

// Stands in for the guide windows: records what was asked, with the walk's options, and tells
// at once that the guide closed; or, with `staysOpen`, opens an empty window modal to the main
// window, as a guide is, which tells it when the test closes it.
class FakeGuides : public GuideOpener {
public:
    // One entry for each opening, in order: a verb, then for walks and ablutions the part's key,
    // as in "walk dv1s". Tests compare the whole list, so an opening too many fails as surely as a
    // wrong one.
    QStringList calls;
    // Runs while the recordings window would be open, after the call is noted and before the
    // window is told of the closing. A test changes the recording files here.
    std::function<void()> duringRecordings;
    // The latest request with its options. It keeps its value until the next walk, so a reader who
    // needs a fresh one resets it first, as NextWalkOptions does.
    std::optional<WalkRequest> lastWalk;
    // Affects walks alone; the other guides close at once whatever it says.
    bool staysOpen = false;
    // A QPointer, because the dialog deletes itself on closing: the pointer then turns null
    // instead of dangling.
    QPointer<QDialog> open;

    // The call is noted before either path is taken, so the list is right even while the dialog is
    // still open. `closed` may be empty and is tested before it is called.
    void OpenWalk(const WalkRequest &request, QWidget *over, Closed closed) override
    {
        calls << QStringLiteral("walk ") + KeyOf(request);
        lastWalk = request;
        // The quick path calls back before OpenWalk returns, so a test can check the outcome on
        // its next line without waiting.
        if (!staysOpen) {
            if (closed)
                closed();
            return;
        }
        // Made a child of `over`, which makes it the window that modality blocks and the owner
        // that deletes it if the test ends with the dialog still open.
        open = new QDialog(over);
        open->setAttribute(Qt::WA_DeleteOnClose);
        open->setWindowModality(Qt::WindowModal);
        // `closed` is captured by value, since OpenWalk has long returned when the dialog
        // finishes. With `over` as the context object, the connection goes with the main window
        // and cannot call into one that is gone.
        QObject::connect(open, &QDialog::finished, over, [over, closed] {
            // Asks for the activation before the callback, so the main window is already on its
            // way to having the keyboard when it handles the closing.
            over->activateWindow();
            if (closed)
                closed();
        });
        // open() returns at once, unlike exec(), so the test goes on and can press keys while the
        // guide is up.
        open->open();
    }
    void OpenAblution(AblutionGuide guide, QWidget *, Closed closed) override
    {
        calls << QStringLiteral("ablution ") + KeyOf(guide);
        if (closed)
            closed();
    }
    void OpenAbout(QWidget *, Closed closed) override
    {
        calls << QStringLiteral("about");
        if (closed)
            closed();
    }
    void OpenRecordings(QWidget *, Closed closed) override
    {
        calls << QStringLiteral("recordings");
        // The order matters: the files must have changed before `closed` runs, so that a window
        // looking at them on the closing finds the new state.
        if (duringRecordings)
            duringRecordings();
        if (closed)
            closed();
    }
    void OpenMemorize(QWidget *, Closed closed) override
    {
        calls << QStringLiteral("memorize");
        if (closed)
            closed();
    }
    // Notes the request and loads nothing; there is no window here and so no closing to tell.
    void PrimeRecitation() override { calls << QStringLiteral("prime"); }
};

// A key as a Turkish Q keyboard delivers it.
struct Key {
    // Goes into the name of the data row, so that a failure says which key it was.
    const char *label;
    // A plain int, because some rows give a letter by its Unicode value, such as 0x130 for İ.
    int code;
    Qt::KeyboardModifiers modifiers;
    // What the key types, apart from its code: İ and ı can differ in text where a code does not
    // tell them apart. Zero-terminated UTF-16.
    const char16_t *text;
};

// Sends code, text and modifiers as three separate things. QTest::keyClick would derive the text
// from the code, and could not express S typed under Caps Lock: code S, no modifier, text "S".
void Type(QWidget *target, const Key &key)
{
    // Click is a press followed by a release, delivered straight to `target`; if the target does
    // not take the key, it travels up through its parents to the window.
    QTest::sendKeyEvent(QTest::Click, target, Qt::Key(key.code), QString::fromUtf16(key.text), key.modifiers);
}

// Writes the page in the notation of the expected outcomes: page 2 becomes "ts2".
QString PageName(const MainWindow &frm) { return QStringLiteral("ts%1").arg(static_cast<int>(frm.ShownPage())); }

// The letter a control of the main window shows underlined, none when it underlines none.
std::optional<QChar> Underlined(const QWidget *control)
{
    // Stays -1 for a widget of none of the four kinds below, which then counts as underlining
    // nothing.
    qsizetype index = -1;
    QString caption;
    // The four classes offer Underlined() and text() separately, so each is tried in turn; index
    // and caption are always taken from the same widget.
    if (const auto *button = qobject_cast<const GradientButton *>(control))
        std::tie(index, caption) = std::pair{button->Underlined(), button->text()};
    else if (const auto *label = qobject_cast<const OutlinedLabel *>(control))
        std::tie(index, caption) = std::pair{label->Underlined(), label->text()};
    else if (const auto *mark = qobject_cast<const ChoiceMark *>(control))
        std::tie(index, caption) = std::pair{mark->Underlined(), mark->text()};
    else if (const auto *box = qobject_cast<const OptionBox *>(control))
        std::tie(index, caption) = std::pair{box->Underlined(), box->text()};
    // Covers both "no underline" and an index past the end of the caption, so the access below
    // stays within the text.
    if (index < 0 || index >= caption.size())
        return std::nullopt;
    // The character as it is written, case included: the ablution button gives a small "b", the
    // first prayer button a capital "S".
    return caption[index];
}

// The data folder of the tests is the folder they run in: res/ and SES/ there, the user's own
// recordings in own/.
DataFolder TestData() { return DataFolder(QDir::currentPath()); }
// Two sources of recordings: the user's own folder first, then the one of the data folder. Either
// can make the sound option appear, which is why tests clean up both.
RecitationLibrary TestRecitations() { return {QDir::current().filePath(u"own"_s), TestData().Recitations()}; }

// A fresh main window, shown and active, with its own guides and settings; `withSes` decides
// whether the recitation folder is there when it is made.
struct Fixture {
    // Declared before `frm`, which keeps using it: members are destroyed in reverse order, so the
    // window goes first.
    FakeGuides guides;
    // A new folder for each fixture, so no choice saved by one test reaches the next. It must
    // stand before `settings`, whose path is built from it.
    QTemporaryDir settingsFolder;
    SettingsStore settings{settingsFolder.filePath(u"velor.conf"_s)};
    // Filled in the constructor body, once the recitation folder is in the state the test wants.
    std::unique_ptr<MainWindow> frm;
    // Set by the window's Closed signal and never cleared, so it still tells of a closing after
    // the window is hidden.
    bool closed = false;

    // With `times`, the window's prayer times come from there.
    explicit Fixture(bool withSes = false, TodayTimes *times = nullptr)
    {
        // The folder has to be made or removed before the window is built, because the window
        // decides on the sound option from what it finds then. An empty SES folder is enough for
        // that.
        QDir here;
        if (withSes)
            here.mkpath(QStringLiteral("SES"));
        else
            QDir(QStringLiteral("SES")).removeRecursively();
        // With `times` the caller's clock and settings are used and this fixture's own settings
        // play no part; `times` must then outlive the fixture.
        frm = times ? std::make_unique<MainWindow>(guides, TestData(), TestRecitations(), *times)
                    : std::make_unique<MainWindow>(guides, TestData(), TestRecitations(), settings);
        QObject::connect(frm.get(), &MainWindow::Closed, [this] { closed = true; });
        frm->show();
        frm->activateWindow();
        // Waits for activation, because QApplication::focusWidget() is null until the window is
        // active and many tests send their keys to it.
        QVERIFY(QTest::qWaitForWindowActive(frm.get()));
    }
    // Runs before the members go, so the window still exists while the folder is removed. Without
    // it a later test could start with recitations it did not ask for.
    ~Fixture() { QDir(QStringLiteral("SES")).removeRecursively(); }

    // Finds a descendant by object name and type. The result is null when either does not match,
    // so a wrong type looks the same as a missing control.
    template <typename T> T *Child(const char *name) const { return frm->findChild<T *>(QString::fromLatin1(name)); }

    // The options a walk opened now follows: the Sabah farz is opened by its key on its page,
    // and the page shown before comes back.
    WalkOptions NextWalkOptions()
    {
        // Options are read by their effect, through a real walk, and not from the controls. The
        // walk adds "walk dv1f" to `guides.calls`, so tests that compare the calls do it before
        // asking for the options.
        const MainPage shown = frm->ShownPage();
        frm->ShowPage(MainPage::Sabah);
        // Dropped so that a key which opens nothing cannot pass off an earlier walk's options as
        // the present ones.
        guides.lastWalk.reset();
        QTest::keyClick(frm.get(), Qt::Key_F);
        frm->ShowPage(shown);
        // If no walk was opened, the options of an empty request come back instead of a read from
        // an empty optional.
        return guides.lastWalk.value_or(WalkRequest{}).Options;
    }
};

// Paints a picture pixel by pixel from `colorAt` and saves it as a JPEG, making the folder of
// `path` if needed.
void WriteJpeg(const QString &path, QSize size, const std::function<QColor(int, int)> &colorAt)
{
    QImage picture(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            picture.setPixelColor(x, y, colorAt(x, y));
    QDir().mkpath(QFileInfo(path).path());
    // JPEG loses detail even at quality 100, so the colours read back are compared with Near and
    // not for equality.
    QVERIFY(picture.save(path, "JPG", 100));
}

// The prayer times of a window under test: a clock the test sets and a settings file of its own.
struct TimesFixture {
    // The order of the members is the order they are built in: the folder, then the settings file
    // in it, then the times that read the settings and the clock.
    QTemporaryDir Folder;
    // Tests assign this to move time. The default is ten in the morning, before Öğle, in Turkey's
    // time zone, so results do not depend on the zone of the machine.
    QDateTime Now{QDate(2026, 10, 25), QTime(10, 0), TurkeyTimeZone()};
    SettingsStore Settings{Folder.filePath(QStringLiteral("velor.conf"))};
    // The clock function captures `this` and reads Now at each call, so an assignment to Now is
    // seen without telling Times. The fixture must therefore stay where it was built.
    TodayTimes Times{ProvinceList::Shipped(), PlaceMemory(Settings), [this] { return Now; }};

    // The home page's line for `place` on the clock's day.
    QString HomeLine(const QString &place) const
    {
        // `place` must be a name from the shipped list, spelt as there, since the result is used
        // without a check.
        const std::optional<PrayerPlace> found = ProvinceList::Shipped().Find(place);
        const PrayerDay day = ComputePrayerDay(Now.date(), found->At, found->Zone);
        // Six entries of name, space and HH:mm, in the order of the Vakit values, joined by middle
        // dots after the place's name and a dash.
        QStringList six;
        for (int i = 0; i < VakitCount; ++i)
            six << VakitName(static_cast<Vakit>(i)) + u' ' + day.Times[static_cast<std::size_t>(i)].toString(u"HH:mm"_s);
        return found->Name + u" — "_s + six.join(u" · "_s);
    }
};

// Each channel may differ by up to 39 of 255. That absorbs JPEG loss and smoothing in scaling, and
// still keeps pure red, green, blue and white apart.
bool Near(QColor a, QColor b) { return qAbs(a.red() - b.red()) < 40 && qAbs(a.green() - b.green()) < 40 && qAbs(a.blue() - b.blue()) < 40; }

} // namespace

// Each private slot is one test; a slot of the same name ending in _data fills its table, and the
// test then runs once for each row, with a new Fixture each time.
class TestShell : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Done once before any window exists, because text widths, wrapping and the grabbed
        // pictures depend on the fonts in use.
        RegisterBundledFonts();
    }

    void navigation_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<Key>("key");
        QTest::addColumn<QString>("expected");

        // What each key does on the home page and the five prayer-time pages: a page shown, a
        // walkthrough or ablution window opened with its part, or the window closed.
        struct Group {
            // Keys that must act alike: each is tried on each page and shares the outcomes of its
            // group.
            std::vector<Key> keys;
            // Indexed by page number, 0 being the home page. An entry that is the page's own name
            // means that the key does nothing there.
            std::array<const char *, MainPageCount> byPage;
        };
        const Qt::KeyboardModifiers none = Qt::NoModifier;
        const Qt::KeyboardModifiers alt = Qt::AltModifier;
        const Qt::KeyboardModifiers shift = Qt::ShiftModifier;
        // Read across: S opens page 1 from the home page, the sunnah part dv1s on page 1, but
        // dv2s2 on page 2, where İ has dv2s1. Ö acts on the home page and is ignored on pages 1 to
        // 5.
        const std::vector<Group> groups{
            {{{"S", Qt::Key_S, none, u"s"}, {"Caps Lock S", Qt::Key_S, none, u"S"}, {"Alt+S", Qt::Key_S, alt, u"s"}},
             {"ts1", "walk dv1s", "walk dv2s2", "walk dv3s", "walk dv4s", "walk dv5s2"}},
            {{{"ö", Qt::Key_Odiaeresis, none, u"ö"},
              {"Ö", Qt::Key_Odiaeresis, shift, u"Ö"},
              {"O", Qt::Key_O, none, u"o"},
              {"Alt+O", Qt::Key_O, alt, u"o"},
              {"Alt+ö", Qt::Key_Odiaeresis, alt, u"ö"}},
             {"ts2", "ts1", "ts2", "ts3", "ts4", "ts5"}},
            {{{"i", Qt::Key_I, none, u"i"},
              {"ı", Qt::Key_I, none, u"ı"},
              {"İ", 0x130, shift, u"İ"},
              {"I", Qt::Key_I, shift, u"I"},
              {"Alt+I", Qt::Key_I, alt, u"ı"}},
             {"ts3", "ts1", "walk dv2s1", "ts3", "ts4", "walk dv5s1"}},
            {{{"A", Qt::Key_A, none, u"a"}, {"Alt+A", Qt::Key_A, alt, u"a"}}, {"ts4", "ts1", "ts2", "ts3", "ts4", "ts5"}},
            {{{"Y", Qt::Key_Y, none, u"y"}, {"Alt+Y", Qt::Key_Y, alt, u"y"}}, {"ts5", "ts1", "ts2", "ts3", "ts4", "ts5"}},
            {{{"T", Qt::Key_T, none, u"t"}, {"Alt+T", Qt::Key_T, alt, u"t"}},
             {"ts0", "walk dv1", "walk dv2", "walk dv3", "walk dv4", "walk dv5"}},
            {{{"F", Qt::Key_F, none, u"f"}, {"Alt+F", Qt::Key_F, alt, u"f"}},
             {"ts0", "walk dv1f", "walk dv2f", "walk dv3f", "walk dv4f", "walk dv5f"}},
            {{{"V", Qt::Key_V, none, u"v"}, {"Alt+V", Qt::Key_V, alt, u"v"}},
             {"ts0", "ts1", "ts2", "ts3", "ts4", "walk dv5v"}},
            {{{"Backspace", Qt::Key_Backspace, none, u"\b"}}, {"ts0", "ts0", "ts0", "ts0", "ts0", "ts0"}},
            {{{"Esc", Qt::Key_Escape, none, u"\x1b"}}, {"close", "ts0", "ts0", "ts0", "ts0", "ts0"}},
            {{{"B", Qt::Key_B, none, u"b"}, {"Alt+B", Qt::Key_B, alt, u"b"}},
             {"ablution dAbdest", "ablution dAbdest", "ablution dAbdest", "ablution dAbdest", "ablution dAbdest",
              "ablution dAbdest"}},
            {{{"G", Qt::Key_G, none, u"g"}, {"Alt+G", Qt::Key_G, alt, u"g"}},
             {"ablution dGusl", "ablution dGusl", "ablution dGusl", "ablution dGusl", "ablution dGusl",
              "ablution dGusl"}},
            {{{"M", Qt::Key_M, none, u"m"}, {"Alt+M", Qt::Key_M, alt, u"m"}},
             {"recordings", "recordings", "recordings", "recordings", "recordings", "recordings"}},
            {{{"Z", Qt::Key_Z, none, u"z"}, {"Alt+Z", Qt::Key_Z, alt, u"z"}},
             {"memorize", "memorize", "memorize", "memorize", "memorize", "memorize"}},
            // Keys without an action, and action letters with a modifier they do not take.
            {{{"X", Qt::Key_X, none, u"x"},
              {"Shift+S", Qt::Key_S, shift, u"S"},
              {"Ctrl+T", Qt::Key_T, Qt::ControlModifier, u"\x14"},
              {"Alt+X", Qt::Key_X, alt, u"x"}},
             {"ts0", "ts1", "ts2", "ts3", "ts4", "ts5"}},
        };
        // The 37 keys times 6 pages give 222 rows, named like "ts2 Alt+O". The names come from
        // page and label, so labels must differ between groups.
        for (const Group &group : groups)
            for (const Key &key : group.keys)
                for (int page = 0; page < MainPageCount; ++page)
                    QTest::addRow("ts%d %s", page, key.label)
                        << page << key << QString::fromUtf8(group.byPage[static_cast<std::size_t>(page)]);
    }

    void navigation()
    {
        QFETCH(int, page);
        QFETCH(Key, key);
        QFETCH(QString, expected);
        Fixture f;
        f.frm->ShowPage(static_cast<MainPage>(page));

        // Keys go where a real keyboard would send them, to the focused control, so a control that
        // swallowed a letter would be found out. The window is the fallback when nothing has the
        // focus.
        QWidget *target = QApplication::focusWidget() ? QApplication::focusWidget() : f.frm.get();
        Type(target, key);

        // Closing is looked at first, because a closed window still reports a page. On the home
        // page Esc gives "close", and on page 3 it gives "ts0".
        QString outcome = f.closed ? QStringLiteral("close") : PageName(*f.frm);
        // One key may start one thing at most; a key handled twice, by the control and again by
        // the window, would leave two calls.
        QVERIFY2(f.guides.calls.size() <= 1, qPrintable(f.guides.calls.join(u',')));
        if (!f.guides.calls.isEmpty()) {
            outcome = f.guides.calls.front();
            // Opening a guide keeps the page that was shown.
            QCOMPARE(static_cast<int>(f.frm->ShownPage()), page);
        }
        QCOMPARE(outcome, expected);
    }

    // A guide is modal to the main window: the window's keys wait until it closes, and then the
    // keyboard is the main window's again.
    void keysWaitWhileAGuideIsOpen()
    {
        Fixture f;
        f.guides.staysOpen = true;
        f.frm->ShowPage(MainPage::Sabah);
        // Sent to the window handle and not to the widget: this way passes through Qt's check for
        // modal windows, which an event sent straight to a widget would skip.
        QTest::keyClick(f.frm->windowHandle(), Qt::Key_F);
        QCOMPARE(f.guides.calls, QStringList{u"walk dv1f"_s});
        QVERIFY(f.guides.open);
        QTRY_VERIFY(f.guides.open->isActiveWindow());
        // Each of these would leave a trace if it got through: B an ablution call, Esc the home
        // page, T a whole walk.
        for (const Qt::Key key : {Qt::Key_B, Qt::Key_Escape, Qt::Key_T})
            QTest::keyClick(f.frm->windowHandle(), key);
        QCOMPARE(f.guides.calls, QStringList{u"walk dv1f"_s});
        QCOMPARE(f.frm->ShownPage(), MainPage::Sabah);
        // Finishes the dialog, which runs the lambda of OpenWalk; activation comes later from the
        // window system, so the next line waits for it.
        f.guides.open->reject();
        QTRY_VERIFY(f.frm->isActiveWindow());
        QVERIFY(!f.closed);
        // The same Esc that was held back before now acts, and from the Sabah page it leads home
        // and does not close the window.
        QTest::keyClick(f.frm->windowHandle(), Qt::Key_Escape);
        QCOMPARE(f.frm->ShownPage(), MainPage::Home);
    }

    void partButtons_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("button");
        // Indexed by page; the home page has none. The object name of a button is also the key of
        // the walk it opens, so one string serves for finding the button and for the expected
        // call.
        const std::array<QStringList, MainPageCount> parts{
            QStringList{},
            QStringList{u"dv1"_s, u"dv1s"_s, u"dv1f"_s},
            QStringList{u"dv2"_s, u"dv2s1"_s, u"dv2f"_s, u"dv2s2"_s},
            QStringList{u"dv3"_s, u"dv3s"_s, u"dv3f"_s},
            QStringList{u"dv4"_s, u"dv4f"_s, u"dv4s"_s},
            QStringList{u"dv5"_s, u"dv5s1"_s, u"dv5f"_s, u"dv5s2"_s, u"dv5v"_s},
        };
        for (int page = 1; page < MainPageCount; ++page)
            for (const QString &button : parts[static_cast<std::size_t>(page)])
                QTest::addRow("%s", qPrintable(button)) << page << button;
    }

    void partButtons()
    {
        QFETCH(int, page);
        QFETCH(QString, button);
        Fixture f;
        f.frm->ShowPage(static_cast<MainPage>(page));
        // Looked up by the base class, so the test does not depend on the kind of button.
        auto *part = f.frm->findChild<QAbstractButton *>(button);
        QVERIFY(part);
        QVERIFY(part->isVisible());
        QTest::mouseClick(part, Qt::LeftButton);
        QCOMPARE(f.guides.calls, QStringList{u"walk "_s + button});
        // The options of an untouched window without recitations: no sound, the man, and varied
        // suras as the single option that is on.
        QCOMPARE(f.guides.lastWalk->Options, (WalkOptions{false, false, true}));
        QCOMPARE(static_cast<int>(f.frm->ShownPage()), page);
    }

    void homeButtons_data()
    {
        // The expected text is in the notation of the navigation test: a page name or a noted
        // guide call.
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("expected");
        QTest::newRow("Sabah button") << "dSabah" << "ts1";
        QTest::newRow("Öğle button") << "dOgle" << "ts2";
        QTest::newRow("İkindi button") << "dIkindi" << "ts3";
        QTest::newRow("Akşam button") << "dAksam" << "ts4";
        QTest::newRow("Yatsı button") << "dYatsi" << "ts5";
        // The labels at the left of the rak'ah table lead to the same pages as the large buttons
        // above.
        QTest::newRow("SABAH row") << "lSbh" << "ts1";
        QTest::newRow("ÖĞLE row") << "lOgle" << "ts2";
        QTest::newRow("İKİNDİ row") << "likindi" << "ts3";
        QTest::newRow("AKŞAM row") << "lAksam" << "ts4";
        QTest::newRow("YATSI row") << "lYatsi" << "ts5";
        QTest::newRow("ablution") << "dAbdest" << "ablution dAbdest";
        QTest::newRow("full ablution") << "dGusl" << "ablution dGusl";
        QTest::newRow("about") << "dHakkinda" << "about";
    }

    void homeButtons()
    {
        QFETCH(QString, control);
        QFETCH(QString, expected);
        Fixture f;
        auto *widget = f.frm->findChild<QWidget *>(control);
        QVERIFY(widget);
        QTest::mouseClick(widget, Qt::LeftButton, {}, QPoint(5, 5));
        // A click that opened a guide is judged by the calls alone; the page counts when there are
        // none.
        const QString outcome = f.guides.calls.isEmpty() ? PageName(*f.frm) : f.guides.calls.join(u',');
        QCOMPARE(outcome, expected);
    }

    // Every control that shows a letter underlined is run by Alt and that letter, on its page,
    // as by a click on it: the letter comes from the window's key table.
    void underlinedLettersAreTheKeys_data()
    {
        // `letter` is the character as drawn and `key` the code sent with Alt. They are given
        // apart because the drawn case varies and İ has the code 0x130.
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("letter");
        QTest::addColumn<int>("key");
        // A label and its box appear as two rows with the same letter, as lSesli and cbSesli do:
        // both show it, and both must do by click what the key does.
        const struct {
            const char *control;
            int page;
            const char16_t *letter;
            int key;
        } rows[] = {
            {"dSabah", 0, u"S", Qt::Key_S},      {"dOgle", 0, u"Ö", Qt::Key_Odiaeresis}, {"dIkindi", 0, u"İ", 0x130},
            {"dAksam", 0, u"A", Qt::Key_A},      {"dYatsi", 0, u"Y", Qt::Key_Y},         {"dGusl", 0, u"G", Qt::Key_G},
            {"dAbdest", 0, u"b", Qt::Key_B},     {"lSesli", 0, u"l", Qt::Key_L},         {"cbSesli", 0, u"l", Qt::Key_L},
            {"lFSure", 0, u"r", Qt::Key_R},      {"cbFSure", 0, u"r", Qt::Key_R},        {"rbE", 0, u"E", Qt::Key_E},
            {"rbK", 0, u"K", Qt::Key_K},         {"dv1", 1, u"T", Qt::Key_T},            {"dv1s", 1, u"S", Qt::Key_S},
            {"dv1f", 1, u"F", Qt::Key_F},        {"dv2", 2, u"T", Qt::Key_T},            {"dv2s1", 2, u"İ", 0x130},
            {"dv2f", 2, u"F", Qt::Key_F},        {"dv2s2", 2, u"S", Qt::Key_S},          {"dv3", 3, u"T", Qt::Key_T},
            {"dv3s", 3, u"S", Qt::Key_S},        {"dv3f", 3, u"F", Qt::Key_F},           {"dv4", 4, u"T", Qt::Key_T},
            {"dv4f", 4, u"F", Qt::Key_F},        {"dv4s", 4, u"S", Qt::Key_S},           {"dv5", 5, u"T", Qt::Key_T},
            {"dv5s1", 5, u"İ", 0x130},           {"dv5f", 5, u"F", Qt::Key_F},           {"dv5s2", 5, u"S", Qt::Key_S},
            {"dv5v", 5, u"V", Qt::Key_V},
        };
        for (const auto &row : rows)
            QTest::addRow("%s", row.control) << QString::fromLatin1(row.control) << row.page
                                             << QString::fromUtf16(row.letter) << row.key;
    }

    void underlinedLettersAreTheKeys()
    {
        QFETCH(QString, control);
        QFETCH(int, page);
        QFETCH(QString, letter);
        QFETCH(int, key);
        // What the window did: the guides it opened, the page it shows and the choices it holds.
        const auto state = [](const Fixture &f) {
            // Everything a key or click can change here, put into one list so that two windows can
            // be compared in one step.
            return QStringList{f.guides.calls.join(u','), PageName(*f.frm),
                               QString::number(f.Child<QCheckBox>("cbSesli")->isChecked()),
                               QString::number(f.Child<QCheckBox>("cbFSure")->isChecked()),
                               QString::number(f.Child<QRadioButton>("rbK")->isChecked())};
        };
        // The woman is chosen first, so that choosing the man shows.
        const auto prepare = [page](Fixture &f) {
            // Set on the button itself, and the calls cleared afterwards, so that the state starts
            // the same for the key and for the click.
            f.Child<QRadioButton>("rbK")->setChecked(true);
            f.frm->ShowPage(static_cast<MainPage>(page));
            f.guides.calls.clear();
        };
        // Declared outside the block because the first window must be gone before the second is
        // made: the end of a Fixture removes the SES folder, which the second one needs.
        QStringList byKey;
        {
            Fixture f(true);
            prepare(f);
            auto *shown = f.Child<QWidget>(control.toLatin1().constData());
            QVERIFY(shown);
            QCOMPARE(Underlined(shown), std::optional<QChar>(letter.front()));
            const QStringList before = state(f);
            // Starts counting before the key is sent; a count above zero would mean Qt had treated
            // Alt and the letter as a shortcut.
            ShortcutEvents shortcuts;
            // Sent with no text, so the window must recognise the letter from its code and the Alt
            // modifier.
            QTest::sendKeyEvent(QTest::Click, f.frm.get(), Qt::Key(key), QString(), Qt::AltModifier);
            QCoreApplication::processEvents();
            QCOMPARE(shortcuts.count, 0);
            byKey = state(f);
            // Guards against a key and a click that agree because neither does anything. For rbK
            // nothing can change, since the woman was already chosen in the preparation.
            QVERIFY(byKey != before || control == u"rbK"_s);
        }
        Fixture f(true);
        prepare(f);
        auto *shown = f.Child<QWidget>(control.toLatin1().constData());
        // Near the left edge and half way down, so that the point lies on controls of different
        // heights.
        QTest::mouseClick(shown, Qt::LeftButton, {}, QPoint(5, shown->height() / 2));
        QCOMPARE(state(f), byKey);
    }

    // No control registers a shortcut: Alt and any letter reaches the window as a key on every
    // page, and Qt delivers no shortcut event.
    void noShortcutsBesideTheKeyTable()
    {
        Fixture f(true);
        // findChildren also returns controls of the pages that are not showing, so one window
        // covers them all.
        for (QAbstractButton *button : f.frm->findChildren<QAbstractButton *>())
            QVERIFY2(button->shortcut().isEmpty(), qPrintable(button->objectName()));
        // A label with a buddy gets a shortcut from an ampersand in its text, without the button
        // check above noticing.
        for (QLabel *label : f.frm->findChildren<QLabel *>())
            QVERIFY2(!label->buddy(), qPrintable(label->objectName()));
        // N opens the place chooser, over the window.
        const QList<int> letters{Qt::Key_A, Qt::Key_B, 0xC7, Qt::Key_C, Qt::Key_D, Qt::Key_E, Qt::Key_F, Qt::Key_G,
                                 0x11E, Qt::Key_H, Qt::Key_I, 0x130, Qt::Key_J, Qt::Key_K, Qt::Key_L, Qt::Key_M,
                                 Qt::Key_O, 0xD6, Qt::Key_P, Qt::Key_R, Qt::Key_S, 0x15E, Qt::Key_T, Qt::Key_U, 0xDC,
                                 Qt::Key_V, Qt::Key_Y, Qt::Key_Z, Qt::Key_Q, Qt::Key_W, Qt::Key_X};
        ShortcutEvents shortcuts;
        for (int page = 0; page < MainPageCount; ++page)
            for (int letter : letters) {
                // Shown again for each letter, because the letter before may have left the page:
                // Alt+S at home opens page 1, and the rest would then be tried there.
                f.frm->ShowPage(static_cast<MainPage>(page));
                QTest::sendKeyEvent(QTest::Click, f.frm.get(), Qt::Key(letter), QString(), Qt::AltModifier);
            }
        QCOMPARE(shortcuts.count, 0);
        QVERIFY(!f.closed);
    }

    void backButtons()
    {
        Fixture f;
        for (int page = 1; page < MainPageCount; ++page) {
            f.frm->ShowPage(static_cast<MainPage>(page));
            // The back buttons are numbered like their pages, dGeri1 to dGeri5, so the loop starts
            // at 1.
            QTest::mouseClick(f.frm->findChild<QWidget *>(QStringLiteral("dGeri%1").arg(page)), Qt::LeftButton);
            QCOMPARE(f.frm->ShownPage(), MainPage::Home);
        }
    }

    void gridCells_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("expected");
        // Rows are the five prayers and columns the parts in order. An empty string marks a cell
        // with a dash, which opens nothing.
        const char *expected[RakatRows][RakatColumns] = {
            {"walk dv1s", "walk dv1f", "", ""},
            {"walk dv2s1", "walk dv2f", "walk dv2s2", ""},
            {"walk dv3s", "walk dv3f", "", ""},
            {"", "walk dv4f", "walk dv4s", ""},
            {"walk dv5s1", "walk dv5f", "walk dv5s2", "walk dv5v"},
        };
        for (int row = 0; row < RakatRows; ++row)
            for (int column = 0; column < RakatColumns; ++column)
                QTest::addRow("row %d column %d", row, column) << row << column << QString::fromLatin1(expected[row][column]);
    }

    void gridCells()
    {
        QFETCH(int, row);
        QFETCH(int, column);
        QFETCH(QString, expected);
        Fixture f;
        auto *panel = f.Child<QWidget>("Panel1");
        // Finds the cell by its place and not by its name, a little inside the corner given by
        // RakatColumnLeft and RakatRowTop, so a label put in the wrong cell is noticed.
        QWidget *cell = panel->childAt(RakatColumnLeft(column) + 2, RakatRowTop(row) + 4);
        auto *label = qobject_cast<TextLabel *>(cell);
        QVERIFY(label);
        // A dash and an empty expectation must go together, in both directions.
        QCOMPARE(label->text() == QLatin1String("-"), expected.isEmpty());
        QTest::mouseClick(label, Qt::LeftButton);
        // Joining no calls gives an empty string, which is just what the table holds for a dash.
        QCOMPARE(f.guides.calls.join(u','), expected);
        QCOMPARE(f.frm->ShownPage(), MainPage::Home);
    }

    void rakatTableAgreesWithSummaries_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("summary");
        QTest::addColumn<int>("total");
        // The row numbers are those of the rak'ah table; each label is the summary on the page of
        // the same prayer.
        QTest::newRow("Sabah") << 0 << "Label8" << 4;
        QTest::newRow("Öğle") << 1 << "Label9" << 10;
        QTest::newRow("İkindi") << 2 << "Label10" << 8;
        QTest::newRow("Akşam") << 3 << "Label11" << 5;
        QTest::newRow("Yatsı") << 4 << "Label7" << 13;
    }

    void rakatTableAgreesWithSummaries()
    {
        QFETCH(int, row);
        QFETCH(QString, summary);
        QFETCH(int, total);
        // The summary names the total, then the count of each part in the order it is prayed,
        // which is the order of the table's columns.
        // The summary as the page shows it.
        Fixture f;
        const QString text = f.Child<QLabel>(qPrintable(summary))->text();
        QList<int> numbers;
        // Takes the runs of digits in reading order. For Sabah the first must be 4 and the ones
        // after it must be the parts that add up to 4.
        for (const QRegularExpressionMatch &match : QRegularExpression(QStringLiteral("\\d+")).globalMatch(text))
            numbers << match.captured().toInt();
        QVERIFY2(!numbers.isEmpty(), qPrintable(summary + QStringLiteral(" has no counts: ") + text));
        // Takes the total off the front, so that `numbers` then holds the parts alone for the
        // comparison below.
        QCOMPARE(numbers.takeFirst(), total);

        QList<int> counts;
        int dashes = 0;
        // Goes through the cells of the whole table and keeps those of this row, in the order they
        // are listed.
        for (const RakatCell &cell : RakatCells()) {
            if (cell.Row != row)
                continue;
            if (cell.IsDash())
                ++dashes;
            else
                counts << cell.Count();
        }
        // Compares values and order, so two parts swapped in the table would fail even though the
        // sum stayed right.
        QCOMPARE(counts, numbers);
        QCOMPARE(std::accumulate(counts.begin(), counts.end(), 0), total);
        // Each column is either counted or a dash; a missing or doubled cell would break the sum
        // of 4.
        QCOMPARE(dashes + counts.size(), RakatColumns);
    }

    void gridHasSevenDashes()
    {
        Fixture f;
        int dashes = 0;
        for (const TextLabel *label : f.Child<QWidget>("Panel1")->findChildren<TextLabel *>())
            dashes += label->text() == QLatin1String("-");
        // By rows: Sabah 2, Öğle 1, İkindi 2, Akşam 2 and Yatsı 0, the same gaps as the empty
        // strings in gridCells_data.
        QCOMPARE(dashes, 7);
    }

    void hoverColours_data()
    {
        QTest::addColumn<QString>("control");
        QTest::newRow("row label") << "lOgle";
        QTest::newRow("grid cell") << "lv5v";
        QTest::newRow("prayer-time button") << "dYatsi";
        QTest::newRow("ablution button") << "dGusl";
    }

    void hoverColours()
    {
        QFETCH(QString, control);
        Fixture f;
        auto *widget = f.frm->findChild<QWidget *>(control);
        // Two unrelated classes have a FontColor(), so the kind is decided here. Whatever is not a
        // TextLabel must be a GradientButton.
        const auto colour = [widget] {
            if (auto *label = qobject_cast<TextLabel *>(widget))
                return label->FontColor();
            return qobject_cast<GradientButton *>(widget)->FontColor();
        };
        QCOMPARE(colour(), clBlack);
        // Made by hand, so the result does not depend on where the real pointer happens to be.
        QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), widget->mapToGlobal(QPointF(2, 2)));
        QApplication::sendEvent(widget, &enter);
        QCOMPARE(colour(), clBlue);
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(widget, &leave);
        QCOMPARE(colour(), clBlack);
    }

    void manOrWoman_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<int>("markerLeft");
        QTest::addColumn<bool>("woman");
        // 24 is the marker's place before a choice has been made; the rows that choose the man
        // again leave it there. Returning from the woman puts it at 26, so the two places for the
        // man tell "never moved" from "moved back".
        QTest::newRow("at start") << QStringList{} << 24 << false;
        QTest::newRow("E changes nothing") << QStringList{u"E"_s} << 24 << false;
        QTest::newRow("man's picture changes nothing") << QStringList{u"iE"_s} << 24 << false;
        QTest::newRow("man's radio changes nothing") << QStringList{u"rbE"_s} << 24 << false;
        QTest::newRow("K") << QStringList{u"K"_s} << 89 << true;
        QTest::newRow("woman's picture") << QStringList{u"iK"_s} << 89 << true;
        QTest::newRow("woman's radio") << QStringList{u"rbK"_s} << 89 << true;
        QTest::newRow("Alt+K on the home page") << QStringList{u"Alt+K"_s} << 89 << true;
        // Away from the home page Alt+K is ignored while plain K still chooses, as the next row
        // shows.
        QTest::newRow("Alt+K elsewhere") << QStringList{u"ts2"_s, u"Alt+K"_s} << 24 << false;
        QTest::newRow("K elsewhere") << QStringList{u"ts2"_s, u"K"_s} << 89 << true;
        QTest::newRow("woman then man") << QStringList{u"K"_s, u"E"_s} << 26 << false;
        QTest::newRow("woman then man's picture") << QStringList{u"iK"_s, u"iE"_s} << 26 << false;
        QTest::newRow("woman then Alt+E") << QStringList{u"K"_s, u"Alt+E"_s} << 26 << false;
    }

    void manOrWoman()
    {
        QFETCH(QStringList, steps);
        QFETCH(int, markerLeft);
        QFETCH(bool, woman);
        Fixture f;
        // A step is E or K alone, the same with Alt, "ts2" for showing the Öğle page, or else the
        // object name of a control to click.
        for (const QString &step : steps) {
            if (step == QLatin1String("E") || step == QLatin1String("K"))
                QTest::keyClick(f.frm.get(), step == QLatin1String("E") ? Qt::Key_E : Qt::Key_K);
            else if (step.startsWith(QLatin1String("Alt+")))
                QTest::keyClick(f.frm.get(), step.endsWith(u'E') ? Qt::Key_E : Qt::Key_K, Qt::AltModifier);
            else if (step == QLatin1String("ts2"))
                f.frm->ShowPage(MainPage::Ogle);
            else
                QTest::mouseClick(f.frm->findChild<QWidget *>(step), Qt::LeftButton, {}, QPoint(5, 5));
        }
        // The marker, the radio button and the options of the next walk are checked together,
        // since the choice shows in three places that have to agree.
        QCOMPARE(f.Child<QWidget>("shEK")->x(), markerLeft);
        QCOMPARE(f.Child<QRadioButton>("rbK")->isChecked(), woman);
        // Comes last, because it shows another page and opens a walk.
        QCOMPARE(f.NextWalkOptions().Woman, woman);
    }

    void options_data()
    {
        QTest::addColumn<bool>("withSes");
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<bool>("sound");
        QTest::addColumn<bool>("vary");
        // Sound starts on just when there are recitations; varying the suras starts on either way.
        QTest::newRow("start with recitations") << true << QList<int>{} << true << true;
        QTest::newRow("start without recitations") << false << QList<int>{} << false << true;
        QTest::newRow("Alt+L once") << true << QList<int>{Qt::Key_L} << false << true;
        QTest::newRow("Alt+L twice") << true << QList<int>{Qt::Key_L, Qt::Key_L} << true << true;
        QTest::newRow("Alt+R once") << true << QList<int>{Qt::Key_R} << true << false;
        QTest::newRow("Alt+R twice") << true << QList<int>{Qt::Key_R, Qt::Key_R} << true << true;
        // The option is not offered then, so its key must not turn the sound on.
        QTest::newRow("Alt+L without recitations") << false << QList<int>{Qt::Key_L} << false << true;
    }

    void options()
    {
        QFETCH(bool, withSes);
        QFETCH(QList<int>, keys);
        QFETCH(bool, sound);
        QFETCH(bool, vary);
        Fixture f(withSes);
        auto *sesli = f.Child<QCheckBox>("cbSesli");
        QCOMPARE(sesli->isVisible(), withSes);
        QCOMPARE(f.Child<QWidget>("lSesli")->isVisible(), withSes);
        // Taken once, before the keys are sent, so repeated presses all go to the same control.
        QWidget *target = QApplication::focusWidget() ? QApplication::focusWidget() : f.frm.get();
        for (int key : keys)
            QTest::keyClick(target, Qt::Key(key), Qt::AltModifier);
        // Asked once and kept, because each call opens another walk.
        const WalkOptions chosen = f.NextWalkOptions();
        QCOMPARE(chosen.SoundOn, sound);
        QCOMPARE(chosen.VarySuras, vary);
        QCOMPARE(f.Child<QCheckBox>("cbFSure")->isChecked(), vary);
        // Without recitations the box is hidden, and the walk's option alone tells whether there
        // is sound.
        if (withSes)
            QCOMPARE(sesli->isChecked(), sound);
    }

    void optionLabelsToggle()
    {
        Fixture f(true);
        QTest::mouseClick(f.Child<QWidget>("lSesli"), Qt::LeftButton, {}, QPoint(5, 5));
        QTest::mouseClick(f.Child<QWidget>("lFSure"), Qt::LeftButton, {}, QPoint(5, 5));
        // Both options start on with the recitation folder present, so one click on each label
        // turns both off.
        QCOMPARE(f.NextWalkOptions(), (WalkOptions{false, false, false}));
        // The box itself works as well as its label, and it turns on again what the label turned
        // off.
        QTest::mouseClick(f.Child<QWidget>("cbSesli"), Qt::LeftButton, {}, QPoint(5, 9));
        QVERIFY(f.NextWalkOptions().SoundOn);
    }

    void accessibility_data()
    {
        QTest::addColumn<int>("page");
        for (int page = 0; page < MainPageCount; ++page)
            QTest::addRow("ts%d", page) << page;
    }

    void accessibility()
    {
        QFETCH(int, page);
        // Made with recitations, so that the sound option and its label are visible and take part
        // in the audit.
        Fixture f(true);
        f.frm->ShowPage(static_cast<MainPage>(page));
        // Gives one text for each problem, and all are joined into the failure message, so one run
        // shows the whole list for the page.
        const QStringList problems = AccessibilityAudit::Problems(f.frm.get());
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QStringLiteral("; "))));
    }

    void tabGoesThroughEveryControlInReadingOrder_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QStringList>("order");
        // The title bar's three buttons begin the order on each page.
        const QStringList chrome{u"dHakkinda"_s, u"dKucult"_s, u"dKapat"_s};
        // The expected order holds object names. The dashes of the table are not in it, and
        // neither are cbSesli and its like, whose labels take the keyboard for them.
        QTest::newRow("home") << 0
                              << chrome + QStringList{u"dSabah"_s, u"dOgle"_s, u"dIkindi"_s, u"dAksam"_s, u"dYatsi"_s,
                                                      u"dGusl"_s, u"dAbdest"_s, u"dYardim"_s, u"dYardimKapat"_s, u"iE"_s, u"iK"_s, u"lSesli"_s,
                                                      u"lFSure"_s, u"lSesler"_s, u"lEzber"_s, u"lv1s"_s, u"lv1f"_s, u"lv2s1"_s,
                                                      u"lv2f"_s, u"lv2s2"_s, u"lv3s"_s, u"lv3f"_s, u"lv4f"_s,
                                                      u"lv4s"_s, u"lv5s1"_s, u"lv5f"_s, u"lv5s2"_s, u"lv5v"_s,
                                                      u"lVakitler"_s};
        // On a prayer page the back button comes first, then the parts from the top down, and the
        // text last.
        QTest::newRow("Sabah") << 1 << chrome + QStringList{u"dGeri1"_s, u"dv1"_s, u"dv1s"_s, u"dv1f"_s, u"re1"_s};
        QTest::newRow("Akşam") << 4 << chrome + QStringList{u"dGeri4"_s, u"dv4"_s, u"dv4f"_s, u"dv4s"_s, u"re4"_s};
        QTest::newRow("Yatsı") << 5
                               << chrome + QStringList{u"dGeri5"_s, u"dv5"_s, u"dv5s1"_s, u"dv5f"_s, u"dv5s2"_s,
                                                       u"dv5v"_s, u"RichEdit1"_s};
    }

    void tabGoesThroughEveryControlInReadingOrder()
    {
        QFETCH(int, page);
        QFETCH(QStringList, order);
        Fixture f(true);
        f.frm->ShowPage(static_cast<MainPage>(page));
        QStringList visited;
        for (const QWidget *control : TabCycle::Order(f.frm.get()))
            visited << control->objectName();
        // The cycle is read from the title bar on, wherever the focus started.
        const qsizetype start = visited.indexOf(u"dHakkinda"_s);
        // Without dHakkinda there is no place to begin, and cutting the list at -1 would not mean
        // anything.
        QVERIFY2(start >= 0, qPrintable(visited.join(u' ')));
        // Turns the cycle without changing it: with c, d, a, b and the start at 2, the part from 2
        // gives a, b, and the first two follow as c, d.
        visited = visited.mid(start) + visited.first(start);
        QCOMPARE(visited, order);
    }

    // A page that opens gives its heading the focus, which a screen reader speaks; the next Tab
    // goes on from there, after a key as after a click.
    void openedPageHeadingTakesTheFocus_data()
    {
        QTest::addColumn<int>("page");
        // Either one of the key names listed in the test or the object name of a control to click.
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("heading");
        QTest::addColumn<QString>("afterTab");
        QTest::newRow("S at home") << 0 << "S" << "KavrelGradientButton1" << "dGeri1";
        QTest::newRow("Ö at home") << 0 << "Ö" << "KavrelGradientButton2" << "dGeri2";
        QTest::newRow("Esc on the Akşam page") << 4 << "Esc" << "KavrelLabel1" << "dSabah";
        QTest::newRow("Backspace on the Yatsı page") << 5 << "Backspace" << "KavrelLabel1" << "dSabah";
        QTest::newRow("click on YATSI") << 0 << "dYatsi" << "KavrelGradientButton5" << "dGeri5";
        QTest::newRow("click on the AKŞAM row") << 0 << "lAksam" << "KavrelGradientButton4" << "dGeri4";
        QTest::newRow("click on «") << 3 << "dGeri3" << "KavrelLabel1" << "dSabah";
    }

    void openedPageHeadingTakesTheFocus()
    {
        QFETCH(int, page);
        QFETCH(QString, action);
        QFETCH(QString, heading);
        QFETCH(QString, afterTab);
        Fixture f;
        f.frm->ShowPage(static_cast<MainPage>(page));
        const std::map<QString, Qt::Key> keys{
            {u"S"_s, Qt::Key_S}, {u"Ö"_s, Qt::Key_Odiaeresis}, {u"Esc"_s, Qt::Key_Escape}, {u"Backspace"_s, Qt::Key_Backspace}};
        // Decides between the two readings of `action`: "Esc" is in the map and is pressed,
        // "dGeri3" is not and is clicked.
        if (keys.contains(action))
            QTest::keyClick(f.frm.get(), keys.at(action));
        else
            QTest::mouseClick(f.frm->findChild<QWidget *>(action), Qt::LeftButton, {}, QPoint(5, 5));
        QVERIFY(QApplication::focusWidget());
        QCOMPARE(QApplication::focusWidget()->objectName(), heading);
        // Sent to the heading that has the focus, so the test also shows that Tab can leave it and
        // reach the first control after it.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget()->objectName(), afterTab);
    }

    // A choice made by key gives the chosen thumbnail the focus where it shows, so that the
    // choice is spoken; elsewhere the focus stays.
    void keyChoiceFocusesTheChosenPicture_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("key");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::addColumn<QString>("focused");
        QTest::newRow("Alt+K") << 0 << int(Qt::Key_K) << Qt::KeyboardModifiers(Qt::AltModifier) << "iK";
        QTest::newRow("K") << 0 << int(Qt::Key_K) << Qt::KeyboardModifiers() << "iK";
        QTest::newRow("Alt+E") << 0 << int(Qt::Key_E) << Qt::KeyboardModifiers(Qt::AltModifier) << "iE";
        // The choice is made here too, but the pictures are on another page, so the focus stays on
        // the back button.
        QTest::newRow("K on the Öğle page") << 2 << int(Qt::Key_K) << Qt::KeyboardModifiers() << "dGeri2";
    }

    void keyChoiceFocusesTheChosenPicture()
    {
        QFETCH(int, page);
        QFETCH(int, key);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QFETCH(QString, focused);
        Fixture f;
        f.frm->ShowPage(static_cast<MainPage>(page));
        // Puts the focus on a known control that is not the expected picture; otherwise a focus
        // that was there already would look like success.
        f.frm->findChild<QWidget *>(page == 0 ? u"dSabah"_s : u"dGeri2"_s)->setFocus(Qt::TabFocusReason);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), modifiers);
        QCOMPARE(QApplication::focusWidget()->objectName(), focused);
        QAccessibleInterface *picture = QAccessible::queryAccessibleInterface(f.Child<QWidget>("iK"));
        // The woman's picture tells its state in both directions: checked after K, unchecked after
        // E.
        QCOMPARE(picture->state().checked, key == Qt::Key_K);
    }

    // What a screen reader is told about the containers and the options: the rak'ah table is a
    // named group, not a frame that passes for a window; the page control is no layered pane;
    // each option and each man/woman choice is heard once, by the control that takes the
    // keyboard, in the state it shows; the headings take the focus only when their page opens.
    void screenReaderSeesTheShapeOfTheWindow()
    {
        Fixture f(true);
        // Shortens the look-up of what a screen reader would be given for a named control.
        const auto face = [&f](const char *name) { return QAccessible::queryAccessibleInterface(f.Child<QWidget>(name)); };
        QCOMPARE(face("Panel1")->role(), QAccessible::Grouping);
        QCOMPARE(face("Panel1")->text(QAccessible::Name), u"Rekât tablosu"_s);
        QCOMPARE(face("pc")->role(), QAccessible::Client);
        // These boxes are seen on the screen but reported as invisible, so that the option is not
        // read twice, once by the box and once by its label.
        for (const char *forTheEye : {"cbSesli", "cbFSure", "rbE", "rbK"})
            QVERIFY2(face(forTheEye)->state().invisible, forTheEye);
        QCOMPARE(face("lSesli")->role(), QAccessible::CheckBox);
        QCOMPARE(face("lFSure")->text(QAccessible::Name), u"Sûreleri Değiştir"_s);
        QVERIFY(face("lFSure")->state().checked);
        // Changes the option by key to show that the label's reported state follows, together with
        // the box drawn beside it.
        QTest::keyClick(f.frm.get(), Qt::Key_R, Qt::AltModifier);
        QVERIFY(!face("lFSure")->state().checked);
        QVERIFY(!f.Child<QCheckBox>("cbFSure")->isChecked());
        // Not offered as focusable, although openedPageHeadingTakesTheFocus finds the focus on
        // these same headings after a page opens.
        for (const char *heading : {"KavrelLabel1", "KavrelGradientButton1"})
            QVERIFY2(!face(heading)->state().focusable, heading);
        QCOMPARE(face("lSbh")->role(), QAccessible::StaticText);
        // A heading says with it what its page shows beside the buttons.
        QCOMPARE(face("KavrelLabel1")->text(QAccessible::Description), u"Hanefi Mezhebine göre"_s);
        const QString sabah = face("KavrelGradientButton1")->text(QAccessible::Description);
        // The description begins with the text of Label30 and ends with that of Label8, so it
        // follows the page's labels and is not a copy kept apart.
        QVERIFY2(sabah.startsWith(f.Child<TextLabel>("Label30")->text()) && sabah.endsWith(f.Child<TextLabel>("Label8")->text()),
                 qPrintable(sabah));
    }

    // A page's text is read with the caret, line by line and to its ends; the window's keys still
    // act from inside it.
    void pageTextIsReadWithTheCaret()
    {
        Fixture f;
        // Must come before the look-up of re1: the text controls do not exist until a prayer page
        // is shown.
        f.frm->ShowPage(MainPage::Sabah);
        auto *text = f.Child<QPlainTextEdit>("re1");
        text->setFocus(Qt::TabFocusReason);
        // The first two paragraphs take one shown line each, so two steps down lead from paragraph
        // 0 to paragraph 2.
        QTest::keyClick(text, Qt::Key_Down);
        QTest::keyClick(text, Qt::Key_Down);
        QCOMPARE(text->textCursor().blockNumber(), 2);
        // The lines wrap: Down goes from one shown line to the next, through every rak'ah's line.
        const QTextLayout *rakah = text->textCursor().block().layout();
        // The check needs a paragraph that wraps; with one line the next Down would leave the
        // paragraph and the test would say nothing about wrapping.
        QVERIFY(rakah->lineCount() > 1);
        QTest::keyClick(text, Qt::Key_Down);
        QCOMPARE(text->textCursor().blockNumber(), 2);
        // The caret stays in the same paragraph, at the start of its second shown line, because it
        // came down at the left edge.
        QCOMPARE(text->textCursor().positionInBlock(), rakah->lineAt(1).textStart());
        const QTextLayout *first = text->document()->firstBlock().layout();
        QTest::keyClick(text, Qt::Key_End, Qt::ControlModifier);
        // characterCount() includes the closing paragraph mark, so the last place for the caret is
        // one less.
        QCOMPARE(text->textCursor().position(), text->document()->characterCount() - 1);
        QTest::keyClick(text, Qt::Key_Home, Qt::ControlModifier);
        QTest::keyClick(text, Qt::Key_End);
        const QTextLine firstLine = first->lineAt(0);
        // At the end of a wrapped line the caret may stand before or after the space at which the
        // line breaks, so both places are accepted.
        QVERIFY(text->textCursor().position() >= firstLine.textStart() + firstLine.textLength() - 1);
        QVERIFY(text->textCursor().position() <= firstLine.textStart() + firstLine.textLength());
        // A read-only text has no use for a letter, so F must travel on to the window; opening the
        // walk keeps the page, and Esc below leaves it.
        QTest::keyClick(text, Qt::Key_F);
        QCOMPARE(f.guides.calls, QStringList{u"walk dv1f"_s});
        QTest::keyClick(text, Qt::Key_Escape);
        QCOMPARE(f.frm->ShownPage(), MainPage::Home);
    }

    // A page's text opens at its start, wherever the last visit left it.
    void pageTextOpensAtItsStart()
    {
        Fixture f;
        QTest::keyClick(f.frm.get(), Qt::Key_S);
        auto *text = f.Child<QPlainTextEdit>("re1");
        text->setFocus(Qt::TabFocusReason);
        QTest::keyClick(text, Qt::Key_End, Qt::ControlModifier);
        // Makes sure the text was really scrolled away from its start; if it fitted the page, the
        // check for 0 later would pass without meaning.
        QVERIFY(text->verticalScrollBar()->value() > 0);
        QTest::keyClick(text, Qt::Key_Escape);
        // The same control is shown again and not a new one, so its scroll place and caret have to
        // be put back.
        QTest::keyClick(f.frm.get(), Qt::Key_S);
        QCOMPARE(text->verticalScrollBar()->value(), 0);
        QCOMPARE(text->textCursor().position(), 0);
        // Pictures for a person to look at are saved when this variable names a folder; otherwise
        // the test does without them.
        const QString shots = qEnvironmentVariable("VELOR_SHOT_DIR");
        if (!shots.isEmpty())
            QVERIFY(f.frm->grab().save(shots + u"/main-sabah-text.png"_s));
    }

    // The help: offered once at the first start by a line that goes when dismissed, never again;
    // H and the button open it, its text the installed Turkish guide's.
    void helpIsOfferedOnceAndOpens()
    {
        // The settings file is new, so this window counts as a first start.
        Fixture f;
        auto *offer = f.Child<TextLabel>("lYardimOnerisi");
        QVERIFY(offer->isVisibleTo(f.frm.get()));
        QVERIFY(offer->text().contains(u"H tuşuna"_s));
        QCOMPARE(QAccessible::queryAccessibleInterface(offer)->text(QAccessible::Name), offer->text());
        const QString shots = qEnvironmentVariable("VELOR_SHOT_DIR");
        if (!shots.isEmpty())
            QVERIFY(f.frm->grab().save(shots + u"/main-help-offer.png"_s));
        // Dismissed with its button, from the keyboard; the focus goes on to the help button.
        auto *close = f.Child<GradientButton>("dYardimKapat");
        QCOMPARE(QAccessible::queryAccessibleInterface(close)->text(QAccessible::Name), u"Yardım önerisini kapat"_s);
        close->setFocus(Qt::TabFocusReason);
        // Space presses the focused button as it does in Qt's own buttons. The offer may go a
        // moment later, hence the waiting check after it.
        QTest::keyClick(close, Qt::Key_Space);
        QTRY_VERIFY(!offer->isVisibleTo(f.frm.get()));
        QVERIFY(!close->isVisibleTo(f.frm.get()));
        // The button that had the focus is hidden now; the focus must land on a definite control,
        // or keyboard users would lose their place.
        QCOMPARE(QApplication::focusWidget(), f.Child<QWidget>("dYardim"));
        // A second start with the same settings does not offer it again.
        MainWindow again(f.guides, TestData(), TestRecitations(), f.settings);
        QVERIFY(!again.findChild<TextLabel *>(u"lYardimOnerisi"_s)->isVisibleTo(&again));

        // Opens the help in both ways, one after the other, and compares the same things each
        // time.
        for (const QString &how : {u"H"_s, u"button"_s}) {
            if (how == u"H")
                QTest::keyClick(f.frm.get(), Qt::Key_H);
            else
                QTest::mouseClick(f.Child<GradientButton>("dYardim"), Qt::LeftButton);
            // Looked up anew in each round, since the dialog of the round before has been deleted.
            auto *help = f.frm->findChild<QDialog *>(u"frmYardim"_s);
            QVERIFY2(help, qPrintable(how));
            QTRY_VERIFY(help->isActiveWindow());
            auto *text = help->findChild<QTextBrowser *>(u"tbYardim"_s);
            QCOMPARE(QApplication::focusWidget(), text);
            QVERIFY(text->toPlainText().contains(u"Nereden başlamalı"_s));
            QVERIFY(text->toPlainText().contains(u"Adım 7 / 44"_s));
            // The pictures of the buttons it speaks of are drawn from the program's own.
            QVERIFY(!text->document()->resource(QTextDocument::ImageResource, QUrl(u"resimler/G_YURUT.bmp"_s)).isNull());
            if (!shots.isEmpty() && how == u"H")
                QVERIFY(help->grab().save(shots + u"/help.png"_s));
            QTest::keyClick(text, Qt::Key_Escape);
            // Waits until the dialog is gone and not merely closed; otherwise the next round could
            // find the old one.
            QTRY_VERIFY(!f.frm->findChild<QDialog *>(u"frmYardim"_s));
        }
        QCOMPARE(f.Child<GradientButton>("dYardim")->toolTip(), u"Yardım (H)"_s);
        QCOMPARE(f.Child<GradientButton>("dKapat")->toolTip(), u"Programı kapatır"_s);
    }

    // F2 on a page opens the glossary with the page's terms first.
    void glossaryFromAPage()
    {
        Fixture f;
        QTest::keyClick(f.frm.get(), Qt::Key_S);
        QTest::keyClick(f.frm.get(), Qt::Key_F2);
        auto *window = f.frm->findChild<QDialog *>(u"frmTerimler"_s);
        QVERIFY(window);
        QTRY_VERIFY(window->isActiveWindow());
        auto *list = window->findChild<QListWidget *>(u"lbTerimler"_s);
        // A page without terms would give an empty loop below, so the first row is checked by
        // itself.
        QVERIFY(list->item(0)->font().bold());
        QStringList bold;
        // Counts the bold rows from the top and stops at the first plain one, so a bold term
        // further down does not count as being at the front.
        for (int row = 0; row < list->count() && list->item(row)->font().bold(); ++row)
            bold << list->item(row)->text();
        // Each of these has to be among the leading rows; their order and other terms beside them
        // are left open.
        for (const QString &term : {u"Sünnet"_s, u"Farz"_s, u"Rek'at"_s, u"Fâtiha"_s, u"Rükû"_s, u"Secde"_s})
            QVERIFY2(bold.contains(term), qPrintable(bold.join(u", "_s)));
        QTest::keyClick(list, Qt::Key_Escape);
        QTRY_VERIFY(!f.frm->findChild<QDialog *>(u"frmTerimler"_s));
        // Esc closed the glossary alone: had the key reached the main window too, the home page
        // would be showing.
        QCOMPARE(f.frm->ShownPage(), MainPage::Sabah);
    }

    // Coming back home from a page draws the title banner as it was drawn at the start: no seam.
    void homeBannerAfterAPage()
    {
        Fixture f;
        auto *banner = f.Child<QWidget>("Panel3");
        // Taken before any page is opened, as the measure for the second picture.
        const QImage opened = banner->grab().toImage();
        QTest::keyClick(f.frm.get(), Qt::Key_S);
        QTest::keyClick(f.frm.get(), Qt::Key_Escape);
        QCOMPARE(f.frm->ShownPage(), MainPage::Home);
        const QImage back = banner->grab().toImage();
        const QString shots = qEnvironmentVariable("VELOR_SHOT_DIR");
        if (!shots.isEmpty()) {
            // Saved before the comparison, so both pictures are there to look at when it fails.
            QVERIFY(opened.save(shots + u"/banner-opened.png"_s));
            QVERIFY(back.save(shots + u"/banner-back.png"_s));
            QVERIFY(f.Child<QWidget>("Panel1")->grab().save(shots + u"/rakat-table.png"_s));
        }
        // Compares pixel by pixel without tolerance: both are drawn by the same program in one
        // run, so even a faint line counts.
        QCOMPARE(back, opened);
    }

    // The rak'ah table's headers show each word whole, within their column.
    void rakatHeadersAreWhole()
    {
        Fixture f;
        for (const char *name : {"lHeader1", "lHeader2", "lHeader3", "lHeader4"}) {
            auto *header = f.Child<TextLabel>(name);
            const QFontMetrics metrics(header->font());
            // Words are measured one at a time, since the text can wrap at a space but a single
            // word wider than the column would be cut.
            for (const QString &word : header->text().split(u' '))
                QVERIFY2(metrics.horizontalAdvance(word) <= header->width(), qPrintable(word));
            // Reckons with the worst case of one line for each word: a header of two words needs
            // the height of two lines.
            QVERIFY(header->height() >= metrics.lineSpacing() * int(header->text().split(u' ').size()));
        }
    }

    void focusRingOnlyWhileTheKeyboardMovedTheFocus()
    {
        // The window as it opens, with the focus given by its activation, looks as it always
        // did; Tab draws the ring; once the focus goes, every pixel is as before.
        Fixture f(true);
        // Taken with recitations present, so the options are in the picture too.
        const QImage opened = f.frm->grab().toImage();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        const QImage ring = f.frm->grab().toImage();
        QVERIFY(ring != opened);
        const QString shots = qEnvironmentVariable("VELOR_SHOT_DIR");
        if (!shots.isEmpty()) {
            // Moves the focus when pictures are wanted; the next step clears whatever has the
            // focus, so the result is the same with or without it.
            f.Child<QWidget>("dSabah")->setFocus(Qt::TabFocusReason);
            QVERIFY(f.frm->grab().save(shots + u"/main-focus-ring.png"_s));
        }
        QApplication::focusWidget()->clearFocus();
        QCOMPARE(f.frm->grab().toImage(), opened);
    }

    void f1OpensTheAboutWindow_data()
    {
        QTest::addColumn<Key>("key");
        // F1 types no text, so it must be known by its code; "?" comes with Shift and its
        // character, as from the keyboard.
        QTest::newRow("F1") << Key{"F1", Qt::Key_F1, Qt::NoModifier, u""};
        QTest::newRow("?") << Key{"?", Qt::Key_Question, Qt::ShiftModifier, u"?"};
    }

    void f1OpensTheAboutWindow()
    {
        QFETCH(Key, key);
        Fixture f;
        Type(f.frm.get(), key);
        // The shortcut presses the "?" button, which releases itself a moment later.
        QTRY_COMPARE(f.guides.calls, QStringList{u"about"_s});
    }

    void recordingsEntry()
    {
        // The home page shows the way to the recordings window with its key; a click opens it.
        Fixture f;
        auto *entry = f.Child<QWidget>("lSesler");
        QVERIFY(entry->isVisible());
        QCOMPARE(entry->toolTip(), u"Sesler (M)"_s);
        const QRect free = entry->geometry();
        // geometry() is counted from the parent's corner, so the rectangles can be compared for
        // neighbours in the same parent.
        for (const char *neighbour : {"lFSure", "cbFSure", "iE", "iK", "Panel1"})
            QVERIFY2(!free.intersects(f.Child<QWidget>(neighbour)->geometry()), neighbour);
        QTest::mouseClick(entry, Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(f.guides.calls, QStringList{u"recordings"_s});
    }

    void memorizeEntry()
    {
        // Under "Sesler", the way to the Ezber window with its key; a click opens it.
        Fixture f;
        auto *entry = f.Child<QWidget>("lEzber");
        QVERIFY(entry->isVisible());
        QCOMPARE(entry->toolTip(), u"Namazın metinlerini ezberleme (Z)"_s);
        const QRect free = entry->geometry();
        // "lSesler" is among the neighbours, since this entry lies right under it, and "lVakitler"
        // is there for the other side.
        for (const char *neighbour : {"lSesler", "lFSure", "iE", "iK", "Panel1", "lVakitler"})
            QVERIFY2(!free.intersects(f.Child<QWidget>(neighbour)->geometry()), neighbour);
        QTest::mouseClick(entry, Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(f.guides.calls, QStringList{u"memorize"_s});
    }

    void soundOptionFollowsTheRecordings_data()
    {
        // Three inputs: whether a recording exists before the window, whether sound is left on,
        // and whether a recording exists afterwards. Then two results: whether the option shows,
        // and whether the next walk has sound.
        QTest::addColumn<bool>("ownBefore");
        QTest::addColumn<bool>("soundChosen");
        QTest::addColumn<bool>("ownAfter");
        QTest::addColumn<bool>("offered");
        QTest::addColumn<bool>("sound");
        QTest::newRow("first recording made") << false << true << true << true << true;
        QTest::newRow("last recording deleted") << true << true << false << false << false;
        QTest::newRow("nothing changed") << true << true << true << true << true;
        // A choice made by the user stays: recordings that are still there must not turn the sound
        // on again.
        QTest::newRow("sound turned off before") << true << false << true << true << false;
        QTest::newRow("still none") << false << true << false << false << false;
    }

    void soundOptionFollowsTheRecordings()
    {
        QFETCH(bool, ownBefore);
        QFETCH(bool, soundChosen);
        QFETCH(bool, ownAfter);
        QFETCH(bool, offered);
        QFETCH(bool, sound);
        // The name is the recitation's key; the file lies in own/, apart from the SES folder that
        // the Fixture manages.
        const QString own = TestRecitations().OwnPath(u"S1"_s);
        QVERIFY(QDir().mkpath(QFileInfo(own).path()));
        // Makes or deletes the one recording. Deleting a file that is not there does no harm, so
        // it may be called with false twice.
        const auto setOwn = [&own](bool present) {
            if (!present) {
                QFile::remove(own);
                return;
            }
            QFile file(own);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("ID3");
        };
        // Comes before the Fixture, because the window looks for recordings when it is made.
        setOwn(ownBefore);
        // Made without SES, so the user's own recording alone decides whether sound is offered.
        Fixture f;
        auto *sesli = f.Child<QCheckBox>("cbSesli");
        QCOMPARE(sesli->isVisible(), ownBefore);
        // Changed on the box directly; when sound is wanted nothing is touched, so the window's
        // own default is what counts.
        if (!soundChosen)
            sesli->setChecked(false);
        // Takes effect between the opening and the closing of the recordings window, as when the
        // user records or deletes there.
        f.guides.duringRecordings = [&] { setOwn(ownAfter); };
        QTest::keyClick(f.frm.get(), Qt::Key_M);
        QCOMPARE(f.guides.calls, QStringList{u"recordings"_s});
        QCOMPARE(sesli->isVisible(), offered);
        QCOMPARE(f.Child<QWidget>("lSesli")->isVisible(), offered);
        QCOMPARE(f.NextWalkOptions().SoundOn, sound);
        // own/ is not cleaned by the Fixture, and a file left there would offer sound in later
        // tests.
        QFile::remove(own);
    }

    void placement_data()
    {
        QTest::addColumn<QRect>("screen");
        QTest::addColumn<QPoint>("expected");
        // A screen up to 600 high puts the window at 0, 5. From 601 on it is centred: (800 - 742)
        // / 2 = 29 and (601 - 538) / 2 = 31, the half dropped.
        QTest::newRow("600 high") << QRect(0, 0, 800, 600) << QPoint(0, 5);
        QTest::newRow("601 high") << QRect(0, 0, 800, 601) << QPoint(29, 31);
        QTest::newRow("480 high, narrower than the window") << QRect(0, 0, 640, 480) << QPoint(0, 5);
        QTest::newRow("1080 high") << QRect(0, 0, 1920, 1080) << QPoint(589, 271);
        // The screen's own corner is added: 1920 + (1024 - 742) / 2 = 2061 across, and (768 - 538)
        // / 2 = 115 down.
        QTest::newRow("second screen") << QRect(1920, 0, 1024, 768) << QPoint(2061, 115);
    }

    void placement()
    {
        QFETCH(QRect, screen);
        QFETCH(QPoint, expected);
        // Takes the screen as a plain rectangle, so screens that the machine does not have can be
        // tried.
        QCOMPARE(MainWindowPlace(screen, QSize(742, 538)), expected);
    }

    void thumbnailTargets_data()
    {
        QTest::addColumn<QSize>("picture");
        QTest::addColumn<int>("left");
        QTest::addColumn<QRect>("expected");
        // A third of the picture, 57 x 55, moved 5 up. The corners given are inclusive: 0 to 56 is
        // 57 wide, and -5 to 49 is 55 high.
        QTest::newRow("man, 171 x 165") << QSize(171, 165) << ManThumbnailLeft << QRect(QPoint(0, -5), QPoint(56, 49));
        QTest::newRow("woman, 171 x 165") << QSize(171, 165) << WomanThumbnailLeft << QRect(QPoint(-5, -5), QPoint(51, 49));
        // 173 / 3 and 167 / 3 drop their fractions and give 57 and 55 again, the same rectangle as
        // for 171 x 165.
        QTest::newRow("thirds truncate") << QSize(173, 167) << ManThumbnailLeft << QRect(QPoint(0, -5), QPoint(56, 49));
        // A third of 2 is 0, so the target is empty but keeps its place.
        QTest::newRow("tiny picture") << QSize(2, 2) << WomanThumbnailLeft << QRect(-5, -5, 0, 0);
    }

    void thumbnailTargets()
    {
        QFETCH(QSize, picture);
        QFETCH(int, left);
        QFETCH(QRect, expected);
        QCOMPARE(ThumbnailTarget(picture, left), expected);
    }

    void thumbnailsCutTheirEdges()
    {
        // A photograph whose top 15 rows are red and left 15 columns green: a third of it, set
        // 5 pixels up (and left), loses exactly those.
        const QString path = QStringLiteral("cut.jpg");
        // The bands are 15 wide because a third of that is 5, just the part that is pushed over
        // the edge.
        WriteJpeg(path, QSize(171, 165), [](int x, int y) {
            if (y < 15)
                return QColor(Qt::red);
            return x < 15 ? QColor(Qt::green) : QColor(Qt::blue);
        });
        const QImage man = DrawThumbnail(path, QSize(57, 50), ManThumbnailLeft);
        QCOMPARE(man.size(), QSize(57, 50));
        // Row 0 of the thumbnail shows rows from 15 on in the photograph, since (0 + 5) x 3 = 15:
        // the red is gone.
        QVERIFY(Near(man.pixelColor(30, 0), Qt::blue));
        // The man's picture is not moved sideways, so column 1 comes from about column 3, still in
        // the green band.
        QVERIFY(Near(man.pixelColor(1, 25), Qt::green));
        QVERIFY(Near(man.pixelColor(56, 49), Qt::blue));
        const QImage woman = DrawThumbnail(path, QSize(56, 50), WomanThumbnailLeft);
        // The woman's picture is 5 to the left: column 2 comes from about (2 + 5) x 3 = 21, past
        // the green band.
        QVERIFY(Near(woman.pixelColor(2, 25), Qt::blue));
        QVERIFY(Near(woman.pixelColor(30, 0), Qt::blue));
        // The picture ends at x 51: the rest of the canvas stays white.
        QVERIFY(Near(woman.pixelColor(53, 25), Qt::white));
        // At twice the pixel density the same cut, in twice the pixels.
        const QImage sharp = DrawThumbnail(path, QSize(57, 50), ManThumbnailLeft, 2.0);
        // 57 x 50 at density 2 is 114 x 100 real pixels, while the size in layout units stays 57 x
        // 50.
        QCOMPARE(sharp.size(), QSize(114, 100));
        QCOMPARE(sharp.deviceIndependentSize(), QSizeF(57, 50));
        // Pixel 60, 2 here is point 30, 1 of the layout, and 2, 50 below is 1, 25: the same places
        // as in the plain thumbnail.
        QVERIFY(Near(sharp.pixelColor(60, 2), Qt::blue));
        QVERIFY(Near(sharp.pixelColor(2, 50), Qt::green));
        // A file that cannot be read gives a null picture, which the window can show as an empty
        // box.
        QVERIFY(DrawThumbnail(QStringLiteral("missing.jpg"), QSize(57, 50), 0).isNull());
        QFile::remove(path);
    }

    void thumbnailFiles_data()
    {
        QTest::addColumn<bool>("man");
        QTest::addColumn<bool>("woman");
        QTest::newRow("both") << true << true;
        QTest::newRow("man only") << true << false;
        // The two files are tried in order and a failure ends the attempt, so the woman's picture
        // stays empty although its file is there.
        QTest::newRow("woman only: not tried after the man's failed") << false << true;
        QTest::newRow("neither") << false << false;
    }

    void thumbnailFiles()
    {
        QFETCH(bool, man);
        QFETCH(bool, woman);
        // Cleared first, so a folder left by an interrupted run cannot supply a picture the row
        // says is missing.
        QDir(QStringLiteral("res")).removeRecursively();
        const auto plain = [](int, int) { return QColor(Qt::darkGreen); };
        if (man)
            WriteJpeg(QStringLiteral("res/tekbir.jpg"), QSize(171, 165), plain);
        if (woman)
            WriteJpeg(QStringLiteral("res/k1.jpg"), QSize(168, 165), plain);
        {
            // In a block of its own, so the window is gone before the folder it read from is
            // removed.
            Fixture f;
            QCOMPARE(!f.Child<PictureBox>("iE")->Picture().isNull(), man);
            QCOMPARE(!f.Child<PictureBox>("iK")->Picture().isNull(), man && woman);
            // The size is compared in layout units, because on a dense screen the picture holds
            // more pixels.
            if (man)
                QCOMPARE(f.Child<PictureBox>("iE")->Picture().deviceIndependentSize(), QSizeF(57, 50));
        }
        QDir(QStringLiteral("res")).removeRecursively();
    }

    void drag()
    {
        Fixture f;
        auto *strip = f.Child<QWidget>("dBaslik");
        const QPoint start = f.frm->pos();
        // Press at 100, 10 on the strip; the later distances are all counted from here.
        QTest::mousePress(strip, Qt::LeftButton, {}, QPoint(100, 10));
        QVERIFY(f.frm->IsDragActive());
        QVERIFY(f.frm->IsDragOutlineShown());
        // When the drag starts the outline lies exactly over the window, frame included.
        QCOMPARE(f.frm->DragOutlineFrame(), f.frm->frameGeometry());
        // Built by hand to carry the held left button. From 100, 10 to 130, 50 is 30 across and 40
        // down, the shift expected of the outline.
        QMouseEvent move(QEvent::MouseMove, QPointF(130, 50), strip->mapToGlobal(QPointF(130, 50)), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(strip, &move);
        // The outline follows the pointer; the window waits for the release.
        QCOMPARE(f.frm->DragOutlineFrame(), f.frm->frameGeometry().translated(30, 40));
        QCOMPARE(f.frm->pos(), start);
        QTest::mouseRelease(strip, Qt::LeftButton, {}, QPoint(140, 25));
        // The release point decides, not the last move: 140, 25 less 100, 10 gives 40, 15,
        // although the outline had last been at 30, 40.
        QCOMPARE(f.frm->pos(), start + QPoint(40, 15));
        QVERIFY(!f.frm->IsDragActive());
        QVERIFY(!f.frm->IsDragOutlineShown());
    }

    void dragEndedByAnotherButton()
    {
        Fixture f;
        auto *strip = f.Child<QWidget>("dBaslik");
        // The strip's own mouse events, with the buttons held as a real pointer would hold them.
        const auto send = [strip](QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held) {
            QMouseEvent event(type, QPointF(at), strip->mapToGlobal(QPointF(at)), button, held, Qt::NoModifier);
            QApplication::sendEvent(strip, &event);
        };
        const QPoint start = f.frm->pos();
        send(QEvent::MouseButtonPress, {100, 10}, Qt::LeftButton, Qt::LeftButton);
        send(QEvent::MouseMove, {110, 20}, Qt::NoButton, Qt::LeftButton);
        send(QEvent::MouseButtonPress, {110, 20}, Qt::RightButton, Qt::LeftButton | Qt::RightButton);
        // The right button coming up ends the drag while the left one is still down.
        send(QEvent::MouseButtonRelease, {110, 20}, Qt::RightButton, Qt::LeftButton);
        QVERIFY(!f.frm->IsDragActive());
        // Kept to show that the long move to 200, 200 changes nothing any more.
        const QRect outline = f.frm->DragOutlineFrame();
        // The outline no longer follows, but stays until the left button comes up.
        send(QEvent::MouseMove, {200, 200}, Qt::NoButton, Qt::LeftButton);
        QCOMPARE(f.frm->DragOutlineFrame(), outline);
        QVERIFY(f.frm->IsDragOutlineShown());
        send(QEvent::MouseButtonRelease, {120, 30}, Qt::LeftButton, Qt::NoButton);
        QVERIFY(!f.frm->IsDragOutlineShown());
        // The window still goes where the left button comes up: 120, 30 less 100, 10 is 20, 20.
        QCOMPARE(f.frm->pos(), start + QPoint(20, 20));
        // A left release without a drag moves nothing.
        send(QEvent::MouseButtonRelease, {300, 300}, Qt::LeftButton, Qt::NoButton);
        // The place is compared with the one before, which shows that the ended drag left no
        // starting point behind.
        QCOMPARE(f.frm->pos(), start + QPoint(20, 20));
        send(QEvent::MouseButtonPress, {10, 10}, Qt::RightButton, Qt::RightButton);
        QVERIFY(!f.frm->IsDragActive());
    }

    void openingTimer_data()
    {
        QTest::addColumn<bool>("registered");
        QTest::addColumn<bool>("withSes");
        QTest::addColumn<QStringList>("calls");
        // With sound on, the recitation is prepared once the opening is over; without recitations
        // there is nothing to prepare and no call is noted.
        QTest::newRow("splash, sound on") << true << true << QStringList{u"prime"_s};
        QTest::newRow("splash, no recitations") << true << false << QStringList{};
        // Another top-level window with the splash's names is not the splash: only the one it was given.
        QTest::newRow("no splash given") << false << true << QStringList{u"prime"_s};
    }

    void openingTimer()
    {
        QFETCH(bool, registered);
        QFETCH(bool, withSes);
        QFETCH(QStringList, calls);
        // Declared before the Fixture, so it outlives the window that is given a pointer to it.
        QWidget splash;
        splash.setObjectName(u"TfrmA"_s);
        splash.setWindowTitle(u"frmA"_s);
        splash.show();
        Fixture f(withSes);
        // The splash is handed over after the window is made, so it has to come before the timer
        // fires.
        if (registered)
            f.frm->SetSplash(&splash);
        auto *timer = f.frm->findChild<QTimer *>(QStringLiteral("tmrAcilis"));
        QVERIFY(timer);
        QVERIFY(timer->isActive());
        QCOMPARE(timer->interval(), 2000);
        // Fires the timer by hand instead of waiting two seconds. The call runs at once in the
        // same thread, so the results can be checked on the next lines.
        QVERIFY(QMetaObject::invokeMethod(timer, "timeout"));
        QCOMPARE(splash.isHidden(), registered);
        // The opening happens once: after firing, the timer can no longer be found in the window.
        QVERIFY(!f.frm->findChild<QTimer *>(QStringLiteral("tmrAcilis")));
        QCOMPARE(f.guides.calls, calls);
    }

    void chrome()
    {
        Fixture f;
        QTest::mouseClick(f.Child<QWidget>("dKapat"), Qt::LeftButton);
        // The window is hidden and has told of its closing, but the object still exists and
        // belongs to the fixture.
        QVERIFY(f.closed);
        QVERIFY(!f.frm->isVisible());
    }

    void pages()
    {
        Fixture f;
        // The texts of the hidden pages are made when the window asks for them, or when a
        // prayer-time page is shown first; asking again makes nothing more.
        QVERIFY(!f.Child<QPlainTextEdit>("re1"));
        f.frm->ShowPage(MainPage::Sabah);
        // Showing a page has already made the texts; calling this again must not double them, so
        // the count below stays at five.
        f.frm->BuildPageTexts();
        QCOMPARE(f.frm->findChildren<QPlainTextEdit *>().size(), 5);
        // Each time page has its performance text, every word of it, wrapped at word boundaries
        // within the page: no line is wider than the text's place, nothing scrolls sideways.
        const char *names[] = {"re1", "re2", "re3", "re4", "RichEdit1"};
        const char *contents[] = {"performance-sabah", "performance-ogle", "performance-ikindi", "performance-aksam",
                                  "performance-yatsi"};
        for (int at = 0; at < 5; ++at) {
            auto *edit = f.Child<QPlainTextEdit>(names[at]);
            QVERIFY2(edit, names[at]);
            // Shown before measuring, because the text is wrapped to the width it has on a page
            // that is laid out.
            f.frm->ShowPage(static_cast<MainPage>(at + 1));
            QVERIFY(edit->isVisibleTo(edit->parentWidget()));
            // Compared with the content file word for word, so nothing may be lost or added on the
            // way into the control.
            QCOMPARE(edit->toPlainText(), ContentText(QString::fromLatin1(contents[at])));
            QCOMPARE(edit->lineWrapMode(), QPlainTextEdit::WidgetWidth);
            QCOMPARE(edit->wordWrapMode(), QTextOption::WordWrap);
            QVERIFY(edit->isReadOnly());
            // The Yatsı page has one part more than the longest of the others, and its text starts
            // lower, at 241 instead of 207.
            QCOMPARE(edit->y(), at == 4 ? 241 : 207);
            QCOMPARE(edit->horizontalScrollBar()->maximum(), 0);
            QVERIFY(!edit->horizontalScrollBar()->isVisible());
            // Goes through the shown lines of each paragraph, since a paragraph that wraps has
            // several and any one of them might be too wide.
            for (QTextBlock block = edit->document()->firstBlock(); block.isValid(); block = block.next())
                for (int line = 0; line < block.layout()->lineCount(); ++line)
                    QVERIFY(block.layout()->lineAt(line).naturalTextWidth() <= edit->viewport()->width());
        }
        QCOMPARE(f.Child<QStackedWidget>("pc")->count(), MainPageCount);
    }

    // Until a place is chosen no time shows; the home line offers the choice, N and a click open
    // the chooser, and what is chosen shows on the home page and on every prayer-time page.
    void prayerTimesFollowTheChosenPlace()
    {
        // Declared before the window, which keeps a reference to clock.Times and so has to be
        // destroyed first.
        TimesFixture clock;
        Fixture f(false, &clock.Times);
        auto *line = f.Child<TextLabel>("lVakitler");
        QVERIFY(line->isVisibleTo(f.frm.get()));
        QCOMPARE(line->text(), u"Namaz vakitleri için yerinizi seçin (N)"_s);
        for (int page = 1; page < MainPageCount; ++page)
            QVERIFY(f.frm->findChild<TextLabel *>(u"lBugun%1"_s.arg(page))->isHidden());

        QTest::keyClick(f.frm.get(), Qt::Key_N);
        // Found without waiting: the chooser opens while the key is handled and does not hold up
        // the test.
        auto *chooser = f.frm->findChild<PlaceChooser *>();
        QVERIFY(chooser);
        QVERIFY(chooser->isVisible());
        QCOMPARE(chooser->windowModality(), Qt::WindowModal);
        auto *search = chooser->findChild<QLineEdit *>(u"eAra"_s);
        // Plain letters typed one by one, with text and no key code. "sanli" finds Şanlıurfa
        // without its Turkish letters.
        for (const QChar letter : u"sanli"_s)
            QTest::sendKeyEvent(QTest::Click, search, Qt::Key_unknown, QString(letter), Qt::NoModifier);
        QTest::keyClick(search, Qt::Key_Return);
        // Waits until the chooser is deleted, so that the look-up after the later click can find
        // none but the new one.
        QTRY_VERIFY(!f.frm->findChild<PlaceChooser *>());

        QCOMPARE(line->text(), clock.HomeLine(u"Şanlıurfa"_s));
        const Coordinates urfaAt = ProvinceList::Shipped().Find(u"Şanlıurfa"_s)->At;
        const PrayerDay urfa = ComputePrayerDay(clock.Now.date(), urfaAt, TurkeyTimeZone());
        // Indexed by page less one. The Sabah page shows İmsak, the time at which that prayer
        // begins.
        const Vakit pageVakit[] = {Vakit::Imsak, Vakit::Ogle, Vakit::Ikindi, Vakit::Aksam, Vakit::Yatsi};
        for (int page = 1; page < MainPageCount; ++page) {
            auto *today = f.frm->findChild<TextLabel *>(u"lBugun%1"_s.arg(page));
            QVERIFY(!today->isHidden());
            QCOMPARE(today->text(), u"Şanlıurfa, bugün: "_s + urfa.At(pageVakit[page - 1]).toString(u"HH:mm"_s)
                                        + u" · Kıble: 176° — güney"_s);
            // The part after the first separator is the Qibla line, which must match what
            // QiblaLine gives for the same place.
            QCOMPARE(today->text().section(u" · "_s, 1), QiblaLine(urfaAt));
            QVERIFY(today->accessibleName().endsWith(u". Kıble 176 derece, güney"_s));
        }
        // At 10:00 the next time is Öğle's.
        auto *next = f.Child<TextLabel>("lSiradakiVakit");
        QVERIFY(next->isVisibleTo(f.frm.get()));
        // Whole minutes from the clock's ten o'clock to noon prayer, then split: 158 minutes would
        // read 2 sa 38 dk.
        const int toNoon = QTime(10, 0).secsTo(urfa.At(Vakit::Ogle)) / 60;
        QCOMPARE(next->text(), u"Öğle'ye %1 sa %2 dk"_s.arg(toNoon / 60).arg(toNoon % 60));

        // A click on the line opens the chooser again; Vazgeç keeps the place.
        QTest::mouseClick(line, Qt::LeftButton);
        chooser = f.frm->findChild<PlaceChooser *>();
        QVERIFY(chooser);
        // Rejecting the chooser must leave the place as it is, which the line compared below
        // shows.
        chooser->reject();
        QTRY_VERIFY(!f.frm->findChild<PlaceChooser *>());
        QCOMPARE(line->text(), clock.HomeLine(u"Şanlıurfa"_s));
    }

    // The home page's next time: renewed as each minute turns, without a word to a screen reader
    // until the next time changes or D asks for it; nothing shows without a place.
    void nextPrayerLine()
    {
        TimesFixture clock;
        // Half a minute past 11:25, so that both the rounding and the wait for the next minute can
        // be checked.
        clock.Now = QDateTime(QDate(2026, 10, 25), QTime(11, 25, 30), TurkeyTimeZone());
        Fixture f(false, &clock.Times);
        auto *next = f.Child<TextLabel>("lSiradakiVakit");
        QVERIFY(!next->isVisibleTo(f.frm.get()));
        // Chosen on the times directly while the window is open; the line must appear without the
        // window being touched.
        QVERIFY(clock.Times.Choose(*ProvinceList::Shipped().Find(u"Ankara"_s)));
        QVERIFY(next->isVisibleTo(f.frm.get()));
        // From 11:25:30 to 12:38 is 72 and a half minutes, shown as 73: the minute that has begun
        // still counts in full.
        QCOMPARE(next->text(), u"Öğle'ye 1 sa 13 dk"_s);
        QCOMPARE(next->accessibleName(), u"Sıradaki vakit Öğle, saat 12:38"_s);
        // The line is not a stop for Tab, so it does not appear in the order checked for the home
        // page either.
        QVERIFY(!(next->focusPolicy() & Qt::TabFocus));

        auto *minutes = f.frm->findChild<NextPrayerClock *>();
        QVERIFY(minutes);
        // The tick is set for the turn of the minute, 30 seconds from 11:25:30, not for a full
        // minute from now.
        QCOMPARE(minutes->NextTickMs(), 30 * 1000);
        // The minute's text under a name of the line's own: a label with a name tells a screen
        // reader nothing of a new text.
        clock.Now = QDateTime(QDate(2026, 10, 25), QTime(11, 26), TurkeyTimeZone());
        // Called by hand after moving the clock, so the test need not wait for a real minute.
        minutes->Tick();
        QCOMPARE(next->text(), u"Öğle'ye 1 sa 12 dk"_s);
        QCOMPARE(next->accessibleName(), u"Sıradaki vakit Öğle, saat 12:38"_s);
        // Asked for, the time left is told.
        QTest::keyClick(f.frm.get(), Qt::Key_D);
        QCOMPARE(next->accessibleName(), u"Öğle vaktine 1 saat 12 dakika var, saat 12:38"_s);
        // The spoken minute is not kept past its minute; at Öğle the line turns to İkindi.
        clock.Now = QDateTime(QDate(2026, 10, 25), QTime(11, 27), TurkeyTimeZone());
        minutes->Tick();
        QCOMPARE(next->accessibleName(), u"Sıradaki vakit Öğle, saat 12:38"_s);
        clock.Now = QDateTime(QDate(2026, 10, 25), QTime(12, 38), TurkeyTimeZone());
        minutes->Tick();
        // At 12:38 exactly Öğle has come and the line already counts to the next: 15:34 less 12:38
        // is 2 hours 56 minutes.
        QCOMPARE(next->text(), u"İkindi'ye 2 sa 56 dk"_s);
        QCOMPARE(next->accessibleName(), u"Sıradaki vakit İkindi, saat 15:34"_s);
    }

    // Turning the offer down hides the line; the chooser is still at N.
    void declinedOfferHidesTheLine()
    {
        TimesFixture clock;
        Fixture f(false, &clock.Times);
        QTest::mouseClick(f.Child<QWidget>("lVakitler"), Qt::LeftButton, {}, QPoint(5, 5));
        f.frm->findChild<PlaceChooser *>()->reject();
        // The first chooser must be gone, or the last check would find it and pass without N
        // having done anything.
        QTRY_VERIFY(!f.frm->findChild<PlaceChooser *>());
        QVERIFY(!f.Child<TextLabel>("lVakitler")->isVisibleTo(f.frm.get()));
        // The key does not depend on the hidden line, so a user who declined can still choose a
        // place.
        QTest::keyClick(f.frm.get(), Qt::Key_N);
        QVERIFY(f.frm->findChild<PlaceChooser *>());
    }

    // The lines follow midnight, and a clock set to another day once the window is active again.
    void prayerTimesFollowTheDay()
    {
        TimesFixture clock;
        // Chosen before the window is made, so the window starts with a place and never shows the
        // offer.
        QVERIFY(clock.Times.Choose(*ProvinceList::Shipped().Find(u"Ankara"_s)));
        Fixture f(false, &clock.Times);
        auto *line = f.Child<TextLabel>("lVakitler");
        QCOMPARE(line->text(), clock.HomeLine(u"Ankara"_s));
        clock.Now = QDateTime(QDate(2026, 10, 26), QTime(0, 0, 1), TurkeyTimeZone());
        // One second past midnight; the check is called by hand in place of waiting for the day to
        // turn.
        clock.Times.CheckDay();
        QCOMPARE(line->text(), clock.HomeLine(u"Ankara"_s));
        // A new TimesFixture still stands on 25 October, so its line is yesterday's. The
        // comparison shows that the two days really differ and that the check above could have
        // failed.
        QVERIFY(line->text() != TimesFixture().HomeLine(u"Ankara"_s));

        // A jump to another season, which no waiting for midnight would have foreseen. CheckDay is
        // not called here: the activation event alone has to bring the new day.
        clock.Now = QDateTime(QDate(2026, 6, 21), QTime(8, 0), TurkeyTimeZone());
        QEvent activated(QEvent::WindowActivate);
        QApplication::sendEvent(f.frm.get(), &activated);
        QCOMPARE(line->text(), clock.HomeLine(u"Ankara"_s));
    }

    // The new lines cover nothing else on their pages.
    void prayerTimeLinesCoverNothing()
    {
        TimesFixture clock;
        // A long name makes the lines wide, which is the hard case for fitting and for keeping
        // clear of the neighbours.
        QVERIFY(clock.Times.Choose(*ProvinceList::Shipped().Find(u"Kahramanmaraş"_s)));
        Fixture f(false, &clock.Times);
        // Makes the text controls, so that they are among the neighbours on pages that have not
        // been shown.
        f.frm->BuildPageTexts();
        const QStringList lines{u"lVakitler"_s, u"lSiradakiVakit"_s, u"lBugun1"_s, u"lBugun2"_s,
                                u"lBugun3"_s,   u"lBugun4"_s,        u"lBugun5"_s};
        for (const QString &name : lines) {
            auto *line = f.frm->findChild<TextLabel *>(name);
            // The line must be as wide as its text asks for; otherwise it could keep clear of the
            // others by being cut.
            QVERIFY(line->width() >= line->sizeHint().width());
            // Direct children of the same parent share one coordinate system, so their rectangles
            // can be compared as they are.
            for (const QWidget *other : line->parentWidget()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
                // isHidden() tells whether a widget was hidden by itself, so controls on a page
                // that is not showing are still compared.
                if (other == line || other->isHidden())
                    continue;
                QVERIFY2(!other->geometry().intersects(line->geometry()),
                         qPrintable(name + u" covers "_s + other->objectName()));
            }
        }
        const QString shots = qEnvironmentVariable("VELOR_SHOT_DIR");
        if (!shots.isEmpty()) {
            QVERIFY(f.frm->grab().save(shots + u"/main-times-home.png"_s));
            f.frm->ShowPage(MainPage::Ogle);
            QVERIFY(f.frm->grab().save(shots + u"/main-times-ogle.png"_s));
        }
    }
};

// Supplies main() with a QApplication and runs the slots. The include after it is needed because
// the class with Q_OBJECT is declared in this source file and not in a header.
QTEST_MAIN(TestShell)
#include "tst_shell.moc"
