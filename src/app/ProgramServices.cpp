/*
 * Works out where the current user's files lie and builds the services of a run from those
 * folders. OfThisUser only gathers paths; the constructor hands each service its own and then
 * passes the older settings files to the store.
 */
#include "ProgramServices.h"

#include "platform/ProgramModule.h"

#include <QStandardPaths>

namespace {

// The user's folders of the program lie under the desktop's own ($XDG_DATA_HOME,
// $XDG_CACHE_HOME, $XDG_CONFIG_HOME), where they were before the organization was named.
QString UserFolder(QStandardPaths::StandardLocation location, const QString &below)
{
    // The two parts are joined as plain text, so `below` has to begin with its own slash.
    return QStandardPaths::writableLocation(location) + below;
}

} // namespace

ProgramFolders ProgramFolders::OfThisUser()
{
    return {DataFolder::OfThisProgram().Root(),
            UserFolder(QStandardPaths::GenericDataLocation, QStringLiteral("/velor/SES")),
            ProgramModule::SearchFolders(),
            SettingsStore::UserFile(),
            UserFolder(QStandardPaths::GenericCacheLocation, QStringLiteral("/velor/verses")),
            {UserFolder(QStandardPaths::GenericConfigLocation, QStringLiteral("/velor/vakitler.conf")),
             UserFolder(QStandardPaths::GenericConfigLocation, QStringLiteral("/Unknown Organization/velor.conf"))}};
}

// Members are built in the order the class declares them: DataRoot has to come before Library,
// which is given DataRoot.Recitations().
ProgramServices::ProgramServices(const ProgramFolders &folders)
    : DataRoot(folders.Data), Library(folders.OwnRecitations, DataRoot.Recitations()), SoundOfRun(folders.Modules),
      NetworkOfRun(folders.Modules), Store(folders.Settings), VerseCache{folders.VerseCache}
{
    for (const QString &older : folders.OlderSettings)
        Store.MoveIn(older);
}
