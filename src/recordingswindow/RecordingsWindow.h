#pragma once

#include "InputChooser.h"
#include "knowledge/RecitationLibrary.h"
#include "recordings/SampleSource.h"
#include "recordings/VerseImport.h"
#include "recordings/download/DownloadSettings.h"
#include "recordings/download/RecitationDownload.h"
#include "recordings/download/Reciters.h"
#include "recordings/jobs/BackgroundJob.h"
#include "knowledge/TextMeanings.h"

#include <QDialog>
#include <QPointer>

#include <functional>
#include <memory>

class QFileDialog;
class QLabel;
class QMessageBox;
class QScrollArea;
class StatusLine;
class QProgressBar;
class QPushButton;
class QTableWidget;
class JobPanel;
class NetworkModule;
class Recorder;
class RecitationPlayer;
class GradientButton;
class SettingsStore;
class SoundModule;

// "Sesler": every recitation of the guide with what it recites, where its file is and how long
// it lasts; the chosen one can be recorded, listened to, deleted or replaced by an audio file,
// and the Qur'anic ones imported from a reciter's folder or downloaded from a reciter's server.
// Heavy work (encoding, importing, downloading) runs as a background job with its progress shown.
class RecordingsWindow : public QDialog {
    Q_OBJECT

public:
    // Gives the microphone for each recording: the input chosen (empty: the system's default).
    using SourceMaker = std::function<std::unique_ptr<SampleSource>(const QString &device)>;

    // The window records, plays and encodes through `sound`, downloads through `network`,
    // remembers its choices in `settings` and keeps downloaded verses where `downloads` says. makeSource gives the microphone for each
    // recording and listInputs the inputs to choose from; by default the machine's, through the
    // sound module.
    RecordingsWindow(RecitationLibrary library, SoundModule &sound, NetworkModule &network, SettingsStore &settings,
                     DownloadSettings downloads, QWidget *parent = nullptr, SourceMaker makeSource = {}, InputChooser::Lister listInputs = {});
    ~RecordingsWindow() override;

    QString CurrentName() const;
    void SelectRecitation(const QString &name);
    Recorder *ActiveRecorder() const { return Recording.get(); }

    // The actions behind the file choosers, so that they can run without a dialog.
    // replaceOwn: the user agreed that imported recitations replace own recordings.
    void ImportFrom(const QString &folder, bool replaceOwn);
    void ReplaceWith(const QString &audioFile);
    void DownloadFrom(const QUrl &base, bool replaceOwn);
    bool IsBusy() const;
    // Esc cancels the running work first; only then does it close the window.
    void reject() override;

    // The question or file dialog the window has open, while it is open.
    QMessageBox *OpenQuestion() const;
    QFileDialog *OpenFileDialog() const;

signals:
    void ImportFinished(const ImportReport &report);
    void DownloadFinished(const DownloadReport &report);
    // Any background work ended and the window shows its outcome.
    void WorkFinished();

protected:
    void paintEvent(QPaintEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void BuildControls();
    void FillTable();
    void RefreshRow(int row);
    void ShowCurrent();
    void UpdateButtons();
    void Tell(const QString &message);
    // Marks the named recitation as the user's own: recorded, or taken from a chosen file.
    void RecordOwnOrigin(const QString &name);
    void Ask(const QString &text, std::function<void(bool yes)> answered);
    void ChooseFile(const QString &title, bool folder, std::function<void(const QString &path)> chosen);
    void DeleteOwn(const QString &name);

    // The buttons: Kaydet (Durdur while recording), Dinle, Sil, Dosyadan..., Klasörden al...,
    // İnternetten al... and Vazgeç.
    void ToggleRecording();
    void PlayCurrent();
    void AskToDeleteOwn();
    void ChooseReplacementFile();
    void ChooseImportFolder();
    void OpenDownloadDialog();
    void CancelWork();
    void AskToReplaceOwn(std::function<void(bool replace)> then);
    void RunJob(const QString &stage, const QString &unit, BackgroundJob::Work work, std::function<void(bool cancelled)> done);
    void JobEnded(bool cancelled);
    void ImportDone(const ImportReport &report);
    void DownloadDone(const DownloadReport &report);
    void ShowOutcome(const QString &summary);

    RecitationLibrary Library;
    SoundModule &Sound;
    NetworkModule &Network;
    SettingsStore &Settings;
    SourceMaker MakeSource;
    std::unique_ptr<Recorder> Recording;
    RecitationPlayer *Player = nullptr;
    BackgroundJob *Job = nullptr;
    std::function<void(bool cancelled)> JobDone;
    QPointer<QWidget> FocusAfterJob;
    RecitationDownload *Download = nullptr;
    DownloadSettings DownloadPlace;
    QList<Reciter> ReciterChoices;
    QPointer<QMessageBox> Question;
    QPointer<QFileDialog> FileDialog;

    GradientButton *dBaslik = nullptr;
    QLabel *lYol = nullptr;
    QTableWidget *tblSesler = nullptr;
    QLabel *iMetin = nullptr;
    QLabel *lOkunus = nullptr;
    QLabel *lAnlam = nullptr;
    const TextMeanings Meanings = TextMeanings::Shipped();
    QPushButton *dKaydet = nullptr;
    QPushButton *dDinle = nullptr;
    QPushButton *dSil = nullptr;
    QPushButton *dDosya = nullptr;
    InputChooser *cbMikrofon = nullptr;
    QProgressBar *pbSeviye = nullptr;
    QPushButton *dKlasor = nullptr;
    QPushButton *dInternet = nullptr;
    JobPanel *Progress = nullptr;
    QPushButton *dIptal = nullptr;
    QPushButton *dKapat = nullptr;
    StatusLine *lDurum = nullptr;
    QScrollArea *saDurum = nullptr;
};
