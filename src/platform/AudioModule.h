#pragma once

#include <QStringList>

class AudioBackend;

// Finds and loads the sound module (AudioBackend.h) on first use.
namespace AudioModule {

// The file name of the module.
QString FileName();

// Where the module is looked for, in order: the folder VELOR_AUDIO_MODULE_DIR names, when set
// (for development and tests), the program's own folder (an installed or staged program has it
// beside itself), the installed program's folder. Never a build tree: an installed program must
// not load a module left behind where it was built.
QStringList SearchFolders();

// Loads the module from the first of `folders` that holds a loadable one. Nothing when there is
// none: the log says so, once per call.
AudioBackend *LoadFrom(const QStringList &folders);

// The module of this run, loaded from SearchFolders() by the first call; later calls give the same
// answer. Nothing when it is missing: the program then has no sound.
AudioBackend *Backend();

} // namespace AudioModule
