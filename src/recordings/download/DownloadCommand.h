#pragma once

#include "DownloadSettings.h"
#include "knowledge/RecitationLibrary.h"

#include <QString>
#include <QTextStream>

class NetworkModule;
class SoundModule;

// `--download-recitations BASE_URL [--force]`: fetches a reciter's verse files from BASE_URL (a
// folder of SSSVVV.mp3 files) into the cache and makes the Qur'anic recitations in the
// library's own folder, with a progress line and the same summary as the import on out. An
// address that is no http:// or https:// folder is told on err. Returns the exit status: 0 when
// all 13 recitations were made or kept, 1 when not, 2 for a wrong address. Runs the
// application's event loop for the network, so it is called where no loop runs yet.
int RunDownloadCommand(const QString &address, bool force, const RecitationLibrary &library, SoundModule &sound,
                       NetworkModule &network, const DownloadSettings &settings, QTextStream &out, QTextStream &err);
