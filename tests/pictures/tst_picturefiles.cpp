/*
 * Writes sound, damaged and oversized pictures into temporary folders and checks what
 * PrayerPictures::Load, DrawThumbnail and JpegFile make of them. The helpers build JPEG bytes in
 * memory, by QImageWriter or by hand; MakeBadFile then turns one kind of damage into a file on
 * disk, and the test slots compare the outcome. The warnings counter is shared by the message
 * handler and the test, so it has to be zeroed before a load and the former handler put back
 * afterwards.
 */
#include "platform/DataFolder.h"
#include "platform/PictureFile.h"
#include "shell/Thumbnails.h"
#include "knowledge/PrayerPictures.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QImageWriter>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

#include <sys/stat.h>

using namespace Qt::StringLiterals;

// Picture files in "res" that are not what they claim: each must cost one beep and leave its
// slot blank, at once, without a word on stderr; and large real pictures are decoded only at
// the size they are shown.
namespace {

// The pattern changes from pixel to pixel, pixel (10, 20) being (70, 100, 200), so the compressed
// data is long against the headers and a cut at six tenths falls inside it.
QByteArray PhotoJpeg(QSize size, bool progressive = false)
{
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            image.setPixel(x, y, qRgb((x * 7) % 256, (y * 5) % 256, (x * y) % 256));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setProgressiveScanWrite(progressive);
    writer.write(image);
    return bytes;
}

void AppendSegment(QByteArray &bytes, uchar marker, const QByteArray &body)
{
    bytes += char(0xFF);
    bytes += char(marker);
    // The length is stored high byte first and counts its own two bytes but not the marker: the
    // 65-byte quantization body gives 67, written 00 43. A body may therefore have at most 65533
    // bytes.
    bytes += char((body.size() + 2) >> 8);
    bytes += char((body.size() + 2) & 0xFF);
    bytes += body;
}

// A real, even grey JPEG of any size in a few bytes per 256 pixels: one component whose every
// block has a zero DC difference and no AC terms, coded with one-bit Huffman codes, so the
// compressed data is all zero bits.
QByteArray FlatJpeg(QSize size)
{
    QByteArray bytes("\xFF\xD8", 2);
    AppendSegment(bytes, 0xDB, QByteArray(1, '\0') + QByteArray(64, '\1'));
    QByteArray frame(1, 8);
    frame += char(size.height() >> 8);
    frame += char(size.height() & 0xFF);
    frame += char(size.width() >> 8);
    frame += char(size.width() & 0xFF);
    // One component with id 1, sampling 1 x 1 and quantization table 0. The explicit length is
    // needed because a C string would end at the zero byte.
    frame += QByteArray("\x01\x01\x11\x00", 4);
    AppendSegment(bytes, 0xC0, frame);
    // The sixteen bytes count the codes of each length from 1 to 16 bits, so the table has a
    // single one-bit code, which is 0. Its one symbol, 0, means no difference in the DC table and
    // end of block in the AC table.
    QByteArray oneCode(16, '\0');
    oneCode[0] = 1;
    AppendSegment(bytes, 0xC4, QByteArray(1, '\x00') + oneCode + QByteArray(1, '\0'));
    AppendSegment(bytes, 0xC4, QByteArray(1, '\x10') + oneCode + QByteArray(1, '\0'));
    AppendSegment(bytes, 0xDA, QByteArray("\x01\x01\x00\x00\x3F\x00", 6));
    // Each 8 x 8 block takes two bits, and partly filled blocks at the edges count whole: 16 x
    // 8001 has 2 * 1001 = 2002 blocks, hence 4004 bits in 501 bytes. Even 20000 x 20000 comes to
    // only 1562500 bytes of picture data.
    const qint64 blocks = qint64((size.width() + 7) / 8) * ((size.height() + 7) / 8);
    bytes += QByteArray((blocks * 2 + 7) / 8, '\0');
    bytes += QByteArray("\xFF\xD9", 2);
    return bytes;
}

// The JPEG with another declared size written into its frame header.
QByteArray WithDeclaredSize(QByteArray bytes, QSize size)
{
    // FF C0 marks a baseline frame; without one the result is empty. Two marker bytes, two length
    // bytes and one precision byte precede the height, hence offsets 5 and 7.
    const qsizetype frame = bytes.indexOf(QByteArray("\xFF\xC0", 2));
    if (frame < 0)
        return {};
    qToBigEndian<quint16>(quint16(size.height()), bytes.data() + frame + 5);
    qToBigEndian<quint16>(quint16(size.width()), bytes.data() + frame + 7);
    return bytes;
}

int warnings = 0;
void CountWarnings(QtMsgType type, const QMessageLogContext &, const QString &)
{
    // Warnings, critical and fatal messages each add one. Nothing is passed on, so no message is
    // printed while this handler is installed.
    warnings += type != QtDebugMsg && type != QtInfoMsg;
}

// A data folder of the test's own; `Path` names a file in it.
class DataRoot {
public:
    QString Path(const QString &relative) const { return dir.filePath(relative); }
    DataFolder Data() const { return DataFolder(dir.path()); }

private:
    QTemporaryDir dir;
};

bool WriteFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

enum class Bad { Missing, Pipe, EndlessLink, Folder, Truncated, TruncatedProgressive, AbsurdHeader, HugeValid,
                 OverSizeLimit, PngNamedJpeg, RandomBytes, Empty };

// Makes `path` the bad file of the kind named.
bool MakeBadFile(Bad kind, const QString &path)
{
    switch (kind) {
    case Bad::Missing:
        return true;
    case Bad::Pipe:
        // Opening a pipe to read normally blocks until a writer opens it, so a loader that simply
        // opened the file would hang here.
        return mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
    case Bad::EndlessLink:
        return QFile::link(u"/dev/zero"_s, path);
    case Bad::Folder:
        return QDir().mkpath(path);
    case Bad::Truncated: {
        const QByteArray whole = PhotoJpeg(QSize(200, 323));
        return WriteFile(path, whole.left(whole.size() * 6 / 10));
    }
    case Bad::TruncatedProgressive: {
        const QByteArray whole = PhotoJpeg(QSize(200, 323), true);
        return WriteFile(path, whole.left(whole.size() * 6 / 10));
    }
    case Bad::AbsurdHeader:
        // Only the header lies; the data is still that of 200 x 323. At four bytes a pixel the
        // claimed size would need 3.6 GB.
        return WriteFile(path, WithDeclaredSize(PhotoJpeg(QSize(200, 323)), QSize(30000, 30000)));
    case Bad::HugeValid:
        return WriteFile(path, FlatJpeg(QSize(20000, 20000)));
    case Bad::OverSizeLimit: {
        // A real picture padded past the limit after its end, as a sparse file.
        QFile file(path);
        // WriteFile has closed its own handle before the resize, which `&&` keeps second; growing
        // the file leaves the picture at its front intact.
        return WriteFile(path, PhotoJpeg(QSize(200, 323))) && file.resize(JpegFile::MaxBytes + 1);
    }
    case Bad::PngNamedJpeg: {
        QImage image(200, 323, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        return image.save(path, "PNG");
    }
    case Bad::RandomBytes: {
        QByteArray noise(4096, '\0');
        // A formula instead of a random source gives the same bytes on each run. They stay within
        // 0 to 250, starting with 13, so the byte FF that opens JPEG markers never occurs.
        for (int i = 0; i < noise.size(); ++i)
            noise[i] = char((i * 7919 + 13) % 251);
        return WriteFile(path, noise);
    }
    case Bad::Empty:
        return WriteFile(path, {});
    }
    return false;
}

constexpr int KibleSlot = 54;

} // namespace

class TestPictureFiles : public QObject {
    Q_OBJECT

private slots:
    void badFileCostsOneBeepAndABlankSlot_data()
    {
        QTest::addColumn<Bad>("kind");
        QTest::newRow("missing") << Bad::Missing;
        QTest::newRow("named pipe") << Bad::Pipe;
        QTest::newRow("link to an endless device") << Bad::EndlessLink;
        QTest::newRow("folder") << Bad::Folder;
        QTest::newRow("cut short") << Bad::Truncated;
        QTest::newRow("progressive, cut short") << Bad::TruncatedProgressive;
        QTest::newRow("header claims 30000 x 30000") << Bad::AbsurdHeader;
        QTest::newRow("real picture of 20000 x 20000") << Bad::HugeValid;
        QTest::newRow("larger than 16 MB") << Bad::OverSizeLimit;
        QTest::newRow("PNG named .jpg") << Bad::PngNamedJpeg;
        QTest::newRow("random bytes") << Bad::RandomBytes;
        QTest::newRow("empty") << Bad::Empty;
    }

