/*
 * Offers the sound inputs in a combo box that is refilled whenever an answer arrives. Refresh
 * numbers its question, Take drops an answer whose number is not the latest, and Fill rebuilds the
 * entries around the choice kept in the settings. An entry's data is the input's Id, empty for the
 * system's default.
 */
#include "InputChooser.h"

#include "platform/SettingsStore.h"

#include <QSignalBlocker>

namespace {

QString SettingKey() { return QStringLiteral("recordings/input"); }

} // namespace

InputChooser::InputChooser(std::unique_ptr<InputLister> lister, SettingsStore &settings, QWidget *parent)
    : QComboBox(parent), Lister(std::move(lister)), Settings(settings)
{
    setObjectName(QStringLiteral("cbMikrofon"));
    setAccessibleName(QStringLiteral("Mikrofon"));
    setAccessibleDescription(QStringLiteral("Kaydın alınacağı ses girişi"));
    setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    setMinimumContentsLength(24);
    Fill(nullptr);
    connect(this, &QComboBox::activated, this, &InputChooser::Remember);
}

QString InputChooser::Device() const { return currentData().toString(); }

QString InputChooser::SearchingText() { return QStringLiteral("Mikrofonlar aranıyor…"); }

void InputChooser::Refresh()
{
    const quint64 ask = ++Asked;
    Lister->Ask([this, ask](std::optional<QList<SoundInputDevice>> inputs) { Take(ask, std::move(inputs)); });
    // Looked at after Ask, so a lister that answers within the call has set Answered already and
    // no search is announced.
    if (!Answered && !Searching) {
        Searching = true;
        emit SearchChanged(true);
    }
}

void InputChooser::Take(quint64 ask, std::optional<QList<SoundInputDevice>> inputs)
{
    // With two questions out, Asked is 2 and the answer to question 1 stops here.
    if (ask != Asked)
        return;
    Answered = true;
    // A failed search leaves the entries as they are.
    if (inputs)
        Fill(&*inputs);
    if (!Searching)
        return;
    Searching = false;
    emit SearchChanged(false);
    if (!inputs)
        emit Told(QStringLiteral("Mikrofonlar bulunamadı; kayıt sistemin varsayılan mikrofonundan alınır."));
}

void InputChooser::Fill(const QList<SoundInputDevice> *inputs)
{
    const QString chosen = Settings.Value(SettingKey()).toString();
    // Clearing and refilling move the current index, which listeners must not take for a choice.
    const QSignalBlocker quiet(this);
    clear();
    addItem(QStringLiteral("Sistemin varsayılan mikrofonu"), QString());
    if (inputs)
        for (const SoundInputDevice &input : *inputs)
            addItem(input.Description.isEmpty() ? input.Id : input.Description, input.Id);
    if (chosen.isEmpty())
        return;
    int index = findData(chosen);
    // A chosen input that is not plugged in now stays chosen; a take then uses the default.
    if (index < 0) {
        addItem(inputs ? chosen + QStringLiteral(" (bağlı değil)") : chosen, chosen);
        index = count() - 1;
    }
    setCurrentIndex(index);
}

void InputChooser::showPopup()
{
    Refresh();
    QComboBox::showPopup();
}

void InputChooser::Remember(int index)
{
    // The default is stored as the absence of the setting, which Fill reads as an empty choice.
    const QString device = itemData(index).toString();
    if (device.isEmpty())
        Settings.Remove(SettingKey());
    else
        Settings.SetValue(SettingKey(), device);
}
