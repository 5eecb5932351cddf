#include "WalkthroughWindow.h"

#include "components/GradientButton.h"
#include "platform/Desktop.h"
#include "platform/FontLook.h"
#include "platform/Globals.h"
#include "platform/MciRegistration.h"
#include "platform/Palette.h"
#include "platform/RecitationPlayer.h"
#include "platform/Resources.h"
#include "platform/WindowRegistry.h"
#include "walkthrough/ImageControls.h"

#include <QAction>
#include <QApplication>
#include <QDateTime>
#include <QLabel>
#include <QMessageBox>
#include <QShowEvent>

namespace {

// One gradient button of the window: where it sits and how it looks.
struct ButtonRow {
    GradientButton *WalkthroughWindow::*Member;
    const char *Name;
    bool InPanel;
    QRect Place;
    const char16_t *Caption;
    const char16_t *Hint;
    bool ShowHint;
    TColor Light;
    TColor Shadow;
    TButtonLayout Layout;
    int Spacing;
    int BevelWidth;
    int GroupIndex;
    bool WindowCaption;
    bool AllowAllUp;
    FontLook Font;
    TColor FontColor;
};

constexpr FontLook ChromeFont{u"Arial", 20, true, true};
constexpr FontLook CaptionFont{u"Tahoma", 17, true, false};
constexpr FontLook ReadingFont{u"Times New Roman", 13, false, false};
constexpr FontLook NavigationFont{u"Times New Roman", 17, true, false};
constexpr FontLook DefaultFont{u"MS Sans Serif", 11, false, false};

const ButtonRow Buttons[] = {
    {&WalkthroughWindow::dBaslikA, "dBaslikA", false, {0, 0, 713, 27}, u"VELOR ", u"", false, TitleLightColor, TitleShadowColor,
     blGlyphRight, 10, 1, 1, true, false, ChromeFont, clWhite},
    {&WalkthroughWindow::dHakkinda, "dHakkinda", false, {714, 0, 27, 27}, u"?", u"Hakkında", false, TitleLightColor, clBlack,
     blGlyphRight, 6, 1, 0, false, false, ChromeFont, clWhite},
    {&WalkthroughWindow::dKucult, "dKucult", false, {742, 0, 27, 27}, u"_", u"Küçült", false, TitleLightColor, clBlack,
     blGlyphRight, 6, 1, 0, false, false, ChromeFont, clWhite},
    {&WalkthroughWindow::dKapat, "dKapat", false, {770, 0, 27, 27}, u"X", u"Kapat", false, TitleLightColor, clBlack, blGlyphRight,
     5, 1, 0, false, false, ChromeFont, clWhite},
    {&WalkthroughWindow::dBaslik, "dBaslik", true, {4, 3, 670, 36}, u"", u"", false, clWhite, clSkyBlue, blGlyphRight, 10, 1, 1,
     true, false, CaptionFont, clBlack},
    {&WalkthroughWindow::dBasaDon, "dBasaDon", true, {679, 3, 95, 36}, u"«", u"Geri (Esc)", true, clWhite, clSkyBlue, blGlyphTop,
     1, 1, 0, false, false, CaptionFont, clBlack},
    {&WalkthroughWindow::dSureOku, "dSureOku", true, {600, 46, 27, 16}, u"o", u"Okunuşu (O)", true, clWhite, clSkyBlue,
     blGlyphTop, 2, 0, 0, false, true, ReadingFont, clWhite},
    {&WalkthroughWindow::dSes, "dSes", true, {600, 62, 27, 19}, u"    ", u"Dinle (Boşluk tuşu)", true, clSkyBlue, clWhite,
     blGlyphLeft, 6, 0, 0, false, true, NavigationFont, clWhite},
    {&WalkthroughWindow::dGeri, "dGeri", true, {679, 56, 32, 32}, u"     ", u"Geri (Page Up)", true, clWhite, clSkyBlue,
     blGlyphLeft, 0, 0, 0, false, true, NavigationFont, clWhite},
    {&WalkthroughWindow::dileri, "dileri", true, {709, 56, 28, 32}, u"      ", u"İleri (Page Dn)", true, clWhite, clSkyBlue,
     blGlyphLeft, 0, 0, 0, false, true, NavigationFont, clWhite},
    {&WalkthroughWindow::dYurut, "dYurut", true, {745, 56, 27, 32}, u"     ", u"Yürüt (Y)", true, clWhite, clSkyBlue,
     blGlyphLeft, 0, 0, 0, false, true, NavigationFont, clBlack},
    {&WalkthroughWindow::dYaziOku, "dYaziOku", true, {684, 78, 16, 6}, u"    ", u"Yazıyı oku", false, clSkyBlue, clWhite,
     blGlyphLeft, 6, 0, 0, false, true, DefaultFont, clBlack},
};

// Glyphs of the buttons, by resource name.
struct GlyphRow {
    GradientButton *WalkthroughWindow::*Member;
    const char16_t *Resource;
};

const GlyphRow Glyphs[] = {
    {&WalkthroughWindow::dSes, u"CL_MPPLAY"},
    {&WalkthroughWindow::dGeri, u"G_GERI"},
    {&WalkthroughWindow::dileri, u"G_ILERI"},
    {&WalkthroughWindow::dYurut, u"G_YURUT"},
};

// Images and labels inside Panel1, in stacking order (later ones lie above).
constexpr QRect AyetduaPlace{17, 44, 510, 233};
constexpr QRect AyetDuaLabelPlace{17, 43, 510, 234};
constexpr QRect ResimPlace{532, 89, 240, 323};
constexpr QRect TatbikPlace{1, 284, 528, 250};
constexpr QRect EkPlace{572, 425, 174, 104};
constexpr QRect FramePlace{0, 27, 798, 551};
constexpr QRect PanelPlace{9, 34, 778, 535};
constexpr QSize ClientSize{799, 580};

QLabel *MakeTextLabel(QWidget *parent, const char *name, QRect place, int pixelSize)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setGeometry(place);
    label->setFont(MakeFont({u"Tahoma", pixelSize, true, false}));
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    label->setTextFormat(Qt::PlainText);
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    SetTextColor(label, clBlue);
    return label;
}

} // namespace

