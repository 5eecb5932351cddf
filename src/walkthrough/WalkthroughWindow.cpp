#include "WalkthroughWindow.h"

#include "components/Accessibility.h"
#include "components/FormBuilder.h"
#include "components/GuideChrome.h"
#include "platform/Desktop.h"
#include "platform/FontLook.h"
#include "platform/MciRegistration.h"
#include "platform/Palette.h"
#include "platform/PlaybackClock.h"
#include "platform/RecitationPlayer.h"
#include "platform/Resources.h"
#include "platform/WindowRegistry.h"
#include "recordings/RecitationLibrary.h"
#include "walkthrough/SoundNotice.h"
#include "walkthrough/WalkthroughMetrics.h"

#include <QAction>
#include <QApplication>
#include <QDateTime>
#include <QFile>
#include <QMessageBox>
#include <QScrollArea>
#include <QScrollBar>
#include <QShowEvent>

namespace {

namespace Metrics = WalkthroughMetrics;

constexpr FontLook ReadingToggleFont{u"Times New Roman", Metrics::ReadingToggleFontPixels, false, false, clWhite};
constexpr FontLook NavigationFont{u"Times New Roman", Metrics::NavigationFontPixels, true, false, clWhite};
constexpr FontLook RunFont{u"Times New Roman", Metrics::NavigationFontPixels, true, false, clBlack};
constexpr FontLook DefaultFont{u"MS Sans Serif", Metrics::DefaultFontPixels, false, false, clBlack};

// The small buttons are flat on the panel (no bevel) and spring back after each click.
constexpr GradientLook ReadingToggleLook{.font = ReadingToggleFont, .light = clWhite, .shadow = clSkyBlue,
                                         .layout = blGlyphTop, .spacing = 2, .handCursor = true, .bevelWidth = 0};
constexpr GradientLook ListenLook{.font = NavigationFont, .light = clSkyBlue, .shadow = clWhite,
                                  .layout = blGlyphLeft, .spacing = 6, .handCursor = true, .bevelWidth = 0};
constexpr GradientLook StepLook{.font = NavigationFont, .light = clWhite, .shadow = clSkyBlue,
                                .layout = blGlyphLeft, .spacing = 0, .handCursor = true, .bevelWidth = 0};
constexpr GradientLook RunLook{.font = RunFont, .light = clWhite, .shadow = clSkyBlue, .layout = blGlyphLeft,
                               .spacing = 0, .handCursor = true, .bevelWidth = 0};
constexpr GradientLook ReadTextLook{.font = DefaultFont, .light = clSkyBlue, .shadow = clWhite,
                                   .layout = blGlyphLeft, .spacing = 6, .handCursor = true, .bevelWidth = 0};

constexpr TextLook TextPictureLabelLook{
    {u"Tahoma", Metrics::TextPictureLabelFontPixels, true, false, clBlue}, true, Qt::AlignCenter};
constexpr TextLook InstructionLook{
    {u"Tahoma", Metrics::InstructionFontPixels, true, false, clBlue}, true, Qt::AlignCenter};

using Window = WalkthroughWindow;

// The images lie beneath the labels that write over them.
constexpr PictureRow<Window> PictureRows[] = {
    {u"iAyetdua", u"Panel1", Metrics::TextPicture, PictureBox::Centered, nullptr, &Window::iAyetdua},
    {u"iResim", u"Panel1", Metrics::Posture, PictureBox::Centered, nullptr, &Window::iResim},
    {u"iEk", u"Panel1", Metrics::CloseUp, PictureBox::Centered, nullptr, &Window::iEk},
};

constexpr TextLabelRow<Window> LabelRows[] = {
    {u"lAyetDua", u"Panel1", Metrics::TextPictureLabel, u"", &TextPictureLabelLook, &Window::lAyetDua},
    {u"lTatbik", u"Panel1", Metrics::Instruction, u"", &InstructionLook, &Window::lTatbik},
};

// Of the hints, only those of the working buttons show as tool tips. The blank captions give
// the glyph buttons their width of text.
constexpr GradientButtonRow<Window> ButtonRows[] = {
    {u"dSureOku", u"Panel1", Metrics::ReadingToggle, u"o", u"Okunuşu (O)", &ReadingToggleLook, &Window::dSureOku,
     &Window::dSureOkuClick},
    {u"dAnlam", u"Panel1", Metrics::MeaningToggle, u"m", u"Anlamı (M)", &ReadingToggleLook, &Window::dAnlam,
     &Window::dAnlamClick},
    {u"dSes", u"Panel1", Metrics::ListenButton, u"    ", u"Dinle (Boşluk tuşu)", &ListenLook, &Window::dSes,
     &Window::dSesClick, u"CL_MPPLAY"},
    {u"dGeri", u"Panel1", Metrics::PreviousButton, u"     ", u"Geri (Page Up)", &StepLook, &Window::dGeri,
     &Window::dGeriClick, u"G_GERI"},
    {u"dileri", u"Panel1", Metrics::NextButton, u"      ", u"İleri (Page Dn)", &StepLook, &Window::dileri,
     &Window::dileriClick, u"G_ILERI"},
    {u"dYurut", u"Panel1", Metrics::RunButton, u"     ", u"Yürüt (Y)", &RunLook, &Window::dYurut,
     &Window::dYurutClick, u"G_YURUT"},
    {u"dYaziOku", u"Panel1", Metrics::ReadTextStrip, u"    ", u"Yazıyı oku", &ReadTextLook, &Window::dYaziOku,
     nullptr, nullptr, false},
};

constexpr SpokenName<Window> ButtonNames[] = {
    {&Window::dSureOku, u"Okunuşu göster"},  {&Window::dAnlam, u"Anlamını göster"},
    {&Window::dSes, u"Dinle"},
    {&Window::dGeri, u"Önceki adım"},        {&Window::dileri, u"Sonraki adım"},
    {&Window::dYurut, u"Kendiliğinden yürüt"}, {&Window::dYaziOku, u"Yazıyı oku"},
};

QString WindowTitle(const QString &partTitle)
{
    const QString program = QStringLiteral("VELOR");
    return partTitle.isEmpty() ? program : partTitle + QStringLiteral(" — ") + program;
}

} // namespace

