#include "FontLook.h"

QFont MakeFont(const FontLook &look)
{
    QFont font(QFont::substitute(QString::fromUtf16(look.Family)));
    font.setPixelSize(look.Pixels);
    font.setBold(look.Bold);
    font.setItalic(look.Italic);
    return font;
}
