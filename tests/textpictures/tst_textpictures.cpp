/*
 * Checks the Arabic text pictures and the text entries that belong to them. One test reads each
 * bitmap twice, first its raw header and then the image as the program's loader returns it, to
 * check format, size and margins. The other rebuilds each Qur'anic entry from the verses in a JSON
 * source and compares it with the text file. Both read compiled-in resources, and the helpers
 * return empty values on failure, which the tests' comparisons then reject.
 */
#include "platform/Resources.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtEndian>
#include <QtTest>

namespace {

// The walkthrough shows text pictures centred in an image of this height.
constexpr int ShownHeight = 233;

// Maps the part of a line before its first tab to all that follows, later tabs included. Lines
// without a tab or with nothing before it are skipped, and of two lines with the same name the
// later wins.
QHash<QString, QString> arabicEntries()
{
    QHash<QString, QString> entries;
    QFile file(QStringLiteral(":/content/arabic.txt"));
    if (!file.open(QIODevice::ReadOnly))
        return entries;
    const QString content = QString::fromUtf8(file.readAll());
    for (const QString &line : content.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const qsizetype tab = line.indexOf(QLatin1Char('\t'));
        if (tab > 0)
            entries.insert(line.left(tab), line.mid(tab + 1));
    }
    return entries;
}

// Returns the first entry with this slot name. Without a match the object is empty, its sura reads
// as 0, and the caller's first comparison fails.
QJsonObject sourceEntry(const QString &slot)
{
    QFile file(QStringLiteral(":/test/quran-source.json"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QJsonArray entries = QJsonDocument::fromJson(file.readAll()).object().value(u"entries").toArray();
    for (const QJsonValue &entry : entries) {
        if (entry.toObject().value(u"slot").toString() == slot)
            return entry.toObject();
    }
    return {};
}

// Shifts each decimal digit to the block that starts at U+0660: 255 becomes U+0662 U+0665 U+0665.
// The number must not be negative, as digitValue() gives -1 for a minus sign.
QString arabicIndicNumber(int n)
{
    QString digits = QString::number(n);
    for (QChar &c : digits)
        c = QChar(0x0660 + c.digitValue());
    return digits;
}

// Only pure white counts as paper, so the faintest grey is ink; alpha is ignored.
bool isPaper(QRgb pixel)
{
    return qRed(pixel) == 255 && qGreen(pixel) == 255 && qBlue(pixel) == 255;
}

// True when every pixel of the rows [top, bottom) and columns [left, right) is paper.
bool blank(const QImage &image, int left, int top, int right, int bottom)
{
    // An empty range counts as blank, which the check of the hidden rows relies on.
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x)
            if (!isPaper(image.pixel(x, y)))
                return false;
    return true;
}

} // namespace

class TestTextPictures : public QObject {
    Q_OBJECT

private slots:
    void pictureIsAResourceOfItsSizeAndDepth_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QSize>("size");
        // Sizes are those of the single-size pictures; the test doubles them for the twins.
        const struct {
            const char *name;
            int width;
            int height;
        } pictures[] = {
            {"FATIHA", 310, 218},   {"FIL", 310, 177},      {"KUREYS", 310, 127},
            {"MAUN", 310, 177},     {"KEVSER", 310, 88},    {"KAFIRUN", 310, 118},
            {"NASR", 310, 124},     {"LEHEB", 310, 118},    {"IHLAS", 310, 127},
            {"FELAK", 310, 156},    {"NAS", 310, 147},      {"SUBHANEKE", 310, 94},
            {"AKURSI", 310, 251},   {"TAHIYYAT", 310, 147}, {"ASALLI", 310, 94},
            {"ABARIK", 310, 113},   {"RABBENA", 310, 91},   {"KUNUT1", 310, 130},
            {"KUNUT2", 310, 133},   {"TEKBIR_", 140, 62},   {"EUZU", 300, 48},
            {"RABBLK", 158, 54},    {"ESSELAMU", 252, 53},  {"SRAZM", 222, 51},
            {"SRALA", 220, 45},     {"AENTES", 300, 97},    {"SEMIA", 222, 54},
            {"TESBIH", 156, 174},   {"THLL", 284, 164},     {"ISTGFR", 181, 94},
            {"IKAMET", 212, 216},
        };
        for (const auto &slot : pictures)
            QTest::newRow(slot.name) << QString::fromLatin1(slot.name) << QSize(slot.width, slot.height);
    }

