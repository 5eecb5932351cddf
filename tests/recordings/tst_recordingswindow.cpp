#include "FedSource.h"
#include "ToneFiles.h"
#include "recordings/Recitations.h"
#include "recordings/Recorder.h"
#include "AccessibilityAudit.h"
#include "TabCycle.h"
#include "recordings/RecordingsWindow.h"

#include <QAccessible>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

constexpr int Rate = 44100;

QString Cell(RecordingsWindow &window, const QString &name, int column)
{
    auto *table = window.findChild<QTableWidget *>(u"tblSesler"_s);
    for (int row = 0; row < table->rowCount(); ++row)
        if (table->item(row, 1)->text() == name + u".mp3"_s)
            return table->item(row, column)->text();
    return {};
}

template <typename Control> Control *Find(QWidget &window, const QString &name)
{
    return window.findChild<Control *>(name);
}

// Makes a reciter's set of the ten short suras only, one file each.
void MakeSuraFiles(const QString &folder)
{
    QDir().mkpath(folder);
    for (int sura = 105; sura <= 114; ++sura)
        WriteToneMp3(folder + u"/%1.mp3"_s.arg(sura), Rate, 1, Rate / 2);
}

} // namespace

class RecordingsWindowTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void listsEveryRecitation();
    void showsTextAndReadingOfChosen();
    void showsMeaningUnderTheReading();
    void recordsWithTheButtons();
    void importsWithProgress();
    void keyboardAndAccessibleNames();
    void screenshots();

private:
    std::unique_ptr<QTemporaryDir> Root;
    std::unique_ptr<RecitationLibrary> Library;
    FedSource *Microphone = nullptr;

    std::unique_ptr<RecordingsWindow> MakeWindow()
    {
        return std::make_unique<RecordingsWindow>(*Library, [this] {
            auto source = std::make_unique<FedSource>(Rate, 1);
            Microphone = source.get();
            return source;
        });
    }
};

void RecordingsWindowTest::init()
{
    Root = std::make_unique<QTemporaryDir>();
    Library = std::make_unique<RecitationLibrary>(Root->filePath(u"own"_s), Root->filePath(u"SES"_s));
    QDir().mkpath(Library->OwnFolder());
    QDir().mkpath(Library->InstalledFolder());
}

void RecordingsWindowTest::listsEveryRecitation()
{
    WriteToneMp3(Library->OwnPath(u"tekbir"_s), Rate, 1, 3 * Rate);
    WriteToneMp3(Library->InstalledPath(u"tekbir"_s), Rate, 1, Rate);
    WriteToneMp3(Library->InstalledPath(u"akursi"_s), Rate, 1, 87 * Rate);
    QFile broken(Library->OwnPath(u"selam"_s));
    QVERIFY(broken.open(QIODevice::WriteOnly));
    broken.write("not a recording");
    broken.close();

    const auto window = MakeWindow();
    QCOMPARE(Find<QTableWidget>(*window, u"tblSesler"_s)->rowCount(), 27);
    QCOMPARE(Cell(*window, u"tekbir"_s, 0), u"Tekbir: Allâhü ekber"_s);
    QCOMPARE(Cell(*window, u"tekbir"_s, 2), u"Kendi kaydınız"_s);
    QCOMPARE(Cell(*window, u"tekbir"_s, 3), u"0:03"_s);
    QCOMPARE(Cell(*window, u"akursi"_s, 2), u"Kurulu"_s);
    QCOMPARE(Cell(*window, u"akursi"_s, 3), u"1:27"_s);
    QCOMPARE(Cell(*window, u"S1"_s, 2), u"Yok"_s);
    QCOMPARE(Cell(*window, u"S1"_s, 3), QString());
    QCOMPARE(Cell(*window, u"selam"_s, 2), u"Kendi kaydınız (okunamıyor)"_s);
    QCOMPARE(Cell(*window, u"S0B"_s, 2), QString());
}

void RecordingsWindowTest::showsTextAndReadingOfChosen()
{
    WriteToneMp3(Library->InstalledPath(u"S1"_s), Rate, 1, Rate);
    const auto window = MakeWindow();
    window->SelectRecitation(u"S1"_s);
    QCOMPARE(window->CurrentName(), u"S1"_s);
    QVERIFY(!Find<QLabel>(*window, u"iMetin"_s)->pixmap().isNull());
    QVERIFY(Find<QLabel>(*window, u"lOkunus"_s)->text().startsWith(u"Elem tera keyfe"_s));
    // An installed file can be heard but not deleted.
    QVERIFY(Find<QPushButton>(*window, u"dDinle"_s)->isEnabled());
    QVERIFY(!Find<QPushButton>(*window, u"dSil"_s)->isEnabled());

    window->SelectRecitation(u"dknt2"_s);
    QVERIFY(Find<QLabel>(*window, u"lOkunus"_s)->text().startsWith(u"Allâhümme innâ neste'înüke"_s));
    QVERIFY(!Find<QPushButton>(*window, u"dDinle"_s)->isEnabled());
}

