#include "InputChooser.h"

#include "platform/SettingsStore.h"

#include <QSignalBlocker>

namespace {

QString SettingKey() { return QStringLiteral("recordings/input"); }

} // namespace

InputChooser::InputChooser(Lister list, SettingsStore &settings, QWidget *parent)
    : QComboBox(parent), List(std::move(list)), Settings(settings)
{
    setObjectName(QStringLiteral("cbMikrofon"));
    setAccessibleName(QStringLiteral("Mikrofon"));
    setAccessibleDescription(QStringLiteral("Kaydın alınacağı ses girişi"));
    setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    setMinimumContentsLength(24);
    Refresh();
    connect(this, &QComboBox::activated, this, &InputChooser::Remember);
}

QString InputChooser::Device() const { return currentData().toString(); }

void InputChooser::Refresh()
{
    const QString chosen = Settings.Value(SettingKey()).toString();
    const QSignalBlocker quiet(this);
    clear();
    addItem(QStringLiteral("Sistemin varsayılan mikrofonu"), QString());
    for (const SoundInputDevice &input : List())
        addItem(input.Description.isEmpty() ? input.Id : input.Description, input.Id);
    if (chosen.isEmpty())
        return;
    int index = findData(chosen);
    // A chosen input that is not plugged in now stays chosen; a take then uses the default.
    if (index < 0) {
        addItem(chosen + QStringLiteral(" (bağlı değil)"), chosen);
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
    const QString device = itemData(index).toString();
    if (device.isEmpty())
        Settings.Remove(SettingKey());
    else
        Settings.SetValue(SettingKey(), device);
}
