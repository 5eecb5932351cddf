/*
 * Defines the prayer postures as skeletons of joint positions and renders them as pictures,
 * close-ups and line drawings. Builder functions place the joints using limb lengths from Body and
 * anchor points from Figure, and AllPostures wraps the results under their picture names. Coloured
 * rendering goes through drawScene, which measures the figure, then paints the stage, the shadow
 * and the figure in that order. Figure coordinates have the floor at y = 0 with y growing
 * downward, so heights are negative, and side views face right.
 */
#include "Postures.h"

#include <QLinearGradient>
#include <QRadialGradient>

#include <cmath>
#include <stdexcept>

namespace {

constexpr int PictureHeight = 323;
// Leaves 323 - 309 = 14 rows below the floor line, enough for the front edge of the rug, which
// reaches y = 12 in front views.
constexpr double FloorY = 309; // picture row of the floor under the figure

// ------------------------------------------------------------ side views

// Bowing: the man's back is level with his head and his hands hold the knees; the woman bows
// only slightly, her hands resting on the knees.
SideSkeleton bowing(Sex sex)
{
    // The joints are built from the ground up: ankle, knee, hip, neck. The shoulder is asked from
    // the skeleton, so the trunk has to be set before the arm can be placed.
    const Body b = Body::of(sex);
    SideSkeleton s;
    const bool man = sex == Sex::Man;
    s.nearLeg.ankle = QPointF(0, -8);
    s.nearLeg.knee = man ? QPointF(-3, -8 - b.shin) : QPointF(6, -6 - b.shin);
    s.hip = man ? QPointF(-12, s.nearLeg.knee.y() - b.thigh + 1) : QPointF(-10, s.nearLeg.knee.y() - b.thigh + 4);
    // Angle 0 is level to the right and negative angles rise. With a torso of 60, -1 puts the neck
    // about 1 above the hip, and -42 about 40 above it.
    s.neck = Polar(s.hip, man ? -1 : -42, b.torso);
    s.headUp = man ? -2 : -38;
    // The far leg is a copy moved slightly to the left so that it shows behind the near one.
    // Changes to the near leg must come before this line.
    s.farLeg = s.nearLeg;
    s.farLeg.knee += QPointF(-4, 0);
    s.farLeg.ankle += QPointF(-5, 0);
    const Figure f(sex);
    const QPointF shoulder = f.sideShoulder(s);
    SideArm arm;
    // The wrist sits above the knee, and the hand angle, where 90 is straight down, lets the hand
    // reach down to it.
    arm.wrist = s.nearLeg.knee + (man ? QPointF(2, -16) : QPointF(6, -18));
    const double fore = b.foreArm;
    // Bend 1 puts the elbow clockwise from the line between shoulder and wrist, which for a
    // hanging arm is the side of the back. If the wrist is out of reach, the elbow lies on that
    // line and the forearm is drawn longer than its nominal length.
    arm.elbow = BendJoint(shoulder, arm.wrist, b.upperArm, fore, 1);
    arm.handAngle = man ? 72 : 60;
    arm.hand = man ? Hand::Grip : Hand::Edge;
    arm.thumbLeft = true;
    s.nearArm = arm;
    s.farArm = arm;
    // Wrist and elbow move by the same amount, so the far forearm keeps its length and direction.
    s.farArm.wrist += QPointF(-4, 1);
    s.farArm.elbow += QPointF(-4, 1);
    return s;
}

// Prostration: the man's forehead, nose, palms, knees and toes on the ground, the toes bent
// toward the qibla, the hips high and the elbows lifted; the woman keeps her belly on her
// thighs and lays her forearms on the ground.
SideSkeleton prostration(Sex sex)
{
    const Body b = Body::of(sex);
    const bool man = sex == Sex::Man;
    SideSkeleton s;
    s.nearLeg.knee = QPointF(0, -9);
    if (man) {
        s.nearLeg.foot = Foot::ToesBent;
        // The knee is at y = -9 and the ankle at -20, a height difference of 11. Pythagoras gives
        // the sideways distance that keeps the shin at its length: a shin of 61 gives 60.
        s.nearLeg.ankle = QPointF(-std::sqrt(b.shin * b.shin - 11 * 11), -20);
        // At -96 the thigh stands almost upright; the -122 used for the woman leans it back and so
        // brings the hips lower.
        s.hip = Polar(s.nearLeg.knee, -96, b.thigh);
    } else {
        s.nearLeg.foot = Foot::Laid;
        // Same rule as for the man, with a height difference of only 1 because the shin lies along
        // the ground.
        s.nearLeg.ankle = QPointF(-std::sqrt(b.shin * b.shin - 1), -8);
        s.hip = Polar(s.nearLeg.knee, -122, b.thigh);
    }
    s.farLeg = s.nearLeg;
    s.farLeg.knee += QPointF(-4, 0);
    s.farLeg.ankle += QPointF(-4, 0);
    // The head rests on the forehead and the nose: its centre one head-radius above the floor.
    s.headUp = man ? 25 : 22;
    const double headY = -14.9;
    // The trunk is fitted to the head, not the other way round: the head height is fixed and the
    // neck follows from it. With a neck length of 20 and headUp 25 the neck lies about 8.5 higher
    // than the head centre, near y = -23.4.
    const double neckY = headY - b.neck * std::sin(Rad(s.headUp));
    const double drop = neckY - s.hip.y();
    // Keeps the torso at its length between hip and neck: a torso of 60 with a drop of 36 reaches
    // 48 forward. The max avoids the root of a negative number when the drop exceeds the torso;
    // the neck then lies straight below the hip.
    const double along = std::sqrt(std::max(0.0, b.torso * b.torso - drop * drop));
    s.neck = s.hip + QPointF(along, drop);
    const Figure f(sex);
    // Head and shoulder depend on the trunk, so they are read only once the neck is in place.
    const QPointF head = f.sideHead(s);
    const QPointF shoulder = f.sideShoulder(s);
    SideArm arm;
    arm.hand = Hand::Edge;
    arm.handAngle = 0;
    if (man) {
        // The palms by the ears, the fingers toward the qibla.
        arm.wrist = QPointF(head.x() - 22, -4);
        // The elbow is placed directly and not through BendJoint, so the arm segments take
        // whatever length these points give. It is 24 above the wrist here and 1.5 above it for
        // the woman.
        arm.elbow = QPointF(shoulder.x() - 14, -28);
    } else {
        arm.wrist = QPointF(head.x() - 8, -4);
        arm.elbow = QPointF(shoulder.x() - 14, -5.5);
    }
    s.nearArm = arm;
    s.farArm = arm;
    s.farArm.wrist += QPointF(-3, 0);
    s.farArm.elbow += QPointF(-3, 0);
    return s;
}

// Sitting: the man sits on his left foot laid on the ground with the right foot upright, its
// toes bent toward the qibla; the woman sits on the ground with both feet out to her right.
SideSkeleton sitting(Sex sex)
{
    const Body b = Body::of(sex);
    const bool man = sex == Sex::Man;
    const Figure f(sex);
    SideSkeleton s;
    s.nearLeg.knee = QPointF(0, -9);
    const double hipY = f.sittingHipY();
    // The hip height comes from Figure and is shared with the front views; the distance behind the
    // knee follows from the thigh length. A thigh of 51 with hipY = -33 has a height difference of
    // 24 and gives 45.
    s.hip = QPointF(-std::sqrt(b.thigh * b.thigh - (hipY + 9) * (hipY + 9)), hipY);
    if (man) {
        s.nearLeg.foot = Foot::ToesBent;
        // The same bent-toe foot and shin triangle as in prostration.
        s.nearLeg.ankle = QPointF(-std::sqrt(b.shin * b.shin - 11 * 11), -20);
        s.farLeg.knee = QPointF(-4, -9);
        s.farLeg.foot = Foot::Laid;
        s.farLeg.ankle = QPointF(-4 - std::sqrt(b.shin * b.shin - 2 * 2), -7.2);
    } else {
        s.seatedOnFloor = true;
        s.nearLeg.foot = Foot::Laid;
        // Here the ankles are placed relative to the hip and not by shin length: one slightly
        // behind it and one slightly in front, so both feet lie beside the seat.
        s.nearLeg.ankle = QPointF(s.hip.x() - 4, -8);
        s.farLeg.knee = QPointF(-4, -9);
        s.farLeg.foot = Foot::Laid;
        s.farLeg.ankle = QPointF(s.hip.x() + 6, -8);
    }
    // The trunk leans 2 degrees forward of upright and the head 12 degrees.
    s.neck = Polar(s.hip, -88, b.torso);
    s.headUp = -78;
    const QPointF shoulder = f.sideShoulder(s);
    SideArm arm;
    // hipY - 9 is the sum of the hip and knee heights. With hipY = -33 the wrist lands at -42 *
    // 0.42 - 16, about -33.6.
    arm.wrist = QPointF(-24, (hipY - 9) * 0.42 - 16);
    arm.elbow = BendJoint(shoulder, arm.wrist, b.upperArm, b.foreArm, 1);
    // The hand follows the slope of the thigh, raised by 4 degrees. It needs the hip and knee set
    // above.
    arm.handAngle = Heading(s.hip, s.nearLeg.knee) - 4;
    arm.hand = Hand::Edge;
    s.nearArm = arm;
    s.farArm = arm;
    s.farArm.wrist += QPointF(-3, 0);
    s.farArm.elbow += QPointF(-3, 0);
    return s;
}

// ------------------------------------------------------------ front views

FrontSkeleton standing(Sex sex)
{
    const Figure f(sex);
    FrontSkeleton s;
    s.headNod = 1;
    for (int side : {0, 1}) {
        // Side 0 is on the left of the picture and side 1 on the right. Multiplying by d mirrors
        // an offset, so one formula serves both arms.
        const double d = side == 0 ? -1 : 1;
        const QPointF sh = f.frontShoulder(s, side);
        s.arm[side].elbow = sh + QPointF(d * 5, f.body().upperArm);
        s.arm[side].wrist = s.arm[side].elbow + QPointF(d * 2, f.body().foreArm);
        // Gives 94 and 86 degrees, so the fingers point down and slightly outward on both sides.
        s.arm[side].handAngle = 90 - d * 4;
        s.arm[side].hand = Hand::Edge;
        s.arm[side].thumbLeft = side == 1;
    }
    return s;
}

// Opening takbir: the man's thumbs touch his ear lobes, palms toward the qibla; the woman
// raises her hands to her shoulders.
FrontSkeleton takbir(Sex sex)
{
    const Figure f(sex);
    FrontSkeleton s;
    s.headNod = 0.3;
    const bool man = sex == Sex::Man;
    const double L = f.body().hand;
    for (int side : {0, 1}) {
        const double d = side == 0 ? -1 : 1;
        QPointF wrist;
        if (man) {
            // The lobe height is read from the skeleton, so the nod of the head has to be set
            // before it.
            const double lobeY = f.frontEarLobeY(s);
            // The offset grows with head and hand size: headRx 12 and a hand of 20 give 12 + 1.5 +
            // 7.6 + 2.8 = 23.9 from the middle. The wrist lies half a hand below the lobe, which
            // brings the raised hand level with the ear.
            wrist = QPointF(d * (f.body().headRx + 1.5 + 0.38 * L + 0.14 * L), lobeY + 0.5 * L);
        } else {
            const QPointF sh = f.frontShoulder(s, side);
            // With a hand of 20 the wrist is 19 - 8 = 11 below the shoulder, so the upright hand
            // spans shoulder height.
            wrist = QPointF(d * (f.body().shoulderHalf - 4), sh.y() + L * 0.95 - 8);
        }
        s.arm[side].wrist = wrist;
        s.arm[side].elbow = man ? QPointF(d * 50, wrist.y() + 52) : QPointF(d * 34, wrist.y() + 40);
        // Gives -87 and -93 degrees: the fingers point up and lean slightly inward.
        s.arm[side].handAngle = -90 - d * 3;
        s.arm[side].hand = Hand::Palm;
        s.arm[side].thumbLeft = side == 1;
    }
    return s;
}

// Hands bound: the man's right hand holds the left wrist below the navel; the woman lays her
// right hand over the left on her chest.
FrontSkeleton bound(Sex sex)
{
    const Figure f(sex);
    FrontSkeleton s;
    s.headNod = 1;
    const bool man = sex == Sex::Man;
    // The argument is false for this standing figure; the seated postures pass true.
    const double neck = f.frontNeckY(false);
    // For a torso of 60 the man's hands lie 45.6 below the neck, against a fixed 36 for the woman.
    const double y = man ? neck + f.body().torso * 0.76 : neck + 36;
    // Left hand (side 1) lies under, its fingers toward the figure's right.
    s.arm[1].wrist = QPointF(man ? 11 : 10, y + 1);
    // The man's elbows lie above his low hands, while the woman's hang below hers, which rest
    // higher up.
    s.arm[1].elbow = QPointF(man ? 37 : 31, y + (man ? -20 : 34));
    s.arm[1].handAngle = 180;
    s.arm[1].hand = Hand::Back;
    s.arm[1].thumbLeft = false;
    s.arm[0].wrist = QPointF(man ? -7 : -8, y - 1);
    s.arm[0].elbow = QPointF(man ? -37 : -31, y + (man ? -22 : 32));
    s.arm[0].handAngle = man ? 4 : 2;
    s.arm[0].hand = man ? Hand::Clasp : Hand::Back;
    s.arm[0].thumbLeft = true;
    // Has to name the arm of the right hand, index 0, so that it covers the left one.
    s.handOnTop = 0;
    return s;
}

// Base pose for the front views of a sitting figure. The greetings use it with opposite signs of
// turn, and supplication and rosary start from it and replace arms.
FrontSkeleton seated(Sex sex, double turn)
{
    const Figure f(sex);
    FrontSkeleton s;
    s.sitting = true;
    s.headTurn = turn;
    s.headNod = turn == 0 ? 1 : 0.6;
    const double hip = f.sittingHipY();
    for (int side : {0, 1}) {
        const double d = side == 0 ? -1 : 1;
        const QPointF sh = f.frontShoulder(s, side);
        // The wrists lie 10 above half the hip height: a hip at -33 gives -26.5.
        s.arm[side].wrist = QPointF(d * 24, hip * 0.5 - 10);
        // Halfway between shoulder and wrist, then 4 lower and a little outside the shoulders, so
        // the arm is bent outward.
        s.arm[side].elbow = QPointF(d * (f.body().shoulderHalf + 6), (sh.y() + s.arm[side].wrist.y()) / 2 + 4);
        s.arm[side].handAngle = 90 + d * 6;
        s.arm[side].hand = Hand::Back;
        s.arm[side].thumbLeft = side == 0;
    }
    return s;
}

// Supplication: hands raised before the chest, palms up; the man holds his arms apart from his
// sides, the woman keeps them close.
FrontSkeleton supplication(Sex sex)
{
    const Figure f(sex);
    // Keeps the sitting flag and the forward-facing head from seated. Both arms are replaced
    // completely below, so no value of the resting hands is left over.
    FrontSkeleton s = seated(sex, 0);
    s.headNod = 1;
    const bool man = sex == Sex::Man;
    const double neck = f.frontNeckY(true);
    for (int side : {0, 1}) {
        const double d = side == 0 ? -1 : 1;
        s.arm[side].wrist = QPointF(d * (man ? 15 : 10), neck + (man ? 40 : 44));
        s.arm[side].elbow = QPointF(d * (man ? 44 : 29), neck + (man ? 62 : 64));
        s.arm[side].handAngle = 90;
        s.arm[side].hand = Hand::Cupped;
        s.arm[side].thumbLeft = side == 1;
    }
    return s;
}

FrontSkeleton rosary()
{
    const Figure f(Sex::Man);
    FrontSkeleton s = seated(Sex::Man, 0);
    const double neck = f.frontNeckY(true);
    // Only arm 0 is raised; arm 1 keeps its place from seated.
    s.arm[0].wrist = QPointF(-9, neck + 66);
    s.arm[0].elbow = QPointF(-38, neck + 76);
    s.arm[0].handAngle = -62;
    s.arm[0].hand = Hand::Beads;
    s.arm[0].thumbLeft = true;
    return s;
}

// Fills only the side skeleton and sets the flag that the drawing functions use to choose between
// the two. The values must stay in the order in which Posture declares its fields.
Posture side(const QString &name, Sex sex, const SideSkeleton &s)
{
    Posture p{name, sex, true, s, {}};
    return p;
}

// Counterpart for front views: the flag is false and the side skeleton stays at its defaults.
Posture front(const QString &name, Sex sex, const FrontSkeleton &s)
{
    Posture p{name, sex, false, {}, s};
    return p;
}

// ------------------------------------------------------------ the stage

// Floor, a faint wall line and the prayer rug, its arch toward the qibla.
void drawStage(Ink &ink, bool sideView, double centre)
{
    QPainter &p = ink.painter();
    // Line drawings have a plain ground. Returning before save() keeps save and restore paired.
    if (ink.lineArt())
        return;
    p.save();
    p.translate(centre, 0);
    const double left = -120;
    const double right = 120;
    QLinearGradient floor(0, -14, 0, 30);
    floor.setColorAt(0, QColor(244, 245, 248));
    floor.setColorAt(1, QColor(252, 252, 253));
    p.setPen(Qt::NoPen);
    p.setBrush(floor);
    // Runs 400 past each side of the rug so that the floor reaches the picture's edges wherever
    // the scene is centred.
    p.drawRect(QRectF(left - 400, -14, right - left + 800, 60));
    p.setPen(QPen(QColor(214, 218, 226), 1.2));
    p.drawLine(QPointF(left - 400, -14), QPointF(right + 400, -14));

    QPolygonF rug;
    QPainterPath arch;
    QPainterPath border;
    const QColor red(146, 38, 46);
    const QColor gold(214, 176, 100);
    if (sideView) {
        rug << QPointF(-104, 7) << QPointF(112, 7) << QPointF(104, -10) << QPointF(-112, -10);
        // The arch points right, the way the side view faces. In the front view the figure faces
        // the viewer, so there the arch points down the picture.
        arch.moveTo(60, 4);
        arch.cubicTo(84, 4, 96, 0, 98, -1.5);
        arch.cubicTo(96, -3, 84, -7, 60, -7);
        // The first corner is repeated at the end because addPolygon does not close the outline by
        // itself.
        border.addPolygon(QPolygonF() << QPointF(-96, 5) << QPointF(104, 5) << QPointF(98, -8) << QPointF(-103, -8)
                                      << QPointF(-96, 5));
    } else {
        rug << QPointF(-64, 12) << QPointF(64, 12) << QPointF(54, -12) << QPointF(-54, -12);
        arch.moveTo(-32, 4);
        arch.cubicTo(-30, 10, -6, 10.5, 0, 11);
        arch.cubicTo(6, 10.5, 30, 10, 32, 4);
        border.addPolygon(QPolygonF() << QPointF(-59, 10) << QPointF(59, 10) << QPointF(50.5, -10) << QPointF(-50.5, -10)
                                      << QPointF(-59, 10));
    }
    QPainterPath rugPath;
    rugPath.addPolygon(rug);
    rugPath.closeSubpath();
    p.setBrush(red);
    p.setPen(QPen(red.darker(140), 0.8));
    p.drawPath(rugPath);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(gold, 1.0));
    p.drawPath(border);
    p.setPen(QPen(gold, 1.2));
    p.drawPath(arch);
    p.restore();
}

