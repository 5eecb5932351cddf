/*
 * Writes small images with WriteBmp4 and checks the file from two sides: its raw bytes for
 * signature, depth and exact size, then its pixels as Qt's own BMP reader decodes them. The round
 * trip runs once per data row and uses only palette colours, so the pixels must come back exactly.
 * A second test uses colours outside the palette, where only the nearest entry can come back.
 */
#include "Bmp4Writer.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

class TestBmp4Writer : public QObject {
    Q_OBJECT

private slots:
    void roundTripsThroughQtReader_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::newRow("odd width pads its rows") << 7 << 3;
        QTest::newRow("one pixel") << 1 << 1;
        QTest::newRow("text picture size") << 310 << 218;
    }

    void roundTripsThroughQtReader()
    {
        QFETCH(int, width);
        QFETCH(int, height);
        const QList<QRgb> palette = InkRamp(qRgb(0, 0, 64), qRgb(255, 255, 240));
        QImage image(width, height, QImage::Format_RGB32);
        // Each row starts three palette entries after the one above, so rows written in the wrong
        // order would not compare equal.
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                image.setPixel(x, y, palette[(x + 3 * y) % 16]);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("p.bmp"));
        QVERIFY(WriteBmp4(image, palette, path));

        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        QCOMPARE(bytes.left(2), QByteArray("BM"));
        QCOMPARE(int(quint8(bytes[28])), 4); // bits per pixel
        // Headers of 14 and 40 bytes, 16 palette entries of 4 bytes, then rows of two pixels per
        // byte rounded up to 4 bytes. Width 7 needs 4 bytes and no more, width 310 needs 155 and
        // takes 156; 7 by 3 gives 118 + 12 = 130.
        QCOMPARE(bytes.size(), 14 + 40 + 64 + ((width + 1) / 2 + 3) / 4 * 4 * height);

        const QImage back(path);
        QCOMPARE(back.size(), QSize(width, height));
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                QCOMPARE(back.pixel(x, y), image.pixel(x, y));
    }

    void mapsToTheNearestColourAndRejectsLongPalettes()
    {
        QImage image(2, 1, QImage::Format_RGB32);
        image.setPixel(0, 0, qRgb(10, 10, 10));
        image.setPixel(1, 0, qRgb(250, 240, 250));
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("p.bmp"));
        QVERIFY(WriteBmp4(image, {qRgb(0, 0, 0), qRgb(255, 255, 255)}, path));
        const QImage back(path);
        QCOMPARE(back.pixel(0, 0), qRgb(0, 0, 0));
        QCOMPARE(back.pixel(1, 0), qRgb(255, 255, 255));
        // A 4-bit index reaches 16 entries, so 17 is the shortest palette that must be refused.
        QVERIFY(!WriteBmp4(image, QList<QRgb>(17, qRgb(0, 0, 0)), path));
    }
};

QTEST_MAIN(TestBmp4Writer)
#include "tst_bmp4writer.moc"
