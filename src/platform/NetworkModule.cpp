#include "NetworkModule.h"

#include "NetworkBackend.h"
#include "ProgramModule.h"

#include <utility>

QString NetworkModule::FileName() { return QStringLiteral(VELOR_NETWORK_MODULE_FILE); }

NetworkModule::NetworkModule(QStringList folders) : Folders(std::move(folders)) {}

NetworkBackend *NetworkModule::Backend()
{
    std::call_once(Loading, [this] {
        const auto entry = reinterpret_cast<NetworkBackendEntryFunction>(ProgramModule::Load(FileName(), NetworkBackendEntry, Folders));
        Loaded = entry ? entry() : nullptr;
        if (!Loaded)
            qCWarning(lcModules) << "No network module: nothing can be downloaded";
    });
    return Loaded;
}