WalkthroughWindow::WalkthroughWindow(QWidget *parent)
    : QDialog(parent)
    , mpSes(new RecitationPlayer(this))
    , WaitTimer(tmrBekle)
    , Recitations(*mpSes)
    , Walk(InstructionTexts(), WaitTimer, Recitations)
{
    setObjectName(QStringLiteral("frmG"));
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setFixedSize(ClientSize);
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
    FormCreate();
}

WalkthroughWindow::~WalkthroughWindow() = default;

void WalkthroughWindow::CreateControls()
{
    Shape11 = new FrameShape(clSkyBlue, 4, this);
    Shape11->setObjectName(QStringLiteral("Shape11"));
    Shape11->setGeometry(FramePlace);
    Panel1 = new QWidget(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setGeometry(PanelPlace);
    Panel1->setAutoFillBackground(true);

    // The images lie beneath the labels that write over them.
    iAyetdua = new CenteredImage(Panel1);
    iAyetdua->setObjectName(QStringLiteral("iAyetdua"));
    iAyetdua->setGeometry(AyetduaPlace);
    iResim = new CenteredImage(Panel1);
    iResim->setObjectName(QStringLiteral("iResim"));
    iResim->setGeometry(ResimPlace);
    iEk = new CenteredImage(Panel1);
    iEk->setObjectName(QStringLiteral("iEk"));
    iEk->setGeometry(EkPlace);
    lAyetDua = MakeTextLabel(Panel1, "lAyetDua", AyetDuaLabelPlace, 16);
    lTatbik = MakeTextLabel(Panel1, "lTatbik", TatbikPlace, 13);

    for (const ButtonRow &row : Buttons) {
        auto *button = new GradientButton(row.InPanel ? Panel1 : this);
        this->*row.Member = button;
        button->setObjectName(QLatin1String(row.Name));
        button->setGeometry(row.Place);
        button->setText(QString::fromUtf16(row.Caption));
        // Only some hints show as tool tips; the others are kept where nothing shows them.
        if (row.ShowHint)
            button->setToolTip(QString::fromUtf16(row.Hint));
        else
            button->setStatusTip(QString::fromUtf16(row.Hint));
        button->setLightColor(row.Light);
        button->setShadowColor(row.Shadow);
        button->setGlyphLayout(row.Layout);
        button->setSpacing(row.Spacing);
        button->setBevelWidth(row.BevelWidth);
        button->setGroupIndex(row.GroupIndex);
        button->setWindowCaption(row.WindowCaption);
        button->setAllowAllUp(row.AllowAllUp);
        button->setVertical(true);
        button->setGrayedInactive(true);
        button->setFont(MakeFont(row.Font));
        button->setFontColor(row.FontColor);
        if (!row.WindowCaption)
            button->setCursor(Qt::PointingHandCursor);
    }
    for (const GlyphRow &row : Glyphs)
        (this->*row.Member)->setGlyph(LoadBitmapResource(QString::fromUtf16(row.Resource)));

    connect(dHakkinda, &QAbstractButton::clicked, this, &WalkthroughWindow::dHakkindaClick);
    connect(dKucult, &QAbstractButton::clicked, this, &WalkthroughWindow::dKucultClick);
    connect(dKapat, &QAbstractButton::clicked, this, &WalkthroughWindow::dKapatClick);
    connect(dBasaDon, &QAbstractButton::clicked, this, &WalkthroughWindow::dBasaDonClick);
    connect(dSureOku, &QAbstractButton::clicked, this, &WalkthroughWindow::dSureOkuClick);
    connect(dSes, &QAbstractButton::clicked, this, &WalkthroughWindow::dSesClick);
    connect(dGeri, &QAbstractButton::clicked, this, &WalkthroughWindow::dGeriClick);
    connect(dileri, &QAbstractButton::clicked, this, &WalkthroughWindow::dileriClick);
    connect(dYurut, &QAbstractButton::clicked, this, &WalkthroughWindow::dYurutClick);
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
        Walk.Choose(Globals().SelectedPart);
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
    const SharedGlobals &globals = Globals();
    Walk.Restart({globals.WomanMode, globals.SoundOn, globals.VarySuras},
                 static_cast<quint32>(QDateTime::currentMSecsSinceEpoch()));
}

void WalkthroughWindow::FormClose() { mpSes->Close(); }

void WalkthroughWindow::dileriClick() { Walk.Next(); }

void WalkthroughWindow::dGeriClick() { Walk.Previous(); }

void WalkthroughWindow::Render(const StepView &view, bool newStep)
{
    dBaslik->setText(view.Caption);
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
}

void WalkthroughWindow::dSureOkuClick() { Walk.ToggleReading(); }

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
