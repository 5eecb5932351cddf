#pragma once

#include <QImage>
#include <QString>

// Writers with fixed settings, so that running the generator again gives the same bytes.

// Baseline JPEG at a fixed quality.
bool SaveJpeg(const QImage &image, const QString &path);
// 8 bits per pixel with a palette of the picture's own most used colours.
bool SaveBmp8(const QImage &image, const QString &path);
// 1 bit per pixel, black on white: every pixel darker than middle grey is black.
bool SaveBmp1(const QImage &image, const QString &path);
// PNG with at most 256 colours in a palette (alpha kept in the palette).
bool SavePng8(const QImage &image, const QString &path);
bool SavePng(const QImage &image, const QString &path);

// The picture in at most maxColours colours: the most used colours (counted at 5 bits per
// channel, alpha included) become the palette and every pixel takes the nearest of them.
QImage ToIndexed(const QImage &image, int maxColours);
