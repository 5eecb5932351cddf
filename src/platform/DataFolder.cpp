#include "DataFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {

QString Below(const QString &root, const QString &path)
{
    // Clean, so that a root of "." gives the plain relative path "res/k1.jpg".
    return QDir::cleanPath(root + QLatin1Char('/') + path);
}

} // namespace

DataFolder::DataFolder(QString root) : RootPath(std::move(root)) {}

DataFolder DataFolder::Find(const QString &programFolder, const QString &installedFolder)
{
    const QDir program(programFolder);
    for (const QLatin1String data : {QLatin1String("res"), QLatin1String("SES")})
        if (QFileInfo(program.filePath(data)).isDir())
            return DataFolder(QDir::cleanPath(program.absolutePath()));
    return DataFolder(QDir::cleanPath(program.absoluteFilePath(installedFolder)));
}

DataFolder DataFolder::OfThisProgram()
{
    const QString chosen = qEnvironmentVariable("VELOR_DATA_DIR");
    if (!chosen.isEmpty())
        return DataFolder(chosen);
    return Find(QCoreApplication::applicationDirPath(), QStringLiteral(VELOR_DATA_FROM_PROGRAM));
}

QString DataFolder::Picture(const QString &baseName) const
{
    return Below(RootPath, QStringLiteral("res/") + baseName + QStringLiteral(".jpg"));
}

QString DataFolder::Recitations() const { return Below(RootPath, QStringLiteral("SES")); }
