#pragma once

#include "platform/TColor.h"

#include <QImage>
#include <QLabel>
#include <QWidget>

// A rectangle or ellipse with a pen drawn inside its bounds and an optional fill.
class TShape : public QWidget {
    Q_OBJECT

public:
    enum Kind { Rectangle, Ellipse };

    explicit TShape(QWidget *parent = nullptr);

    void setKind(Kind kind);
    void setPen(TColor color, int width);
    void setNoPen();
    void setBrush(TColor color, Qt::BrushStyle style = Qt::SolidPattern);
    void setNoBrush();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Kind kind_ = Rectangle;
    TColor penColor_ = clBlack;
    int penWidth_ = 1;
    TColor brushColor_ = clWhite;
    Qt::BrushStyle brushStyle_ = Qt::SolidPattern;
};

// A picture control. Its canvas is an image of the control's own size until a picture is set;
// a set picture is shown at its own size (in device-independent pixels) at the top left, or
// centred and stretched.
class TImage : public QWidget {
    Q_OBJECT

public:
    explicit TImage(QWidget *parent = nullptr);

    void setPicture(const QImage &picture);
    const QImage &picture() const { return picture_; }
    void setStretch(bool stretch);
    void setCenter(bool center);

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QImage picture_;
    bool stretch_ = false;
    bool center_ = false;
    bool pressed_ = false;
};

// A text label that reports clicks and the pointer's entry and exit, and whose font colour is
// a colour value of the windows.
class TLabel : public QLabel {
    Q_OBJECT

public:
    explicit TLabel(QWidget *parent = nullptr);

    void setFontColor(TColor color);
    TColor fontColor() const { return fontColor_; }

signals:
    void clicked();
    void mouseEntered();
    void mouseLeft();

protected:
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    TColor fontColor_ = clBlack;
    bool pressed_ = false;
};
