/*
 * Checks the drawing and behaviour of the gradient button and the outlined label, and of the
 * functions they rest on: key-colour drawing, gradient lines and the placing of caption and glyph.
 * Drawing is mostly judged on the pictures from RenderFace and RenderLabel, pixel by pixel, which
 * is why the tests choose plain grounds, unsmoothed fonts and bevel width 0 where something else
 * would mix in. Behaviour is driven by simulated mouse and key events or by enter and leave events
 * sent straight to the widget. Tests that need real focus or a real pointer show the window and
 * wait for it first.
 */
#include "KeyWatch.h"
#include "components/ButtonFace.h"
#include "components/KeyedBitmap.h"
#include "components/GradientButton.h"
#include "components/OutlinedLabel.h"
#include "platform/BundledFonts.h"

#include <QAccessible>
#include <QFontInfo>
#include <QPainter>
#include <QPushButton>
#include <QSignalSpy>
#include <QTextDocument>
#include <QTimer>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

// Building a QColor from a pixel value drops the alpha, and toRgb gives it the colour model of
// Qt's named colours, so QCOMPARE looks at the three channels alone.
QColor At(const QImage &image, int x, int y)
{
    return QColor(image.pixel(x, y)).toRgb();
}

// The format matters: QImage's == takes images of different formats as unequal, and several tests
// compare the result with a rendered face or label as a whole.
QImage Filled(int w, int h, QColor c)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(c);
    return image;
}

// A font that draws without smoothing, so that text pixels are exactly the pen's colour.
QFont SharpFont(const QString &family, int pixels, bool bold = false)
{
    QFont f(family);
    // A size in pixels, not points, so that the measured widths do not depend on the screen's
    // resolution.
    f.setPixelSize(pixels);
    f.setBold(bold);
    f.setStyleStrategy(QFont::NoAntialias);
    return f;
}

// The pixels of an image that differ from a background colour.
QSet<QPair<int, int>> Ink(const QImage &image, QColor background)
{
    // Kept as places, not as a picture, so that labelLayers can paint the same letters again at
    // other offsets and in other colours.
    QSet<QPair<int, int>> ink;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (At(image, x, y) != background)
                ink.insert({x, y});
    return ink;
}

// A pixel moved past the edge is dropped, as painting would clip it: (0, 5) moved by (-1, -1) has
// x = -1 and goes. This also keeps the callers' setPixelColor inside the image.
QSet<QPair<int, int>> Shifted(const QSet<QPair<int, int>> &ink, int dx, int dy, QSize bounds)
{
    QSet<QPair<int, int>> moved;
    for (const auto &p : ink) {
        const int x = p.first + dx, y = p.second + dy;
        if (x >= 0 && y >= 0 && x < bounds.width() && y < bounds.height())
            moved.insert({x, y});
    }
    return moved;
}

// The ink leaves a border of one pixel in the key colour on all sides, so a 6 x 6 glyph has a 4 x
// 4 square. The bottom-left pixel is thus a key pixel, which is where the button takes its key
// colour from.
QImage Glyph(int w, int h, QColor ink, QColor key)
{
    QImage g = Filled(w, h, key);
    QPainter p(&g);
    p.fillRect(1, 1, w - 2, h - 2, ink);
    return g;
}

} // namespace

// A slot ending in _data fills the table for the test of the same name, which then runs once for
// each row with widgets of its own.
class TestComponents : public QObject {
    Q_OBJECT

private slots:
    // Runs before the first test, since the tests measure and draw with fonts they ask for by
    // name.
    void initTestCase() { RegisterBundledFonts(); }

    // Key-colour drawing ---------------------------------------------------------------------

    void drawKeyedBitmap_data()
    {
        QTest::addColumn<QImage>("bitmap");
        QTest::addColumn<quint32>("key");
        // The two colours are expected at the destination's pixels (1, 1) and (1, 2), where the
        // left column of the 2 x 2 bitmap lands. Blue means that the bitmap's pixel was left out.
        QTest::addColumn<QColor>("topLeft");
        QTest::addColumn<QColor>("bottomLeft");

        QTest::newRow("no key pixel: copied whole")
            << Filled(2, 2, Qt::red) << quint32(clWhite) << QColor(Qt::red) << QColor(Qt::red);
        QTest::newRow("all key pixels: destination unchanged")
            << Filled(2, 2, Qt::red) << quint32(clRed) << QColor(Qt::blue) << QColor(Qt::blue);
        // Index 1 is white and fills the picture, index 0 is black at the bottom left. The key
        // passed is black, yet white is left out and black is drawn.
        QImage mono(2, 2, QImage::Format_Mono);
        mono.setColorTable({qRgb(0, 0, 0), qRgb(255, 255, 255)});
        mono.fill(1);
        mono.setPixel(0, 1, 0);
        QTest::newRow("monochrome keys white, whatever the key")
            << mono << quint32(clBlack) << QColor(Qt::blue) << QColor(Qt::black);
        // The top-left pixel has the value the system colour stands for at present, so the key
        // must be turned into a real colour before pixels are compared with it.
        QImage keyed = Filled(2, 2, Qt::red);
        keyed.setPixelColor(0, 0, QColor(192, 192, 192));
        QTest::newRow("system key: its current value")
            << keyed << quint32(clBtnFace) << QColor(Qt::blue) << QColor(Qt::red);
        // The same picture as above, but with no key at all, so the grey pixel is drawn too.
        QTest::newRow("clNone: a plain copy")
            << keyed << quint32(clNone) << QColor(192, 192, 192) << QColor(Qt::red);
        // Index 0 is lime and index 1 black. The key has to be matched with the colour an index
        // stands for, not with the index.
        QImage indexed(2, 2, QImage::Format_Indexed8);
        indexed.setColorTable({qRgb(0, 255, 0), qRgb(0, 0, 0)});
        indexed.fill(0);
        indexed.setPixel(0, 1, 1);
        QTest::newRow("palette picture keys by colour")
            << indexed << quint32(clLime) << QColor(Qt::blue) << QColor(Qt::black);
    }

    void drawKeyedBitmap()
    {
        QFETCH(QImage, bitmap);
        QFETCH(quint32, key);
        QFETCH(QColor, topLeft);
        QFETCH(QColor, bottomLeft);
        QImage dest = Filled(4, 4, Qt::blue);
        {
            // The block ends the painter before the picture is read.
            QPainter p(&dest);
            DrawKeyedBitmap(p, 1, 1, bitmap, key);
        }
        QCOMPARE(At(dest, 1, 1), topLeft);
        QCOMPARE(At(dest, 1, 2), bottomLeft);
        // The bitmap covers (1, 1) to (2, 2) of the 4 x 4 ground, so these two corners show that
        // nothing is painted outside it.
        QCOMPARE(At(dest, 0, 0), QColor(Qt::blue));
        QCOMPARE(At(dest, 3, 3), QColor(Qt::blue));
    }

    void drawKeyedBitmapRectTakesBitmapSizes_data()
    {
        QTest::addColumn<QRect>("dst");
        QTest::addColumn<QRect>("src");
        QTest::addColumn<QRect>("painted");
        // A destination size of zero or less is replaced by the source's size, here 3 x 2, while
        // the position (1, 1) stays.
        QTest::newRow("zero destination size") << QRect(1, 1, 0, 0) << QRect(0, 0, 3, 2)
                                               << QRect(1, 1, 3, 2);
        QTest::newRow("negative destination size") << QRect(1, 1, -5, -5) << QRect(0, 0, 3, 2)
                                                   << QRect(1, 1, 3, 2);
        // A source width of zero makes the whole 3 x 2 bitmap the source, whatever the given
        // corner and height. Drawn into 6 x 4 it is scaled by two.
        QTest::newRow("zero source size: whole bitmap, scaled") << QRect(0, 0, 6, 4)
                                                                << QRect(2, 1, 0, 1)
                                                                << QRect(0, 0, 6, 4);
        QTest::newRow("negative source width: whole bitmap") << QRect(0, 0, 3, 2)
                                                             << QRect(1, 1, -1, 1)
                                                             << QRect(0, 0, 3, 2);
    }

