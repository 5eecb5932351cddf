#pragma once

#include "platform/TColor.h"

#include <QWidget>

// A rectangle or an ellipse with an optional pen and fill. A rectangle's pen lies wholly inside
// its bounds (FillFrame), so a frame of width 4 covers the outer four pixels of each edge. A
// shape only draws: clicks go to what lies beneath it.
//
//   auto *frame = new Shape(window);
//   frame->setGeometry(0, 27, 798, 551);
//   frame->setPen(clSkyBlue, 4);
//   frame->setNoBrush();
class Shape : public QWidget {
    Q_OBJECT

public:
    enum Kind { Rectangle, Ellipse };

    explicit Shape(QWidget *parent = nullptr);

    void setKind(Kind kind);
    void setPen(TColor color, int width);
    void setNoPen();
    void setBrush(TColor color, Qt::BrushStyle style = Qt::SolidPattern);
    void setNoBrush();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Kind ShapeKind = Rectangle;
    TColor PenColor = clBlack;
    int PenWidth = 1;
    TColor BrushColor = clWhite;
    Qt::BrushStyle BrushStyle = Qt::SolidPattern;
};
