#pragma once

#include "Accessibility.h"
#include "ClickDetector.h"
#include "platform/TColor.h"

#include <QLabel>

// A plain text label that reports clicks and the pointer's entry and exit, and whose font
// colour is a colour value of the windows. While something handles its click it acts as a
// button (Tab reaches it, Space and Enter click it), otherwise it is static text;
// setAccessibleRole chooses.
//
//   auto *label = new TextLabel(page);
//   label->setFontColor(clBlue);
//   connect(label, &TextLabel::clicked, form, &Form::ShowSabahPage);
class TextLabel : public ClickableWidget<QLabel, TextLabel> {
    Q_OBJECT

public:
    explicit TextLabel(QWidget *parent = nullptr);

    void setFontColor(TColor color);
    TColor fontColor() const { return CaptionColor; }

    QString accessibleCaption() const override;

signals:
    void clicked();
    void mouseEntered();
    void mouseLeft();

protected:
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    QAccessible::Role defaultAccessibleRole() const override;

private:
    TColor CaptionColor = clBlack;
    ClickDetector Clicks;
};
