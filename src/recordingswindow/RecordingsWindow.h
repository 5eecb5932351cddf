#pragma once

#include "InputChooser.h"
#include "knowledge/RecitationLibrary.h"
#include "knowledge/TextMeanings.h"
#include "recordings/RecordingsController.h"
#include "recordings/download/DownloadSettings.h"

#include <QDialog>
#include <QPointer>

class GradientButton;
class JobPanel;
class QFileDialog;
class QLabel;
class QMessageBox;
class QProgressBar;
class QPushButton;
class QScrollArea;
class QTableWidget;
class SettingsStore;
class NetworkModule;
class SoundModule;
class StatusLine;
class UnderlinedButton;
class UnderlinedLabel;

// "Sesler": every recitation of the guide with what it recites, where its file is and how long
// it lasts; the chosen one can be recorded, listened to, deleted or replaced by an audio file,
// and the Qur'anic ones imported from a reciter's folder or downloaded from a reciter's server; a
// teacher's set is taken from a folder, a file or a server, and "Paylaş…" writes one.
// The window shows what its RecordingsController tells and passes on what the user does; it asks
// the controller's questions and opens the file and download dialogs, each with open().
// Its keys are one key table: Alt with a button's underlined letter presses it, Esc cancels the
// work or closes the window.
class RecordingsWindow : public QDialog {
    Q_OBJECT

public:
    // The window records, plays and encodes through `sound`, remembers its choices in `settings`
    // and keeps downloaded verses where `downloads` says. makeSource gives the microphone for each
    // recording and listInputs the inputs to choose from; by default the machine's, through the
    // sound module.
    RecordingsWindow(RecitationLibrary library, SoundModule &sound, NetworkModule &network, SettingsStore &settings,
                     DownloadSettings downloads,
                     QWidget *parent = nullptr, RecordingsController::SourceMaker makeSource = {},
                     std::unique_ptr<InputLister> listInputs = {});
    ~RecordingsWindow() override;

    RecordingsController &Controller() { return Recordings; }
    QString CurrentName() const;
    void SelectRecitation(const QString &name);

    // Esc cancels the running work first; only then does it close the window.
    void reject() override;

    // The question or file dialog the window has open, while it is open.
    QMessageBox *OpenQuestion() const;
    QFileDialog *OpenFileDialog() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    // A button of the window: its control, name, caption, the caption's letter that Alt types
    // with it (drawn underlined), what it does, for a screen reader and as its hint, and its handler.
    struct ButtonRow {
        UnderlinedButton *RecordingsWindow::*Member;
        const char *Name;
        const char16_t *Caption;
        int KeyLetter;
        const char16_t *Description;
        void (RecordingsWindow::*Press)();
    };
    static const ButtonRow Buttons[8];

    void BuildControls();
    void BindKeys();
    void FollowController();
    void FollowMicrophoneChooser();
    void FillTable();
    void RefreshRow(int row);
    void RefreshRows();
    int RowOf(const QString &name) const;
    void ShowCurrent();
    void ShowActions();
    void ShowGuidance();
    void Ask(const RecordingsQuestion &question);
    void ChooseFile(const QString &title, bool folder, std::function<void(const QString &path)> chosen);
    void BeginWork(RecordingsController::Work work, const QString &stage);
    void EndWork(bool reachedEnd);
    void FocusAfterWork();

    // The buttons: Kaydet (Durdur while recording), Dinle, Sil, Dosyadan..., Klasörden al...,
    // İnternetten al..., Paylaş…, Vazgeç and Kapat.
    void ToggleRecording();
    void PlayCurrent();
    void AskToDeleteOwn();
    void ChooseReplacementFile();
    void ChooseImportFolder();
    void OpenDownloadDialog();
    void OpenShareDialog();
    void ChooseSetTarget(const SetDetails &details, bool singleFile);
    void CancelWork();
    void FocusMicrophoneChooser();
    void CloseWindow();

    RecordingsController Recordings;
    const TextMeanings Meanings = TextMeanings::Shipped();
    QPointer<QMessageBox> Question;
    QPointer<QFileDialog> FileDialog;
    // The work running, and the control that had the focus when it began.
    RecordingsController::Work RunningWork = RecordingsController::Work::Take;
    QPointer<QWidget> FocusBeforeWork;
    bool ShownBusy = false;

    GradientButton *TitleStrip = nullptr;
    QLabel *GuidanceLine = nullptr;
    QTableWidget *RecitationTable = nullptr;
    QLabel *TextPicture = nullptr;
    QLabel *ReadingLabel = nullptr;
    QLabel *MeaningLabel = nullptr;
    UnderlinedButton *RecordButton = nullptr;
    UnderlinedButton *ListenButton = nullptr;
    UnderlinedButton *DeleteButton = nullptr;
    UnderlinedButton *FromFileButton = nullptr;
    UnderlinedLabel *MicrophoneLabel = nullptr;
    InputChooser *MicrophoneChooser = nullptr;
    QProgressBar *LevelBar = nullptr;
    UnderlinedButton *FromFolderButton = nullptr;
    UnderlinedButton *FromInternetButton = nullptr;
    UnderlinedButton *ShareButton = nullptr;
    JobPanel *Progress = nullptr;
    QPushButton *CancelButton = nullptr;
    UnderlinedButton *CloseButton = nullptr;
    StatusLine *StatusText = nullptr;
    QScrollArea *StatusPlace = nullptr;
};
