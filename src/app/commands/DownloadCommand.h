#pragma once

#include "RunningCommand.h"
#include "recordings/download/DownloadSettings.h"
#include "recordings/download/RecitationDownload.h"

#include <QString>
#include <QTextStream>

class RecitationLibrary;
class NetworkModule;
class SoundModule;

// `--download-recitations BASE_URL [--force]`: fetches a reciter's verse files from BASE_URL (a
// folder of SSSVVV.mp3 files) into the cache and makes the Qur'anic recitations in the
// library's own folder, with a progress line and the same summary as the import on out. An
// address that is no http:// or https:// folder is told on err with the status 2 at once;
// otherwise the download goes on in the application's event loop and ends with the status 0 when
// all 13 recitations were made or kept, 1 when not. The recitations say they were downloaded
// from the reciter of that address, or from the address itself.
CommandOutcome StartDownloadCommand(const QString &address, bool force, const RecitationLibrary &library,
                                    SoundModule &sound, NetworkModule &network, const DownloadSettings &settings, QTextStream &out,
                                    QTextStream &err);

// A download started from the command line: its progress as it goes, its summary when done.
class DownloadCommand : public RunningCommand {
    Q_OBJECT

public:
    DownloadCommand(const Reciter &reciter, bool force, const RecitationLibrary &library, SoundModule &sound, NetworkModule &network,
                    const DownloadSettings &settings, QTextStream &out);

private:
    void ShowProgress(const JobProgress &progress);
    void Finish(const DownloadReport &report);

    RecitationDownload Download;
    QString OwnFolder;
    QTextStream &Out;
    QString Stage;
};
