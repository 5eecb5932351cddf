/*
 * Draws a person as layers of filled shapes on an Ink, from a skeleton of joint positions.
 * drawSide() and drawFront() are the entry points, and the order in which they call the part
 * methods decides what covers what. Body supplies the lengths and Look the colours for each sex;
 * the methods read these and the skeleton and keep nothing between calls. The floor is y = 0 and y
 * grows downward, so the body lies at negative y. DrawHand() and DrawFoot() take plain positions
 * and also serve drawings without a figure.
 */
#include "Figure.h"

#include <QTransform>

#include <cmath>

namespace {

// Returns straight up for a zero vector, which avoids dividing by zero when two joints fall on the
// same point.
QPointF unit(QPointF v)
{
    const double len = std::hypot(v.x(), v.y());
    return len > 0 ? v / len : QPointF(0, -1);
}

// A quarter turn that takes up, (0, -1), to (1, 0). Applied to the spine it gives the direction
// the figure faces in the side view.
QPointF normalOf(QPointF u)
{
    return QPointF(-u.y(), u.x());
}

QPainterPath ellipseAt(QPointF c, double rx, double ry)
{
    QPainterPath path;
    path.addEllipse(c, rx, ry);
    return path;
}

// addEllipse() can only make ellipses parallel to the axes, so 48 points, 7.5 degrees apart, are
// set in the head's own frame and tilt with it. `rf` is the radius toward the face, `ru` the one
// toward the crown.
QPainterPath headEllipse(const HeadFrame &h, double rf, double ru)
{
    QPolygonF poly;
    for (int i = 0; i < 48; ++i) {
        const double a = 2 * std::numbers::pi * i / 48;
        poly << h.at(rf * std::cos(a), ru * std::sin(a));
    }
    QPainterPath path;
    path.addPolygon(poly);
    path.closeSubpath();
    return path;
}

} // namespace

// The values are assigned by position, so adding or moving a member of Body means reordering both
// rows.
Body Body::of(Sex sex)
{
    if (sex == Sex::Man)
        return {90, 21, 52, 44, 24, 77, 73, 14, 17.5, 29, 18};
    return {85, 20, 49, 41, 22, 73, 69, 13.5, 16.8, 25, 19};
}

// Parts that one sex does not show still get a colour, taken from what surrounds them: the man's
// scarf is his garment, the woman's beard her skin. No field is left unset.
Look Look::of(Sex sex)
{
    Look l;
    l.sex = sex;
    if (sex == Sex::Man) {
        l.skin = QColor(234, 194, 158);
        l.garment = QColor(250, 250, 246);
        l.trousers = QColor(236, 236, 228);
        l.cap = QColor(255, 255, 252);
        l.beard = QColor(96, 72, 58);
        l.scarf = l.garment;
        l.sock = l.skin;
        l.hem = QColor(206, 212, 220);
    } else {
        l.skin = QColor(238, 200, 168);
        l.garment = QColor(112, 126, 146);
        l.trousers = l.garment;
        l.cap = l.garment;
        l.beard = l.skin;
        l.scarf = QColor(206, 190, 166);
        l.sock = QColor(92, 88, 98);
        l.hem = QColor(92, 104, 122);
    }
    return l;
}

// ---------------------------------------------------------------- hands and feet