// The chosen recitation's meaning stands under its reading, a sura's verse by verse.
void RecordingsWindowTest::showsMeaningUnderTheReading()
{
    const auto window = MakeWindow();
    window->SelectRecitation(u"S1"_s);
    const QLabel *meaning = Find<QLabel>(*window, u"lAnlam"_s);
    QVERIFY(meaning->text().startsWith(u"(1) Rabbinin fil sahiplerine"_s));
    QVERIFY(meaning->text().contains(u"\n(5) "_s));
    window->SelectRecitation(u"dknt2"_s);
    QVERIFY(meaning->text().startsWith(u"Allah'ım! Senden yardım isteriz"_s));
    QCOMPARE(meaning->accessibleName(), u"Anlamı: Kunut duâsı (birinci)"_s);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    const QRect reading = Find<QLabel>(*window, u"lOkunus"_s)->geometry();
    QVERIFY(meaning->geometry().top() > reading.bottom());
    QVERIFY(meaning->geometry().bottom() < Find<QPushButton>(*window, u"dKaydet"_s)->geometry().top());
}

void RecordingsWindowTest::recordsWithTheButtons()
{
    const auto window = MakeWindow();
    window->SelectRecitation(u"semia"_s);
    auto *record = Find<QPushButton>(*window, u"dKaydet"_s);
    auto *level = Find<QProgressBar>(*window, u"pbSeviye"_s);
    window->show();

    QTest::mouseClick(record, Qt::LeftButton);
    QVERIFY(window->ActiveRecorder() && window->ActiveRecorder()->IsRecording());
    QCOMPARE(record->text(), u"&Durdur"_s);
    QVERIFY(level->isVisible());
    QVERIFY(!Find<QTableWidget>(*window, u"tblSesler"_s)->isEnabled());
    Microphone->Feed(std::vector<qint16>(Rate / 2));
    Microphone->Feed(Tone(Rate, Rate, 1, 16384));
    QCOMPARE(level->value(), 50);
    Microphone->Feed(std::vector<qint16>(Rate));

    // Space on the focused button stops the recording, as a click does; the take is written
    // by a background job.
    record->setFocus();
    QSignalSpy written(window.get(), &RecordingsWindow::WorkFinished);
    QTest::keyClick(record, Qt::Key_Space);
    QVERIFY(!window->ActiveRecorder());
    QCOMPARE(record->text(), u"&Kaydet"_s);
    QVERIFY(!level->isVisible());
    QVERIFY(written.wait(60000));
    QCOMPARE(Cell(*window, u"semia"_s, 2), u"Kendi kaydınız"_s);
    // One second of voice, with the kept lead and tail.
    QCOMPARE(Cell(*window, u"semia"_s, 3), u"0:01"_s);
    const Mp3Facts facts = ReadFacts(Library->OwnPath(u"semia"_s));
    QVERIFY(std::abs(facts.Frames - qint64(1.3 * Rate)) < Rate / 20);
    QVERIFY(Find<QPushButton>(*window, u"dSil"_s)->isEnabled());
}

void RecordingsWindowTest::importsWithProgress()
{
    const QString source = Root->filePath(u"reciter"_s);
    MakeSuraFiles(source);
    const auto window = MakeWindow();
    QSignalSpy finished(window.get(), &RecordingsWindow::ImportFinished);
    window->ImportFrom(source, false);
    QVERIFY(Find<QPushButton>(*window, u"dIptal"_s)->isEnabled());
    QVERIFY(!Find<QPushButton>(*window, u"dKlasor"_s)->isEnabled());
    // The timeout only bounds a failure; the import signals its end.
    QVERIFY(finished.wait(60000));

    const auto report = finished.first().first().value<ImportReport>();
    QCOMPARE(report.Names(ImportOutcome::Kind::Made).size(), 10);
    auto *progress = Find<QProgressBar>(*window, u"pbAktarma"_s);
    QCOMPARE(progress->value(), progress->maximum());
    QCOMPARE(Cell(*window, u"S9n"_s, 2), u"Kendi kaydınız"_s);
    QCOMPARE(Cell(*window, u"s0fatiha"_s, 2), u"Yok"_s);
    const QString summary = Find<QLabel>(*window, u"lDurum"_s)->text();
    QVERIFY2(summary.startsWith(u"10 okunuş yapıldı: S1, S2"_s), qPrintable(summary));
    QVERIFY2(summary.contains(u"s0fatiha: 1:1–7 için eksik: 001001.mp3"_s), qPrintable(summary));
    QVERIFY(!Find<QPushButton>(*window, u"dIptal"_s)->isEnabled());
}

