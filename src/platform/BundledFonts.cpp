#include "BundledFonts.h"

#include <QDir>
#include <QFont>
#include <QFontDatabase>

void RegisterBundledFonts()
{
    static bool registered = false;
    if (registered)
        return;
    registered = true;
    const QDir fonts(QStringLiteral(":/fonts"));
    for (const QString &file : fonts.entryList(QDir::Files))
        QFontDatabase::addApplicationFont(fonts.filePath(file));
    // Arial and Times New Roman are stood in for by their metric-compatible Liberation faces.
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif"));
}