    void drawKeyedBitmapRectTakesBitmapSizes()
    {
        QFETCH(QRect, dst);
        QFETCH(QRect, src);
        QFETCH(QRect, painted);
        QImage dest = Filled(8, 6, Qt::blue);
        {
            QPainter p(&dest);
            // White does not occur in the red bitmap, so the key leaves nothing out and the
            // painted area shows as a full rectangle.
            DrawKeyedBitmapRect(p, Filled(3, 2, Qt::red), clWhite, dst.x(), dst.y(), dst.width(),
                                dst.height(), src.x(), src.y(), src.width(), src.height());
        }
        // The whole ground is compared, so both a missing part and paint outside the rectangle
        // fail.
        for (int y = 0; y < dest.height(); ++y)
            for (int x = 0; x < dest.width(); ++x)
                QCOMPARE(At(dest, x, y), painted.contains(x, y) ? QColor(Qt::red) : QColor(Qt::blue));
    }

    // Gradient ---------------------------------------------------------------------------------

    void gradientChannelRoundsHalvesToEven_data()
    {
        QTest::addColumn<int>("light");
        QTest::addColumn<int>("shadow");
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("i");
        QTest::addColumn<int>("expected");
        QTest::newRow("0.5 goes to 0") << 0 << 1 << 2 << 1 << 0;
        QTest::newRow("1.5 goes to 2") << 0 << 3 << 2 << 1 << 2;
        QTest::newRow("2.5 goes to 2") << 0 << 5 << 2 << 1 << 2;
        // Here the change is taken off: 2.5 becomes 2, and 10 - 2 = 8.
        QTest::newRow("falling: 2.5 goes to 2") << 10 << 5 << 2 << 1 << 8;
        // 89 / 33 * 16 is about 43.15, rounded to 43, and 255 - 43 = 212. Rounding the step to 3
        // before multiplying would give 48 and thus 207.
        QTest::newRow("step first, then multiple") << 255 << 166 << 33 << 16 << 212;
        QTest::newRow("line n is the shadow") << 255 << 166 << 33 << 33 << 166;
        QTest::newRow("equal colours") << 77 << 77 << 10 << 7 << 77;
    }

    void gradientChannelRoundsHalvesToEven()
    {
        QFETCH(int, light);
        QFETCH(int, shadow);
        QFETCH(int, n);
        QFETCH(int, i);
        QFETCH(int, expected);
        QCOMPARE(GradientChannel(light, shadow, n, i), expected);
    }

