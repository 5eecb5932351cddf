#pragma once

#include "GradientButton.h"
#include "OutlinedLabel.h"
#include "PictureBox.h"
#include "Shape.h"
#include "TextLabel.h"
#include "platform/FontLook.h"
#include "platform/TColor.h"

#include <QRect>
#include <QString>

// A window's controls as rows of data, and the builder that turns each row into its widget.
// A row names the control (its objectName, kept as the system's name for it for tests,
// screenshots and a screen reader), its parent (the window's member that holds a control built
// before it; none for the window itself), its place and look, and optionally the window's member
// that receives the widget and the window's handler of its click. Rows are built in order, so a
// later row is drawn over an earlier one of the same parent.
//
//   constexpr GradientButtonRow<AboutWindow> CloseRow{u"dtamam", nullptr, {138, 319, 96, 27}, u"   kapat",
//                                                     nullptr, &CloseLook, &AboutWindow::CloseButton,
//                                                     &AboutWindow::Close};
//   FormBuilder builder(this);
//   builder.Build(CloseRow);

// Left, top, width, height; a width of 0 sizes a label to its text.
struct Place {
    int Left;
    int Top;
    int Width = 0;
    int Height = 0;

    constexpr QRect Rect() const { return {Left, Top, Width, Height}; }
};

struct GradientLook {
    FontLook Font;
    TColor Light;
    TColor Shadow;
    TButtonLayout Layout = blGlyphTop;
    int Spacing = 1;
    bool Flat = false;
    bool WindowCaption = false;
    bool HandCursor = false;
    int BevelWidth = 1;
};

// The hint is the button's accessible name, and its tool tip where ShowHint is set. The glyph
// is a bitmap resource's name.
template <typename Form>
struct GradientButtonRow {
    const char16_t *Name;
    QWidget *Form::*Parent;
    ::Place Place;
    const char16_t *Caption;
    const char16_t *Hint;
    const GradientLook *Look;
    GradientButton *Form::*Member = nullptr;
    void (Form::*OnClick)() = nullptr;
    const char16_t *Glyph = nullptr;
    bool ShowHint = true;
};

// An outlined label keeps the same look under the pointer.
struct OutlinedLook {
    FontLook Font;
    TColor BorderColor;
    int BorderWidth;
    TColor ShadowColor;
    int ShadowWidth;
    bool PaintOnClick = false;
};

struct TextLook {
    FontLook Font;
    bool WordWrap = false;
    Qt::Alignment Alignment = Qt::AlignLeft | Qt::AlignTop;
};

// A label of one kind, an OutlinedLabel in an OutlinedLook or a TextLabel in a TextLook. The
// hint is its tool tip.
template <typename Form, typename Label, typename LabelLook>
struct LabelRow {
    const char16_t *Name;
    QWidget *Form::*Parent;
    ::Place Place; // width 0: sized to the caption
    const char16_t *Caption;
    const LabelLook *Look;
    Label *Form::*Member = nullptr;
    void (Form::*OnClick)() = nullptr;
    const char16_t *Hint = nullptr;
};

template <typename Form>
using OutlinedLabelRow = LabelRow<Form, OutlinedLabel, OutlinedLook>;
template <typename Form>
using TextLabelRow = LabelRow<Form, TextLabel, TextLook>;

template <typename Form>
struct ShapeRow {
    const char16_t *Name;
    QWidget *Form::*Parent;
    ::Place Place;
    Shape::Kind Kind;
    TColor PenColor;
    int PenWidth; // 0: no outline
    TColor BrushColor;
    Qt::BrushStyle BrushStyle; // Qt::NoBrush: no fill
    Shape *Form::*Member = nullptr;
};

// The picture is a bitmap resource's name, or none for one the window sets later. A picture
// without a click handler leaves the mouse to what lies beneath it.
template <typename Form>
struct PictureRow {
    const char16_t *Name;
    QWidget *Form::*Parent;
    ::Place Place;
    PictureBox::PlacementMode Placement;
    const char16_t *Resource = nullptr;
    PictureBox *Form::*Member = nullptr;
    void (Form::*OnClick)() = nullptr;
};

// A plain panel filled with its parent's ground, a parent for the rows built after it through
// its member.
template <typename Form>
struct PanelRow {
    const char16_t *Name;
    QWidget *Form::*Parent;
    ::Place Place;
    QWidget *Form::*Member = nullptr;
};

// What a button does, said by a screen reader, where its hint only tells its key: the name
// replaces the hint, which becomes the button's description.
template <typename Form>
struct SpokenName {
    GradientButton *Form::*Member;
    const char16_t *Name;
};

// The chrome of a borderless window: the gradient title strip "VELOR " along the top, then the
// square "?" (about), "_" (minimize) and "X" (close) buttons, each one pixel after the one
// before. The strip and the buttons are `Height` pixels high; the caption font is Arial bold
// italic of `FontPixels` in white. The strip is a static caption. Hints ("Hakkında", "Küçült",
// "Kapat") are the buttons' tool tips where ShowHints is set; their accessible names are
// "Hakkında", "Küçült" and "Programı kapat".
template <typename Form>
struct TitleBarRow {
    const char16_t *StripName;
    int StripWidth;
    int Height;
    int FontPixels;
    bool ShowHints;
    GradientButton *Form::*Strip;
    GradientButton *Form::*About;
    GradientButton *Form::*Minimize;
    GradientButton *Form::*Close;
    void (Form::*OnAbout)();
    void (Form::*OnMinimize)();
    void (Form::*OnClose)();
};