void DrawHand(Ink &ink, const Look &look, QPointF wrist, double angle, double length, Hand kind,
              bool thumbLeft)
{
    const double L = length;
    // The shapes below are laid out with x along the fingers and the thumb on the side of s. At
    // angle -90 the fingers point up and negative y is on the left, so thumbLeft puts the thumb
    // there.
    const double s = thumbLeft ? -1.0 : 1.0;
    QTransform t;
    t.translate(wrist.x(), wrist.y());
    // QTransform applies the latest call first: points are turned about the origin, then moved to
    // the wrist. In the other order the hand would swing away from the arm.
    t.rotate(angle);
    auto at = [&](double x, double y) { return t.map(QPointF(x, y)); };
    auto cap = [&](double x1, double y1, double x2, double y2, double r1, double r2) {
        return Capsule(at(x1, y1), at(x2, y2), r1, r2);
    };

    if (kind == Hand::Edge || kind == Hand::Grip) {
        QList<QPointF> slab = {at(0, -0.19 * L), at(0.5 * L, -0.22 * L), at(0.6 * L, 0.2 * L),
                               at(0, 0.18 * L)};
        QPainterPath fingers;
        if (kind == Hand::Edge) {
            // The edge view is one outline of the full length L. The slab set before it, only 0.6
            // L long, remains for Grip.
            slab = {at(0, -0.19 * L), at(0.5 * L, -0.22 * L), at(0.9 * L, -0.12 * L),
                    at(L, 0), at(0.9 * L, 0.11 * L), at(0.5 * L, 0.2 * L), at(0, 0.18 * L)};
        } else {
            // The bent fingers of a grip are one thick capsule that starts in the slab and turns
            // 70 degrees toward the thumb side. Polar() works in picture coordinates, so the
            // hand's angle has to be added here.
            fingers = Capsule(at(0.5 * L, 0), Polar(at(0.5 * L, 0), angle + s * 70, 0.42 * L),
                              0.16 * L, 0.11 * L);
        }
        const QPainterPath thumb = cap(0.18 * L, s * 0.14 * L, 0.55 * L, s * 0.3 * L, 0.09 * L, 0.075 * L);
        if (kind == Hand::Grip)
            ink.shape(fingers, look.skin);
        // Painted over the grip's fingers to hide where they begin; the thumb then goes over both.
        ink.shape(SmoothClosed(slab), look.skin);
        ink.shape(thumb, look.skin);
        return;
    }

    if (kind == Hand::Cupped) {
        // Seen from the front and a little above: the open palm turned up like a bowl, the
        // fingertips toward the viewer, the thumb outward. The wrist is the bowl's back edge.
        const double k = L / 19.0;
        // With thumbLeft this is +1 and the thumb goes to the viewer's right, the reverse of a
        // hand drawn with its fingers up.
        const double sx = -s; // the thumb lies outward
        auto pt = [&](double x, double y) { return wrist + QPointF(x * k, y * k); };
        for (int i = 0; i < 4; ++i) {
            QPainterPath tip;
            // The two outer tips sit 1.2 further back than the middle ones. The palm is painted
            // next and covers the rear part of the row.
            tip.addEllipse(pt(-5.4 + 3.6 * i, 9.2 - (i == 0 || i == 3 ? 1.2 : 0)), 2.0 * k, 2.5 * k);
            ink.shape(tip, look.skin);
        }
        ink.shape(SmoothClosed({pt(-7.5, 0), pt(-3, -2), pt(3, -2), pt(7.5, 0), pt(8, 5), pt(5, 8.6), pt(-5, 8.6),
                                pt(-8, 5)}),
                  look.skin.lighter(106));
        QPainterPath crease;
        crease.moveTo(pt(-5, 2.5));
        crease.quadTo(pt(0, 5.5), pt(5, 2.5));
        ink.stroke(crease, 0.45);
        ink.shape(Capsule(pt(sx * 6.5, 2.5), pt(sx * 10.5, -3), 2.1 * k, 1.8 * k), look.skin);
        return;
    }

    // Palm or back of the hand seen flat: four fingers, the palm, and the thumb.
    const double fx[4] = {0.9, 1.0, 0.96, 0.82};
    const double fy[4] = {0.165, 0.055, -0.055, -0.165};
    QList<QPainterPath> fingers;
    for (int i = 0; i < 4; ++i) {
        if (kind == Hand::Clasp && i == 3) // the little finger curls round what the hand holds
            fingers << cap(0.45 * L, -s * 0.16 * L, 0.66 * L, -s * 0.34 * L, 0.062 * L, 0.053 * L);
        else
            fingers << cap(0.45 * L, s * fy[i] * L, fx[i] * L, s * fy[i] * L * 1.1, 0.062 * L, 0.053 * L);
    }
    const QPainterPath palm = SmoothClosed({at(0, -0.19 * L), at(0.3 * L, -0.23 * L),
                                            at(0.52 * L, -0.22 * L), at(0.55 * L, 0.0),
                                            at(0.52 * L, 0.22 * L), at(0.3 * L, 0.23 * L),
                                            at(0, 0.19 * L)});
    const QPainterPath thumb = kind == Hand::Clasp
                                   ? cap(0.15 * L, s * 0.2 * L, 0.56 * L, s * 0.33 * L, 0.085 * L, 0.068 * L)
                                   : cap(0.15 * L, s * 0.2 * L, 0.5 * L, s * 0.38 * L, 0.085 * L, 0.068 * L);
    // The palm goes over the finger roots and the thumb over the palm, so the inner ends of the
    // capsules stay hidden.
    for (const QPainterPath &f : fingers)
        ink.shape(f, look.skin);
    ink.shape(palm, look.skin);
    ink.shape(thumb, look.skin);
    // The crease is the one thing that tells the palm from the back; their outlines are the same.
    if (kind == Hand::Palm) {
        QPainterPath crease;
        crease.moveTo(at(0.2 * L, s * 0.16 * L));
        crease.quadTo(at(0.35 * L, 0), at(0.42 * L, -s * 0.17 * L));
        ink.stroke(crease, 0.45);
    }
    if (kind == Hand::Beads) {
        QPointF top = at(0.3 * L, 0);
        for (int i = 0; i < 11; ++i) {
            const double a = Rad(-10 + 200.0 * i / 10);
            // The offsets are in picture axes and not passed through at(), so the string hangs
            // down whatever the hand's angle. Eleven beads go from -10 to 190 degrees in steps of
            // 20; at 180 the string is lowest, 1.2 L below its start.
            const QPointF c = top + QPointF(0.32 * L * std::sin(a), 0.55 * L * (1 - std::cos(a)) + 0.1 * L);
            ink.shape(ellipseAt(c, 0.07 * L, 0.07 * L), QColor(120, 70, 50));
        }
    }
}

void DrawFoot(Ink &ink, const QColor &fill, QPointF ankle, Foot kind, double scale, bool toesRight)
{
    // Outlines around the ankle joint (origin), toes toward +x, the floor at the foot's lowest
    // point: 8 below the ankle when the foot stands flat or lies on its top, 20 when it stands
    // on its bent toes.
    QList<QPointF> outline;
    // Stays empty for a laid foot, which therefore gets no toe lines.
    QList<QPointF> toeGaps; // pairs of points
    switch (kind) {
    case Foot::Flat:
        outline = {QPointF(-5.5, -4), QPointF(-9, 0.5),  QPointF(-10, 5.5), QPointF(-8, 8),    QPointF(6, 8.2),
                   QPointF(16, 8.2),  QPointF(23.5, 7.8), QPointF(25, 6),   QPointF(23, 4.3),  QPointF(15, 2.8),
                   QPointF(6, -1.2),  QPointF(3, -4.5)};
        toeGaps = {QPointF(20.5, 4.2), QPointF(21.5, 8), QPointF(17.5, 3.6), QPointF(18.2, 8)};
        break;
    case Foot::ToesBent:
        outline = {QPointF(-5, -3.5), QPointF(-8, 2),   QPointF(-8, 7.5),  QPointF(-4.5, 12), QPointF(-0.5, 19),
                   QPointF(3, 20.2),  QPointF(11, 20.2), QPointF(12.5, 18.6), QPointF(11, 16.4), QPointF(5.5, 15.6),
                   QPointF(5, 8),     QPointF(4.5, -3)};
        toeGaps = {QPointF(8.5, 16.2), QPointF(9, 20), QPointF(5.8, 16.4), QPointF(6.2, 20)};
        break;
    case Foot::Laid:
        // On its top, the sole turned up, the toes pointing back (toward -x).
        outline = {QPointF(5, -5.5),  QPointF(8, -1.5),   QPointF(7.5, 3),   QPointF(3, 7.6),   QPointF(-8, 8.2),
                   QPointF(-20, 8.2), QPointF(-24.5, 7.2), QPointF(-25, 4.5), QPointF(-21, 3.2), QPointF(-14, 1.6),
                   QPointF(-6, -2),   QPointF(0, -5.5)};
        break;
    }
    // Only x is mirrored, so the floor stays below the ankle whichever way the toes point.
    const double mx = toesRight ? scale : -scale;
    auto place = [&](QPointF p) { return QPointF(ankle.x() + mx * p.x(), ankle.y() + scale * p.y()); };
    QList<QPointF> world;
    for (const QPointF &p : outline)
        world << place(p);
    ink.shape(SmoothClosed(world), fill);
    // Takes a bright, saturated fill for bare skin. The man's skin has a value of 234 and a
    // saturation of about 83 and passes; the sock's value of 98 fails, and so does white with
    // saturation 0. A new colour may cross these limits.
    if (fill.saturation() > 40 && fill.value() > 150) {
        // Toe lines on a bare foot.
        for (qsizetype i = 0; i + 1 < toeGaps.size(); i += 2) {
            QPainterPath gap;
            gap.moveTo(place(toeGaps[i]));
            gap.lineTo(place(toeGaps[i + 1]));
            ink.stroke(gap, 0.45);
        }
    }
}

