#include "QtTurkish.h"

#include <QLibraryInfo>
#include <QLoggingCategory>
#include <QTranslator>

namespace {

Q_LOGGING_CATEGORY(lcTranslations, "velor.translations")

} // namespace

bool InstallQtTurkishTranslations(QCoreApplication &app)
{
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    // Owned by the application, which uses it until it ends.
    auto *translator = new QTranslator(&app);
    if (translator->load(QStringLiteral("qtbase_tr"), folder) && QCoreApplication::installTranslator(translator))
        return true;
    qCWarning(lcTranslations).noquote() << "No Turkish translations of Qt in" << folder << ": Qt's own texts stay English";
    delete translator;
    return false;
}
