/*
 * Works out points and outlines for jointed figures and paints them with one shared set of pen and
 * brush rules. The free functions turn angles and points into paths, and Ink draws paths on a
 * QPainter that it only refers to, so the painter must outlive it. Each drawing method sets both
 * pen and brush first and leaves them set afterwards.
 */
#include "Ink.h"

#include <QLinearGradient>

#include <algorithm>
#include <cmath>

QPointF Polar(QPointF p, double degrees, double len)
{
    return p + QPointF(std::cos(Rad(degrees)) * len, std::sin(Rad(degrees)) * len);
}

// Two equal points give 0, so a Capsule of no length still has a direction and comes out round.
double Heading(QPointF a, QPointF b)
{
    return std::atan2(b.y() - a.y(), b.x() - a.x()) * 180.0 / std::numbers::pi;
}

QPointF BendJoint(QPointF root, QPointF target, double upper, double lower, int bend)
{
    const QPointF d = target - root;
    const double reach = upper + lower;
    double dist = std::hypot(d.x(), d.y());
    const double base = Heading(root, target);
    if (dist >= reach * 0.9999)
        return Polar(root, base, upper);
    // A target nearer than the difference of the bones cannot form a triangle. The lower bound
    // also keeps the division below from being by zero when root and target coincide.
    dist = std::max(dist, std::abs(upper - lower) + 1e-3);
    // Law of cosines for the angle at root: bones 3 and 4 with dist 5 give (9 + 25 - 16) / 30 =
    // 0.6, about 53 degrees off the base line.
    const double cosA = (upper * upper + dist * dist - lower * lower) / (2 * upper * dist);
    const double a = std::acos(std::clamp(cosA, -1.0, 1.0)) * 180.0 / std::numbers::pi;
    return Polar(root, base + bend * a, upper);
}

QPainterPath Capsule(QPointF a, QPointF b, double ra, double rb)
{
    const double h = Heading(a, b);
    QPolygonF poly;
    constexpr int steps = 14;
    // Half a circle round b, then the other half round a; the jumps between them form the straight
    // sides. At i = 7 the point lies exactly on the heading, at the tip.
    for (int i = 0; i <= steps; ++i)
        poly << Polar(b, h - 90 + 180.0 * i / steps, rb);
    for (int i = 0; i <= steps; ++i)
        poly << Polar(a, h + 90 + 180.0 * i / steps, ra);
    QPainterPath path;
    path.addPolygon(poly);
    path.closeSubpath();
    return path;
}

namespace {

void catmull(QPainterPath &path, QPointF p0, QPointF p1, QPointF p2, QPointF p3)
{
    // The path must already stand at p1. For x values 0, 6, 12, 18 the control points fall at 8
    // and 10, so the pieces meet without a corner.
    path.cubicTo(p1 + (p2 - p0) / 6.0, p2 - (p3 - p1) / 6.0, p2);
}

} // namespace

QPainterPath SmoothClosed(const QList<QPointF> &points)
{
    QPainterPath path;
    const qsizetype n = points.size();
    if (n < 3)
        return path;
    path.moveTo(points[0]);
    // Indices wrap round: with four points, i = 0 uses 3, 0, 1, 2. Adding n first keeps the index
    // from going negative.
    for (qsizetype i = 0; i < n; ++i)
        catmull(path, points[(i + n - 1) % n], points[i], points[(i + 1) % n], points[(i + 2) % n]);
    path.closeSubpath();
    return path;
}

QPainterPath SmoothOpen(const QList<QPointF> &points)
{
    QPainterPath path;
    const qsizetype n = points.size();
    if (n < 2)
        return path;
    path.moveTo(points[0]);
    // The ends have no outer neighbour and stand in for it themselves, so two points give a
    // straight line.
    for (qsizetype i = 0; i + 1 < n; ++i)
        catmull(path, points[std::max<qsizetype>(i - 1, 0)], points[i], points[i + 1],
                points[std::min(i + 2, n - 1)]);
    return path;
}

QPainterPath HullPath(QList<QPointF> points)
{
    std::sort(points.begin(), points.end(), [](QPointF a, QPointF b) {
        return a.x() < b.x() || (a.x() == b.x() && a.y() < b.y());
    });
    auto cross = [](QPointF o, QPointF a, QPointF b) {
        return (a.x() - o.x()) * (b.y() - o.y()) - (a.y() - o.y()) * (b.x() - o.x());
    };
    QList<QPointF> hull;
    for (int pass = 0; pass < 2; ++pass) {
        // The second pass builds the other side of the hull and must not pop points of the first,
        // hence the start mark.
        const qsizetype start = hull.size();
        for (const QPointF &pt : points) {
            while (hull.size() >= start + 2 && cross(hull[hull.size() - 2], hull.back(), pt) <= 0)
                hull.pop_back();
            hull.append(pt);
        }
        // The last point of a pass is the first of the next and would otherwise appear twice.
        hull.pop_back();
        std::reverse(points.begin(), points.end());
    }
    QPainterPath path;
    path.addPolygon(QPolygonF(hull));
    path.closeSubpath();
    return path;
}

Ink::Ink(QPainter &painter, double lineWidth, bool lineArt)
    : p_(painter), line_(lineWidth), lineArt_(lineArt)
{
    p_.setRenderHint(QPainter::Antialiasing, true);
}

QColor Ink::outlineColour()
{
    return QColor(62, 52, 50);
}

void Ink::shape(const QPainterPath &path, const QColor &fill)
{
    if (lineArt_) {
        // The white fill hides the lines of shapes drawn earlier underneath.
        p_.setBrush(Qt::white);
        p_.setPen(QPen(Qt::black, line_, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p_.drawPath(path);
        return;
    }
    const QRectF r = path.boundingRect();
    QLinearGradient g(r.topLeft() + QPointF(r.width() * 0.2, 0), r.bottomRight() - QPointF(r.width() * 0.1, 0));
    g.setColorAt(0.0, fill.lighter(104));
    g.setColorAt(0.55, fill);
    g.setColorAt(1.0, fill.darker(118));
    p_.setBrush(g);
    p_.setPen(QPen(outlineColour(), line_, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p_.drawPath(path);
}

void Ink::flat(const QPainterPath &path, const QColor &fill)
{
    if (lineArt_)
        return;
    p_.setBrush(fill);
    p_.setPen(Qt::NoPen);
    p_.drawPath(path);
}

void Ink::stroke(const QPainterPath &path, double widthFactor)
{
    strokeColour(path, lineArt_ ? QColor(Qt::black) : outlineColour(), widthFactor);
}

void Ink::strokeColour(const QPainterPath &path, const QColor &colour, double widthFactor)
{
    // Without this an open path would be filled with the brush of the previous call.
    p_.setBrush(Qt::NoBrush);
    p_.setPen(QPen(lineArt_ ? QColor(Qt::black) : colour, line_ * widthFactor, Qt::SolidLine,
                   Qt::RoundCap, Qt::RoundJoin));
    p_.drawPath(path);
}
