/*
 * Drives the download dialog and the recordings window as a user would, with clicks and key
 * presses, and reads the outcome from widgets, signals and files. Two tests build the dialog
 * alone, so no download can start from it. The others go through MakeWindow() and OpenDialog(),
 * point the address at a local server and wait for the DownloadFinished signal of the window's
 * controller. The tone files that server hands out are written once, while library, settings,
 * cache and server are new for each test, so no test sees what another one stored.
 */
#include "AccessibilityAudit.h"
#include "KeyWatch.h"
#include "LocalHttpServer.h"
#include "TabCycle.h"
#include "SoundFiles.h"
#include "TestFolder.h"
#include "platform/AudioModule.h"
#include "platform/NetworkModule.h"
#include "platform/ProgramModule.h"
#include "platform/SettingsStore.h"
#include "recordingswindow/RecordingsWindow.h"
#include "recordings/VerseImport.h"
#include "recordingswindow/DownloadDialog.h"
#include "recordings/download/RecitationDownload.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

constexpr int Rate = 44100;

// Looks a control up by type and object name together, so a name on a widget of another type gives
// null. Callers dereference the result directly, which makes the object names used here part of
// what the dialog and the window must keep.
template <typename Control> Control *Find(QWidget &window, const QString &name)
{
    return window.findChild<Control *>(name);
}

// Gives the text of column 2 in the row whose column 1 holds the name plus ".mp3": for "s0fatiha"
// the row of "s0fatiha.mp3". With no such row the result is a null string, so a comparison fails
// with a readable message.
QString Where(RecordingsWindow &window, const QString &name)
{
    auto *table = Find<QTableWidget>(window, u"tblSesler"_s);
    for (int row = 0; row < table->rowCount(); ++row)
        if (table->item(row, 1)->text() == name + u".mp3"_s)
            return table->item(row, 2)->text();
    return {};
}

} // namespace

class DownloadWindowTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void dialogOffersRecitersAndOtherAddresses();
    void keysOfTheDialog_data();
    void keysOfTheDialog();
    void oneClickFromTheWindow();
    void ownRecordingsKeptUnlessAgreed_data();
    void ownRecordingsKeptUnlessAgreed();
    void screenshots();

private:
    std::unique_ptr<RecordingsWindow> MakeWindow();
    DownloadDialog *OpenDialog(RecordingsWindow &window);

    // Filled once by initTestCase() and only served afterwards, so the tests can share it.
    TestFolder Verses;
    // From here to Settings, and the Server below, init() makes new objects before each test
    // function and each data row. The windows that use them are locals of the tests and are gone
    // by then.
    std::unique_ptr<TestFolder> Root;
    std::unique_ptr<RecitationLibrary> Library;
    std::unique_ptr<SettingsStore> Settings;
    SoundModule Sound{ProgramModule::SearchFolders()};
    NetworkModule Network{ProgramModule::SearchFolders()};
    std::unique_ptr<LocalHttpServer> Server;
};

void DownloadWindowTest::initTestCase()
{
    // A proxy set in the environment could otherwise come between the download and the server on
    // this machine.
    qunsetenv("http_proxy");
    qunsetenv("HTTP_PROXY");
    qunsetenv("all_proxy");
    // One small sound file for each verse of each piece, under the name the piece asks for, so
    // that a whole download can be answered from this folder.
    for (const QuranPiece &piece : QuranPieces())
        for (const QString &file : VerseFiles(piece))
            QVERIFY(WriteToneMp3(Verses.FilePath(file), Rate, 1, Rate / 4));
}

void DownloadWindowTest::init()
{
    Root = std::make_unique<TestFolder>();
    Library = std::make_unique<RecitationLibrary>(Root->FilePath(u"own"_s), Root->FilePath(u"SES"_s));
    Settings = std::make_unique<SettingsStore>(Root->FilePath(u"velor.conf"_s));
    Server = std::make_unique<LocalHttpServer>(Verses.Path());
    // A failure here makes Qt Test leave out the test function, so no test runs against a server
    // that isn't listening.
    QVERIFY(Server->Listen());
}

std::unique_ptr<RecordingsWindow> DownloadWindowTest::MakeWindow()
{
    // The cache lies in the folder that init() renews, so verses fetched by one test can't spare
    // the next one its requests.
    return std::make_unique<RecordingsWindow>(*Library, Sound, Network, *Settings, DownloadSettings{Root->FilePath(u"cache"_s)});
}

// Clicks the window's download button and returns the dialog, or null when none is showing. The
// click returns while the dialog is still open, so the test can go on to work it. The dialog is a
// child of the window and must not be deleted by the caller.
DownloadDialog *DownloadWindowTest::OpenDialog(RecordingsWindow &window)
{
    QTest::mouseClick(Find<QPushButton>(window, u"dInternet"_s), Qt::LeftButton);
    auto *dialog = window.findChild<DownloadDialog *>();
    return dialog && dialog->isVisible() ? dialog : nullptr;
}

