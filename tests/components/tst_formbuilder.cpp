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
    GradientButton *strip = nullptr;
    GradientButton *about = nullptr;
    GradientButton *minimize = nullptr;
    GradientButton *close = nullptr;
    GradientButton *back = nullptr;
    PictureBox *posture = nullptr;
    PictureBox *closeUp = nullptr;
    TextLabel *caption = nullptr;
    Shape *frame = nullptr;
    QWidget *panel = nullptr;
    QWidget *inner = nullptr;
    QStringList calls;

    void onAbout() { calls << u"about"_s; }
    void onMinimize() { calls << u"minimize"_s; }
    void onClose() { calls << u"close"_s; }
    void onBack() { calls << u"back"_s; }
    void onPosture() { calls << u"posture"_s; }
    void onCaption() { calls << u"caption"_s; }
};

QMouseEvent Mouse(QEvent::Type type, Qt::MouseButton button, QPoint at)
{
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
    return QMouseEvent(type, QPointF(at), QPointF(at), button, held, Qt::NoModifier);
}

QColor At(const QImage &image, int x, int y)
{
    return QColor(image.pixel(x, y)).toRgb();
}

} // namespace

class TestFormBuilder : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { RegisterBundledFonts(); }

    // A sequence of presses (p), double presses (d) and releases (r) of the left button, or of
    // the right one (P, R), inside a 10 x 10 area at (5, 5) or outside it at (20, 5) (suffix o).
    void clickDetector_data()
    {
        QTest::addColumn<QStringList>("events");
        QTest::addColumn<QList<bool>>("clicks");
        QTest::newRow("press and release inside") << QStringList{u"p"_s, u"r"_s} << QList<bool>{false, true};
        QTest::newRow("released outside") << QStringList{u"p"_s, u"ro"_s} << QList<bool>{false, false};
        QTest::newRow("pressed outside, released inside")
            << QStringList{u"po"_s, u"r"_s} << QList<bool>{false, true};
        QTest::newRow("release without a press") << QStringList{u"r"_s} << QList<bool>{false};
        QTest::newRow("one press, one click")
            << QStringList{u"p"_s, u"r"_s, u"r"_s} << QList<bool>{false, true, false};
        QTest::newRow("right button") << QStringList{u"P"_s, u"R"_s} << QList<bool>{false, false};
        QTest::newRow("right release keeps the left press")
            << QStringList{u"p"_s, u"R"_s, u"r"_s} << QList<bool>{false, false, true};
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
            const QPoint at = event.endsWith(u'o') ? QPoint(20, 5) : QPoint(5, 5);
            const Qt::MouseButton button = event.at(0).isUpper() ? Qt::RightButton : Qt::LeftButton;
            const QChar kind = event.at(0).toLower();
            if (kind == u'p') {
                detector.Press(Mouse(QEvent::MouseButtonPress, button, at));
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
        FormBuilder builder(&window);
        builder.Build(TitleBarRow<SampleWindow>{u"dBaslik", stripWidth, height, fontPixels, showHints,
                                                &SampleWindow::strip, &SampleWindow::about,
                                                &SampleWindow::minimize, &SampleWindow::close,
                                                &SampleWindow::onAbout, &SampleWindow::onMinimize,
                                                &SampleWindow::onClose});
        const QList<GradientButton *> buttons{window.strip, window.about, window.minimize, window.close};
        const QStringList names{u"dBaslik"_s, u"dHakkinda"_s, u"dKucult"_s, u"dKapat"_s};
        const QStringList captions{u"VELOR "_s, u"?"_s, u"_"_s, u"X"_s};
        const QStringList hints{QString(), u"Hakkında"_s, u"Küçült"_s, u"Kapat"_s};
        const QStringList spoken{u"VELOR"_s, u"Hakkında"_s, u"Küçült"_s, u"Programı kapat"_s};
        const QList<int> spacings{10, 6, 6, 5};
        for (int i = 0; i < 4; ++i) {
            GradientButton *button = buttons[i];
            QVERIFY(button);
            QCOMPARE(button->parentWidget(), &window);
            QCOMPARE(button->objectName(), names[i]);
            QCOMPARE(button->geometry(), places[i]);
            QCOMPARE(button->text(), captions[i]);
            QCOMPARE(button->spacing(), spacings[i]);
            QCOMPARE(button->glyphLayout(), blGlyphRight);
            QCOMPARE(button->lightColor(), TitleLightColor);
            QCOMPARE(button->shadowColor(), i == 0 ? TitleShadowColor : clBlack);
            QCOMPARE(button->fontColor(), clWhite);
            QCOMPARE(button->font().pixelSize(), fontPixels);
            QVERIFY(button->font().bold() && button->font().italic());
            QVERIFY(button->isVertical());
            QCOMPARE(button->isWindowCaption(), i == 0);
            QAccessibleInterface *face = QAccessible::queryAccessibleInterface(button);
            QCOMPARE(face->text(QAccessible::Name), spoken[i]);
            QCOMPARE(face->role(), i == 0 ? QAccessible::StaticText : QAccessible::Button);
            QCOMPARE(button->focusPolicy(), i == 0 ? Qt::NoFocus : Qt::TabFocus);
            QCOMPARE(button->toolTip(), showHints ? hints[i] : QString());
            QCOMPARE(button->cursor().shape(), i == 0 ? Qt::ArrowCursor : Qt::PointingHandCursor);
        }
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        for (GradientButton *button : {window.close, window.strip, window.minimize, window.about})
            QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(window.calls, (QStringList{u"close"_s, u"minimize"_s, u"about"_s}));
    }

    // The guide windows' chrome gives back what it made, in place, and runs the handlers the
    // window handed it.
    void guideChromeHandsBackItsControls()
    {
        SampleWindow window;
        window.resize(800, 580);
        FormBuilder builder(&window);
        const GuideChrome::TitleBar bar = GuideChrome::Build(
            builder, 776, &SampleWindow::panel, {&SampleWindow::onAbout, &SampleWindow::onMinimize, &SampleWindow::onClose});
        const GuideChrome::TopRow top =
            GuideChrome::BuildTopRow(builder, &SampleWindow::panel, u"ABDEST", u"Geri (Alt+G)", &SampleWindow::onBack);
        const QList<std::pair<QWidget *, QString>> made{
            {bar.frame, u"Shape11"_s}, {bar.panel, u"Panel1"_s},    {bar.strip, u"dBaslikA"_s},
            {bar.about, u"dHakkinda"_s}, {bar.minimize, u"dKucult"_s}, {bar.close, u"dKapat"_s},
            {top.caption, u"dBaslik"_s}, {top.back, u"dBasaDon"_s}};
        for (const auto &[control, name] : made) {
            QVERIFY2(control, qPrintable(name));
            QCOMPARE(control->objectName(), name);
        }
        QCOMPARE(window.panel, bar.panel);
        QCOMPARE(bar.panel->geometry(), QRect(GuideChrome::PanelLeft, GuideChrome::PanelTop, 776, GuideChrome::PanelHeight));
        QCOMPARE(top.caption->parentWidget(), bar.panel);
        QCOMPARE(top.back->parentWidget(), bar.panel);
        QCOMPARE(top.caption->text(), u"ABDEST"_s);
        QCOMPARE(top.back->accessibleName(), u"Geri dön"_s);
        QCOMPARE(top.back->accessibleDescription(), u"Geri (Alt+G)"_s);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        for (GradientButton *button : {top.caption, top.back, bar.close, bar.strip, bar.minimize, bar.about})
            QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(window.calls, (QStringList{u"back"_s, u"close"_s, u"minimize"_s, u"about"_s}));
    }

    void rowsFillMembersAndConnectHandlers()
    {
        static constexpr GradientLook look{{u"Tahoma", 17, true}, clWhite, clSkyBlue};
        static constexpr TextLook text{{u"Tahoma", 13, true, false, clBlue}};
        SampleWindow window;
        window.resize(300, 200);
        FormBuilder builder(&window);
        builder.Build(ShapeRow<SampleWindow>{u"Shape11", nullptr, {0, 0, 300, 200}, Shape::Rectangle, clSkyBlue, 4,
                                             clWhite, Qt::NoBrush, &SampleWindow::frame});
        // A parent the window made itself, in the member the rows name.
        auto *panel = new QWidget(&window);
        panel->setGeometry(10, 10, 280, 180);
        window.panel = panel;
        builder.Build(GradientButtonRow<SampleWindow>{u"dBasaDon", &SampleWindow::panel, {0, 0, 95, 36}, u"«", u"Geri (Esc)",
                                                      &look, &SampleWindow::back, &SampleWindow::onBack, nullptr,
                                                      false});
        builder.Build(PictureRow<SampleWindow>{u"iResim", &SampleWindow::panel, {100, 0, 60, 60}, PictureBox::Centered, nullptr,
                                               &SampleWindow::posture, &SampleWindow::onPosture});
        builder.Build(PictureRow<SampleWindow>{u"iEk", &SampleWindow::panel, {100, 70, 60, 60}, PictureBox::Centered,
                                               nullptr, &SampleWindow::closeUp});
        builder.Build(PanelRow<SampleWindow>{u"Panel2", &SampleWindow::panel, {0, 140, 60, 30}, &SampleWindow::inner});
        builder.Build(TextLabelRow<SampleWindow>{u"lTatbik", &SampleWindow::inner, {0, 0, 50, 20}, u"Tekbir", &text,
                                                 &SampleWindow::caption, &SampleWindow::onCaption, u"Uygulama"});

        QCOMPARE(window.frame->objectName(), u"Shape11"_s);
        QVERIFY(window.frame->testAttribute(Qt::WA_TransparentForMouseEvents));
        QCOMPARE(window.back->parentWidget(), panel);
        QCOMPARE(window.back->accessibleName(), u"Geri (Esc)"_s);
        QCOMPARE(window.back->toolTip(), QString());
        QCOMPARE(window.posture->placement(), PictureBox::Centered);
        QVERIFY(!window.posture->testAttribute(Qt::WA_TransparentForMouseEvents));
        QVERIFY(window.closeUp->testAttribute(Qt::WA_TransparentForMouseEvents)); // no handler
        QCOMPARE(window.closeUp->parentWidget(), panel);
        QCOMPARE(window.caption->parentWidget(), window.inner);                   // a row made earlier
        QCOMPARE(window.caption->text(), u"Tekbir"_s);
        QCOMPARE(window.caption->toolTip(), u"Uygulama"_s);

        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTest::mouseClick(window.back, Qt::LeftButton, {}, QPoint(5, 5));
        QTest::mouseClick(window.posture, Qt::LeftButton, {}, QPoint(5, 5));
        QTest::mouseClick(window.caption, Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(window.calls, (QStringList{u"back"_s, u"posture"_s, u"caption"_s}));
    }

    // A panel row makes a parent for the rows after it; a spoken name replaces a button's hint
    // as its accessible name, and the hint becomes its description.
    void panelAndSpokenNames()
    {
        static constexpr GradientLook look{{u"Tahoma", 17, true}, clWhite, clSkyBlue};
        SampleWindow window;
        FormBuilder builder(&window);
        builder.Build(PanelRow<SampleWindow>{u"Panel1", nullptr, {9, 34, 120, 80}, &SampleWindow::panel});
        builder.Build(GradientButtonRow<SampleWindow>{u"dBasaDon", &SampleWindow::panel, {0, 0, 95, 36}, u"«",
                                                      u"Geri (Esc)", &look, &SampleWindow::back, &SampleWindow::onBack});
        builder.Build(GradientButtonRow<SampleWindow>{u"dKapat", &SampleWindow::panel, {0, 40, 25, 25}, u"X", u"Kapat", &look,
                                                      &SampleWindow::close, &SampleWindow::onClose});
        const SpokenName<SampleWindow> names[] = {{&SampleWindow::back, u"Geri dön"}};
        builder.NameAll(names);

        QCOMPARE(window.panel->objectName(), u"Panel1"_s);
        QCOMPARE(window.panel->geometry(), QRect(9, 34, 120, 80));
        QCOMPARE(window.back->parentWidget(), window.panel);
        QCOMPARE(window.back->accessibleName(), u"Geri dön"_s);
        QCOMPARE(window.back->accessibleDescription(), u"Geri (Esc)"_s);
        QCOMPARE(window.close->accessibleName(), u"Kapat"_s);
        QCOMPARE(window.close->accessibleDescription(), QString());
    }

    void picturePlacement_data()
    {
        QTest::addColumn<int>("placement");
        QTest::addColumn<bool>("roundUp");
        QTest::addColumn<QSize>("pictureSize");
        QTest::addColumn<QRect>("drawn");
        // A 10 x 8 control; the picture is red, the control's ground white.
        QTest::newRow("top left") << int(PictureBox::TopLeft) << false << QSize(4, 4) << QRect(0, 0, 4, 4);
        QTest::newRow("centred") << int(PictureBox::Centered) << false << QSize(4, 4) << QRect(3, 2, 4, 4);
        QTest::newRow("centred, odd margin rounds down")
            << int(PictureBox::Centered) << false << QSize(5, 3) << QRect(2, 2, 5, 3);
        QTest::newRow("centred, odd margin rounds up")
            << int(PictureBox::Centered) << true << QSize(5, 3) << QRect(3, 3, 5, 3);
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
        box.setPlacement(PictureBox::PlacementMode(placement));
        if (roundUp)
            box.setCentreRounding(PictureBox::CentreRoundingMode::Up);
        QImage picture(pictureSize, QImage::Format_RGB32);
        picture.fill(Qt::red);
        box.setPicture(picture);
        QImage shown(box.size(), QImage::Format_RGB32);
        shown.fill(Qt::white);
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
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                picture.setPixelColor(x, y, (x + y) % 2 ? Qt::black : Qt::white);
        PictureBox box;
        box.resize(6, 4);
        box.setPlacement(PictureBox::Centered);
        box.setSmoothScaling(smooth);
        box.setPicture(picture);
        QImage shown(box.size() * 2, QImage::Format_RGB32);
        shown.setDevicePixelRatio(2);
        shown.fill(Qt::red);
        box.render(&shown, QPoint(), QRegion(), QWidget::DrawChildren);
        const QImage expected = picture.scaled(picture.size() * 2, Qt::IgnoreAspectRatio,
                                               smooth ? Qt::SmoothTransformation : Qt::FastTransformation);
        for (int y = 0; y < expected.height(); ++y)
            for (int x = 0; x < expected.width(); ++x)
                QCOMPARE(At(shown, x + 2, y + 2), At(expected, x, y));
    }

    void shapeFrameLiesInside()
    {
        Shape frame;
        frame.resize(12, 10);
        frame.setPen(clSkyBlue, 3);
        frame.setBrush(clYellow);
        QImage shown(frame.size(), QImage::Format_RGB32);
        shown.fill(Qt::white);
        frame.render(&shown, QPoint(), QRegion(), QWidget::DrawChildren);
        const QRect inside(3, 3, 6, 4);
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x)
                QCOMPARE(At(shown, x, y), inside.contains(x, y) ? QColor(Qt::yellow) : QColor(166, 202, 240));
    }
};

QTEST_MAIN(TestFormBuilder)
#include "tst_formbuilder.moc"