WalkthroughWindow::WalkthroughWindow(GuideOpener &guides, QWidget *parent)
    : WalkthroughWindow(guides, new SteadyPlaybackClock, OpenSoundDevice, TextMeanings::Shipped(), parent)
{
}

WalkthroughWindow::WalkthroughWindow(GuideOpener &guides, PlaybackClock *clock, AudioOutputOpener openOutput,
                                     TextMeanings meanings, QWidget *parent)
    : QDialog(parent)
    , mpSes(new RecitationPlayer(clock, std::move(openOutput), this))
    , Guides(guides)
    , WaitTimer(tmrBekle)
    , Recitations(*mpSes)
    , Walk(InstructionTexts(), WaitTimer, Recitations)
    , Meanings(std::move(meanings))
{
    setObjectName(QStringLiteral("frmG"));
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setFixedSize(Metrics::ClientSize);
    setFont(MakeFont(DefaultFont));
    SetWhiteBackground(this);
    CreateControls();
    CreateActions();
    tmrBekle.setObjectName(QStringLiteral("tmrBekle"));
    connect(mpSes, &RecitationPlayer::Notified, this, &WalkthroughWindow::mpSesNotify);
    connect(mpSes, &RecitationPlayer::Failed, &Walk, &WalkSession::RecitationFailed);
    connect(&Walk, &WalkSession::StepShown, this, [this](const StepView &view) { Render(view, true); });
    connect(&Walk, &WalkSession::ViewChanged, this, [this](const StepView &view) { Render(view, false); });
    connect(&Walk, &WalkSession::PlaybackFailed, this, &WalkthroughWindow::ShowMediaError);
    connect(mpSes, &RecitationPlayer::Heard, &Walk, &WalkSession::RecitationHeard);
    connect(&Walk, &WalkSession::SoundUnheard, lSesUyari, &SoundNotice::Show);
    FormCreate();
}

WalkthroughWindow::~WalkthroughWindow() = default;

