/*
 * Drives the recordings controller through its calls and signals, with temporary folders for the
 * files, a fed source for the microphone and a local HTTP server for downloads. init() gives each
 * test row a new root folder, library and settings store; the test then puts its files there and
 * gets a controller on them from MakeController(). Imports, exports, downloads and the writing of
 * a take go on after the call that starts them, so a test sets its signal spies first and then
 * waits for the finishing signal. Results are checked twice over: in what the signals carry and in
 * what the library and the rows say afterwards.
 */
#include "FedSource.h"
#include "LocalHttpServer.h"
#include "SoundFiles.h"
#include "TestFolder.h"
#include "knowledge/Recitations.h"
#include "platform/AudioModule.h"
#include "platform/NetworkModule.h"
#include "platform/ProgramModule.h"
#include "platform/SettingsStore.h"
#include "recordings/RecordingsController.h"
#include "recordings/Recorder.h"

#include <QDir>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Samples per second, and so also the unit of length here: with one channel, Rate / 4 is 11025
// frames, a quarter of a second.
constexpr int Rate = 44100;

// A reciter's set of the ten short suras only, one file each.
void MakeSuraFiles(const QString &folder)
{
    // Write results are not looked at here; a file that failed to be written shows later, as a
    // wrong count of recitations made.
    QDir().mkpath(folder);
    // Both ends count, so 105.mp3 to 114.mp3 are ten files. Sura 105 becomes S1 and 106 becomes
    // S2, the two names the import test treats specially.
    for (int sura = 105; sura <= 114; ++sura)
        WriteToneMp3(folder + u"/%1.mp3"_s.arg(sura), Rate, 1, Rate / 4);
}

QString WhereOf(const RecordingsController &recordings, const QString &name)
{
    // The name must be one that FindRecitation knows, since its result is dereferenced without a
    // check.
    return recordings.RowOf(*FindRecitation(name)).WhereText;
}

} // namespace

// Lets a QVariant carry the type, which addColumn and QFETCH rely on. The macro specializes a Qt
// template, so it stands outside the unnamed namespace and before the first use.
Q_DECLARE_METATYPE(RecordingsActions)

// The recordings as the window drives them, without a window: what can be done, the questions
// asked before anything is lost, the work and where each recitation came from.
class RecordingsControllerTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void actionsFollowTheChosenRecitation_data();
    void actionsFollowTheChosenRecitation();
    void deletingAsksFirst();
    void replacingOwnRecordingsIsAsked_data();
    void replacingOwnRecordingsIsAsked();
    void takeFromTheMicrophone();
    void downloadIsRecordedAsDownloaded_data();
    void downloadIsRecordedAsDownloaded();
    void fileDialogsOpenWhereTheLastFileWas();
    void sharedSetIsTakenAsked_data();
    void sharedSetIsTakenAsked();

private:
    std::unique_ptr<RecordingsController> MakeController();

    // Filled once by initTestCase() and served by the download test; init() leaves it alone, so no
    // test may change it.
    TestFolder Verses;
    // Held by pointer so that init() can replace it. Library and Settings take their paths from it
    // and are declared after it, so they are destroyed before it.
    std::unique_ptr<TestFolder> Root;
    std::unique_ptr<RecitationLibrary> Library;
    std::unique_ptr<SettingsStore> Settings;
    SoundModule Sound{ProgramModule::SearchFolders()};
    NetworkModule Network{ProgramModule::SearchFolders()};
    // Not owned: the source made last, whose ownership went to the controller. It is null until a
    // take starts and must not be used once the controller has let the source go.
    FedSource *Microphone = nullptr;
    // One entry for each source made, with the device name the controller asked for.
    QStringList Devices;
};

void RecordingsControllerTest::initTestCase()
{
    // A proxy named in the environment could otherwise come between the download and the local
    // server.
    qunsetenv("http_proxy");
    qunsetenv("HTTP_PROXY");
    qunsetenv("all_proxy");
    // Writes each verse file that a piece is made of, so a download finds them all. A failure here
    // stops the whole run, as Qt Test runs no test function after a failed initTestCase().
    for (const QuranPiece &piece : QuranPieces())
        for (const QString &file : VerseFiles(piece))
            QVERIFY(WriteToneMp3(Verses.FilePath(file), Rate, 1, Rate / 8));
}

