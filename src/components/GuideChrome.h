#pragma once

#include "FormBuilder.h"

// The chrome of the two guide windows, the prayer walkthrough and the ablution walk, which lie
// over the main window from its top-left corner: the title strip with its "?", "_" and "X"
// buttons, the sky-blue frame of the content area under it, and the white panel "Panel1"
// inside the frame that holds the working controls. Places are left, top, width, height within
// the window; each window gives the panel its width.
//
// The window keeps the chrome in its members Shape11, Panel1, dBaslikA, dHakkinda, dKucult and
// dKapat, and handles the buttons in dHakkindaClick, dKucultClick and dKapatClick:
//
//   FormBuilder builder(this);
//   GuideChrome::Build(builder, Metrics::PanelWidth);
//   builder.BuildAll(ButtonRows); // rows whose parent is u"Panel1"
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

} // namespace GuideChrome