void WalkthroughWindow::CreateControls()
{
    FormBuilder builder(this);
    const GuideChrome::TitleBar bar = GuideChrome::Build(
        builder, Metrics::PanelWidth,
        {&WalkthroughWindow::dHakkindaClick, &WalkthroughWindow::dKucultClick, &WalkthroughWindow::dKapatClick});
    std::tie(Shape11, Panel1, dBaslikA, dHakkinda, dKucult, dKapat) =
        std::tie(bar.frame, bar.panel, bar.strip, bar.about, bar.minimise, bar.close);
    builder.BuildAll(PictureRows);
    builder.BuildAll(LabelRows);
    CreateMeaningPlace();
    // The step caption is written into the band at each step.
    const GuideChrome::TopRow top =
        GuideChrome::BuildTopRow(builder, u"", u"Geri (Esc)", &WalkthroughWindow::dBasaDonClick);
    std::tie(dBaslik, dBasaDon) = std::tie(top.caption, top.back);
    builder.BuildAll(ButtonRows);
    builder.NameAll(ButtonNames);
    lSesUyari = new SoundNotice(Panel1);

    iAyetdua->setAccessibleName(QStringLiteral("Okunan metin"));
    for (PictureBox *picture : {iAyetdua, iResim, iEk})
        picture->setAccessibleRole(QAccessible::Graphic);
    // The thin strip under the step buttons does nothing when clicked: it is no button to a
    // screen reader and no stop for Tab.
    dYaziOku->setAccessibleRole(QAccessible::StaticText);
    // The meaning is a choice that stays: a screen reader tells whether it is on.
    dAnlam->setAccessibleRole(QAccessible::CheckBox);
    // Tab follows the reading order: the chrome, then the panel from the back button on.
    QWidget *previous = dHakkinda;
    for (QWidget *next : std::initializer_list<QWidget *>{dKucult, dKapat, dBasaDon, dSureOku, dAnlam, sbAnlam, dSes,
                                                           dGeri, dileri, dYurut}) {
        setTabOrder(previous, next);
        previous = next;
    }
}

void WalkthroughWindow::CreateMeaningPlace()
{
    sbAnlam = new QScrollArea(Panel1);
    sbAnlam->setObjectName(QStringLiteral("sbAnlam"));
    sbAnlam->setGeometry(Metrics::Meaning.Rect());
    sbAnlam->setFrameShape(QFrame::NoFrame);
    sbAnlam->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    sbAnlam->setWidgetResizable(true);
    sbAnlam->setFocusPolicy(Qt::NoFocus);
    sbAnlam->setAccessibleName(QStringLiteral("Anlamı"));
    lAnlam = new TextLabel;
    lAnlam->setObjectName(QStringLiteral("lAnlam"));
    lAnlam->setFont(MakeFont(TextPictureLabelLook.font));
    lAnlam->setFontColor(TextPictureLabelLook.font.color);
    lAnlam->setTextFormat(Qt::PlainText);
    lAnlam->setWordWrap(true);
    lAnlam->setAlignment(TextPictureLabelLook.alignment);
    SetWhiteBackground(lAnlam);
    sbAnlam->setWidget(lAnlam);
    SetWhiteBackground(sbAnlam->viewport());
    sbAnlam->hide();
}

void WalkthroughWindow::CreateActions()
{
    struct ActionRow {
        QAction *WalkthroughWindow::*Member;
        const char *Name;
        const char *Category;
        QList<QKeySequence> Shortcuts;
        void (WalkthroughWindow::*Handler)();
    };
    const ActionRow actions[] = {
        {&WalkthroughWindow::Kapat, "Kapat", "Window", {QKeySequence(Qt::Key_Escape)}, &WalkthroughWindow::KapatExecute},
        {&WalkthroughWindow::aileri, "aileri", "Tuslar", {QKeySequence(Qt::Key_PageDown)}, &WalkthroughWindow::dileriClick},
        {&WalkthroughWindow::aGeri, "aGeri", "Tuslar", {QKeySequence(Qt::Key_PageUp)}, &WalkthroughWindow::dGeriClick},
        {&WalkthroughWindow::aGeriAS,
         "aGeriAS",
         "Tuslar",
         {QKeySequence(Qt::ALT | Qt::Key_G), QKeySequence(Qt::Key_Backspace)},
         &WalkthroughWindow::dBasaDonClick},
        {&WalkthroughWindow::aSes, "aSes", "Tuslar", {QKeySequence(Qt::Key_Space)}, &WalkthroughWindow::dSesClick},
        {&WalkthroughWindow::aSureOku, "aSureOku", "Tuslar", {QKeySequence(Qt::Key_O)}, &WalkthroughWindow::dSureOkuClick},
        {&WalkthroughWindow::aAnlam, "aAnlam", "Tuslar", {QKeySequence(Qt::Key_M)}, &WalkthroughWindow::dAnlamClick},
        {&WalkthroughWindow::aYurut, "aYurut", "Tuslar", {QKeySequence(Qt::Key_Y)}, &WalkthroughWindow::dYurutClick},
    };
    for (const ActionRow &row : actions) {
        auto *action = new QAction(this);
        this->*row.Member = action;
        action->setObjectName(QLatin1String(row.Name));
        action->setProperty("category", QLatin1String(row.Category));
        action->setShortcuts(row.Shortcuts);
        action->setShortcutContext(Qt::WindowShortcut);
        addAction(action);
        connect(action, &QAction::triggered, this, row.Handler);
    }
}

