#include "FedSource.h"
#include "SoundFiles.h"
#include "TestFolder.h"
#include "knowledge/Recitations.h"
#include "platform/AudioModule.h"
#include "platform/NetworkModule.h"
#include "platform/ProgramModule.h"
#include "platform/SettingsStore.h"
#include "recordings/Recorder.h"
#include "AccessibilityAudit.h"
#include "KeyWatch.h"
#include "TabCycle.h"
#include "platform/QtTurkish.h"
#include "recordingswindow/RecordingsWindow.h"

#include <QAccessible>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QMessageBox>
#include <QScrollArea>
#include <QStandardPaths>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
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

// The accessibility events raised while it lives.
class AccessibleEvents {
public:
    AccessibleEvents()
    {
        QAccessible::setActive(true);
        QAccessible::installUpdateHandler(&AccessibleEvents::Handle);
    }
    ~AccessibleEvents()
    {
        QAccessible::installUpdateHandler(nullptr);
        Seen.clear();
    }

    static int Count(QObject *object, QAccessible::Event type)
    {
        return int(std::count(Seen.begin(), Seen.end(), std::pair<QObject *, QAccessible::Event>{object, type}));
    }

private:
    static void Handle(QAccessibleEvent *event) { Seen.append({event->object(), event->type()}); }

    static inline QList<std::pair<QObject *, QAccessible::Event>> Seen;
};

// Sends a key Qt's test keys do not know, as the keyboard delivers it to the control with the
// focus: ShortcutOverride, then the press and the release, with the letter it types (the Turkish
// i key is 0x130 with the text "i").
void SendKey(int code, Qt::KeyboardModifiers modifiers)
{
    const QString text = code == 0x130 ? u"i"_s : QString();
    QWidget *focus = QApplication::focusWidget();
    for (const QEvent::Type type : {QEvent::ShortcutOverride, QEvent::KeyPress, QEvent::KeyRelease}) {
        QKeyEvent event(type, code, modifiers, text);
        QApplication::sendEvent(focus, &event);
    }
}

// Stops the first take of the window, after a second of voice.
void RecordOnce(RecordingsWindow &window, FedSource *&microphone)
{
    auto *record = window.findChild<QPushButton *>(u"dKaydet"_s);
    QTest::mouseClick(record, Qt::LeftButton);
    QVERIFY(microphone);
    microphone->Feed(Tone(Rate, Rate, 1, 16384));
    // The take is written by a background job; the window takes the next only after it.
    QSignalSpy written(&window.Controller(), &RecordingsController::WorkFinished);
    QTest::mouseClick(record, Qt::LeftButton);
    QVERIFY(written.wait(60000));
}

// The machine's inputs as the test gives them, through `ask`.
class FunctionLister : public InputLister {
public:
    explicit FunctionLister(std::function<void(Answer)> ask) : AskWith(std::move(ask)) {}
    void Ask(Answer answer) override { AskWith(std::move(answer)); }

private:
    std::function<void(Answer)> AskWith;
};

} // namespace

class RecordingsWindowTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void listsEveryRecitation();
    void showsTextAndReadingOfChosen();
    void showsMeaningUnderTheReading();
    void recordsWithTheButtons();
    void takeKeepsTheGeometry();
    void importsWithProgress();
    void importReplacesImportedAndAsksForOwn();
    void inputChosen();
    void opensWithoutWaitingForTheInputs_data();
    void opensWithoutWaitingForTheInputs();
    void takeLostTellsWhy();
    void boxesAndDialogsAreTurkish();
    void messagesReachTheScreenReader();
    void keyboardAndAccessibleNames();
    void keysOfTheWindow_data();
    void keysOfTheWindow();
    void screenshots();

private:
    std::unique_ptr<TestFolder> Root;
    std::unique_ptr<RecitationLibrary> Library;
    std::unique_ptr<SettingsStore> Settings;
    SoundModule Sound{ProgramModule::SearchFolders()};
    NetworkModule Network{ProgramModule::SearchFolders()};
    FedSource *Microphone = nullptr;
    QStringList Devices; // the input asked for by each take; empty: the default
    QList<SoundInputDevice> Inputs;
    // While set, the questions for the inputs wait in Held until the test answers them.
    bool HoldInputs = false;
    std::vector<InputLister::Answer> Held;

    std::unique_ptr<RecordingsWindow> MakeWindow()
    {
        return std::make_unique<RecordingsWindow>(
            *Library, Sound, Network, *Settings, DownloadSettings{Root->FilePath(u"cache"_s)}, nullptr,
            [this](const QString &device) {
                Devices << device;
                auto source = std::make_unique<FedSource>(Rate, 1);
                Microphone = source.get();
                return source;
            },
            std::make_unique<FunctionLister>([this](InputLister::Answer answer) {
                if (HoldInputs)
                    Held.push_back(std::move(answer));
                else
                    answer(Inputs);
            }));
    }
};

