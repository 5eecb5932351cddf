/*
 * Turns descriptions of place, caption and look into finished widgets for a form. Each maker
 * creates a widget under the given parent, applies the look and the place, and returns the pointer
 * for the caller to wire up; a null name, hint, glyph or picture is simply left out. The title bar
 * is assembled with the same button maker from looks derived from one another, while
 * MakeTitleStrip makes a lone strip that also moves its window.
 */
#include "FormBuilder.h"

#include "platform/Resources.h"

#include <QWindow>

namespace {

// Pixels from the left edge to the caption: the title, "?" and "_", and "X".
constexpr int TitleStripSpacing = 10;
constexpr int ChromeButtonSpacing = 6;
constexpr int CloseButtonSpacing = 5;

} // namespace

FormWidgets::FormWidgets(QWidget *form) : Window(form) {}

namespace {

// Rows of controls that only fill a member may go unnamed.
void Name(QWidget *widget, const char16_t *name)
{
    if (name)
        widget->setObjectName(QString::fromUtf16(name));
}

} // namespace

GradientButton *FormWidgets::MakeButton(const ButtonSpec &description)
{
    const GradientLook &look = description.Look;
    auto *button = new GradientButton(description.Parent);
    Name(button, description.Name);
    button->setGeometry(description.Place.Rect());
    button->setText(QString::fromUtf16(description.Caption));
    // The hint becomes the accessible name even when no tool tip is wanted, so that a button
    // captioned "_" is still announced by a word.
    if (description.Hint) {
        const QString hint = QString::fromUtf16(description.Hint);
        button->setAccessibleName(hint);
        if (description.ShowHint)
            button->setToolTip(hint);
    }
    button->setFont(MakeFont(look.Font));
    // A QFont carries no colour, so the look's colour has to be set separately.
    button->SetFontColor(look.Font.Color);
    button->SetLightColor(look.Light);
    button->SetShadowColor(look.Shadow);
    button->SetGlyphLayout(look.Layout);
    button->SetSpacing(look.Spacing);
    button->SetBevelWidth(look.BevelWidth);
    button->SetFlat(look.Flat);
    button->SetWindowCaption(look.WindowCaption);
    button->SetVertical(true);
    if (description.Glyph)
        button->SetGlyph(LoadBitmapResource(QString::fromUtf16(description.Glyph)));
    if (look.HandCursor)
        button->setCursor(Qt::PointingHandCursor);
    return button;
}

OutlinedLabel *FormWidgets::MakeLabel(const char16_t *name, QWidget *parent, const Place &place,
                                      const char16_t *caption, const char16_t *hint, const OutlinedLook &look)
{
    auto *label = new OutlinedLabel(parent);
    Name(label, name);
    label->setText(QString::fromUtf16(caption));
    if (hint)
        label->setToolTip(QString::fromUtf16(hint));
    label->setFont(MakeFont(look.Font));
    label->SetFontColor(look.Font.Color);
    label->SetBorderColor(look.BorderColor);
    label->SetBorderWidth(look.BorderWidth);
    label->SetTextStyle(taShadow);
    label->SetShadowColor(look.ShadowColor);
    label->SetShadowWidth(look.ShadowWidth);
    // The values for the pointer being over the label repeat the normal ones, so border, style and
    // shadow stay the same in both states. A change to one set has to be made in the other as
    // well.
    label->SetOnMouseBorderColor(look.BorderColor);
    label->SetOnMouseBorderWidth(look.BorderWidth);
    label->SetOnMouseTextStyle(taShadow);
    label->SetOnMouseShadowColor(look.ShadowColor);
    label->SetOnMouseShadowWidth(look.ShadowWidth);
    label->SetPaintOnClick(look.PaintOnClick);
    label->SetAutoSize(place.Width == 0);
    // A width of 0 asks for a label that sizes itself: only the position is used and the place's
    // height is ignored. Loaded() comes after the font, caption and borders have been set.
    if (place.Width == 0) {
        label->move(place.Left, place.Top);
        label->Loaded();
    } else {
        label->setGeometry(place.Rect());
    }
    return label;
}

TextLabel *FormWidgets::MakeLabel(const char16_t *name, QWidget *parent, const Place &place,
                                  const char16_t *caption, const char16_t *hint, const TextLook &look)
{
    auto *label = new TextLabel(parent);
    Name(label, name);
    label->setFont(MakeFont(look.Font));
    label->SetFontColor(look.Font.Color);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(look.WordWrap);
    label->setAlignment(look.Alignment);
    label->setText(QString::fromUtf16(caption));
    if (hint)
        label->setToolTip(QString::fromUtf16(hint));
    // Sizing comes last because adjustSize() measures the label as it is now; a font or text set
    // afterwards would leave it with the old size. As above, a width of 0 means that the place's
    // height is ignored.
    if (place.Width == 0) {
        label->move(place.Left, place.Top);
        label->adjustSize();
    } else {
        label->setGeometry(place.Rect());
    }
    return label;
}