// ---------------------------------------------------------------- side view

QPointF Figure::sideShoulder(const SideSkeleton &s) const
{
    const QPointF u = unit(s.neck - s.hip);
    // Ten units down the spine from the neck and 2 toward the back. With an upright spine and the
    // neck at (0, -130) the shoulder is at (-2, -120); in a bent figure it turns with the spine.
    return s.neck - u * 10 - normalOf(u) * 2;
}

QPointF Figure::sideHead(const SideSkeleton &s) const
{
    return Polar(s.neck, s.headUp, body_.neck);
}

// Negative means above the floor. The woman's hip is lower, 24 against 40, which fits
// frontLower(), where the man sits on his heels and the woman beside her feet.
double Figure::sittingHipY() const
{
    return look_.woman() ? -24 : -40;
}

void Figure::sideLeg(Ink &ink, const SideSkeleton &, const SideLeg &leg, bool near) const
{
    // darker(100) leaves a colour as it is; the far leg gets a slightly larger factor, which sets
    // it off from the near one.
    const QColor shin = look_.woman() ? look_.garment.darker(near ? 100 : 112) : look_.trousers.darker(near ? 100 : 106);
    // The woman's lower leg is not drawn, only her foot, since the cloth of sideSkirt() is painted
    // afterwards. The man's thighs are covered by the same cloth.
    if (!look_.woman())
        ink.shape(Capsule(leg.knee, leg.ankle, 8.5, 5.5), shin);
    DrawFoot(ink, look_.woman() ? look_.sock : look_.skin.darker(near ? 100 : 106), leg.ankle, leg.foot, 1.0,
             true);
}

// Collects points on circles around the hip, the lower torso, the thighs, the knees and the hems,
// then wraps them with HullPath() into one outline. The cloth therefore follows any pose without
// an outline of its own for each.
void Figure::sideSkirt(Ink &ink, const SideSkeleton &s) const
{
    // The long shirt or the loose dress falls over the legs as one piece of cloth.
    QList<QPointF> pts;
    auto circle = [&](QPointF c, double r) {
        // Sixteen points at 22.5 degrees make a full circle.
        for (int i = 0; i < 16; ++i)
            pts << Polar(c, 22.5 * i, r);
    };
    const QPointF u = unit(s.neck - s.hip);
    // Kept within the torso's depth, so that the back stays one clean line.
    circle(s.hip, 15);
    circle(s.hip + u * 24, 14);
    for (const SideLeg *leg : {&s.nearLeg, &s.farLeg}) {
        circle(leg->knee, 10);
        // How far down the shin the cloth goes: nearly to the ankle for the woman, half way for
        // the man. Seated on the floor, hers also stops half way.
        const double reach = look_.woman() && !s.seatedOnFloor ? 0.93 : 0.5;
        const QPointF hem = leg->knee + (leg->ankle - leg->knee) * reach;
        circle(hem, look_.woman() ? 9.5 : 9);
        circle(s.hip + (leg->knee - s.hip) * 0.5, 14);
    }
    // Holds the cloth above the floor. A knee at y = -5 with its circle of radius 10 would
    // otherwise push the hem to +5.
    for (QPointF &p : pts)
        p.setY(std::min(p.y(), 0.0));
    const QPainterPath cloth = HullPath(pts);
    ink.shape(cloth, look_.garment.darker(104));
    // A couple of folds where the cloth gathers.
    for (const SideLeg *leg : {&s.nearLeg}) {
        QPainterPath fold;
        const QPointF a = s.hip + (leg->knee - s.hip) * 0.3;
        const QPointF b = leg->knee + (leg->ankle - leg->knee) * (look_.woman() ? 0.5 : 0.3);
        fold.moveTo(a);
        fold.quadTo((a + b) / 2 + QPointF(0, 3), b);
        ink.strokeColour(fold, look_.garment.darker(135), 0.6);
    }
}

