/*
 * Paints nine small line drawings with QPainter and offers them as a table of name, size and draw
 * function. Scenes with an upper body pose a FrontSkeleton through reach() and hand it to bust(),
 * which lets Figure draw it; the close-ups are put together from capsules, DrawHand, DrawFoot and
 * basin() on an Ink. The scenes share no state: each one gets a fresh image from blank(), directly
 * or through headPair(), and returns it. What is drawn later lies over what was drawn earlier, so
 * the order of the calls is part of the picture.
 */
#include "Ablution.h"

#include "Figure.h"
#include "Ink.h"

#include <QPainter>

#include <cmath>

namespace {

// QImage leaves new pixels uninitialised, so the fill has to come before any painting. The format
// has no alpha channel, which makes the ground opaque white.
QImage blank(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

// The man seen from the front, from the waist up, with his head at `head` and the given scale.
void bust(QPainter &p, QPointF head, double scale, const FrontSkeleton &s, double cutBelow)
{
    const Figure man(Sex::Man);
    p.save();
    const QPointF h = man.frontHead(s);
    // Read from the last call back to the first, the three steps move the head centre to the
    // origin, enlarge, and set it down at `head`. With `head` at (104, 66) and scale 1.75, a point
    // 10 units below the head centre lands at y = 66 + 17.5 = 83.5.
    p.translate(head);
    p.scale(scale, scale);
    p.translate(-h);
    // Set after the transform, so the rectangle is in figure units, from 60 above the head centre
    // to `cutBelow` under it. restore() drops the clip and the transform together; headPair() can
    // then call this twice on one painter, and a1() and a4() can go on in image pixels.
    p.setClipRect(QRectF(-200, h.y() - 60, 400, cutBelow + 60));
    // Dividing by the scale offsets the enlargement, so the bust keeps the line weight of the
    // unscaled Ink used in the scenes.
    Ink ink(p, 1.5 / scale, true);
    man.drawFront(ink, s);
    p.restore();
}

// The pose that the scenes start from: the elbow hangs one upper arm below the shoulder and 5
// outward, the wrist one forearm lower and 2 further out. Side 0 is on the viewer's left, hence
// its negative direction. reach() replaces one side and leaves the other hanging.
FrontSkeleton restingArms()
{
    const Figure man(Sex::Man);
    FrontSkeleton s;
    for (int side : {0, 1}) {
        const double d = side == 0 ? -1 : 1;
        const QPointF sh = man.frontShoulder(s, side);
        s.arm[side].elbow = sh + QPointF(d * 5, man.body().upperArm);
        s.arm[side].wrist = s.arm[side].elbow + QPointF(d * 2, man.body().foreArm);
        s.arm[side].hand = Hand::Edge;
        s.arm[side].thumbLeft = side == 1;
    }
    return s;
}

// An arm of the bust raised so that its hand reaches `target` (figure coordinates), the elbow
// held out to the side or kept down in front of the chest.
void reach(FrontSkeleton &s, int side, QPointF target, double handAngle, Hand hand, bool thumbLeft,
           bool elbowDown = false)
{
    const Figure man(Sex::Man);
    // frontShoulder() reads `sitting` from the pose, so that has to be settled before an arm is
    // placed.
    const QPointF sh = man.frontShoulder(s, side);
    s.arm[side].wrist = target;
    const int out = side == 0 ? -1 : 1;
    // With elbowDown the elbow goes to a fixed spot, 3 outward and 38 below the shoulder, and the
    // forearm takes whatever length joins it to the target. Otherwise BendJoint gets limb lengths
    // cut to 0.8 and 0.9, with `out` telling the two sides apart.
    s.arm[side].elbow = elbowDown ? sh + QPointF(out * 3, 38)
                                  : BendJoint(sh, target, man.body().upperArm * 0.8, man.body().foreArm * 0.9, out);
    s.arm[side].handAngle = handAngle;
    s.arm[side].hand = hand;
    s.arm[side].thumbLeft = thumbLeft;
}

void drops(Ink &ink, QPointF at, int count, double spread, double size)
{
    for (int i = 0; i < count; ++i) {
        // The sideways shift comes from a sine of the index, not from random numbers, so the
        // picture is the same on each run. For count 3, spread 12 and size 3.5 the offsets are
        // about (0, 0), (10.4, 8.4) and (-10.5, 16.8).
        const QPointF c = at + QPointF(std::sin(i * 2.1) * spread, i * size * 2.4);
        QPainterPath drop;
        // A pointed tip 1.4 sizes above the centre and a round bottom 1 size below it, the second
        // curve mirroring the first. The height of 2.4 sizes equals the step between drops, so one
        // drop ends at the level where the next begins.
        drop.moveTo(c + QPointF(0, -size * 1.4));
        drop.cubicTo(c + QPointF(size, 0), c + QPointF(size * 0.8, size), c + QPointF(0, size));
        drop.cubicTo(c + QPointF(-size * 0.8, size), c + QPointF(-size, 0), c + QPointF(0, -size * 1.4));
        ink.shape(drop, Qt::white);
    }
}

void basin(Ink &ink, QPointF centre, double w)
{
    QPainterPath bowl;
    bowl.moveTo(centre + QPointF(-w / 2, 0));
    // A cubic whose inner control points both lie at depth 0.45 w sinks to three quarters of that,
    // about 0.34 w. The foot starts at 0.32 w and therefore overlaps the bowl without a gap; at w
    // = 190 the two depths are 64.1 and 60.8.
    bowl.cubicTo(centre + QPointF(-w / 2, w * 0.45), centre + QPointF(w / 2, w * 0.45), centre + QPointF(w / 2, 0));
    bowl.closeSubpath();
    ink.shape(bowl, Qt::white);
    // Drawn after the bowl, so that the ellipse covers its straight upper edge.
    QPainterPath rim;
    rim.addEllipse(centre, w / 2, w * 0.08);
    ink.shape(rim, Qt::white);
    QPainterPath foot;
    foot.addRect(QRectF(centre.x() - w * 0.15, centre.y() + w * 0.32, w * 0.3, w * 0.08));
    ink.shape(foot, Qt::white);
}

// Strokes the ring and nothing more: it neither clips nor clears the inside. A scene that wants
// its content cut at the ring must set a clip itself, as a5() does.
void inset(Ink &ink, QPointF centre, double r)
{
    QPainterPath circle;
    circle.addEllipse(centre, r, r);
    ink.stroke(circle, 1.3);
}

// A bare foot seen from the side at a large scale, toes toward +x.
void bigFoot(Ink &ink, QPointF ankle, double scale, bool toesRight)
{
    const Look look = Look::of(Sex::Man);
    QPainter &p = ink.painter();
    p.save();
    const double d = toesRight ? 1 : -1;
    // The shin starts 60 units above the ankle; at scale 3 that is 180 pixels, which takes it past
    // the top edge in both scenes that use it. It ends just above the joint, where the foot drawn
    // next covers it.
    QPainterPath shin = Capsule(ankle + QPointF(-d * 2 * scale, -60 * scale), ankle + QPointF(0, -3 * scale), 5.2 * scale, 4.2 * scale);
    ink.shape(shin, Qt::white);
    // The skin colour matters even in a line drawing, because DrawFoot adds toe lines only for a
    // fill that is bright and saturated enough. White has no saturation and would lose them.
    DrawFoot(ink, look.skin, ankle, Foot::Flat, scale, toesRight);
    p.restore();
}

QImage a1()
{
    QImage image = blank(QSize(294, 214));
    QPainter p(&image);
    FrontSkeleton s = restingArms();
    const Figure man(Sex::Man);
    const QPointF head = man.frontHead(s);
    reach(s, 0, head + QPointF(-14, 12), -8, Hand::Grip, false, true);
    bust(p, QPointF(104, 66), 1.75, s, 120);
    Ink ink(p, 1.5, true);
    // The tooth stick held across the mouth, and a larger one beside the figure.
    QPainterPath stick = Capsule(QPointF(86, 96), QPointF(130, 93), 2.4, 2.4);
    ink.shape(stick, Qt::white);
    QPainterPath big = Capsule(QPointF(212, 180), QPointF(262, 40), 5, 5);
    ink.shape(big, Qt::white);
    // Seven bristles fan out from the upper end: their roots span x from -4 to 3.8 around the tip,
    // their ends from -6 to 7.2. The remainder by 3 varies their height between 10, 12 and 14.
    for (int i = 0; i < 7; ++i) {
        QPainterPath hair;
        const QPointF tip(262, 40);
        hair.moveTo(tip + QPointF(-4 + i * 1.3, 2));
        hair.lineTo(tip + QPointF(-6 + i * 2.2, -10 - (i % 3) * 2));
        ink.stroke(hair, 0.6);
    }
    for (int i = 1; i < 4; ++i) {
        QPainterPath ring;
        // The marks sit at 22, 44 and 66 percent of the way up the stick; the first is at (223,
        // 149.2).
        const QPointF c = QPointF(212, 180) + (QPointF(262, 40) - QPointF(212, 180)) * (i * 0.22);
        ring.moveTo(c + QPointF(-4.5, -1));
        ring.lineTo(c + QPointF(4.5, 2));
        ink.stroke(ring, 0.5);
    }
    return image;
}

QImage a2()
{
    QImage image = blank(QSize(450, 222));
    QPainter p(&image);
    Ink ink(p, 1.5, true);
    const Look look = Look::of(Sex::Man);
    basin(ink, QPointF(150, 150), 190);
    // Both hands held over the basin, water running over them.
    ink.shape(Capsule(QPointF(20, 62), QPointF(100, 100), 15, 12), Qt::white);
    // The right half mirrors the left about x = 150, the middle of the basin: wrists at 100 and
    // 200, hand angles 22 and 180 - 22 = 158, and the thumb flag reversed.
    ink.shape(Capsule(QPointF(280, 62), QPointF(200, 100), 15, 12), Qt::white);
    DrawHand(ink, look, QPointF(100, 100), 22, 60, Hand::Back, true);
    DrawHand(ink, look, QPointF(200, 100), 158, 60, Hand::Back, false);
    drops(ink, QPointF(150, 122), 3, 12, 3.5);
    // Inset: the fingers of one hand passed between those of the other.
    inset(ink, QPointF(385, 70), 58);
    // The hands mirror each other about x = 385, and both reach past that line, so they cross. The
    // one drawn second lies on top.
    DrawHand(ink, look, QPointF(345, 92), -25, 62, Hand::Back, true);
    DrawHand(ink, look, QPointF(425, 92), -155, 62, Hand::Palm, false);
    return image;
}

// Draws two busts side by side. Each callback receives a resting skeleton and its head centre in
// figure units, and moves the arms from there. The centre is taken before the callback runs, so a
// callback that changed `sitting` or `headNod` would work from an outdated point.
QImage headPair(QSize size, const std::function<void(FrontSkeleton &, QPointF)> &left,
                const std::function<void(FrontSkeleton &, QPointF)> &right, double headTurnLeft, double headTurnRight)
{
    QImage image = blank(size);
    QPainter p(&image);
    const Figure man(Sex::Man);
    FrontSkeleton a = restingArms();
    a.headTurn = headTurnLeft;
    left(a, man.frontHead(a));
    FrontSkeleton b = restingArms();
    b.headTurn = headTurnRight;
    right(b, man.frontHead(b));
    // A picture height stands for 115 figure units, so 207 pixels give a scale of 1.8. With the
    // head at 0.32 of the height, 78.2 units fit below it; the cut at 95 lies lower, and the
    // picture's edge ends the body.
    const double scale = size.height() / 115.0;
    bust(p, QPointF(size.width() * 0.25, size.height() * 0.32), scale, a, 95);
    bust(p, QPointF(size.width() * 0.75, size.height() * 0.32), scale, b, 95);
    return image;
}

QImage a3()
{
    // The same arm is raised in both halves; the second wrist is 6 units higher. The turn of 0.2
    // becomes 0.24 radians in Figure, about 14 degrees, toward the raised hand.
    return headPair(
        QSize(444, 207),
        [](FrontSkeleton &s, QPointF h) { reach(s, 0, h + QPointF(-6, 24), -60, Hand::Palm, true, true); },
        [](FrontSkeleton &s, QPointF h) { reach(s, 0, h + QPointF(-6, 18), -70, Hand::Palm, true, true); }, 0, 0.2);
}

QImage a4()
{
    QImage image = blank(QSize(294, 204));
    QPainter p(&image);
    const Figure man(Sex::Man);
    FrontSkeleton s = restingArms();
    const QPointF h = man.frontHead(s);
    reach(s, 0, h + QPointF(-11, 20), -95, Hand::Back, true, true);
    // Mirrors the other arm: x changes sign, the angles -95 and -85 lie 5 degrees either side of
    // straight up, and the thumb flag is reversed.
    reach(s, 1, h + QPointF(11, 20), -85, Hand::Back, false, true);
    bust(p, QPointF(147, 62), 1.75, s, 110);
    Ink ink(p, 1.5, true);
    drops(ink, QPointF(147, 118), 3, 10, 3);
    return image;
}

QImage a5()
{
    QImage image = blank(QSize(449, 219));
    QPainter p(&image);
    Ink ink(p, 1.5, true);
    const Look look = Look::of(Sex::Man);
    // The right forearm held out, bare to above the elbow; the left hand washes it.
    ink.shape(Capsule(QPointF(40, 120), QPointF(150, 112), 16, 15), Qt::white);
    // Shares the point (150, 112) and the radius 15 with the upper arm, so that the elbow joins
    // without a step.
    ink.shape(Capsule(QPointF(150, 112), QPointF(250, 110), 15, 11), Qt::white);
    DrawHand(ink, look, QPointF(250, 110), -4, 58, Hand::Back, true);
    ink.shape(Capsule(QPointF(160, 40), QPointF(185, 95), 13, 10), Qt::white);
    DrawHand(ink, look, QPointF(185, 95), 50, 52, Hand::Back, false);
    // Drawn after the arm and wider than it, 21 against 16, so the cloth hides the arm's cut end.
    QPainterPath sleeve = Capsule(QPointF(10, 124), QPointF(70, 119), 21, 20);
    ink.shape(sleeve, Qt::white);
    drops(ink, QPointF(200, 135), 3, 10, 3.2);
    // Inset: the elbow, which is washed with the arm.
    QPainterPath lens;
    lens.addEllipse(QPointF(380, 105), 62, 62);
    // The two capsules run beyond the lens, and the clip cuts them at its edge. The ring is
    // stroked after restore(), since the clip would take away the outer half of its line.
    p.save();
    p.setClipPath(lens);
    ink.shape(Capsule(QPointF(318, 52), QPointF(370, 118), 20, 18), Qt::white);
    ink.shape(Capsule(QPointF(370, 118), QPointF(450, 106), 18, 15), Qt::white);
    p.restore();
    inset(ink, QPointF(380, 105), 62);
    QPainterPath arrow;
    // The arrow points up from below and ends at y = 139, 3 pixels under the elbow, whose capsule
    // reaches to 118 + 18 = 136.
    arrow.moveTo(372, 160);
    arrow.lineTo(371, 140);
    arrow.moveTo(365, 147);
    arrow.lineTo(371, 139);
    arrow.lineTo(377, 147);
    ink.stroke(arrow, 1.0);
    return image;
}

QImage a6()
{
    QImage image = blank(QSize(442, 158));
    QPainter p(&image);
    const Figure man(Sex::Man);
    FrontSkeleton s = restingArms();
    const QPointF h = man.frontHead(s);
    reach(s, 0, h + QPointF(-8, -6), -80, Hand::Back, true);
    reach(s, 1, h + QPointF(8, -6), -100, Hand::Back, false);
    bust(p, QPointF(110, 55), 1.35, s, 80);
    // Seen from behind: the hands drawn back over the head.
    FrontSkeleton back = restingArms();
    back.fromBehind = true;
    // `h` was taken from the front pose but holds here too, because frontHead() depends on
    // `sitting` and `headNod` and not on `fromBehind`.
    reach(back, 0, h + QPointF(-8, 4), -70, Hand::Back, true);
    reach(back, 1, h + QPointF(8, 4), -110, Hand::Back, false);
    bust(p, QPointF(330, 55), 1.35, back, 80);
    return image;
}

QImage a7()
{
    return headPair(
        QSize(450, 190),
        [](FrontSkeleton &s, QPointF h) {
            reach(s, 0, h + QPointF(-24, 14), -100, Hand::Edge, true);
            reach(s, 1, h + QPointF(24, 14), -80, Hand::Edge, false);
        },
        [](FrontSkeleton &s, QPointF h) {
            // Set after headPair() has worked out the head centre, which this flag does not move.
            // The forearms are painted after the head, so the hands lie over the nape.
            s.fromBehind = true;
            reach(s, 0, h + QPointF(-14, 24), -20, Hand::Back, true);
            reach(s, 1, h + QPointF(14, 24), -160, Hand::Back, false);
        },
        0, 0);
}

QImage a8()
{
    QImage image = blank(QSize(250, 235));
    QPainter p(&image);
    Ink ink(p, 1.5, true);
    const Look look = Look::of(Sex::Man);
    basin(ink, QPointF(125, 170), 200);
    // At scale 3 the sole comes 8.2 x 3 = 24.6 below the ankle, at y = 169.6, level with the
    // middle of the rim at 170.
    bigFoot(ink, QPointF(80, 145), 3.0, true);
    ink.shape(Capsule(QPointF(246, 96), QPointF(200, 128), 10, 8.5), Qt::white);
    DrawHand(ink, look, QPointF(200, 128), 150, 50, Hand::Edge, true);
    drops(ink, QPointF(150, 110), 3, 8, 3);
    return image;
}

QImage a9()
{
    QImage image = blank(QSize(450, 176));
    QPainter p(&image);
    Ink ink(p, 1.5, true);
    const Look look = Look::of(Sex::Man);
    // From the side: the little finger of the left hand between the toes.
    bigFoot(ink, QPointF(70, 140), 3.0, true);
    ink.shape(Capsule(QPointF(246, 96), QPointF(192, 128), 10, 8.5), Qt::white);
    DrawHand(ink, look, QPointF(192, 128), 150, 52, Hand::Edge, true);
    // From above: five toes, the little finger passing between them.
    QPainterPath sole;
    sole.moveTo(330, 170);
    sole.cubicTo(290, 150, 300, 70, 320, 50);
    sole.cubicTo(350, 30, 400, 40, 410, 60);
    sole.cubicTo(420, 90, 400, 150, 370, 170);
    ink.shape(sole, Qt::white);
    // Centre x, centre y and radius of the toes, matched by index. They are painted after the sole
    // and cover its upper edge.
    const double tx[5] = {322, 342, 362, 380, 396};
    const double ty[5] = {38, 30, 32, 38, 48};
    const double tr[5] = {11, 8, 7.5, 7, 6.5};
    for (int i = 0; i < 5; ++i) {
        QPainterPath toe;
        toe.addEllipse(QPointF(tx[i], ty[i]), tr[i], tr[i] * 1.35);
        ink.shape(toe, Qt::white);
    }
    // The finger ends at x = 372, between the third toe at 362 and the fourth at 380. It comes
    // last so that it lies over them.
    ink.shape(Capsule(QPointF(440, 10), QPointF(372, 36), 4, 3.3), Qt::white);
    return image;
}

} // namespace

QList<AblutionDrawing> AblutionDrawings()
{
    // The sizes repeat those inside the draw functions, and nothing compares the two, so change
    // both together. No picture is painted until an entry's `draw` is called.
    return {
        {QStringLiteral("A1"), QSize(294, 214), a1}, {QStringLiteral("A2"), QSize(450, 222), a2},
        {QStringLiteral("A3"), QSize(444, 207), a3}, {QStringLiteral("A4"), QSize(294, 204), a4},
        {QStringLiteral("A5"), QSize(449, 219), a5}, {QStringLiteral("A6"), QSize(442, 158), a6},
        {QStringLiteral("A7"), QSize(450, 190), a7}, {QStringLiteral("A8"), QSize(250, 235), a8},
        {QStringLiteral("A9"), QSize(450, 176), a9},
    };
}
