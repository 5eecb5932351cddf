#include "FormLayout.h"

FormBuilder::FormBuilder(QWidget *form) : form_(form) {}

void FormBuilder::AddParent(const QString &name, QWidget *widget) { parents_.insert(name, widget); }

QWidget *FormBuilder::Parent(const char16_t *name) const
{
    const QString key = QString::fromUtf16(name);
    if (key.isEmpty())
        return form_;
    QWidget *parent = parents_.value(key);
    Q_ASSERT_X(parent, "FormBuilder", "a layout row names a parent that has not been made");
    return parent;
}

void FormBuilder::Register(QWidget *widget, const char16_t *name)
{
    const QString key = QString::fromUtf16(name);
    widget->setObjectName(key);
    parents_.insert(key, widget);
}

GradientButton *FormBuilder::Build(const GradientButtonRow &row)
{
    const GradientLook &look = *row.look;
    auto *button = new GradientButton(Parent(row.parent));
    Register(button, row.name);
    button->setGeometry(row.place.Rect());
    button->setText(QString::fromUtf16(row.caption));
    if (row.hint)
        button->setToolTip(QString::fromUtf16(row.hint));
    button->setFont(MakeFont(look.font));
    button->setFontColor(look.font.color);
    button->setLightColor(look.light);
    button->setShadowColor(look.shadow);
    button->setLayout(look.layout);
    button->setSpacing(look.spacing);
    button->setFlat(look.flat);
    button->setWindowCaption(look.windowCaption);
    button->setGroupIndex(look.groupIndex);
    button->setGrayedInactive(true);
    button->setVertical(true);
    if (look.handCursor)
        button->setCursor(Qt::PointingHandCursor);
    return button;
}

OutlinedLabel *FormBuilder::Build(const OutlinedLabelRow &row)
{
    const OutlinedLook &look = *row.look;
    auto *label = new OutlinedLabel(Parent(row.parent));
    Register(label, row.name);
    label->setText(QString::fromUtf16(row.caption));
    if (row.hint)
        label->setToolTip(QString::fromUtf16(row.hint));
    label->setFont(MakeFont(look.font));
    label->setFontColor(look.font.color);
    label->setBorderColor(look.borderColor);
    label->setBorderWidth(look.borderWidth);
    label->setTextStyle(taShadow);
    label->setShadowColor(look.shadowColor);
    label->setShadowWidth(look.shadowWidth);
    label->setOnMouseBorderColor(look.borderColor);
    label->setOnMouseBorderWidth(look.borderWidth);
    label->setOnMouseTextStyle(taShadow);
    label->setOnMouseShadowColor(look.shadowColor);
    label->setOnMouseShadowWidth(look.shadowWidth);
    label->setPaintOnClick(look.paintOnClick);
    label->setAutoSize(row.place.width == 0);
    if (row.place.width == 0) {
        label->move(row.place.left, row.place.top);
        label->Loaded();
    } else {
        label->setGeometry(row.place.Rect());
    }
    return label;
}

TLabel *FormBuilder::Build(const TextLabelRow &row)
{
    const TextLook &look = *row.look;
    auto *label = new TLabel(Parent(row.parent));
    Register(label, row.name);
    label->setFont(MakeFont(look.font));
    label->setFontColor(look.font.color);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(look.wordWrap);
    label->setAlignment(look.alignment);
    label->setText(QString::fromUtf16(row.caption));
    if (row.place.width == 0) {
        label->move(row.place.left, row.place.top);
        label->adjustSize();
    } else {
        label->setGeometry(row.place.Rect());
    }
    return label;
}

TShape *FormBuilder::Build(const ShapeRow &row)
{
    auto *shape = new TShape(Parent(row.parent));
    Register(shape, row.name);
    shape->setGeometry(row.place.Rect());
    shape->setKind(row.kind);
    if (row.penWidth > 0)
        shape->setPen(row.penColor, row.penWidth);
    else
        shape->setNoPen();
    if (row.brushStyle == Qt::NoBrush)
        shape->setNoBrush();
    else
        shape->setBrush(row.brushColor, row.brushStyle);
    // A shape only draws; clicks go to what lies beneath it.
    shape->setAttribute(Qt::WA_TransparentForMouseEvents);
    return shape;
}
