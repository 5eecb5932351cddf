/*
 * Checks the platform layer against fixed expectations: colour values, the faces and line metrics
 * of the bundled fonts, picture resources, and the move of an older settings file into the store.
 * Where a slot has a partner ending in _data, the partner lists the rows and Qt Test runs the slot
 * once per row, handing it the columns through QFETCH. The font slots depend on the fonts that
 * initTestCase registers before the first of them runs. The settings and picture slots build or
 * measure their own starting state, so their order does not matter.
 */
#include "platform/BundledFonts.h"
#include "platform/FontLook.h"
#include "platform/Resources.h"
#include "platform/SettingsStore.h"
#include "platform/TColor.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QRawFont>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

// The image-format plugins this process has loaded, from its memory map.
QStringList MappedImagePlugins()
{
    // Linux lists here the files mapped into the process, which includes the shared libraries
    // loaded as plugins.
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        return {QStringLiteral("unreadable /proc/self/maps")};
    QStringList plugins;
    for (const QByteArray &line : maps.readAll().split('\n'))
        if (line.contains("/imageformats/"))
            plugins << QString::fromLocal8Bit(line.mid(line.indexOf('/')));
    // A library is mapped in several segments with a line for each, so one plugin shows up several
    // times. Without duplicates and in sorted order, two snapshots compare equal when the same
    // plugins are loaded.
    plugins.removeDuplicates();
    plugins.sort();
    return plugins;
}

}