    void badFileCostsOneBeepAndABlankSlot()
    {
        QFETCH(Bad, kind);
        const DataRoot dir;
        QVERIFY(QDir().mkpath(dir.Path(u"res"_s)));
        const QByteArray good = PhotoJpeg(QSize(200, 323));
        for (int slot = 1; slot <= PrayerPictureCount; ++slot) {
            const QString path = dir.Path(u"res/"_s + QLatin1String(PrayerPictureNames[std::size_t(slot)]) + u".jpg"_s);
            // Text slots get no file, and the count of 1 below requires that they are not reported
            // missing. The Kible slot is left for MakeBadFile.
            QVERIFY(IsTextPictureSlot(slot) || slot == KibleSlot || WriteFile(path, good));
        }
        QVERIFY(MakeBadFile(kind, dir.Path(u"res/KIBLE.jpg"_s)));

        warnings = 0;
        // Between here and the restoring call stands no QVERIFY or QCOMPARE: a failed one returns
        // from the test and would leave the counting handler installed.
        const QtMessageHandler previous = qInstallMessageHandler(CountWarnings);
        QElapsedTimer clock;
        clock.start();
        PrayerPictures pictures;
        const int missing = pictures.Load(dir.Data());
        const QImage kible = pictures.PrayerJpegs[KibleSlot].Image();
        const QImage thumbnail = DrawThumbnail(dir.Path(u"res/KIBLE.jpg"_s), QSize(57, 50), ManThumbnailLeft);
        const qint64 elapsed = clock.elapsed();
        qInstallMessageHandler(previous);
        qInfo("loading the pictures and drawing the thumbnail took %lld ms", elapsed);

        QCOMPARE(missing, 1);
        QVERIFY(pictures.PrayerJpegs[KibleSlot].IsEmpty());
        QVERIFY(kible.isNull());
        QVERIFY(thumbnail.isNull());
        QVERIFY(!pictures.PrayerJpegs[1].IsEmpty());
        QCOMPARE(warnings, 0);
        // Only bounds a hang: loading 26 small pictures takes milliseconds.
        QVERIFY2(elapsed < 5000, qPrintable(QString::number(elapsed)));
    }

