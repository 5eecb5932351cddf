/*
 * Checks the picture files the program ships against fixed sizes, depths, colours and shapes. The
 * slots read files from the source tree through sourcePath, or ask LoadBitmapResource for the
 * program's own resource, and bitmaps checks both. The glyph test rests on inkEdge, which leaves
 * out the columns that barColumns finds, so that a bar beside a triangle is not taken for its tip.
 * The last slot runs the drawing generator into a temporary folder and compares each file it makes
 * with the committed one.
 */
#include "platform/Resources.h"

#include <QDirIterator>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

QString sourcePath(const QString &relative)
{
    return QStringLiteral(VELOR_SOURCE_DIR "/") + relative;
}

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Width, height and bits per pixel from a Windows bitmap's header.
struct BmpHeader {
    int width = 0, height = 0, bits = 0;
};

BmpHeader bmpHeader(const QByteArray &bytes)
{
    // 54 bytes are the 14-byte file header and the 40-byte info header, so the reads at 18, 22 and
    // 28 stay in bounds. Anything shorter or unmarked gives zeros, which match no row of the
    // table.
    if (bytes.size() < 54 || !bytes.startsWith("BM"))
        return {};
    const auto *d = reinterpret_cast<const uchar *>(bytes.constData());
    // The height is signed: a bitmap stored top row first has a negative one and would fail the
    // size check.
    return {qFromLittleEndian<qint32>(d + 18), qFromLittleEndian<qint32>(d + 22), qFromLittleEndian<quint16>(d + 28)};
}

bool isInk(QRgb c)
{
    return qGray(c) < 200;
}

// The blue test catches pale blues too light for isInk: (200, 210, 240) has grey 211, but its blue
// exceeds its red by 40. The coordinates must lie in the image.
bool inked(const QImage &image, int x, int y)
{
    const QRgb c = image.pixel(x, y);
    return isInk(c) || qBlue(c) - qRed(c) > 30;
}

// The columns of a glyph that are inked in nearly every inked row: a bar beside a triangle.
QList<bool> barColumns(const QImage &image)
{
    int rows = 0;
    QList<int> count(image.width(), 0);
    for (int y = 0; y < image.height(); ++y) {
        bool any = false;
        for (int x = 0; x < image.width(); ++x)
            if (inked(image, x, y)) {
                ++count[x];
                any = true;
            }
        // Adds one per row with ink, so blank rows above and below the glyph do not count against
        // a bar.
        rows += any;
    }
    // A column is a bar if inked in at least nine tenths of the inked rows: of 14 rows, 13 suffice
    // (130 against 126) and 12 do not. In a blank image each column counts as a bar, since 0 >= 0,
    // and inkEdge then gives -1.
    QList<bool> bar(image.width());
    for (int x = 0; x < image.width(); ++x)
        bar[x] = count[x] * 10 >= rows * 9;
    return bar;
}

// The leftmost (or rightmost) column of a row inked outside any bar, or -1.
int inkEdge(const QImage &image, int y, bool fromLeft)
{
    const QList<bool> bar = barColumns(image);
    for (int i = 0; i < image.width(); ++i) {
        const int x = fromLeft ? i : image.width() - 1 - i;
        if (!bar[x] && inked(image, x, y))
            return x;
    }
    return -1;
}

} // namespace

