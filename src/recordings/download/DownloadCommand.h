#pragma once

#include "DownloadSettings.h"
#include "recordings/RecitationLibrary.h"

#include <QStringList>
#include <QTextStream>

// `--download-recitations BASE_URL [--force]`: fetches a reciter's verse files from BASE_URL (a
// folder of SSSVVV.mp3 files) into the cache and makes the Qur'anic recitations in the
// library's own folder, with a progress line and the same summary as the import. The arguments
// are those after the option's name. Returns the exit status: 0 when all 13 recitations were
// made or kept, 1 when not, 2 for a wrong command line. Runs the network's events itself, so it
// is called where no other event loop runs.
int RunDownloadCommand(const QStringList &arguments, const RecitationLibrary &library, const DownloadSettings &settings,
                       QTextStream &out);