void DownloadWindowTest::dialogOffersRecitersAndOtherAddresses()
{
    DownloadDialog dialog(StandardReciters());
    dialog.show();
    auto *list = Find<QListWidget>(dialog, u"lstOkuyucu"_s);
    auto *address = Find<QLineEdit>(dialog, u"eAdres"_s);
    QCOMPARE(list->count(), 5);
    QCOMPARE(list->item(0)->text(), u"Mişârî Râşid el-Afâsî"_s);
    QCOMPARE(list->item(1)->text(), u"Mahmûd Halîl el-Husarî"_s);
    QCOMPARE(address->text(), u"https://everyayah.com/data/Alafasy_128kbps/"_s);
    // Choosing a row puts that reciter's address into the field, and what is typed there
    // afterwards goes back to the same row, hence index 3 below. The name stays as it was.
    list->setCurrentRow(3);
    QCOMPARE(address->text(), u"https://everyayah.com/data/Abdul_Basit_Murattal_192kbps/"_s);

    // A reciter's address can be changed, say to a school's copy.
    address->clear();
    QTest::keyClicks(address, u"http://okul.local/ses/Abdul_Basit/"_s);
    QCOMPARE(dialog.Reciters()[3].Base, QUrl(u"http://okul.local/ses/Abdul_Basit/"_s));
    QCOMPARE(dialog.Chosen().Name, u"Abdülbâsıt Abdüssamed (mürettel)"_s);

    QTest::mouseClick(Find<QPushButton>(dialog, u"dBaska"_s), Qt::LeftButton);
    QCOMPARE(list->count(), 6);
    QCOMPARE(address->text(), QString());
    // One spy covers the refused addresses and the good one after them: it must still be empty
    // after each refusal, so the single signal at the end belongs to the last click.
    QSignalSpy accepted(&dialog, &QDialog::accepted);
    // An empty address and the schemes ftp and file are refused: the dialog isn't accepted and the
    // warning label has text.
    for (const QString &wrong : {u""_s, u"ftp://okul.local/ses/"_s, u"file:///etc/"_s}) {
        address->setText(wrong);
        QTest::mouseClick(Find<QPushButton>(dialog, u"dIndir"_s), Qt::LeftButton);
        QVERIFY2(accepted.isEmpty(), qPrintable(wrong));
        QVERIFY(!Find<QLabel>(dialog, u"lUyari"_s)->text().isEmpty());
    }
    address->clear();
    // An address typed without a scheme is taken as http, and no slash is added at its end.
    QTest::keyClicks(address, u"okul.local/ses/hafiz"_s);
    QTest::mouseClick(Find<QPushButton>(dialog, u"dIndir"_s), Qt::LeftButton);
    QCOMPARE(accepted.size(), 1);
    QCOMPARE(dialog.Chosen().Base, QUrl(u"http://okul.local/ses/hafiz"_s));

    QVERIFY2(AccessibilityAudit::Problems(&dialog).isEmpty(), qPrintable(AccessibilityAudit::Problems(&dialog).join(u'\n')));
    QStringList cycle;
    for (QWidget *widget : TabCycle::Order(&dialog))
        cycle << widget->objectName();
    // Tab order is a ring that may be reported from any control, so it is turned until the list
    // comes first. Reported as dBaska, dIndir, dVazgec, lstOkuyucu, eAdres, it takes three moves
    // to reach the order compared below.
    while (!cycle.isEmpty() && cycle.first() != u"lstOkuyucu")
        cycle.append(cycle.takeFirst());
    QCOMPARE(cycle, (QStringList{u"lstOkuyucu"_s, u"eAdres"_s, u"dBaska"_s, u"dIndir"_s, u"dVazgec"_s}));
}

void DownloadWindowTest::keysOfTheDialog_data()
{
    QTest::addColumn<QString>("focus"); // the control that has the keyboard when the key comes
    QTest::addColumn<int>("key");       // with Alt
    // Either "other", "accepted" or "rejected", or else the object name of the control that should
    // have the keyboard afterwards.
    QTest::addColumn<QString>("effect");
    QTest::newRow("Alt+O goes to the reciters") << u"eAdres"_s << int(Qt::Key_O) << u"lstOkuyucu"_s;
    QTest::newRow("Alt+A goes to the address") << u"lstOkuyucu"_s << int(Qt::Key_A) << u"eAdres"_s;
    QTest::newRow("Alt+B adds another address") << u"lstOkuyucu"_s << int(Qt::Key_B) << u"other"_s;
    QTest::newRow("Alt+N downloads") << u"eAdres"_s << int(Qt::Key_N) << u"accepted"_s;
    QTest::newRow("Alt+V cancels") << u"eAdres"_s << int(Qt::Key_V) << u"rejected"_s;
    QTest::newRow("Esc cancels") << u"lstOkuyucu"_s << int(Qt::Key_Escape) << u"rejected"_s;
}

