#pragma once

#include "RecitationLibrary.h"
#include "SampleSource.h"
#include "VerseImport.h"
#include "walkthrough/TextMeanings.h"

#include <QDialog>

#include <functional>
#include <memory>

class QLabel;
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
    using SourceMaker = std::function<std::unique_ptr<SampleSource>()>;

    // makeSource gives the microphone for each recording; by default the system's input.
    explicit RecordingsWindow(RecitationLibrary library, SourceMaker makeSource = {}, QWidget *parent = nullptr);
    ~RecordingsWindow() override;

    QString CurrentName() const;
    void SelectRecitation(const QString &name);
    Recorder *ActiveRecorder() const { return Recording.get(); }

    // The actions behind the file choosers, so that they can run without a dialog.
    // replaceOwn: the user agreed that imported recitations replace own recordings.
    void ImportFrom(const QString &folder, bool replaceOwn);
    void ReplaceWith(const QString &audioFile);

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
    std::unique_ptr<VerseImport> Import;
    QThread *ImportThread = nullptr;

    GradientButton *dBaslik = nullptr;
    QTableWidget *tblSesler = nullptr;
    QLabel *iMetin = nullptr;
    QLabel *lOkunus = nullptr;
    QLabel *lAnlam = nullptr;
    const TextMeanings Meanings = TextMeanings::Shipped();
    QPushButton *dKaydet = nullptr;
    QPushButton *dDinle = nullptr;
    QPushButton *dSil = nullptr;
    QPushButton *dDosya = nullptr;
    QProgressBar *pbSeviye = nullptr;
    QPushButton *dKlasor = nullptr;
    QProgressBar *pbAktarma = nullptr;
    QPushButton *dIptal = nullptr;
    QPushButton *dKapat = nullptr;
    QLabel *lDurum = nullptr;
};
