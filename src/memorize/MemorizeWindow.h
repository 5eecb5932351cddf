#pragma once

#include "PracticeSession.h"
#include "knowledge/MemorizeProgress.h"
#include "knowledge/MemorizeTexts.h"
#include "knowledge/TextMeanings.h"

#include <QDialog>

#include <memory>

class GradientButton;
class KeyTable;
class QLabel;
class QListWidget;
class QPushButton;
class SettingsStore;
class SoundModule;
class StepAnnouncer;

// What the "Ezber" window learns from and remembers in: the user's settings, the recitations, the
// folder of downloaded verses and today's date.
struct MemorizeSetup {
    SettingsStore &Settings;
    RecitationLibrary Library;
    QString VerseCache;
    MemorizeProgress::Today Today;
};

// "Ezber": the texts a prayer needs, in the order they are learned, each with its progress, and
// at the top how far each prayer time's texts are learned; the chosen text is practised part by
// part (its picture, its reading in large letters, its meaning), listened to once or three times,
// its reading hidden step by step, each part marked known or missed, or the whole text said from
// the start. The window shows what its PracticeSession tells and passes the keys of its one key
// table on; a screen reader hears each part as it comes and every message.
class MemorizeWindow : public QDialog {
    Q_OBJECT

public:
    // Plays on the default sound device of `sound`.
    MemorizeWindow(MemorizeSetup setup, SoundModule &sound, QWidget *parent = nullptr);
    // Plays to `output`, whose ends the caller reports to Session(); the pauses of a repetition run
    // on `pause` and `clock` measures the parts.
    MemorizeWindow(MemorizeSetup setup, RecitationOutput &output, WalkTimer &pause, PracticeSession::Clock clock,
                   QWidget *parent = nullptr);
    ~MemorizeWindow() override;

    PracticeSession &Session() { return *Practice; }
    // Chooses the text of a recitation name in the list.
    void ChooseText(const QString &name);

protected:
    void paintEvent(QPaintEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    struct OwnSound;
    struct ButtonRow {
        QPushButton *MemorizeWindow::*Member;
        const char *Name;
        const char16_t *Caption;
        const char16_t *Description;
        void (PracticeSession::*Press)();
    };
    static const ButtonRow Buttons[8];

    MemorizeWindow(MemorizeSetup setup, std::unique_ptr<OwnSound> own, QWidget *parent);
    void BuildControls();
    void BindKeys();
    void FollowSession();
    void FillList();
    void RefreshProgress();
    void ChooseRow(int row);
    void ShowPart(const QString &note);
    void ShowLook();
    void ShowReading();
    void Tell(const QString &message);

    std::unique_ptr<OwnSound> Own;
    const MemorizeTexts Texts = MemorizeTexts::Shipped();
    const TextMeanings Meanings = TextMeanings::Shipped();
    MemorizeProgress Progress;
    std::unique_ptr<PracticeSession> Practice;
    KeyTable *Keys = nullptr;

    GradientButton *TitleStrip = nullptr;
    QLabel *TimesLabel = nullptr;
    QListWidget *TextList = nullptr;
    QLabel *PartLabel = nullptr;
    QLabel *TextPicture = nullptr;
    QLabel *PictureNote = nullptr;
    QLabel *ReadingLabel = nullptr;
    QLabel *MeaningLabel = nullptr;
    QLabel *StatusLabel = nullptr;
    StepAnnouncer *Announcer = nullptr;
    QPushButton *PreviousButton = nullptr;
    QPushButton *NextButton = nullptr;
    QPushButton *ListenButton = nullptr;
    QPushButton *RepeatButton = nullptr;
    QPushButton *HideButton = nullptr;
    QPushButton *KnownButton = nullptr;
    QPushButton *MissedButton = nullptr;
    QPushButton *FromStartButton = nullptr;
    QPushButton *CloseButton = nullptr;
};