    // Each text picture and its double-size twin are uncompressed 16-colour bitmaps of the
    // slot's size, have their text in arabic.txt, and keep all ink off their edges (so no
    // letter is cut) and within the rows the walkthrough shows.
    void pictureIsAResourceOfItsSizeAndDepth()
    {
        QFETCH(QString, name);
        QFETCH(QSize, size);
        QVERIFY(!arabicEntries().value(name).isEmpty());
        for (int scale : {1, 2}) {
            const QString resource = scale == 1 ? name : name + QStringLiteral("@2x");
            QFile file(QStringLiteral(":/bitmaps/%1.bmp").arg(resource));
            QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(resource));
            // The 14-byte file header and the 40-byte info header of a BMP, read raw because a
            // loaded image no longer tells how the file was stored.
            const QByteArray header = file.read(54);
            QCOMPARE(header.left(2), QByteArray("BM"));
            QCOMPARE(qFromLittleEndian<qint32>(header.constData() + 18), size.width() * scale);
            // The height is signed, and a bitmap stored top row first has a negative one, so this
            // also demands the usual bottom-up order.
            QCOMPARE(qFromLittleEndian<qint32>(header.constData() + 22), size.height() * scale);
            // Four bits a pixel make 16 colours; the field after it is the compression, where 0
            // means none.
            QCOMPARE(qFromLittleEndian<quint16>(header.constData() + 28), quint16(4));
            QCOMPARE(qFromLittleEndian<quint32>(header.constData() + 30), quint32(0));

            const QImage image = LoadBitmapResource(resource);
            QCOMPARE(image.size(), size * scale);
            // With a ratio of 2 the twin is drawn at the slot's size, only sharper.
            QCOMPARE(image.devicePixelRatio(), qreal(scale));
            const int w = image.width();
            const int h = image.height();
            // Two pixels at single size and four in the twin, the same margin on screen.
            const int edge = 2 * scale;
            // Must be checked separately, since an all-white picture would pass every margin check
            // below.
            QVERIFY2(!blank(image, 0, 0, w, h), "the picture has no ink");
            QVERIFY2(blank(image, 0, 0, w, edge) && blank(image, 0, h - edge, w, h)
                         && blank(image, 0, 0, edge, h) && blank(image, w - edge, 0, w, h),
                     "ink touches the edge");
            // Half of the excess height is cut at the top and half at the bottom. AKURSI is 251
            // high: 251 - 233 = 18, so 9 rows at each end, or 18 in the twin. Pictures no higher
            // than 233 give 0, and the check passes on empty ranges.
            const int hidden = std::max(0, size.height() - ShownHeight) / 2 * scale;
            QVERIFY2(blank(image, 0, 0, w, hidden) && blank(image, 0, h - hidden, w, h),
                     "ink in the rows the walkthrough does not show");
        }
    }

    void quranicEntryEqualsTheSource_data()
    {
        QTest::addColumn<QString>("slot");
        QTest::addColumn<int>("sura");
        QTest::addColumn<int>("firstVerse");
        QTest::addColumn<int>("lastVerse");
        QTest::addColumn<bool>("verseMarks");
        QTest::newRow("Fatiha with the besmele as its first verse") << "FATIHA" << 1 << 1 << 7 << true;
        QTest::newRow("Fil") << "FIL" << 105 << 1 << 5 << true;
        QTest::newRow("Kureys") << "KUREYS" << 106 << 1 << 4 << true;
        QTest::newRow("Maun") << "MAUN" << 107 << 1 << 7 << true;
        QTest::newRow("Kevser") << "KEVSER" << 108 << 1 << 3 << true;
        QTest::newRow("Kafirun") << "KAFIRUN" << 109 << 1 << 6 << true;
        QTest::newRow("Nasr") << "NASR" << 110 << 1 << 3 << true;
        QTest::newRow("Tebbet") << "LEHEB" << 111 << 1 << 5 << true;
        QTest::newRow("Ihlas") << "IHLAS" << 112 << 1 << 4 << true;
        QTest::newRow("Felak") << "FELAK" << 113 << 1 << 5 << true;
        QTest::newRow("Nas") << "NAS" << 114 << 1 << 6 << true;
        QTest::newRow("Ayetel-kursi") << "AKURSI" << 2 << 255 << 255 << true;
        // Without verse marks, since an end-of-verse mark would be wrong after only a part of a
        // verse.
        QTest::newRow("Rabbena, part of a verse") << "RABBENA" << 2 << 201 << 201 << false;
    }

    // The Qur'anic entries of arabic.txt are the committed source verses, whole and in order,
    // each followed by its numbered end-of-verse mark.
    void quranicEntryEqualsTheSource()
    {
        QFETCH(QString, slot);
        QFETCH(int, sura);
        QFETCH(int, firstVerse);
        QFETCH(int, lastVerse);
        QFETCH(bool, verseMarks);
        const QJsonObject source = sourceEntry(slot);
        QCOMPARE(source.value(u"sura").toInt(), sura);
        QCOMPARE(source.value(u"verseMarks").toBool(), verseMarks);
        const QJsonArray verses = source.value(u"verses").toArray();
        // Both ends count: verses 1 to 7 make 7, and 255 to 255 makes 1.
        QCOMPARE(verses.size(), lastVerse - firstVerse + 1);
        QStringList parts;
        int expectedNumber = firstVerse;
        for (const QJsonValue &value : verses) {
            const QJsonObject verse = value.toObject();
            // Numbers must rise by one from the first verse, so a swapped, repeated or skipped
            // verse fails here even if the count is right.
            QCOMPARE(verse.value(u"number").toInt(), expectedNumber++);
            const QString text = verse.value(u"text").toString();
            QVERIFY(!text.isEmpty());
            // The mark follows a space and its number follows the mark directly: verse 3 ends in a
            // space, U+06DD and U+0663.
            parts.append(verseMarks ? text + QStringLiteral(" \u06DD")
                                          + arabicIndicNumber(verse.value(u"number").toInt())
                                    : text);
        }
        // An exact comparison, so a doubled space or one at the end of the entry fails too.
        QCOMPARE(arabicEntries().value(slot), parts.join(QLatin1Char(' ')));
    }
};

// QImage, unlike QPixmap, works without a GUI application, so these tests need no display.
QTEST_GUILESS_MAIN(TestTextPictures)
#include "tst_textpictures.moc"
