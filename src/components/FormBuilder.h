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
    int left;
    int top;
    int width = 0;
    int height = 0;

    constexpr QRect Rect() const { return {left, top, width, height}; }
};

struct GradientLook {
    FontLook font;
    TColor light;
    TColor shadow;
    TButtonLayout layout = blGlyphTop;
    int spacing = 1;
    bool flat = false;
    bool windowCaption = false;
    bool handCursor = false;
    int bevelWidth = 1;
};

// The hint is the button's accessible name, and its tool tip where showHint is set. The glyph
// is a bitmap resource's name.
template <typename Form>
struct GradientButtonRow {
    const char16_t *name;
    QWidget *Form::*parent;
    ::Place place;
    const char16_t *caption;
    const char16_t *hint;
    const GradientLook *look;
    GradientButton *Form::*member = nullptr;
    void (Form::*onClick)() = nullptr;
    const char16_t *glyph = nullptr;
    bool showHint = true;
};

// An outlined label keeps the same look under the pointer.
struct OutlinedLook {
    FontLook font;
    TColor borderColor;
    int borderWidth;
    TColor shadowColor;
    int shadowWidth;
    bool paintOnClick = false;
};

struct TextLook {
    FontLook font;
    bool wordWrap = false;
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop;
};

// A label of one kind, an OutlinedLabel in an OutlinedLook or a TextLabel in a TextLook. The
// hint is its tool tip.
template <typename Form, typename Label, typename LabelLook>
struct LabelRow {
    const char16_t *name;
    QWidget *Form::*parent;
    ::Place place; // width 0: sized to the caption
    const char16_t *caption;
    const LabelLook *look;
    Label *Form::*member = nullptr;
    void (Form::*onClick)() = nullptr;
    const char16_t *hint = nullptr;
};

template <typename Form>
using OutlinedLabelRow = LabelRow<Form, OutlinedLabel, OutlinedLook>;
template <typename Form>
using TextLabelRow = LabelRow<Form, TextLabel, TextLook>;

template <typename Form>
struct ShapeRow {
    const char16_t *name;
    QWidget *Form::*parent;
    ::Place place;
    Shape::Kind kind;
    TColor penColor;
    int penWidth; // 0: no outline
    TColor brushColor;
    Qt::BrushStyle brushStyle; // Qt::NoBrush: no fill
    Shape *Form::*member = nullptr;
};

// The picture is a bitmap resource's name, or none for one the window sets later. A picture
// without a click handler leaves the mouse to what lies beneath it.
template <typename Form>
struct PictureRow {
    const char16_t *name;
    QWidget *Form::*parent;
    ::Place place;
    PictureBox::PlacementMode placement;
    const char16_t *resource = nullptr;
    PictureBox *Form::*member = nullptr;
    void (Form::*onClick)() = nullptr;
};

// A plain panel filled with its parent's ground, a parent for the rows built after it through
// its member.
template <typename Form>
struct PanelRow {
    const char16_t *name;
    QWidget *Form::*parent;
    ::Place place;
    QWidget *Form::*member = nullptr;
};

// What a button does, said by a screen reader, where its hint only tells its key: the name
// replaces the hint, which becomes the button's description.
template <typename Form>
struct SpokenName {
    GradientButton *Form::*member;
    const char16_t *name;
};

// The chrome of a borderless window: the gradient title strip "VELOR " along the top, then the
// square "?" (about), "_" (minimize) and "X" (close) buttons, each one pixel after the one
// before. The strip and the buttons are `height` pixels high; the caption font is Arial bold
// italic of `fontPixels` in white. The strip is a static caption. Hints ("Hakkında", "Küçült",
// "Kapat") are the buttons' tool tips where showHints is set; their accessible names are
// "Hakkında", "Küçült" and "Programı kapat".
template <typename Form>
struct TitleBarRow {
    const char16_t *stripName;
    int stripWidth;
    int height;
    int fontPixels;
    bool showHints;
    GradientButton *Form::*strip;
    GradientButton *Form::*about;
    GradientButton *Form::*minimize;
    GradientButton *Form::*close;
    void (Form::*onAbout)();
    void (Form::*onMinimize)();
    void (Form::*onClose)();
};

// The widget-making half of FormBuilder, the same for every window.
class FormWidgets {
public:
    explicit FormWidgets(QWidget *form);

    // Gives a button built before its spoken name, as a SpokenName row does.
    static void Rename(GradientButton *button, const char16_t *name);

    struct TitleBarButtons {
        GradientButton *strip;
        GradientButton *about;
        GradientButton *minimize;
        GradientButton *close;
    };

protected:
    struct ButtonSpec {
        const char16_t *name;
        QWidget *parent;
        ::Place place;
        const char16_t *caption;
        const char16_t *hint;
        const GradientLook &look;
        const char16_t *glyph;
        bool showHint;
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
            {row.name, Parent(row.parent), row.place, row.caption, row.hint, *row.look, row.glyph, row.showHint});
        Keep(row.member, button);
        Connect(button, &QAbstractButton::clicked, row.onClick);
        return button;
    }

    template <typename Label, typename Look>
    Label *Build(const LabelRow<Form, Label, Look> &row)
    {
        Label *label = MakeLabel(row.name, Parent(row.parent), row.place, row.caption, row.hint, *row.look);
        Keep(row.member, label);
        Connect(label, &Label::clicked, row.onClick);
        return label;
    }

    Shape *Build(const ShapeRow<Form> &row)
    {
        Shape *shape = MakeShape(row.name, Parent(row.parent), row.place, row.kind, row.penColor, row.penWidth,
                                 row.brushColor, row.brushStyle);
        Keep(row.member, shape);
        return shape;
    }

    PictureBox *Build(const PictureRow<Form> &row)
    {
        PictureBox *picture = MakePicture(row.name, Parent(row.parent), row.place, row.placement, row.resource,
                                          row.onClick != nullptr);
        Keep(row.member, picture);
        Connect(picture, &PictureBox::clicked, row.onClick);
        return picture;
    }

    QWidget *Build(const PanelRow<Form> &row)
    {
        QWidget *panel = MakePanel(row.name, Parent(row.parent), row.place);
        Keep(row.member, panel);
        return panel;
    }

    TitleBarButtons Build(const TitleBarRow<Form> &row)
    {
        const TitleBarButtons made =
            MakeTitleBar(row.stripName, row.stripWidth, row.height, row.fontPixels, row.showHints);
        Keep(row.strip, made.strip);
        Keep(row.about, made.about);
        Keep(row.minimize, made.minimize);
        Keep(row.close, made.close);
        Connect(made.about, &QAbstractButton::clicked, row.onAbout);
        Connect(made.minimize, &QAbstractButton::clicked, row.onMinimize);
        Connect(made.close, &QAbstractButton::clicked, row.onClose);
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
            Rename(Target.*spoken.member, spoken.name);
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