void RecordingsWindowTest::initTestCase()
{
    QVERIFY(InstallQtTurkishTranslations(*QCoreApplication::instance()));
}

void RecordingsWindowTest::init()
{
    Devices.clear();
    HoldInputs = false;
    Held.clear();
    Inputs = {{u"alsa_input.usb-mic"_s, u"USB mikrofonu"_s}, {u"alsa_input.pci-analog"_s, u"Dahili mikrofon"_s}};
    Root = std::make_unique<TestFolder>();
    Library = std::make_unique<RecitationLibrary>(Root->FilePath(u"own"_s), Root->FilePath(u"SES"_s));
    // The choices the window remembers go to a settings file of the test's own.
    Settings = std::make_unique<SettingsStore>(Root->FilePath(u"velor.conf"_s));
    QDir().mkpath(Library->OwnFolder());
    QDir().mkpath(Library->InstalledFolder());
}

void RecordingsWindowTest::listsEveryRecitation()
{
    WriteToneMp3(Library->OwnPath(u"tekbir"_s), Rate, 1, 3 * Rate);
    WriteToneMp3(Library->InstalledPath(u"tekbir"_s), Rate, 1, Rate);
    WriteToneMp3(Library->InstalledPath(u"akursi"_s), Rate, 1, 87 * Rate);
    QVERIFY(WriteFile(Library->OwnPath(u"selam"_s), "not a recording"));

    WriteToneMp3(Library->OwnPath(u"S2"_s), Rate, 1, Rate);
    QVERIFY(Library->RecordOrigin(u"S2"_s, RecitationOrigin::ImportedFrom(Root->FilePath(u"Abdulbasit"_s))));
    WriteToneMp3(Library->OwnPath(u"S3"_s), Rate, 1, Rate);
    QVERIFY(Library->RecordOrigin(u"S3"_s, RecitationOrigin::DownloadedFrom(u"Mişârî Râşid"_s)));

    const auto window = MakeWindow();
    QCOMPARE(Find<QTableWidget>(*window, u"tblSesler"_s)->rowCount(), 27);
    QCOMPARE(Cell(*window, u"tekbir"_s, 0), u"Tekbir: Allâhü ekber"_s);
    QCOMPARE(Cell(*window, u"tekbir"_s, 2), u"Kayıt"_s);
    QCOMPARE(Cell(*window, u"S2"_s, 2), u"İçe aktarıldı: Abdulbasit"_s);
    QCOMPARE(Cell(*window, u"S3"_s, 2), u"İndirildi: Mişârî Râşid"_s);
    QCOMPARE(Cell(*window, u"tekbir"_s, 3), u"0:03"_s);
    QCOMPARE(Cell(*window, u"akursi"_s, 2), u"Kurulu"_s);
    QCOMPARE(Cell(*window, u"akursi"_s, 3), u"1:27"_s);
    QCOMPARE(Cell(*window, u"S1"_s, 2), u"Yok"_s);
    QCOMPARE(Cell(*window, u"S1"_s, 3), QString());
    QCOMPARE(Cell(*window, u"selam"_s, 2), u"Kayıt (okunamıyor)"_s);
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
    QCOMPARE(meaning->accessibleDescription(), u"Anlamı: Kunut duâsı (birinci)"_s);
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
    QVERIFY(window->Controller().ActiveRecorder() && window->Controller().ActiveRecorder()->IsRecording());
    QCOMPARE(record->text(), u"Durdur"_s);
    QVERIFY(level->isVisible());
    QVERIFY(!Find<QTableWidget>(*window, u"tblSesler"_s)->isEnabled());
    Microphone->Feed(std::vector<qint16>(Rate / 2));
    Microphone->Feed(Tone(Rate, Rate, 1, 16384));
    QCOMPARE(level->value(), 50);
    Microphone->Feed(std::vector<qint16>(Rate));

    // Space on the focused button stops the recording, as a click does; the take is written
    // by a background job.
    record->setFocus();
    QSignalSpy written(&window->Controller(), &RecordingsController::WorkFinished);
    QTest::keyClick(record, Qt::Key_Space);
    QVERIFY(!window->Controller().ActiveRecorder());
    QCOMPARE(record->text(), u"Kaydet"_s);
    QVERIFY(!level->isVisible());
    QVERIFY(written.wait(60000));
    QCOMPARE(Cell(*window, u"semia"_s, 2), u"Kayıt"_s);
    QVERIFY(Library->IsOwnRecording(u"semia"_s));
    // One second of voice, with the kept lead and tail.
    QCOMPARE(Cell(*window, u"semia"_s, 3), u"0:01"_s);
    const SoundFacts facts = ReadFacts(Library->OwnPath(u"semia"_s));
    QVERIFY(std::abs(facts.Frames - qint64(1.3 * Rate)) < Rate / 20);
    QVERIFY(Find<QPushButton>(*window, u"dSil"_s)->isEnabled());
    // The keyboard is back where the take was stopped.
    QCOMPARE(window->focusWidget(), record);
}

