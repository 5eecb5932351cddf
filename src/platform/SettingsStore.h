#pragma once

#include <QSettings>
#include <QString>
#include <QVariant>

// The program's settings, one file: start-up makes the user's once and hands it to whatever
// remembers a choice (the place of the prayer times, the microphone, the last folder imported
// from). Where the file cannot be written the program goes on; the choice is only not kept.
class SettingsStore {
public:
    // The user's settings file: ~/.config/velor/velor.conf, where Qt keeps the settings of the
    // application "velor" of the organization "velor".
    static QString UserFile();

    explicit SettingsStore(const QString &file);
    SettingsStore(const SettingsStore &) = delete;
    SettingsStore &operator=(const SettingsStore &) = delete;

    QVariant Value(const QString &key, const QVariant &fallback = {}) const;
    // Writes the value at once; false, with a line in the log, when the file cannot be written.
    bool SetValue(const QString &key, const QVariant &value);
    bool Remove(const QString &key);

    // Takes every value of the older settings file `older` that this store does not hold yet,
    // then deletes `older`, so that it is read once; nothing when there is no such file. A value
    // that cannot be written here leaves `older` in place for the next run.
    void MoveIn(const QString &older);

private:
    bool Written();

    QSettings Settings;
};