// Measures the figure by drawing it on a transparent picture and looking for painted pixels, so
// the result covers what is really drawn, outline included. It is in figure coordinates.
QRectF figureBounds(const Posture &posture)
{
    QImage probe(700, 500, QImage::Format_ARGB32_Premultiplied);
    probe.fill(Qt::transparent);
    {
        // The painter lives in an inner block so that it has finished before the pixels are read.
        QPainter p(&probe);
        // Puts the figure origin inside the probe. Anything beyond 350 to the sides or 420 above
        // is cut off and not measured, so larger figures need a larger probe.
        p.translate(350, 420);
        Ink ink(p, 1.2, false);
        const Figure f(posture.sex);
        if (posture.side)
            f.drawSide(ink, posture.sideSkeleton);
        else
            f.drawFront(ink, posture.frontSkeleton);
    }
    int minX = probe.width(), maxX = -1, minY = probe.height(), maxY = -1;
    for (int y = 0; y < probe.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(probe.constScanLine(y));
        for (int x = 0; x < probe.width(); ++x) {
            if (qAlpha(line[x]) > 0) {
                minX = std::min(minX, x);
                maxX = std::max(maxX, x);
                minY = std::min(minY, y);
                maxY = std::max(maxY, y);
            }
        }
    }
    // Subtracts the origin again; the 1 counts the last pixel. Painted columns 300 to 399 give x =
    // -50 and a width of 100.
    return QRectF(minX - 350, minY - 420, maxX - minX + 1, maxY - minY + 1);
}