void RecordingsWindowTest::keyboardAndAccessibleNames()
{
    const auto window = MakeWindow();
    window->show();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    // Tab walks from the list through the row's actions to the import and close buttons.
    QStringList order;
    QWidget *focus = Find<QTableWidget>(*window, u"tblSesler"_s);
    focus->setFocus();
    for (int step = 0; step < 9; ++step) {
        order << QApplication::focusWidget()->objectName();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    // dSil and dDinle are disabled with nothing recorded, and dIptal while nothing runs.
    QCOMPARE(order, (QStringList{u"tblSesler"_s, u"dKaydet"_s, u"dDosya"_s, u"dKlasor"_s, u"dInternet"_s, u"dKapat"_s,
                                 u"tblSesler"_s, u"dKaydet"_s, u"dDosya"_s}));
    for (QWidget *control : window->findChildren<QWidget *>()) {
        const bool operable = qobject_cast<QAbstractButton *>(control) || qobject_cast<QProgressBar *>(control)
                              || qobject_cast<QTableWidget *>(control) || qobject_cast<QLabel *>(control);
        if (operable && !control->objectName().isEmpty())
            QVERIFY2(!control->accessibleName().isEmpty(), qPrintable(control->objectName()));
    }
    QVERIFY(Find<QPushButton>(*window, u"dKaydet"_s)->text().contains(u'&'));

    // As a screen reader reads it, and one Tab cycle as the shared check counts it.
    // Qt gives a disabled button no press action until it is enabled again: that is no fault.
    QStringList problems = AccessibilityAudit::Problems(window.get());
    for (QPushButton *button : window->findChildren<QPushButton *>())
        if (!button->isEnabled())
            problems.removeIf([&](const QString &problem) {
                return problem.startsWith(u"Button '"_s + button->objectName() + u"'"_s)
                       && problem.endsWith(u"without a press action"_s);
            });
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
    QStringList cycle;
    for (QWidget *widget : TabCycle::Order(window.get()))
        cycle << widget->objectName();
    while (!cycle.isEmpty() && cycle.first() != u"tblSesler")
        cycle.append(cycle.takeFirst());
    QCOMPARE(cycle, (QStringList{u"tblSesler"_s, u"dKaydet"_s, u"dDosya"_s, u"dKlasor"_s, u"dInternet"_s, u"dKapat"_s}));
}

void RecordingsWindowTest::screenshots()
{
    const QString folder = qEnvironmentVariable("VELOR_SHOT_DIR");
    if (folder.isEmpty())
        QSKIP("VELOR_SHOT_DIR names the folder for the screenshots");
    const auto window = MakeWindow();
    window->show();
    window->SelectRecitation(u"s0fatiha"_s);
    QVERIFY(window->grab().save(folder + u"/recordings-empty.png"_s));

    for (const char *name : {"tekbir", "dsbhnk", "euzu", "S1", "S2", "S3"})
        WriteToneMp3(Library->OwnPath(QLatin1String(name)), Rate, 1, 4 * Rate);
    WriteToneMp3(Library->InstalledPath(u"s0fatiha"_s), Rate, 1, 47 * Rate);
    const auto filled = MakeWindow();
    filled->show();
    filled->SelectRecitation(u"S1"_s);
    QVERIFY(filled->grab().save(folder + u"/recordings-partly.png"_s));

    filled->SelectRecitation(u"akursi"_s);
    QTest::mouseClick(Find<QPushButton>(*filled, u"dKaydet"_s), Qt::LeftButton);
    Microphone->Feed(Tone(Rate / 5, Rate, 1, 20000));
    QVERIFY(filled->grab().save(folder + u"/recordings-recording.png"_s));
    filled->ActiveRecorder()->Cancel();
}

QTEST_MAIN(RecordingsWindowTest)
#include "tst_recordingswindow.moc"
