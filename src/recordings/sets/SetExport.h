#pragma once

#include "SetManifest.h"
#include "knowledge/RecitationLibrary.h"

#include <QDate>
#include <QMetaType>
#include <QString>

class JobControl;
class SettingsStore;
class SoundModule;

struct SetExportReport {
    QString Problem;   // why no set was written; empty when it was, or on a cancel
    bool Cancelled = false;
    SetManifest Manifest;
    QString Target;

    bool Succeeded() const { return Problem.isEmpty() && !Cancelled; }
};
Q_DECLARE_METATYPE(SetExportReport)

// What is wrong with `target` as the place of a new set, or empty: a folder that does not exist
// yet, an empty folder or the folder of an earlier set; for a set file (*.zip) a file in an
// existing folder.
QString ExportTargetProblem(const QString &target);

// Writes the user's own recitations (recordings, and what was imported, downloaded or taken from
// a set, which the manifest tells per file) as a set: a folder, or one zip file when the target
// ends in .zip. The files go under temporary names first and the manifest last, so that a reader
// never sees half a set; a cancel or a failure leaves nothing of the export (a folder the export
// made is removed again).
class SetExport {
public:
    SetExport(RecitationLibrary library, SoundModule &sound, QString target, SetDetails details, QDate created);

    // Heavy: a background job's work, or a command's.
    SetExportReport Run(JobControl &control);

private:
    bool Describe(SetExportReport &report, JobControl &control);
    void WriteFolder(SetExportReport &report, JobControl &control);
    void WriteZip(SetExportReport &report, JobControl &control);

    RecitationLibrary Library;
    SoundModule &Sound;
    QString Target;
    SetDetails Details;
    QDate Created;
};

// The details a new set starts from, as "Paylaş…" and the command ask them: the last ones used,
// else the title "VELOR okunuşları" and the user's login name.
SetDetails RememberedSetDetails(const SettingsStore &settings);
void RememberSetDetails(SettingsStore &settings, const SetDetails &details);