void WalkthroughWindow::FormCreate()
{
    Pictures.Load();
#ifdef Q_OS_WIN
    // Only Windows has a media control configuration that may lack the MP3 device.
    if (const auto message = RegisterMp3Extension(qEnvironmentVariable("WINDIR")))
        QMessageBox::critical(nullptr, message->Title, message->Text);
#endif
}

void WalkthroughWindow::showEvent(QShowEvent *e)
{
    // Being opened (not a restore of the minimised program) walks the part the main window chose.
    if (!e->spontaneous())
        Walk.Choose(KeyOf(Request));
    ActivationPending = true;
    QDialog::showEvent(e);
}

bool WalkthroughWindow::event(QEvent *e)
{
    if (e->type() == QEvent::WindowDeactivate) {
        // Another window of the program (the about window) taking over means that this window
        // starts afresh when it becomes active again; a message box or another program does not.
        QWidget *now = QApplication::activeWindow();
        if (now && now != this && !qobject_cast<QMessageBox *>(now))
            ActivationPending = true;
    }
    const bool handled = QDialog::event(e);
    if (e->type() == QEvent::WindowActivate && ActivationPending) {
        ActivationPending = false;
        FormActivate();
    }
    return handled;
}

void WalkthroughWindow::done(int result)
{
    FormClose();
    QDialog::done(result);
}

void WalkthroughWindow::FormActivate()
{
    move(WindowRegistry::PlaceForGuide(parentWidget(), size()));
    Walk.Restart(Request.Options, static_cast<quint32>(QDateTime::currentMSecsSinceEpoch()));
}

void WalkthroughWindow::Start(const WalkRequest &request) { Request = request; }

void WalkthroughWindow::PrimeRecitation()
{
    const QString fileName = RecitationLibrary::Standard().PathOrInstalled(QStringLiteral("S0B"));
    mpSes->Close();
    mpSes->SetFileName(fileName);
    if (QFile::exists(fileName))
        mpSes->Open();
    mpSes->Close();
}

void WalkthroughWindow::FormClose() { mpSes->Close(); }

void WalkthroughWindow::dileriClick() { Walk.Next(); }

void WalkthroughWindow::dGeriClick() { Walk.Previous(); }

