#pragma once

#include "knowledge/RecitationLibrary.h"
#include "platform/AudioModule.h"
#include "platform/DataFolder.h"
#include "platform/ProgramModule.h"
#include "platform/SettingsStore.h"

#include <QString>

// The services a test hands to the windows it makes, all in a folder of its own: `root` is the
// data folder (res/ and SES/), root/own holds the user's own recordings and root/velor.conf the
// settings. The sound module is the staged one the tests' environment names.
struct TestServices {
    explicit TestServices(const QString &root)
        : Data(root), Recitations(root + QStringLiteral("/own"), Data.Recitations()),
          Sound(ProgramModule::SearchFolders()), Settings(root + QStringLiteral("/velor.conf"))
    {
    }

    const DataFolder Data;
    const RecitationLibrary Recitations;
    SoundModule Sound;
    SettingsStore Settings;
};