Shape *FormWidgets::MakeShape(const char16_t *name, QWidget *parent, const Place &place, Shape::Kind kind,
                              TColor penColor, int penWidth, TColor brushColor, Qt::BrushStyle brushStyle)
{
    auto *shape = new Shape(parent);
    Name(shape, name);
    shape->setGeometry(place.Rect());
    shape->SetKind(kind);
    // A width of 0 or less means no outline, and Qt::NoBrush no filling; the colour given for that
    // part is then ignored.
    if (penWidth > 0)
        shape->SetPen(penColor, penWidth);
    else
        shape->SetNoPen();
    if (brushStyle == Qt::NoBrush)
        shape->SetNoBrush();
    else
        shape->SetBrush(brushColor, brushStyle);
    return shape;
}

PictureBox *FormWidgets::MakePicture(const char16_t *name, QWidget *parent, const Place &place,
                                     PictureBox::PlacementMode placement, const char16_t *resource, bool clickable)
{
    auto *picture = new PictureBox(parent);
    Name(picture, name);
    picture->setGeometry(place.Rect());
    picture->SetPlacement(placement);
    if (resource)
        picture->SetPicture(LoadBitmapResource(QString::fromUtf16(resource)));
    // A picture that is not clickable lets mouse events through to the widget beneath, as if it
    // were not there, so it can lie over a control without blocking it.
    picture->setAttribute(Qt::WA_TransparentForMouseEvents, !clickable);
    return picture;
}

QWidget *FormWidgets::MakePanel(const char16_t *name, QWidget *parent, const Place &place)
{
    auto *panel = new QWidget(parent);
    Name(panel, name);
    panel->setGeometry(place.Rect());
    // A plain child widget lets its parent's background show; with this Qt fills the panel from
    // its own palette first.
    panel->setAutoFillBackground(true);
    return panel;
}

void FormWidgets::Rename(GradientButton *button, const char16_t *name)
{
    // The old name has to be saved before the next line replaces it. A second call would put the
    // first new name here, and the original one would be lost.
    button->setAccessibleDescription(button->accessibleName());
    button->setAccessibleName(QString::fromUtf16(name));
}

FormWidgets::TitleBarButtons FormWidgets::MakeTitleBar(const char16_t *stripName, int stripWidth, int height,
                                                       int fontPixels, bool showHints)
{
    const FontLook font{u"Arial", fontPixels, true, true, clWhite};
    const GradientLook strip{font, TitleLightColor, TitleShadowColor, blGlyphRight, TitleStripSpacing,
                             false, true};
    const GradientLook chrome{font, TitleLightColor, clBlack, blGlyphRight, ChromeButtonSpacing,
                              false, false, true};
    // A copy, so the close button differs from the other two in its spacing alone.
    GradientLook close = chrome;
    close.Spacing = CloseButtonSpacing;
    // Squares as high as the bar, each after a gap of one pixel: a strip 300 wide and 25 high puts
    // them at 301, 327 and 353, so the whole bar takes 378 pixels.
    const auto square = [&](int index) { return Place{stripWidth + 1 + index * (height + 1), 0, height, height}; };
    // Braces evaluate their elements from left to right, so the buttons are created in this order,
    // which is also their default Tab order. The elements must stay in the order of the struct's
    // members.
    const TitleBarButtons made{
        MakeButton({stripName, Window, {0, 0, stripWidth, height}, u"VELOR ", nullptr, strip, nullptr, false}),
        MakeButton({u"dHakkinda", Window, square(0), u"?", u"Hakkında", chrome, nullptr, showHints}),
        MakeButton({u"dKucult", Window, square(1), u"_", u"Küçült", chrome, nullptr, showHints}),
        MakeButton({u"dKapat", Window, square(2), u"X", u"Programı kapatır", close, nullptr, showHints}),
    };
    // "Kapat" alone would not say that the whole program ends; in a guide as well, where one
    // expects it to close only the guide, its tool tip says so.
    made.Close->setAccessibleName(QStringLiteral("Programı kapat"));
    // Set whatever showHints says; when it is false, MakeButton has given this button no tool tip.
    made.Close->setToolTip(QStringLiteral("Programı kapatır"));
    return made;
}

// Makes a title strip without the buttons beside it. Only its height is fixed, so the caller, or a
// layout, has to place it and give it its width.
GradientButton *MakeTitleStrip(QWidget *window, const QString &caption, const QString &spokenName)
{
    auto *strip = new GradientButton(window);
    strip->setObjectName(QStringLiteral("dBaslik"));
    strip->SetWindowCaption(true);
    strip->SetLightColor(TitleLightColor);
    strip->SetShadowColor(TitleShadowColor);
    strip->SetVertical(true);
    strip->setText(caption);
    strip->setFont(MakeFont({u"Arial", 19, true, true, clWhite}));
    strip->SetFontColor(clWhite);
    strip->setFixedHeight(25);
    strip->setAccessibleName(spokenName);
    // A window without the system's frame is moved by its strip, as the window system moves it.
    QObject::connect(strip, &GradientButton::MouseDown, window, [window](Qt::MouseButton button) {
        // The window handle exists only once the native window has been created, so a press before
        // that does nothing. After the call the window system carries out the move itself, and no
        // mouse moves need to be followed here.
        if (button == Qt::LeftButton && window->windowHandle())
            window->windowHandle()->startSystemMove();
    });
    return strip;
}
