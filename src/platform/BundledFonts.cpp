#include "BundledFonts.h"

#include <QDir>
#include <QFont>
#include <QFontDatabase>
#include <QResource>

namespace {

// The font file's bytes; an uncompressed resource is used in place, without a copy.
QByteArray FontData(const QResource &font)
{
    if (font.compressionAlgorithm() == QResource::NoCompression)
        return QByteArray::fromRawData(reinterpret_cast<const char *>(font.data()), font.size());
    return font.uncompressedData();
}

}

void RegisterBundledFonts()
{
    static bool registered = false;
    if (registered)
        return;
    registered = true;
    const QDir fonts(QStringLiteral(":/fonts"));
    for (const QString &file : fonts.entryList(QDir::Files))
        QFontDatabase::addApplicationFontFromData(FontData(QResource(fonts.filePath(file))));
    // Arial and Times New Roman are stood in for by their metric-compatible Liberation faces.
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif"));
}