void Figure::sideTorso(Ink &ink, const SideSkeleton &s) const
{
    const QPointF u = unit(s.neck - s.hip);
    const QPointF n = normalOf(u);
    const double T = std::hypot(s.neck.x() - s.hip.x(), s.neck.y() - s.hip.y());
    // `along` is a fraction of the spine from the hip, 0, to the neck, 1; `front` is a distance
    // toward the chest. The outline stretches with the spine while its depth stays fixed, and it
    // bends forward with the figure.
    auto at = [&](double along, double front) { return s.hip + u * (along * T) + n * front; };
    const bool w = look_.woman();
    QList<QPointF> pts = {at(-0.06, -15),  at(0.25, -16.5), at(0.6, -17),  at(0.85, -15.5),
                          at(1.02, -8),    at(1.04, 6),     at(0.86, w ? 18 : 17), at(0.7, w ? 19 : 18),
                          at(0.5, w ? 15 : 16.5), at(0.25, w ? 17 : 17.5), at(0.02, 15), at(-0.12, 2)};
    ink.shape(SmoothClosed(pts), look_.garment);
    // The woman's neck is left out because her headscarf covers it.
    if (!w) {
        // Neck.
        ink.shape(Capsule(s.neck - u * 4, Polar(s.neck, s.headUp, body_.neck * 0.7), 6.5, 6), look_.skin);
        // Collar line.
        QPainterPath collar;
        collar.moveTo(at(1.0, -6));
        collar.quadTo(at(0.96, 2), at(1.0, 7));
        ink.stroke(collar, 0.6);
    }
}

void Figure::sideHeadDraw(Ink &ink, const SideSkeleton &s) const
{
    // The frame's face direction is 90 degrees on from its up direction, so tilting `headUp`
    // carries the features, cap and scarf along with the head.
    const HeadFrame h{sideHead(s), unit(Polar(QPointF(), s.headUp + 90, 1)), unit(Polar(QPointF(), s.headUp, 1))};
    const double rf = body_.headRx, ru = body_.headRy;
    const bool w = look_.woman();
    if (w) {
        // The back of the headscarf falls over the shoulders and the upper back.
        const QPointF u = unit(s.neck - s.hip);
        const QPointF n = normalOf(u);
        // Some points follow the head and others the spine, so the cloth stays joined to both when
        // the head is bowed. It is painted after the torso and before the head, which puts it
        // between them.
        QList<QPointF> cape = {h.at(-rf - 4, 2),    h.at(-rf - 2, -ru + 2), s.neck - u * 26 - n * 19,
                               s.neck - u * 30 + n * 4, s.neck - u * 22 + n * 20, h.at(rf * 0.7, -ru - 2)};
        ink.shape(SmoothClosed(cape), look_.scarf.darker(104));
    }
    profileHead(ink, h);
}

// Used by the side view and by frontHeadDraw() for a head turned over the shoulder. Every feature
// is given in the head's frame, forward and up, so the same numbers serve a face that looks either
// way.
void Figure::profileHead(Ink &ink, const HeadFrame &h) const
{
    const double rf = body_.headRx, ru = body_.headRy;
    const bool w = look_.woman();
    ink.shape(headEllipse(h, rf, ru), look_.skin);
    // Nose, chin and the features of the profile.
    ink.shape(SmoothClosed({h.at(rf - 1.5, 3), h.at(rf + 3.2, -2.8), h.at(rf + 0.6, -5), h.at(rf - 2, -4.5)}),
              look_.skin);
    ink.shape(SmoothClosed({h.at(rf - 4, -ru + 4), h.at(rf - 0.5, -ru + 6.5), h.at(rf, -9), h.at(rf - 6, -7)}),
              look_.skin);
    // Drawn on the painter itself, because the eye is a filled dot without an outline. The colour
    // has to be picked here for the same reason, black in line art.
    ink.painter().setPen(Qt::NoPen);
    ink.painter().setBrush(ink.lineArt() ? QColor(Qt::black) : QColor(60, 45, 40));
    ink.painter().drawEllipse(h.at(rf - 5, 1.2), 1.3, 1.3);
    QPainterPath brow;
    brow.moveTo(h.at(rf - 8.5, 4.5));
    brow.lineTo(h.at(rf - 2.5, 5.2));
    ink.stroke(brow, 0.7);
    QPainterPath mouth;
    mouth.moveTo(h.at(rf - 0.3, -8.6));
    mouth.lineTo(h.at(rf - 4, -9.2));
    ink.stroke(mouth, 0.55);
    if (!w) {
        ink.shape(SmoothClosed({h.at(-1, 2.5), h.at(-5, 1), h.at(-5.5, -5), h.at(-2, -7), h.at(0.5, -3)}),
                  look_.skin.darker(104));
        // Short beard along the jaw and the chin.
        QList<QPointF> beard = {h.at(-3.5, -2),        h.at(-2, -9),          h.at(2, -ru + 0.5),
                                h.at(rf - 4, -ru - 1.2), h.at(rf + 0.5, -ru + 5), h.at(rf + 0.4, -11),
                                h.at(rf - 4, -10.2),    h.at(rf - 7, -6),      h.at(0, -2)};
        ink.shape(SmoothClosed(beard), look_.beard);
        QPainterPath moustache;
        moustache.moveTo(h.at(rf + 0.3, -6.6));
        moustache.quadTo(h.at(rf - 2, -6.4), h.at(rf - 5, -7.6));
        ink.strokeColour(moustache, look_.beard, 1.6);
        // Skullcap.
        QList<QPointF> cap;
        for (int i = 0; i <= 12; ++i) {
            // The arc runs from 20 to 160 degrees with 90 at the crown, 0.8 outside the skull, so
            // no skin shows above the cap. The two points added after the loop bring the rim back
            // across the head.
            const double a = Rad(20 + 140.0 * i / 12);
            cap << h.at((rf + 0.8) * std::cos(a), (ru + 0.8) * std::sin(a));
        }
        cap << h.at(-rf * 0.7, ru * 0.35) << h.at(rf * 0.75, ru * 0.5);
        ink.shape(SmoothClosed(cap), look_.cap);
        QPainterPath band;
        band.moveTo(h.at(-rf * 0.84, ru * 0.5));
        band.quadTo(h.at(0, ru * 0.62), h.at(rf * 0.78, ru * 0.64));
        ink.strokeColour(band, QColor(190, 196, 204), 0.7);
    } else {
        // Headscarf round the face.
        QPainterPath outer = SmoothClosed({h.at(rf * 0.55, ru + 3),  h.at(-rf * 0.4, ru + 4.5),
                                           h.at(-rf - 4.5, ru * 0.3), h.at(-rf - 4, -ru * 0.6),
                                           h.at(-rf * 0.3, -ru - 6), h.at(rf * 0.8, -ru - 3.5),
                                           h.at(rf + 2, -ru + 3),    h.at(rf + 1.5, ru * 0.55)});
        // The opening for the face is moved toward the front and cut out of the scarf. The skin
        // and features painted earlier show through it, so the scarf has to come after them.
        const QPainterPath face = headEllipse(HeadFrame{h.at(rf * 0.55, -0.5), h.f, h.u}, rf * 0.62, ru * 0.8);
        ink.shape(outer.subtracted(face), look_.scarf);
        QPainterPath fold;
        fold.moveTo(h.at(-rf * 0.2, ru + 1));
        fold.quadTo(h.at(-rf * 0.55, 0), h.at(-rf * 0.1, -ru - 2));
        ink.strokeColour(fold, look_.scarf.darker(130), 0.6);
    }
}

