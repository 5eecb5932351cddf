#pragma once

#include "Accessibility.h"
#include "platform/TColor.h"

#include <QAbstractButton>
#include <QImage>
#include <QTimer>

// Arrangement of glyph and caption on a gradient button.
enum TButtonLayout { blGlyphLeft, blGlyphRight, blGlyphTop, blGlyphBottom };

// The system's button: caption and optional glyph over a linear gradient from LightColor to
// ShadowColor, framed by a bevel. Also serves as a flat button (frame only under the pointer),
// and as the title strip of a borderless window (WindowCaption: never looks pressed, still
// reports its mouse events and clicks).
//
// It runs on QAbstractButton's machinery: isDown() is the press of the left button (sunken
// until the release; a release inside clicks, one outside does not; a button disabled while
// held comes up).
//
// Caption: setText, shown as it is ('&' too); SetUnderlined underlines the
// letter of the window's key that runs the button, a key its window's key table holds: the
// button registers no shortcut. Font: QWidget::setFont; caption colour: SetFontColor. Hint:
// setToolTip. Clicks: QAbstractButton::clicked. Initial size 25 x 25.
//
// An acting button (the default; a title strip is a static caption) is reached with Tab, not
// focused by a click, and pressed by Space or Enter while its focus ring shows; its accessible
// name is the trimmed caption unless one is set, its description the hint.
//
//   auto *back = new GradientButton(panel);
//   back->setText(u"«"_s);
//   back->SetLightColor(clWhite);
//   back->SetShadowColor(clSkyBlue);
//   back->SetVertical(true);
//   connect(back, &QAbstractButton::clicked, window, &Window::GoBack);
class GradientButton : public AccessibleWidget<QAbstractButton> {
    Q_OBJECT

public:
    explicit GradientButton(QWidget *parent = nullptr);

    // The caption. QAbstractButton would take a '&' in it for the mark of a shortcut's letter;
    // here it is a letter like any other, and the button has no shortcut.
    void setText(const QString &caption);

    // Gradient colour at the left or top edge; in flat mode also a frame colour. clBtnHighlight.
    TColor LightColor() const { return Light; }
    virtual void SetLightColor(TColor value);
    // Gradient colour at the right or bottom edge; in flat mode also a frame colour. clBtnShadow.
    TColor ShadowColor() const { return Shadow; }
    virtual void SetShadowColor(TColor value);

    // Picture beside the caption. Its key colour is taken on assignment: white for a monochrome
    // image, otherwise its bottom-left pixel. A null image removes the glyph.
    const QImage &Glyph() const { return GlyphImage; }
    void SetGlyph(const QImage &value);
    TColor GlyphKeyColor() const { return GlyphKey; }

    // blGlyphTop.
    TButtonLayout GlyphLayout() const { return Layout; }
    void SetGlyphLayout(TButtonLayout value);

    // Flat mode: number of one-pixel frame rings; otherwise 0 turns the edge off and 1 or more
    // draws the two-pixel edge. 1.
    int BevelWidth() const { return Bevel; }
    void SetBevelWidth(int value);

    // Colour of the caption in every state. clWindowText.
    TColor FontColor() const { return CaptionColor; }
    void SetFontColor(TColor value);

    // The index in the caption of the letter drawn underlined, -1 for none. -1.
    qsizetype Underlined() const { return UnderlinedLetter; }
    void SetUnderlined(qsizetype letter);

    // No edge; a frame only while the pointer is over the button. False.
    bool IsFlat() const { return Flat; }
    void SetFlat(bool value);

    // Pixels between glyph and caption; the caption's margin when the left or right layout has
    // no glyph. 1.
    int Spacing() const { return Gap; }
    void SetSpacing(int value);

    // False: colour changes from left to right; True: from top to bottom. False.
    bool IsVertical() const { return Vertical; }
    void SetVertical(bool value);

    // Title-strip mode: no pressed look; a static caption unless an accessible role is set. False.
    bool IsWindowCaption() const { return WindowCaption; }
    void SetWindowCaption(bool value);

    // Whether a flat button shows its frame now.
    bool IsHot() const { return Hot; }

    // The off-screen picture of the current look, at the given device pixel ratio.
    QImage RenderFace(qreal devicePixelRatio = 1.0) const;

    QString AccessibleCaption() const override;
    bool IsClickHandled() const override;
    void Activate() override;

signals:
    // MouseEnter and MouseLeave follow the button's own handling; MouseDown comes before the
    // press shows, MouseUp after the release and its click. Positions are in client
    // coordinates; a press by the keyboard reports the pointer's position, wherever it is.
    void MouseEnter();
    void MouseLeave();
    void MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPoint pos);
    void MouseUp(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPoint pos);
    void MouseMove(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers, QPoint pos);
    void DoubleClicked();

protected:
    void paintEvent(QPaintEvent *e) override;
    void mousePressEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;
    void mouseDoubleClickEvent(QMouseEvent *e) override;
    void mouseMoveEvent(QMouseEvent *e) override;
    void enterEvent(QEnterEvent *e) override;
    void leaveEvent(QEvent *e) override;
    void changeEvent(QEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;
    void keyReleaseEvent(QKeyEvent *e) override;
    QAccessible::Role DefaultAccessibleRole() const override;

private:
    void PressByKeyboard();
    void ReleaseByKeyboard();
    void PaintFace(QPainter &canvas) const;

    // The gradient's two ends.
    TColor Light = clBtnHighlight;
    TColor Shadow = clBtnShadow;
    QImage GlyphImage;
    // The glyph's key colour: its pixels of that colour are not drawn.
    TColor GlyphKey = clNone;
    TButtonLayout Layout = blGlyphTop;
    // Frame rings, or whether the edge shows.
    int Bevel = 1;
    TColor CaptionColor = clWindowText;
    qsizetype UnderlinedLetter = -1;
    bool Flat = false;
    // Between glyph and caption.
    int Gap = 1;
    bool Vertical = false;
    bool WindowCaption = false;
    bool Hot = true;
    // The second press of a double click shows the press but its release is no click.
    bool HeldByDoubleClick = false;
    QTimer KeyboardRelease;
    QPoint KeyboardPointer;
};
