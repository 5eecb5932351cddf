#include "FontLook.h"

QFont MakeFont(const FontLook &look)
{
    QFont font(QFont::substitute(QString::fromUtf16(look.family)));
    font.setPixelSize(look.pixels);
    font.setBold(look.bold);
    font.setItalic(look.italic);
    return font;
}