class TestPlatform : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { RegisterBundledFonts(); }

    void resolveColor_data()
    {
        QTest::addColumn<quint32>("color");
        QTest::addColumn<QColor>("expected");
        // The bytes run blue, green, red from high to low, the reverse of the usual RGB notation:
        // 0x0000FF is pure red, and 0xFF0000 would be pure blue.
        QTest::newRow("explicit red is the low byte") << quint32(0x0000FF) << QColor(255, 0, 0);
        QTest::newRow("sky blue") << quint32(clSkyBlue) << QColor(166, 202, 240);
        QTest::newRow("blue") << quint32(clBlue) << QColor(0, 0, 255);
        QTest::newRow("title light") << quint32(TitleLightColor) << QColor(44, 44, 112);
        QTest::newRow("title shadow") << quint32(TitleShadowColor) << QColor(16, 37, 44);
        QTest::newRow("grid header") << quint32(GridHeaderColor) << QColor(96, 175, 239);
        // The flag sits above the three colour bytes, so setting it must not change the resolved
        // colour.
        QTest::newRow("palette-relative keeps its RGB")
            << quint32(PaletteRelativeFlag | clSkyBlue) << QColor(166, 202, 240);
        // A system colour carries no RGB of its own and has to be looked up. The expected values
        // are constants, so a result that followed the desktop's theme would fail here.
        QTest::newRow("button face") << quint32(clBtnFace) << QColor(192, 192, 192);
        QTest::newRow("button shadow") << quint32(clBtnShadow) << QColor(128, 128, 128);
        QTest::newRow("button highlight") << quint32(clBtnHighlight) << QColor(255, 255, 255);
        QTest::newRow("3-D dark shadow") << quint32(cl3DDkShadow) << QColor(0, 0, 0);
        QTest::newRow("grey text") << quint32(clGrayText) << QColor(128, 128, 128);
        QTest::newRow("active caption") << quint32(clActiveCaption) << QColor(0, 0, 128);
        // A default-constructed QColor is invalid and does not compare equal to black, so
        // returning black for these two would fail.
        QTest::newRow("none has no colour") << quint32(clNone) << QColor();
        QTest::newRow("default has no colour") << quint32(clDefault) << QColor();
    }

    void resolveColor()
    {
        QFETCH(quint32, color);
        QFETCH(QColor, expected);
        QCOMPARE(ResolveColor(color), expected);
    }

    void systemColorsAreRecognised()
    {
        QVERIFY(IsSystemColor(clBtnFace));
        // Pins the number itself: the high byte 0xFF marks a system colour and the low byte tells
        // which one.
        QCOMPARE(clBtnFace, TColor(0xFF00000F));
        QVERIFY(!IsSystemColor(clWhite));
        // clNone has no RGB either, yet it must not be taken for a system colour.
        QVERIFY(!IsSystemColor(clNone));
        QCOMPARE(ColorToRGB(clBtnShadow), TColor(0x808080));
        // Three different channel values show a swapped byte order, which the grey above cannot:
        // 166, 202, 240 must become 0xF0CAA6.
        QCOMPARE(RGBToTColor(166, 202, 240), clSkyBlue);
    }

    void bundledFaces_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<int>("pixelSize");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<QString>("face");
        QTest::newRow("Tahoma 12 px bold") << "Tahoma" << 12 << true << "Tahoma";
        QTest::newRow("Tahoma 13 px") << "Tahoma" << 13 << false << "Tahoma";
        // From here the family asked for and the face that draws it can differ; the last column
        // names the face.
        QTest::newRow("Times New Roman 19 px bold") << "Times New Roman" << 19 << true << "Liberation Serif";
        QTest::newRow("Arial 20 px bold") << "Arial" << 20 << true << "Liberation Sans";
        QTest::newRow("MS Sans Serif 11 px") << "MS Sans Serif" << 11 << false << "MS Sans Serif";
    }

    void bundledFaces()
    {
        QFETCH(QString, family);
        QFETCH(int, pixelSize);
        QFETCH(bool, bold);
        QFETCH(QString, face);
        QFont font(family);
        font.setPixelSize(pixelSize);
        font.setBold(bold);
        // QFontInfo tells the family that was matched, not the one requested. Letter case is
        // ignored on both sides.
        QCOMPARE(QFontInfo(font).family().toLower(), face.toLower());
        // The raw font is one physical face without fallback, so a letter missing from it cannot
        // be hidden by another font that has it.
        const QRawFont raw = QRawFont::fromFont(font);
        QCOMPARE(raw.familyName().toLower(), face.toLower());
        for (const QChar letter : QStringLiteral("ğşıİöüçĞŞÖÜÇ"))
            QVERIFY2(raw.supportsCharacter(letter), qPrintable(QString(letter)));
        // The face must be among the fonts the application registered; one installed on the
        // machine alone does not pass.
        QVERIFY(applicationFamilies().contains(face));
        // The program's fonts name the face that draws them: a family fontconfig does not know
        // would first send Qt through fontconfig's fallback list for it, at each size.
        const QFont made = MakeFont({reinterpret_cast<const char16_t *>(family.utf16()), pixelSize, bold});
        // QFont::family returns the name that was requested, so this looks at the name MakeFont
        // put in: for Arial it must already be Liberation Sans.
        QCOMPARE(made.family().toLower(), face.toLower());
    }

    // Wine's Tahoma gives İ the advance of its much wider serifed I, which leaves a gap after
    // every İ of Turkish text; the bundled copy spaces it by its own outline.
    void tahomaSpacesTheDottedCapitalI_data()
    {
        QTest::addColumn<bool>("bold");
        QTest::newRow("regular") << false;
        QTest::newRow("bold") << true;
    }

    void tahomaSpacesTheDottedCapitalI()
    {
        QFETCH(bool, bold);
        QFont font(QStringLiteral("Tahoma"));
        font.setPixelSize(40);
        font.setBold(bold);
        const QFontMetricsF metrics(font);
        const qreal dotted = metrics.horizontalAdvance(QStringLiteral("İ"));
        QVERIFY2(dotted < metrics.horizontalAdvance(QStringLiteral("I")) * 0.7, qPrintable(QString::number(dotted)));
        // The lower bound catches an advance that is zero or so small that the next letter would
        // run into the İ.
        QVERIFY(dotted >= metrics.horizontalAdvance(QStringLiteral("ı")) * 0.5);
    }

    // A line of Tahoma is tall enough for the accents of Turkish capitals: a top-aligned label
    // keeps the dot of İ, and lines do not run into each other.
    void tahomaLinesHoldTheAccentedCapitals_data()
    {
        QTest::addColumn<int>("pixelSize");
        QTest::addColumn<bool>("bold");
        // Four sizes in two weights make eight rows, named like "12 px" and "12 px bold".
        for (int size : {12, 13, 16, 27})
            for (bool bold : {false, true})
                QTest::addRow("%d px%s", size, bold ? " bold" : "") << size << bold;
    }

    void tahomaLinesHoldTheAccentedCapitals()
    {
        QFETCH(int, pixelSize);
        QFETCH(bool, bold);
        QFont font(QStringLiteral("Tahoma"));
        font.setPixelSize(pixelSize);
        font.setBold(bold);
        const QFontMetricsF metrics(font);
        // The rectangle is measured from the baseline with y growing downwards, so the negated top
        // is the letter's height above the baseline. One pixel of slack is allowed: with an ascent
        // of 12, a height of 13 still passes.
        for (const QChar letter : QStringLiteral("İÜÖĞŞÇ"))
            QVERIFY2(-metrics.tightBoundingRect(QString(letter)).top() <= metrics.ascent() + 1.0,
                     qPrintable(QString(letter)));
    }

    void missingBitmapResourceIsEmpty()
    {
        QVERIFY(LoadBitmapResource(QStringLiteral("NO_SUCH_PICTURE")).isNull());
    }

    // The program's own pictures are read in the format their names give: sniffing the bytes
    // would load every image plugin during start-up.
    void bitmapResourcesLoadNoImagePlugin()
    {
        // Plugins loaded before this point are in both snapshots, so the comparison shows just
        // what the two loads add.
        const QStringList before = MappedImagePlugins();
        // The sizes prove that the pictures were really decoded; a load that failed would bring in
        // no plugin either.
        QCOMPARE(LoadBitmapResource(QStringLiteral("KABE")).size(), QSize(122, 115));
        QCOMPARE(LoadBitmapResource(QStringLiteral("MAINICON")).size(), QSize(32, 32));
        QCOMPARE(MappedImagePlugins(), before);
    }

    void olderSettingsMovedIn_data()
    {
        QTest::addColumn<QString>("older");       // the older file's "key=value" lines; empty: no file
        QTest::addColumn<QString>("current");     // the store's own before
        QTest::addColumn<QStringList>("expected"); // key=value after, sorted
        QTest::addColumn<bool>("olderRemains");
        // The last column is false here as well, because the older file never existed.
        QTest::newRow("no older file") << QString() << u"a=1"_s << QStringList{u"a=1"_s} << false;
        // A section name becomes the prefix of its keys: ad under [yer] is read back as yer/ad.
        QTest::newRow("moved into an empty store")
            << u"[yer]\nad=Ankara\nenlem=39.9"_s << QString() << QStringList{u"yer/ad=Ankara"_s, u"yer/enlem=39.9"_s} << false;
        QTest::newRow("the store's own value wins")
            << u"[recordings]\ninput=old-mic"_s << u"[recordings]\ninput=new-mic"_s
            << QStringList{u"recordings/input=new-mic"_s} << false;
    }

    // What an older settings file holds is moved into the store once: the older file goes, a value
    // the store has already stays.
    void olderSettingsMovedIn()
    {
        QFETCH(QString, older);
        QFETCH(QString, current);
        QFETCH(QStringList, expected);
        QFETCH(bool, olderRemains);
        QTemporaryDir folder;
        const QString olderFile = folder.filePath(u"old/vakitler.conf"_s);
        const QString storeFile = folder.filePath(u"velor/velor.conf"_s);
        // QFile does not create missing folders, so the parent is made first.
        const auto write = [](const QString &path, const QString &lines) {
            QDir().mkpath(QFileInfo(path).path());
            QFile file(path);
            return file.open(QIODevice::WriteOnly) && file.write(lines.toUtf8()) >= 0;
        };
        // An empty text means that no file is written at all, which is not the same case as an
        // empty file.
        if (!older.isEmpty())
            QVERIFY(write(olderFile, older));
        if (!current.isEmpty())
            QVERIFY(write(storeFile, current));
        {
            // The store lives in a block of its own, so whatever it writes as late as its
            // destruction is in the file before that is read back.
            SettingsStore store(storeFile);
            store.MoveIn(olderFile);
        }
        const QSettings after(storeFile, QSettings::IniFormat);
        QStringList values;
        for (const QString &key : after.allKeys())
            values << key + u'=' + after.value(key).toString();
        // The rows list their expected values in sorted order, so the comparison does not hang on
        // the order of the keys.
        values.sort();
        QCOMPARE(values, expected);
        QCOMPARE(QFileInfo::exists(olderFile), olderRemains);
    }

private:
    static QStringList applicationFamilies()
    {
        QStringList families;
        // An id that belongs to no font adds nothing, so the loop may run past the last one. Fonts
        // with an id of 64 or more would not be seen.
        for (int id = 0; id < 64; ++id)
            families += QFontDatabase::applicationFontFamilies(id);
        return families;
    }
};

// Fonts need a QGuiApplication, which the guiless variant of this macro does not create.
QTEST_MAIN(TestPlatform)
#include "tst_platform.moc"
