#include "Output.h"

#include <QFile>
#include <QHash>
#include <QtEndian>
#include <QImageWriter>

#include <algorithm>
#include <climits>

namespace {

void put16(QByteArray &out, quint16 v)
{
    char b[2];
    qToLittleEndian(v, b);
    out.append(b, 2);
}

void put32(QByteArray &out, quint32 v)
{
    char b[4];
    qToLittleEndian(v, b);
    out.append(b, 4);
}

// An uncompressed bottom-up Windows bitmap of 1 or 8 bits per pixel from an indexed image.
// Written here rather than by Qt, whose writer leaves the row padding unset, so that the
// same picture always gives the same bytes.
bool writeIndexedBmp(const QImage &indexed, int bits, const QString &path)
{
    const int width = indexed.width();
    const int height = indexed.height();
    const int colours = 1 << bits;
    const int rowBytes = (width * bits + 31) / 32 * 4;
    const quint32 dataOffset = quint32(14 + 40 + 4 * colours);
    const quint32 imageBytes = quint32(rowBytes * height);
    QByteArray out;
    out.append("BM", 2);
    put32(out, dataOffset + imageBytes);
    put32(out, 0);
    put32(out, dataOffset);
    put32(out, 40);
    put32(out, quint32(width));
    put32(out, quint32(height));
    put16(out, 1);
    put16(out, quint16(bits));
    put32(out, 0);
    put32(out, imageBytes);
    put32(out, 3780); // 96 dots per inch
    put32(out, 3780);
    put32(out, quint32(colours));
    put32(out, 0);
    const QList<QRgb> table = indexed.colorTable();
    for (int i = 0; i < colours; ++i) {
        const QRgb c = i < table.size() ? table[i] : qRgb(0, 0, 0);
        out.append(char(qBlue(c)));
        out.append(char(qGreen(c)));
        out.append(char(qRed(c)));
        out.append(char(0));
    }
    for (int y = height - 1; y >= 0; --y) {
        QByteArray row(rowBytes, '\0');
        for (int x = 0; x < width; ++x) {
            const int index = indexed.pixelIndex(x, y);
            if (bits == 8)
                row[x] = char(index);
            else if (index)
                row[x / 8] = char(row[x / 8] | (0x80 >> (x % 8)));
        }
        out.append(row);
    }
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(out) == out.size();
}

bool write(const QImage &image, const QString &path, const char *format, int quality)
{
    QImageWriter writer(path, format);
    if (quality >= 0)
        writer.setQuality(quality);
    return writer.write(image);
}

} // namespace

bool SaveJpeg(const QImage &image, const QString &path)
{
    return write(image.convertToFormat(QImage::Format_RGB32), path, "jpg", 92);
}

QImage ToIndexed(const QImage &image, int maxColours)
{
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    // Each bucket is represented by its most frequent exact colour, so that flat areas keep
    // their colour exactly (a white ground stays pure white).
    struct Bucket {
        qint64 count = 0;
        QRgb best = 0;
        qint64 bestCount = 0;
    };
    QHash<QRgb, qint64> exact;
    for (int y = 0; y < argb.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x)
            ++exact[line[x]];
    }
    QHash<quint32, Bucket> buckets;
    auto keyOf = [](QRgb c) {
        return quint32((qAlpha(c) >> 3) << 15 | (qRed(c) >> 3) << 10 | (qGreen(c) >> 3) << 5 | (qBlue(c) >> 3));
    };
    for (auto it = exact.cbegin(); it != exact.cend(); ++it) {
        Bucket &b = buckets[keyOf(it.key())];
        b.count += it.value();
        if (it.value() > b.bestCount || (it.value() == b.bestCount && it.key() < b.best)) {
            b.best = it.key();
            b.bestCount = it.value();
        }
    }
    QList<QPair<quint32, Bucket>> sorted;
    for (auto it = buckets.cbegin(); it != buckets.cend(); ++it)
        sorted.append({it.key(), it.value()});
    std::sort(sorted.begin(), sorted.end(), [](const auto &l, const auto &r) {
        return l.second.count != r.second.count ? l.second.count > r.second.count : l.first < r.first;
    });
    QList<QRgb> palette;
    for (const auto &[key, b] : sorted) {
        if (palette.size() >= maxColours)
            break;
        palette.append(b.best);
    }
    QImage out(argb.size(), QImage::Format_Indexed8);
    out.fill(0); // also the padding at the end of each row, which the writers copy
    out.setColorTable(palette);
    QHash<QRgb, int> nearest;
    for (int y = 0; y < argb.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(argb.constScanLine(y));
        uchar *dst = out.scanLine(y);
        for (int x = 0; x < argb.width(); ++x) {
            const QRgb c = line[x];
            auto found = nearest.constFind(c);
            if (found == nearest.constEnd()) {
                int best = 0;
                int bestDistance = INT_MAX;
                for (int i = 0; i < palette.size(); ++i) {
                    const int dr = qRed(c) - qRed(palette[i]);
                    const int dg = qGreen(c) - qGreen(palette[i]);
                    const int db = qBlue(c) - qBlue(palette[i]);
                    const int da = qAlpha(c) - qAlpha(palette[i]);
                    const int d = dr * dr + dg * dg + db * db + 2 * da * da;
                    if (d < bestDistance) {
                        bestDistance = d;
                        best = i;
                    }
                }
                found = nearest.insert(c, best);
            }
            dst[x] = uchar(found.value());
        }
    }
    return out;
}

bool SaveBmp8(const QImage &image, const QString &path)
{
    return writeIndexedBmp(ToIndexed(image.convertToFormat(QImage::Format_RGB32), 256), 8, path);
}

bool SaveBmp1(const QImage &image, const QString &path)
{
    const QImage grey = image.convertToFormat(QImage::Format_RGB32);
    QImage mono(grey.size(), QImage::Format_Mono);
    mono.setColorTable({qRgb(0, 0, 0), qRgb(255, 255, 255)});
    for (int y = 0; y < grey.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(grey.constScanLine(y));
        for (int x = 0; x < grey.width(); ++x)
            mono.setPixel(x, y, qGray(line[x]) < 128 ? 0 : 1);
    }
    return writeIndexedBmp(mono, 1, path);
}

bool SavePng8(const QImage &image, const QString &path)
{
    return write(ToIndexed(image, 256), path, "png", -1);
}

bool SavePng(const QImage &image, const QString &path)
{
    return write(image, path, "png", -1);
}