void RecordingsControllerTest::init()
{
    // Qt Test calls init() before each data row too, so nothing of the "kept" row is left for the
    // "replaced" row.
    Devices.clear();
    Microphone = nullptr;
    Root = std::make_unique<TestFolder>();
    Library = std::make_unique<RecitationLibrary>(Root->FilePath(u"own"_s), Root->FilePath(u"SES"_s));
    Settings = std::make_unique<SettingsStore>(Root->FilePath(u"velor.conf"_s));
    // A new root has neither folder yet, and the tests write straight into both.
    QDir().mkpath(Library->OwnFolder());
    QDir().mkpath(Library->InstalledFolder());
}

std::unique_ptr<RecordingsController> RecordingsControllerTest::MakeController()
{
    // The cache lies under Root as well, so each row starts without files kept from an earlier
    // download.
    return std::make_unique<RecordingsController>(*Library, Sound, Network, *Settings, DownloadSettings{Root->FilePath(u"cache"_s)},
                                                  [this](const QString &device) {
                                                      Devices << device;
                                                      auto source = std::make_unique<FedSource>(Rate, 1);
                                                      // The plain pointer has to be taken before the
                                                      // return, which moves the source out to the
                                                      // controller.
                                                      Microphone = source.get();
                                                      return source;
                                                  });
}

void RecordingsControllerTest::actionsFollowTheChosenRecitation_data()
{
    QTest::addColumn<QString>("where"); // own, installed or none
    QTest::addColumn<bool>("recording");
    QTest::addColumn<RecordingsActions>("actions");
    // Recording, Busy, CanRecord, CanPlay, CanDelete, CanTakeFiles, CanChooseRecitation, CanChooseInput
    QTest::newRow("own file") << u"own"_s << false << RecordingsActions{false, false, true, true, true, true, true, true};
    // Differs from the own file only in the fifth value, CanDelete: an installed file can be
    // played but not deleted.
    QTest::newRow("installed file") << u"installed"_s << false
                                    << RecordingsActions{false, false, true, true, false, true, true, true};
    // With nothing to hear, CanPlay goes as well; recording and taking files stay possible.
    QTest::newRow("no file") << u"none"_s << false << RecordingsActions{false, false, true, false, false, true, true, true};
    // While it records, only stopping the take is left.
    QTest::newRow("recording over an own file")
        << u"own"_s << true << RecordingsActions{true, false, true, false, false, false, false, false};
}

void RecordingsControllerTest::actionsFollowTheChosenRecitation()
{
    QFETCH(QString, where);
    QFETCH(bool, recording);
    QFETCH(RecordingsActions, actions);
    if (where == u"own")
        QVERIFY(WriteToneMp3(Library->OwnPath(u"tekbir"_s), Rate, 1, Rate));
    if (where == u"installed")
        QVERIFY(WriteToneMp3(Library->InstalledPath(u"tekbir"_s), Rate, 1, Rate));
    const auto recordings = MakeController();
    // Made before Choose(), because a spy counts only what is emitted after it is set up.
    QSignalSpy changed(recordings.get(), &RecordingsController::ActionsChanged);
    recordings->Choose(u"tekbir"_s);
    // Choosing announces the actions exactly once, and starting a take adds exactly one more.
    QCOMPARE(changed.size(), 1);
    if (recording) {
        recordings->ToggleRecording({});
        QCOMPARE(changed.size(), 2);
    }
    QCOMPARE(recordings->Actions(), actions);
}

// The user's own file goes only on a yes; one question at a time.
void RecordingsControllerTest::deletingAsksFirst()
{
    QVERIFY(WriteToneMp3(Library->OwnPath(u"S1"_s), Rate, 1, Rate));
    QVERIFY(WriteToneMp3(Library->InstalledPath(u"S2"_s), Rate, 1, Rate));
    const auto recordings = MakeController();
    QSignalSpy asked(recordings.get(), &RecordingsController::Asked);
    QSignalSpy told(recordings.get(), &RecordingsController::Told);
    QSignalSpy row(recordings.get(), &RecordingsController::RowChanged);

    recordings->Choose(u"S2"_s);
    // S2 has only an installed file, so no question may come up.
    recordings->AskToDeleteChosen();
    QVERIFY(asked.isEmpty());

    recordings->Choose(u"S1"_s);
    recordings->AskToDeleteChosen();
    // The first question is still open, so this second request must not add another.
    recordings->AskToDeleteChosen();
    QCOMPARE(asked.size(), 1);
    // The outer first() is the first emission, the inner one its first argument, held in a
    // QVariant.
    const auto question = asked.first().first().value<RecordingsQuestion>();
    QCOMPARE(question.About, RecordingsQuestion::Topic::DeleteOwn);
    QCOMPARE(question.Names, QStringList{u"S1"_s});
    QCOMPARE(question.Text, u"Fîl sûresi (S1) için kendi dosyanız silinsin mi?"_s);
    // A no closes the question without touching the file or announcing a row; the next request can
    // therefore ask again, which brings the count to 2.
    recordings->Answer(false);
    QVERIFY(QFileInfo::exists(Library->OwnPath(u"S1"_s)));
    QVERIFY(row.isEmpty());

    recordings->AskToDeleteChosen();
    QCOMPARE(asked.size(), 2);
    recordings->Answer(true);
    QVERIFY(!QFileInfo::exists(Library->OwnPath(u"S1"_s)));
    QCOMPARE(told.last().first().toString(), u"Fîl sûresi (S1) silindi."_s);
    QCOMPARE(row.size(), 1);
    QCOMPARE(row.first().first().toString(), u"S1"_s);
    // No installed S1 stands behind the deleted file, so the row falls to "Yok" rather than to an
    // installed one.
    QCOMPARE(WhereOf(*recordings, u"S1"_s), u"Yok"_s);
    // An answer with no question open does nothing.
    recordings->Answer(true);
}

