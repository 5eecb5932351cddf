#include "AblutionWindow.h"

#include "AblutionMetrics.h"
#include "components/FormBuilder.h"
#include "components/KeyTable.h"
#include "components/StepAnnouncer.h"
#include "platform/Content.h"
#include "platform/Desktop.h"
#include "platform/FontLook.h"
#include "platform/Palette.h"
#include "platform/Resources.h"
#include "platform/TColor.h"
#include "platform/WindowPlacement.h"

#include <QFile>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRegularExpression>

namespace {

namespace Metrics = AblutionMetrics;

constexpr FontLook ArrowFont{u"Times New Roman", Metrics::ArrowFontPixels, true, false, clWhite};
constexpr FontLook TextFont{u"Tahoma", Metrics::TextFontPixels, true, false, clBlue};

// The arrows are flat on the panel (no bevel) and spring back after each click.
constexpr GradientLook ArrowLook{.Font = ArrowFont, .Light = clWhite, .Shadow = clSkyBlue, .Layout = blGlyphLeft,
                                 .Spacing = 0, .HandCursor = true, .BevelWidth = 0};

constexpr TextLook StepTextLook{{u"Tahoma", Metrics::TextFontPixels, true, false, clBlue}, true, Qt::AlignCenter};

const char *const PictureNames[AblutionWalk::PillarCount] = {"A1", "A2", "A3", "A4", "A5", "A6", "A7", "A8", "A9"};

// The step texts keep their paragraphs apart with tab characters, which the label shows as
// space and a screen reader would read out.
QString WithoutTabs(const QString &text)
{
    static const QRegularExpression tabs(QStringLiteral("\\t+"));
    return QString(text).replace(tabs, QStringLiteral(" "));
}

bool BitmapResourceExists(const QString &name)
{
    return QFile::exists(QStringLiteral(":/bitmaps/") + name + QStringLiteral(".bmp"))
        || QFile::exists(QStringLiteral(":/bitmaps/") + name + QStringLiteral(".png"));
}

} // namespace

// The window's controls as rows of data.
struct AblutionLayout {
    using Window = AblutionWindow;

    static constexpr PictureRow<Window> DrawingRow{u"iResim", &Window::Panel, Metrics::Drawing, PictureBox::Centered,
                                                   nullptr, &Window::Drawing};

    static constexpr TextLabelRow<Window> StepTextRow{u"lTatbik", &Window::Panel, Metrics::StepText, u"", &StepTextLook,
                                                      &Window::StepText};

    // The arrows show their hints as tool tips, as the back button does.
    static constexpr GradientButtonRow<Window> ArrowRows[] = {
        {u"dGeri", &Window::Panel, Metrics::PreviousButton, u"    ", u"Geri (Page Up)", &ArrowLook,
         &Window::PreviousButton, &Window::ShowPreviousStep, u"A_GERI"},
        {u"dileri", &Window::Panel, Metrics::NextButton, u"     ", u"İleri (Page Dn)", &ArrowLook, &Window::NextButton,
         &Window::ShowNextStep, u"A_ILERI"},
    };

    static constexpr SpokenName<Window> ArrowNames[] = {
        {&Window::PreviousButton, u"Önceki adım"},
        {&Window::NextButton, u"Sonraki adım"},
    };
};

AblutionWindow::AblutionWindow(AblutionGuide guide, GuideOpener &guides, QWidget *opener)
    : QDialog(opener, Qt::Dialog | Qt::FramelessWindowHint)
    , Guide(guide)
    , Guides(guides)
    , Acts(AblutionTexts())
{
    BuildControls();
    BindKeys();
    LoadPictures();
    move(PlaceForGuide(opener, size()));
    StartWalk();
}

void AblutionWindow::BuildControls()
{
    setObjectName(QStringLiteral("frmV"));
    setWindowTitle(QStringLiteral("Abdest — VELOR"));
    setFixedSize(Metrics::ClientSize);
    SetWhiteBackground(this);
    setFont(MakeFont({u"MS Sans Serif", Metrics::DefaultFontPixels, false, false, clBlack}));

    FormBuilder builder(this);
    GuideChrome::Build(builder, Metrics::PanelWidth, &AblutionWindow::Panel,
                       {&AblutionWindow::OpenAbout, &AblutionWindow::MinimizeProgram, &AblutionWindow::EndProgram});
    builder.Build(AblutionLayout::DrawingRow);
    builder.Build(AblutionLayout::StepTextRow);
    Caption = GuideChrome::BuildTopRow(builder, &AblutionWindow::Panel, u"ABDEST", u"Geri (Alt+G)",
                                       &AblutionWindow::BackToMainWindow)
                  .Caption;
    builder.BuildAll(AblutionLayout::ArrowRows);
    builder.NameAll(AblutionLayout::ArrowNames);
    Drawing->SetAccessibleRole(QAccessible::Graphic);
    // The drawings have always stood with their odd pixel to the top and left, and been
    // smoothed when the screen enlarges them.
    Drawing->SetCentreRounding(PictureBox::CentreRoundingMode::Up);
    Drawing->SetSmoothScaling(true);
    BuildFullAblutionText();
    Announcer = new StepAnnouncer(Panel, Metrics::StepText.Rect());
}

