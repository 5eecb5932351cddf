#pragma once

#include "platform/TColor.h"

#include <QAbstractButton>
#include <QImage>
#include <QMenu>
#include <QPointer>

// Arrangement of glyph and caption on a gradient button.
enum TButtonLayout { blGlyphLeft, blGlyphRight, blGlyphTop, blGlyphBottom };

// The system's button: caption and optional glyph over a linear gradient from LightColor to
// ShadowColor, framed by a bevel. Also serves as a flat button (frame only under the pointer),
// as the title strip of a borderless window (WindowCaption: never looks pressed, still reports
// its mouse events and clicks), as a member of a group of mutually exclusive buttons
// (GroupIndex, Down) and as a drop-down menu button.
//
// Caption: QAbstractButton's text; '&' marks the accelerator letter (Alt and the letter clicks
// the button, showing the press first), "&&" shows one '&'. Font: QWidget::setFont; caption
// colour: setFontColor. Hint: setToolTip. Clicks: QAbstractButton::clicked. The button takes no
// keyboard focus. Initial size 25 x 25.
class GradientButton : public QAbstractButton {
    Q_OBJECT
    Q_PROPERTY(bool down READ isDown WRITE setDown)

public:
    explicit GradientButton(QWidget *parent = nullptr);

    // Gradient colour at the left or top edge; in flat mode also a frame colour. clBtnHighlight.
    TColor lightColor() const { return LightColor; }
    virtual void setLightColor(TColor value);
    // Gradient colour at the right or bottom edge; in flat mode also a frame colour. clBtnShadow.
    TColor shadowColor() const { return ShadowColor; }
    virtual void setShadowColor(TColor value);

    // Picture beside the caption. Its key colour is taken on assignment: white for a monochrome
    // image, otherwise its bottom-left pixel. A null image removes the glyph.
    const QImage &glyph() const { return Glyph; }
    void setGlyph(const QImage &value);
    TColor glyphKeyColor() const { return GlyphKeyColour; }

    // Menu popped up below the button when it is pressed; not owned, forgotten when destroyed.
    QMenu *dropDownMenu() const { return DropDownMenu; }
    void setDropDownMenu(QMenu *value);

    // Stored only; the look does not depend on it. True.
    bool grayedInactive() const { return GrayedInactive; }
    void setGrayedInactive(bool value);

    // The caption (QAbstractButton::text); also makes the last '&'-marked letter the accelerator.
    void setText(const QString &text);

    // blGlyphTop.
    TButtonLayout glyphLayout() const { return Layout; }
    void setLayout(TButtonLayout value);

    // Flat mode: number of one-pixel frame rings; otherwise 0 turns the edge off and 1 or more
    // draws the two-pixel edge. 1.
    int bevelWidth() const { return BevelWidth; }
    void setBevelWidth(int value);

    // Colour of the caption in every state. clWindowText.
    TColor fontColor() const { return FontColor; }
    void setFontColor(TColor value);

    // Latched-down look; takes effect only with a non-zero GroupIndex, and raises the other down
    // buttons of the same parent and index. A click never changes it. False.
    bool isDown() const { return Down; }
    void setDown(bool value);
    // 0.
    int groupIndex() const { return GroupIndex; }
    void setGroupIndex(int value);
    // Stored only. False.
    bool allowAllUp() const { return AllowAllUp; }
    void setAllowAllUp(bool value);

    // No edge; a frame only while the pointer is over the button. False.
    bool isFlat() const { return Flat; }
    void setFlat(bool value);

    // With a drop-down menu the caption of the top and bottom layouts moves 4 pixels left. True.
    bool markDropDown() const { return MarkDropDown; }
    void setMarkDropDown(bool value);

    // Pixels between glyph and caption; the caption's margin when the left or right layout has
    // no glyph. 1.
    int spacing() const { return Spacing; }
    void setSpacing(int value);

    // False: colour changes from left to right; True: from top to bottom. False.
    bool isVertical() const { return Vertical; }
    void setVertical(bool value);

    // Title-strip mode: no pressed look and no drop-down menu. False.
    bool isWindowCaption() const { return WindowCaption; }
    void setWindowCaption(bool value);

    // Whether a flat button shows its frame now, and whether the left button holds it pressed.
    bool isHot() const { return Hot; }
    bool isPressed() const { return Pressed; }

    // The off-screen picture of the current look, at the given device pixel ratio.
    QImage renderFace(qreal devicePixelRatio = 1.0) const;

signals:
    // Raised after the button's own handling. Positions are in client coordinates.
    void mouseEnter();
    void mouseLeave();
    void mouseDown(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPoint pos);
    void mouseUp(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPoint pos);
    void mouseMove(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers, QPoint pos);
    void doubleClicked();

protected:
    bool event(QEvent *e) override;
    void paintEvent(QPaintEvent *e) override;
    void mousePressEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;
    void mouseDoubleClickEvent(QMouseEvent *e) override;
    void mouseMoveEvent(QMouseEvent *e) override;
    void enterEvent(QEnterEvent *e) override;
    void leaveEvent(QEvent *e) override;
    void changeEvent(QEvent *e) override;

private:
    void MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPoint pos);
    void MouseUp(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPoint pos);
    void AcceleratorClick();
    void PaintFace(QPainter &canvas) const;

    TColor LightColor = clBtnHighlight;
    TColor ShadowColor = clBtnShadow;
    QImage Glyph;
    TColor GlyphKeyColour = clNone;
    QPointer<QMenu> DropDownMenu;
    bool GrayedInactive = true;
    TButtonLayout Layout = blGlyphTop;
    int BevelWidth = 1;
    TColor FontColor = clWindowText;
    bool Down = false;
    int GroupIndex = 0;
    bool AllowAllUp = false;
    bool Flat = false;
    bool MarkDropDown = true;
    int Spacing = 1;
    bool Vertical = false;
    bool WindowCaption = false;
    bool Hot = true;
    bool Pressed = false;
    bool ClickOnRelease = false;
};
