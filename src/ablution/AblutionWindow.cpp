#include "AblutionWindow.h"

#include "AblutionMetrics.h"
#include "components/FormBuilder.h"
#include "components/GuideChrome.h"
#include "platform/Content.h"
#include "platform/Desktop.h"
#include "platform/FontLook.h"
#include "platform/Palette.h"
#include "platform/Resources.h"
#include "platform/TColor.h"
#include "platform/WindowRegistry.h"

#include <QAction>
#include <QFile>
#include <QGuiApplication>
#include <QPlainTextEdit>

namespace {

namespace Metrics = AblutionMetrics;

constexpr FontLook ArrowFont{u"Times New Roman", Metrics::ArrowFontPixels, true, false, clWhite};
constexpr FontLook TextFont{u"Tahoma", Metrics::TextFontPixels, true, false, clBlue};

// The arrows are flat on the panel (no bevel) and spring back after each click.
constexpr GradientLook ArrowLook{.font = ArrowFont, .light = clWhite, .shadow = clSkyBlue, .layout = blGlyphLeft,
                                 .spacing = 0, .handCursor = true, .bevelWidth = 0};

constexpr TextLook StepTextLook{{u"Tahoma", Metrics::TextFontPixels, true, false, clBlue}, true, Qt::AlignCenter};

using Window = AblutionWindow;

constexpr PictureRow<Window> DrawingRow{u"iResim", u"Panel1", Metrics::Drawing, PictureBox::Centered, nullptr,
                                        &Window::iResim};

constexpr TextLabelRow<Window> StepTextRow{u"lTatbik", u"Panel1", Metrics::StepText, u"", &StepTextLook,
                                           &Window::lTatbik};

// The arrows show their hints as tool tips, as the back button does.
constexpr GradientButtonRow<Window> ButtonRows[] = {
    {u"dGeri", u"Panel1", Metrics::PreviousButton, u"    ", u"Geri (Page Up)", &ArrowLook, &Window::dGeri,
     &Window::dGeriClick, u"A_GERI"},
    {u"dileri", u"Panel1", Metrics::NextButton, u"     ", u"İleri (Page Dn)", &ArrowLook, &Window::dileri,
     &Window::dileriClick, u"A_ILERI"},
};

constexpr SpokenName<Window> ButtonNames[] = {
    {&Window::dGeri, u"Önceki adım"},
    {&Window::dileri, u"Sonraki adım"},
};

const char *const PictureNames[AblutionWalk::PillarCount] = {"A1", "A2", "A3", "A4", "A5", "A6", "A7", "A8", "A9"};

bool BitmapResourceExists(const QString &name)
{
    return QFile::exists(QStringLiteral(":/bitmaps/") + name + QStringLiteral(".bmp"))
        || QFile::exists(QStringLiteral(":/bitmaps/") + name + QStringLiteral(".png"));
}

QPlainTextEdit *MakeMemo(QWidget *parent, const char *name, const QRect &place)
{
    auto *memo = new QPlainTextEdit(parent);
    memo->setObjectName(QString::fromUtf8(name));
    memo->setGeometry(place);
    memo->setFrameShape(QFrame::NoFrame);
    memo->setReadOnly(true);
    memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    memo->setLineWrapMode(QPlainTextEdit::NoWrap);
    return memo;
}

} // namespace

AblutionWindow::AblutionWindow(AblutionGuide guide, GuideOpener &guides, QWidget *opener)
    : QDialog(opener, Qt::Dialog | Qt::FramelessWindowHint)
    , Guide(guide)
    , Guides(guides)
    , Acts(AblutionTexts())
    , Opener(opener)
{
    BuildControls();
    BuildActions();
    FormCreate();
}

void AblutionWindow::BuildControls()
{
    setObjectName(QStringLiteral("frmV"));
    setWindowTitle(QStringLiteral("Abdest — VELOR"));
    setFixedSize(Metrics::ClientSize);
    SetWhiteBackground(this);
    setFont(MakeFont({u"MS Sans Serif", Metrics::DefaultFontPixels, false, false, clBlack}));

    FormBuilder builder(this);
    const GuideChrome::TitleBar bar = GuideChrome::Build(
        builder, Metrics::PanelWidth,
        {&AblutionWindow::dHakkindaClick, &AblutionWindow::dKucultClick, &AblutionWindow::dKapatClick});
    std::tie(Shape11, Panel1, dBaslikA, dHakkinda, dKucult, dKapat) =
        std::tie(bar.frame, bar.panel, bar.strip, bar.about, bar.minimise, bar.close);
    builder.Build(DrawingRow);
    builder.Build(StepTextRow);
    const GuideChrome::TopRow top =
        GuideChrome::BuildTopRow(builder, u"ABDEST", u"Geri (Alt+G)", &AblutionWindow::dBasaDonClick);
    std::tie(dBaslik, dBasaDon) = std::tie(top.caption, top.back);
    builder.BuildAll(ButtonRows);
    builder.NameAll(ButtonNames);
    iResim->setAccessibleRole(QAccessible::Graphic);
    // The drawings have always stood with their odd pixel to the top and left, and been
    // smoothed when the screen enlarges them.
    iResim->setCentreRounding(PictureBox::CentreRounding::Up);
    iResim->setSmoothScaling(true);

    // Made last, the full-ablution text lies over the drawing, the step text and the arrows.
    mGusl = MakeMemo(Panel1, "mGusl", Metrics::FullAblutionText.Rect());
    mGusl->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    mGusl->setFont(MakeFont(TextFont));
    mGusl->setFocusPolicy(Qt::StrongFocus);
    QPalette memoColours = mGusl->palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        memoColours.setColor(group, QPalette::Base, Qt::white);
        memoColours.setColor(group, QPalette::Text, ResolveColor(TextFont.color));
    }
    mGusl->setPalette(memoColours);
    mGusl->setPlainText(ContentText(QStringLiteral("gusl")));
    mGusl->setAccessibleName(QStringLiteral("Gusül abdesti"));
    // Out of sight below the panel, it stays out of the focus order and of what a screen reader
    // is told until its page shows it.
    mGusl->hide();
}

