#include "SplashWindow.h"

#include "SplashWindowMetrics.h"
#include "components/FormBuilder.h"
#include "platform/Palette.h"
#include "platform/WindowPlacement.h"
#include "platform/Resources.h"
#include "platform/TColor.h"

#include <QApplication>
#include <QPainter>
#include <QScreen>

using namespace SplashWindowMetrics;

namespace {

constexpr TextLook TitleLook(TColor color) { return {{u"Times New Roman", 53, true, false, color}}; }
constexpr TextLook GrayTitle = TitleLook(clGray);
constexpr TextLook SilverTitle = TitleLook(clSilver);
constexpr TextLook SkyBlueTitle = TitleLook(clSkyBlue);

// The name three times, each copy 2 pixels left of and 1 above the one below it: a sky-blue
// word over a silver and a gray shadow.
constexpr TextLabelRow<SplashWindow> TitleRows[] = {
    {u"Label1", nullptr, {63, 216}, u"VELOR", &GrayTitle},
    {u"Label2", nullptr, {61, 215}, u"VELOR", &SilverTitle},
    {u"Label3", nullptr, {59, 214}, u"VELOR", &SkyBlueTitle},
};

// The Kaaba, centred under the declaration of faith, which stands near the top; the Kaaba's
// picture is loaded once the bands are drawn.
constexpr PictureRow<SplashWindow> KaabaRow{u"iKabe", nullptr, {105, 93, 122, 115}, PictureBox::Stretched};
constexpr PictureRow<SplashWindow> TevhidRow{u"iKTevhid", nullptr, {91, 16, 140, 55}, PictureBox::TopLeft, u"TEVHID"};

constexpr ShapeRow<SplashWindow> FrameRow{u"Shape2", nullptr, {0, 0, 333, 301}, Shape::Rectangle, clSkyBlue, 4, clWhite, Qt::NoBrush};
constexpr ShapeRow<SplashWindow> HatchBarRow{u"Shape1", nullptr, {48, 272, 233, 17}, Shape::Rectangle, clBlack, 0, clMaroon, Qt::FDiagPattern};

// Posted after the last update of a drawing, so that it comes after that update's paint.
const QEvent::Type DrawnEvent = static_cast<QEvent::Type>(QEvent::registerEventType());

} // namespace

SplashWindow::SplashWindow() : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("TfrmA"));
    setWindowTitle(QStringLiteral("VELOR"));
    setAttribute(Qt::WA_QuitOnClose, false);
    // It never takes the focus from the main window, so a screen reader does not announce the
    // program twice.
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFixedSize(ClientSize);
    SetWhiteBackground(this);
    setFont(MakeFont({u"MS Sans Serif", 11}));

    FormBuilder builder(this);
    builder.Build(FrameRow);
    Kaaba = builder.Build(KaabaRow);
    Kaaba->setAccessibleName(QStringLiteral("Kâbe"));
    builder.Build(TevhidRow)->setAccessibleName(QStringLiteral("Kelime-i tevhid"));
    builder.BuildAll(TitleRows);
    builder.Build(HatchBarRow);

    NextPair.setSingleShot(true);
    NextPair.setInterval(0);
    connect(&NextPair, &QTimer::timeout, this, &SplashWindow::DrawNextBandPair);
}

void SplashWindow::ShowCentred()
{
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(CentredOn(screen->geometry(), size()));
    DrawBands();
    show();
}

void SplashWindow::DrawBands()
{
    DrawingBands = true;
    BandPairsDrawn = 1;
    UpdateBandPair(1);
}

void SplashWindow::DrawNextBandPair()
{
    if (BandPairsDrawn < BandLineCount) {
        UpdateBandPair(++BandPairsDrawn);
        return;
    }
    DrawingBands = false;
    Kaaba->SetPicture(LoadBitmapResource(QStringLiteral("KABE")));
    QCoreApplication::postEvent(this, new QEvent(DrawnEvent), Qt::LowEventPriority);
}

void SplashWindow::UpdateBandPair(int pair)
{
    // Only the new pair of lines is painted; the rest stands.
    const int line = FirstBandLine + pair - 1;
    const int lineHeight = height() - BandTop - BandBottomMargin + 1;
    update(QRegion(line, BandTop, 1, lineHeight) + QRegion(width() - line, BandTop, 1, lineHeight));
}

bool SplashWindow::event(QEvent *event)
{
    if (event->type() == DrawnEvent) {
        emit Drawn();
        return true;
    }
    // The user clicking the splash draws it again, unless its bands are still growing.
    if (event->type() == QEvent::WindowActivate && !DrawingBands)
        DrawBands();
    return QWidget::event(event);
}

void SplashWindow::paintEvent(QPaintEvent *)
{
    // Two bands inside the left and right edges, shading from the outer line to the inner one.
    QPainter painter(this);
    const int bottom = height() - BandBottomMargin;
    for (int n = 0; n < BandPairsDrawn; ++n) {
        const int i = FirstBandLine + n;
        painter.setPen(QColor(BandRedStep * i, 128, 221));
        painter.drawLine(i, BandTop, i, bottom);
        painter.drawLine(width() - i, BandTop, width() - i, bottom);
    }
    if (DrawingBands)
        NextPair.start();
}