void Figure::sideArm(Ink &ink, const SideSkeleton &s, const SideArm &arm) const
{
    // Upper arm and sleeve meet at the elbow with the same radius, 5.6. The hand comes last and
    // covers the end of the sleeve.
    const QPointF sh = sideShoulder(s);
    ink.shape(Capsule(sh, arm.elbow, 7, 5.6), look_.garment);
    ink.shape(Capsule(arm.elbow, arm.wrist, 5.6, 4.4), look_.garment);
    DrawHand(ink, look_, arm.wrist, arm.handAngle, body_.hand, arm.hand, arm.thumbLeft);
}

void Figure::drawSide(Ink &ink, const SideSkeleton &s) const
{
    // From far to near: the cloth has to cover the knees, the torso the upper edge of the cloth,
    // and the near arm everything it crosses.
    sideArm(ink, s, s.farArm);
    sideLeg(ink, s, s.farLeg, false);
    sideLeg(ink, s, s.nearLeg, true);
    sideSkirt(ink, s);
    sideTorso(ink, s);
    sideHeadDraw(ink, s);
    sideArm(ink, s, s.nearArm);
}

// ---------------------------------------------------------------- front view

double Figure::frontNeckY(bool sitting) const
{
    // Standing, the hip is a shin and a thigh above the ankle, which is 8 above the floor, the
    // same 8 that DrawFoot() assumes for a flat foot. The neck is then one torso higher.
    const double hip = sitting ? sittingHipY() : -(8 + body_.shin + body_.thigh);
    return hip - body_.torso;
}

QPointF Figure::frontShoulder(const FrontSkeleton &s, int side) const
{
    // Side 0 has negative x and appears on the viewer's left. Arms posed by callers start here,
    // and so do the upper arms that are drawn.
    return QPointF(side == 0 ? -body_.shoulderHalf : body_.shoulderHalf, frontNeckY(s.sitting) + 10);
}

QPointF Figure::frontHead(const FrontSkeleton &s) const
{
    // Half of the nod lowers the whole head; a nod of 4 moves it down 2. The turn and the view
    // from behind leave the centre where it is, and callers place hands by it.
    return QPointF(0, frontNeckY(s.sitting) - body_.neck + s.headNod * 0.5);
}

double Figure::frontEarLobeY(const FrontSkeleton &s) const
{
    // Near the lower end of the ears drawn by frontHeadDraw(), which reach 6.8 below the head
    // centre.
    return frontHead(s).y() + 5.5;
}

void Figure::frontLower(Ink &ink, const FrontSkeleton &s) const
{
    const double hh = body_.hipHalf;
    const bool w = look_.woman();
    if (!s.sitting) {
        if (!w) {
            for (int side : {-1, 1}) {
                // The upper end at -50 is hidden, because drawFront() paints the long shirt over
                // the legs when the figure stands.
                ink.shape(Capsule(QPointF(side * 10, -50), QPointF(side * 10.5, -12), 8, 6.5), look_.trousers);
                QList<QPointF> foot = {QPointF(side * 10 - 6, -10), QPointF(side * 10 + 6, -10),
                                       QPointF(side * 13 + 7.5, -2.5), QPointF(side * 13 + 6, 1.5),
                                       QPointF(side * 13 - 6, 1.5), QPointF(side * 13 - 7.5, -2.5)};
                ink.shape(SmoothClosed(foot), look_.skin);
                for (int t = 0; t < 3; ++t) {
                    QPainterPath toe;
                    const double x = side * 13 - 3.6 + 2.4 * t;
                    toe.moveTo(x, -1.2);
                    toe.lineTo(x, 1.2);
                    ink.stroke(toe, 0.35);
                }
            }
        } else {
            for (int side : {-1, 1})
                ink.shape(ellipseAt(QPointF(side * 13, -2.5), 7.5, 4.2), look_.sock);
        }
        return;
    }
    // Seated on the heels: the thighs come toward the viewer, the knees rest on the floor.
    const double hip = sittingHipY();
    // Points go round the lap in order, mirrored about x = 0. The side points use 0.45 of the
    // hip's height, so the lap is flatter for the woman: -10.8 against the man's -18.
    QList<QPointF> lap = {QPointF(-hh - 6, hip - 4), QPointF(hh + 6, hip - 4),  QPointF(hh + 20, hip * 0.45),
                          QPointF(hh + 22, -4),      QPointF(hh + 12, 1),      QPointF(2, 0),
                          QPointF(-hh - 12, 1),      QPointF(-hh - 22, -4),    QPointF(-hh - 20, hip * 0.45)};
    // Both feet are painted before the lap, which covers their inner ends.
    if (w) {
        // The woman sits with both feet out to her right (the viewer's left).
        ink.shape(SmoothClosed({QPointF(-hh - 34, -2), QPointF(-hh - 22, -9), QPointF(-hh - 12, -3),
                                QPointF(-hh - 16, 1.5), QPointF(-hh - 32, 1.5)}),
                  look_.sock);
        ink.shape(SmoothClosed({QPointF(-hh - 30, -6), QPointF(-hh - 18, -12), QPointF(-hh - 10, -7),
                                QPointF(-hh - 14, -3), QPointF(-hh - 28, -2.5)}),
                  look_.sock.lighter(110));
    }
    ink.shape(SmoothClosed(lap), look_.garment.darker(103));
    QPainterPath knees;
    knees.moveTo(0, hip * 0.6);
    knees.quadTo(1.5, hip * 0.3, 1, -1);
    ink.strokeColour(knees, look_.garment.darker(135), 0.6);
}