// The level bar that shows during a take takes a place kept for it: the window and its buttons stay
// where they were, so that "Klasörden al…" and "Kapat" never leave a small screen. The strip is the
// window's one title.
void RecordingsWindowTest::takeKeepsTheGeometry()
{
    const auto window = MakeWindow();
    QVERIFY(window->windowFlags().testFlag(Qt::FramelessWindowHint));
    window->SelectRecitation(u"semia"_s);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    window->layout()->activate();
    const auto places = [&] {
        QList<QRect> found{window->geometry()};
        for (const char16_t *name : {u"dKlasor", u"dInternet", u"dKapat", u"dKaydet", u"pbSeviye"})
            found << Find<QWidget>(*window, QString::fromUtf16(name))->geometry();
        return found;
    };
    const QList<QRect> before = places();
    QTest::mouseClick(Find<QPushButton>(*window, u"dKaydet"_s), Qt::LeftButton);
    QVERIFY(Find<QProgressBar>(*window, u"pbSeviye"_s)->isVisible());
    window->layout()->activate();
    QCOMPARE(places(), before);
    QTest::mouseClick(Find<QPushButton>(*window, u"dKaydet"_s), Qt::LeftButton);
    window->layout()->activate();
    QCOMPARE(places(), before);
}

void RecordingsWindowTest::importsWithProgress()
{
    const QString source = Root->FilePath(u"reciter"_s);
    MakeSuraFiles(source);
    const auto window = MakeWindow();
    QSignalSpy finished(&window->Controller(), &RecordingsController::ImportFinished);
    window->Controller().ImportFrom(source, false);
    QVERIFY(Find<QPushButton>(*window, u"dIptal"_s)->isEnabled());
    QVERIFY(!Find<QPushButton>(*window, u"dKlasor"_s)->isEnabled());
    // The timeout only bounds a failure; the import signals its end.
    QVERIFY(finished.wait(60000));

    const auto report = finished.first().first().value<ImportReport>();
    QCOMPARE(report.Names(ImportOutcome::Kind::Made).size(), 10);
    auto *progress = Find<QProgressBar>(*window, u"pbAktarma"_s);
    QCOMPARE(progress->value(), progress->maximum());
    QCOMPARE(Cell(*window, u"S9n"_s, 2), u"İçe aktarıldı: reciter"_s);
    QCOMPARE(Cell(*window, u"s0fatiha"_s, 2), u"Yok"_s);
    const QString summary = Find<QLabel>(*window, u"lDurum"_s)->text();
    QVERIFY2(summary.startsWith(u"10 okunuş yapıldı: Fîl sûresi (S1), Kureyş sûresi (S2)"_s), qPrintable(summary));
    QVERIFY2(summary.contains(u"Fâtiha (s0fatiha): 1:1–7 için eksik: 001001.mp3"_s), qPrintable(summary));
    QVERIFY(!Find<QPushButton>(*window, u"dIptal"_s)->isEnabled());
    QVERIFY(!progress->isVisible());
}

