#pragma once

#include "FormBuilder.h"

// The chrome of the two guide windows, the prayer walkthrough and the ablution walk, which lie
// over the main window from its top-left corner: the title strip with its "?", "_" and "X"
// buttons, the sky-blue frame of the content area under it, the white panel "Panel1" inside the
// frame that holds the working controls, and the panel's top row, a caption band and the back
// button. Places are left, top, width, height: the title strip's, the frame's and the panel's
// within the window, the top row's within the panel. Each window gives the panel its width, the
// member that holds the panel and the handlers of the buttons, and keeps what it works with of
// the controls made:
//
//   FormBuilder builder(this);
//   const GuideChrome::TitleBar bar = GuideChrome::Build(builder, Metrics::PanelWidth, &Form::Panel,
//                                                        {&Form::OpenAbout, &Form::MinimizeProgram, &Form::EndProgram});
//   builder.BuildAll(PictureRows); // rows whose parent is &Form::Panel
//   const GuideChrome::TopRow top =
//       GuideChrome::BuildTopRow(builder, &Form::Panel, u"ABDEST", u"Geri (Alt+G)", &Form::BackToMainWindow);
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
inline constexpr GradientLook CaptionLook{.Font = CaptionFont, .Light = clWhite, .Shadow = clSkyBlue,
                                          .Layout = blGlyphRight, .Spacing = 10, .WindowCaption = true};
inline constexpr GradientLook BackLook{.Font = CaptionFont, .Light = clWhite, .Shadow = clSkyBlue,
                                       .Layout = blGlyphTop, .HandCursor = true};

// What the title bar's "?", "_" and "X" run.
template <typename Form>
struct TitleActions {
    void (Form::*OnAbout)();
    void (Form::*OnMinimize)();
    void (Form::*OnClose)();
};

// The controls of the title bar and the content frame.
struct TitleBar {
    Shape *Frame;
    QWidget *Panel;
    GradientButton *Strip;
    GradientButton *About;
    GradientButton *Minimize;
    GradientButton *Close;
};

// The controls of the panel's top row.
struct TopRow {
    GradientButton *Caption;
    GradientButton *Back;
};

// The frame, then the panel over it, which `panel` receives, then the title strip and its buttons.
template <typename Form>
TitleBar Build(FormBuilder<Form> &builder, int panelWidth, QWidget *Form::*panel, const TitleActions<Form> &actions)
{
    Shape *frame = builder.Build(ShapeRow<Form>{u"Shape11", nullptr, ContentFrame, Shape::Rectangle, clSkyBlue,
                                                ContentFrameWidth, clWhite, Qt::NoBrush});
    QWidget *made =
        builder.Build(PanelRow<Form>{u"Panel1", nullptr, {PanelLeft, PanelTop, panelWidth, PanelHeight}, panel});
    const FormWidgets::TitleBarButtons buttons = builder.Build(
        TitleBarRow<Form>{u"dBaslikA", TitleStripWidth, TitleHeight, TitleFontPixels, false, nullptr, nullptr,
                          nullptr, nullptr, actions.OnAbout, actions.OnMinimize, actions.OnClose});
    return {frame, made, buttons.Strip, buttons.About, buttons.Minimize, buttons.Close};
}

// The caption band with its caption, and the back button "«" with its hint (a tool tip, and the
// description of the button a screen reader calls "Geri dön"), which runs goBack, on the panel
// Build made. Built after the panel's pictures and texts, so that it lies over them.
template <typename Form>
TopRow BuildTopRow(FormBuilder<Form> &builder, QWidget *Form::*panel, const char16_t *caption,
                   const char16_t *backHint, void (Form::*goBack)())
{
    GradientButton *band =
        builder.Build(GradientButtonRow<Form>{u"dBaslik", panel, CaptionBand, caption, nullptr, &CaptionLook});
    GradientButton *back = builder.Build(
        GradientButtonRow<Form>{u"dBasaDon", panel, BackButton, u"«", backHint, &BackLook, nullptr, goBack});
    FormWidgets::Rename(back, u"Geri dön");
    return {band, back};
}

} // namespace GuideChrome