void RecordingsControllerTest::replacingOwnRecordingsIsAsked_data()
{
    QTest::addColumn<bool>("answer");
    QTest::newRow("kept") << false;
    QTest::newRow("replaced") << true;
}

// Only the user's own recordings are asked about; nothing runs before the answer, and what an
// earlier import made is replaced unasked.
void RecordingsControllerTest::replacingOwnRecordingsIsAsked()
{
    QFETCH(bool, answer);
    const QString source = Root->FilePath(u"reciter"_s);
    MakeSuraFiles(source);
    // No origin is recorded for S1, and that alone makes it count as the user's own. S2 gets an
    // import origin below and so is left out of the question.
    QVERIFY(WriteFile(Library->OwnPath(u"S1"_s), "own"));
    QVERIFY(WriteFile(Library->OwnPath(u"S2"_s), "imported"));
    QVERIFY(Library->RecordOrigin(u"S2"_s, RecitationOrigin::ImportedFrom(u"/old"_s)));
    const auto recordings = MakeController();
    QSignalSpy asked(recordings.get(), &RecordingsController::Asked);
    QSignalSpy finished(recordings.get(), &RecordingsController::ImportFinished);

    recordings->ImportFolderChosen(source);
    QCOMPARE(asked.size(), 1);
    const auto question = asked.first().first().value<RecordingsQuestion>();
    QCOMPARE(question.About, RecordingsQuestion::Topic::ReplaceOwn);
    QCOMPARE(question.Names, QStringList{u"S1"_s});
    QVERIFY2(question.Text.contains(u"Fîl sûresi (S1)"_s), qPrintable(question.Text));
    QVERIFY(!recordings->IsBusy());

    // A no does not call off the import; it only leaves S1 out, so work starts with either answer.
    recordings->Answer(answer);
    QVERIFY(recordings->IsBusy());
    QVERIFY(recordings->Actions().Busy);
    QVERIFY(finished.wait(60000));
    const auto report = finished.first().first().value<ImportReport>();
    QCOMPARE(report.Names(ImportOutcome::Kind::Kept), answer ? QStringList() : QStringList{u"S1"_s});
    // The folder gives ten recitations: all ten are made on a yes, and nine on a no, with S1
    // reported as kept.
    QCOMPARE(report.Names(ImportOutcome::Kind::Made).size(), answer ? 10 : 9);
    QCOMPARE(ReadFile(Library->OwnPath(u"S1"_s)) == QByteArray("own"), !answer);
    // S2 is replaced in both rows: its origin changes from the old folder to the name of the new
    // one.
    QCOMPARE(WhereOf(*recordings, u"S2"_s), u"İçe aktarıldı: reciter"_s);

    // Nothing of the user's left to replace: the next import starts without a question.
    if (answer) {
        // S1 now carries an import origin too, so the count of questions stays at 1.
        recordings->ImportFolderChosen(source);
        QVERIFY(recordings->IsBusy());
        QCOMPARE(asked.size(), 1);
        QVERIFY(finished.wait(60000));
    }
}

void RecordingsControllerTest::sharedSetIsTakenAsked_data()
{
    QTest::addColumn<QString>("target");
    QTest::newRow("a folder") << u"paylasilan"_s;
    QTest::newRow("a set file") << u"paylasilan.zip"_s;
}

