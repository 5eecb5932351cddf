#pragma once

#include <QStringList>

#include <mutex>

class AudioBackend;

// The sound module (AudioBackend.h) of a run: everything that needs libsndfile or the sound
// server. Start-up makes one and hands it to whatever plays, decodes, records or encodes; the
// module is loaded by the first call of Backend(), from whichever thread asks first.
class SoundModule {
public:
    // The module's file name.
    static QString FileName();

    // Looks for the module in `folders` (ProgramModule::SearchFolders() for the program's own).
    explicit SoundModule(QStringList folders);
    SoundModule(const SoundModule &) = delete;
    SoundModule &operator=(const SoundModule &) = delete;

    // The module, loaded by the first call; nothing when it is missing, and the log says so once:
    // the program then has no sound.
    AudioBackend *Backend();

private:
    const QStringList Folders;
    std::once_flag Loading;
    AudioBackend *Loaded = nullptr;
};
