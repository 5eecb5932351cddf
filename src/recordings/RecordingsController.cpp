#include "RecordingsController.h"

#include "MicrophoneSource.h"
#include "Recorder.h"
#include "jobs/AudioJobs.h"
#include "knowledge/Recitations.h"
#include "platform/RecitationPlayer.h"
#include "platform/SettingsStore.h"
#include "platform/SoundLog.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace {

const QString FolderKey = QStringLiteral("recordings/folder");

// The base names of the Qur'anic recitations, which a reciter's verses give.
QStringList QuranNames()
{
    QStringList names;
    for (const QuranPiece &piece : QuranPieces())
        names << QLatin1String(piece.Name);
    return names;
}

// The base names of all 27 recitations, which a set may give.
QStringList AllNames()
{
    QStringList names;
    for (const Recitation &recitation : Recitations())
        names << QLatin1String(recitation.Name);
    return names;
}

QString ImportSummary(const ImportReport &report)
{
    QStringList lines;
    QStringList made;
    for (const QString &name : report.Names(ImportOutcome::Kind::Made))
        made << RecitationTitle(name);
    lines << QStringLiteral("%1 okunuş yapıldı%2").arg(made.size()).arg(made.isEmpty() ? QStringLiteral(".") : QStringLiteral(": ") + made.join(QStringLiteral(", ")));
    for (const ImportOutcome &outcome : report.Outcomes)
        if (outcome.Result != ImportOutcome::Kind::Made)
            lines << QStringLiteral("%1: %2").arg(RecitationTitle(outcome.Name), outcome.Reason);
    if (report.Cancelled)
        lines << QStringLiteral("İçe aktarma iptal edildi; yarım kalan okunuş yazılmadı.");
    return lines.join(u'\n');
}

} // namespace

RecordingsController::RecordingsController(RecitationLibrary library, SoundModule &sound, NetworkModule &network,
                                           SettingsStore &settings, DownloadSettings downloads, SourceMaker makeSource,
                                           QObject *parent)
    : QObject(parent), Library(std::move(library)), Sound(sound), Network(network), Settings(settings), DownloadPlace(std::move(downloads)),
      MakeSource(std::move(makeSource)), ReciterChoices(StandardReciters())
{
    if (!MakeSource)
        MakeSource = [&sound](const QString &device) { return std::make_unique<MicrophoneSource>(sound, device); };
    Player = new RecitationPlayer(sound, this);
    connect(Player, &RecitationPlayer::Failed, this, [this](RecitationPlayer::Playback, const QString &message) { emit Told(message); });
    connect(Player, &RecitationPlayer::Heard, this, [this](bool heard) {
        if (!heard)
            emit Told(QStringLiteral("Ses duyulamıyor: ses aygıtı yok ya da kapandı."));
    });
    Job = new BackgroundJob(this);
    Job->setObjectName(QStringLiteral("jobArkaPlan"));
    connect(Job, &BackgroundJob::Finished, this, &RecordingsController::JobEnded);
    connect(Job, &BackgroundJob::Progressed, this, &RecordingsController::Progressed);
}

// The job and the download are children: each cancels its work and waits for it as it goes.
RecordingsController::~RecordingsController() = default;

bool RecordingsController::HasAnyRecitation() const
{
    const auto list = Recitations();
    return std::any_of(list.begin(), list.end(), [this](const Recitation &recitation) {
        return Library.SourceOf(QLatin1String(recitation.Name)) != RecitationLibrary::Source::None;
    });
}

RecitationRow RecordingsController::RowOf(const Recitation &recitation) const
{
    return DescribeRecitation(Library, Sound, recitation);
}

void RecordingsController::Choose(const QString &name)
{
    ChosenName = name;
    emit ActionsChanged();
}

RecordingsActions RecordingsController::Actions() const
{
    RecordingsActions actions;
    actions.Recording = Recording && Recording->IsRecording();
    actions.Busy = IsBusy();
    const RecitationLibrary::Source where = Library.SourceOf(ChosenName);
    const bool free = !actions.Recording && !actions.Busy;
    actions.CanRecord = !actions.Busy;
    actions.CanPlay = free && where != RecitationLibrary::Source::None;
    actions.CanDelete = free && where == RecitationLibrary::Source::Own;
    actions.CanTakeFiles = free;
    actions.CanChooseRecitation = !actions.Recording;
    actions.CanChooseInput = !actions.Recording;
    return actions;
}