void AblutionWindow::BuildActions()
{
    // The actions belong to no control: their keys work whatever control has the focus.
    const auto addAction = [this](const char *name, QKeySequence key, void (AblutionWindow::*handler)()) {
        auto *action = new QAction(this);
        action->setObjectName(QString::fromUtf8(name));
        action->setShortcut(key);
        action->setShortcutContext(Qt::WindowShortcut);
        connect(action, &QAction::triggered, this, handler);
        QWidget::addAction(action);
        return action;
    };
    Kapat = addAction("Kapat", QKeySequence(Qt::Key_Escape), &AblutionWindow::KapatExecute);
    aileri = addAction("aileri", QKeySequence(Qt::Key_PageDown), &AblutionWindow::dileriClick);
    aGeri = addAction("aGeri", QKeySequence(Qt::Key_PageUp), &AblutionWindow::dGeriClick);
    aGeriAS = addAction("aGeriAS", QKeySequence(Qt::ALT | Qt::Key_G), &AblutionWindow::dBasaDonClick);
}

void AblutionWindow::FormCreate()
{
    for (int k = 0; k < AblutionWalk::PillarCount; ++k) {
        const QString name = QString::fromUtf8(PictureNames[k]);
        StepPictures[static_cast<std::size_t>(k)] = LoadBitmapResource(name);
        // A resource that is there but cannot be read costs its slot and one beep.
        if (StepPictures[static_cast<std::size_t>(k)].isNull() && BitmapResourceExists(name))
            Desktop::Beep();
    }
    Acts.Rewind();
    mGusl->setLineWrapMode(QPlainTextEdit::WidgetWidth);
}

const QImage &AblutionWindow::StepPicture(int slot) const
{
    static const QImage none;
    if (slot < 1 || slot > AblutionWalk::PillarCount)
        return none;
    return StepPictures[static_cast<std::size_t>(slot - 1)];
}

void AblutionWindow::FormActivate()
{
    move(WindowRegistry::PlaceForGuide(Opener, size()));
    if (Guide == AblutionGuide::FullAblution) {
        dBaslik->setText(QStringLiteral("GUSÜL (BOY) ABDESTİ"));
        setWindowTitle(QStringLiteral("Gusül — VELOR"));
        const Place text = Metrics::FullAblutionText;
        mGusl->setGeometry(text.left, Metrics::FullAblutionPageTop, text.width,
                           GuideChrome::PanelHeight - Metrics::FullAblutionPageTop);
        aileri->setEnabled(false);
        aGeri->setEnabled(false);
        // The text covers the drawing, the step text and the arrows.
        for (QWidget *covered : {static_cast<QWidget *>(iResim), static_cast<QWidget *>(lTatbik),
                                 static_cast<QWidget *>(dGeri), static_cast<QWidget *>(dileri)})
            covered->hide();
        mGusl->show();
        mGusl->setFocus();
        return;
    }
    Acts.Rewind();
    Acts.ErkaniTanimla();
    Acts.ErkanSirasiniTanimla();
    dileriClick();
}

void AblutionWindow::dileriClick()
{
    if (Acts.Forward())
        Render(Acts.View());
}

void AblutionWindow::dGeriClick()
{
    if (Acts.Back())
        Render(Acts.View());
}

void AblutionWindow::Render(const AblutionView &view)
{
    lTatbik->setText(view.Text);
    // The new text reaches the screen before the picture changes; repaint() paints without
    // handling any other input.
    repaint();
    const QImage &picture = StepPicture(view.Picture);
    iResim->setPicture(picture);
    iResim->setAccessibleName(view.PictureName);
}

void AblutionWindow::dBasaDonClick() { reject(); }

void AblutionWindow::KapatExecute() { reject(); }

void AblutionWindow::dKapatClick() { Desktop::Terminate(); }

void AblutionWindow::dKucultClick() { Desktop::MinimizeAll(); }

void AblutionWindow::dHakkindaClick()
{
    WindowRegistry::ShowAbout();
    // Coming back from the about window is an activation: the walk starts again.
    activateWindow();
}

bool AblutionWindow::event(QEvent *event)
{
    switch (event->type()) {
    case QEvent::WindowActivate:
        // Only activations from within the program count: switching back from another
        // program, or restoring the minimised program, keeps the step shown.
        if (!DeactivatedToOutside)
            FormActivate();
        DeactivatedToOutside = false;
        break;
    case QEvent::WindowDeactivate:
        DeactivatedToOutside = QGuiApplication::focusWindow() == nullptr;
        break;
    default:
        break;
    }
    return QDialog::event(event);
}
