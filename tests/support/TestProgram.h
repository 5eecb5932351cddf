#pragma once

#include "app/ProgramServices.h"
#include "platform/ProgramModule.h"

#include <QDir>

// Where the services of a program under test find their files: all in `root`, by default the
// folder the test runs in (res/ and SES/ there, the user's own recordings in own/, the settings
// in velor.conf, downloaded verses in cache/); the sound and network modules are the staged ones
// the tests' environment names.
inline ProgramFolders TestProgramFolders(const QString &root = QDir::currentPath())
{
    return {root, root + QStringLiteral("/own"), ProgramModule::SearchFolders(), root + QStringLiteral("/velor.conf"),
            root + QStringLiteral("/cache"), {}};
}