void drawScene(QPainter &p, const Posture &posture, double line, bool lineArt)
{
    Ink ink(p, line, lineArt);
    const QRectF b = figureBounds(posture);
    // Side figures are not centred on their origin, so the stage moves under the measured middle.
    // Front figures are built symmetrically about 0.
    drawStage(ink, posture.side, posture.side ? b.center().x() : 0);
    if (!lineArt) {
        // A soft shadow on the rug under the figure.
        QRadialGradient shadow(QPointF(b.center().x(), 0), b.width() * 0.55);
        shadow.setColorAt(0, QColor(60, 20, 20, 70));
        shadow.setColorAt(1, QColor(60, 20, 20, 0));
        p.save();
        // Flattens the circle below into an ellipse about the floor line: a figure 100 wide gets a
        // shadow 110 wide and 13.2 high. The gradient fades to nothing at the same radius, so no
        // edge shows.
        p.scale(1, 0.12);
        p.setPen(Qt::NoPen);
        p.setBrush(shadow);
        p.drawEllipse(QPointF(b.center().x(), 0), b.width() * 0.55, b.width() * 0.55);
        p.restore();
    }
    const Figure f(posture.sex);
    if (posture.side)
        f.drawSide(ink, posture.sideSkeleton);
    else
        f.drawFront(ink, posture.frontSkeleton);
}

} // namespace