void AblutionWindow::BuildFullAblutionText()
{
    // Made last, the full-ablution text lies over the drawing, the step text and the arrows.
    FullAblutionText = new QPlainTextEdit(Panel);
    FullAblutionText->setObjectName(QStringLiteral("mGusl"));
    FullAblutionText->setGeometry(Metrics::FullAblutionText.Rect());
    FullAblutionText->setFrameShape(QFrame::NoFrame);
    FullAblutionText->setReadOnly(true);
    FullAblutionText->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    FullAblutionText->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    FullAblutionText->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    FullAblutionText->setFont(MakeFont(TextFont));
    FullAblutionText->setFocusPolicy(Qt::StrongFocus);
    QPalette colours = FullAblutionText->palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        colours.setColor(group, QPalette::Base, Qt::white);
        colours.setColor(group, QPalette::Text, ResolveColor(TextFont.Color));
    }
    FullAblutionText->setPalette(colours);
    FullAblutionText->setPlainText(ContentText(QStringLiteral("gusl")));
    FullAblutionText->setAccessibleName(QStringLiteral("Gusül abdesti"));
    // Out of sight below the panel, it stays out of the focus order and of what a screen reader
    // is told until its page shows it.
    FullAblutionText->hide();
}

void AblutionWindow::BindKeys()
{
    // The keys work whatever control has the focus, unless that control uses them itself. On the
    // full-ablution page Page Down and Page Up scroll the text instead of stepping.
    const auto stepping = [this] { return Guide != AblutionGuide::FullAblution; };
    new KeyTable(this, {
        {QStringLiteral("Kapat"), {QKeySequence(Qt::Key_Escape)}, [this] { BackToMainWindow(); }},
        {QStringLiteral("aileri"), {QKeySequence(Qt::Key_PageDown)}, [this] { ShowNextStep(); }, false, stepping},
        {QStringLiteral("aGeri"), {QKeySequence(Qt::Key_PageUp)}, [this] { ShowPreviousStep(); }, false, stepping},
        {QStringLiteral("aGeriAS"), {QKeySequence(Qt::ALT | Qt::Key_G)}, [this] { BackToMainWindow(); }},
        {QStringLiteral("aHakkinda"), {QKeySequence(Qt::Key_F1), QKeySequence(Qt::Key_Question)},
         [this] { OpenAbout(); }},
    });
}

void AblutionWindow::LoadPictures()
{
    for (int k = 0; k < AblutionWalk::PillarCount; ++k) {
        const QString name = QString::fromUtf8(PictureNames[k]);
        StepPictures[static_cast<std::size_t>(k)] = LoadBitmapResource(name);
        // A resource that is there but cannot be read costs its slot and one beep.
        if (StepPictures[static_cast<std::size_t>(k)].isNull() && BitmapResourceExists(name))
            Desktop::Beep();
    }
}

void AblutionWindow::StartWalk()
{
    if (Guide == AblutionGuide::FullAblution) {
        ShowFullAblutionPage();
        return;
    }
    Acts.Rewind();
    Acts.DefinePillars();
    Acts.DefineOrder();
    ShowNextStep();
}

void AblutionWindow::ShowFullAblutionPage()
{
    Caption->setText(QStringLiteral("GUSÜL (BOY) ABDESTİ"));
    setWindowTitle(QStringLiteral("Gusül — VELOR"));
    const Place text = Metrics::FullAblutionText;
    FullAblutionText->setGeometry(text.Left, Metrics::FullAblutionPageTop, text.Width,
                                  GuideChrome::PanelHeight - Metrics::FullAblutionPageTop);
    // The text covers the drawing, the step text and the arrows.
    for (QWidget *covered : std::initializer_list<QWidget *>{Drawing, StepText, PreviousButton, NextButton})
        covered->hide();
    Announcer->hide();
    FullAblutionText->show();
    FullAblutionText->setFocus();
}

void AblutionWindow::ShowNextStep()
{
    if (Acts.Forward())
        ShowStep(Acts.View());
}

void AblutionWindow::ShowPreviousStep()
{
    if (Acts.Back())
        ShowStep(Acts.View());
}

void AblutionWindow::ShowStep(const AblutionView &view)
{
    StepText->setText(view.Text);
    // The new text reaches the screen before the picture changes; repaint() paints without
    // handling any other input.
    repaint();
    const QImage none;
    const bool drawn = view.Picture >= 1 && view.Picture <= AblutionWalk::PillarCount;
    Drawing->SetPicture(drawn ? StepPictures[static_cast<std::size_t>(view.Picture - 1)] : none);
    Drawing->setAccessibleName(view.PictureName);
    const QString spoken = WithoutTabs(view.Text);
    StepText->setAccessibleName(spoken);
    Announcer->Say(view.PictureName + QStringLiteral(". ") + spoken);
}

void AblutionWindow::OpenAbout()
{
    // The walk starts again once the about window has closed.
    Guides.OpenAbout(this, [window = QPointer<AblutionWindow>(this)] {
        if (window)
            window->StartWalk();
    });
}

void AblutionWindow::BackToMainWindow() { reject(); }

void AblutionWindow::MinimizeProgram() { Desktop::MinimizeProgram(); }

void AblutionWindow::EndProgram() { Desktop::EndProgram(); }