// Each key of the dialog, as a key press that reaches it from the control with the keyboard (a
// screen reader hears it); a key with Alt types nothing into the address.
void DownloadWindowTest::keysOfTheDialog()
{
    QFETCH(QString, focus);
    QFETCH(int, key);
    QFETCH(QString, effect);
    DownloadDialog dialog(StandardReciters());
    dialog.show();
    // Without an active window QApplication::focusWidget() is null, and the key would have no
    // receiver.
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    // An '&' in a button's text would make Qt register an Alt shortcut of its own, and the key
    // would then arrive as a shortcut instead of a key press.
    for (QAbstractButton *button : dialog.findChildren<QAbstractButton *>())
        QVERIFY2(!button->text().contains(u'&'), qPrintable(button->objectName()));
    auto *address = Find<QLineEdit>(dialog, u"eAdres"_s);
    const QString typed = address->text();
    QSignalSpy accepted(&dialog, &QDialog::accepted);
    QSignalSpy rejected(&dialog, &QDialog::rejected);
    Find<QWidget>(dialog, focus)->setFocus();
    ShortcutEvents shortcuts;
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), key == Qt::Key_Escape ? Qt::NoModifier : Qt::AltModifier);
    QCOMPARE(shortcuts.count, 0);

    // Handled apart because a new entry empties the address, so the check below that the text is
    // unchanged can't hold for it.
    if (effect == u"other") {
        QCOMPARE(Find<QListWidget>(dialog, u"lstOkuyucu"_s)->count(), 6);
        QCOMPARE(QApplication::focusWidget(), address);
        return;
    }
    QCOMPARE(address->text(), typed);
    if (effect == u"accepted")
        QCOMPARE(accepted.size(), 1);
    else if (effect == u"rejected")
        QCOMPARE(rejected.size(), 1);
    else
        QCOMPARE(QApplication::focusWidget()->objectName(), effect);
}

void DownloadWindowTest::oneClickFromTheWindow()
{
    const auto window = MakeWindow();
    window->show();
    DownloadDialog *dialog = OpenDialog(*window);
    QVERIFY(dialog);
    QCOMPARE(dialog->windowModality(), Qt::WindowModal);
    // Only the address of the chosen first reciter is replaced; his name stays, which is why the
    // table names him below although the files come from the local server.
    Find<QLineEdit>(*dialog, u"eAdres"_s)->setText(Server->Url(u"/data/"_s).toString());
    // Set up before the click so that the signal can't be missed, however early it comes.
    QSignalSpy done(&window->Controller(), &RecordingsController::DownloadFinished);
    QTest::mouseClick(Find<QPushButton>(*dialog, u"dIndir"_s), Qt::LeftButton);
    // Nothing of the user's to replace: it starts at once.
    QVERIFY(window->Controller().IsBusy());
    QVERIFY(Find<QPushButton>(*window, u"dIptal"_s)->isEnabled());
    QVERIFY(!Find<QPushButton>(*window, u"dInternet"_s)->isEnabled());
    QVERIFY(!Find<QPushButton>(*window, u"dKlasor"_s)->isEnabled());
    // Up to two minutes, in milliseconds; the wait ends as soon as the signal arrives.
    QVERIFY(done.wait(120000));

    // The first argument of the first signal caught.
    const auto report = done.first().first().value<DownloadReport>();
    QVERIFY2(report.Complete(), qPrintable(report.Problem));
    // Downloaded from the reciter chosen, as the dialog names it.
    QCOMPARE(Where(*window, u"s0fatiha"_s), u"İndirildi: Mişârî Râşid el-Afâsî"_s);
    QCOMPARE(Where(*window, u"akursi"_s), u"İndirildi: Mişârî Râşid el-Afâsî"_s);
    const QString summary = Find<QLabel>(*window, u"lDurum"_s)->text();
    QVERIFY2(summary.startsWith(u"13 okunuş yapıldı: Fâtiha (s0fatiha), Fîl sûresi (S1)"_s), qPrintable(summary));
    auto *bar = Find<QProgressBar>(*window, u"pbAktarma"_s);
    QCOMPARE(bar->value(), bar->maximum());
    QVERIFY(!Find<QPushButton>(*window, u"dIptal"_s)->isEnabled());
    QVERIFY(Find<QPushButton>(*window, u"dInternet"_s)->isEnabled());
}

void DownloadWindowTest::ownRecordingsKeptUnlessAgreed_data()
{
    QTest::addColumn<QMessageBox::StandardButton>("answer");
    // What the user's file should hold afterwards; an empty value stands for "anything but the old
    // content".
    QTest::addColumn<QString>("fatiha");
    QTest::newRow("kept") << QMessageBox::No << u"own"_s;
    QTest::newRow("replaced") << QMessageBox::Yes << QString();
}

