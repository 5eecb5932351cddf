#include "SettingsStore.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcSettings, "velor.settings", QtWarningMsg)

QString SettingsStore::UserFile()
{
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, QCoreApplication::organizationName(),
                     QCoreApplication::applicationName())
        .fileName();
}

SettingsStore::SettingsStore(const QString &file) : Settings(file, QSettings::IniFormat) {}

QVariant SettingsStore::Value(const QString &key, const QVariant &fallback) const { return Settings.value(key, fallback); }

bool SettingsStore::SetValue(const QString &key, const QVariant &value)
{
    Settings.setValue(key, value);
    return Written();
}

bool SettingsStore::Remove(const QString &key)
{
    Settings.remove(key);
    return Written();
}

void SettingsStore::MoveIn(const QString &older)
{
    if (!QFileInfo(older).isFile() || QFileInfo(older) == QFileInfo(Settings.fileName()))
        return;
    const QSettings old(older, QSettings::IniFormat);
    for (const QString &key : old.allKeys())
        if (!Settings.contains(key))
            Settings.setValue(key, old.value(key));
    if (Written())
        QFile::remove(older);
}

bool SettingsStore::Written()
{
    Settings.sync();
    if (Settings.status() == QSettings::NoError)
        return true;
    qCWarning(lcSettings) << "could not write" << Settings.fileName() << Settings.status();
    return false;
}
