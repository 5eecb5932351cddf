#pragma once

#include "Accessibility.h"
#include "ClickDetector.h"
#include "platform/TColor.h"

#include <QLabel>

// A plain text label that reports clicks and the pointer's entry and exit, and whose font
// colour is a colour value of the windows. While something handles its click it acts as a
// button (Tab reaches it, Space and Enter click it), otherwise it is static text;
// SetAccessibleRole chooses.
//
//   auto *label = new TextLabel(page);
//   label->SetFontColor(clBlue);
//   connect(label, &TextLabel::Clicked, form, &Form::ShowSabahPage);
class TextLabel : public ClickableWidget<QLabel, TextLabel> {
    Q_OBJECT

public:
    explicit TextLabel(QWidget *parent = nullptr);

    void SetFontColor(TColor color);
    TColor FontColor() const { return CaptionColor; }

    QString AccessibleCaption() const override;

signals:
    void Clicked();
    void MouseEnter();
    void MouseLeave();

protected:
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    QAccessible::Role DefaultAccessibleRole() const override;

private:
    TColor CaptionColor = clBlack;
    ClickDetector Clicks;
};
