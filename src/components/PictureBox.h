#pragma once

#include "ClickDetector.h"

#include <QPixmap>
#include <QWidget>

// A picture control. The picture is drawn at its own size (in device-independent pixels) at
// the top left, or centred and cut at the edges, or stretched over the whole control; without
// a picture the parent shows through. It reports clicks; one that is made transparent for the
// mouse (Qt::WA_TransparentForMouseEvents) leaves them to what lies beneath.
//
//   auto *posture = new PictureBox(panel);
//   posture->setPlacement(PictureBox::Centered);
//   posture->setPicture(pictures.Posture(slot));
class PictureBox : public QWidget {
    Q_OBJECT

public:
    enum Placement { TopLeft, Centered, Stretched };

    explicit PictureBox(QWidget *parent = nullptr);

    void setPicture(const QPixmap &picture);
    void setPicture(const QImage &picture);
    void clearPicture() { setPicture(QPixmap()); }
    const QPixmap &picture() const { return Picture; }

    void setPlacement(Placement placement);
    Placement placement() const { return Place; }

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QPixmap Picture;
    Placement Place = TopLeft;
    ClickDetector Clicks;
};
