#pragma once

#include "ClickDetector.h"
#include "platform/TColor.h"

#include <QLabel>

// A plain text label that reports clicks and the pointer's entry and exit, and whose font
// colour is a colour value of the windows.
//
//   auto *label = new TextLabel(page);
//   label->setFontColor(clBlue);
//   connect(label, &TextLabel::clicked, form, &Form::lSbhClick);
class TextLabel : public QLabel {
    Q_OBJECT

public:
    explicit TextLabel(QWidget *parent = nullptr);

    void setFontColor(TColor color);
    TColor fontColor() const { return FontColor; }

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
    TColor FontColor = clBlack;
    ClickDetector Clicks;
};
