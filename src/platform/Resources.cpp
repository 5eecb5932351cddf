#include "Resources.h"

#include <QFile>
#include <QImageReader>

QImage LoadBitmapResource(const QString &name)
{
    for (const char *format : {"bmp", "png"}) {
        const QString path = QStringLiteral(":/bitmaps/") + name + u'.' + QLatin1String(format);
        if (!QFile::exists(path))
            continue;
        // Read in the format the name gives, by Qt's built-in reader: letting it guess would load
        // every image plugin to ask each, which costs the start-up a few milliseconds.
        QImageReader reader(path, format);
        reader.setAutoDetectImageFormat(false);
        return reader.read();
    }
    return {};
}
