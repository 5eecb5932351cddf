// The component gallery: every look of the gradient button and the outlined label, side by
// side with a note of what each shows, rendered into one PNG to check by eye.
#include "components/GradientButton.h"
#include "components/OutlinedLabel.h"
#include "platform/BundledFonts.h"

#include <QApplication>
#include <QEnterEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QTextStream>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

// Sizes are in pixels, not points, so the text does not grow or shrink with the screen's
// resolution.
QFont Face(const QString &family, int pixels, bool bold = false, bool italic = false)
{
    QFont f(family);
    f.setPixelSize(pixels);
    f.setBold(bold);
    f.setItalic(italic);
    return f;
}

// A 16 x 16 glyph on a magenta key: a dark arrow pointing right.
QImage ArrowGlyph()
{
    QImage glyph(16, 16, QImage::Format_RGB32);
    // The painter below keeps antialiasing off: blended edge pixels would be neither arrow nor
    // exact key colour.
    glyph.fill(QColor(255, 0, 255));
    QPainter p(&glyph);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 128));
    p.drawPolygon(QPolygon({QPoint(3, 2), QPoint(13, 8), QPoint(3, 14)}));
    return glyph;
}

// Delivers the event directly, without a real pointer. No leave event follows, so a hover look
// lasts until the picture is taken.
void Enter(QWidget *w)
{
    QEnterEvent e(QPointF(2, 2), QPointF(2, 2), w->mapToGlobal(QPointF(2, 2)));
    QApplication::sendEvent(w, &e);
}

