#pragma once

#include "knowledge/RecitationLibrary.h"
#include "platform/AudioModule.h"
#include "platform/DataFolder.h"
#include "platform/NetworkModule.h"
#include "platform/SettingsStore.h"
#include "recordings/download/DownloadSettings.h"

#include <QStringList>

// Where the services of a run find their files.
struct ProgramFolders {
    QString Data;             // res and SES
    QString OwnRecitations;   // the user's own recordings
    QStringList Modules;      // where the program's modules are looked for
    QString Settings;         // the settings file
    QString VerseCache;       // one folder of downloaded verses per reciter
    QStringList OlderSettings; // settings files of older runs, moved into Settings once

    // The running program's for its user: the data folder of the program (DataFolder),
    // $XDG_DATA_HOME/velor/SES, the program's module folders, ~/.config/velor/velor.conf (the
    // application's organization and name must be set before), $XDG_CACHE_HOME/velor/verses,
    // and the settings older runs kept in velor/vakitler.conf (the place) and
    // "Unknown Organization"/velor.conf (the microphone).
    static ProgramFolders OfThisUser();
};

// The services of a run, made once by start-up, or by the command that runs instead, and handed
// by reference to the windows and commands that use them: the data folder (res and SES), the
// recitations (the user's own beside the installed ones), the sound and network modules (each
// loaded when first needed), the program's settings and where downloaded verses are kept.
class ProgramServices {
public:
    explicit ProgramServices(const ProgramFolders &folders);
    ProgramServices(const ProgramServices &) = delete;
    ProgramServices &operator=(const ProgramServices &) = delete;

    const DataFolder &Data() const { return DataRoot; }
    const RecitationLibrary &Recitations() const { return Library; }
    SoundModule &Sound() { return SoundOfRun; }
    NetworkModule &Network() { return NetworkOfRun; }
    SettingsStore &Settings() { return Store; }
    const DownloadSettings &Downloads() const { return VerseCache; }

private:
    const DataFolder DataRoot;
    const RecitationLibrary Library;
    SoundModule SoundOfRun;
    NetworkModule NetworkOfRun;
    SettingsStore Store;
    const DownloadSettings VerseCache;
};
