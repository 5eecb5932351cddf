#pragma once

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>

#include <optional>

// A set: a whole voice handed from a teacher to a class in one step. It is a folder that holds
// any of the 27 recitation files under their own names and the manifest set.json, which names
// each file with its length and its SHA-256; or the same folder as one zip file.

// What the person who shares a set says of it.
struct SetDetails {
    QString Title;
    QString Reciter;
    QString License;

    bool operator==(const SetDetails &) const = default;
};

// One recitation file of a set.
struct SetFile {
    QString Name;       // "tekbir.mp3": one of the 27 recitations
    double Seconds = 0; // its length
    QByteArray Sha256;  // its checksum, 64 lower-case hex digits
    QString Origin;     // where the sharer's file came from: "recorded", "imported", "downloaded" or "set"
    QString From;       // the folder, reciter or set it came from; empty for a recording

    bool operator==(const SetFile &) const = default;
};

// How large a set may be, file by file and in all; a file unpacked from a set file counts as it
// is unpacked, so an archive that expands past its size is stopped there.
struct SetLimits {
    qint64 FileBytes = 20LL * 1024 * 1024;
    qint64 SetBytes = 200LL * 1024 * 1024;
    qint64 ManifestBytes = 256 * 1024;
};

struct SetManifest {
    static constexpr int Format = 1;

    SetDetails Details;
    QDate Created;
    QList<SetFile> Files;

    QByteArray ToJson() const;
    // What the recitations of this set say they came from: "<title> — <reciter>".
    QString Origin() const;
    // The key of the set's content: the same files give the same key whatever the address or
    // folder they came from.
    QString ContentKey() const;
};

inline constexpr char16_t ManifestName[] = u"set.json";

// The manifest read from its bytes, or nothing with the one sentence that says what is wrong:
// not JSON, another format, a file name that is no recitation's (a path, another file), a
// name given twice, a checksum that is no SHA-256.
std::optional<SetManifest> ReadManifest(const QByteArray &json, QString &problem);

// Whether a name is the plain file name of one of the 27 recitations: "tekbir.mp3".
bool IsRecitationFileName(const QString &name);

// The SHA-256 of a file in lower-case hex; empty when it cannot be read.
QByteArray FileSha256(const QString &path);

// "20 MB".
QString Megabytes(qint64 bytes);
