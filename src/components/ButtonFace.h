#pragma once

#include "platform/TColor.h"

#include <QPoint>
#include <QString>

class QPainter;
class QRect;

// The parts of a gradient button's face that need no widget: gradient colours, the places of
// caption and glyph, and the bevels.

// Channel value of gradient line i of n from light to shadow: moves by the rounded product of
// the per-line step, halves going to the even neighbour.
int GradientChannel(int light, int shadow, int n, int i);

// The colour of gradient line i of n, both colours given as RGB.
QColor GradientLineColor(QColor light, QColor shadow, int n, int i);

// Fills a width x height face with lines from light to shadow: columns, or rows when vertical.
// A face without extent in the gradient's direction is left as it is.
void PaintGradient(QPainter &canvas, int width, int height, bool vertical, TColor light,
                   TColor shadow);

enum class GlyphPlace { Left, Right, Top, Bottom };

struct FaceMeasures {
    int W = 0, H = 0;   // button
    int TW = 0, TH = 0; // caption's text extent in its drawing form, its '&' marks counted
    int GW = 0, GH = 0; // glyph, 0 without one
    int S = 0;          // spacing
};

struct FacePositions {
    QPoint Text;
    QPoint Glyph;
};

FacePositions PlaceFace(GlyphPlace place, const FaceMeasures &m);

// The two-pixel system edge of a button on rect: raised, or sunken.
void DrawButtonEdge(QPainter &canvas, const QRect &rect, bool sunken);

// Rings 0..rings-1 inside rect: top colour on the left column and top row, bottom colour on the
// right column and bottom row.
void DrawFlatRings(QPainter &canvas, const QRect &rect, int rings, TColor top, TColor bottom);