void Figure::frontTorso(Ink &ink, const FrontSkeleton &s) const
{
    const double neck = frontNeckY(s.sitting);
    const double sw = body_.shoulderHalf;
    const double hh = body_.hipHalf;
    const bool w = look_.woman();
    const double hip = s.sitting ? sittingHipY() : -(8 + body_.shin + body_.thigh);
    QList<QPointF> right, left;
    // One half of the outline, from the neck down. The branches add its lower end: just under the
    // hip when seated, nearly to the floor for the woman, and to -40, below the knee, for the man.
    QList<QPointF> side = {QPointF(7, neck - 1),        QPointF(sw - 3, neck + 5),     QPointF(sw + 1, neck + 13),
                           QPointF(sw - 4, neck + 34),  QPointF(hh + 4, hip - 28)};
    if (s.sitting) {
        side << QPointF(hh + 8, hip + 2);
    } else if (w) {
        side << QPointF(hh + 12, hip + 10) << QPointF(hh + 24, -32) << QPointF(hh + 30, -2);
    } else {
        side << QPointF(hh + 9, hip + 6) << QPointF(hh + 15, -48) << QPointF(hh + 17, -40);
    }
    QList<QPointF> pts;
    for (const QPointF &p : side)
        pts << QPointF(p.x(), p.y());
    // The mirrored half is added from bottom to top, so the outline goes down one side and up the
    // other. In the same order as the first half it would cross itself.
    for (qsizetype i = side.size() - 1; i >= 0; --i)
        pts << QPointF(-side[i].x(), side[i].y());
    ink.shape(SmoothClosed(pts), look_.garment);
    if (!w) {
        ink.shape(Capsule(QPointF(0, neck + 2), QPointF(0, neck - body_.neck + 6), 7, 6.5), look_.skin);
    }
    // Collar, placket and hem line belong to the front and are left out from behind.
    if (!w && !s.fromBehind) {
        QPainterPath collar;
        collar.moveTo(-7.5, neck - 1);
        collar.quadTo(0, neck + 8, 7.5, neck - 1);
        ink.stroke(collar, 0.6);
        QPainterPath placket;
        placket.moveTo(0, neck + 6);
        placket.lineTo(0, neck + 30);
        ink.strokeColour(placket, QColor(200, 204, 212), 0.6);
        if (!s.sitting) {
            QPainterPath hem;
            hem.moveTo(-hh - 16, -41);
            hem.quadTo(0, -37, hh + 16, -41);
            ink.strokeColour(hem, look_.hem, 0.6);
        }
    }
    // Folds of the cloth below the waist.
    for (int sd : {-1, 1}) {
        QPainterPath fold;
        // Seated, the fold ends at the hip, since the lap is painted over whatever lies lower.
        const double bottom = s.sitting ? hip : (w ? -8 : -44);
        fold.moveTo(sd * (hh - 2), hip - 8);
        fold.quadTo(sd * (hh + 1), (hip + bottom) / 2, sd * (hh + 6), bottom);
        ink.strokeColour(fold, look_.garment.darker(130), 0.55);
    }
}

