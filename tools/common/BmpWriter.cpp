#include "BmpWriter.h"

#include <QFile>
#include <QtEndian>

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

} // namespace

bool WriteIndexedBmp(const QImage &indexed, int bits, const QString &path)
{
    if ((bits != 1 && bits != 4 && bits != 8) || indexed.isNull())
        return false;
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
    put32(out, 0); // uncompressed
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
            // Pixels fill each byte from its most significant bit.
            const int index = indexed.pixelIndex(x, y) & (colours - 1);
            const int bit = x * bits;
            row[bit / 8] = char(row[bit / 8] | index << (8 - bits - bit % 8));
        }
        out.append(row);
    }
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(out) == out.size();
}
