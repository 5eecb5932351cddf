#pragma once

#include <QImage>
#include <QString>

// A bitmap resource of the program by name (":/bitmaps/NAME.bmp" or ".png"). A name
// that is not there gives a null image: a missing resource is not an error.
QImage LoadBitmapResource(const QString &name);