// Takes one of three ways: the back of the head, the profile for a strong turn, or the face. The
// first two return early. The face is built up from ears or cape, through skin and features, to
// beard and cap or scarf, and the features slide sideways with the turn.
void Figure::frontHeadDraw(Ink &ink, const FrontSkeleton &s) const
{
    const QPointF c = frontHead(s);
    const double rx = body_.headRx, ry = body_.headRy;
    const bool w = look_.woman();
    // A headTurn of 1 is 1.2 radians, about 69 degrees.
    const double turn = s.headTurn * 1.2; // radians of turn; positive to the figure's right
    // A feature at azimuth a (0 = the middle of the face, positive toward the figure's left,
    // i.e. the viewer's right) lands at x = rx sin(a - turn).
    auto xAt = [&](double a) { return c.x() + rx * std::sin(a - turn); };
    // True up to about 83 degrees from the line of sight, short of the edge where a feature would
    // shrink to nothing.
    auto seen = [&](double a) { return std::cos(a - turn) > 0.12; };
    const double nod = s.headNod;
    if (s.fromBehind) {
        // The back of the head: ears, the cap and the short hair of the nape.
        for (int d : {-1, 1})
            ink.shape(SmoothClosed({QPointF(d * (rx - 1.5), c.y() - 4), QPointF(d * (rx + 3.5), c.y() - 5),
                                    QPointF(d * (rx + 3.8), c.y() + 3), QPointF(d * (rx + 1), c.y() + 6.8),
                                    QPointF(d * (rx - 1.5), c.y() + 4)}),
                      look_.skin.darker(104));
        ink.shape(ellipseAt(c, rx, ry), look_.skin);
        QPainterPath hair = ellipseAt(c, rx + 0.5, ry + 0.5);
        QPainterPath band;
        // Keeps the hair between 0.4 ry above the centre and 0.8 ry below it. The cap covers the
        // upper edge, and skin stays visible under the lower one.
        band.addRect(QRectF(c.x() - rx - 2, c.y() - ry * 0.4, 2 * rx + 4, ry * 1.2));
        ink.shape(hair.intersected(band), look_.beard);
        QPainterPath cap;
        QPolygonF capPoly;
        for (int i = 0; i <= 20; ++i) {
            // With y pointing down, 180 to 360 degrees is the upper half of the head. The two
            // points added after the loop draw the cap's lower edge at 0.38 ry above the centre.
            const double a = Rad(180 + 180.0 * i / 20);
            capPoly << c + QPointF((rx + 0.9) * std::cos(a), (ry + 1) * std::sin(a));
        }
        capPoly << c + QPointF(rx + 0.9, -ry * 0.38) << c + QPointF(-rx - 0.9, -ry * 0.38);
        cap.addPolygon(capPoly);
        cap.closeSubpath();
        ink.shape(cap, look_.cap);
        return;
    }
    // The limit is 1.02 radians, about 58 degrees. Beyond it the drawing no longer depends on how
    // far the head turns, only on the direction.
    if (std::abs(s.headTurn) >= 0.85) {
        // Turned over the shoulder: the head is seen in profile, looking a little down.
        const double d = s.headTurn > 0 ? -1 : 1;
        const double t = Rad(14);
        // A positive turn looks to the viewer's left, so d is -1. The face direction dips 14
        // degrees below level, and the up direction leans forward by the same angle to stay at
        // right angles to it.
        const HeadFrame h{c, QPointF(d * std::cos(t), std::sin(t)), QPointF(d * std::sin(t), -std::cos(t))};
        const double neck = frontNeckY(s.sitting);
        const double sw = body_.shoulderHalf;
        if (w) {
            QList<QPointF> back = {QPointF(-rx - 5, c.y()), QPointF(-sw - 5, neck + 16), QPointF(-sw - 3, neck + 46),
                                   QPointF(0, neck + 56),   QPointF(sw + 3, neck + 46),  QPointF(sw + 5, neck + 16),
                                   QPointF(rx + 5, c.y()),  QPointF(0, c.y() - ry - 5)};
            ink.shape(SmoothClosed(back), look_.scarf.darker(104));
        }
        profileHead(ink, h);
        return;
    }
    if (w) {
        const double neck = frontNeckY(s.sitting);
        const double sw = body_.shoulderHalf;
        QList<QPointF> back = {QPointF(-rx - 5, c.y()), QPointF(-sw - 5, neck + 16), QPointF(-sw - 3, neck + 46),
                               QPointF(0, neck + 56),   QPointF(sw + 3, neck + 46),  QPointF(sw + 5, neck + 16),
                               QPointF(rx + 5, c.y()),  QPointF(0, c.y() - ry - 5)};
        ink.shape(SmoothClosed(back), look_.scarf.darker(104));
    } else {
        for (double a : {-1.55, 1.55}) {
            // Drops the ear that has gone behind the head. For the ear at -1.55 this happens once
            // the turn passes about 0.325 radians, a headTurn of 0.27; facing forward, both are
            // drawn.
            if (std::cos(a - turn) < -0.3)
                continue;
            const double x = xAt(a);
            const double dir = a > 0 ? 1 : -1;
            ink.shape(SmoothClosed({QPointF(x - dir * 1.5, c.y() - 4), QPointF(x + dir * 3.5, c.y() - 5),
                                    QPointF(x + dir * 3.8, c.y() + 3), QPointF(x + dir * 1, c.y() + 6.8),
                                    QPointF(x - dir * 1.5, c.y() + 4)}),
                      look_.skin.darker(104));
        }
    }
    // Painted over the ears, so that only their outer parts stand out from the head.
    ink.shape(ellipseAt(c, rx, ry), look_.skin);
    // Eyes and brows: lowered lids when the gaze is on the place of prostration.
    for (double a : {-0.42, 0.42}) {
        // At the largest turn that gets here, just under 1.02, the far eye still gives cos(1.44),
        // about 0.13, and is drawn. Raising the 0.85 limit of the profile would make it disappear.
        if (!seen(a))
            continue;
        const double x = xAt(a);
        // Narrows brow, lid and pupil as they move toward the edge of the head; 1 means seen
        // straight on.
        const double squash = std::cos(a - turn);
        QPainterPath brow;
        brow.moveTo(x - 3.4 * squash, c.y() - 4.2 + nod * 0.3);
        brow.quadTo(x, c.y() - 5.6 + nod * 0.3, x + 3.4 * squash, c.y() - 4.4 + nod * 0.3);
        ink.stroke(brow, 0.75);
        // Above a nod of 0.5 the eye is a curved lid line without a pupil.
        if (nod > 0.5) {
            QPainterPath lid;
            lid.moveTo(x - 2.2 * squash, c.y() - 0.8 + nod * 0.3);
            lid.quadTo(x, c.y() + 0.6 + nod * 0.3, x + 2.2 * squash, c.y() - 0.8 + nod * 0.3);
            ink.stroke(lid, 0.7);
        } else {
            ink.painter().setPen(Qt::NoPen);
            ink.painter().setBrush(ink.lineArt() ? QColor(Qt::black) : QColor(60, 45, 40));
            ink.painter().drawEllipse(QPointF(x + 0.5 * std::sin(-turn), c.y() - 1), 1.3 * squash, 1.3);
        }
    }
    // Nose and mouth.
    {
        const double x = xAt(0);
        QPainterPath nose;
        nose.moveTo(x + 0.3, c.y() - 2);
        nose.quadTo(x - 1.7 * std::cos(turn) - 2.2 * std::sin(turn), c.y() + 3.5,
                    x + 1.4 - 2.5 * std::sin(turn), c.y() + 4.4);
        ink.stroke(nose, 0.6);
        QPainterPath mouth;
        // The mouth slides by 0.9 of the radius, a little less than the nose. The beard and
        // moustache work out the same middle again, so the two must be changed together.
        const double mx = c.x() + rx * 0.9 * std::sin(-turn);
        mouth.moveTo(mx - 3.2 * std::cos(turn), c.y() + 8.6);
        mouth.quadTo(mx, c.y() + 9.6, mx + 3.2 * std::cos(turn), c.y() + 8.6);
        ink.stroke(mouth, 0.6);
    }
    if (!w) {
        // Beard along the jaw, skullcap on the crown.
        QPainterPath jaw;
        QPolygonF poly;
        for (int i = 0; i <= 20; ++i) {
            // The outer edge runs from right to left under the chin, from -8 to 188 degrees. The
            // second loop comes back from left to right below the mouth, and together they enclose
            // the beard.
            const double a = Rad(-8 + 196.0 * i / 20);
            poly << c + QPointF((rx + 0.8) * std::cos(a), (ry + 1.6) * std::sin(a));
        }
        const double mx = c.x() + rx * 0.9 * std::sin(-turn);
        for (int i = 0; i <= 10; ++i) {
            const double a = Rad(180 - 180.0 * i / 10);
            poly << QPointF(mx + 5.5 * std::cos(a), c.y() + 8.8 + 3.6 * std::sin(a) - 4.6 * std::sin(a) * 0);
        }
        poly.append(poly.first());
        jaw.addPolygon(poly);
        // Skin left free around the mouth. It narrows with the turn, from a half width of 7.8
        // toward 5.8.
        QPainterPath hollow = ellipseAt(QPointF(mx, c.y() + 6.5), 5.8 + 2 * std::abs(std::cos(turn)), 5.2);
        QPainterPath band;
        band.addRect(QRectF(c.x() - rx - 2, c.y() + 1.5, 2 * rx + 4, ry + 4));
        // Cuts the beard off 1.5 below the head centre, then takes out the hollow round the mouth.
        // A small ellipse is first removed from that hollow, so a tuft stays below the lip.
        ink.shape(jaw.intersected(band).subtracted(hollow.intersected(QPainterPath(band)).subtracted(
                                                       ellipseAt(QPointF(mx, c.y() + 12.5), 4, 3))),
                  look_.beard);
        QPainterPath moustache;
        moustache.moveTo(mx - 4.2 * std::cos(turn), c.y() + 8);
        moustache.quadTo(mx, c.y() + 6, mx + 4.2 * std::cos(turn), c.y() + 8);
        ink.strokeColour(moustache, look_.beard, 1.6);
        QPainterPath cap;
        QPolygonF capPoly;
        for (int i = 0; i <= 20; ++i) {
            const double a = Rad(180 + 180.0 * i / 20);
            capPoly << c + QPointF((rx + 0.9) * std::cos(a), (ry + 1) * std::sin(a));
        }
        // Same outline as the cap in the view from behind, so a change to its shape belongs in
        // both places.
        capPoly << c + QPointF(rx + 0.9, -ry * 0.38) << c + QPointF(-rx - 0.9, -ry * 0.38);
        cap.addPolygon(capPoly);
        cap.closeSubpath();
        ink.shape(cap, look_.cap);
        QPainterPath capBand;
        capBand.moveTo(c + QPointF(-rx, -ry * 0.5));
        capBand.quadTo(c + QPointF(0, -ry * 0.42), c + QPointF(rx, -ry * 0.5));
        ink.strokeColour(capBand, QColor(190, 196, 204), 0.7);
    } else {
        const double neck = frontNeckY(s.sitting);
        const double sw = body_.shoulderHalf;
        QPainterPath outer = SmoothClosed({QPointF(0, c.y() - ry - 4.5), QPointF(rx + 5, c.y() - ry * 0.4),
                                           QPointF(rx + 5.5, c.y() + ry * 0.6), QPointF(sw - 2, neck + 10),
                                           QPointF(sw + 1, neck + 30), QPointF(0, neck + 40),
                                           QPointF(-sw - 1, neck + 30), QPointF(-sw + 2, neck + 10),
                                           QPointF(-rx - 5.5, c.y() + ry * 0.6), QPointF(-rx - 5, c.y() - ry * 0.4)});
        // The opening follows the turn by 0.22 of the radius, less than the features inside it, so
        // the face seems to turn within the cloth. It is cut from the scarf after skin and
        // features are painted, which lets them show.
        const double fx = c.x() - rx * 0.22 * std::sin(turn);
        const QPainterPath face = ellipseAt(QPointF(fx, c.y() + 1.8), rx * 0.8, ry * 0.86);
        ink.shape(outer.subtracted(face), look_.scarf);
        for (int sd : {-1, 1}) {
            QPainterPath fold;
            fold.moveTo(sd * (rx + 2), c.y() + ry * 0.6);
            fold.quadTo(sd * (rx - 2), neck + 12, sd * (sw - 8), neck + 30);
            ink.strokeColour(fold, look_.scarf.darker(128), 0.6);
        }
    }
}

