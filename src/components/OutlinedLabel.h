#pragma once

#include "Accessibility.h"
#include "ClickDetector.h"
#include "platform/TColor.h"

#include <QLabel>

// Text effect of an outlined label.
enum TTextStyle { tsNone, tsRaised, tsRecessed, taShadow };

// A text label that draws its caption with an outline (diagonal copies in BorderColor) and an
// optional raised, recessed or shadowed effect, and switches to its hover look while the pointer
// is over it. A transparent label lets every pixel of its own Color show what lies beneath, so
// a caption drawn in that colour leaves only its outline and shadow visible.
//
// Caption: QLabel::setText, shown as it is ('&' too); SetUnderlined underlines the letter of the
// window's key that runs the label; alignment (left, right, centre; the caption always starts at the top) and word wrap: QLabel's.
// Font: QWidget::setFont (Arial 27 px at creation); caption colour: SetFontColor. Hint:
// setToolTip. Initial size 180 x 30, hand cursor, transparent. While something handles its
// click it acts as a button (Tab reaches it, Space and Enter click it), otherwise it is a
// static caption; SetAccessibleRole chooses.
//
// The current look is TextStyle, BorderWidth, BorderColor, ShadowWidth, ShadowColor; the
// OnMouse... properties hold the hover look that replaces it while the pointer is inside.
class OutlinedLabel : public ClickableWidget<QLabel, OutlinedLabel> {
    Q_OBJECT

public:
    explicit OutlinedLabel(QWidget *parent = nullptr);

    // Outline colour of the current look. clYellow.
    TColor BorderColor() const { return Shown.BorderColor; }
    void SetBorderColor(TColor value);
    TColor OnMouseBorderColor() const { return OnMouse.BorderColor; }
    void SetOnMouseBorderColor(TColor value);

    // Outline width of the current look, 0 to 255 (0: no outline). 0.
    int BorderWidth() const { return Shown.BorderWidth; }
    void SetBorderWidth(int value);
    // Outline width of the hover look, 0 to 9; larger values are ignored. 1.
    int OnMouseBorderWidth() const { return OnMouse.BorderWidth; }
    void SetOnMouseBorderWidth(int value);

    // tsNone.
    TTextStyle TextStyle() const { return Shown.TextStyle; }
    void SetTextStyle(TTextStyle value);
    TTextStyle OnMouseTextStyle() const { return OnMouse.TextStyle; }
    void SetOnMouseTextStyle(TTextStyle value);

    // Shadow colour of taShadow. clBtnShadow.
    TColor ShadowColor() const { return Shown.ShadowColor; }
    void SetShadowColor(TColor value);
    TColor OnMouseShadowColor() const { return OnMouse.ShadowColor; }
    void SetOnMouseShadowColor(TColor value);

    // Shadow offset of taShadow, 0 to 9; larger values are ignored. 1.
    int ShadowWidth() const { return Shown.ShadowWidth; }
    void SetShadowWidth(int value);
    int OnMouseShadowWidth() const { return OnMouse.ShadowWidth; }
    void SetOnMouseShadowWidth(int value);

    // While the left button is held on the label, show the look saved at the pointer's entry.
    // False.
    bool PaintOnClick() const { return PressShowsEntryLook; }
    void SetPaintOnClick(bool value);

    // Background colour, and the see-through colour of a transparent label. Until it is set, the
    // background colour of the parent.
    TColor Color() const;
    void SetColor(TColor value);

    // True.
    bool IsTransparent() const { return Transparent; }
    void SetTransparent(bool value);

    // Colour of the caption (clGrayText when disabled). clWindowText.
    TColor FontColor() const { return CaptionColor; }
    void SetFontColor(TColor value);

    // The index in the caption of the letter drawn underlined, -1 for none. -1.
    qsizetype Underlined() const { return UnderlinedLetter; }
    void SetUnderlined(qsizetype letter);

    // On: a font change (and Loaded) sizes the label to its caption; a caption change does not.
    // Turning it on sizes the label at once. True.
    bool AutoSize() const { return SizesToCaption; }
    void SetAutoSize(bool value);
    // Call once the label's properties are set: sizes it to its caption when AutoSize is on.
    void Loaded();

    // The off-screen picture of the current look (before keying), at the given pixel ratio.
    QImage RenderLabel(qreal devicePixelRatio = 1.0) const;

    QString AccessibleCaption() const override;

signals:
    // Raised after the label's own handling. Positions are in client coordinates.
    void MouseEnter();
    void MouseLeave();
    void Clicked();
    void DoubleClicked();
    void MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPoint pos);
    void MouseUp(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPoint pos);
    void MouseMove(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers, QPoint pos);

protected:
    void paintEvent(QPaintEvent *e) override;
    void mousePressEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;
    void mouseDoubleClickEvent(QMouseEvent *e) override;
    void mouseMoveEvent(QMouseEvent *e) override;
    void enterEvent(QEnterEvent *e) override;
    void leaveEvent(QEvent *e) override;
    void changeEvent(QEvent *e) override;
    QAccessible::Role DefaultAccessibleRole() const override;

private:
    struct Look {
        TTextStyle TextStyle = tsNone;
        int BorderWidth = 0;
        TColor BorderColor = clBlack;
        int ShadowWidth = 0;
        TColor ShadowColor = clBlack;
    };

    void Refresh();
    void AdjustBounds();
    int TextFlags() const;
    QString Drawn() const;

    // The look drawn now (the hover look while the pointer is inside), and the hover look.
    Look Shown{.TextStyle = tsNone, .BorderWidth = 0, .BorderColor = clYellow, .ShadowWidth = 1,
               .ShadowColor = clBtnShadow};
    Look OnMouse{.TextStyle = tsNone, .BorderWidth = 1, .BorderColor = clYellow, .ShadowWidth = 1,
                 .ShadowColor = clBtnShadow};
    bool PressShowsEntryLook = false;
    // clNone: the parent's.
    TColor Background = clNone;
    bool Transparent = true;
    TColor CaptionColor = clWindowText;
    qsizetype UnderlinedLetter = -1;
    // On once the constructor has set the default font (see there).
    bool SizesToCaption = false;
    Look SavedLook;
    bool HasSavedLook = false;
    bool Inside = false;
    QFont ShownFont;
    ClickDetector Clicks;
};
