#pragma once

#include "SetManifest.h"

#include <QList>
#include <QString>

class JobControl;

// A set as one zip file, written and read with libarchive.

// One file of a set file: its name in the archive and where its bytes are now.
struct ArchiveMember {
    QString Name;
    QString Path;
};

// Writes the members and then the manifest as the zip `target`, first under a temporary name in
// its folder, which takes the target's name only once the archive is whole. A cancel or a failure
// leaves no file and nothing of the target changed; false then, with `error` for the user (empty
// on a cancel).
bool WriteSetFile(const QString &target, const QList<ArchiveMember> &members, const QByteArray &manifest,
                  JobControl &control, QString &error);

// Unpacks a set file into `folder` (which must exist and be the unpacking's own). Only plain
// files named set.json or as a recitation are taken, each within the limits as it is unpacked;
// an entry with a folder path, an absolute path, a link or any other name, an archive that is no
// zip or expands past the limits stops the unpacking with one sentence, and what was unpacked
// stays in `folder` for its owner to drop. Empty when all went well.
QString UnpackSetFile(const QString &setFile, const QString &folder, const SetLimits &limits, JobControl &control);
