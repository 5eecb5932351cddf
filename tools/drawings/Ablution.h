#pragma once

#include <QImage>
#include <QList>
#include <QString>

#include <functional>

// The nine line drawings of the ablution walk, black on white.
struct AblutionDrawing {
    QString name;
    QSize size;
    std::function<QImage()> draw;
};

QList<AblutionDrawing> AblutionDrawings();
