#include "KeyedBitmap.h"

#include <QPainter>

#include <algorithm>

namespace {

constexpr QRgb RgbMask = 0x00FFFFFF;

// The RGB of a colour value as a QRgb without alpha (the colour value keeps red lowest).
QRgb KeyRgb(TColor rgb)
{
    return qRgb(int(rgb & 0xFF), int((rgb >> 8) & 0xFF), int((rgb >> 16) & 0xFF)) & RgbMask;
}

// The source rectangle with every key-coloured pixel made fully transparent.
QImage KeyedSource(const QImage &bitmap, const QRect &source, QRgb key)
{
    QImage keyed = bitmap.copy(source).convertToFormat(QImage::Format_ARGB32);
    keyed.setDevicePixelRatio(1.0);
    for (int y = 0; y < keyed.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(keyed.scanLine(y));
        for (int x = 0; x < keyed.width(); ++x)
            line[x] = (line[x] & RgbMask) == key ? 0u : (line[x] | 0xFF000000u);
    }
    return keyed;
}

} // namespace

TColor ToPaletteRelative(TColor color)
{
    return ColorToRGB(color) | PaletteRelativeFlag;
}

void MaskedStretchCopy(QImage &dst, int dstX, int dstY, int dstW, int dstH, const QImage &src,
                       int srcX, int srcY, int srcW, int srcH, TColor keyColour)
{
    if (dstW <= 0 || dstH <= 0 || srcW <= 0 || srcH <= 0 || dst.isNull() || src.isNull())
        return;
    if (dst.depth() != 32)
        dst.convertTo(QImage::Format_RGB32);
    const QImage source = src.convertToFormat(QImage::Format_RGB32);
    const QRgb key = KeyRgb(ToPaletteRelative(keyColour));

    // The work picture starts as the destination picture: read once, composed, written once.
    QImage work = dst.copy(dstX, dstY, dstW, dstH);
    for (int y = 0; y < dstH; ++y) {
        const qint64 sy = srcY + qint64(y) * srcH / dstH;
        if (sy < 0 || sy >= source.height())
            continue;
        const auto *in = reinterpret_cast<const QRgb *>(source.constScanLine(int(sy)));
        auto *out = reinterpret_cast<QRgb *>(work.scanLine(y));
        for (int x = 0; x < dstW; ++x) {
            const qint64 sx = srcX + qint64(x) * srcW / dstW;
            if (sx < 0 || sx >= source.width())
                continue;
            const QRgb pixel = in[sx];
            if ((pixel & RgbMask) != key)
                out[x] = pixel;
        }
    }
    const QRect target = QRect(dstX, dstY, dstW, dstH) & dst.rect();
    for (int y = target.top(); y <= target.bottom(); ++y) {
        const auto *in = reinterpret_cast<const QRgb *>(work.constScanLine(y - dstY));
        auto *out = reinterpret_cast<QRgb *>(dst.scanLine(y));
        std::copy(in + (target.left() - dstX), in + (target.right() + 1 - dstX), out + target.left());
    }
}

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
