#pragma once

#include "Accessibility.h"
#include "platform/TColor.h"

#include <QWidget>

// A rectangle or an ellipse with an optional pen and fill. A rectangle's pen lies wholly inside
// its bounds (FillFrame), so a frame of width 4 covers the outer four pixels of each edge. A
// shape only draws: clicks go to what lies beneath it, and a screen reader passes over it as a
// border unless it is given a role (a heading band, say) and a name.
//
//   auto *frame = new Shape(window);
//   frame->setGeometry(0, 27, 798, 551);
//   frame->SetPen(clSkyBlue, 4);
//   frame->SetNoBrush();
class Shape : public AccessibleWidget<QWidget> {
    Q_OBJECT

public:
    enum Kind { Rectangle, Ellipse };

    explicit Shape(QWidget *parent = nullptr);

    void SetKind(Kind kind);
    void SetPen(TColor color, int width);
    void SetNoPen();
    void SetBrush(TColor color, Qt::BrushStyle style = Qt::SolidPattern);
    void SetNoBrush();

    QString AccessibleCaption() const override { return {}; }
    bool IsClickHandled() const override { return false; }
    // A shape reports no clicks: there is nothing for a press to do.
    void Activate() override {}

protected:
    void paintEvent(QPaintEvent *event) override;
    QAccessible::Role DefaultAccessibleRole() const override { return QAccessible::Border; }

private:
    Kind ShapeKind = Rectangle;
    TColor PenColor = clBlack;
    int PenWidth = 1;
    TColor BrushColor = clWhite;
    Qt::BrushStyle BrushStyle = Qt::SolidPattern;
};