// Kept apart from the forearm because drawFront() paints the head and its scarf between the two.
void Figure::frontUpperArm(Ink &ink, const FrontSkeleton &s, int side) const
{
    ink.shape(Capsule(frontShoulder(s, side), s.arm[side].elbow, 7.5, 6), look_.garment);
}

void Figure::frontForeArm(Ink &ink, const FrontSkeleton &s, int side) const
{
    const FrontArm &a = s.arm[side];
    ink.shape(Capsule(a.elbow, a.wrist, 6, 4.8), look_.garment);
    DrawHand(ink, look_, a.wrist, a.handAngle, body_.hand, a.hand, a.thumbLeft);
}

void Figure::drawFront(Ink &ink, const FrontSkeleton &s) const
{
    // The legs go behind the shirt when the figure stands, but the lap comes toward the viewer
    // when it sits. That is why frontLower() runs before the torso in one case and after it in the
    // other.
    if (!s.sitting)
        frontLower(ink, s);
    frontTorso(ink, s);
    if (s.sitting)
        frontLower(ink, s);
    // The headscarf falls over the upper arms; forearms and hands come in front of it.
    frontUpperArm(ink, s, 0);
    frontUpperArm(ink, s, 1);
    frontHeadDraw(ink, s);
    // The arm painted last lies on top. A handOnTop of 0 starts with side 1 and so leaves side 0
    // uppermost; any other value puts side 1 there.
    const int first = s.handOnTop == 0 ? 1 : 0;
    frontForeArm(ink, s, first);
    frontForeArm(ink, s, 1 - first);
}
