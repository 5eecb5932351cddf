#pragma once

#include <QString>

// Where the recitations are: the user's own recordings (in the user's data folder) and the SES
// folder installed with the program. For each name the own recording wins over the installed
// one. Only the own folder is ever written.
class RecitationLibrary {
public:
    enum class Source { None, Own, Installed };

    RecitationLibrary(QString ownFolder, QString installedFolder);

    // The user's folder, <application data>/SES, and the SES folder of the program's data
    // folder (DataFolder).
    static RecitationLibrary Standard();

    const QString &OwnFolder() const { return Own; }
    const QString &InstalledFolder() const { return Installed; }

    // Where the own recording of a base name is, or goes.
    QString OwnPath(const QString &name) const;
    QString InstalledPath(const QString &name) const;

    Source SourceOf(const QString &name) const;
    // The file to play for a base name: the own one, else the installed one, else empty.
    QString PathOf(const QString &name) const;
    // As PathOf, but the installed path when neither exists, so that whoever opens it learns
    // which file was missing.
    QString PathOrInstalled(const QString &name) const;

    // Whether the guide has anything to play: an installed SES folder, or at least one own
    // recording of the guide's files.
    bool AnyPresent() const;

private:
    QString Own;
    QString Installed;
};
