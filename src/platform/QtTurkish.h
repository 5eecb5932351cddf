#pragma once

class QCoreApplication;

// Loads Qt's own Turkish translations (qtbase_tr.qm) into `app`, whatever the system's language,
// so that the standard buttons and dialogs (Evet, Hayır, the file dialog) speak the program's
// language. False, with a line in the log, when the translations are not installed.
bool InstallQtTurkishTranslations(QCoreApplication &app);
