#pragma once

#include <QImage>
#include <QList>
#include <QString>

// Writes an image as an uncompressed 4-bit (16-colour) Windows bitmap, which Qt's own writer
// does not make. Every pixel takes the nearest colour of the given palette (at most 16
// entries; the rest are black). Returns false when the palette is too long or the file cannot
// be written.
bool WriteBmp4(const QImage &image, const QList<QRgb> &palette, const QString &path);

// A ramp of 16 colours from ink to paper, for anti-aliased drawing in two colours.
QList<QRgb> InkRamp(QRgb ink, QRgb paper);