void RecordingsController::ToggleRecording(const QString &device)
{
    const QString name = ChosenName;
    if (Recording && Recording->IsRecording()) {
        auto take = std::make_shared<RecordedTake>(Recording->Stop());
        Recording.reset();
        auto error = std::make_shared<QString>();
        RunJob(Work::Take, QStringLiteral("Kayıt yazılıyor"), QStringLiteral("sn"),
               [take, &sound = Sound, error](JobControl &control) { WriteTake(*take, sound, control, *error); },
               [this, name, error](bool cancelled) {
                   if (cancelled)
                       ShowOutcome(QStringLiteral("Vazgeçildi; kayıt yazılmadı."));
                   else if (!error->isEmpty())
                       ShowOutcome(*error);
                   else {
                       RecordOwnOrigin(name);
                       ShowOutcome(QStringLiteral("%1 kaydedildi.").arg(RecitationTitle(name)));
                   }
               });
        return;
    }
    const Recitation *recitation = FindRecitation(name);
    if (!recitation || IsBusy())
        return;
    Player->Stop();
    Recording = std::make_unique<Recorder>(MakeSource(device));
    connect(Recording.get(), &Recorder::LevelChanged, this, &RecordingsController::LevelChanged);
    connect(Recording.get(), &Recorder::Failed, this, &RecordingsController::TakeLost);
    if (!Recording->Start(Library.OwnPath(name))) {
        emit Told(Recording->ErrorText());
        Recording.reset();
        return;
    }
    emit Told(QStringLiteral("Kaydediliyor: %1. Bitince Durdur'a basın.").arg(QString::fromUtf16(recitation->What)));
    emit ActionsChanged();
}

// The recorder stays until the next take replaces it: it is the one telling of its loss.
void RecordingsController::TakeLost(const QString &message)
{
    emit Told(message);
    emit ActionsChanged();
}

void RecordingsController::PlayChosen()
{
    const QString path = Library.PathOf(ChosenName);
    if (path.isEmpty())
        return;
    Player->Play(path);
}

void RecordingsController::Ask(RecordingsQuestion::Topic topic, QStringList names, const QString &text,
                               std::function<void(bool yes)> answered)
{
    // One question at a time.
    if (PendingAnswer)
        return;
    PendingAnswer = std::move(answered);
    emit Asked(RecordingsQuestion{topic, std::move(names), text});
}

void RecordingsController::Answer(bool yes)
{
    if (PendingAnswer)
        std::exchange(PendingAnswer, {})(yes);
}

void RecordingsController::AskToDeleteChosen()
{
    const QString name = ChosenName;
    if (Library.SourceOf(name) != RecitationLibrary::Source::Own)
        return;
    Ask(RecordingsQuestion::Topic::DeleteOwn, {name},
        QStringLiteral("%1 için kendi dosyanız silinsin mi?").arg(RecitationTitle(name)), [this, name](bool yes) {
            if (yes)
                DeleteOwn(name);
        });
}

void RecordingsController::DeleteOwn(const QString &name)
{
    Player->Stop();
    emit Told(Library.RemoveOwn(name) ? QStringLiteral("%1 silindi.").arg(RecitationTitle(name))
                                      : QStringLiteral("%1 silinemedi.").arg(RecitationTitle(name)));
    emit RowChanged(name);
    emit ActionsChanged();
}

void RecordingsController::RecordOwnOrigin(const QString &name)
{
    if (!Library.RecordOrigin(name, RecitationOrigin::Recorded()))
        qCWarning(lcSound).noquote() << "The record of" << name << "as the user's own could not be written";
}

