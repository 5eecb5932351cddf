#include "Bmp4Writer.h"

#include "BmpWriter.h"

#include <climits>

namespace {

int nearestIndex(QRgb c, const QList<QRgb> &palette)
{
    int best = 0;
    int bestDistance = INT_MAX;
    for (int i = 0; i < palette.size(); ++i) {
        const int dr = qRed(c) - qRed(palette[i]);
        const int dg = qGreen(c) - qGreen(palette[i]);
        const int db = qBlue(c) - qBlue(palette[i]);
        const int d = dr * dr + dg * dg + db * db;
        if (d < bestDistance) {
            bestDistance = d;
            best = i;
        }
    }
    return best;
}

} // namespace

bool WriteBmp4(const QImage &image, const QList<QRgb> &palette, const QString &path)
{
    if (palette.isEmpty() || palette.size() > 16 || image.isNull())
        return false;
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    QImage indexed(rgb.size(), QImage::Format_Indexed8);
    indexed.setColorTable(palette);
    for (int y = 0; y < rgb.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(rgb.constScanLine(y));
        uchar *dst = indexed.scanLine(y);
        for (int x = 0; x < rgb.width(); ++x)
            dst[x] = uchar(nearestIndex(line[x], palette));
    }
    return WriteIndexedBmp(indexed, 4, path);
}

QList<QRgb> InkRamp(QRgb ink, QRgb paper)
{
    QList<QRgb> ramp;
    for (int i = 0; i < 16; ++i) {
        auto mix = [i](int a, int b) { return (a * (15 - i) + b * i + 7) / 15; };
        ramp.append(qRgb(mix(qRed(ink), qRed(paper)), mix(qGreen(ink), qGreen(paper)),
                         mix(qBlue(ink), qBlue(paper))));
    }
    return ramp;
}
