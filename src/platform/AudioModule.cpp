#include "AudioModule.h"

#include "AudioBackend.h"
#include "ProgramModule.h"
#include "SoundLog.h"

#include <utility>

QString SoundModule::FileName() { return QStringLiteral(VELOR_AUDIO_MODULE_FILE); }

SoundModule::SoundModule(QStringList folders) : Folders(std::move(folders)) {}

AudioBackend *SoundModule::Backend()
{
    std::call_once(Loading, [this] {
        const auto entry = reinterpret_cast<AudioBackendEntryFunction>(ProgramModule::Load(FileName(), AudioBackendEntry, Folders));
        Loaded = entry ? entry() : nullptr;
        if (!Loaded)
            qCWarning(lcSound) << "No sound module: recitations are not heard";
    });
    return Loaded;
}