void RecordingsController::ReplaceChosenWith(const QString &audioFile)
{
    if (IsBusy() || !FindRecitation(ChosenName))
        return;
    const QString name = ChosenName;
    const QString source = QFileInfo(audioFile).fileName();
    Player->Stop();
    auto error = std::make_shared<QString>();
    RunJob(Work::Replacement, QStringLiteral("Dönüştürülüyor"), QStringLiteral("sn"),
           [audioFile, target = Library.OwnPath(name), &sound = Sound, error](JobControl &control) {
               EncodeFileAsRecitation(audioFile, target, sound, control, *error);
           },
           [this, name, source, error](bool cancelled) {
               if (cancelled)
                   ShowOutcome(QStringLiteral("Vazgeçildi; %1 olduğu gibi kaldı.").arg(RecitationTitle(name)));
               else if (!error->isEmpty())
                   ShowOutcome(QStringLiteral("%1 kullanılamadı: %2").arg(source, *error));
               else {
                   // A file the user chose is the user's own, as a recording is.
                   RecordOwnOrigin(name);
                   ShowOutcome(QStringLiteral("%1, %2 dosyasından yapıldı.").arg(RecitationTitle(name), source));
               }
           });
}

// Asked before an import or a download replaces the user's own recordings; what an earlier import
// or download made is replaced without asking.
void RecordingsController::AskToReplaceOwn(const QStringList &names, std::function<void(bool replace)> then)
{
    QStringList own;
    for (const QString &name : names)
        if (Library.IsOwnRecording(name))
            own << name;
    if (own.isEmpty()) {
        then(false);
        return;
    }
    QStringList titles;
    for (const QString &name : own)
        titles << RecitationTitle(name);
    Ask(RecordingsQuestion::Topic::ReplaceOwn, own,
        QStringLiteral("Şu kendi kayıtlarınız içe aktarılanlarla değiştirilsin mi?\n%1").arg(titles.join(QStringLiteral(", "))),
        std::move(then));
}

void RecordingsController::ImportFolderChosen(const QString &folder)
{
    if (IsSetFolder(folder) || (IsSetFileName(folder) && QFileInfo(folder).isFile()))
        AskToReplaceOwn(AllNames(), [this, folder](bool replace) { ImportSetFrom(folder, replace); });
    else
        AskToReplaceOwn(QuranNames(), [this, folder](bool replace) { ImportFrom(folder, replace); });
}

void RecordingsController::ImportSetFrom(const QString &set, bool replaceOwn)
{
    if (IsBusy())
        return;
    Player->Stop();
    auto report = std::make_shared<SetImportReport>();
    RunJob(Work::Import, QStringLiteral("Set alınıyor"), QStringLiteral("dosya"),
           [set, library = Library, &sound = Sound, work = DownloadPlace.SetsRoot(), replaceOwn, report](JobControl &control) {
               SetImport import(set, library, sound, work);
               import.SetForce(replaceOwn);
               *report = import.Run(control);
           },
           [this, report](bool cancelled) {
               if (cancelled)
                   ShowOutcome(QStringLiteral("Vazgeçildi; okunuşlara dokunulmadı."));
               else if (!report->Problem.isEmpty())
                   ShowOutcome(report->Problem + QStringLiteral(" Okunuşlara dokunulmadı."));
               else
                   ShowOutcome(QStringLiteral("Set: %1\n%2").arg(report->Manifest.Origin(), ImportSummary(report->Import)));
               emit ImportFinished(report->Import);
           });
}

void RecordingsController::ExportTo(const QString &target, const SetDetails &details)
{
    if (IsBusy())
        return;
    RememberSetDetails(Settings, details);
    auto report = std::make_shared<SetExportReport>();
    RunJob(Work::Export, QStringLiteral("Set yazılıyor"), QStringLiteral("dosya"),
           [target, library = Library, &sound = Sound, details, report](JobControl &control) {
               *report = SetExport(library, sound, target, details, QDate::currentDate()).Run(control);
           },
           [this, report](bool cancelled) {
               if (cancelled || report->Cancelled)
                   ShowOutcome(QStringLiteral("Vazgeçildi; set yazılmadı, geride bir şey kalmadı."));
               else if (!report->Problem.isEmpty())
                   ShowOutcome(report->Problem);
               else
                   ShowOutcome(QStringLiteral("Set yazıldı: %1, %2 okunuş: %3")
                                   .arg(report->Manifest.Origin())
                                   .arg(report->Manifest.Files.size())
                                   .arg(QDir::toNativeSeparators(report->Target)));
           });
}