void WalkthroughWindow::Render(const StepView &view, bool newStep)
{
    setWindowTitle(WindowTitle(view.PartTitle));
    if (dBaslik->text() != view.Caption) {
        dBaslik->setText(view.Caption);
        AnnounceChange(dBaslik);
    }
    lTatbik->setText(view.Instruction);
    // A new step's texts reach the screen before its pictures are changed; repaint() paints
    // without handling any other input or timer event.
    if (newStep)
        repaint();
    // A posture or close-up picture is decoded and assigned only when its slot changes.
    if (view.Posture != ShownPosture) {
        ShownPosture = view.Posture;
        if (view.Posture == 0)
            iResim->clearPicture();
        else
            iResim->setPicture(
                QPixmap::fromImage(Pictures.PrayerJpegs[static_cast<std::size_t>(view.Posture)].Image()));
    }
    if (view.TextPicture == 0)
        iAyetdua->clearPicture();
    else
        iAyetdua->setPicture(
            Pictures.PrayerBitmaps[static_cast<std::size_t>(view.TextPicture)].ForRatio(devicePixelRatioF()));
    if (view.CloseUp != ShownCloseUp) {
        ShownCloseUp = view.CloseUp;
        if (view.CloseUp == 0)
            iEk->clearPicture();
        else
            iEk->setPicture(QPixmap::fromImage(Pictures.PrayerJpegs[static_cast<std::size_t>(view.CloseUp)].Image()));
    }
    lAyetDua->setText(view.TextLabel);
    dSes->setVisible(view.ListenShown);
    // What a screen reader is told of the pictures; an empty place draws nothing and is hidden
    // from it as well.
    iResim->setAccessibleName(PictureName(view.Posture));
    iEk->setAccessibleName(PictureName(view.CloseUp));
    iAyetdua->setAccessibleDescription(view.TextReading);
    iResim->setVisible(view.Posture != 0);
    iEk->setVisible(view.CloseUp != 0);
    iAyetdua->setVisible(view.TextPicture != 0);
    lAyetDua->setVisible(!view.TextLabel.isEmpty());
    lTatbik->setVisible(!view.Instruction.isEmpty());
    ShowMeaning(view);
}

void WalkthroughWindow::ShowMeaning(const StepView &view)
{
    const int pillar = view.Step > 0 ? Walk.Plan().StepPillars[static_cast<std::size_t>(view.Step)] : 0;
    const QString meaning = MeaningOn && pillar > 0
                                ? Meanings.OfStep(pillar, view.TextPicture, Walk.Plan().PartName)
                                : QString();
    dAnlam->setAccessibleChecked(MeaningOn);
    // A step that recites nothing shows what it always shows.
    if (meaning.isEmpty()) {
        sbAnlam->hide();
        return;
    }
    iAyetdua->hide();
    lAyetDua->hide();
    const bool changed = lAnlam->text() != meaning || !sbAnlam->isVisible();
    lAnlam->setText(meaning);
    sbAnlam->show();
    if (!changed)
        return;
    sbAnlam->verticalScrollBar()->setValue(0);
    // Only a meaning longer than its place is a stop for Tab, where the arrow keys scroll it.
    sbAnlam->setFocusPolicy(lAnlam->heightForWidth(sbAnlam->viewport()->width()) > sbAnlam->viewport()->height()
                                ? Qt::StrongFocus
                                : Qt::NoFocus);
    AnnounceChange(lAnlam);
}

void WalkthroughWindow::dSureOkuClick()
{
    // The reading takes the meaning's place on a text that has one.
    if (!Walk.View().TextReading.isEmpty())
        MeaningOn = false;
    Walk.ToggleReading();
}

void WalkthroughWindow::dAnlamClick()
{
    MeaningOn = !MeaningOn;
    // Leaving the meaning returns to the picture, also when the reading was shown before it.
    if (Walk.ReadingShown())
        Walk.ToggleReading();
    else
        Render(Walk.View(), false);
}

void WalkthroughWindow::dBasaDonClick()
{
    Walk.Stop();
    reject();
}

void WalkthroughWindow::KapatExecute()
{
    Walk.Stop();
    reject();
}

void WalkthroughWindow::dKapatClick() { Desktop::Terminate(); }

void WalkthroughWindow::dKucultClick() { Desktop::MinimizeAll(); }

void WalkthroughWindow::dHakkindaClick()
{
    WindowRegistry::ShowAbout();
    // Take the focus back at once rather than wait for the window system to pick a window.
    activateWindow();
}

void WalkthroughWindow::dSesClick() { Walk.Listen(); }

void WalkthroughWindow::dYurutClick() { Walk.Run(); }

void WalkthroughWindow::mpSesNotify() { Walk.RecitationEnded(); }

void WalkthroughWindow::ShowMediaError(const QString &message)
{
    // One box at a time: the run goes on behind it and may fail again before it is answered.
    if (ErrorBox)
        return;
    ErrorBox = new QMessageBox(QMessageBox::Critical, QGuiApplication::applicationDisplayName(), message,
                               QMessageBox::Ok, this);
    ErrorBox->setAttribute(Qt::WA_DeleteOnClose);
    connect(ErrorBox, &QDialog::finished, this, &QWidget::activateWindow);
    ErrorBox->open();
}
