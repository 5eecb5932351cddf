#pragma once

#include <QByteArray>
#include <QImage>
#include <QRect>
#include <QSize>
#include <QString>

// A JPEG file beside the program, read so that no file can hang the program or cost more than
// a picture: only a regular file of at most MaxBytes is opened, it is read with that bound, and
// it is kept only when it is a whole JPEG (its scan ends with the end-of-image marker) whose
// declared size is at most MaxSide in each direction. Decoding is always at the size the
// picture is shown, so a large file never becomes a large image.
class JpegFile {
public:
    static constexpr qint64 MaxBytes = 16 * 1024 * 1024;
    static constexpr int MaxSide = 8000;

    // Reads and checks the file; false (and an empty picture) for anything else.
    bool Read(const QString &path);
    // Takes bytes already read, with the same checks.
    bool Assign(QByteArray bytes);

    bool IsEmpty() const { return Data.isEmpty(); }
    // The size the file declares.
    QSize Size() const { return Declared; }

    // The picture as shown in a box of `box` logical pixels (ShownSize) on a screen of the given
    // device pixel ratio, never in more pixels than the file has. A null image when decoding fails.
    QImage DecodeToFit(QSize box, qreal devicePixelRatio) const;
    // The part `source` of the picture, in its own pixels. Only the rows down to the part's
    // bottom are decoded, and only the part is kept.
    QImage DecodePart(const QRect &source) const;

private:
    QByteArray Data;
    QSize Declared;
};

// Whether `bytes` hold a JPEG whose markers are intact up to its first scan and whose data ends
// with the end-of-image marker: a file cut short has no such end.
bool IsCompleteJpeg(const QByteArray &bytes);

// The size a picture of `picture` pixels is shown at in a box of `box` logical pixels: its own
// size when it fits, else scaled down to fit with its proportions kept.
QSize ShownSize(QSize picture, QSize box);
