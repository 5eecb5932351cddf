#pragma once

#include "RunningCommand.h"
#include "recordings/download/DownloadSettings.h"
#include "recordings/download/RecitationDownload.h"

#include <QString>
#include <QTextStream>

class RecitationLibrary;
class NetworkModule;
class SoundModule;

// `--download-recitations ADDRESS [--force]`: fetches a set (a set file ….zip, or the folder of
// a set, which holds set.json) or a reciter's verse files (a folder of SSSVVV.mp3 files) into
// the cache and takes the recitations into the library's own folder, with a progress line on a
// terminal and one summary line per recitation. An address that is no http:// or https:// one is
// told on Err with the status 2 at once; otherwise the download goes on in the application's
// event loop and ends with the status 0 when every recitation the address gives was made or
// kept, 1 when not. What stopped it is said once. The recitations say they came from the set, or
// were downloaded from the reciter of that address, or from the address itself.
CommandOutcome StartDownloadCommand(const QString &address, bool force, const RecitationLibrary &library,
                                    SoundModule &sound, NetworkModule &network, const DownloadSettings &settings,
                                    CommandStreams streams);

// A download started from the command line: its progress as it goes, its summary when done.
class DownloadCommand : public RunningCommand {
    Q_OBJECT

public:
    DownloadCommand(const Reciter &reciter, bool force, const RecitationLibrary &library, SoundModule &sound, NetworkModule &network,
                    const DownloadSettings &settings, CommandStreams streams);

private:
    void ShowProgress(const JobProgress &progress);
    void Finish(const DownloadReport &report);

    RecitationDownload Download;
    QString OwnFolder;
    CommandStreams Streams;
    QString Stage;
};
