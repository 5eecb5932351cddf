#pragma once

#include <QImage>
#include <QString>

// The Kaaba, the calligraphy of the declaration of faith, the button glyphs and the program's
// icon.

// Loads the Amiri face used by the calligraphy; false when it is not installed.
bool LoadDrawingFonts();

QImage DrawKabe();
QImage DrawTevhid();
QImage DrawStepGlyph(int kind); // 0 back, 1 forward, 2 run
QImage DrawPlayGlyph();
QImage DrawIcon(int size);
QString IconSvg();

// Writes all of them into the picture and icon folders.
bool WriteEmblems(const QString &pictures, const QString &icons);
