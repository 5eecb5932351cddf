#include "TestFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

TestFolder::TestFolder(Current current)
{
    if (current == Enter && Folder.isValid()) {
        Previous = QDir::currentPath();
        QDir::setCurrent(Folder.path());
    }
}

TestFolder::~TestFolder()
{
    // Leave the folder before it goes.
    if (!Previous.isEmpty())
        QDir::setCurrent(Previous);
}

bool TestFolder::Write(const QString &relative, const QByteArray &bytes) const
{
    return WriteFile(FilePath(relative), bytes);
}

bool WriteFile(const QString &path, const QByteArray &bytes)
{
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return false;
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.flush();
}

QByteArray ReadFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