// "Paylaş…" writes what the user has as a set, with the details remembered; a set taken asks
// before it replaces the user's own prayers, and every file it gives shows the set as its origin.
void RecordingsControllerTest::sharedSetIsTakenAsked()
{
    QFETCH(QString, target);
    for (const QString &name : {u"tekbir"_s, u"selam"_s}) {
        QVERIFY(WriteToneMp3(Library->OwnPath(name), Rate, 1, Rate / 2));
        QVERIFY(Library->RecordOrigin(name, RecitationOrigin::Recorded()));
    }
    const auto recordings = MakeController();
    QSignalSpy told(recordings.get(), &RecordingsController::Told);
    QSignalSpy done(recordings.get(), &RecordingsController::WorkFinished);
    const QString path = Root->FilePath(target);
    // The same call writes either form; the rows differ only in the target's name, with or without
    // .zip.
    recordings->ExportTo(path, {u"Namaz duaları"_s, u"Ali Hoca"_s, u"CC BY 4.0"_s});
    QVERIFY(recordings->IsBusy());
    QVERIFY(done.wait(60000));
    QCOMPARE(told.last().first().toString(), u"Set yazıldı: Namaz duaları — Ali Hoca, 2 okunuş: "_s + path);
    // The extra parentheses keep the macro from splitting the braced list at its commas.
    QCOMPARE(recordings->RememberedDetails(), (SetDetails{u"Namaz duaları"_s, u"Ali Hoca"_s, u"CC BY 4.0"_s}));

    // Another user, with a prayer of their own.
    Library = std::make_unique<RecitationLibrary>(Root->FilePath(u"other"_s), Root->FilePath(u"SES"_s));
    QVERIFY(QDir().mkpath(Library->OwnFolder()));
    // Again a file without an origin, so it counts as this user's own; tekbir is absent here and
    // can be made without asking.
    QVERIFY(WriteFile(Library->OwnPath(u"selam"_s), "own"));
    const auto other = MakeController();
    QSignalSpy asked(other.get(), &RecordingsController::Asked);
    QSignalSpy finished(other.get(), &RecordingsController::ImportFinished);
    // Takes the set file as well as the folder, so both rows go the same way from here.
    other->ImportFolderChosen(path);
    QCOMPARE(asked.size(), 1);
    QCOMPARE(asked.first().first().value<RecordingsQuestion>().Names, QStringList{u"selam"_s});
    other->Answer(false);
    QVERIFY(finished.wait(60000));
    const auto report = finished.first().first().value<ImportReport>();
    QCOMPARE(report.Names(ImportOutcome::Kind::Made), QStringList{u"tekbir"_s});
    QCOMPARE(report.Names(ImportOutcome::Kind::Kept), QStringList{u"selam"_s});
    QCOMPARE(ReadFile(Library->OwnPath(u"selam"_s)), QByteArray("own"));
    // The title and reciter come from the details given to the export, not from the path of the
    // set.
    QCOMPARE(WhereOf(*other, u"tekbir"_s), u"Set: Namaz duaları — Ali Hoca"_s);
}

// A take records from the input chosen, tells its level, and is written as the user's own.
void RecordingsControllerTest::takeFromTheMicrophone()
{
    const auto recordings = MakeController();
    QSignalSpy told(recordings.get(), &RecordingsController::Told);
    QSignalSpy levels(recordings.get(), &RecordingsController::LevelChanged);
    QSignalSpy started(recordings.get(), &RecordingsController::WorkStarted);
    QSignalSpy ended(recordings.get(), &RecordingsController::WorkEnded);
    QSignalSpy finished(recordings.get(), &RecordingsController::WorkFinished);
    recordings->Choose(u"semia"_s);
    recordings->ToggleRecording(u"alsa_input.usb-mic"_s);
    // The factory has been called once, with the name passed through unchanged.
    QCOMPARE(Devices, QStringList{u"alsa_input.usb-mic"_s});
    QVERIFY(recordings->Actions().Recording);
    QVERIFY(recordings->ActiveRecorder());
    QVERIFY2(told.last().first().toString().startsWith(u"Kaydediliyor: "_s), qPrintable(told.last().first().toString()));
    // One second at amplitude 16384, half the 16-bit range. The levels are checked right after it
    // with no event loop between, so they must be told during Feed().
    Microphone->Feed(Tone(Rate, Rate, 1, 16384));
    QVERIFY(!levels.isEmpty());

    // The second toggle stops the take and its device argument is not needed. The recorder is gone
    // at once, while the file is still being written.
    recordings->ToggleRecording({});
    QVERIFY(!recordings->ActiveRecorder());
    QCOMPARE(started.size(), 1);
    QCOMPARE(started.first().at(0).value<RecordingsController::Work>(), RecordingsController::Work::Take);
    QCOMPARE(started.first().at(1).toString(), u"Kayıt yazılıyor"_s);
    QVERIFY(finished.wait(60000));
    // Checked straight after the wait for WorkFinished, so WorkEnded must not come in a later turn
    // of the event loop.
    QCOMPARE(ended.size(), 1);
    QCOMPARE(ended.first().at(0).value<RecordingsController::Work>(), RecordingsController::Work::Take);
    QVERIFY(ended.first().at(1).toBool());
    QCOMPARE(told.last().first().toString(), RecitationTitle(u"semia"_s) + u" kaydedildi."_s);
    QVERIFY(Library->IsOwnRecording(u"semia"_s));
    QCOMPARE(WhereOf(*recordings, u"semia"_s), u"Kayıt"_s);
}

