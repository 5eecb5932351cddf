/*
 * Paints the emblem, lettering, button glyphs and icon with QPainter and writes them as BMP, PNG
 * and SVG files. WriteEmblems() drives the work: it calls the draw functions, picks a writer for
 * each result and gathers success in one flag. The icon exists once, as the list of filled paths
 * from iconLayers(), which DrawIcon() rasterises and IconSvg() prints as text. The lettering needs
 * the font family cached by amiriFamily(), and LoadDrawingFonts() tells beforehand whether it can
 * be had. Fonts in Qt need a running QGuiApplication.
 */
#include "Emblems.h"

#include "Bmp4Writer.h"
#include "Ink.h"
#include "Output.h"

#include <QFile>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QTextLayout>

#include <cmath>

namespace {

// Shared by the icon's tile and the back and forward glyphs, so a change here recolours all three.
const QColor Navy(44, 44, 112);

QString amiriFamily()
{
    static QString family;
    // Only a successful load fills the cache; after a failure the next call tries again. The
    // result is then empty, and a QFont made from it falls back to a substitute face without an
    // error.
    if (family.isEmpty()) {
        const int id = QFontDatabase::addApplicationFont(
            QStringLiteral("/usr/share/fonts/opentype/fonts-hosny-amiri/Amiri-Regular.ttf"));
        if (id >= 0 && !QFontDatabase::applicationFontFamilies(id).isEmpty())
            family = QFontDatabase::applicationFontFamilies(id).first();
    }
    return family;
}

// The icon as layers of filled paths, so that the bitmaps and the SVG show the same drawing.
struct Layer {
    // In icon units, a 64 x 64 square with y pointing down, which is also the viewBox of the SVG.
    QPainterPath path;
    QColor colour;
};

// The list runs from bottom to top, and both users paint it in that order. Layers carry a fill and
// no outline, so an edge has to be made from a larger shape underneath: the inner tile, inset by 3
// units, leaves the navy rim.
QList<Layer> iconLayers()
{
    QList<Layer> layers;
    QPainterPath tile;
    tile.addRoundedRect(QRectF(2, 2, 60, 60), 12, 12);
    layers.append({tile, Navy});
    QPainterPath inner;
    inner.addRoundedRect(QRectF(5, 5, 54, 54), 9.5, 9.5);
    layers.append({inner, QColor(166, 202, 240)});
    // The prayer rug seen from above, its arch toward the qibla.
    QPainterPath rug;
    rug.moveTo(18, 55);
    rug.lineTo(18, 27);
    rug.cubicTo(18, 17, 26, 12, 32, 8);
    rug.cubicTo(38, 12, 46, 17, 46, 27);
    rug.lineTo(46, 55);
    rug.closeSubpath();
    layers.append({rug, QColor(146, 38, 46)});
    QPainterPath field;
    field.moveTo(22, 51);
    field.lineTo(22, 28);
    field.cubicTo(22, 20.5, 28, 16.5, 32, 13.5);
    field.cubicTo(36, 16.5, 42, 20.5, 42, 28);
    field.lineTo(42, 51);
    field.closeSubpath();
    layers.append({field, QColor(214, 176, 100)});
    QPainterPath centre;
    centre.moveTo(25, 48);
    centre.lineTo(25, 29);
    centre.cubicTo(25, 23, 29.5, 20, 32, 17.5);
    centre.cubicTo(34.5, 20, 39, 23, 39, 29);
    centre.lineTo(39, 48);
    centre.closeSubpath();
    layers.append({centre, QColor(146, 38, 46)});
    // A crescent over the arch.
    QPainterPath moon;
    moon.addEllipse(QPointF(32, 33), 6, 6);
    QPainterPath bite;
    bite.addEllipse(QPointF(34.6, 31.6), 5, 5);
    // The second circle lies about 2.95 units up and to the right. It reaches 2.95 + 5 = 7.95 from
    // the moon's centre, beyond the radius of 6, so the crescent opens on that side and is 3.95
    // thick on the other.
    layers.append({moon.subtracted(bite), QColor(255, 244, 214)});
    return layers;
}

QString svgPath(const QPainterPath &path)
{
    QString d;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        // QString::number() writes a decimal point in every locale, as SVG requires.
        auto num = [](double v) { return QString::number(v, 'f', 2); };
        if (e.isMoveTo()) {
            d += QStringLiteral("M%1 %2 ").arg(num(e.x), num(e.y));
        } else if (e.isLineTo()) {
            d += QStringLiteral("L%1 %2 ").arg(num(e.x), num(e.y));
        } else if (e.isCurveTo()) {
            const QPainterPath::Element c2 = path.elementAt(i + 1);
            const QPainterPath::Element to = path.elementAt(i + 2);
            d += QStringLiteral("C%1 %2 %3 %4 %5 %6 ")
                     .arg(num(e.x), num(e.y), num(c2.x), num(c2.y), num(to.x), num(to.y));
            // Qt stores a cubic as three elements: the first control point, the second, and the
            // end point. The last two have been used here and must not be visited again.
            i += 2;
        }
    }
    return d + QStringLiteral("Z");
}

