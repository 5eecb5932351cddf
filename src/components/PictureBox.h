#pragma once

#include "Accessibility.h"
#include "ClickDetector.h"

#include <QPixmap>
#include <QWidget>

// A picture control. The picture is drawn at its own size (in device-independent pixels) at
// the top left, or centred and cut at the edges, or stretched over the whole control; without
// a picture the parent shows through. It reports clicks; one that is made transparent for the
// mouse (Qt::WA_TransparentForMouseEvents) leaves them to what lies beneath. While something
// handles its click it acts as a button (Tab reaches it, Space and Enter click it), otherwise
// it is a picture; SetAccessibleRole chooses (a RadioButton for a choice between pictures).
//
//   auto *posture = new PictureBox(panel);
//   posture->SetPlacement(PictureBox::Centered);
//   posture->SetPicture(pictures.Posture(slot));
class PictureBox : public ClickableWidget<QWidget, PictureBox> {
    Q_OBJECT

public:
    enum PlacementMode { TopLeft, Centered, Stretched };

    explicit PictureBox(QWidget *parent = nullptr);

    void SetPicture(const QPixmap &picture);
    void SetPicture(const QImage &picture);
    void ClearPicture() { SetPicture(QPixmap()); }
    const QPixmap &Picture() const { return Image; }

    void SetPlacement(PlacementMode placement);
    PlacementMode Placement() const { return Place; }

    // Where a centred picture whose size differs from the control's by an odd number of pixels
    // puts the odd pixel: to its bottom and right (Down: the offset is rounded down) or to its
    // top and left (Up). Down.
    enum class CentreRoundingMode { Down, Up };
    void SetCentreRounding(CentreRoundingMode rounding);
    CentreRoundingMode CentreRounding() const { return Rounding; }

    // Whether a picture drawn on denser pixels than its own (a screen's or an image's pixel
    // ratio) is scaled smoothly, as Qt's labels scale theirs, or keeps its pixels square. A
    // stretched picture is always smoothed. False.
    void SetSmoothScaling(bool smooth);
    bool SmoothScaling() const { return Smooth; }

    QString AccessibleCaption() const override { return {}; }

signals:
    void Clicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    QAccessible::Role DefaultAccessibleRole() const override;

private:
    const QPixmap &ShownPicture(qreal ratio);
    void PaintPicture(QPainter &painter, const QPixmap &picture) const;

    QPixmap Image;
    QPixmap Enlarged;
    PlacementMode Place = TopLeft;
    CentreRoundingMode Rounding = CentreRoundingMode::Down;
    bool Smooth = false;
    ClickDetector Clicks;
};
