#pragma once

#include <QString>

// Where an own recitation came from, kept in a small record written beside its file: recorded by
// the user (or made from a file the user chose), imported from a reciter's folder, or downloaded
// from a reciter, or taken from a teacher's set. The user's own recordings are never replaced
// without asking; what was imported, downloaded or taken from a set is replaced by the next import.
struct RecitationOrigin {
    enum class Kind { Recorded, Imported, Downloaded, FromSet };

    Kind How = Kind::Recorded;
    QString From; // the folder imported from, the reciter downloaded from or the set's "<title> — <reciter>"; empty when recorded

    static RecitationOrigin Recorded() { return {}; }
    static RecitationOrigin ImportedFrom(const QString &folder) { return {Kind::Imported, folder}; }
    static RecitationOrigin DownloadedFrom(const QString &reciter) { return {Kind::Downloaded, reciter}; }
    static RecitationOrigin FromSet(const QString &set) { return {Kind::FromSet, set}; }

    bool operator==(const RecitationOrigin &) const = default;
};

// Where the recitations are: the user's own recordings (in the user's data folder) and the SES
// folder installed with the program. For each name the own recording wins over the installed
// one. Only the own folder is ever written.
class RecitationLibrary {
public:
    enum class Source { None, Own, Installed };

    // The running program's are the user's folder $XDG_DATA_HOME/velor/SES and the SES folder
    // of the program's data folder (DataFolder).
    RecitationLibrary(QString ownFolder, QString installedFolder);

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

    // Where the own recitation of a base name came from. One without a record (made before
    // records were kept) counts as the user's own recording.
    RecitationOrigin OriginOf(const QString &name) const;
    // Writes the record of where the own recitation of a base name came from; false when it
    // could not be written.
    bool RecordOrigin(const QString &name, const RecitationOrigin &origin) const;
    // Whether the own recitation of a base name is the user's own recording, which only the
    // user may replace.
    bool IsOwnRecording(const QString &name) const;
    // Deletes the own recitation of a base name with its record; false when the file stays.
    bool RemoveOwn(const QString &name) const;

    // Whether the guide has anything to play: an installed SES folder, or at least one own
    // recording of the guide's files.
    bool AnyPresent() const;

private:
    QString Own;
    QString Installed;
};
