#pragma once

#include "Ink.h"

#include <QColor>
#include <QPointF>

// The figure rig. A skeleton of joint positions is posed from joint angles (and, where a hand or
// a foot must touch something, from the target it reaches); the renderer dresses it in the
// clothes of the man or the woman and draws it in depth order. Figure coordinates: the floor is
// y = 0, up is negative y, one unit is one pixel at scale 1; side views face the qibla at +x.

enum class Sex { Man, Woman };

struct Body {
    double torso, neck, upperArm, foreArm, hand, thigh, shin;
    double headRx, headRy, shoulderHalf, hipHalf;
    static Body of(Sex sex);
};

struct Look {
    Sex sex;
    QColor skin, garment, trousers, cap, beard, scarf, sock, hem;
    static Look of(Sex sex);
    bool woman() const { return sex == Sex::Woman; }
};

enum class Foot { Flat, ToesBent, Laid };
// Edge: fingers together seen from the thumb's side; Palm and Back: the flat hand; Grip: fingers
// curled round something; Beads: holding a string of prayer beads; Cupped: palm up, fingers
// toward the viewer; Clasp: the back of a hand whose thumb and little finger hold a wrist.
enum class Hand { Edge, Palm, Back, Grip, Beads, Cupped, Clasp };

// A head's own frame: centre, the direction the face looks, the direction of the crown.
struct HeadFrame {
    QPointF c, f, u;
    QPointF at(double fx, double uy) const { return c + f * fx + u * uy; }
};

struct SideLeg {
    QPointF knee, ankle;
    Foot foot = Foot::Flat;
};

struct SideArm {
    QPointF elbow, wrist;
    double handAngle = 90; // direction from wrist to fingertips
    Hand hand = Hand::Edge;
    bool thumbLeft = true; // the thumb on the anticlockwise side of the hand's direction
};

struct SideSkeleton {
    QPointF hip, neck;
    double headUp = -90; // direction from chin to crown; the face looks 90 degrees clockwise of it
    SideLeg nearLeg, farLeg; // the right leg is near: the figure faces +x
    SideArm nearArm, farArm;
    bool seatedOnFloor = false; // the woman's sitting: the hips rest on the floor
};

struct FrontArm {
    QPointF elbow, wrist;
    double handAngle = 90;
    Hand hand = Hand::Back;
    bool thumbLeft = false;
};

struct FrontSkeleton {
    bool sitting = false;
    double headTurn = 0; // -1..1; positive turns the face toward the figure's right (viewer's left)
    double headNod = 0;  // the face lowered (looking at the place of prostration)
    bool fromBehind = false;
    // 0 is the figure's right side (viewer's left), 1 its left.
    FrontArm arm[2];
    int handOnTop = 0; // which hand is drawn last where they overlap
};

class Figure {
public:
    Figure(Sex sex) : body_(Body::of(sex)), look_(Look::of(sex)) {}

    const Body &body() const { return body_; }
    const Look &look() const { return look_; }

    // Joint positions derived from the pose.
    QPointF sideShoulder(const SideSkeleton &s) const;
    QPointF sideHead(const SideSkeleton &s) const;
    double frontNeckY(bool sitting) const;
    QPointF frontShoulder(const FrontSkeleton &s, int side) const;
    QPointF frontHead(const FrontSkeleton &s) const;
    double frontEarLobeY(const FrontSkeleton &s) const;
    double sittingHipY() const;

    void drawSide(Ink &ink, const SideSkeleton &s) const;
    void drawFront(Ink &ink, const FrontSkeleton &s) const;

private:
    void sideLeg(Ink &ink, const SideSkeleton &s, const SideLeg &leg, bool near) const;
    void sideArm(Ink &ink, const SideSkeleton &s, const SideArm &arm) const;
    void sideTorso(Ink &ink, const SideSkeleton &s) const;
    void sideHeadDraw(Ink &ink, const SideSkeleton &s) const;
    void profileHead(Ink &ink, const HeadFrame &h) const;
    void sideSkirt(Ink &ink, const SideSkeleton &s) const;
    void frontLower(Ink &ink, const FrontSkeleton &s) const;
    void frontTorso(Ink &ink, const FrontSkeleton &s) const;
    void frontHeadDraw(Ink &ink, const FrontSkeleton &s) const;
    void frontUpperArm(Ink &ink, const FrontSkeleton &s, int side) const;
    void frontForeArm(Ink &ink, const FrontSkeleton &s, int side) const;

    Body body_;
    Look look_;
};

// Hands and feet, also used by the close-ups and the ablution drawings.
void DrawHand(Ink &ink, const Look &look, QPointF wrist, double angle, double length, Hand kind,
              bool thumbLeft);
void DrawFoot(Ink &ink, const QColor &fill, QPointF ankle, Foot kind, double scale, bool toesRight);
