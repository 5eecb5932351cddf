#pragma once

#include <QImage>
#include <QString>

// Writes an indexed image as an uncompressed bottom-up Windows bitmap of 1, 4 or 8 bits per
// pixel, with the image's colour table padded with black to all 2^bits entries. Written here
// rather than by Qt, which has no 4-bit form and leaves the row padding unset, so that the same
// picture always gives the same bytes. Returns false for another depth, a null image or a file
// that cannot be written.
bool WriteIndexedBmp(const QImage &indexed, int bits, const QString &path);
