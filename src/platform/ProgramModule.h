#pragma once

#include <QFunctionPointer>
#include <QLoggingCategory>
#include <QStringList>

// Which module was looked for where, and why none could be loaded.
Q_DECLARE_LOGGING_CATEGORY(lcModules)

// The program's own modules: libraries that lie beside the program (staged or installed) and are
// loaded the first time they are needed, so that a start maps none of the libraries they use.
namespace ProgramModule {

// Where the modules are looked for, in order: the folder VELOR_MODULE_DIR names, when set (for
// development and tests), the program's own folder (an installed or staged program has them
// beside itself), the installed program's folder. Never a build tree: an installed program must
// not load a module left behind where it was built.
QStringList SearchFolders();

// The function `entry` of the module file `fileName` in the first of `folders` that holds a
// loadable one; nothing when none does, and the log says why, once per call. A loaded module is
// never unloaded: what it made may live until the program ends.
QFunctionPointer Load(const QString &fileName, const char *entry, const QStringList &folders);

} // namespace ProgramModule