QList<Posture> AllPostures()
{
    // The names serve as lookup keys: the close-ups refer to them, so a renamed posture has to be
    // renamed there too.
    return {
        front(QStringLiteral("TEKBIR"), Sex::Man, takbir(Sex::Man)),
        front(QStringLiteral("KIRAAT"), Sex::Man, bound(Sex::Man)),
        side(QStringLiteral("RUKU"), Sex::Man, bowing(Sex::Man)),
        front(QStringLiteral("KAVME"), Sex::Man, standing(Sex::Man)),
        side(QStringLiteral("SECDE"), Sex::Man, prostration(Sex::Man)),
        side(QStringLiteral("CELSE"), Sex::Man, sitting(Sex::Man)),
        front(QStringLiteral("SELAM1"), Sex::Man, seated(Sex::Man, 0.9)),
        front(QStringLiteral("SELAM2"), Sex::Man, seated(Sex::Man, -0.9)),
        front(QStringLiteral("DUA"), Sex::Man, supplication(Sex::Man)),
        front(QStringLiteral("TSBH"), Sex::Man, rosary()),
        front(QStringLiteral("KIBLE"), Sex::Man, standing(Sex::Man)),
        front(QStringLiteral("K1"), Sex::Woman, takbir(Sex::Woman)),
        front(QStringLiteral("K2"), Sex::Woman, bound(Sex::Woman)),
        side(QStringLiteral("K3"), Sex::Woman, bowing(Sex::Woman)),
        side(QStringLiteral("K4"), Sex::Woman, prostration(Sex::Woman)),
        side(QStringLiteral("K5"), Sex::Woman, sitting(Sex::Woman)),
        front(QStringLiteral("K6"), Sex::Woman, seated(Sex::Woman, 0.9)),
        front(QStringLiteral("K7"), Sex::Woman, seated(Sex::Woman, -0.9)),
        front(QStringLiteral("K8"), Sex::Woman, standing(Sex::Woman)),
        front(QStringLiteral("K9"), Sex::Woman, supplication(Sex::Woman)),
    };
}

