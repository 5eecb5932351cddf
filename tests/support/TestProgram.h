#pragma once

#include "app/ProgramServices.h"
#include "platform/ProgramModule.h"

#include <QDir>

// Where the services of a program under test find their files: res/ and SES/ in `data`, by
// default the folder the test runs in, and the user's files in `user`, by default there too
// (the own recordings in own/, the settings in velor.conf, downloaded verses in cache/); the
// sound and network modules are the staged ones the tests' environment names.
inline ProgramFolders TestProgramFolders(const QString &data = QDir::currentPath(), const QString &user = {})
{
    const QString home = user.isEmpty() ? data : user;
    return {data, home + QStringLiteral("/own"), ProgramModule::SearchFolders(), home + QStringLiteral("/velor.conf"),
            home + QStringLiteral("/cache"), {}};
}
