/*
 * Checks the controls and builders that windows are assembled from: click detection, title bars,
 * rows that describe controls, and the painting of pictures and shapes. The builder tests hand
 * rows to a FormBuilder, which creates the controls, stores them in members of SampleWindow and
 * connects their handlers. They then click the controls and compare the window's Calls list, so
 * both the connections and the order of the calls are tested. The painting tests need no visible
 * window: they render a control into a QImage and compare it pixel by pixel.
 */
#include "components/ClickDetector.h"
#include "components/FormBuilder.h"
#include "components/GuideChrome.h"
#include "platform/BundledFonts.h"

#include <QMouseEvent>
#include <QSignalSpy>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

// A window with one member and one handler of each kind the rows fill and connect.
class SampleWindow : public QWidget {
public:
    // Rows refer to these members through pointers to members, so a control is null here until the
    // Build call for its row has run. The controls are children of the window or of a panel in it,
    // and Qt's parent ownership deletes them with the window.
    GradientButton *Strip = nullptr;
    GradientButton *About = nullptr;
    GradientButton *Minimize = nullptr;
    GradientButton *Close = nullptr;
    GradientButton *Back = nullptr;
    PictureBox *Posture = nullptr;
    PictureBox *CloseUp = nullptr;
    TextLabel *Caption = nullptr;
    Shape *Frame = nullptr;
    QWidget *Panel = nullptr;
    QWidget *Inner = nullptr;
    // The handlers append to this one list, so comparing it once shows which handlers ran, how
    // often and in what order.
    QStringList Calls;

    void OnAbout() { Calls << u"about"_s; }
    void OnMinimize() { Calls << u"minimize"_s; }
    void OnClose() { Calls << u"close"_s; }
    void OnBack() { Calls << u"back"_s; }
    void OnPosture() { Calls << u"posture"_s; }
    void OnCaption() { Calls << u"caption"_s; }
};

QMouseEvent Mouse(QEvent::Type type, Qt::MouseButton button, QPoint at)
{
    // Qt reports in buttons() what is still held after the event: a press includes its own button,
    // a release no longer does. The button that caused the event is passed separately in both
    // cases.
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
    return QMouseEvent(type, QPointF(at), QPointF(at), button, held, Qt::NoModifier);
}

QColor At(const QImage &image, int x, int y)
{
    // QImage::pixel counts the image's own pixels and ignores its device pixel ratio, which the
    // test on double pixels relies on. QColor's comparison also looks at the colour model, so both
    // sides have to be RGB.
    return QColor(image.pixel(x, y)).toRgb();
}

} // namespace

