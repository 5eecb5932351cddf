#pragma once

#include "RunningCommand.h"
#include "recordings/sets/SetManifest.h"

#include <QDate>
#include <QString>

class RecitationLibrary;
class SettingsStore;
class SoundModule;

// `--export-recitations PATH [--title T] [--reciter R] [--license L]`: writes the user's own
// recitations as a set, a folder, or one file when PATH ends in .zip; a relative PATH lies in the
// current folder. What is not given is what the recordings window's "Paylaş…" last used, else
// the title "VELOR okunuşları" and the user's name. A PATH that cannot take a set (a folder that
// is not empty and holds no set, a folder that is not there) is told once on Err with the status
// 2; nothing to share or a failed write, with the status 1, and nothing of the set left behind.
int RunExportCommand(const QString &path, const SetDetails &given, const RecitationLibrary &library, SoundModule &sound,
                     SettingsStore &settings, QDate today, CommandStreams streams);
