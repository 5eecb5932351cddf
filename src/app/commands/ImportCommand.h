#pragma once

#include "RunningCommand.h"
#include "recordings/VerseImport.h"
#include "recordings/jobs/BackgroundJob.h"

#include <QString>
#include <QTextStream>

class RecitationLibrary;
class SoundModule;

// `--import-recitations PATH [--force]`: takes recitations into the library's own folder, with a
// progress line and a summary. PATH is a reciter's folder of verse or sura files, a set folder
// (it holds set.json) or a set file (….zip); a relative one lies in the current folder. A path
// that is missing, or a file that is no set file, is told once on Err with the status 2 of a
// wrong command line; a folder without any verse or sura file, or a set that is refused (the
// sentence says why; nothing is written then), is told once with the status 1. A set file is
// unpacked under `setWork` (the cache). The summary names each recitation ("Fîl sûresi (S1)")
// under what became of it: made, kept (the user's own recordings, replaced only with --force),
// skipped or failed, with the reason. Returns 0 when the import made recitations and nothing
// failed, 1 when it made none (own recordings kept do not count) or something failed.
int RunImportCommand(const QString &path, bool force, const RecitationLibrary &library, SoundModule &sound,
                     const QString &setWork, CommandStreams streams);

// The lists of what an import made, kept, skipped and could not make, each with its reason.
void PrintImportSummary(const ImportReport &report, QTextStream &out);

// The reporter of a command's progress: on a terminal one line rewritten in place, elsewhere nothing.
JobControl::Reporter ProgressLine(CommandStreams streams);
