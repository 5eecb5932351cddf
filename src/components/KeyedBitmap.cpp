/*
 * Draws an image so that pixels of the key colour leave the destination as it was. DrawKeyedBitmap
 * hands the whole image at its logical size to DrawKeyedBitmapRect, which fills in missing sizes
 * and then either copies plainly or paints a temporary copy whose key pixels have zero alpha.
 */
#include "KeyedBitmap.h"

#include <QPainter>

namespace {

constexpr QRgb RgbMask = 0x00FFFFFF;

// The RGB of a colour value as a QRgb without alpha (the colour value keeps red lowest).
QRgb KeyRgb(TColor rgb)
{
    // 0x0000FFFF has red 255, green 255, blue 0 and gives 0x00FFFF00; alpha is cleared because
    // pixels are compared without theirs.
    return qRgb(int(rgb & 0xFF), int((rgb >> 8) & 0xFF), int((rgb >> 16) & 0xFF)) & RgbMask;
}

// The source rectangle with every key-coloured pixel made fully transparent.
QImage KeyedSource(const QImage &bitmap, const QRect &source, QRgb key)
{
    QImage keyed = bitmap.copy(source).convertToFormat(QImage::Format_ARGB32);
    keyed.setDevicePixelRatio(1.0);
    for (int y = 0; y < keyed.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(keyed.scanLine(y));
        // Source alpha is dropped: a half-transparent pixel either matches by RGB and vanishes or
        // becomes fully opaque.
        for (int x = 0; x < keyed.width(); ++x)
            line[x] = (line[x] & RgbMask) == key ? 0u : (line[x] | 0xFF000000u);
    }
    return keyed;
}

} // namespace

void DrawKeyedBitmapRect(QPainter &dest, const QImage &bitmap, TColor keyColour, int dstX, int dstY,
                         int dstW, int dstH, int srcX, int srcY, int srcW, int srcH)
{
    if (bitmap.isNull())
        return;
    const QSizeF logical = bitmap.deviceIndependentSize();
    if (dstW <= 0)
        dstW = qRound(logical.width());
    if (dstH <= 0)
        dstH = qRound(logical.height());
    // One missing size discards the offsets and the other size too. Source sizes are image pixels,
    // not logical units.
    if (srcW <= 0 || srcH <= 0) {
        srcX = srcY = 0;
        srcW = bitmap.width();
        srcH = bitmap.height();
    }
    const bool monochrome = bitmap.depth() == 1;
    if (!monochrome)
        dest.setRenderHint(QPainter::SmoothPixmapTransform, false);

    const QRect target(dstX, dstY, dstW, dstH);
    const QRect source(srcX, srcY, srcW, srcH);
    if (keyColour == clNone) {
        dest.drawImage(target, bitmap, source);
        return;
    }
    const QRgb key = KeyRgb(monochrome ? clWhite : ColorToRGB(keyColour));
    const QPainter::CompositionMode mode = dest.compositionMode();
    // Zero alpha leaves the surface alone only when blended; a mode such as Source would write the
    // transparent pixels.
    dest.setCompositionMode(QPainter::CompositionMode_SourceOver);
    dest.drawImage(target, KeyedSource(bitmap, source, key));
    dest.setCompositionMode(mode);
}

void DrawKeyedBitmap(QPainter &dest, int x, int y, const QImage &bitmap, TColor keyColour)
{
    const QSizeF logical = bitmap.deviceIndependentSize();
    DrawKeyedBitmapRect(dest, bitmap, keyColour, x, y, qRound(logical.width()),
                        qRound(logical.height()), 0, 0, bitmap.width(), bitmap.height());
}
