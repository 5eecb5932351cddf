#pragma once

#include "Figure.h"

#include <QImage>
#include <QList>
#include <QString>

// One posture of the prayer: the figure, seen from the side or from the front.
struct Posture {
    QString name; // picture name, e.g. "RUKU" or "K3"
    Sex sex;
    bool side;
    SideSkeleton sideSkeleton;
    FrontSkeleton frontSkeleton;
};

// A close-up: a part of a posture seen enlarged.
struct CloseUp {
    QString name;
    QString posture; // the posture it enlarges
    QPointF focus;   // figure point at the picture's centre
    double zoom;
};

QList<Posture> AllPostures();
QList<CloseUp> AllCloseUps();

const Posture &FindPosture(const QList<Posture> &postures, const QString &name);

// Posture pictures: 240 x 323 (side views) or 200 x 323 (front views), floor at the same height.
QImage RenderPosture(const Posture &posture);
QImage RenderCloseUp(const CloseUp &closeUp, const Posture &posture);
// The same figure drawn as a black line drawing at the given scale, figure origin at origin.
void DrawPostureLines(QPainter &painter, const Posture &posture, QPointF origin, double scale);
