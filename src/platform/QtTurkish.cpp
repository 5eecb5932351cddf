#include "QtTurkish.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLoggingCategory>
#include <QTranslator>

bool InstallQtTurkishTranslations(QCoreApplication &app)
{
    // Owned by the application, so that it lives as long as the texts it translates.
    auto *translator = new QTranslator(&app);
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    if (!translator->load(QStringLiteral("qtbase_tr"), folder)) {
        qWarning().noquote() << "Qt's Turkish translations (qtbase_tr.qm) are not in" << folder;
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}