class TestFormBuilder : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs this once before the other slots, so the fonts are registered before the first
    // control is made.
    void initTestCase() { RegisterBundledFonts(); }

    // A sequence of presses (p), double presses (d) and releases (r) of the left button, or of
    // the right one (P, R), inside a 10 x 10 area at (5, 5) or outside it at (20, 5) (suffix o).
    void clickDetector_data()
    {
        QTest::addColumn<QStringList>("events");
        // Holds one answer for each event, not for each click; presses count as false, so the list
        // has the same length as the events.
        QTest::addColumn<QList<bool>>("clicks");
        QTest::newRow("press and release inside") << QStringList{u"p"_s, u"r"_s} << QList<bool>{false, true};
        QTest::newRow("released outside") << QStringList{u"p"_s, u"ro"_s} << QList<bool>{false, false};
        // A click is expected although the press lay at (20, 5): Press is given no area, so only
        // the place of the release decides.
        QTest::newRow("pressed outside, released inside")
            << QStringList{u"po"_s, u"r"_s} << QList<bool>{false, true};
        QTest::newRow("release without a press") << QStringList{u"r"_s} << QList<bool>{false};
        // The first release uses up the press, so the second one has nothing left to complete.
        QTest::newRow("one press, one click")
            << QStringList{u"p"_s, u"r"_s, u"r"_s} << QList<bool>{false, true, false};
        QTest::newRow("right button") << QStringList{u"P"_s, u"R"_s} << QList<bool>{false, false};
        // The right button's release must neither click nor clear the pending left press; the left
        // release after it still gives true.
        QTest::newRow("right release keeps the left press")
            << QStringList{u"p"_s, u"R"_s, u"r"_s} << QList<bool>{false, false, true};
        // Qt can send a press for the second click as well as the double click event. Here the
        // second p arms the detector and d disarms it again, so the last r gives false and a
        // double click counts as one click.
        QTest::newRow("second press of a double click")
            << QStringList{u"p"_s, u"r"_s, u"p"_s, u"d"_s, u"r"_s} << QList<bool>{false, true, false, false, false};
    }

    void clickDetector()
    {
        QFETCH(QStringList, events);
        QFETCH(QList<bool>, clicks);
        const QRect area(0, 0, 10, 10);
        ClickDetector detector;
        QList<bool> seen;
        for (const QString &event : events) {
            // Only the suffix o moves the event: (20, 5) lies right of the 10 x 10 area, while (5,
            // 5) lies within it.
            const QPoint at = event.endsWith(u'o') ? QPoint(20, 5) : QPoint(5, 5);
            // The case of the first letter selects the button and the letter itself the kind of
            // event, so "R" is a right release and "ro" a left release outside.
            const Qt::MouseButton button = event.at(0).isUpper() ? Qt::RightButton : Qt::LeftButton;
            const QChar kind = event.at(0).toLower();
            if (kind == u'p') {
                detector.Press(Mouse(QEvent::MouseButtonPress, button, at));
                // Press returns no verdict, so false is noted to keep the answers in step with the
                // events.
                seen << false;
            } else if (kind == u'd') {
                detector.DoublePress();
                seen << false;
            } else {
                seen << detector.Release(Mouse(QEvent::MouseButtonRelease, button, at), area);
            }
        }
        QCOMPARE(seen, clicks);
    }

    void titleBar_data()
    {
        QTest::addColumn<int>("stripWidth");
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("fontPixels");
        QTest::addColumn<bool>("showHints");
        QTest::addColumn<QList<QRect>>("places");
        // The three buttons are squares as high as the bar, with one pixel between neighbours:
        // after a strip 662 wide they start at 663, 663 + 25 + 1 = 689 and 689 + 25 + 1 = 715.
        QTest::newRow("main window") << 662 << 25 << 19 << true
                                     << QList<QRect>{{0, 0, 662, 25}, {663, 0, 25, 25}, {689, 0, 25, 25},
                                                     {715, 0, 25, 25}};
        QTest::newRow("guide windows") << 713 << 27 << 20 << false
                                       << QList<QRect>{{0, 0, 713, 27}, {714, 0, 27, 27}, {742, 0, 27, 27},
                                                       {770, 0, 27, 27}};
    }

    void titleBar()
    {
        QFETCH(int, stripWidth);
        QFETCH(int, height);
        QFETCH(int, fontPixels);
        QFETCH(bool, showHints);
        QFETCH(QList<QRect>, places);
        SampleWindow window;
        // The builder is given the window's address, so it is declared after the window and is
        // destroyed before it.
        FormBuilder builder(&window);
        builder.Build(TitleBarRow<SampleWindow>{u"dBaslik", stripWidth, height, fontPixels, showHints,
                                                &SampleWindow::Strip, &SampleWindow::About,
                                                &SampleWindow::Minimize, &SampleWindow::Close,
                                                &SampleWindow::OnAbout, &SampleWindow::OnMinimize,
                                                &SampleWindow::OnClose});
        // The members are read only now, after Build has filled them. The order, strip first and
        // then from left to right, is that of places and of the lists below, which share one
        // index.
        const QList<GradientButton *> buttons{window.Strip, window.About, window.Minimize, window.Close};
        const QStringList names{u"dBaslik"_s, u"dHakkinda"_s, u"dKucult"_s, u"dKapat"_s};
        const QStringList captions{u"VELOR "_s, u"?"_s, u"_"_s, u"X"_s};
        const QStringList hints{QString(), u"Hakkında"_s, u"Küçült"_s, u"Programı kapatır"_s};
        // What a screen reader says differs from what is shown: the strip loses its trailing
        // blank, the signs ?, _ and X become words, and the X has a wording of its own that is not
        // quite its hint.
        const QStringList spoken{u"VELOR"_s, u"Hakkında"_s, u"Küçült"_s, u"Programı kapat"_s};
        const QList<int> spacings{10, 6, 6, 5};
        for (int i = 0; i < 4; ++i) {
            GradientButton *button = buttons[i];
            // Stops the test here if the row left a member null, since the lines below dereference
            // it.
            QVERIFY(button);
            QCOMPARE(button->parentWidget(), &window);
            QCOMPARE(button->objectName(), names[i]);
            QCOMPARE(button->geometry(), places[i]);
            QCOMPARE(button->text(), captions[i]);
            QCOMPARE(button->Spacing(), spacings[i]);
            QCOMPARE(button->GlyphLayout(), blGlyphRight);
            QCOMPARE(button->LightColor(), TitleLightColor);
            QCOMPARE(button->ShadowColor(), i == 0 ? TitleShadowColor : clBlack);
            QCOMPARE(button->FontColor(), clWhite);
            QCOMPARE(button->font().pixelSize(), fontPixels);
            QVERIFY(button->font().bold() && button->font().italic());
            QVERIFY(button->IsVertical());
            QCOMPARE(button->IsWindowCaption(), i == 0);
            // Qt owns the returned interface and keeps it in its cache, so it is not deleted here.
            QAccessibleInterface *face = QAccessible::queryAccessibleInterface(button);
            QCOMPARE(face->text(QAccessible::Name), spoken[i]);
            QCOMPARE(face->role(), i == 0 ? QAccessible::StaticText : QAccessible::Button);
            // The strip is a caption and not a control to operate: it takes no focus, reads as
            // static text and keeps the arrow cursor, while the three buttons can be reached with
            // Tab.
            QCOMPARE(button->focusPolicy(), i == 0 ? Qt::NoFocus : Qt::TabFocus);
            // The X says, even where the other hints do not show, that it ends the program.
            QCOMPARE(button->toolTip(), showHints || i == 3 ? hints[i] : QString());
            QCOMPARE(button->cursor().shape(), i == 0 ? Qt::ArrowCursor : Qt::PointingHandCursor);
        }
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // The order differs from that on screen, so a handler connected to the wrong button would
        // show up in Calls. The strip is clicked too and must add nothing, which leaves three
        // entries for four clicks.
        for (GradientButton *button : {window.Close, window.Strip, window.Minimize, window.About})
            QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(window.Calls, (QStringList{u"close"_s, u"minimize"_s, u"about"_s}));
    }

    // The guide windows' chrome gives back what it made, in place, and runs the handlers the
    // window handed it.
    void guideChromeHandsBackItsControls()
    {
        SampleWindow window;
        window.resize(800, 580);
        FormBuilder builder(&window);
        const GuideChrome::TitleBar bar = GuideChrome::Build(
            builder, 776, &SampleWindow::Panel, {&SampleWindow::OnAbout, &SampleWindow::OnMinimize, &SampleWindow::OnClose});
        // The top row finds its parent through the same Panel member, so it can be built only
        // after the title bar call above has filled that member.
        const GuideChrome::TopRow top =
            GuideChrome::BuildTopRow(builder, &SampleWindow::Panel, u"ABDEST", u"Geri (Alt+G)", &SampleWindow::OnBack);
        // The pairs hold QWidget pointers, so controls of different classes can go through one
        // loop; the name also serves as the message if a control is null.
        const QList<std::pair<QWidget *, QString>> made{
            {bar.Frame, u"Shape11"_s}, {bar.Panel, u"Panel1"_s},    {bar.Strip, u"dBaslikA"_s},
            {bar.About, u"dHakkinda"_s}, {bar.Minimize, u"dKucult"_s}, {bar.Close, u"dKapat"_s},
            {top.Caption, u"dBaslik"_s}, {top.Back, u"dBasaDon"_s}};
        for (const auto &[control, name] : made) {
            QVERIFY2(control, qPrintable(name));
            QCOMPARE(control->objectName(), name);
        }
        QCOMPARE(window.Panel, bar.Panel);
        QCOMPARE(bar.Panel->geometry(), QRect(GuideChrome::PanelLeft, GuideChrome::PanelTop, 776, GuideChrome::PanelHeight));
        QCOMPARE(top.Caption->parentWidget(), bar.Panel);
        QCOMPARE(top.Back->parentWidget(), bar.Panel);
        QCOMPARE(top.Caption->text(), u"ABDEST"_s);
        // The call passed only the hint. The chrome supplies the spoken name itself, and the hint
        // moves to the description.
        QCOMPARE(top.Back->accessibleName(), u"Geri dön"_s);
        QCOMPARE(top.Back->accessibleDescription(), u"Geri (Alt+G)"_s);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Six clicks give four entries: the caption and the strip have no handler. Back comes
        // first in Calls because the caption clicked before it adds nothing.
        for (GradientButton *button : {top.Caption, top.Back, bar.Close, bar.Strip, bar.Minimize, bar.About})
            QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(window.Calls, (QStringList{u"back"_s, u"close"_s, u"minimize"_s, u"about"_s}));
    }

    void rowsFillMembersAndConnectHandlers()
    {
        // The rows store the address of a look and not a copy, so the looks have static storage
        // and outlive the rows that point to them.
        static constexpr GradientLook look{{u"Tahoma", 17, true}, clWhite, clSkyBlue};
        static constexpr TextLook text{{u"Tahoma", 13, true, false, clBlue}};
        SampleWindow window;
        window.resize(300, 200);
        FormBuilder builder(&window);
        builder.Build(ShapeRow<SampleWindow>{u"Shape11", nullptr, {0, 0, 300, 200}, Shape::Rectangle, clSkyBlue, 4,
                                             clWhite, Qt::NoBrush, &SampleWindow::Frame});
        // A parent the window made itself, in the member the rows name.
        auto *panel = new QWidget(&window);
        panel->setGeometry(10, 10, 280, 180);
        // Must come before the rows that name Panel as their parent, since the builder takes the
        // parent from this member when it builds a row.
        window.Panel = panel;
        builder.Build(GradientButtonRow<SampleWindow>{u"dBasaDon", &SampleWindow::Panel, {0, 0, 95, 36}, u"«", u"Geri (Esc)",
                                                      &look, &SampleWindow::Back, &SampleWindow::OnBack, nullptr,
                                                      false});
        builder.Build(PictureRow<SampleWindow>{u"iResim", &SampleWindow::Panel, {100, 0, 60, 60}, PictureBox::Centered, nullptr,
                                               &SampleWindow::Posture, &SampleWindow::OnPosture});
        builder.Build(PictureRow<SampleWindow>{u"iEk", &SampleWindow::Panel, {100, 70, 60, 60}, PictureBox::Centered,
                                               nullptr, &SampleWindow::CloseUp});
        // Inner is filled here and serves as the parent of the label in the next row, so these two
        // calls cannot be swapped.
        builder.Build(PanelRow<SampleWindow>{u"Panel2", &SampleWindow::Panel, {0, 140, 60, 30}, &SampleWindow::Inner});
        builder.Build(TextLabelRow<SampleWindow>{u"lTatbik", &SampleWindow::Inner, {0, 0, 50, 20}, u"Tekbir", &text,
                                                 &SampleWindow::Caption, &SampleWindow::OnCaption, u"Uygulama"});

        QCOMPARE(window.Frame->objectName(), u"Shape11"_s);
        // The frame covers the whole 300 x 200 window; letting the mouse through keeps it from
        // taking clicks meant for what it surrounds.
        QVERIFY(window.Frame->testAttribute(Qt::WA_TransparentForMouseEvents));
        QCOMPARE(window.Back->parentWidget(), panel);
        QCOMPARE(window.Back->accessibleName(), u"Geri (Esc)"_s);
        // The hint became the accessible name above, yet this row shows no tooltip.
        QCOMPARE(window.Back->toolTip(), QString());
        QCOMPARE(window.Posture->Placement(), PictureBox::Centered);
        // A picture with a handler has to receive the mouse itself; without one, as for CloseUp
        // below, clicks pass through it to the panel.
        QVERIFY(!window.Posture->testAttribute(Qt::WA_TransparentForMouseEvents));
        QVERIFY(window.CloseUp->testAttribute(Qt::WA_TransparentForMouseEvents)); // no handler
        QCOMPARE(window.CloseUp->parentWidget(), panel);
        QCOMPARE(window.Caption->parentWidget(), window.Inner);                   // a row made earlier
        QCOMPARE(window.Caption->text(), u"Tekbir"_s);
        QCOMPARE(window.Caption->toolTip(), u"Uygulama"_s);

        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTest::mouseClick(window.Back, Qt::LeftButton, {}, QPoint(5, 5));
        QTest::mouseClick(window.Posture, Qt::LeftButton, {}, QPoint(5, 5));
        QTest::mouseClick(window.Caption, Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(window.Calls, (QStringList{u"back"_s, u"posture"_s, u"caption"_s}));
    }

    // A panel row makes a parent for the rows after it; a spoken name replaces a button's hint
    // as its accessible name, and the hint becomes its description.
    void panelAndSpokenNames()
    {
        static constexpr GradientLook look{{u"Tahoma", 17, true}, clWhite, clSkyBlue};
        SampleWindow window;
        FormBuilder builder(&window);
        builder.Build(PanelRow<SampleWindow>{u"Panel1", nullptr, {9, 34, 120, 80}, &SampleWindow::Panel});
        builder.Build(GradientButtonRow<SampleWindow>{u"dBasaDon", &SampleWindow::Panel, {0, 0, 95, 36}, u"«",
                                                      u"Geri (Esc)", &look, &SampleWindow::Back, &SampleWindow::OnBack});
        builder.Build(GradientButtonRow<SampleWindow>{u"dKapat", &SampleWindow::Panel, {0, 40, 25, 25}, u"X", u"Kapat", &look,
                                                      &SampleWindow::Close, &SampleWindow::OnClose});
        // Names are given after the buttons exist, because an entry reaches its button through the
        // member. Close is left out on purpose of the comparison: it keeps its hint as its name
        // and has no description.
        const SpokenName<SampleWindow> names[] = {{&SampleWindow::Back, u"Geri dön"}};
        builder.NameAll(names);

        QCOMPARE(window.Panel->objectName(), u"Panel1"_s);
        QCOMPARE(window.Panel->geometry(), QRect(9, 34, 120, 80));
        QCOMPARE(window.Back->parentWidget(), window.Panel);
        QCOMPARE(window.Back->accessibleName(), u"Geri dön"_s);
        QCOMPARE(window.Back->accessibleDescription(), u"Geri (Esc)"_s);
        QCOMPARE(window.Close->accessibleName(), u"Kapat"_s);
        QCOMPARE(window.Close->accessibleDescription(), QString());
    }

    void picturePlacement_data()
    {
        // The enum travels through the data table as an int, which Qt Test already knows, and is
        // cast back before use.
        QTest::addColumn<int>("placement");
        QTest::addColumn<bool>("roundUp");
        QTest::addColumn<QSize>("pictureSize");
        QTest::addColumn<QRect>("drawn");
        // A 10 x 8 control; the picture is red, the control's ground white.
        QTest::newRow("top left") << int(PictureBox::TopLeft) << false << QSize(4, 4) << QRect(0, 0, 4, 4);
        // The margins are (10 - 4) / 2 = 3 and (8 - 4) / 2 = 2.
        QTest::newRow("centred") << int(PictureBox::Centered) << false << QSize(4, 4) << QRect(3, 2, 4, 4);
        // Both spare widths are 5, from 10 - 5 and 8 - 3; half of that is 2.5, which gives 2 here
        // and 3 in the next row.
        QTest::newRow("centred, odd margin rounds down")
            << int(PictureBox::Centered) << false << QSize(5, 3) << QRect(2, 2, 5, 3);
        QTest::newRow("centred, odd margin rounds up")
            << int(PictureBox::Centered) << true << QSize(5, 3) << QRect(3, 3, 5, 3);
        // The expected area is clipped to the control. As the picture is one plain red, this shows
        // that it fills the control, not which columns were cut.
        QTest::newRow("centred, larger picture is cut")
            << int(PictureBox::Centered) << false << QSize(13, 8) << QRect(0, 0, 10, 8);
        QTest::newRow("stretched") << int(PictureBox::Stretched) << false << QSize(2, 2) << QRect(0, 0, 10, 8);
    }

    void picturePlacement()
    {
        QFETCH(int, placement);
        QFETCH(bool, roundUp);
        QFETCH(QSize, pictureSize);
        QFETCH(QRect, drawn);
        PictureBox box;
        box.resize(10, 8);
        box.SetPlacement(PictureBox::PlacementMode(placement));
        // Rounding up is set only when the row asks for it, so the other rows test the default,
        // which rounds down.
        if (roundUp)
            box.SetCentreRounding(PictureBox::CentreRoundingMode::Up);
        QImage picture(pictureSize, QImage::Format_RGB32);
        picture.fill(Qt::red);
        box.SetPicture(picture);
        QImage shown(box.size(), QImage::Format_RGB32);
        shown.fill(Qt::white);
        // Passing DrawChildren alone leaves out the widget's window background, so the white fill
        // stays visible wherever the control paints nothing.
        box.render(&shown, QPoint(), QRegion(), QWidget::DrawChildren);
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x)
                QCOMPARE(At(shown, x, y), drawn.contains(x, y) ? QColor(Qt::red) : QColor(Qt::white));
    }

    // Drawn on twice the control's pixels, a picture keeps its pixels square, or, scaled
    // smoothly, looks as a label that shows it.
    void pictureOnDoublePixels_data()
    {
        QTest::addColumn<bool>("smooth");
        QTest::newRow("square pixels") << false;
        QTest::newRow("smooth") << true;
    }

    void pictureOnDoublePixels()
    {
        QFETCH(bool, smooth);
        // A 4 x 2 black and white chequerboard, centred in a 6 x 4 control.
        QImage picture(4, 2, QImage::Format_RGB32);
        // Neighbouring pixels differ in both directions, so blurring or a shift by one pixel
        // changes the result; a plain picture would hide both.
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                picture.setPixelColor(x, y, (x + y) % 2 ? Qt::black : Qt::white);
        PictureBox box;
        box.resize(6, 4);
        box.SetPlacement(PictureBox::Centered);
        box.SetSmoothScaling(smooth);
        box.SetPicture(picture);
        QImage shown(box.size() * 2, QImage::Format_RGB32);
        // Set before rendering, so that the painter maps the 6 x 4 control onto all 12 x 8 pixels
        // of the image.
        shown.setDevicePixelRatio(2);
        // Red does not occur in the picture, so a spot that the control failed to paint cannot
        // pass for part of the chequerboard.
        shown.fill(Qt::red);
        box.render(&shown, QPoint(), QRegion(), QWidget::DrawChildren);
        // Qt's own scaling to 8 x 4 is the reference: the fast mode repeats pixels as squares, the
        // smooth one blends them.
        const QImage expected = picture.scaled(picture.size() * 2, Qt::IgnoreAspectRatio,
                                               smooth ? Qt::SmoothTransformation : Qt::FastTransformation);
        // The centred picture has a margin of (6 - 4) / 2 = 1 across and (4 - 2) / 2 = 1 down,
        // which is 2 pixels of the image, hence the offset of 2.
        for (int y = 0; y < expected.height(); ++y)
            for (int x = 0; x < expected.width(); ++x)
                QCOMPARE(At(shown, x + 2, y + 2), At(expected, x, y));
    }

    void shapeFrameLiesInside()
    {
        Shape frame;
        frame.resize(12, 10);
        frame.SetPen(clSkyBlue, 3);
        frame.SetBrush(clYellow);
        QImage shown(frame.size(), QImage::Format_RGB32);
        shown.fill(Qt::white);
        frame.render(&shown, QPoint(), QRegion(), QWidget::DrawChildren);
        // A pen of 3 drawn wholly within the 12 x 10 control leaves 12 - 6 = 6 by 10 - 6 = 4 for
        // the brush. A pen centred on the edge would lose part of its width outside.
        const QRect inside(3, 3, 6, 4);
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x)
                QCOMPARE(At(shown, x, y), inside.contains(x, y) ? QColor(Qt::yellow) : QColor(166, 202, 240));
    }
};

// The test class has Q_OBJECT in a source file and not in a header, so the moc output has to be
// included after it.
QTEST_MAIN(TestFormBuilder)
#include "tst_formbuilder.moc"