// The summary of an import, however long, scrolls in its own box: the list keeps its height.
// What an import made is replaced by the next without a question; own recordings are asked about.
void RecordingsWindowTest::importReplacesImportedAndAsksForOwn()
{
    const QString source = Root->FilePath(u"reciter"_s);
    MakeSuraFiles(source);
    const auto window = MakeWindow();
    window->show();
    auto *table = Find<QTableWidget>(*window, u"tblSesler"_s);
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    const int tableHeight = table->height();
    QSignalSpy finished(&window->Controller(), &RecordingsController::ImportFinished);
    window->Controller().ImportFrom(source, false);
    QVERIFY(finished.wait(60000));
    QCoreApplication::sendPostedEvents();
    QCOMPARE(table->height(), tableHeight);
    QVERIFY(Find<QLabel>(*window, u"lDurum"_s)->text().count(u'\n') >= 3);

    // Again from the same folder: nothing to ask, everything made anew.
    window->SelectRecitation(u"S1"_s);
    RecordOnce(*window, Microphone);
    QVERIFY(Library->IsOwnRecording(u"S1"_s));
    QVERIFY(!Library->IsOwnRecording(u"S2"_s));
    QTest::mouseClick(Find<QPushButton>(*window, u"dKlasor"_s), Qt::LeftButton);
    QFileDialog *dialog = window->OpenFileDialog();
    QVERIFY(dialog);
    emit dialog->fileSelected(source);
    static_cast<QDialog *>(dialog)->reject();
    // Only the own recording is asked about.
    QMessageBox *question = window->OpenQuestion();
    QVERIFY(question);
    QVERIFY2(question->text().contains(u"Fîl sûresi (S1)"_s) && !question->text().contains(u"S2"_s),
             qPrintable(question->text()));
    question->button(QMessageBox::No)->click();
    QVERIFY(finished.wait(60000));
    const auto report = finished.last().first().value<ImportReport>();
    QCOMPARE(report.Names(ImportOutcome::Kind::Kept), QStringList{u"S1"_s});
    QCOMPARE(report.Names(ImportOutcome::Kind::Made).size(), 9);
    QCOMPARE(Cell(*window, u"S1"_s, 2), u"Kayıt"_s);
}

// Each take opens the input chosen at its start: the system's default until one is chosen (the
// default of that moment, whatever it is then), the chosen one afterwards, in this run and the next.
void RecordingsWindowTest::inputChosen()
{
    {
        const auto window = MakeWindow();
        window->SelectRecitation(u"semia"_s);
        auto *inputs = Find<QComboBox>(*window, u"cbMikrofon"_s);
        QCOMPARE(inputs->count(), 3);
        QCOMPARE(inputs->currentIndex(), 0);
        RecordOnce(*window, Microphone);
        RecordOnce(*window, Microphone);
        QCOMPARE(Devices, (QStringList{QString(), QString()}));
        inputs->setCurrentIndex(2);
        emit inputs->activated(2);
        RecordOnce(*window, Microphone);
        QCOMPARE(Devices.last(), u"alsa_input.pci-analog"_s);
    }
    {
        // Remembered; the list is read again when it opens, and an input unplugged stays chosen.
        Inputs.removeLast();
        const auto window = MakeWindow();
        auto *inputs = Find<QComboBox>(*window, u"cbMikrofon"_s);
        QCOMPARE(inputs->currentData().toString(), u"alsa_input.pci-analog"_s);
        QCOMPARE(inputs->currentText(), u"alsa_input.pci-analog (bağlı değil)"_s);
        RecordOnce(*window, Microphone);
        QCOMPARE(Devices.last(), u"alsa_input.pci-analog"_s);
        Inputs.append({u"alsa_input.pci-analog"_s, u"Dahili mikrofon"_s});
        inputs->showPopup();
        QCOMPARE(inputs->currentText(), u"Dahili mikrofon"_s);
        inputs->hidePopup();
        inputs->setCurrentIndex(0);
        emit inputs->activated(0);
        RecordOnce(*window, Microphone);
        QCOMPARE(Devices.last(), QString());
    }
    const auto window = MakeWindow();
    QCOMPARE(Find<QComboBox>(*window, u"cbMikrofon"_s)->currentIndex(), 0);
}