bool saveGlyph4(const QImage &image, const QString &path, QRgb fill, QRgb outline)
{
    // White, the two colours and the steps between them, for smooth edges.
    QList<QRgb> palette{qRgb(255, 255, 255), outline, fill};
    auto mix = [](QRgb a, QRgb b, double t) {
        // Rounds each channel instead of cutting it off. A quarter of the way from (111, 131, 252)
        // to white gives (147, 162, 253).
        return qRgb(int(std::lround(qRed(a) * (1 - t) + qRed(b) * t)), int(std::lround(qGreen(a) * (1 - t) + qGreen(b) * t)),
                    int(std::lround(qBlue(a) * (1 - t) + qBlue(b) * t)));
    };
    // Adds six steps to the three base colours, nine in all, within the sixteen that 4 bits can
    // index. There is no mix of fill and white, because the outline lies between them.
    for (double t : {0.25, 0.5, 0.75}) {
        palette << mix(outline, qRgb(255, 255, 255), t) << mix(outline, fill, t);
    }
    return WriteBmp4(image, palette, path);
}

QImage triangleGlyph(bool right)
{
    QImage image(20, 20, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QPolygonF tri;
    if (right)
        tri << QPointF(5.5, 2.5) << QPointF(17, 10) << QPointF(5.5, 17.5);
    else
        tri << QPointF(14.5, 2.5) << QPointF(3, 10) << QPointF(14.5, 17.5);
    // These two colours are passed again to saveGlyph4() by WriteEmblems(); if they differ, the
    // palette no longer fits the picture.
    p.setPen(QPen(QColor(111, 131, 252), 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(QColor(184, 191, 249));
    p.drawPolygon(tri);
    return image;
}

} // namespace

bool LoadDrawingFonts()
{
    return !amiriFamily().isEmpty();
}

QImage DrawKabe()
{
    QImage image(122, 115, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // Together the sky over the whole rectangle and the marble from y = 86 set every pixel, so the
    // image needs no fill beforehand.
    QLinearGradient sky(0, 0, 0, 90);
    sky.setColorAt(0, QColor(150, 190, 232));
    sky.setColorAt(1, QColor(232, 242, 250));
    p.fillRect(image.rect(), sky);
    // The white marble of the court.
    QLinearGradient marble(0, 86, 0, 115);
    marble.setColorAt(0, QColor(226, 226, 222));
    marble.setColorAt(1, QColor(250, 250, 247));
    p.fillRect(QRectF(0, 86, 122, 29), marble);
    p.setPen(QPen(QColor(210, 210, 204), 0.8));
    // The distance between the lines grows downward, 2.9, then 4.7, then 6.5, which makes the
    // floor recede.
    for (int i = 0; i < 6; ++i)
        p.drawLine(QPointF(0, 90 + i * i * 0.9 + i * 2), QPointF(122, 90 + i * i * 0.9 + i * 2));

    // The building is given by three upright edges. The near one is 78 high and the outer ones 62,
    // and this difference carries the perspective; the details below are placed as fractions of
    // these edges.
    const QPointF nearTop(58, 20), nearBottom(58, 98);
    const QPointF leftTop(12, 30), leftBottom(12, 92);
    const QPointF rightTop(112, 31), rightBottom(112, 93);
    auto face = [&](QPointF a, QPointF b, QPointF c, QPointF d, const QColor &col) {
        QPainterPath path;
        path.addPolygon(QPolygonF() << a << b << c << d);
        path.closeSubpath();
        // The lambda leaves the painter without a pen, so code that draws lines after a face has
        // to set one again.
        p.setPen(Qt::NoPen);
        p.setBrush(col);
        p.drawPath(path);
    };
    face(leftTop, nearTop, nearBottom, leftBottom, QColor(28, 28, 30));
    face(nearTop, rightTop, rightBottom, nearBottom, QColor(14, 14, 16));
    // The marble base along the foot of the walls.
    auto lerp = [](QPointF a, QPointF b, double t) { return a + (b - a) * t; };
    // The strip covers the lowest 5 percent of the wall: y from 94.1 to 98 at the near edge, from
    // 88.9 to 92 at the left one. Fractions keep it in line with the slanting walls.
    face(lerp(leftTop, leftBottom, 0.95), lerp(nearTop, nearBottom, 0.95), nearBottom, leftBottom, QColor(205, 205, 200));
    face(lerp(nearTop, nearBottom, 0.95), lerp(rightTop, rightBottom, 0.95), rightBottom, nearBottom, QColor(188, 188, 184));
    // The golden band with its lettering.
    const double b0 = 0.2, b1 = 0.29;
    const QColor gold(212, 170, 72);
    face(lerp(leftTop, leftBottom, b0), lerp(nearTop, nearBottom, b0), lerp(nearTop, nearBottom, b1),
         lerp(leftTop, leftBottom, b1), gold);
    face(lerp(nearTop, nearBottom, b0), lerp(rightTop, rightBottom, b0), lerp(rightTop, rightBottom, b1),
         lerp(nearTop, nearBottom, b1), gold.darker(112));
    p.setPen(QPen(QColor(90, 60, 20), 0.7));
    for (int side = 0; side < 2; ++side) {
        // a and b are the upper corners of the wall, c and d the lower ones. The near edge ends
        // the first wall and begins the second, so the band runs on round the corner.
        const QPointF a = side == 0 ? leftTop : nearTop, b = side == 0 ? nearTop : rightTop;
        const QPointF c = side == 0 ? leftBottom : nearBottom, d = side == 0 ? nearBottom : rightBottom;
        for (int i = 1; i < 18; ++i) {
            const double t = i / 18.0;
            // First go down both edges by the same fraction, then across between the two points by
            // t. This keeps a mark in the wall's perspective. The 0.02 holds the marks off the
            // borders of the band.
            const QPointF top = lerp(lerp(a, c, b0 + 0.02), lerp(b, d, b0 + 0.02), t);
            const QPointF bottom = lerp(lerp(a, c, b1 - 0.02), lerp(b, d, b1 - 0.02), t);
            // Of the 17 marks on a wall, every third is a short level stroke at half height and
            // the other twelve are uprights over 80 percent of the space.
            if (i % 3 != 0)
                p.drawLine(top, lerp(top, bottom, 0.8));
            else
                p.drawLine(lerp(top, bottom, 0.5), lerp(top, bottom, 0.5) + QPointF(2.2, 0.2));
        }
    }
    // Embroidered panels below the band.
    for (int side = 0; side < 2; ++side) {
        const QPointF a = side == 0 ? leftTop : nearTop, b = side == 0 ? nearTop : rightTop;
        const QPointF c = side == 0 ? leftBottom : nearBottom, d = side == 0 ? nearBottom : rightBottom;
        for (double t : {0.2, 0.5, 0.8}) {
            // The ellipse sits midway between 0.32 and 0.39 of the wall's height, clear of the
            // band that ends at 0.29.
            const QPointF top = lerp(lerp(a, c, b1 + 0.03), lerp(b, d, b1 + 0.03), t);
            const QPointF bottom = lerp(lerp(a, c, b1 + 0.1), lerp(b, d, b1 + 0.1), t);
            p.setPen(Qt::NoPen);
            p.setBrush(gold.darker(side == 0 ? 120 : 135));
            p.drawEllipse(lerp(top, bottom, 0.5), 2.4, 3.2);
        }
    }
    // The golden door, raised above the ground, on the right-hand wall.
    face(lerp(lerp(nearTop, nearBottom, 0.5), lerp(rightTop, rightBottom, 0.5), 0.12),
         lerp(lerp(nearTop, nearBottom, 0.5), lerp(rightTop, rightBottom, 0.5), 0.36),
         lerp(lerp(nearTop, nearBottom, 0.86), lerp(rightTop, rightBottom, 0.86), 0.36),
         lerp(lerp(nearTop, nearBottom, 0.86), lerp(rightTop, rightBottom, 0.86), 0.12), gold);
    p.setPen(QPen(QColor(120, 84, 30), 0.7));
    // The split runs at 0.24, halfway between the door's sides at 0.12 and 0.36, and stops 0.02
    // short of its top and bottom.
    p.drawLine(lerp(lerp(nearTop, nearBottom, 0.52), lerp(rightTop, rightBottom, 0.52), 0.24),
               lerp(lerp(nearTop, nearBottom, 0.84), lerp(rightTop, rightBottom, 0.84), 0.24));
    // The edge where the two walls meet catches the light.
    p.setPen(QPen(QColor(70, 70, 74), 0.8));
    // Comes last, because the faces painted on either side would cover it. It ends at 0.95, where
    // the marble base begins.
    p.drawLine(nearTop, lerp(nearTop, nearBottom, 0.95));
    return image;
}

QImage DrawTevhid()
{
    QImage image(140, 55, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    QFont font(amiriFamily());
    font.setPixelSize(19);
    p.setFont(font);
    p.setPen(QColor(24, 30, 70));
    // Two lines on fixed baselines, with room above and below for the vowel marks.
    const QFontMetricsF metrics(font);
    const QString lines[2] = {QStringLiteral("لَا إِلٰهَ إِلَّا اللّٰهُ"), QStringLiteral("مُحَمَّدٌ رَسُولُ اللّٰهِ")};
    const double baselines[2] = {21.5, 47};
    for (int i = 0; i < 2; ++i)
        p.drawText(QPointF((140 - metrics.horizontalAdvance(lines[i])) / 2, baselines[i]), lines[i]);
    return image;
}

QImage DrawStepGlyph(int kind)
{
    QImage image(20, 22, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(Navy);
    QPolygonF tri;
    // Kinds 0 and 1 mirror each other about x = 10, with the bar on the side the triangle points
    // to. Any other value gives the run glyph. The polygon is painted at the end, so it takes the
    // brush chosen in the branch.
    if (kind == 0) {
        tri << QPointF(17, 4) << QPointF(6, 11) << QPointF(17, 18);
        p.drawRect(QRectF(3, 4, 2.5, 14));
    } else if (kind == 1) {
        tri << QPointF(3, 4) << QPointF(14, 11) << QPointF(3, 18);
        p.drawRect(QRectF(14.5, 4, 2.5, 14));
    } else {
        tri << QPointF(4, 3) << QPointF(17, 11) << QPointF(4, 19);
        p.setBrush(QColor(0, 110, 60));
    }
    p.drawPolygon(tri);
    return image;
}

QImage DrawPlayGlyph()
{
    QImage image(12, 13, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 128, 0));
    p.drawPolygon(QPolygonF() << QPointF(2, 1) << QPointF(11, 6.5) << QPointF(2, 12));
    return image;
}

QImage DrawIcon(int size)
{
    QImage image(size, size, QImage::Format_ARGB32);
    // Outside the rounded tile nothing is painted, so this fill is what makes the corners
    // transparent.
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // Maps the 64-unit drawing to the wanted size; at 32 the tile, from 2 to 62, covers 1 to 31.
    p.scale(size / 64.0, size / 64.0);
    p.setPen(Qt::NoPen);
    for (const Layer &layer : iconLayers()) {
        p.setBrush(layer.colour);
        p.drawPath(layer.path);
    }
    return image;
}

QString IconSvg()
{
    QString svg = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                 "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"64\" height=\"64\" "
                                 "viewBox=\"0 0 64 64\">\n");
    for (const Layer &layer : iconLayers())
        svg += QStringLiteral("  <path fill=\"%1\" d=\"%2\"/>\n").arg(layer.colour.name(), svgPath(layer.path));
    return svg + QStringLiteral("</svg>\n");
}

bool WriteEmblems(const QString &pictures, const QString &icons)
{
    auto at = [](const QString &dir, const QString &name) { return dir + QLatin1Char('/') + name; };
    bool ok = SaveBmp8(DrawKabe(), at(pictures, QStringLiteral("KABE.bmp")));
    // In this and the following lines the writer stands before `&& ok`. The other way round, the
    // first failure would short-circuit the rest and leave their files unwritten.
    ok = WriteBmp4(DrawTevhid(), InkRamp(qRgb(24, 30, 70), qRgb(255, 255, 255)), at(pictures, QStringLiteral("TEVHID.bmp"))) && ok;
    const char *steps[] = {"G_GERI.bmp", "G_ILERI.bmp", "G_YURUT.bmp"};
    // The array index is the `kind` that DrawStepGlyph() expects, so the names must stay in the
    // order back, forward, run.
    for (int kind = 0; kind < 3; ++kind)
        ok = SaveBmp8(DrawStepGlyph(kind), at(pictures, QString::fromLatin1(steps[kind]))) && ok;
    ok = SaveBmp8(DrawPlayGlyph(), at(pictures, QStringLiteral("CL_MPPLAY.bmp"))) && ok;
    ok = saveGlyph4(triangleGlyph(false), at(pictures, QStringLiteral("A_GERI.bmp")), qRgb(184, 191, 249), qRgb(111, 131, 252)) && ok;
    ok = saveGlyph4(triangleGlyph(true), at(pictures, QStringLiteral("A_ILERI.bmp")), qRgb(184, 191, 249), qRgb(111, 131, 252)) && ok;
    ok = SavePng8(DrawIcon(32), at(pictures, QStringLiteral("MAINICON.png"))) && ok;
    for (int size : {16, 48, 64, 128, 256})
        ok = SavePng(DrawIcon(size), at(icons, QStringLiteral("velor-%1.png").arg(size))) && ok;
    QFile svg(at(icons, QStringLiteral("velor.svg")));
    const QByteArray svgBytes = IconSvg().toUtf8();
    // The text is converted to UTF-8 first so that lengths are compared in bytes; a short write
    // counts as a failure. open() does not create folders, so the icon directory must already
    // exist.
    ok = svg.open(QIODevice::WriteOnly) && svg.write(svgBytes) == svgBytes.size() && ok;
    return ok;
}
