#pragma once

#include "RecitationRows.h"
#include "VerseImport.h"
#include "download/DownloadSettings.h"
#include "download/RecitationDownload.h"
#include "download/Reciters.h"
#include "jobs/BackgroundJob.h"
#include "knowledge/RecitationLibrary.h"
#include "platform/AudioBackend.h"
#include "sets/SetExport.h"
#include "sets/SetImport.h"

#include <QMetaType>
#include <QObject>
#include <QStringList>

#include <functional>
#include <memory>

class RecitationPlayer;
class Recorder;
class SettingsStore;
class NetworkModule;
class SoundModule;
struct Recitation;

// A question the user must answer before the recordings go on, as the window asks it; the answer
// goes back through RecordingsController::Answer.
struct RecordingsQuestion {
    enum class Topic {
        DeleteOwn,  // delete the user's own file of the one recitation in Names
        ReplaceOwn, // let an import or a download replace the user's own recordings in Names
    };

    Topic About = Topic::DeleteOwn;
    QStringList Names;
    QString Text; // as the user reads it

    bool operator==(const RecordingsQuestion &) const = default;
};
Q_DECLARE_METATYPE(RecordingsQuestion)

// What the user can do now with the recitation chosen.
struct RecordingsActions {
    bool Recording = false;          // a take is being recorded: "Kaydet" stops it as "Durdur"
    bool Busy = false;               // background work runs: "Vazgeç" cancels it
    bool CanRecord = false;          // start or stop a take
    bool CanPlay = false;            // there is a file to hear
    bool CanDelete = false;          // the file is the user's own
    bool CanTakeFiles = false;       // replace it by a file, import a folder, download
    bool CanChooseRecitation = false;
    bool CanChooseInput = false;

    bool operator==(const RecordingsActions &) const = default;
};

// The recordings without their window: the recitation chosen, taking it from the microphone,
// playing it, deleting it, replacing it by an audio file, importing a reciter's folder or a set,
// downloading a reciter's verses or a set and sharing the recitations as a set, as background work with its progress; the questions that must be
// answered first are handed out as values (Asked) and answered by Answer. The window shows what it
// is told and passes on what the user does.
class RecordingsController : public QObject {
    Q_OBJECT

public:
    // Gives the microphone for each take: the input chosen (empty: the system's default).
    using SourceMaker = std::function<std::unique_ptr<SoundInput>(const QString &device)>;
    // The kinds of background work, each with its own way of ending.
    enum class Work { Take, Replacement, Import, Download, Export };
    Q_ENUM(Work)

    // Records, plays and encodes through `sound`, downloads through `network`, remembers the folder of the file dialogs in
    // `settings` and keeps downloaded verses where `downloads` says. makeSource gives the
    // microphone of each take; by default the machine's, through the sound module.
    RecordingsController(RecitationLibrary library, SoundModule &sound, NetworkModule &network, SettingsStore &settings,
                         DownloadSettings downloads, SourceMaker makeSource = {}, QObject *parent = nullptr);
    // Background work is cancelled and waited for.
    ~RecordingsController() override;

    // Whether the user has any of the 27 recitations to hear, own or installed.
    bool HasAnyRecitation() const;

    // What the list shows of a recitation: where its file is and how long it lasts.
    RecitationRow RowOf(const Recitation &recitation) const;

    // The recitation the actions concern (a base name).
    void Choose(const QString &name);
    const QString &Chosen() const { return ChosenName; }
    RecordingsActions Actions() const;

    // Starts a take of the chosen recitation from `device` (empty: the default input), or stops
    // the take running and writes it.
    void ToggleRecording(const QString &device);
    Recorder *ActiveRecorder() const { return Recording.get(); }
    void PlayChosen();
    // Asks whether the user's own file of the chosen recitation goes; deletes it on yes.
    void AskToDeleteChosen();
    // Makes the chosen recitation from an audio file the user chose.
    void ReplaceChosenWith(const QString &audioFile);

    // Imports the folder (a reciter's verse files, or a set folder) or set file, once asked
    // whether it may replace the user's own recordings (only when there are any).
    void ImportFolderChosen(const QString &folder);
    // replaceOwn: the user agreed that imported recitations replace own recordings.
    void ImportFrom(const QString &folder, bool replaceOwn);
    void ImportSetFrom(const QString &set, bool replaceOwn);

    // Writes the user's own recitations as a set at `target` (a folder, or one file for a
    // target ending in .zip) and remembers the details for the next time.
    void ExportTo(const QString &target, const SetDetails &details);
    SetDetails RememberedDetails() const { return RememberedSetDetails(Settings); }
    // Downloads the reciter's verses, once asked as an import is.
    void DownloadChosen(const Reciter &reciter);
    void DownloadFrom(const Reciter &reciter, bool replaceOwn);

    // The answer to the question last Asked; a new question is asked only once it is answered.
    void Answer(bool yes);

    bool IsBusy() const;
    void CancelWork();
    // Drops the take, stops what plays and cancels the work: the window closes.
    void StopAll();

    // The folder the file dialogs open in: the last one chosen from, else the user's home.
    QString DialogFolder() const;
    // Remembers the folder of a chosen file, or the chosen folder itself.
    void RememberChosen(const QString &path, bool isFolder);

    // The reciters offered for download, with their addresses as the user last left them.
    const QList<Reciter> &Reciters() const { return ReciterChoices; }
    void KeepReciters(QList<Reciter> reciters) { ReciterChoices = std::move(reciters); }

signals:
    // A message for the status line.
    void Told(const QString &message);
    void Asked(const RecordingsQuestion &question);
    // What Actions() gives may have changed.
    void ActionsChanged();
    void RowChanged(const QString &name);
    void RowsChanged();
    // The loudest sample of the take's last block, 0 to 1.
    void LevelChanged(double level);
    void WorkStarted(RecordingsController::Work work, const QString &stage);
    void Progressed(const JobProgress &progress);
    // The work ended; reachedEnd: it was neither cancelled nor stopped.
    void WorkEnded(RecordingsController::Work work, bool reachedEnd);
    void ImportFinished(const ImportReport &report);
    void DownloadFinished(const DownloadReport &report);
    // Any background work ended and its outcome was told.
    void WorkFinished();

private:
    void Ask(RecordingsQuestion::Topic topic, QStringList names, const QString &text,
             std::function<void(bool yes)> answered);
    void AskToReplaceOwn(const QStringList &names, std::function<void(bool replace)> then);
    void DeleteOwn(const QString &name);
    void RecordOwnOrigin(const QString &name);
    void RunJob(Work work, const QString &stage, const QString &unit, BackgroundJob::Work job,
                std::function<void(bool cancelled)> done);
    void JobEnded(bool cancelled);
    void ImportDone(const ImportReport &report);
    void DownloadDone(const DownloadReport &report);
    void ShowOutcome(const QString &summary);
    void TakeLost(const QString &message);

    RecitationLibrary Library;
    SoundModule &Sound;
    NetworkModule &Network;
    SettingsStore &Settings;
    DownloadSettings DownloadPlace;
    SourceMaker MakeSource;
    QList<Reciter> ReciterChoices;
    QString ChosenName;
    std::unique_ptr<Recorder> Recording;
    RecitationPlayer *Player = nullptr;
    BackgroundJob *Job = nullptr;
    Work JobKind = Work::Take;
    std::function<void(bool cancelled)> JobDone;
    RecitationDownload *Download = nullptr;
    std::function<void(bool yes)> PendingAnswer;
};
