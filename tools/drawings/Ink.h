#pragma once

#include <QColor>
#include <QPainter>
#include <QPainterPath>
#include <QPointF>

#include <numbers>

// Drawing primitives shared by every picture: tapered limbs, soft-shaded shapes with a clean
// outline, and a line-art mode (black outline on white) for the ablution drawings.

inline double Rad(double degrees)
{
    return degrees * std::numbers::pi / 180.0;
}

// The point at distance len from p in direction degrees (0 = right, 90 = down on screen).
QPointF Polar(QPointF p, double degrees, double len);

// Direction from a to b in degrees.
double Heading(QPointF a, QPointF b);

// The middle joint of a two-bone limb from root to target, bent to the side given by
// bend (+1 clockwise on screen, -1 anticlockwise). A target out of reach stretches the limb
// straight toward it.
QPointF BendJoint(QPointF root, QPointF target, double upper, double lower, int bend);

// A capsule from a (radius ra) to b (radius rb).
QPainterPath Capsule(QPointF a, QPointF b, double ra, double rb);

// A closed smooth outline through the given points (Catmull-Rom).
QPainterPath SmoothClosed(const QList<QPointF> &points);
// An open smooth curve through the given points.
QPainterPath SmoothOpen(const QList<QPointF> &points);

// The convex hull of the points, as a closed smooth outline.
QPainterPath HullPath(QList<QPointF> points);

class Ink {
public:
    Ink(QPainter &painter, double lineWidth, bool lineArt);

    QPainter &painter() { return p_; }
    bool lineArt() const { return lineArt_; }
    double line() const { return line_; }

    // A filled shape with soft shading (light from the upper left) and an outline.
    void shape(const QPainterPath &path, const QColor &fill);
    // A flat fill without outline (used for shadows and patterns; skipped in line art).
    void flat(const QPainterPath &path, const QColor &fill);
    // A detail line (fold, finger gap, feature) in the outline colour.
    void stroke(const QPainterPath &path, double widthFactor = 0.8);
    void strokeColour(const QPainterPath &path, const QColor &colour, double widthFactor);

    static QColor outlineColour();

private:
    QPainter &p_;
    double line_;
    bool lineArt_;
};