QList<CloseUp> AllCloseUps()
{
    // The skeletons are built again with the same functions as the postures, so each focus follows
    // its joint when a pose is changed.
    const Figure man(Sex::Man);
    const Figure woman(Sex::Woman);
    const FrontSkeleton tk = takbir(Sex::Man);
    const FrontSkeleton bm = bound(Sex::Man);
    const FrontSkeleton bw = bound(Sex::Woman);
    const SideSkeleton sm = prostration(Sex::Man);
    const SideSkeleton cm = sitting(Sex::Man);
    const SideSkeleton cw = sitting(Sex::Woman);
    // Each entry holds its own name, the posture to enlarge, the focus and the zoom. At zoom 2.9
    // the 174 x 104 picture shows about 60 x 36 figure units.
    return {
        {QStringLiteral("TEKBIR2"), QStringLiteral("TEKBIR"), QPointF(0, man.frontHead(tk).y() + 1), 2.15},
        {QStringLiteral("KIRAAT2"), QStringLiteral("KIRAAT"), QPointF(4, bm.arm[0].wrist.y() + 1), 2.9},
        {QStringLiteral("SECDE2"), QStringLiteral("SECDE"), QPointF(sm.nearLeg.ankle.x() + 6, -13), 2.6},
        {QStringLiteral("CELSE2"), QStringLiteral("CELSE"), QPointF(cm.nearLeg.ankle.x() - 4, -14), 2.4},
        {QStringLiteral("K10"), QStringLiteral("K2"), QPointF(2, bw.arm[0].wrist.y() + 1), 2.9},
        {QStringLiteral("K11"), QStringLiteral("K5"), QPointF(cw.nearLeg.ankle.x() + 2, -10), 2.6},
    };
}

