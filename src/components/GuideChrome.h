#pragma once

#include "FormBuilder.h"

// The chrome of the two guide windows, the prayer walkthrough and the ablution walk, which lie
// over the main window from its top-left corner: the title strip with its "?", "_" and "X"
// buttons, the sky-blue frame of the content area under it, the white panel "Panel1" inside the
// frame that holds the working controls, and the panel's top row, a caption band and the back
// button. Places are left, top, width, height: the title strip's, the frame's and the panel's
// within the window, the top row's within the panel. Each window gives the panel its width.
//
// The window keeps the chrome in its members Shape11, Panel1, dBaslikA, dHakkinda, dKucult,
// dKapat, dBaslik and dBasaDon, and handles the buttons in dHakkindaClick, dKucultClick,
// dKapatClick and dBasaDonClick:
//
//   FormBuilder builder(this);
//   GuideChrome::Build(builder, Metrics::PanelWidth);
//   builder.BuildAll(PictureRows); // rows whose parent is u"Panel1"
//   GuideChrome::BuildTopRow(builder, u"ABDEST", u"Geri (Alt+G)");
namespace GuideChrome {

// The strip runs to the three 27-pixel square buttons at the right edge.
inline constexpr int TitleStripWidth = 713;
inline constexpr int TitleHeight = 27;
inline constexpr int TitleFontPixels = 20;

// The frame of the content area starts right under the title strip; the panel lies 5 pixels
// inside it, so that the frame stays clear on every side.
inline constexpr Place ContentFrame{0, 27, 798, 551};
inline constexpr int ContentFrameWidth = 4;
inline constexpr int PanelLeft = 9;
inline constexpr int PanelTop = 34;
inline constexpr int PanelHeight = 535;

// The top row of the panel: the caption band, and the back button at the right end. The band
// only shows: it keeps its look under the pointer and when pressed.
inline constexpr Place CaptionBand{4, 3, 670, 36};
inline constexpr Place BackButton{679, 3, 95, 36};
inline constexpr FontLook CaptionFont{u"Tahoma", 17, true, false, clBlack};
inline constexpr GradientLook CaptionLook{.font = CaptionFont, .light = clWhite, .shadow = clSkyBlue,
                                          .layout = blGlyphRight, .spacing = 10, .windowCaption = true};
inline constexpr GradientLook BackLook{.font = CaptionFont, .light = clWhite, .shadow = clSkyBlue,
                                       .layout = blGlyphTop, .handCursor = true};

// The frame, then the panel over it, then the title strip and its buttons.
template <typename Form>
void Build(FormBuilder<Form> &builder, int panelWidth)
{
    builder.Build(ShapeRow<Form>{u"Shape11", u"", ContentFrame, Shape::Rectangle, clSkyBlue, ContentFrameWidth,
                                 clWhite, Qt::NoBrush, &Form::Shape11});
    builder.Build(PanelRow<Form>{u"Panel1", u"", {PanelLeft, PanelTop, panelWidth, PanelHeight}, &Form::Panel1});
    builder.Build(TitleBarRow<Form>{u"dBaslikA", TitleStripWidth, TitleHeight, TitleFontPixels, false,
                                    &Form::dBaslikA, &Form::dHakkinda, &Form::dKucult, &Form::dKapat,
                                    &Form::dHakkindaClick, &Form::dKucultClick, &Form::dKapatClick});
}

// The caption band with its caption, and the back button "«" with its hint (a tool tip, and the
// description of the button a screen reader calls "Geri dön"). Built after the panel's pictures
// and texts, so that it lies over them.
template <typename Form>
void BuildTopRow(FormBuilder<Form> &builder, const char16_t *caption, const char16_t *backHint)
{
    builder.Build(GradientButtonRow<Form>{u"dBaslik", u"Panel1", CaptionBand, caption, nullptr, &CaptionLook,
                                          &Form::dBaslik});
    builder.Build(GradientButtonRow<Form>{u"dBasaDon", u"Panel1", BackButton, u"«", backHint, &BackLook,
                                          &Form::dBasaDon, &Form::dBasaDonClick});
    const SpokenName<Form> names[] = {{&Form::dBasaDon, u"Geri dön"}};
    builder.NameAll(names);
}

} // namespace GuideChrome