void RecordingsControllerTest::downloadIsRecordedAsDownloaded_data()
{
    QTest::addColumn<bool>("named");
    QTest::newRow("a reciter of the list") << true;
    QTest::newRow("another address") << false;
}

// What a download made says it was downloaded, from the reciter as the dialog names it, or from
// the address when it was another one.
void RecordingsControllerTest::downloadIsRecordedAsDownloaded()
{
    QFETCH(bool, named);
    // Declared before the controller, so it outlives it and can answer until the end.
    LocalHttpServer server(Verses.Path());
    QVERIFY(server.Listen());
    Reciter reciter = named ? StandardReciters().first() : Reciter{u"Başka adres"_s, {}, true};
    // Set in both rows, so the listed reciter's files come from the local server too.
    reciter.Base = server.Url(u"/data/"_s);
    const QString from = named ? u"Mişârî Râşid el-Afâsî"_s : server.Url(u"/data/"_s).toDisplayString();
    const auto recordings = MakeController();
    QSignalSpy finished(recordings.get(), &RecordingsController::DownloadFinished);
    QSignalSpy rows(recordings.get(), &RecordingsController::RowsChanged);
    recordings->DownloadChosen(reciter);
    QVERIFY(recordings->IsBusy());
    QVERIFY(finished.wait(120000));

    QVERIFY(finished.first().first().value<DownloadReport>().Complete());
    // One signal stands for the whole download, not one for each piece.
    QCOMPARE(rows.size(), 1);
    for (const QuranPiece &piece : QuranPieces()) {
        const QString name = QLatin1String(piece.Name);
        QCOMPARE(Library->OriginOf(name), RecitationOrigin::DownloadedFrom(from));
        QCOMPARE(WhereOf(*recordings, name), u"İndirildi: "_s + from);
        // The detail is the bare source, without the "İndirildi: " that the row's text puts before
        // it.
        QCOMPARE(recordings->RowOf(*FindRecitation(name)).WhereDetail, from);
    }
    // Downloaded is no recording of the user's own: the next download replaces it unasked.
    QVERIFY(!Library->IsOwnRecording(u"s0fatiha"_s));
}

void RecordingsControllerTest::fileDialogsOpenWhereTheLastFileWas()
{
    const auto recordings = MakeController();
    // The settings store is new, so no folder is remembered yet.
    QCOMPARE(recordings->DialogFolder(), QDir::homePath());
    const QString sounds = Root->FilePath(u"sounds"_s);
    QVERIFY(QDir().mkpath(sounds));
    // With false the path is a file and its parent folder is remembered. tone.mp3 is never made
    // here: only the folder has to exist.
    recordings->RememberChosen(sounds + u"/tone.mp3"_s, false);
    QCOMPARE(recordings->DialogFolder(), sounds);
    const QString reciter = Root->FilePath(u"reciter"_s);
    QVERIFY(QDir().mkpath(reciter));
    // With true the path is itself the folder to remember.
    recordings->RememberChosen(reciter, true);
    QCOMPARE(recordings->DialogFolder(), reciter);
    // A folder that is gone is no place to open in.
    QVERIFY(QDir(reciter).removeRecursively());
    // Falls back to the home folder, not to the sounds folder remembered before, which still
    // exists.
    QCOMPARE(recordings->DialogFolder(), QDir::homePath());
}

// Needs no display, but still gives the event loop that the waits on signals run in.
QTEST_GUILESS_MAIN(RecordingsControllerTest)
#include "tst_recordingscontroller.moc"
