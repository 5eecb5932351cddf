#pragma once

#include "recordings/VerseImport.h"

#include <QString>
#include <QTextStream>

class RecitationLibrary;
class SoundModule;

// `--import-recitations DIR [--force]`: imports the Qur'anic recitations from the folder into
// the library's own folder, with a progress line and a summary on out. A relative folder lies in
// the current folder. A folder that is missing or is a file is told once on err, with the status
// 2 of a wrong command line; a folder without any verse or sura file is told once, status 1.
// The summary names each recitation ("Fîl sûresi (S1)") under what became of it: made, kept (the
// user's own recordings, replaced only with --force), skipped or failed, with the reason. Returns
// 0 when the import made recitations and nothing failed, 1 when it made none (own recordings kept
// do not count) or something failed.
int RunImportCommand(const QString &folder, bool force, const RecitationLibrary &library, SoundModule &sound,
                     QTextStream &out, QTextStream &err);

// The lists of what an import made, kept, skipped and could not make, each with its reason.
void PrintImportSummary(const ImportReport &report, QTextStream &out);
