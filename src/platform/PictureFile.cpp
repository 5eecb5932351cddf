#include "PictureFile.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>

namespace {

constexpr char MarkerStart = '\xFF';
constexpr uchar StartOfImage = 0xD8;
constexpr uchar EndOfImage = 0xD9;
constexpr uchar StartOfScan = 0xDA;

bool IsStandaloneMarker(uchar marker) { return marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7); }

QImage ReadJpeg(const QByteArray &data, const QRect &source, QSize size)
{
    QBuffer buffer;
    buffer.setData(data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "jpeg");
    // Only the JPEG reader: guessing would load every image plugin to ask each in turn.
    reader.setAutoDetectImageFormat(false);
    if (!source.isNull())
        reader.setClipRect(source);
    if (!size.isEmpty())
        reader.setScaledSize(size);
    return reader.read();
}

} // namespace

bool IsCompleteJpeg(const QByteArray &bytes)
{
    const auto at = [&bytes](qsizetype i) { return static_cast<uchar>(bytes[i]); };
    if (bytes.size() < 4 || bytes[0] != MarkerStart || at(1) != StartOfImage)
        return false;
    qsizetype pos = 2;
    while (pos + 1 < bytes.size()) {
        if (bytes[pos] != MarkerStart)
            return false;
        const uchar marker = at(pos + 1);
        if (marker == 0xFF) {
            ++pos; // fill byte before a marker
            continue;
        }
        if (IsStandaloneMarker(marker)) {
            pos += 2;
            continue;
        }
        if (marker == EndOfImage || pos + 3 >= bytes.size())
            return false;
        const qsizetype length = (at(pos + 2) << 8) | at(pos + 3);
        const qsizetype next = pos + 2 + length;
        if (length < 2 || next > bytes.size())
            return false;
        // Inside the compressed data a 0xFF byte is always followed by 0x00 or a restart marker,
        // so the end-of-image marker after the first scan is the true end of the picture.
        if (marker == StartOfScan)
            return bytes.indexOf(QByteArrayView("\xFF\xD9", 2), next) >= 0;
        pos = next;
    }
    return false;
}

QSize ShownSize(QSize picture, QSize box)
{
    if (picture.width() <= box.width() && picture.height() <= box.height())
        return picture;
    return picture.scaled(box, Qt::KeepAspectRatio).expandedTo(QSize(1, 1));
}

bool JpegFile::Read(const QString &path)
{
    *this = {};
    // A pipe, a device or a folder named like a picture is never opened: opening a pipe waits
    // for a writer, and a device may never end. The read is bounded too, in case the file grew.
    const QFileInfo info(path);
    if (!info.isFile() || info.size() > MaxBytes)
        return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QByteArray bytes = file.read(MaxBytes + 1);
    if (bytes.size() > MaxBytes)
        return false;
    // The read reserved room for the bound: a picture kept for the run keeps only its bytes.
    bytes.squeeze();
    return Assign(std::move(bytes));
}

bool JpegFile::Assign(QByteArray bytes)
{
    *this = {};
    if (!IsCompleteJpeg(bytes))
        return false;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "jpeg");
    reader.setAutoDetectImageFormat(false);
    const QSize size = reader.canRead() ? reader.size() : QSize();
    if (!size.isValid() || size.isEmpty() || size.width() > MaxSide || size.height() > MaxSide)
        return false;
    Declared = size;
    Data = std::move(bytes);
    return true;
}

QImage JpegFile::DecodeToFit(QSize box, qreal devicePixelRatio) const
{
    if (IsEmpty())
        return {};
    const QSize shown = ShownSize(Declared, box);
    const QSize pixels = (QSizeF(shown) * devicePixelRatio).toSize().boundedTo(Declared);
    QImage image = ReadJpeg(Data, {}, pixels);
    if (!image.isNull())
        image.setDevicePixelRatio(qreal(pixels.width()) / shown.width());
    return image;
}

QImage JpegFile::DecodePart(const QRect &source) const
{
    if (IsEmpty())
        return {};
    const QRect part = source.intersected(QRect(QPoint(0, 0), Declared));
    if (part.isEmpty())
        return {};
    return ReadJpeg(Data, part, {});
}