    // The face has 33 rows from white to sky blue, (166, 202, 240). On row 16 red falls by 43,
    // green by 53 * 16 / 33, about 25.7 and so 26, and blue by about 7.3 and so 7, which gives
    // (212, 229, 248).
    void gradientExample_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QColor>("expected");
        QTest::newRow("row 0 is the light colour") << 0 << QColor(255, 255, 255);
        QTest::newRow("row 1") << 1 << QColor(252, 253, 255);
        QTest::newRow("row 16") << 16 << QColor(212, 229, 248);
        QTest::newRow("row 32, one step short") << 32 << QColor(169, 204, 240);
    }

    void gradientExample()
    {
        QFETCH(int, row);
        QFETCH(QColor, expected);
        GradientButton b;
        b.resize(40, 33);
        b.SetLightColor(clWhite);
        b.SetShadowColor(clSkyBlue);
        b.SetVertical(true);
        // Without this the raised edge would cover the first and last rows, which the table
        // checks.
        b.SetBevelWidth(0);
        const QImage face = b.RenderFace();
        QCOMPARE(face.size(), QSize(40, 33));
        // Both ends of the row are read, since a vertical gradient must have one colour across the
        // whole width.
        QCOMPARE(At(face, 0, row), expected);
        QCOMPARE(At(face, 39, row), expected);
        // At twice the pixel ratio every line covers two pixel rows of the same colour.
        const QImage sharp = b.RenderFace(2.0);
        // Row 32 lies on pixel rows 64 and 65 of 66 here. The gradient must still count 33 lines;
        // counted in pixel rows, the two would differ from the picture above.
        QCOMPARE(sharp.size(), QSize(80, 66));
        QCOMPARE(At(sharp, 5, 2 * row), expected);
        QCOMPARE(At(sharp, 5, 2 * row + 1), expected);
    }

    void horizontalGradientRunsAcrossColumns()
    {
        GradientButton b;
        // Across is the direction when SetVertical is not called. The width of 33 gives columns 16
        // and 32 the same colours as rows 16 and 32 of gradientExample.
        b.resize(33, 5);
        b.SetLightColor(clWhite);
        b.SetShadowColor(clSkyBlue);
        b.SetBevelWidth(0);
        const QImage face = b.RenderFace();
        QCOMPARE(At(face, 16, 0), QColor(212, 229, 248));
        QCOMPARE(At(face, 16, 4), QColor(212, 229, 248));
        QCOMPARE(At(face, 32, 2), QColor(169, 204, 240));
    }

    void equalColoursGiveUniformFace()
    {
        GradientButton b;
        b.resize(30, 20);
        b.SetVertical(true);
        b.SetBevelWidth(0);
        b.SetLightColor(RGBToTColor(10, 120, 200));
        b.SetShadowColor(RGBToTColor(10, 120, 200));
        // Compares the whole picture, so a rounding slip in a single line would show even though
        // both ends have the same colour.
        QCOMPARE(b.RenderFace(), Filled(30, 20, QColor(10, 120, 200)));
    }

    void zeroExtentPaintsNothing_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("vertical");
        QTest::newRow("no width, across") << QSize(0, 20) << false;
        QTest::newRow("no height, down") << QSize(20, 0) << true;
        QTest::newRow("no width, down") << QSize(0, 20) << true;
    }

    // A button with no width or no height gives a null picture instead of a division by its
    // extent. Caption, glyph and underline are set so that the parts drawn on top of the gradient
    // are present too.
    void zeroExtentPaintsNothing()
    {
        QFETCH(QSize, size);
        QFETCH(bool, vertical);
        QWidget parent;
        auto *b = new GradientButton(&parent);
        b->setText(u"Sabah"_s);
        b->SetUnderlined(0);
        b->SetGlyph(Glyph(4, 4, Qt::red, Qt::white));
        b->SetVertical(vertical);
        b->resize(size);
        QVERIFY(b->RenderFace().isNull());
        parent.resize(40, 40);
        // Paints the parent with the empty button in it. There is no picture to compare: the row
        // passes if painting comes through.
        parent.grab();
    }

    // Bevels -----------------------------------------------------------------------------------

    void edges_data()
    {
        QTest::addColumn<bool>("sunken");
        QTest::addColumn<QPoint>("pixel");
        QTest::addColumn<QColor>("expected");
        // The three bevel colours; a pixel that no bevel line covers is expected to be red, the
        // face colour set in edges.
        const QColor dark(0, 0, 0), highlight(255, 255, 255), shadow(128, 128, 128);
        // Raised on 20 x 10: outermost right and bottom dark, top and left highlight, the
        // column and row inside right and bottom shadow.
        QTest::newRow("raised right column") << false << QPoint(19, 4) << dark;
        QTest::newRow("raised bottom row") << false << QPoint(8, 9) << dark;
        QTest::newRow("raised top-right corner") << false << QPoint(19, 0) << dark;
        QTest::newRow("raised bottom-left corner") << false << QPoint(0, 9) << dark;
        QTest::newRow("raised top row") << false << QPoint(8, 0) << highlight;
        QTest::newRow("raised left column") << false << QPoint(0, 4) << highlight;
        // The highlight of the top row ends at column 18, because the dark right column takes the
        // corner at 19.
        QTest::newRow("raised top row end") << false << QPoint(18, 0) << highlight;
        QTest::newRow("raised inner right") << false << QPoint(18, 4) << shadow;
        QTest::newRow("raised inner bottom") << false << QPoint(8, 8) << shadow;
        QTest::newRow("raised inner corner") << false << QPoint(18, 8) << shadow;
        QTest::newRow("raised inner left is face") << false << QPoint(1, 4) << QColor(Qt::red);
        // Sunken: outermost top and left dark, inside them shadow, right and bottom highlight.
        QTest::newRow("sunken top row") << true << QPoint(8, 0) << dark;
        QTest::newRow("sunken left column") << true << QPoint(0, 4) << dark;
        QTest::newRow("sunken inner top") << true << QPoint(8, 1) << shadow;
        QTest::newRow("sunken inner left") << true << QPoint(1, 4) << shadow;
        QTest::newRow("sunken right column") << true << QPoint(19, 4) << highlight;
        QTest::newRow("sunken bottom row") << true << QPoint(8, 9) << highlight;
        QTest::newRow("sunken top-right corner") << true << QPoint(19, 0) << highlight;
        // A sunken edge has two lines on the top and left but one on the right and bottom, so
        // column 18 already shows the face.
        QTest::newRow("sunken inner right is face") << true << QPoint(18, 4) << QColor(Qt::red);
    }

    void edges()
    {
        QFETCH(bool, sunken);
        QFETCH(QPoint, pixel);
        QFETCH(QColor, expected);
        QWidget parent;
        auto *b = new GradientButton(&parent);
        b->resize(20, 10);
        // Red to red makes the gradient one colour, so what differs from red belongs to the edge.
        b->SetLightColor(clRed);
        b->SetShadowColor(clRed);
        b->SetBevelWidth(5); // any width draws the same two-pixel edge
        // Sets the pressed state directly, without a mouse event or a shown window.
        b->setDown(sunken);
        QCOMPARE(At(b->RenderFace(), pixel.x(), pixel.y()), expected);
    }

    void flatRings_data()
    {
        QTest::addColumn<bool>("sunken");
        QTest::addColumn<QPoint>("pixel");
        QTest::addColumn<QColor>("expected");
        // `face` is left without a colour on purpose: an invalid QColor in the table marks a place
        // where the gradient is expected, and flatRings works out its colour.
        const QColor light(Qt::yellow), shadow(Qt::blue), face;
        // Two rings on 10 x 8: top colour on the left column (to bottom - 1) and the top row
        // (to right - 1), bottom colour on the right column and bottom row.
        QTest::newRow("ring 0 top-left") << false << QPoint(0, 0) << light;
        QTest::newRow("ring 0 bottom-left") << false << QPoint(0, 7) << shadow;
        QTest::newRow("ring 0 top-right") << false << QPoint(9, 0) << shadow;
        QTest::newRow("ring 0 left") << false << QPoint(0, 4) << light;
        QTest::newRow("ring 0 bottom") << false << QPoint(4, 7) << shadow;
        QTest::newRow("ring 1 top") << false << QPoint(4, 1) << light;
        QTest::newRow("ring 1 right") << false << QPoint(8, 4) << shadow;
        QTest::newRow("ring 1 bottom-left") << false << QPoint(1, 6) << shadow;
        QTest::newRow("inside the rings") << false << QPoint(2, 2) << face;
        QTest::newRow("sunken swaps: top") << true << QPoint(4, 0) << shadow;
        QTest::newRow("sunken swaps: bottom") << true << QPoint(4, 7) << light;
    }

    void flatRings()
    {
        QFETCH(bool, sunken);
        QFETCH(QPoint, pixel);
        QFETCH(QColor, expected);
        QWidget parent;
        auto *b = new GradientButton(&parent);
        b->resize(10, 8);
        b->SetFlat(true);
        b->SetBevelWidth(2);
        b->SetLightColor(clYellow);
        b->SetShadowColor(clBlue);
        // A flat button shows its rings while the pointer is over it, so this first state has to
        // be without the pointer.
        QVERIFY(!b->IsHot());
        QCOMPARE(At(b->RenderFace(), 0, 0), QColor(Qt::yellow)); // no frame: gradient only
        // Sent straight to the button, so the test needs neither a shown window nor the place of
        // the real pointer.
        QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
        QApplication::sendEvent(b, &enter);
        QVERIFY(b->IsHot());
        b->setDown(sunken);
        const QImage face = b->RenderFace();
        // Inside the rings the gradient shows: column i has line i's colour.
        if (!expected.isValid())
            QCOMPARE(At(face, pixel.x(), pixel.y()),
                     GradientLineColor(QColor(Qt::yellow), QColor(Qt::blue), 10, pixel.x()));
        else
            QCOMPARE(At(face, pixel.x(), pixel.y()), expected);
    }

    void bevelWidthZeroShowsNoFrame_data()
    {
        QTest::addColumn<bool>("flat");
        QTest::newRow("not flat, pressed: no edge") << false;
        QTest::newRow("flat, pointer over it: no rings") << true;
    }

    // Brings the button into the state where a frame would show, pressed and with the pointer over
    // it, and checks that width 0 still leaves the plain face.
    void bevelWidthZeroShowsNoFrame()
    {
        QFETCH(bool, flat);
        QWidget window;
        auto *b = new GradientButton(&window);
        b->resize(30, 20);
        b->SetLightColor(clRed);
        b->SetShadowColor(clRed);
        b->SetBevelWidth(0);
        b->SetFlat(flat);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Moving the pointer first makes the button hot; the press alone is not relied on for
        // that.
        QTest::mouseMove(b, QPoint(5, 5));
        QTest::mousePress(b, Qt::LeftButton, {}, QPoint(5, 5));
        QVERIFY(b->isDown());
        QVERIFY(b->IsHot());
        QCOMPARE(b->RenderFace(), Filled(30, 20, Qt::red));
        // Ends the press, so that no held button is carried into the next row.
        QTest::mouseRelease(b, Qt::LeftButton, {}, QPoint(5, 5));
    }

    // Caption and glyph places -----------------------------------------------------------------

    void placeFace_data()
    {
        QTest::addColumn<int>("place");
        QTest::addColumn<int>("gw");
        QTest::addColumn<int>("s");
        QTest::addColumn<QPoint>("text");
        QTest::addColumn<QPoint>("glyph");
        // W 100, H 50, caption 41 x 15, glyph 16 x 16 (or none).
        const int L = int(GlyphPlace::Left), R = int(GlyphPlace::Right);
        const int T = int(GlyphPlace::Top), B = int(GlyphPlace::Bottom);
        // Halves are cut to whole numbers: 50 - 20 + 4 puts the caption at x = 34, and the glyph
        // stands one spacing before it, at 30. Down the face it is 25 - 7 = 18 for the caption and
        // 25 - 8 = 17 for the glyph.
        QTest::newRow("left, glyph") << L << 16 << 4 << QPoint(34, 18) << QPoint(30, 17);
        // Without a glyph the caption moves to the right edge: 100 - 41 - 4 = 55. The glyph's
        // place is still worked out, as 55 - 4 = 51.
        QTest::newRow("left, no glyph: flush right") << L << 0 << 4 << QPoint(55, 18)
                                                     << QPoint(51, 25);
        QTest::newRow("left, glyph, spacing 0") << L << 16 << 0 << QPoint(30, 18)
                                                << QPoint(30, 17);
        // The mirror of the left layout: 50 - 20 - 4 = 26 for the caption and 50 + 20 + 4 = 74 for
        // the glyph.
        QTest::newRow("right, glyph") << R << 16 << 4 << QPoint(26, 18) << QPoint(74, 17);
        // Without a glyph the caption starts one spacing from the left edge, at 10; the glyph's
        // place keeps its rule, 50 + 20 + 10 = 80.
        QTest::newRow("right, no glyph: spacing from left") << R << 0 << 10 << QPoint(10, 18)
                                                            << QPoint(80, 25);
        // Glyph, spacing and caption make a stack of 16 + 4 + 15 = 35 that starts at y = 7, so the
        // caption is at 7 + 16 + 4 = 27. The glyph's left edge, not its middle, is at half the
        // width.
        QTest::newRow("top") << T << 16 << 4 << QPoint(30, 27) << QPoint(50, 7);
        // The same stack turned over: the caption at 7 and the glyph at 7 + 15 + 4 = 26.
        QTest::newRow("bottom") << B << 16 << 4 << QPoint(30, 7) << QPoint(50, 26);
    }

    void placeFace()
    {
        QFETCH(int, place);
        QFETCH(int, gw);
        QFETCH(int, s);
        QFETCH(QPoint, text);
        QFETCH(QPoint, glyph);
        FaceMeasures m;
        m.W = 100;
        m.H = 50;
        m.TW = 41;
        m.TH = 15;
        m.GW = gw;
        m.GH = gw;
        m.S = s;
        const FacePositions at = PlaceFace(GlyphPlace(place), m);
        QCOMPARE(at.Text, text);
        QCOMPARE(at.Glyph, glyph);
    }

    void halvesTruncateTowardZero()
    {
        FaceMeasures m;
        m.W = 25;
        m.H = 25;
        // Each half is cut on its own: 12 - 15 = -3, so a caption that is too wide starts left of
        // the button and is not moved back to 0.
        m.TW = 31; // wider than the button: half(W) - half(TW) = 12 - 15
        m.TH = 13;
        m.S = 0;
        const FacePositions at = PlaceFace(GlyphPlace::Top, m);
        QCOMPARE(at.Text, QPoint(-3, 12 - 7));
        // No real width, but it tells the two ways of halving apart: toward zero -5 gives -2,
        // while rounding down would give -3.
        m.W = -5;
        QCOMPARE(PlaceFace(GlyphPlace::Bottom, m).Glyph.x(), -2);
    }

    void renderedGlyphAndCaption_data()
    {
        QTest::addColumn<int>("layout");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("spacing");
        QTest::newRow("left") << int(blGlyphLeft) << u"Ab"_s << 3;
        QTest::newRow("right") << int(blGlyphRight) << u"Ab"_s << 3;
        QTest::newRow("top") << int(blGlyphTop) << u"Ab"_s << 2;
        QTest::newRow("bottom") << int(blGlyphBottom) << u"Ab"_s << 2;
        QTest::newRow("left, blanks only") << int(blGlyphLeft) << u"     "_s << 0;
    }

    // Compares where RenderFace really puts the ink with what PlaceFace says for the same
    // measures, so it ties the placing rule to the drawing.
    void renderedGlyphAndCaption()
    {
        QFETCH(int, layout);
        QFETCH(QString, caption);
        QFETCH(int, spacing);
        QWidget parent;
        auto *b = new GradientButton(&parent);
        b->resize(90, 60);
        // White to white with no bevel gives an empty ground, so a pixel that is not white comes
        // from the glyph or the caption.
        b->SetLightColor(clWhite);
        b->SetShadowColor(clWhite);
        b->SetBevelWidth(0);
        b->setFont(SharpFont(u"Tahoma"_s, 13));
        b->setText(caption);
        b->SetGlyphLayout(TButtonLayout(layout));
        b->SetSpacing(spacing);
        // A red square in a green key border; the key comes from the bottom-left pixel.
        b->SetGlyph(Glyph(6, 6, Qt::red, Qt::green));
        // The key is held with blue above green above red, so pure green reads 00FF00 in the lower
        // three bytes.
        QCOMPARE(b->GlyphKeyColor(), TColor(0x0200FF00));

        const QFontMetrics fm(b->font());
        FaceMeasures m;
        m.W = 90;
        m.H = 60;
        // The full advance, blanks included, measured with the button's own font. A caption of
        // blanks thus still takes up width although it draws nothing.
        m.TW = fm.horizontalAdvance(caption);
        m.TH = fm.height();
        m.GW = m.GH = 6;
        m.S = spacing;
        const FacePositions at = PlaceFace(GlyphPlace(layout), m);

        const QImage face = b->RenderFace();
        // Both start as null rectangles. Uniting a null rectangle with a pixel gives just that
        // pixel, so they grow into the bounds of the ink without a special first case.
        QRect glyphInk, textInk;
        for (int y = 0; y < face.height(); ++y)
            for (int x = 0; x < face.width(); ++x) {
                const QColor c = At(face, x, y);
                // Red is the glyph's colour and the caption has another, so the colour alone sorts
                // the pixels. A key pixel drawn by mistake would be green and count as caption
                // ink.
                if (c == QColor(Qt::red))
                    glyphInk |= QRect(x, y, 1, 1);
                else if (c != QColor(Qt::white))
                    textInk |= QRect(x, y, 1, 1);
            }
        // The key border is see-through: only the red square shows, one pixel in.
        QCOMPARE(glyphInk, QRect(at.Glyph + QPoint(1, 1), QSize(4, 4)));
        if (caption.trimmed().isEmpty()) {
            QVERIFY(textInk.isNull());
            return;
        }
        // The caption's ink lies in its line box, starting at the caption's place.
        const QRect line(at.Text, QSize(m.TW, m.TH));
        // One pixel more is allowed on the right, since a letter's ink may reach slightly past its
        // advance.
        QVERIFY2(line.adjusted(0, 0, 1, 0).contains(textInk),
                 qPrintable(u"ink %1,%2 %3x%4"_s.arg(textInk.x()).arg(textInk.y())
                                .arg(textInk.width()).arg(textInk.height())));
        // A letter may begin a little to the right of its starting point, so up to two pixels
        // between place and ink are accepted.
        QVERIFY(textInk.left() - at.Text.x() <= 2);
    }

    void captionWithoutGlyphAtTheEdges_data()
    {
        QTest::addColumn<int>("layout");
        QTest::newRow("left layout: flush right") << int(blGlyphLeft);
        QTest::newRow("right layout: from the left") << int(blGlyphRight);
    }

    void captionWithoutGlyphAtTheEdges()
    {
        QFETCH(int, layout);
        QWidget parent;
        auto *b = new GradientButton(&parent);
        b->resize(200, 25);
        b->SetLightColor(clWhite);
        b->SetShadowColor(clWhite);
        b->SetBevelWidth(0);
        b->setFont(SharpFont(u"Arial"_s, 19, true));
        b->setText(u"VELOR"_s);
        b->SetGlyphLayout(TButtonLayout(layout));
        b->SetSpacing(10);
        const int tw = QFontMetrics(b->font()).horizontalAdvance(u"VELOR"_s);
        // The bounds of all that is not white, found by a function that is called on the spot so
        // that the result can be const.
        const QRect ink = [&] {
            QRect r;
            const QImage face = b->RenderFace();
            for (int y = 0; y < face.height(); ++y)
                for (int x = 0; x < face.width(); ++x)
                    if (At(face, x, y) != QColor(Qt::white))
                        r |= QRect(x, y, 1, 1);
            return r;
        }();
        // The left layout without a glyph ends the caption one spacing before the right edge, so
        // it starts at 200 - tw - 10. The right layout starts it at the spacing itself, 10.
        const int start = layout == blGlyphLeft ? 200 - tw - 10 : 10;
        QVERIFY(ink.left() >= start && ink.left() <= start + 2);
        // right() is the last column inside the rectangle, so it has to be below start + tw, the
        // first column after the caption.
        QVERIFY(ink.right() < start + tw);
    }

    // A caption's '&' is a letter like any other: shown, and no mark of a shortcut.
    void ampersandShowsAsItIs()
    {
        GradientButton b;
        b.resize(80, 25);
        b.SetLightColor(clWhite);
        b.SetShadowColor(clWhite);
        b.SetBevelWidth(0);
        b.setFont(SharpFont(u"Tahoma"_s, 13));
        b.SetGlyphLayout(blGlyphRight);
        b.SetSpacing(10);
        b.setText(u"&"_s);
        QVERIFY(b.shortcut().isEmpty());

        // One '&', not underlined, where the caption starts.
        QImage expected = Filled(80, 25, Qt::white);
        {
            // Drawn by hand with the button's font as a second way to the same picture; the two
            // must match in every pixel.
            QPainter p(&expected);
            p.setFont(b.font());
            p.setPen(Qt::black);
            // The placing rule for one line: half of 25 cut to 12, less half the line height. The
            // x of 10 below is the spacing, as the right layout without a glyph starts there.
            const int top = 12 - QFontMetrics(b.font()).height() / 2;
            // Without the mnemonic flag drawText shows a single '&' as it stands, so the expected
            // picture needs no doubling.
            p.drawText(QRect(10, top, 60, 25), Qt::AlignLeft | Qt::AlignTop, u"&"_s);
        }
        QCOMPARE(b.RenderFace(), expected);
    }

    // The underlined letter is only drawn: Alt and that letter reach the window as a key, and
    // neither a shortcut of the button's nor the button itself takes them.
    void underlinedLetterIsNoShortcut_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("underlined");
        // The key is the letter at the underlined index, counted from zero with blanks and '&'
        // included: index 3 of "   kapat" is the 'k', and index 2 of "A&M" the 'M'.
        QTest::addColumn<int>("key");
        QTest::newRow("first letter") << u"Sabah"_s << 0 << int(Qt::Key_S);
        QTest::newRow("after blanks, small letter") << u"   kapat"_s << 3 << int(Qt::Key_K);
        QTest::newRow("Turkish capital") << u"ÖĞLE"_s << 0 << int(Qt::Key_Odiaeresis);
        QTest::newRow("inside the word") << u"Sûreleri"_s << 2 << int(Qt::Key_R);
        QTest::newRow("a literal ampersand") << u"A&M"_s << 2 << int(Qt::Key_M);
        // With nothing underlined, the first letter is tried, to show that it has not become a
        // shortcut by itself.
        QTest::newRow("nothing underlined") << u"Kapat"_s << -1 << int(Qt::Key_K);
    }

    void underlinedLetterIsNoShortcut()
    {
        QFETCH(QString, caption);
        QFETCH(int, underlined);
        QFETCH(int, key);
        QWidget window;
        auto *b = new GradientButton(&window);
        b->setText(caption);
        b->SetUnderlined(underlined);
        QVERIFY(b->shortcut().isEmpty());
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QSignalSpy clicked(b, &QAbstractButton::clicked);
        // Made before the key is sent, so that its count covers the key below.
        ShortcutEvents shortcuts;
        // Sent to the window and not to the button, as for a key typed while the button does not
        // have the focus.
        QTest::keyClick(&window, Qt::Key(key), Qt::AltModifier);
        // A click put off to the event loop would arrive here and be counted below.
        QCoreApplication::processEvents();
        QCOMPARE(shortcuts.count, 0);
        QCOMPARE(clicked.count(), 0);
        QVERIFY(!b->isDown());
    }

    // Button behaviour -------------------------------------------------------------------------

    void clickOnReleaseInside_data()
    {
        QTest::addColumn<bool>("windowCaption");
        QTest::addColumn<QPoint>("releaseAt");
        QTest::addColumn<QStringList>("expected");
        // The mouse-down event is raised before the press shows; the button comes up before
        // the click runs, and the mouse-up event follows.
        QTest::newRow("button") << false << QPoint(5, 5)
                                << QStringList{u"down raised"_s, u"click raised"_s, u"up raised"_s};
        // x = 150 is beyond the button's width of 60 but inside the window of 200.
        QTest::newRow("released outside: no click")
            << false << QPoint(150, 5) << QStringList{u"down raised"_s, u"up raised"_s};
        QTest::newRow("title strip never looks pressed, still clicks")
            << true << QPoint(5, 5) << QStringList{u"down raised"_s, u"click raised"_s, u"up raised"_s};
    }

    void clickOnReleaseInside()
    {
        QFETCH(bool, windowCaption);
        QFETCH(QPoint, releaseAt);
        QFETCH(QStringList, expected);
        QWidget window;
        window.resize(200, 60);
        auto *b = new GradientButton(&window);
        b->resize(60, 25);
        b->SetWindowCaption(windowCaption);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // The reference for `look`. It is taken before any press, so it shows the button at rest.
        const QImage raised = b->RenderFace();
        QStringList seen;
        // Judges by the picture and not by isDown, because a title strip must look raised even
        // while it is being pressed.
        const auto look = [&] { return b->RenderFace() == raised ? u"raised"_s : u"sunken"_s; };
        connect(b, &GradientButton::MouseDown, this,
                [&](Qt::MouseButton, Qt::KeyboardModifiers, QPoint) { seen << u"down "_s + look(); });
        connect(b, &GradientButton::MouseUp, this,
                [&](Qt::MouseButton, Qt::KeyboardModifiers, QPoint) { seen << u"up "_s + look(); });
        connect(b, &QAbstractButton::clicked, this, [&] { seen << u"click "_s + look(); });
        QTest::mousePress(b, Qt::LeftButton, {}, QPoint(5, 5));
        // Between the press and the release an ordinary button shows sunken. The signal before it
        // saw it still raised, as the table's first entry says.
        QCOMPARE(look(), windowCaption ? u"raised"_s : u"sunken"_s);
        // Leaving the button while held keeps the press.
        QTest::mouseMove(b, releaseAt);
        QCOMPARE(look(), windowCaption ? u"raised"_s : u"sunken"_s);
        QTest::mouseRelease(b, Qt::LeftButton, {}, releaseAt);
        QVERIFY(!b->isDown());
        // Compares the whole list, so a wrong order or an extra event fails as well as a missing
        // one.
        QCOMPARE(seen, expected);
    }

    void doubleClickPressesWithoutClicking()
    {
        QWidget window;
        auto *b = new GradientButton(&window);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QSignalSpy clicked(b, &QAbstractButton::clicked);
        QSignalSpy doubled(b, &GradientButton::DoubleClicked);
        QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(5, 5));
        // Leaves the button held, which the next checks rely on; the test sends the release
        // itself.
        QTest::mouseDClick(b, Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(doubled.count(), 1);
        QVERIFY(b->isDown());
        QTest::mouseRelease(b, Qt::LeftButton, {}, QPoint(5, 5));
        QVERIFY(!b->isDown());
        QCOMPARE(clicked.count(), 1); // the first of the pair only
    }

    void disabledButtonNeverLooksPressed()
    {
        QWidget window;
        auto *b = new GradientButton(&window);
        b->resize(40, 20);
        b->SetLightColor(clRed);
        b->SetShadowColor(clRed);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Taken while the button is enabled, so it also shows that disabling does not change the
        // face.
        const QImage raised = b->RenderFace();
        QSignalSpy clicked(b, &QAbstractButton::clicked);
        b->setEnabled(false);
        // The press reaches a disabled button, which must neither go down nor change its picture.
        QTest::mousePress(b, Qt::LeftButton, {}, QPoint(5, 5));
        QVERIFY(!b->isDown());
        QCOMPARE(b->RenderFace(), raised);
        QTest::mouseRelease(b, Qt::LeftButton, {}, QPoint(5, 5));

        // Disabled while held down: it comes up, and enabled again before the release it does
        // not click.
        b->setEnabled(true);
        QTest::mousePress(b, Qt::LeftButton, {}, QPoint(5, 5));
        QVERIFY(b->isDown());
        b->setEnabled(false);
        QVERIFY(!b->isDown());
        QCOMPARE(b->RenderFace(), raised);
        // Enabled again before the release on purpose: the release then reaches a working button,
        // which must have forgotten the press.
        b->setEnabled(true);
        QTest::mouseRelease(b, Qt::LeftButton, {}, QPoint(5, 5));
        // Covers both parts of the test, as the spy has been connected since before the button was
        // first disabled.
        QCOMPARE(clicked.count(), 0);
    }

    void disabledCaptionKeepsFontColour()
    {
        QWidget window;
        auto *b = new GradientButton(&window);
        b->resize(60, 25);
        b->SetLightColor(clWhite);
        b->SetShadowColor(clWhite);
        b->setFont(SharpFont(u"Tahoma"_s, 13));
        b->SetFontColor(clNavy);
        b->setText(u"Geri"_s);
        const QImage enabled = b->RenderFace();
        b->setEnabled(false);
        // A greyed caption would change the letters' pixels, so equal pictures mean that the navy
        // font colour was kept.
        QCOMPARE(b->RenderFace(), enabled);
    }

    void flatHoverFollowsPointer()
    {
        QWidget window;
        auto *b = new GradientButton(&window);
        b->SetFlat(true);
        QSignalSpy entered(b, &GradientButton::MouseEnter);
        QSignalSpy left(b, &GradientButton::MouseLeave);
        // Disabled before the pointer comes: the hover state and both signals have to follow the
        // pointer all the same.
        b->setEnabled(false);
        QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
        QApplication::sendEvent(b, &enter);
        QVERIFY(b->IsHot());
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(b, &leave);
        QVERIFY(!b->IsHot());
        QCOMPARE(entered.count(), 1);
        QCOMPARE(left.count(), 1);
        b->SetFlat(false);
        // The pointer has left by now. A button that is not flat counts as hot without it, and so
        // its edge does not wait for the pointer.
        QVERIFY(b->IsHot());
    }

    // The press action, as a screen reader or Space and Enter run it, shows the press first.
    void keyboardPressClicksWithPressShownFirst()
    {
        QWidget window;
        window.resize(200, 60);
        auto *b = new GradientButton(&window);
        b->setText(u"Tamam"_s);
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QStringList seen;
        connect(b, &GradientButton::MouseDown, this,
                [&](Qt::MouseButton button, Qt::KeyboardModifiers, QPoint) {
                    seen << (button == Qt::LeftButton ? u"down"_s : u"other"_s);
                });
        connect(b, &GradientButton::MouseUp, this,
                [&](Qt::MouseButton, Qt::KeyboardModifiers, QPoint) {
                    // The up and click entries note the pressed state at that moment. The mouse-up
                    // signal comes while the button is still down and the click after it has come
                    // up, unlike with the mouse, where the click runs first.
                    seen << u"up, pressed %1"_s.arg(int(b->isDown()));
                });
        connect(b, &QAbstractButton::clicked, this,
                [&] { seen << u"click, pressed %1"_s.arg(int(b->isDown())); });

        // The action only presses the button; the rest follows from the event loop.
        b->Activate();
        // Checked before the event loop has run: Activate returns with the button down and nothing
        // released yet.
        QCOMPARE(seen, QStringList{u"down"_s});
        QVERIFY(b->isDown());
        QTRY_COMPARE(seen, (QStringList{u"down"_s, u"up, pressed 1"_s, u"click, pressed 0"_s}));

        // Disabled between the press and the release: it comes up without a click.
        seen.clear();
        b->Activate();
        b->setEnabled(false);
        // The pressed state is already 0 at the mouse-up signal, because disabling has raised the
        // button, and the click entry is absent.
        QTRY_COMPARE(seen, (QStringList{u"down"_s, u"up, pressed 0"_s}));
        // One more turn of the event loop, so that a late click would make the list longer than
        // two.
        QCoreApplication::processEvents();
        QCOMPARE(seen.size(), 2);

        seen.clear();
        // The button is still disabled from above, so this press must do nothing at all, not even
        // raise the mouse-down signal.
        b->Activate();
        QCoreApplication::processEvents();
        QVERIFY(seen.isEmpty());
    }

    void keyboardPressSurvivesTheButtonsEnd()
    {
        QWidget window;
        auto *b = new GradientButton(&window);
        b->setText(u"Tamam"_s);
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        // Turns null by itself when the button is destroyed; `b` would be left pointing at freed
        // memory.
        QPointer<GradientButton> watched(b);
        // Ends the button between the press and the release it has started. deleteLater waits for
        // the event loop, so Activate still returns on a living object.
        connect(b, &GradientButton::MouseDown, b, &QObject::deleteLater);
        b->Activate();
        // Waits until the button is gone. What Activate left for the event loop must cope with
        // that.
        QTRY_VERIFY(!watched);
    }

    void accessibleAsButtonWithoutAmpersand_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("name");
        QTest::newRow("underlined letter") << u"Sabah"_s << u"Sabah"_s;
        QTest::newRow("literal ampersand") << u"Abdest & Gusül"_s << u"Abdest & Gusül"_s;
    }

    void accessibleAsButtonWithoutAmpersand()
    {
        QFETCH(QString, caption);
        QFETCH(QString, name);
        GradientButton b;
        b.setText(caption);
        b.SetUnderlined(0);
        QAccessibleInterface *face = QAccessible::queryAccessibleInterface(&b);
        QVERIFY(face);
        QCOMPARE(face->role(), QAccessible::Button);
        QCOMPARE(face->text(QAccessible::Name), name);
    }

    void glyphKeyColour_data()
    {
        QTest::addColumn<QImage>("glyph");
        QTest::addColumn<quint32>("key");
        QImage picture = Filled(3, 3, Qt::red);
        picture.setPixelColor(0, 2, QColor(1, 2, 3));
        // The red channel is in the lowest byte: (1, 2, 3) reads 030201 in the lower three, and
        // the top byte is 02 in both rows.
        QTest::newRow("bottom-left pixel") << picture << quint32(0x02030201);
        QImage mono(3, 3, QImage::Format_Mono);
        mono.setColorTable({qRgb(0, 0, 0), qRgb(255, 255, 255)});
        // All pixels are black, the bottom-left one too. The key must still be white, so it does
        // not come from the pixel for a monochrome glyph.
        mono.fill(0);
        QTest::newRow("monochrome: white") << mono << quint32(0x02FFFFFF);
    }

    void glyphKeyColour()
    {
        QFETCH(QImage, glyph);
        QFETCH(quint32, key);
        GradientButton b;
        b.SetGlyph(glyph);
        QCOMPARE(b.GlyphKeyColor(), TColor(key));
        // A null image takes the glyph away again, and the face must still be rendered at its full
        // size.
        b.SetGlyph(QImage());
        QVERIFY(b.Glyph().isNull());
        QCOMPARE(b.RenderFace().size(), QSize(25, 25)); // an empty glyph draws nothing
    }

    // Outlined label ---------------------------------------------------------------------------

    void labelDefaults()
    {
        OutlinedLabel l;
        QCOMPARE(l.size(), QSize(180, 30));
        // QFontInfo tells which font is really used, where the label's own font would only repeat
        // the name that was asked for.
        QCOMPARE(QFontInfo(l.font()).family(), u"Liberation Sans"_s); // Arial's stand-in
        QCOMPARE(l.font().pixelSize(), 27);
        QVERIFY(l.IsTransparent());
        QCOMPARE(l.cursor().shape(), Qt::PointingHandCursor);
        QCOMPARE(l.BorderColor(), clYellow);
        QCOMPARE(l.BorderWidth(), 0);
        QCOMPARE(l.OnMouseBorderWidth(), 1);
        QCOMPARE(l.ShadowColor(), clBtnShadow);
        QCOMPARE(l.ShadowWidth(), 1);
        QVERIFY(!l.PaintOnClick());
    }

    void labelThatTakesTheFocusKeepsNoTextDocument()
    {
        // The label draws its caption itself; a text document of QLabel's own would only be
        // one more thing to lay out while the windows open.
        QWidget window;
        // Created before the label, so it comes first in the Tab order and gets the focus when the
        // window is activated.
        auto *first = new QPushButton(u"first"_s, &window);
        auto *label = new OutlinedLabel(&window);
        label->setText(u" Sesli"_s);
        label->SetUnderlined(4);
        bool clicked = false;
        // This connection is what makes the label an acting control, and the focus policy checked
        // next follows from it.
        connect(label, &OutlinedLabel::Clicked, this, [&] { clicked = true; });
        QCOMPARE(label->focusPolicy(), Qt::TabFocus);
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QCOMPARE(QApplication::focusWidget(), first);
        QVERIFY(!label->findChild<QTextDocument *>());
        // The Tab reason matters: Space clicks a control whose focus ring shows, and the ring
        // shows for focus from the keyboard.
        label->setFocus(Qt::TabFocusReason);
        QTest::keyClick(label, Qt::Key_Space);
        QVERIFY(clicked);
    }

    void labelWidthLimits_data()
    {
        QTest::addColumn<QString>("property");
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("expected");
        // The shadow widths and the hover border width take values up to 9; 10 and more are
        // ignored and leave the default of 1. The plain border width has no such limit and takes
        // 10 and 255.
        QTest::newRow("ShadowWidth 9") << u"shadow"_s << 9 << 9;
        QTest::newRow("ShadowWidth 10 ignored") << u"shadow"_s << 10 << 1;
        QTest::newRow("OnMouseShadowWidth 12 ignored") << u"hoverShadow"_s << 12 << 1;
        QTest::newRow("OnMouseBorderWidth 10 ignored") << u"hoverBorder"_s << 10 << 1;
        QTest::newRow("OnMouseBorderWidth 0") << u"hoverBorder"_s << 0 << 0;
        QTest::newRow("BorderWidth 10 accepted") << u"border"_s << 10 << 10;
        QTest::newRow("BorderWidth 255 accepted") << u"border"_s << 255 << 255;
    }

    // The property name picks the setter and getter; a name that matches none of the first three
    // means the border width.
    void labelWidthLimits()
    {
        QFETCH(QString, property);
        QFETCH(int, value);
        QFETCH(int, expected);
        OutlinedLabel l;
        if (property == u"shadow"_s) {
            l.SetShadowWidth(value);
            QCOMPARE(l.ShadowWidth(), expected);
        } else if (property == u"hoverShadow"_s) {
            l.SetOnMouseShadowWidth(value);
            QCOMPARE(l.OnMouseShadowWidth(), expected);
        } else if (property == u"hoverBorder"_s) {
            l.SetOnMouseBorderWidth(value);
            QCOMPARE(l.OnMouseBorderWidth(), expected);
        } else {
            // Also reached by a mistyped property name in the table, so a new property needs its
            // own branch above.
            l.SetBorderWidth(value);
            QCOMPARE(l.BorderWidth(), expected);
        }
    }

    void labelHoverAndRestore()
    {
        QWidget window;
        auto *l = new OutlinedLabel(&window);
        l->SetBorderColor(clBlack);
        l->SetBorderWidth(2);
        l->SetTextStyle(tsRaised);
        l->SetShadowWidth(3);
        l->SetShadowColor(clNavy);
        // The five hover values all differ from the normal ones set above, so a property that is
        // not exchanged, or is exchanged with the wrong one, shows.
        l->SetOnMouseBorderColor(clRed);
        l->SetOnMouseBorderWidth(4);
        l->SetOnMouseTextStyle(taShadow);
        l->SetOnMouseShadowWidth(5);
        l->SetOnMouseShadowColor(clMaroon);
        QSignalSpy entered(l, &OutlinedLabel::MouseEnter);
        QSignalSpy left(l, &OutlinedLabel::MouseLeave);

        QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
        // Entering saves the normal look and puts the hover values into the same properties, so
        // BorderColor and the others tell what is shown at the moment.
        QApplication::sendEvent(l, &enter);
        QCOMPARE(l->BorderColor(), clRed);
        QCOMPARE(l->BorderWidth(), 4);
        QCOMPARE(l->TextStyle(), taShadow);
        QCOMPARE(l->ShadowWidth(), 5);
        QCOMPARE(l->ShadowColor(), clMaroon);
        QCOMPARE(entered.count(), 1);

        // Set while inside: only what is shown now; the exit brings back the saved look.
        l->SetBorderColor(clLime);
        QCOMPARE(l->BorderColor(), clLime);
        // Changing the shown colour must not write through to the stored hover colour.
        QCOMPARE(l->OnMouseBorderColor(), clRed);
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(l, &leave);
        QCOMPARE(l->BorderColor(), clBlack);
        QCOMPARE(l->BorderWidth(), 2);
        QCOMPARE(l->TextStyle(), tsRaised);
        QCOMPARE(l->ShadowWidth(), 3);
        QCOMPARE(l->ShadowColor(), clNavy);
        QCOMPARE(left.count(), 1);
    }

    void labelPaintOnClick_data()
    {
        QTest::addColumn<bool>("PaintOnClick");
        // The border width tells the looks apart: 1 is the normal look and 3 the hover look.
        QTest::addColumn<int>("whileHeld");
        QTest::newRow("on: normal look while held") << true << 1;
        QTest::newRow("off: hover look while held") << false << 3;
    }

    void labelPaintOnClick()
    {
        QFETCH(bool, PaintOnClick);
        QFETCH(int, whileHeld);
        QWidget window;
        window.resize(200, 50);
        auto *l = new OutlinedLabel(&window);
        // Switched off before the geometry is set, so that the label stays large enough for the
        // pointer at (5, 5).
        l->SetAutoSize(false);
        l->setGeometry(0, 0, 150, 40);
        l->SetBorderWidth(1);
        l->SetOnMouseBorderWidth(3);
        l->SetPaintOnClick(PaintOnClick);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTest::mouseMove(l, QPoint(5, 5));
        QCOMPARE(l->BorderWidth(), 3);
        // -1 is no border width, so a handler that did not run is told apart from one that saw a
        // wrong look.
        int atMouseDown = -1, atClick = -1;
        connect(l, &OutlinedLabel::MouseDown, this,
                [&](Qt::MouseButton, Qt::KeyboardModifiers, QPoint) { atMouseDown = l->BorderWidth(); });
        connect(l, &OutlinedLabel::Clicked, this, [&] { atClick = l->BorderWidth(); });
        QTest::mousePress(l, Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(l->BorderWidth(), whileHeld);
        QCOMPARE(atMouseDown, whileHeld); // the look changes before the event handlers run
        QTest::mouseRelease(l, Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(l->BorderWidth(), 3);
        // By the time Clicked is raised the hover look is back, so a click handler does not see
        // the normal look of the press.
        QCOMPARE(atClick, 3);
    }

    void labelLayers_data()
    {
        QTest::addColumn<int>("style");
        QTest::addColumn<int>("BorderWidth");
        QTest::addColumn<int>("ShadowWidth");
        QTest::addColumn<bool>("enabled");
        // The two lists go together: copy i of the letters is moved by offset i and painted in
        // colour i, from the bottom layer to the top.
        QTest::addColumn<QList<QPoint>>("offsets");
        QTest::addColumn<QList<QColor>>("colours");
        QTest::addColumn<QColor>("caption");
        const QColor border(Qt::red), shadow(Qt::darkGreen), ink(Qt::blue);
        const QColor btnShadow(128, 128, 128), btnHighlight(255, 255, 255);

        QTest::newRow("no outline") << int(tsNone) << 0 << 1 << true << QList<QPoint>()
                                    << QList<QColor>() << ink;
        QTest::newRow("outline 1: four diagonal copies")
            << int(tsNone) << 1 << 1 << true
            << QList<QPoint>{{1, 1}, {1, -1}, {-1, 1}, {-1, -1}} << QList<QColor>(4, border) << ink;
        // Two steps each way in x and y with four pairs of signs make 2 * 2 * 4 = 16 copies. Every
        // copy is moved in both directions; none is moved straight up, down or sideways.
        QList<QPoint> sixteen;
        for (int dx = 1; dx <= 2; ++dx)
            for (int dy = 1; dy <= 2; ++dy)
                sixteen << QPoint(dx, dy) << QPoint(dx, -dy) << QPoint(-dx, dy) << QPoint(-dx, -dy);
        QTest::newRow("outline 2: sixteen copies") << int(tsNone) << 2 << 1 << true << sixteen
                                                  << QList<QColor>(16, border) << ink;
        // The width is the distance of the single copy, so (1, 1) must stay free of shadow unless
        // a letter or the moved copy covers it.
        QTest::newRow("shadow 2: one copy, not a thick shadow")
            << int(taShadow) << 0 << 2 << true << QList<QPoint>{{2, 2}} << QList<QColor>{shadow}
            << ink;
        // The dark copy goes down and right and the light one up and left; a recessed caption
        // exchanges the two colours.
        QTest::newRow("raised") << int(tsRaised) << 0 << 1 << true
                                << QList<QPoint>{{1, 1}, {-1, -1}}
                                << QList<QColor>{btnShadow, btnHighlight} << ink;
        QTest::newRow("recessed") << int(tsRecessed) << 0 << 1 << true
                                  << QList<QPoint>{{1, 1}, {-1, -1}}
                                  << QList<QColor>{btnHighlight, btnShadow} << ink;
        // Shadow and outline both have a copy at (1, 1). The outline's comes later in the list and
        // covers the shadow's, so the wrong order would leave green pixels.
        QTest::newRow("shadow below the outline")
            << int(taShadow) << 1 << 1 << true
            << QList<QPoint>{{1, 1}, {1, 1}, {1, -1}, {-1, 1}, {-1, -1}}
            << QList<QColor>{shadow, border, border, border, border} << ink;
        QTest::newRow("disabled: no effect, no outline, grey caption")
            << int(taShadow) << 2 << 2 << false << QList<QPoint>() << QList<QColor>()
            << QColor(128, 128, 128);
    }

    void labelLayers()
    {
        QFETCH(int, style);
        QFETCH(int, BorderWidth);
        QFETCH(int, ShadowWidth);
        QFETCH(bool, enabled);
        QFETCH(QList<QPoint>, offsets);
        QFETCH(QList<QColor>, colours);
        QFETCH(QColor, caption);
        const QColor background(Qt::yellow);
        OutlinedLabel l;
        l.SetAutoSize(false);
        l.setFont(SharpFont(u"Tahoma"_s, 19, true));
        l.setGeometry(0, 0, 120, 30);
        l.setText(u"  Sesli"_s);
        l.SetUnderlined(4);
        l.SetColor(clYellow);
        l.SetFontColor(clBlack);
        // The caption's pixels are collected first, in black and with no border set, and serve
        // below as the stencil for all layers.
        const auto letters = Ink(l.RenderLabel(), background);
        QVERIFY(!letters.isEmpty());

        l.SetFontColor(clBlue);
        l.SetBorderColor(clRed);
        l.SetShadowColor(RGBToTColor(0, 128, 0));
        l.SetTextStyle(TTextStyle(style));
        l.SetBorderWidth(BorderWidth);
        l.SetShadowWidth(ShadowWidth);
        l.setEnabled(enabled);

        // Layers from the bottom: background, effect, outline, caption.
        QImage expected = Filled(120, 30, background);
        for (int i = 0; i < offsets.size(); ++i)
            for (const auto &p : Shifted(letters, offsets[i].x(), offsets[i].y(), expected.size()))
                expected.setPixelColor(p.first, p.second, colours[i]);
        // The caption goes on last, so that it covers the copies that reach into the letters.
        for (const auto &p : letters)
            expected.setPixelColor(p.first, p.second, caption);
        QCOMPARE(l.RenderLabel(), expected);
    }

    void hollowCaptionShowsTheParent()
    {
        QWidget window;
        window.resize(140, 40);
        window.setAutoFillBackground(true);
        QPalette red = window.palette();
        red.setColor(QPalette::Window, Qt::red);
        window.setPalette(red);
        auto *l = new OutlinedLabel(&window);
        l->SetAutoSize(false);
        l->setFont(SharpFont(u"Tahoma"_s, 19, true));
        l->setGeometry(0, 0, 120, 30);
        l->setText(u" Sesli"_s);
        l->SetUnderlined(4);
        l->SetColor(clWhite);
        l->SetFontColor(clBlack);
        // The letters' places have to be found while the caption is black, since with the font
        // colour set below it could not be told from the ground.
        const auto letters = Ink(l->RenderLabel(), Qt::white);
        // The font colour now equals the label's own colour. A transparent label leaves that
        // colour out, so the caption becomes a hole inside its black outline.
        l->SetFontColor(clWhite);
        l->SetBorderColor(clBlack);
        l->SetBorderWidth(1);

        // Taken from the window and not from RenderLabel, as the red ground belongs to the parent.
        const QImage shown = window.grab().toImage();
        int black = 0;
        for (int y = 0; y < 30; ++y)
            for (int x = 0; x < 120; ++x) {
                const QColor c = At(shown, x, y);
                if (letters.contains({x, y}))
                    QCOMPARE(c, QColor(Qt::red)); // through the letters
                else if (c == QColor(Qt::black))
                    ++black;
                else
                    QCOMPARE(c, QColor(Qt::red)); // around them
            }
        // Without this a label that draws nothing would pass too, as all its pixels would be red.
        QVERIFY(black > 0);
    }

    void opaqueLabelShowsItsColour()
    {
        QWidget window;
        window.resize(60, 30);
        auto *l = new OutlinedLabel(&window);
        l->SetAutoSize(false);
        l->setGeometry(0, 0, 50, 20);
        // No caption, so the pixel read below can only be the label's ground.
        l->setText(QString());
        l->SetTransparent(false);
        l->SetColor(clYellow);
        QCOMPARE(At(window.grab().toImage(), 10, 10), QColor(Qt::yellow));
        // The size is given in logical units, 50 x 20, and the picture has twice as many pixels
        // each way.
        QCOMPARE(l->RenderLabel(2.0).size(), QSize(100, 40));
    }

    void labelAutoSize()
    {
        QWidget window;
        auto *l = new OutlinedLabel(&window);
        l->setGeometry(5, 5, 300, 40);
        l->setText(u" Vakti"_s);
        QCOMPARE(l->size(), QSize(300, 40)); // a caption change keeps the size
        QFont tahoma(u"Tahoma"_s);
        tahoma.setPixelSize(19);
        l->setFont(tahoma);
        const QFontMetrics fm(tahoma);
        // The new font, unlike the caption before it, makes the label fit its text: the advance
        // with the leading blank by the height of one line.
        QCOMPARE(l->size(), QSize(fm.horizontalAdvance(u" Vakti"_s), fm.height()));
        QCOMPARE(l->pos(), QPoint(5, 5));

        // The parent's font does not reach a label with a font of its own.
        QFont times(u"Times New Roman"_s);
        times.setPixelSize(40);
        // Large and of another family, so that a font inherited by mistake would change the size
        // clearly.
        window.setFont(times);
        QCOMPARE(l->size(), QSize(fm.horizontalAdvance(u" Vakti"_s), fm.height()));

        // Once its properties are set, the label takes the size of its caption.
        l->setText(u" Vakti ve Kılınışı"_s);
        // The new caption alone has left the size as it was. Loaded makes the label fit it, so it
        // has to be called after the properties are set.
        l->Loaded();
        QCOMPARE(l->size(), QSize(fm.horizontalAdvance(u" Vakti ve Kılınışı"_s), fm.height()));

        // From here on the given size stands, and even a change of font must not touch it.
        l->SetAutoSize(false);
        l->resize(73, 25);
        l->setFont(SharpFont(u"Tahoma"_s, 27));
        QCOMPARE(l->size(), QSize(73, 25));
    }
};

// Supplies main with a QApplication. The .moc include after it is needed because the Q_OBJECT
// class stands in a .cpp file.
QTEST_MAIN(TestComponents)
#include "tst_components.moc"
