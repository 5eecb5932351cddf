/*
 * Saves pictures as JPEG, BMP or PNG and reports success as a bool. Full-colour formats go
 * straight to QImageWriter, while the 8-bit ones first pass through ToIndexed, which counts
 * colours, picks a palette and maps each pixel to it. The BMP variants hand their indexed picture
 * to WriteIndexedBmp.
 */
#include "Output.h"

#include "BmpWriter.h"

#include <QHash>
#include <QImageWriter>

#include <algorithm>
#include <climits>

namespace {

bool write(const QImage &image, const QString &path, const char *format, int quality)
{
    QImageWriter writer(path, format);
    // A negative quality leaves the writer's own default in place.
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
    // The scans below read each row as an array of QRgb, which needs exactly this kind of 32-bit
    // layout.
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
        // Keeps the top five bits of each channel, 20 bits in all. Channel values 250 and 255 both
        // give 31, so near whites share a bucket.
        return quint32((qAlpha(c) >> 3) << 15 | (qRed(c) >> 3) << 10 | (qGreen(c) >> 3) << 5 | (qBlue(c) >> 3));
    };
    for (auto it = exact.cbegin(); it != exact.cend(); ++it) {
        Bucket &b = buckets[keyOf(it.key())];
        b.count += it.value();
        // QHash has no fixed iteration order. Settling equal counts by the smaller colour value
        // makes the winner independent of it.
        if (it.value() > b.bestCount || (it.value() == b.bestCount && it.key() < b.best)) {
            b.best = it.key();
            b.bestCount = it.value();
        }
    }
    QList<QPair<quint32, Bucket>> sorted;
    for (auto it = buckets.cbegin(); it != buckets.cend(); ++it)
        sorted.append({it.key(), it.value()});
    // Largest bucket first; the key breaks ties for the same reason as above, so the palette order
    // is repeatable.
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
    // Remembers the answer for each distinct colour, so the palette is searched once per colour
    // and not once per pixel.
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
                    // Alpha counts double: a difference of 10 in red and 5 in alpha gives 100 + 50
                    // = 150. On equal distance the earlier, more used entry stays.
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
    // Going through RGB32 drops transparency, so alpha plays no part in choosing the palette.
    return WriteIndexedBmp(ToIndexed(image.convertToFormat(QImage::Format_RGB32), 256), 8, path);
}

bool SaveBmp1(const QImage &image, const QString &path)
{
    const QImage grey = image.convertToFormat(QImage::Format_RGB32);
    QImage mono(grey.size(), QImage::Format_Mono);
    mono.setColorTable({qRgb(0, 0, 0), qRgb(255, 255, 255)});
    for (int y = 0; y < grey.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(grey.constScanLine(y));
        // Index 0 is black and 1 is white. Grey 127 turns black and 128 white; pure green has grey
        // 127 and so turns black.
        for (int x = 0; x < grey.width(); ++x)
            mono.setPixel(x, y, qGray(line[x]) < 128 ? 0 : 1);
    }
    return WriteIndexedBmp(mono, 1, path);
}

bool SavePng8(const QImage &image, const QString &path)
{
    return write(ToIndexed(image, 256), path, "png", -1);
}

bool SavePng(const QImage &image, const QString &path)
{
    return write(image, path, "png", -1);
}