// The window opens before the sound server has listed the inputs, says that it looks for them, and
// records meanwhile from the input remembered, or the default; the list fills when it comes, an
// answer overtaken by a newer question changes nothing, and no answer at all is said.
void RecordingsWindowTest::opensWithoutWaitingForTheInputs_data()
{
    QTest::addColumn<QString>("remembered");
    QTest::addColumn<bool>("answered");
    QTest::newRow("default, the list comes") << QString() << true;
    QTest::newRow("default, no answer in time") << QString() << false;
    QTest::newRow("an input remembered, the list comes") << u"alsa_input.pci-analog"_s << true;
    QTest::newRow("an input remembered, no answer in time") << u"alsa_input.pci-analog"_s << false;
}

void RecordingsWindowTest::opensWithoutWaitingForTheInputs()
{
    QFETCH(QString, remembered);
    QFETCH(bool, answered);
    if (!remembered.isEmpty())
        Settings->SetValue(u"recordings/input"_s, remembered);
    HoldInputs = true;
    AccessibleEvents events;
    const auto window = MakeWindow();
    window->show();
    auto *status = Find<QLabel>(*window, u"lDurum"_s);
    auto *inputs = Find<QComboBox>(*window, u"cbMikrofon"_s);
    QCOMPARE(status->text(), u"Mikrofonlar aranıyor…"_s);
    QCOMPARE(Held.size(), std::size_t(1));
    QCOMPARE(inputs->count(), remembered.isEmpty() ? 1 : 2);
    QCOMPARE(inputs->currentData().toString(), remembered);
    QVERIFY(inputs->isEnabled());

    window->SelectRecitation(u"semia"_s);
    RecordOnce(*window, Microphone);
    QCOMPARE(Devices, QStringList{remembered});
    // The take's message stays: the search's end takes back only its own.
    const QString taken = status->text();
    QVERIFY2(taken.endsWith(u"kaydedildi."_s), qPrintable(taken));

    // Opening the list asks again; the first answer, overtaken, changes nothing.
    inputs->showPopup();
    inputs->hidePopup();
    QCOMPARE(Held.size(), std::size_t(2));
    Held[0](QList<SoundInputDevice>{{u"alsa_input.old"_s, u"Eski mikrofon"_s}});
    QCOMPARE(inputs->findData(u"alsa_input.old"_s), -1);
    QCOMPARE(status->text(), taken);

    if (answered) {
        Held[1](Inputs);
        QCOMPARE(inputs->count(), 3);
        QCOMPARE(inputs->currentData().toString(), remembered);
        QCOMPARE(inputs->currentText(), remembered.isEmpty() ? u"Sistemin varsayılan mikrofonu"_s : u"Dahili mikrofon"_s);
    } else {
        Held[1](std::nullopt);
        QCOMPARE(inputs->count(), remembered.isEmpty() ? 1 : 2);
        QCOMPARE(inputs->currentData().toString(), remembered);
    }
    QCOMPARE(status->text(), answered ? taken : u"Mikrofonlar bulunamadı; kayıt sistemin varsayılan mikrofonundan alınır."_s);
    QAccessibleInterface *read = QAccessible::queryAccessibleInterface(status);
    QCOMPARE(read->text(QAccessible::Name), status->text());

    // With nothing said meanwhile, the search's line goes when the list comes.
    Held.clear();
    const auto again = MakeWindow();
    auto *againStatus = Find<QLabel>(*again, u"lDurum"_s);
    QCOMPARE(againStatus->text(), u"Mikrofonlar aranıyor…"_s);
    QCOMPARE(Held.size(), std::size_t(1));
    if (answered)
        Held[0](Inputs);
    else
        Held[0](std::nullopt);
    QCOMPARE(againStatus->text(), answered ? u"Hazır."_s : u"Mikrofonlar bulunamadı; kayıt sistemin varsayılan mikrofonundan alınır."_s);
    if (!QAccessible::isActive())
        QSKIP("no screen-reader bridge on this platform");
    QVERIFY(events.Count(status, QAccessible::NameChanged) >= 2);
    QCOMPARE(events.Count(againStatus, QAccessible::NameChanged), 2);
}

// A take whose input the server never opened, or lost, stops and says why; the next take starts.
void RecordingsWindowTest::takeLostTellsWhy()
{
    const auto window = MakeWindow();
    window->SelectRecitation(u"semia"_s);
    auto *record = Find<QPushButton>(*window, u"dKaydet"_s);
    QTest::mouseClick(record, Qt::LeftButton);
    QVERIFY(window->Controller().Actions().Recording);
    Microphone->Fail();
    QCOMPARE(Find<QLabel>(*window, u"lDurum"_s)->text(), u"no device"_s);
    QVERIFY(!window->Controller().Actions().Recording);
    QVERIFY(window->Controller().Actions().CanRecord);
    RecordOnce(*window, Microphone);
    QCOMPARE(Devices.size(), 2);
}

