#pragma once

#include <QStringList>

#include <mutex>

class NetworkBackend;

// The network module (NetworkBackend.h) of a run: everything that needs Qt Network. Start-up
// makes one and hands it to whatever downloads; the module is loaded by the first call of
// Backend().
class NetworkModule {
public:
    // The module's file name.
    static QString FileName();

    // Looks for the module in `folders` (ProgramModule::SearchFolders() for the program's own).
    explicit NetworkModule(QStringList folders);
    NetworkModule(const NetworkModule &) = delete;
    NetworkModule &operator=(const NetworkModule &) = delete;

    // The module, loaded by the first call; nothing when it is missing or damaged, and the log
    // says so once: the program then downloads nothing.
    NetworkBackend *Backend();

private:
    const QStringList Folders;
    std::once_flag Loading;
    NetworkBackend *Loaded = nullptr;
};
