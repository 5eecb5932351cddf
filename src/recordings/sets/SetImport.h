#pragma once

#include "SetManifest.h"
#include "knowledge/RecitationLibrary.h"
#include "recordings/VerseImport.h"

#include <QMetaType>
#include <QString>

class JobControl;
class SoundModule;

struct SetImportReport {
    // The one sentence that stopped the set before any recitation was touched; empty when
    // nothing did.
    QString Problem;
    SetManifest Manifest;
    // What became of each file of the set.
    ImportReport Import;

    bool Succeeded() const { return Problem.isEmpty() && Import.Succeeded(); }
};
Q_DECLARE_METATYPE(SetImportReport)

// Whether a path is a set: a folder that holds set.json, or a set file (*.zip).
bool IsSetFolder(const QString &path);
bool IsSetFileName(const QString &path);

// Takes the recitations of a set, a folder or a set file, into the user's own folder. A set file
// is unpacked into a folder of its own under `workRoot` (the cache), dropped at the end. Every
// file the manifest names is checked first: a plain file (no link), within the limits, its
// SHA-256 the manifest's, decoding as audio; one that is not stops the whole set with one
// sentence before anything is written. Then each file is put in place under a temporary name
// first, and its origin recorded as the set's; the user's own recordings are kept unless
// replacing them was agreed to.
class SetImport {
public:
    SetImport(QString source, RecitationLibrary library, SoundModule &sound, QString workRoot, SetLimits limits = {});

    void SetForce(bool force) { Force = force; }

    // Heavy: a background job's work, or a command's.
    SetImportReport Run(JobControl &control);

private:
    QString Check(const QString &folder, SetImportReport &report, JobControl &control);
    void Take(const QString &folder, SetImportReport &report, JobControl &control);

    QString Source;
    RecitationLibrary Library;
    SoundModule &Sound;
    QString WorkRoot;
    SetLimits Limits;
    bool Force = false;
};

// Reads the manifest of a set folder, within the limits: the manifest or the sentence why not.
std::optional<SetManifest> ReadSetFolder(const QString &folder, const SetLimits &limits, QString &problem);
