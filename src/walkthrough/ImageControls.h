#pragma once

#include "platform/TColor.h"

#include <QPixmap>
#include <QWidget>

// An image control: draws its picture centred and unscaled, cut at its edges; with no picture
// the parent shows through.
class CenteredImage : public QWidget {
    Q_OBJECT

public:
    explicit CenteredImage(QWidget *parent = nullptr);

    void setPicture(const QPixmap &picture);
    void clearPicture() { setPicture({}); }
    const QPixmap &picture() const { return Picture; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QPixmap Picture;
};

// A rectangle outline drawn inside the control's bounds, without fill.
class FrameShape : public QWidget {
    Q_OBJECT

public:
    FrameShape(TColor penColor, int penWidth, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    TColor PenColor;
    int PenWidth;
};
