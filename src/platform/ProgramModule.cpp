#include "ProgramModule.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>
#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcModules, "velor.modules", QtWarningMsg)

namespace ProgramModule {

QStringList SearchFolders()
{
    QStringList folders;
    const QString chosen = qEnvironmentVariable("VELOR_MODULE_DIR");
    if (!chosen.isEmpty())
        folders << chosen;
    if (QCoreApplication::instance())
        folders << QCoreApplication::applicationDirPath();
    folders << QStringLiteral(VELOR_MODULE_INSTALL_DIR);
    folders.removeDuplicates();
    return folders;
}

QFunctionPointer Load(const QString &fileName, const char *entry, const QStringList &folders)
{
    QStringList reasons;
    for (const QString &folder : folders) {
        const QString path = QDir(folder).filePath(fileName);
        if (!QFileInfo(path).isFile())
            continue;
        QLibrary library(path);
        if (const QFunctionPointer function = library.resolve(entry))
            return function;
        reasons << library.errorString();
    }
    qCWarning(lcModules).noquote() << "No module" << fileName << "in" << folders.join(QLatin1String(", "))
                                   << (reasons.isEmpty() ? QString() : QLatin1String("(") + reasons.join(QLatin1String("; ")) + QLatin1Char(')'));
    return nullptr;
}

} // namespace ProgramModule