// The window's questions and file dialogs read in Turkish, whatever the system's language, and
// the file dialogs open in the user's home, then in the folder used last.
void RecordingsWindowTest::boxesAndDialogsAreTurkish()
{
    WriteToneMp3(Library->OwnPath(u"tekbir"_s), Rate, 1, Rate);
    const auto window = MakeWindow();
    window->show();
    window->SelectRecitation(u"tekbir"_s);
    QTest::mouseClick(Find<QPushButton>(*window, u"dSil"_s), Qt::LeftButton);
    QMessageBox *question = window->OpenQuestion();
    QVERIFY(question);
    QCOMPARE(question->button(QMessageBox::Yes)->text(), u"&Evet"_s);
    QCOMPARE(question->button(QMessageBox::No)->text(), u"&Hayır"_s);
    question->button(QMessageBox::No)->click();
    QVERIFY(QFileInfo::exists(Library->OwnPath(u"tekbir"_s)));

    QTest::mouseClick(Find<QPushButton>(*window, u"dDosya"_s), Qt::LeftButton);
    QFileDialog *dialog = window->OpenFileDialog();
    QVERIFY(dialog);
    QCOMPARE(QDir(dialog->directory()).canonicalPath(), QDir(QDir::homePath()).canonicalPath());
    const QMap<QString, QString> labels{{u"lookInLabel"_s, u"Arama konumu:"_s},
                                        {u"fileNameLabel"_s, u"Dosya a&dı:"_s},
                                        {u"fileTypeLabel"_s, u"Dosyaların türü:"_s}};
    auto *buttons = dialog->findChild<QDialogButtonBox *>(u"buttonBox"_s);
    for (auto label = labels.begin(); label != labels.end(); ++label)
        QCOMPARE(dialog->findChild<QLabel *>(label.key())->text(), label.value());
    QCOMPARE(buttons->button(QDialogButtonBox::Open)->text(), u"&Aç"_s);
    QCOMPARE(buttons->button(QDialogButtonBox::Cancel)->text(), u"İptal"_s);
    const QString picked = Root->FilePath(u"sounds/tone.mp3"_s);
    QVERIFY(QDir().mkpath(Root->FilePath(u"sounds"_s)));
    WriteToneMp3(picked, Rate, 1, 2 * Rate);
    // What choosing the file in the dialog tells the window, once the file is made.
    QSignalSpy made(&window->Controller(), &RecordingsController::WorkFinished);
    emit dialog->fileSelected(picked);
    static_cast<QDialog *>(dialog)->reject();
    QVERIFY(made.wait(60000));
    QCOMPARE(Find<QLabel>(*window, u"lDurum"_s)->text(), u"Tekbir: Allâhü ekber (tekbir), tone.mp3 dosyasından yapıldı."_s);
    QCOMPARE(Cell(*window, u"tekbir"_s, 3), u"0:02"_s);
    QTest::mouseClick(Find<QPushButton>(*window, u"dKlasor"_s), Qt::LeftButton);
    QVERIFY(window->OpenFileDialog());
    QCOMPARE(QDir(window->OpenFileDialog()->directory()).canonicalPath(), QDir(Root->FilePath(u"sounds"_s)).canonicalPath());
    window->OpenFileDialog()->reject();

    QTest::mouseClick(Find<QPushButton>(*window, u"dSil"_s), Qt::LeftButton);
    window->OpenQuestion()->button(QMessageBox::Yes)->click();
    QVERIFY(!QFileInfo::exists(Library->OwnPath(u"tekbir"_s)));
    QCOMPARE(Find<QLabel>(*window, u"lDurum"_s)->text(), u"Tekbir: Allâhü ekber (tekbir) silindi."_s);
}

