#include "InputChooser.h"

#include <QSettings>
#include <QSignalBlocker>

namespace {

QString SettingKey() { return QStringLiteral("recordings/input"); }

} // namespace

InputChooser::InputChooser(Lister list, QWidget *parent) : QComboBox(parent), List(std::move(list))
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
    const QString chosen = QSettings().value(SettingKey()).toString();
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
    QSettings settings;
    if (device.isEmpty())
        settings.remove(SettingKey());
    else
        settings.setValue(SettingKey(), device);
}