void RecordingsController::ImportFrom(const QString &folder, bool replaceOwn)
{
    if (IsBusy())
        return;
    Player->Stop();
    auto report = std::make_shared<ImportReport>();
    RunJob(Work::Import, QStringLiteral("İçe aktarılıyor"), QStringLiteral("dosya"),
           [folder, library = Library, &sound = Sound, replaceOwn, report](JobControl &control) {
               VerseImport import(folder, library, sound);
               import.SetForce(replaceOwn);
               *report = import.Run(control);
           },
           [this, report](bool) { ImportDone(*report); });
}

void RecordingsController::DownloadChosen(const Reciter &reciter)
{
    AskToReplaceOwn(QuranNames(), [this, reciter](bool replace) { DownloadFrom(reciter, replace); });
}

void RecordingsController::DownloadFrom(const Reciter &reciter, bool replaceOwn)
{
    if (IsBusy())
        return;
    Player->Stop();
    Download = new RecitationDownload(reciter, DownloadPlace, Library, Sound, Network, this);
    Download->SetForce(replaceOwn);
    connect(Download, &RecitationDownload::Progressed, this, &RecordingsController::Progressed);
    connect(Download, &RecitationDownload::Finished, this, &RecordingsController::DownloadDone);
    emit WorkStarted(Work::Download, QStringLiteral("İndiriliyor"));
    emit Told(QStringLiteral("%1 adresinden indiriliyor.").arg(reciter.Base.toDisplayString()));
    emit ActionsChanged();
    Download->Start();
}

bool RecordingsController::IsBusy() const { return Job->IsRunning() || Download; }

void RecordingsController::RunJob(Work work, const QString &stage, const QString &unit, BackgroundJob::Work job,
                                  std::function<void(bool cancelled)> done)
{
    JobKind = work;
    JobDone = std::move(done);
    Job->Start(stage, unit, std::move(job));
    emit WorkStarted(work, stage);
    emit ActionsChanged();
}

void RecordingsController::JobEnded(bool cancelled)
{
    emit WorkEnded(JobKind, !cancelled);
    std::exchange(JobDone, {})(cancelled);
}

void RecordingsController::ImportDone(const ImportReport &report)
{
    ShowOutcome(ImportSummary(report));
    emit ImportFinished(report);
}

void RecordingsController::DownloadDone(const DownloadReport &report)
{
    std::exchange(Download, nullptr)->deleteLater();
    emit WorkEnded(Work::Download, report.Problem.isEmpty() && !report.Cancelled);
    if (!report.Problem.isEmpty())
        ShowOutcome(report.Problem + QStringLiteral(" Okunuşlara dokunulmadı."));
    else if (report.Cancelled && report.Import.Outcomes.isEmpty())
        ShowOutcome(QStringLiteral("İndirme iptal edildi; okunuşlara dokunulmadı. İndirilen ayetler önbellekte kaldı, "
                                   "yeniden denediğinizde kalan dosyalar indirilir."));
    else if (!report.Set.isEmpty())
        ShowOutcome(QStringLiteral("Set: %1\n%2").arg(report.Set, ImportSummary(report.Import)));
    else
        ShowOutcome(ImportSummary(report.Import));
    emit DownloadFinished(report);
}

void RecordingsController::ShowOutcome(const QString &summary)
{
    emit Told(summary);
    emit RowsChanged();
    emit ActionsChanged();
    emit WorkFinished();
}

void RecordingsController::CancelWork()
{
    Job->Cancel();
    if (Download)
        Download->Cancel();
}

void RecordingsController::StopAll()
{
    if (Recording)
        Recording->Cancel();
    Player->Stop();
    CancelWork();
}

QString RecordingsController::DialogFolder() const
{
    const QString folder = Settings.Value(FolderKey).toString();
    return !folder.isEmpty() && QFileInfo(folder).isDir() ? folder : QDir::homePath();
}

void RecordingsController::RememberChosen(const QString &path, bool isFolder)
{
    Settings.SetValue(FolderKey, isFolder ? path : QFileInfo(path).absolutePath());
}
