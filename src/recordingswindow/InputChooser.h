#pragma once

#include "platform/AudioBackend.h"

#include <QComboBox>

#include <functional>

class SettingsStore;

// The choice of the microphone for the recordings: the system's default (the default of the moment
// a take starts) or one of the machine's inputs. The choice is remembered between runs; the list
// is read again each time it opens, so that an input plugged in meanwhile is there.
class InputChooser : public QComboBox {
    Q_OBJECT

public:
    using Lister = std::function<QList<SoundInputDevice>()>;

    // The choice is kept in `settings`.
    InputChooser(Lister list, SettingsStore &settings, QWidget *parent = nullptr);

    // The input chosen (an Id of the list); empty for the system's default.
    QString Device() const;
    // Reads the list of inputs again, keeping the choice.
    void Refresh();

protected:
    void showPopup() override;

private:
    void Remember(int index);

    Lister List;
    SettingsStore &Settings;
};
