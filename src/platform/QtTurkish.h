#pragma once

#include <QCoreApplication>

// Loads Qt's own Turkish translations (qtbase_tr.qm, from Qt's translations folder) into the
// application, so that what Qt itself writes is Turkish whatever the user's locale: the standard
// buttons of a message box ("Evet", "Hayır", "İptal"), the file dialog, the command line's
// parse errors. False, with a line in the log, when the translations are not installed: Qt then
// speaks English.
bool InstallQtTurkishTranslations(QCoreApplication &app);