// Every message of the status line is what a screen reader reads of it, and each change is
// announced; the reading of the chosen text is read as it stands.
void RecordingsWindowTest::messagesReachTheScreenReader()
{
    AccessibleEvents events;
    const auto window = MakeWindow();
    window->show();
    auto *status = Find<QLabel>(*window, u"lDurum"_s);
    window->SelectRecitation(u"semia"_s);
    QTest::mouseClick(Find<QPushButton>(*window, u"dKaydet"_s), Qt::LeftButton);
    const QString recording = status->text();
    QVERIFY2(recording.startsWith(u"Kaydediliyor"_s), qPrintable(recording));
    QAccessibleInterface *read = QAccessible::queryAccessibleInterface(status);
    QVERIFY(read);
    QCOMPARE(read->text(QAccessible::Name), recording);
    const int announced = events.Count(status, QAccessible::NameChanged);
    Microphone->Feed(std::vector<qint16>(Rate));
    QSignalSpy written(&window->Controller(), &RecordingsController::WorkFinished);
    QTest::mouseClick(Find<QPushButton>(*window, u"dKaydet"_s), Qt::LeftButton);
    QVERIFY(written.wait(60000));
    QCOMPARE(read->text(QAccessible::Name), status->text());
    QVERIFY2(status->text().startsWith(u"Kayıtta ses yok"_s), qPrintable(status->text()));

    auto *reading = Find<QLabel>(*window, u"lOkunus"_s);
    QAccessibleInterface *readingRead = QAccessible::queryAccessibleInterface(reading);
    QCOMPARE(readingRead->text(QAccessible::Name), reading->text());
    QVERIFY(!reading->text().isEmpty());

    // Qt hands events on only while a screen reader's bridge is active (under X with AT-SPI).
    if (!QAccessible::isActive())
        QSKIP("no screen-reader bridge on this platform");
    QCOMPARE(announced, 1);
    QCOMPARE(events.Count(status, QAccessible::NameChanged), 2);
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
    for (int step = 0; step < 10; ++step) {
        order << QApplication::focusWidget()->objectName();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    // dSil and dDinle are disabled with nothing recorded, and dIptal while nothing runs.
    QCOMPARE(order, (QStringList{u"tblSesler"_s, u"dKaydet"_s, u"dDosya"_s, u"cbMikrofon"_s, u"dKlasor"_s, u"dInternet"_s,
                                 u"dPaylas"_s, u"dKapat"_s, u"tblSesler"_s, u"dKaydet"_s}));
    for (QWidget *control : window->findChildren<QWidget *>()) {
        const bool operable = qobject_cast<QAbstractButton *>(control) || qobject_cast<QProgressBar *>(control)
                              || qobject_cast<QTableWidget *>(control) || qobject_cast<QLabel *>(control);
        // A label's text is its name; only the status line may be silent while it has nothing to say.
        if (operable && !control->objectName().isEmpty() && control->objectName() != u"lDurum")
            QVERIFY2(!QAccessible::queryAccessibleInterface(control)->text(QAccessible::Name).isEmpty(),
                     qPrintable(control->objectName()));
    }
    // The keys are the window's own: no caption registers a mnemonic, and each button says its key.
    for (QAbstractButton *button : window->findChildren<QAbstractButton *>())
        QVERIFY2(!button->text().contains(u'&'), qPrintable(button->objectName()));
    QVERIFY(Find<QPushButton>(*window, u"dKaydet"_s)->accessibleDescription().endsWith(u"(Alt+K)"_s));
    QVERIFY(Find<QPushButton>(*window, u"dPaylas"_s)->accessibleDescription().endsWith(u"(Alt+Y)"_s));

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
    QCOMPARE(cycle, (QStringList{u"tblSesler"_s, u"dKaydet"_s, u"dDosya"_s, u"cbMikrofon"_s, u"dKlasor"_s, u"dInternet"_s,
                                 u"dPaylas"_s, u"dKapat"_s}));
}

void RecordingsWindowTest::keysOfTheWindow_data()
{
    QTest::addColumn<QString>("focus"); // the control that has the keyboard when the key comes
    QTest::addColumn<int>("key");       // with Alt
    QTest::addColumn<QString>("effect");
    const int dottedI = 0x130;
    QTest::newRow("Alt+K records") << u"tblSesler"_s << int(Qt::Key_K) << u"recording"_s;
    QTest::newRow("Alt+K from the microphone chooser") << u"cbMikrofon"_s << int(Qt::Key_K) << u"recording"_s;
    QTest::newRow("Alt+D stops a take") << u"tblSesler"_s << int(Qt::Key_D) << u"stopped"_s;
    QTest::newRow("Alt+D chooses a file") << u"tblSesler"_s << int(Qt::Key_D) << u"file"_s;
    QTest::newRow("Alt+A chooses a folder") << u"dKapat"_s << int(Qt::Key_A) << u"folder"_s;
    QTest::newRow("Alt+S asks to delete") << u"tblSesler"_s << int(Qt::Key_S) << u"question"_s;
    QTest::newRow("Alt+I plays") << u"tblSesler"_s << int(Qt::Key_I) << u"played"_s;
    QTest::newRow("Alt+İ plays") << u"tblSesler"_s << dottedI << u"played"_s;
    QTest::newRow("Alt+N opens the download") << u"tblSesler"_s << int(Qt::Key_N) << u"download"_s;
    QTest::newRow("Alt+M goes to the microphone") << u"tblSesler"_s << int(Qt::Key_M) << u"microphone"_s;
    QTest::newRow("Alt+P closes") << u"tblSesler"_s << int(Qt::Key_P) << u"closed"_s;
    QTest::newRow("Esc closes") << u"tblSesler"_s << int(Qt::Key_Escape) << u"closed"_s;
}

// Each key of the window, as a key press that reaches the window from the control with the
// keyboard (a screen reader hears it), does what its button or label does.
void RecordingsWindowTest::keysOfTheWindow()
{
    QFETCH(QString, focus);
    QFETCH(int, key);
    QFETCH(QString, effect);
    // An own file that does not play: Dinle and Sil act on it, and playing it tells why it failed.
    QVERIFY(WriteFile(Library->OwnPath(u"tekbir"_s), "not a recording"));
    const auto window = MakeWindow();
    window->show();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    window->SelectRecitation(u"tekbir"_s);
    // As the application delivers a key, shortcuts tried first; Qt's test keys do not know İ.
    const auto press = [&](int code) {
        const Qt::KeyboardModifiers alt = code == Qt::Key_Escape ? Qt::NoModifier : Qt::AltModifier;
        if (code == 0x130)
            SendKey(code, alt);
        else
            QTest::keyClick(QApplication::focusWidget(), Qt::Key(code), alt);
    };
    Find<QWidget>(*window, focus)->setFocus();
    QCOMPARE(QApplication::focusWidget()->objectName(), focus);
    if (effect == u"stopped") {
        press(Qt::Key_K);
        QVERIFY(Microphone);
        Microphone->Feed(Tone(Rate, Rate, 1, 16384));
    }
    QSignalSpy finished(&window->Controller(), &RecordingsController::WorkFinished);
    QSignalSpy status(&window->Controller(), &RecordingsController::Told);
    // The key is the table's alone: no control of the window gets it as a shortcut.
    ShortcutEvents shortcuts;
    press(key);
    QCOMPARE(shortcuts.count, 0);

    if (effect == u"recording") {
        QVERIFY(window->Controller().ActiveRecorder() && window->Controller().ActiveRecorder()->IsRecording());
        window->Controller().ActiveRecorder()->Cancel();
    } else if (effect == u"stopped") {
        QVERIFY(!window->Controller().ActiveRecorder());
        QVERIFY(finished.wait(60000));
        QVERIFY(Library->IsOwnRecording(u"tekbir"_s));
    } else if (effect == u"file" || effect == u"folder") {
        QVERIFY(window->OpenFileDialog());
        QCOMPARE(window->OpenFileDialog()->fileMode(), effect == u"file" ? QFileDialog::ExistingFile : QFileDialog::Directory);
        window->OpenFileDialog()->reject();
    } else if (effect == u"question") {
        QVERIFY(window->OpenQuestion());
        window->OpenQuestion()->button(QMessageBox::No)->click();
    } else if (effect == u"played") {
        // The file cannot be played, and the window says so, at once or once the player has tried.
        QVERIFY(!status.isEmpty() || status.wait(10000));
    } else if (effect == u"download") {
        auto *dialog = window->findChild<QDialog *>(u"DownloadDialog"_s);
        QVERIFY(dialog && dialog->isVisible());
        dialog->reject();
    } else if (effect == u"microphone") {
        QCOMPARE(QApplication::focusWidget(), Find<QWidget>(*window, u"cbMikrofon"_s));
    } else if (effect == u"closed") {
        QVERIFY(!window->isVisible());
    }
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
    filled->Controller().ActiveRecorder()->Cancel();
}

QTEST_MAIN(RecordingsWindowTest)
#include "tst_recordingswindow.moc"