// Returns a reference into the given list, so the list must outlive its use and stay unchanged.
// The first match wins, and an unknown name throws with that name as the message.
const Posture &FindPosture(const QList<Posture> &postures, const QString &name)
{
    for (const Posture &p : postures)
        if (p.name == name)
            return p;
    throw std::invalid_argument(name.toStdString());
}

QImage RenderPosture(const Posture &posture)
{
    const int width = posture.side ? 240 : 200;
    QImage image(width, PictureHeight, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF b = figureBounds(posture);
    // Brings the measured middle of a side figure to the middle of the picture: bounds from -70 to
    // 30 have centre -20, so the origin goes to 120 + 20 = 140.
    p.translate(width / 2.0 - (posture.side ? b.center().x() : 0), FloorY);
    drawScene(p, posture, 1.25, false);
    return image;
}

QImage RenderCloseUp(const CloseUp &closeUp, const Posture &posture)
{
    QImage image(174, 104, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // The transforms take effect from the last to the first: subtract the focus, enlarge, then
    // move to the centre. With focus (4, -50) and zoom 2.9 the point (14, -50) lands at (116, 52).
    p.translate(87, 52);
    p.scale(closeUp.zoom, closeUp.zoom);
    p.translate(-closeUp.focus.x(), -closeUp.focus.y());
    // Dividing by the zoom cancels the enlargement, so outlines are 1.4 * 1.6 = 2.24 pixels wide
    // in each close-up.
    drawScene(p, posture, 1.4 / closeUp.zoom * 1.6, false);
    // The frame is given in pixels and must not be enlarged. A pen of width 2 centred on this
    // rectangle fills exactly the outer two pixels.
    p.resetTransform();
    p.setPen(QPen(QColor(166, 202, 240), 2));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(1, 1, 172, 102));
    return image;
}

void DrawPostureLines(QPainter &painter, const Posture &posture, QPointF origin, double scale)
{
    // The caller's painter gets its transform, pen, brush and render hints back at the end.
    painter.save();
    painter.translate(origin);
    painter.scale(scale, scale);
    Ink ink(painter, 1.3 / scale, true);
    const Figure f(posture.sex);
    if (posture.side)
        f.drawSide(ink, posture.sideSkeleton);
    else
        f.drawFront(ink, posture.frontSkeleton);
    painter.restore();
}