// The caption band of a window laid out by Qt's layouts rather than by rows (the recordings and
// Ezber windows): the title bar's colours and font, 25 pixels high, read as `spokenName`; a
// drag on it moves the window.
GradientButton *MakeTitleStrip(QWidget *window, const QString &caption, const QString &spokenName);

// The widget-making half of FormBuilder, the same for every window.
class FormWidgets {
public:
    explicit FormWidgets(QWidget *form);

    // Gives a button built before its spoken name, as a SpokenName row does.
    static void Rename(GradientButton *button, const char16_t *name);

    struct TitleBarButtons {
        GradientButton *Strip;
        GradientButton *About;
        GradientButton *Minimize;
        GradientButton *Close;
    };

protected:
    struct ButtonSpec {
        const char16_t *Name;
        QWidget *Parent;
        ::Place Place;
        const char16_t *Caption;
        const char16_t *Hint;
        const GradientLook &Look;
        const char16_t *Glyph;
        bool ShowHint;
    };
    GradientButton *MakeButton(const ButtonSpec &description);
    OutlinedLabel *MakeLabel(const char16_t *name, QWidget *parent, const Place &place, const char16_t *caption,
                             const char16_t *hint, const OutlinedLook &look);
    TextLabel *MakeLabel(const char16_t *name, QWidget *parent, const Place &place, const char16_t *caption,
                         const char16_t *hint, const TextLook &look);
    Shape *MakeShape(const char16_t *name, QWidget *parent, const Place &place, Shape::Kind kind, TColor penColor,
                     int penWidth, TColor brushColor, Qt::BrushStyle brushStyle);
    PictureBox *MakePicture(const char16_t *name, QWidget *parent, const Place &place,
                            PictureBox::PlacementMode placement, const char16_t *resource, bool clickable);
    QWidget *MakePanel(const char16_t *name, QWidget *parent, const Place &place);
    TitleBarButtons MakeTitleBar(const char16_t *stripName, int stripWidth, int height, int fontPixels,
                                 bool showHints);

    QWidget *const Window;
};

// Builds the rows of one window and hands each widget to the window's member and handler.
template <typename Form>
class FormBuilder : public FormWidgets {
public:
    explicit FormBuilder(Form *form) : FormWidgets(form), Target(*form) {}

    GradientButton *Build(const GradientButtonRow<Form> &row)
    {
        GradientButton *button = MakeButton(
            {row.Name, Parent(row.Parent), row.Place, row.Caption, row.Hint, *row.Look, row.Glyph, row.ShowHint});
        Keep(row.Member, button);
        Connect(button, &QAbstractButton::clicked, row.OnClick);
        return button;
    }

    template <typename Label, typename Look>
    Label *Build(const LabelRow<Form, Label, Look> &row)
    {
        Label *label = MakeLabel(row.Name, Parent(row.Parent), row.Place, row.Caption, row.Hint, *row.Look);
        Keep(row.Member, label);
        Connect(label, &Label::Clicked, row.OnClick);
        return label;
    }

    Shape *Build(const ShapeRow<Form> &row)
    {
        Shape *shape = MakeShape(row.Name, Parent(row.Parent), row.Place, row.Kind, row.PenColor, row.PenWidth,
                                 row.BrushColor, row.BrushStyle);
        Keep(row.Member, shape);
        return shape;
    }

    PictureBox *Build(const PictureRow<Form> &row)
    {
        PictureBox *picture = MakePicture(row.Name, Parent(row.Parent), row.Place, row.Placement, row.Resource,
                                          row.OnClick != nullptr);
        Keep(row.Member, picture);
        Connect(picture, &PictureBox::Clicked, row.OnClick);
        return picture;
    }

    QWidget *Build(const PanelRow<Form> &row)
    {
        QWidget *panel = MakePanel(row.Name, Parent(row.Parent), row.Place);
        Keep(row.Member, panel);
        return panel;
    }

    TitleBarButtons Build(const TitleBarRow<Form> &row)
    {
        const TitleBarButtons made =
            MakeTitleBar(row.StripName, row.StripWidth, row.Height, row.FontPixels, row.ShowHints);
        Keep(row.Strip, made.Strip);
        Keep(row.About, made.About);
        Keep(row.Minimize, made.Minimize);
        Keep(row.Close, made.Close);
        Connect(made.About, &QAbstractButton::clicked, row.OnAbout);
        Connect(made.Minimize, &QAbstractButton::clicked, row.OnMinimize);
        Connect(made.Close, &QAbstractButton::clicked, row.OnClose);
        return made;
    }

    template <typename Rows>
    void BuildAll(const Rows &rows)
    {
        for (const auto &row : rows)
            Build(row);
    }

    // For buttons built before.
    template <typename Names>
    void NameAll(const Names &names)
    {
        for (const SpokenName<Form> &spoken : names)
            Rename(Target.*spoken.Member, spoken.Name);
    }

private:
    // The window itself, or the control its member holds, which must have been made before.
    QWidget *Parent(QWidget *Form::*member) const
    {
        if (!member)
            return Window;
        QWidget *parent = Target.*member;
        Q_ASSERT_X(parent, "FormBuilder", "a layout row's parent has not been made");
        return parent;
    }

    template <typename Widget>
    void Keep(Widget *Form::*member, Widget *widget)
    {
        if (member)
            Target.*member = widget;
    }

    template <typename Widget, typename Signal>
    void Connect(Widget *widget, Signal signal, void (Form::*handler)())
    {
        if (handler)
            QObject::connect(widget, signal, &Target, handler);
    }

    Form &Target;
};
