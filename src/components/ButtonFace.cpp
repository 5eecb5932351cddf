/*
 * Works out and paints the parts of a button's face from plain measures, with no state kept
 * between calls. A gradient is a series of one-pixel lines whose colour is computed channel by
 * channel. The bevels and rings are built of one-pixel strips, some of which share corner pixels,
 * so there the order of the calls decides which colour a corner gets.
 */
#include "ButtonFace.h"

#include <QPainter>
#include <QRect>

#include <cmath>

int GradientChannel(int light, int shadow, int n, int i)
{
    // The per-line step first, then its multiple; nearbyint rounds halves to the even neighbour.
    if (shadow > light)
        return light + static_cast<int>(std::nearbyint(double(shadow - light) / n * i));
    return light - static_cast<int>(std::nearbyint(double(light - shadow) / n * i));
}

QColor GradientLineColor(QColor light, QColor shadow, int n, int i)
{
    return QColor(GradientChannel(light.red(), shadow.red(), n, i),
                  GradientChannel(light.green(), shadow.green(), n, i),
                  GradientChannel(light.blue(), shadow.blue(), n, i));
}

void PaintGradient(QPainter &canvas, int width, int height, bool vertical, TColor light,
                   TColor shadow)
{
    const int n = vertical ? height : width;
    // This also keeps GradientChannel from dividing by zero.
    if (n <= 0)
        return;
    const QColor l = ResolveColor(light);
    const QColor s = ResolveColor(shadow);
    // Line n would lie just outside the face.
    for (int i = 0; i < n; ++i) {
        const QColor c = GradientLineColor(l, s, n, i);
        if (vertical)
            canvas.fillRect(0, i, width, 1, c);
        else
            canvas.fillRect(i, 0, 1, height, c);
    }
}

FacePositions PlaceFace(GlyphPlace place, const FaceMeasures &m)
{
    // Every half is taken of a single measure and truncates toward zero.
    const int hW = m.W / 2, hH = m.H / 2, hTW = m.TW / 2, hTH = m.TH / 2, hGH = m.GH / 2;
    FacePositions p;
    switch (place) {
    case GlyphPlace::Left:
        // With W 100, TW 41, GW 16 and S 4 the text starts at 50 - 20 + 4 = 34 and the glyph's x
        // is 30. Without a glyph the text moves to the far side instead: 100 - 41 - 4 = 55.
        p.Text = {m.GW > 0 ? hW - hTW + m.S : m.W - m.TW - m.S, hH - hTH};
        p.Glyph = {p.Text.x() - m.S, hH - hGH};
        break;
    case GlyphPlace::Right:
        p.Text = {m.GW > 0 ? hW - hTW - m.S : m.S, hH - hTH};
        p.Glyph = {hW + hTW + m.S, hH - hGH};
        break;
    case GlyphPlace::Top: {
        // Half the height of glyph, caption and spacing, plus 2 pixels. With H 60, GH 16, TH 13
        // and S 4 it is 35 / 2 = 17, so the text's y is 16 + 30 - 17 + 4 = 33 and the glyph's is
        // 13.
        const int hT = (m.GH + m.TH + m.S + 2) / 2;
        p.Text = {hW - hTW, m.GH + hH - hT + m.S};
        p.Glyph = {hW, p.Text.y() - m.GH - m.S};
        break;
    }
    case GlyphPlace::Bottom: {
        const int hT = (m.GH + m.TH + m.S + 2) / 2;
        p.Text = {hW - hTW, hH - hT};
        p.Glyph = {hW, p.Text.y() + m.TH + m.S};
        break;
    }
    }
    return p;
}

namespace {

// A filled rectangle in logical pixels; nothing when it has no extent.
void Fill(QPainter &canvas, int x, int y, int w, int h, const QColor &c)
{
    if (w > 0 && h > 0)
        canvas.fillRect(x, y, w, h, c);
}

enum EdgeKind { RaisedOuter, SunkenOuter, RaisedInner, SunkenInner };

struct EdgeColors {
    TColor TopLeft;
    TColor BottomRight;
};

EdgeColors ColorsOf(EdgeKind kind)
{
    switch (kind) {
    case RaisedOuter: return {cl3DLight, cl3DDkShadow};
    case SunkenOuter: return {clBtnShadow, clBtnHighlight};
    case RaisedInner: return {clBtnHighlight, clBtnShadow};
    case SunkenInner: return {cl3DDkShadow, cl3DLight};
    }
    return {};
}

// One edge on the sides of (left, top, right, bottom), right and bottom exclusive.
void EdgeTopLeft(QPainter &canvas, int left, int top, int right, int bottom, EdgeKind kind)
{
    const QColor c = ResolveColor(ColorsOf(kind).TopLeft);
    Fill(canvas, left, top, right - left, 1, c);
    Fill(canvas, left, top, 1, bottom - top, c);
}

void EdgeBottomRight(QPainter &canvas, int left, int top, int right, int bottom, EdgeKind kind)
{
    const QColor c = ResolveColor(ColorsOf(kind).BottomRight);
    Fill(canvas, left, bottom - 1, right - left, 1, c);
    Fill(canvas, right - 1, top, 1, bottom - top, c);
}

} // namespace

void DrawButtonEdge(QPainter &canvas, const QRect &rect, bool sunken)
{
    int left = rect.left(), top = rect.top();
    int right = left + rect.width(), bottom = top + rect.height();
    if (sunken) {
        EdgeTopLeft(canvas, left, top, right, bottom, SunkenInner);
        // Drawn after the top left lines, so the top right and bottom left corners take the bottom
        // right colour.
        EdgeBottomRight(canvas, left, top, right, bottom, SunkenOuter);
        EdgeTopLeft(canvas, left + 1, top + 1, right - 1, bottom - 1, SunkenOuter);
    } else {
        EdgeBottomRight(canvas, left, top, right, bottom, RaisedOuter);
        // Shortened by one pixel on the right and bottom, so that these lines do not run over the
        // dark outer strips just drawn.
        EdgeTopLeft(canvas, left, top, right - 1, bottom - 1, RaisedInner);
        EdgeBottomRight(canvas, left + 1, top + 1, right - 1, bottom - 1, RaisedInner);
    }
}

void DrawFlatRings(QPainter &canvas, const QRect &rect, int rings, TColor top, TColor bottom)
{
    const QColor topColor = ResolveColor(top);
    const QColor bottomColor = ResolveColor(bottom);
    for (int k = 0; k < rings; ++k) {
        // Inclusive ring corners.
        const int l = rect.left() + k, t = rect.top() + k;
        const int r = rect.left() + rect.width() - 1 - k, b = rect.top() + rect.height() - 1 - k;
        // The top colour stops one pixel short of the far corners, which belong to the bottom
        // colour: in a 10 x 10 rect, ring 0 has its left column on rows 0 to 8 and its right
        // column on rows 0 to 9.
        Fill(canvas, l, t, 1, b - t, topColor);
        Fill(canvas, l, t, r - l, 1, topColor);
        Fill(canvas, r, t, 1, b - t + 1, bottomColor);
        Fill(canvas, l, b, r - l + 1, 1, bottomColor);
    }
}
