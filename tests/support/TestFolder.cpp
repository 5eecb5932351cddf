/*
 * Writes and reads whole files by path; the class's own writer only resolves the relative path
 * first.
 */
#include "TestFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

bool TestFolder::Write(const QString &relative, const QByteArray &bytes) const
{
    return WriteFile(FilePath(relative), bytes);
}

bool WriteFile(const QString &path, const QByteArray &bytes)
{
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return false;
    QFile file(path);
    // Flushing brings out errors that buffering would otherwise hide until the file closes.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.flush();
}

QByteArray ReadFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