void DownloadWindowTest::ownRecordingsKeptUnlessAgreed()
{
    QFETCH(QMessageBox::StandardButton, answer);
    QFETCH(QString, fatiha);
    // Written before the window is made, so the recording is already there when the download is
    // asked for.
    QVERIFY(WriteFile(Library->OwnPath(u"s0fatiha"_s), "own"));

    const auto window = MakeWindow();
    window->show();
    DownloadDialog *dialog = OpenDialog(*window);
    QVERIFY(dialog);
    Find<QLineEdit>(*dialog, u"eAdres"_s)->setText(Server->Url(u"/data/"_s).toString());
    QTest::mouseClick(Find<QPushButton>(*dialog, u"dIndir"_s), Qt::LeftButton);
    // The same question as the import's, asked without a loop of its own; nothing runs before the answer.
    QMessageBox *question = nullptr;
    // Hidden boxes are children of the window too, so only a visible one counts as the question.
    for (QMessageBox *box : window->findChildren<QMessageBox *>())
        if (box->isVisible())
            question = box;
    QVERIFY(question);
    QVERIFY2(question->text().contains(u"Fâtiha (s0fatiha)"_s), qPrintable(question->text()));
    QVERIFY(!window->Controller().IsBusy());
    QVERIFY(Server->Requests().isEmpty());
    QSignalSpy done(&window->Controller(), &RecordingsController::DownloadFinished);
    QTest::mouseClick(question->button(answer), Qt::LeftButton);
    // Both answers let the download run to its end; No only spares the recording that is already
    // there.
    QVERIFY(done.wait(120000));

    const auto report = done.first().first().value<DownloadReport>();
    QVERIFY(report.Complete());
    const QByteArray after = ReadFile(Library->OwnPath(u"s0fatiha"_s));
    if (fatiha == u"own") {
        QCOMPARE(after, QByteArray("own"));
        // The user's recording is the only piece reported as kept, while with Yes it counts among
        // the 13 made.
        QCOMPARE(report.Import.Names(ImportOutcome::Kind::Kept), QStringList{u"s0fatiha"_s});
    } else {
        QVERIFY(after != QByteArray("own"));
        QCOMPARE(report.Import.Names(ImportOutcome::Kind::Made).size(), 13);
    }
}

void DownloadWindowTest::screenshots()
{
    const QString folder = qEnvironmentVariable("VELOR_SHOT_DIR");
    // The pictures are made on request only; without the variable the test is skipped before a
    // window opens.
    if (folder.isEmpty())
        QSKIP("VELOR_SHOT_DIR names the folder for the screenshots");
    const auto window = MakeWindow();
    window->show();
    DownloadDialog *dialog = OpenDialog(*window);
    QVERIFY(dialog);
    QVERIFY(dialog->grab().save(folder + u"/download-dialog.png"_s));

    // Mid-way: the server answers a few verses and then keeps silent.
    Server->SetAnswerForAll(LocalHttpServer::Answer::Silence);
    // Exceptions to the silence set above. Both must be in place before the download starts, or
    // more verses could get through.
    for (const char *file : {"001001.mp3", "001002.mp3", "001003.mp3", "001004.mp3", "001005.mp3"})
        Server->SetAnswer(QLatin1String(file), LocalHttpServer::Answer::File);
    Find<QLineEdit>(*dialog, u"eAdres"_s)->setText(Server->Url(u"/data/"_s).toString());
    QSignalSpy progressed(window->findChild<QProgressBar *>(u"pbAktarma"_s), &QProgressBar::valueChanged);
    QTest::mouseClick(Find<QPushButton>(*dialog, u"dIndir"_s), Qt::LeftButton);
    // A wait ends at the next change of the bar, so it is repeated until five were seen. The
    // silent verses keep the download from finishing meanwhile.
    while (progressed.size() < 5)
        QVERIFY(progressed.wait(60000));
    QVERIFY(window->grab().save(folder + u"/recordings-downloading.png"_s));
    QSignalSpy done(&window->Controller(), &RecordingsController::DownloadFinished);
    // Escape in the window cancels the download, and DownloadFinished is expected for a cancelled
    // one as well. The spy can be made this late because the download can't complete by itself.
    QTest::keyClick(window.get(), Qt::Key_Escape);
    QVERIFY(done.wait(60000));
    QVERIFY(window->grab().save(folder + u"/recordings-download-cancelled.png"_s));
}

// Supplies main() with a QApplication, which the widgets need. The moc file is included after it
// because the Q_OBJECT class is declared in this source file and not in a header.
QTEST_MAIN(DownloadWindowTest)
#include "tst_downloadwindow.moc"
