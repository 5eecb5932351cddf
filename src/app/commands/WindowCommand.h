#pragma once

#include "RunningCommand.h"
#include "recordingswindow/RecordingsWindow.h"

// `--recitations`: the recordings window alone, on the screen until it closes, which ends the
// command with the status 0.
CommandOutcome OpenRecordingsWindow(const RecitationLibrary &library, SoundModule &sound, NetworkModule &network, SettingsStore &settings,
                                    const DownloadSettings &downloads);

// The recordings window, open as a command.
class RecordingsWindowCommand : public RunningCommand {
    Q_OBJECT

public:
    RecordingsWindowCommand(const RecitationLibrary &library, SoundModule &sound, NetworkModule &network, SettingsStore &settings,
                            const DownloadSettings &downloads);

private:
    RecordingsWindow Window;
};