    void picturesAreDecodedAtTheSizeShown_data()
    {
        QTest::addColumn<QSize>("picture");
        QTest::addColumn<QSize>("box");
        QTest::addColumn<qreal>("ratio");
        QTest::addColumn<QSize>("pixels");
        QTest::addColumn<QSizeF>("shown");
        QTest::newRow("fits: its own size") << QSize(200, 323) << PostureBox << 1.0 << QSize(200, 323) << QSizeF(200, 323);
        QTest::newRow("fits, dense screen: no more pixels than it has")
            << QSize(200, 323) << PostureBox << 2.0 << QSize(200, 323) << QSizeF(200, 323);
        QTest::newRow("largest allowed, posture") << QSize(8000, 8000) << PostureBox << 1.0 << QSize(240, 240) << QSizeF(240, 240);
        // On a dense screen the pixels double while the shown size stays: 480 pixels at ratio 2
        // cover 240 units.
        QTest::newRow("largest allowed, dense screen")
            << QSize(8000, 8000) << PostureBox << 2.0 << QSize(480, 480) << QSizeF(240, 240);
        // Width is the limit: 6000 shrinks to 174, and 1000 * 174 / 6000 gives 29.
        QTest::newRow("wide, close-up") << QSize(6000, 1000) << CloseUpBox << 1.0 << QSize(174, 29) << QSizeF(174, 29);
    }

    void picturesAreDecodedAtTheSizeShown()
    {
        QFETCH(QSize, picture);
        QFETCH(QSize, box);
        QFETCH(qreal, ratio);
        QFETCH(QSize, pixels);
        QFETCH(QSizeF, shown);
        JpegFile file;
        QVERIFY(file.Assign(FlatJpeg(picture)));
        QCOMPARE(file.Size(), picture);
        const QImage image = file.DecodeToFit(box, ratio);
        QCOMPARE(image.size(), pixels);
        QCOMPARE(image.deviceIndependentSize(), shown);
        // Zero DC coefficients decode to the middle of the 8-bit range, so grey 128 shows that
        // picture data was really decoded.
        QCOMPARE(qGray(image.pixel(pixels.width() / 2, pixels.height() / 2)), 128);
    }

    void largestThumbnailDecodesOnlyWhatLandsOnItsCanvas()
    {
        const DataRoot dir;
        QVERIFY(WriteFile(dir.Path(u"big.jpg"_s), FlatJpeg(QSize(8000, 8000))));
        const QImage thumbnail = DrawThumbnail(dir.Path(u"big.jpg"_s), QSize(57, 50), ManThumbnailLeft, 2.0);
        QCOMPARE(thumbnail.size(), QSize(114, 100));
        // The grey picture reaches the canvas's far corner.
        QVERIFY(qAbs(qGray(thumbnail.pixel(113, 99)) - 128) <= 2);
    }

    void wholeFilesAreKept_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("kept");
        const QByteArray photo = PhotoJpeg(QSize(64, 48));
        QTest::newRow("baseline") << photo << true;
        QTest::newRow("progressive") << PhotoJpeg(QSize(64, 48), true) << true;
        QTest::newRow("bytes after its end") << photo + QByteArray(100, '\0') << true;
        QTest::newRow("last two bytes cut") << photo.chopped(2) << false;
        QTest::newRow("cut inside a header segment") << photo.left(30) << false;
        QTest::newRow("no start marker") << photo.mid(2) << false;
        QTest::newRow("widest allowed") << FlatJpeg(QSize(8000, 16)) << true;
        QTest::newRow("one pixel too wide") << FlatJpeg(QSize(8001, 16)) << false;
        QTest::newRow("one pixel too high") << FlatJpeg(QSize(16, 8001)) << false;
    }

    void wholeFilesAreKept()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, kept);
        JpegFile file;
        // Assign's answer and IsEmpty must agree: refused bytes leave the file empty.
        QCOMPARE(file.Assign(bytes), kept);
        QCOMPARE(file.IsEmpty(), !kept);
        if (kept)
            QVERIFY(!file.DecodeToFit(PostureBox, 1.0).isNull());
    }
};

QTEST_MAIN(TestPictureFiles)
#include "tst_picturefiles.moc"
