#pragma once

#include "RecitationLibrary.h"

#include <QStringList>
#include <QTextStream>

// `--import-recitations DIR [--force]`: imports the Qur'anic recitations from DIR into the
// library's own folder, with a progress line and a summary on out. The arguments are those after
// the option's name. The summary names each recitation ("Fîl sûresi (S1)") under what became of
// it: made, kept (the user's own recordings, replaced only with --force), skipped or failed, with
// the reason. Returns the process's exit status: 0 when the import made recitations and nothing
// failed, 1 when it made none (own recordings kept do not count) or something failed, 2 for a
// wrong command line.
int RunImportCommand(const QStringList &arguments, const RecitationLibrary &library, QTextStream &out);