class TestPictures : public QObject {
    Q_OBJECT

private slots:
    void bitmaps_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("bits");
        QTest::newRow("Kaaba") << u"KABE"_s << QSize(122, 115) << 8;
        QTest::newRow("declaration of faith") << u"TEVHID"_s << QSize(140, 55) << 4;
        QTest::newRow("tooth stick") << u"A1"_s << QSize(294, 214) << 1;
        QTest::newRow("hands") << u"A2"_s << QSize(450, 222) << 1;
        QTest::newRow("mouth and nose") << u"A3"_s << QSize(444, 207) << 1;
        QTest::newRow("face") << u"A4"_s << QSize(294, 204) << 1;
        QTest::newRow("arms") << u"A5"_s << QSize(449, 219) << 1;
        QTest::newRow("head") << u"A6"_s << QSize(442, 158) << 1;
        QTest::newRow("ears and nape") << u"A7"_s << QSize(450, 190) << 1;
        QTest::newRow("right foot") << u"A8"_s << QSize(250, 235) << 1;
        QTest::newRow("between the toes") << u"A9"_s << QSize(450, 176) << 1;
        QTest::newRow("walk back") << u"G_GERI"_s << QSize(20, 22) << 8;
        QTest::newRow("walk forward") << u"G_ILERI"_s << QSize(20, 22) << 8;
        QTest::newRow("walk run") << u"G_YURUT"_s << QSize(20, 22) << 8;
        QTest::newRow("ablution back") << u"A_GERI"_s << QSize(20, 20) << 4;
        QTest::newRow("ablution forward") << u"A_ILERI"_s << QSize(20, 20) << 4;
        QTest::newRow("play") << u"CL_MPPLAY"_s << QSize(12, 13) << 8;
    }

    // The file has the fixed size and depth, and the program finds it among its resources.
    void bitmaps()
    {
        QFETCH(QString, name);
        QFETCH(QSize, size);
        QFETCH(int, bits);
        // The depth is taken from the file's own header because QImage has no 4-bit format and
        // would hide a wrong one.
        const BmpHeader header = bmpHeader(readAll(sourcePath(u"assets/pictures/"_s + name + u".bmp"_s)));
        QCOMPARE(QSize(header.width, header.height), size);
        QCOMPARE(header.bits, bits);
        const QImage resource = LoadBitmapResource(name);
        QCOMPARE(resource.size(), size);
    }

    void mainIconIsA256ColourPng()
    {
        const QByteArray bytes = readAll(sourcePath(u"assets/pictures/MAINICON.png"_s));
        QVERIFY(bytes.startsWith("\x89PNG"));
        // Byte 25 follows the 8-byte signature, 8 bytes of chunk length and type, 4 each of width
        // and height, and the bit depth at 24.
        QCOMPARE(int(uchar(bytes[25])), 3); // colour type: palette
        const QImage icon = LoadBitmapResource(u"MAINICON"_s);
        QCOMPARE(icon.size(), QSize(32, 32));
        // colorCount is 0 for an image without a colour table, so the lower bound proves that the
        // palette is kept on loading.
        QVERIFY(icon.colorCount() > 0 && icon.colorCount() <= 256);
    }

    void desktopIcons_data()
    {
        QTest::addColumn<int>("size");
        for (int size : {16, 48, 64, 128, 256})
            QTest::addRow("%d pixels", size) << size;
    }

    void desktopIcons()
    {
        QFETCH(int, size);
        const QImage icon(sourcePath(u"assets/icons/velor-%1.png"_s.arg(size)));
        QCOMPARE(icon.size(), QSize(size, size));
        QVERIFY(icon.hasAlphaChannel());
        QCOMPARE(qAlpha(icon.pixel(0, 0)), 0); // rounded corners stay clear
        QCOMPARE(qAlpha(icon.pixel(size / 2, size / 2)), 255);
    }

    void scalableIcon()
    {
        const QByteArray svg = readAll(sourcePath(u"assets/icons/velor.svg"_s));
        QVERIFY(svg.startsWith("<?xml"));
        QVERIFY(svg.contains("<svg xmlns=\"http://www.w3.org/2000/svg\""));
        QVERIFY(svg.contains("viewBox=\"0 0 64 64\""));
        QVERIFY(svg.trimmed().endsWith("</svg>"));
    }

    void jpegs_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QSize>("bound");
        const QSize posture(240, 323);
        const QSize closeUp(174, 104);
        for (const char *name : {"TEKBIR", "KIRAAT", "RUKU", "KAVME", "SECDE", "CELSE", "SELAM1", "SELAM2", "DUA",
                                 "K1", "K2", "K3", "K4", "K5", "K6", "K7", "K8", "K9", "TSBH", "KIBLE"})
            QTest::newRow(name) << QString::fromLatin1(name) << posture;
        for (const char *name : {"TEKBIR2", "KIRAAT2", "K10", "CELSE2", "K11", "SECDE2"})
            QTest::newRow(name) << QString::fromLatin1(name) << closeUp;
    }

    // Every picture decodes and is shown whole in its image, which centres it unscaled.
    void jpegs()
    {
        QFETCH(QString, name);
        QFETCH(QSize, bound);
        const QString path = sourcePath(u"assets/res/"_s + name + u".jpg"_s);
        QVERIFY(readAll(path).startsWith("\xFF\xD8\xFF"));
        const QImage image(path);
        QVERIFY2(!image.isNull(), qPrintable(path));
        QVERIFY(image.width() <= bound.width() && image.height() <= bound.height());
        // Three quarters is the lower bound, rounded down: a posture is 180 to 240 wide and 242 to
        // 323 high, a close-up 130 to 174 by 78 to 104.
        QVERIFY(image.width() >= bound.width() * 3 / 4 && image.height() >= bound.height() * 3 / 4);
    }

    void thumbnails_data()
    {
        QTest::addColumn<QString>("thumb");
        QTest::addColumn<QString>("posture");
        QTest::addColumn<int>("left");
        QTest::addColumn<int>("width");
        QTest::newRow("man") << u"tekbir"_s << u"TEKBIR"_s << 0 << 57;
        // With left at -5 the scaled picture must reach 61 columns to cover 56, so it needs at
        // least 183 pixels before the division by three.
        QTest::newRow("woman") << u"k1"_s << u"K1"_s << -5 << 56;
    }

    // The main window draws a third of the picture at (left, -5) into an image of the given
    // width and 50 rows: the picture must cover it, and the figure's head and raised hands
    // must be in it.
    void thumbnails()
    {
        QFETCH(QString, thumb);
        QFETCH(QString, posture);
        QFETCH(int, left);
        QFETCH(int, width);
        const QByteArray bytes = readAll(sourcePath(u"assets/res/"_s + thumb + u".jpg"_s));
        QVERIFY(!bytes.isEmpty());
        QCOMPARE(bytes, readAll(sourcePath(u"assets/res/"_s + posture + u".jpg"_s)));
        const QImage picture = QImage::fromData(bytes);
        const int w = picture.width() / 3, h = picture.height() / 3;
        QVERIFY(left + w >= width);
        QVERIFY(h - 5 >= 50);

        // The skin of the head and the raised hands is in the upper part of the figure; all of
        // it must fall inside the cut.
        auto skin = [](QRgb c) { return qRed(c) > 200 && qGreen(c) > 150 && qBlue(c) < 190 && qRed(c) - qBlue(c) > 45; };
        QImage scaled(w, h, QImage::Format_RGB32);
        scaled.fill(Qt::white);
        // The painter is a temporary: it ends with this statement, so the drawing is finished
        // before pixels are read.
        QPainter(&scaled).drawImage(QRect(0, 0, w, h), picture);
        int upper = 0, inCut = 0;
        // Only the top two fifths are searched: for a picture 323 high, h is 107 and rows 0 to 41
        // are looked at.
        for (int y = 0; y < h * 2 / 5; ++y)
            for (int x = 0; x < w; ++x) {
                if (!skin(scaled.pixel(x, y)))
                    continue;
                ++upper;
                // Shifts the pixel into thumbnail coordinates; with left -5 and width 56, columns
                // 5 to 60 and rows 5 to 54 of the scaled picture are in the cut. The bool adds 0
                // or 1.
                inCut += x + left >= 0 && x + left < width && y - 5 >= 0 && y - 5 < 50;
            }
        // Needed before the share is judged: with no skin pixels found, 0 >= 0 would pass the next
        // check.
        QVERIFY2(upper >= 40, qPrintable(u"skin pixels of head and hands: %1"_s.arg(upper)));
        QVERIFY2(inCut * 100 >= upper * 95, qPrintable(u"%1 of %2 skin pixels in the cut"_s.arg(inCut).arg(upper)));
    }

    void ablutionDrawingsAreBlackLinesOnWhite_data()
    {
        QTest::addColumn<QString>("name");
        for (int i = 1; i <= 9; ++i)
            QTest::addRow("A%d", i) << u"A%1"_s.arg(i);
    }

    void ablutionDrawingsAreBlackLinesOnWhite()
    {
        QFETCH(QString, name);
        const QImage image = LoadBitmapResource(name);
        QCOMPARE(image.colorCount(), 2);
        qint64 black = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                black += qGray(image.pixel(x, y)) == 0;
        // Black must cover from 1 to 25 percent: of A1's 294 x 214 = 62916 pixels, 630 to 15729.
        const qint64 all = qint64(image.width()) * image.height();
        QVERIFY2(black * 100 >= all, "almost nothing drawn");
        QVERIFY2(black * 4 <= all, "not a line drawing");
        QCOMPARE(image.pixel(0, image.height() - 1), qRgb(255, 255, 255));
    }

    void glyphsPointTheirWay_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("pointsLeft");
        QTest::newRow("walk back") << u"G_GERI"_s << true;
        QTest::newRow("walk forward") << u"G_ILERI"_s << false;
        QTest::newRow("walk run") << u"G_YURUT"_s << false;
        QTest::newRow("ablution back") << u"A_GERI"_s << true;
        QTest::newRow("ablution forward") << u"A_ILERI"_s << false;
        QTest::newRow("play") << u"CL_MPPLAY"_s << false;
    }

    // A triangle's tip is its middle row: it reaches further toward where the glyph points
    // than the rows near its base corners (a bar beside the triangle does not count). The
    // bottom-left pixel, the key colour, is white.
    void glyphsPointTheirWay()
    {
        QFETCH(QString, name);
        QFETCH(bool, pointsLeft);
        const QImage image = LoadBitmapResource(name);
        QVERIFY(!image.isNull());
        QCOMPARE(image.pixel(0, image.height() - 1), qRgb(255, 255, 255));
        const int mid = image.height() / 2;
        int nearTop = 0;
        // Finds the first row with ink outside a bar. Stopping at mid ends the loop on an image
        // with none; the row after the one found is the one compared.
        while (nearTop < mid && inkEdge(image, nearTop, true) < 0)
            ++nearTop;
        nearTop += 1;
        // The tip must lie at least three columns further out: with a left edge of 4 in the middle
        // row, the one near the top must be 7 or more.
        if (pointsLeft)
            QVERIFY(inkEdge(image, mid, true) < inkEdge(image, nearTop, true) - 2);
        else
            QVERIFY(inkEdge(image, mid, false) > inkEdge(image, nearTop, false) + 2);
    }

    void ablutionTrianglesUseTheirColours_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("back") << u"A_GERI"_s;
        QTest::newRow("forward") << u"A_ILERI"_s;
    }

    void ablutionTrianglesUseTheirColours()
    {
        QFETCH(QString, name);
        const QImage image = LoadBitmapResource(name);
        QCOMPARE(image.pixel(10, 10), qRgb(184, 191, 249));
        bool outline = false;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                outline = outline || image.pixel(x, y) == qRgb(111, 131, 252);
        QVERIFY(outline);
        QCOMPARE(image.pixel(0, 0), qRgb(255, 255, 255));
    }

    // Running the generator again gives the committed files byte for byte.
    void generatorReproducesTheCommittedFiles()
    {
        QTemporaryDir out;
        QVERIFY(out.isValid());
        QProcess generator;
        generator.start(QStringLiteral(VELOR_DRAWINGS), {u"--out"_s, out.path()});
        // Also false if the program cannot start or takes more than two minutes. The exit code has
        // meaning only once it has finished.
        QVERIFY(generator.waitForFinished(120000));
        QCOMPARE(generator.exitCode(), 0);
        int compared = 0;
        QDirIterator it(out.path(), QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString made = it.next();
            const QString relative = QDir(out.path()).relativeFilePath(made);
            QVERIFY2(readAll(made) == readAll(sourcePath(relative)), qPrintable(relative + u" differs"_s));
            ++compared;
        }
        // Guards against a generator that writes too little, as the loop passes on an empty
        // folder. The 28 match the 26 JPEG rows and two thumbnails, 17 the bitmap rows, 1
        // MAINICON.png, and 6 the five PNG icons and the SVG.
        QVERIFY(compared >= 28 + 17 + 1 + 6);
    }
};

QTEST_MAIN(TestPictures)
#include "tst_pictures.moc"