// The left button is both the one that changed and the one held. No release is sent, so the widget
// stays pressed.
void Press(QWidget *w)
{
    QMouseEvent e(QEvent::MouseButtonPress, QPointF(3, 3), w->mapToGlobal(QPointF(3, 3)),
                  Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

class Gallery : public QWidget {
public:
    Gallery()
    {
        setAutoFillBackground(true);
        QPalette white = palette();
        white.setColor(QPalette::Window, Qt::white);
        setPalette(white);
        // Children that set no font of their own inherit this one.
        setFont(Face(u"MS Sans Serif"_s, 11));
    }

    // Places a component with its note beneath; `setup` brings it into its look.
    template <typename T>
    T *Cell(int x, int y, int w, int h, const QString &note, const std::function<void(T *)> &setup)
    {
        // The gallery owns the component and its caption and deletes them with itself. Cells must
        // be added before the window is shown, because a child created later stays hidden until
        // shown itself.
        auto *c = new T(this);
        // The size comes before the setup, so that the points used by Enter and Press, (2, 2) and
        // (3, 3), fall on a widget already in place.
        c->setGeometry(x, y, w, h);
        setup(c);
        auto *caption = new QLabel(note, this);
        caption->setFont(Face(u"Tahoma"_s, 11));
        // Narrow components still get a caption 110 wide: an 88-pixel push button gets 110, just
        // the step of its row, so neighbouring notes touch but do not overlap.
        caption->setGeometry(x, y + h + 2, std::max(w, 110), 28);
        caption->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        caption->setWordWrap(true);
        return c;
    }
};

void PrayerButton(GradientButton *b)
{
    b->setText(u"Sabah"_s);
    // The argument is a character index: 0 underlines the S.
    b->SetUnderlined(0);
    b->SetLightColor(clWhite);
    b->SetShadowColor(clSkyBlue);
    b->SetVertical(true);
    b->setFont(Face(u"Times New Roman"_s, 19, true));
}

void TitleButton(GradientButton *b, const QString &caption, TColor shadow, int spacing)
{
    b->setText(caption);
    b->SetLightColor(TitleLightColor);
    b->SetShadowColor(shadow);
    b->SetVertical(true);
    b->SetGlyphLayout(blGlyphRight);
    b->SetSpacing(spacing);
    b->SetFontColor(clWhite);
    b->setFont(Face(u"Arial"_s, 19, true, true));
}

void LayoutButton(GradientButton *b, TButtonLayout layout, bool glyph)
{
    b->setText(u"Glyph"_s);
    b->SetLightColor(clWhite);
    b->SetShadowColor(clSkyBlue);
    b->SetVertical(true);
    b->SetGlyphLayout(layout);
    b->SetSpacing(4);
    b->setFont(Face(u"Tahoma"_s, 13, true));
    if (glyph)
        b->SetGlyph(ArrowGlyph());
}

void OptionLabel(OutlinedLabel *l, const QString &caption)
{
    // Turned off before the text and font are set, so that they do not resize the label away from
    // its cell.
    l->SetAutoSize(false);
    l->setText(caption);
    l->setFont(Face(u"Tahoma"_s, 19, true));
    l->SetFontColor(clSkyBlue);
    l->SetBorderColor(clBlack);
    l->SetOnMouseBorderColor(clRed);
    l->SetBorderWidth(1);
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    // Needs the application object, and comes before the widgets that ask for fonts by family
    // name.
    RegisterBundledFonts();
    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : u"gallery.png"_s;

    Gallery g;
    // The grab covers just this area, so a cell placed beyond it is cut off. The band of the
    // labels ends exactly at the bottom: 310 + 250 = 560.
    g.resize(900, 560);
    using B = GradientButton;
    using L = OutlinedLabel;

    // Push buttons, as on the main window's pages.
    int x = 8;
    const auto pushLook = [&](const QString &note, const std::function<void(B *)> &look) {
        // The common look is applied first, so each look can override it. Seven buttons start at x
        // = 8 to 668, and the last ends at 756.
        g.Cell<B>(x, 8, 88, 33, note, [&](B *b) { PrayerButton(b); look(b); });
        x += 110;
    };
    pushLook(u"normal"_s, [](B *) {});
    pushLook(u"hover (no change)"_s, [](B *b) { Enter(b); });
    pushLook(u"pressed"_s, [](B *b) { Press(b); });
    // Disabled first, so that the press meets a button that is already disabled.
    pushLook(u"disabled, pressed"_s, [](B *b) { b->setEnabled(false); Press(b); });
    pushLook(u"flat, pointer out"_s, [](B *b) { b->SetFlat(true); });
    pushLook(u"flat, hover"_s, [](B *b) { b->SetFlat(true); Enter(b); });
    pushLook(u"flat, pressed"_s, [](B *b) { b->SetFlat(true); Enter(b); Press(b); });

    // Title strips and their buttons.
    g.Cell<B>(8, 80, 300, 25, u"title strip, pressed (never looks pressed)"_s, [](B *b) {
        TitleButton(b, u"VELOR "_s, TitleShadowColor, 10);
        b->SetWindowCaption(true);
        Press(b);
    });
    g.Cell<B>(320, 80, 25, 25, u"?"_s, [](B *b) { TitleButton(b, u"?"_s, clBlack, 6); });
    g.Cell<B>(350, 80, 25, 25, u"_"_s, [](B *b) { TitleButton(b, u"_"_s, clBlack, 6); });
    g.Cell<B>(380, 80, 25, 25, u"X"_s, [](B *b) { TitleButton(b, u"X"_s, clBlack, 5); });
    // Direction, font and text colour are not set here, so this cell relies on the component's
    // defaults for them; the note holds only while the default gradient is horizontal.
    g.Cell<B>(430, 80, 200, 25, u"horizontal gradient, BevelWidth 0"_s, [](B *b) {
        b->setText(u"Yatay"_s);
        b->SetLightColor(clWhite);
        b->SetShadowColor(clNavy);
        b->SetBevelWidth(0);
    });
    g.Cell<B>(650, 80, 120, 33, u"flat, 3 rings, hover"_s, [](B *b) {
        PrayerButton(b);
        b->SetFlat(true);
        b->SetBevelWidth(3);
        b->SetLightColor(clSkyBlue);
        b->SetShadowColor(clNavy);
        Enter(b);
    });

    // Layouts.
    x = 8;
    const auto layoutLook = [&](const QString &note, const std::function<void(B *)> &look) {
        g.Cell<B>(x, 150, 100, 50, note, look);
        x += 110;
    };
    layoutLook(u"left, glyph"_s, [](B *b) { LayoutButton(b, blGlyphLeft, true); });
    layoutLook(u"right, glyph"_s, [](B *b) { LayoutButton(b, blGlyphRight, true); });
    layoutLook(u"top, glyph"_s, [](B *b) { LayoutButton(b, blGlyphTop, true); });
    layoutLook(u"bottom, glyph"_s, [](B *b) { LayoutButton(b, blGlyphBottom, true); });
    layoutLook(u"left, no glyph (flush right)"_s, [](B *b) { LayoutButton(b, blGlyphLeft, false); });
    layoutLook(u"right, no glyph"_s, [](B *b) { LayoutButton(b, blGlyphRight, false); });
    layoutLook(u"left, blanks, Spacing 0"_s, [](B *b) {
        LayoutButton(b, blGlyphLeft, true);
        // Replaces the text and the spacing of 4 that LayoutButton has just set, so these calls
        // must follow it.
        b->setText(u"     "_s);
        b->SetSpacing(0);
    });

    g.Cell<B>(8, 240, 160, 44, u"two lines, \"&\" shown as it is"_s, [](B *b) {
        LayoutButton(b, blGlyphTop, false);
        b->setText(u"Abdest & Gusül\nkapat"_s);
        // The first small k is at index 15, counting the line break at 14, so the underline falls
        // on the second line.
        b->SetUnderlined(b->text().indexOf(u'k'));
    });

    // Outlined labels over a band, as on the home page.
    g.Cell<B>(0, 310, 900, 250, QString(), [](B *b) {
        b->SetLightColor(clWhite);
        b->SetShadowColor(clSkyBlue);
        b->SetVertical(true);
        b->SetWindowCaption(true);
        b->SetBevelWidth(0);
    });
    const int lw = 210, lh = 34;
    int lx = 8, ly = 318;
    const auto labelLook = [&](const QString &note, const std::function<void(L *)> &look) {
        g.Cell<L>(lx, ly, lw, lh, note, look);
        lx += lw + 10;
        // Starts a new row when the next label would pass the right edge. Labels start at 8, 228,
        // 448 and 668; the next would end at 888 + 210 = 1098, so it moves down by 68. Ten labels
        // make rows at 318, 386 and 454.
        if (lx + lw > 900) {
            lx = 8;
            ly += lh + 34;
        }
    };
    labelLook(u"border 1"_s, [](L *l) { OptionLabel(l, u"Beş Vakit"_s); });
    labelLook(u"hover look (red border)"_s, [](L *l) { OptionLabel(l, u"Beş Vakit"_s); Enter(l); });
    labelLook(u"border 2, shadow 2"_s, [](L *l) {
        OptionLabel(l, u"Hanefi"_s);
        l->SetBorderWidth(2);
        l->SetTextStyle(taShadow);
        l->SetShadowWidth(2);
        l->SetShadowColor(clBlack);
    });
    labelLook(u"hollow: white on white, border 1"_s, [](L *l) {
        OptionLabel(l, u" Sesli"_s);
        // Index 4 counts the leading blank, so the l is underlined.
        l->SetUnderlined(4);
        l->SetFontColor(clWhite);
        l->SetColor(clWhite);
    });
    labelLook(u"raised"_s, [](L *l) {
        OptionLabel(l, u"Kabartma"_s);
        // Drops the outline that OptionLabel sets, leaving the relief alone to shape the letters.
        l->SetBorderWidth(0);
        l->SetFontColor(clSilver);
        l->SetTextStyle(tsRaised);
    });
    labelLook(u"recessed"_s, [](L *l) {
        OptionLabel(l, u"Oyma"_s);
        l->SetBorderWidth(0);
        l->SetFontColor(clSilver);
        l->SetTextStyle(tsRecessed);
    });
    labelLook(u"disabled (grey, no outline)"_s, [](L *l) {
        OptionLabel(l, u"Kapalı"_s);
        l->setEnabled(false);
    });
    labelLook(u"opaque, centred"_s, [](L *l) {
        OptionLabel(l, u"Opak"_s);
        l->SetTransparent(false);
        l->SetColor(clYellow);
        l->setAlignment(Qt::AlignHCenter);
    });
    labelLook(u"PaintOnClick, held"_s, [](L *l) {
        OptionLabel(l, u"Basılı"_s);
        // Set before the events, so the option is already on when the pointer enters and presses.
        l->SetPaintOnClick(true);
        Enter(l);
        Press(l);
    });
    // Skips OptionLabel on purpose: whatever it set would hide the class's own defaults.
    labelLook(u"toolkit defaults (Arial 27)"_s, [](L *l) { l->setText(u"Varsayılan"_s); });

    g.show();
    // Paints the window and its children straight into a pixmap. The event loop is never started;
    // the looks come from the events sent above.
    const QPixmap shot = g.grab();
    if (!shot.save(out)) {
        QTextStream(stderr) << "cannot write " << out << '\n';
        return 1;
    }
    // The size is in device pixels: at a device pixel ratio of 2 it reads 1800x1120.
    QTextStream(stdout) << out << ' ' << shot.width() << 'x' << shot.height() << '\n';
    return 0;
}
