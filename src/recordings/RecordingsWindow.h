#pragma once

#include "RecitationLibrary.h"
#include "SampleSource.h"
#include "VerseImport.h"

#include "InputChooser.h"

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
class QThread;
class Recorder;
class RecitationPlayer;
class GradientButton;

// "Sesler": every recitation of the guide with what it recites, where its file is and how long
// it lasts; the chosen one can be recorded, listened to, deleted or replaced by an audio file,
// and the Qur'anic ones imported from a reciter's folder.
class RecordingsWindow : public QDialog {
    Q_OBJECT

public:
    // Gives the microphone for each recording: the input chosen (empty: the system's default).
    using SourceMaker = std::function<std::unique_ptr<SampleSource>(const QString &device)>;

    // makeSource gives the microphone for each recording and listInputs the inputs to choose
    // from; by default the machine's, through the sound module.
    explicit RecordingsWindow(RecitationLibrary library, SourceMaker makeSource = {}, QWidget *parent = nullptr,
                              InputChooser::Lister listInputs = {});
    ~RecordingsWindow() override;

    QString CurrentName() const;
    void SelectRecitation(const QString &name);
    Recorder *ActiveRecorder() const { return Recording.get(); }

    // The actions behind the file choosers, so that they can run without a dialog.
    // replaceOwn: the user agreed that imported recitations replace own recordings.
    void ImportFrom(const QString &folder, bool replaceOwn);
    void ReplaceWith(const QString &audioFile);

    // The question or file dialog the window has open, while it is open.
    QMessageBox *OpenQuestion() const;
    QFileDialog *OpenFileDialog() const;

signals:
    void ImportFinished(const ImportReport &report);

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
    void Ask(const QString &text, std::function<void(bool yes)> answered);
    void ChooseFile(const QString &title, bool folder, std::function<void(const QString &path)> chosen);
    void DeleteCurrent(const QString &name);

    void dKaydetClick();
    void dDinleClick();
    void dSilClick();
    void dDosyaClick();
    void dKlasorClick();
    void dIptalClick();
    void ImportProgress(int done, int total, const QString &name);
    void ImportDone(const ImportReport &report);

    RecitationLibrary Library;
    SourceMaker MakeSource;
    std::unique_ptr<Recorder> Recording;
    RecitationPlayer *Player = nullptr;
    QPointer<QMessageBox> Question;
    QPointer<QFileDialog> FileDialog;
    std::unique_ptr<VerseImport> Import;
    QThread *ImportThread = nullptr;

    GradientButton *dBaslik = nullptr;
    QLabel *lYol = nullptr;
    QTableWidget *tblSesler = nullptr;
    QLabel *iMetin = nullptr;
    QLabel *lOkunus = nullptr;
    QPushButton *dKaydet = nullptr;
    QPushButton *dDinle = nullptr;
    QPushButton *dSil = nullptr;
    QPushButton *dDosya = nullptr;
    InputChooser *cbMikrofon = nullptr;
    QProgressBar *pbSeviye = nullptr;
    QPushButton *dKlasor = nullptr;
    QProgressBar *pbAktarma = nullptr;
    QPushButton *dIptal = nullptr;
    QPushButton *dKapat = nullptr;
    StatusLine *lDurum = nullptr;
    QScrollArea *saDurum = nullptr;
};
