#pragma once

#include "platform/AudioBackend.h"
#include "recordings/MicrophoneSource.h"

#include <QComboBox>

#include <memory>
#include <optional>

class SettingsStore;

// The choice of the microphone for the recordings: the system's default (the default of the moment
// a take starts) or one of the machine's inputs. The choice is remembered between runs; the list
// is asked for again each time it opens, so that an input plugged in meanwhile is there. The
// chooser never waits for the list: until it comes it offers the default and the choice
// remembered, and an answer overtaken by a newer question changes nothing.
class InputChooser : public QComboBox {
    Q_OBJECT

public:
    // The inputs are asked of `lister`; the choice is kept in `settings`.
    InputChooser(std::unique_ptr<InputLister> lister, SettingsStore &settings, QWidget *parent = nullptr);

    // The input chosen (an Id of the list); empty for the system's default.
    QString Device() const;
    // Asks for the list of inputs again, keeping the choice.
    void Refresh();

    // What the chooser is doing while the first list is awaited, as the user reads it.
    static QString SearchingText();

signals:
    // The first list is awaited (true) or came (false), the first time only.
    void SearchChanged(bool searching);
    // A message for the window's status line.
    void Told(const QString &message);

protected:
    void showPopup() override;

private:
    void Take(quint64 ask, std::optional<QList<SoundInputDevice>> inputs);
    // The default, the inputs when they are known, and the choice remembered.
    void Fill(const QList<SoundInputDevice> *inputs);
    void Remember(int index);

    std::unique_ptr<InputLister> Lister;
    SettingsStore &Settings;
    quint64 Asked = 0;
    bool Answered = false;
    bool Searching = false;
};
