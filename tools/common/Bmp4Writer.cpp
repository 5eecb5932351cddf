#include "Bmp4Writer.h"

#include <QFile>
#include <QtEndian>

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
    const int width = rgb.width();
    const int height = rgb.height();
    const int rowBytes = ((width + 1) / 2 + 3) / 4 * 4;
    const quint32 dataOffset = 14 + 40 + 16 * 4;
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
    put16(out, 4);
    put32(out, 0); // uncompressed
    put32(out, imageBytes);
    put32(out, 3780); // 96 dots per inch
    put32(out, 3780);
    put32(out, 16);
    put32(out, 0);
    for (int i = 0; i < 16; ++i) {
        const QRgb c = i < palette.size() ? palette[i] : qRgb(0, 0, 0);
        out.append(char(qBlue(c)));
        out.append(char(qGreen(c)));
        out.append(char(qRed(c)));
        out.append(char(0));
    }
    for (int y = height - 1; y >= 0; --y) { // bottom-up rows
        QByteArray row(rowBytes, '\0');
        const auto *line = reinterpret_cast<const QRgb *>(rgb.constScanLine(y));
        for (int x = 0; x < width; ++x) {
            const int index = nearestIndex(line[x], palette);
            row[x / 2] = char(x % 2 == 0 ? index << 4 : (row[x / 2] | index));
        }
        out.append(row);
    }
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    return file.write(out) == out.size();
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
