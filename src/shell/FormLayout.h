#pragma once

#include "components/GradientButton.h"
#include "components/OutlinedLabel.h"
#include "platform/Content.h"
#include "platform/FontLook.h"
#include "platform/TColor.h"
#include "ShellWidgets.h"

#include <QHash>
#include <QRect>
#include <QString>

// The rows of a form's layout tables: a control's name, its parent, its place and size, its
// caption and hint, and a shared look. Builders turn a row into a widget.

// Left, top, width, height; a width of 0 sizes the control to its text.
struct Place {
    int left;
    int top;
    int width = 0;
    int height = 0;

    QRect Rect() const { return {left, top, width, height}; }
};

struct GradientLook {
    FontLook font;
    TColor light;
    TColor shadow;
    TButtonLayout layout = blGlyphTop;
    int spacing = 1;
    bool flat = false;
    bool windowCaption = false;
    int groupIndex = 0;
    bool handCursor = false;
};

struct GradientButtonRow {
    const char16_t *name;
    const char16_t *parent;
    Place place;
    const char16_t *caption;
    const char16_t *hint;
    const GradientLook *look;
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

struct OutlinedLabelRow {
    const char16_t *name;
    const char16_t *parent;
    Place place; // width 0: sized to the caption
    const char16_t *caption;
    const char16_t *hint;
    const OutlinedLook *look;
};

struct TextLook {
    FontLook font;
    bool wordWrap = false;
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop;
};

struct TextLabelRow {
    const char16_t *name;
    const char16_t *parent;
    Place place; // width 0: sized to the caption
    const char16_t *caption;
    const TextLook *look;
};

struct ShapeRow {
    const char16_t *name;
    const char16_t *parent;
    Place place;
    TShape::Kind kind;
    TColor penColor;
    int penWidth; // 0: no outline
    TColor brushColor;
    Qt::BrushStyle brushStyle; // Qt::NoBrush: no fill
};

// Creates the controls of layout rows. Parents are found by name among the controls made so
// far and those registered with AddParent; the empty name is the form itself.
class FormBuilder {
public:
    explicit FormBuilder(QWidget *form);

    void AddParent(const QString &name, QWidget *widget);
    QWidget *Parent(const char16_t *name) const;

    GradientButton *Build(const GradientButtonRow &row);
    OutlinedLabel *Build(const OutlinedLabelRow &row);
    TLabel *Build(const TextLabelRow &row);
    TShape *Build(const ShapeRow &row);

    template <typename Row, std::size_t N>
    void BuildAll(const Row (&rows)[N])
    {
        for (const Row &row : rows)
            Build(row);
    }

private:
    void Register(QWidget *widget, const char16_t *name);

    QWidget *form_;
    QHash<QString, QWidget *> parents_;
};
