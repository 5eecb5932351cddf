#include "Resources.h"

#include <QFile>

QImage LoadBitmapResource(const QString &name)
{
    for (const char *suffix : {".bmp", ".png"}) {
        const QString path = QStringLiteral(":/bitmaps/") + name + QLatin1String(suffix);
        if (QFile::exists(path))
            return QImage(path);
    }
    return {};
}
