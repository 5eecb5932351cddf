#pragma once

#include "RecitationLibrary.h"
#include "VerseImport.h"

#include <QStringList>
#include <QTextStream>

// `--import-recitations DIR [--force]`: imports the Qur'anic recitations from DIR into the
// library's own folder, with a progress line and a summary on out. The arguments are those after
// the option's name. Returns the process's exit status: 0 when the import gave recitations and
// nothing failed, 1 when it did not, 2 for a wrong command line.
int RunImportCommand(const QStringList &arguments, const RecitationLibrary &library, QTextStream &out);

// The lists of what an import made, kept, skipped and could not make, each with its reason.
void PrintImportSummary(const ImportReport &report, QTextStream &out);
