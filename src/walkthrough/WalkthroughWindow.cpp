#include "WalkthroughWindow.h"

#include "components/GradientButton.h"
#include "platform/WindowRegistry.h"
#include "platform/Content.h"
#include "platform/Desktop.h"
#include "platform/FontLook.h"
#include "platform/Globals.h"
#include "platform/MciRegistration.h"
#include "platform/Palette.h"
#include "platform/RecitationPlayer.h"
#include "platform/Resources.h"
#include "walkthrough/ImageControls.h"

#include <QAction>
#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QTextBlock>

#include <cmath>

namespace {

constexpr int InstructionLineCount = 80;
// The transliteration of text picture t is instruction line t + 37.
constexpr int TransliterationOffset = 37;
constexpr int FirstTransliterated = 13;
constexpr int LastTransliterated = 42;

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

// Images, labels and the memo inside Panel1, in stacking order (later ones lie above).
constexpr QRect AyetduaPlace{17, 44, 510, 233};
constexpr QRect AyetDuaLabelPlace{17, 43, 510, 234};
constexpr QRect ResimPlace{532, 89, 240, 323};
constexpr QRect TatbikPlace{1, 284, 528, 250};
constexpr QRect EkPlace{572, 425, 174, 104};
constexpr QRect YaziPlace{543, 66, 27, 27};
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

// The close-up picture shown beside a posture; 0 for none.
int ExtraPictureSlot(int posture)
{
    switch (posture) {
    case 1:
        return 2;
    case 3:
        return 4;
    case 7:
        return 58;
    case 8:
        return 56;
    case 44:
        return 55;
    case 47:
        return 57;
    default:
        return 0;
    }
}

} // namespace

WalkthroughWindow::WalkthroughWindow(QWidget *parent) : QDialog(parent), mpSes(new RecitationPlayer(this)), Plan(*this)
{
    setObjectName(QStringLiteral("frmG"));
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setFixedSize(ClientSize);
    setFont(MakeFont(DefaultFont));
    SetWhiteBackground(this);
    CreateControls();
    CreateActions();
    tmrBekle.setInterval(1);
    connect(&tmrBekle, &QTimer::timeout, this, &WalkthroughWindow::tmrBekleTimer);
    connect(mpSes, &RecitationPlayer::Notified, this, &WalkthroughWindow::mpSesNotify);
    connect(mpSes, &RecitationPlayer::Failed, this, &WalkthroughWindow::ShowMediaError);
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

    mYazi = new QPlainTextEdit(Panel1);
    mYazi->setObjectName(QStringLiteral("mYazi"));
    mYazi->setGeometry(YaziPlace);
    mYazi->setReadOnly(true);
    mYazi->setLineWrapMode(QPlainTextEdit::NoWrap);
    mYazi->setPlainText(ContentLines(QStringLiteral("instructions"), InstructionLineCount).join(u'\n'));
    mYazi->hide();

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
        button->setLayout(row.Layout);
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

QString WalkthroughWindow::InstructionLine(int n) const
{
    const QTextBlock block = mYazi->document()->findBlockByNumber(n);
    return block.isValid() ? block.text() : QString();
}

void WalkthroughWindow::showEvent(QShowEvent *e)
{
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
    Plan.Seed(static_cast<quint32>(QDateTime::currentMSecsSinceEpoch()));
    ShownPosture = 0;
    CurrentStep = 0;
    AutoRun = false;
    ReadingShown = false;
    tmrBekle.stop();
    tmrBekle.setInterval(1);
    lTatbik->clear();
    dSes->hide();
    iResim->clearPicture();
    iAyetdua->clearPicture();
    move(WindowRegistry::PlaceForGuide(parentWidget(), size()));
    SharedGlobals &globals = Globals();
    Pillars.ErkaniTanimla(globals.WomanMode);
    Plan.VaktinNamazlariniTanimla(globals.SelectedPart);
    if (AutoRun)
        return;
    Plan.ErkanSirasiniTanimla(globals.SelectedPart, globals.WomanMode, globals.VarySuras);
    iEk->clearPicture();
    StepForward(true);
}

void WalkthroughWindow::FormClose() { mpSes->Close(); }

void WalkthroughWindow::StopAutoRun()
{
    tmrBekle.stop();
    AutoRun = false;
}

void WalkthroughWindow::dileriClick() { StepForward(false); }

void WalkthroughWindow::dGeriClick() { StepBack(false); }

void WalkthroughWindow::StepForward(bool byWindow)
{
    if (AutoRun && !byWindow)
        StopAutoRun();
    if (CurrentStep >= Plan.StepTotal)
        return;
    ++CurrentStep;
    DisplayStep();
    const PrayerPillar &entry = Pillars[Plan.StepPillars[static_cast<std::size_t>(CurrentStep)]];
    if (Globals().SoundOn && !entry.Sound.isEmpty()) {
        if (AutoRun) {
            dSes->hide();
            dSesClick();
        } else {
            dSes->show();
        }
    } else {
        dSes->hide();
    }
}

void WalkthroughWindow::StepBack(bool byWindow)
{
    if (AutoRun && !byWindow) {
        // The first press during the run only stops it.
        StopAutoRun();
        return;
    }
    if (CurrentStep <= 1)
        return;
    --CurrentStep;
    DisplayStep();
    const PrayerPillar &entry = Pillars[Plan.StepPillars[static_cast<std::size_t>(CurrentStep)]];
    dSes->setVisible(Globals().SoundOn && !entry.Sound.isEmpty() && !AutoRun);
}

QString WalkthroughWindow::StepCaption() const
{
    const int pillar = Plan.StepPillars[static_cast<std::size_t>(CurrentStep)];
    const PrayerPillar &entry = Pillars[pillar];
    QString caption = Plan.PartName.left(Plan.PartName.size() - 2);
    if (pillar > PillarOpeningTakbir && pillar < PillarClosingPraise)
        caption += QStringLiteral(" (") + QString::number(Plan.StepRakahs[static_cast<std::size_t>(CurrentStep)])
                   + QStringLiteral(".rekat)");
    if (!entry.Name.isEmpty())
        caption += QStringLiteral(" - ") + entry.Name;
    if (Plan.StepTotal - CurrentStep < 10 && entry.Name == u"Ka'de")
        caption += QStringLiteral("-i Ahire");
    return caption;
}

void WalkthroughWindow::DisplayStep()
{
    const int pillar = Plan.StepPillars[static_cast<std::size_t>(CurrentStep)];
    PrayerPillar &entry = Pillars[pillar];
    ReadingShown = false;
    dBaslik->setText(StepCaption());
    lTatbik->setText(InstructionLine(entry.InstructionLine));
    // The texts reach the screen before the pictures are changed; repaint() paints without
    // handling any other input or timer event.
    repaint();
    if (ShownPosture != entry.Posture)
        iResim->setPicture(QPixmap::fromImage(Pictures.PrayerJpegs[static_cast<std::size_t>(entry.Posture)].Image()));
    ShownPosture = entry.Posture;
    if (pillar == PillarAdditionalSura)
        entry.TextPicture = Plan.PickSura();
    ShowTextPicture(entry.TextPicture);
    ShowExtraPicture(entry);
    if (pillar == PillarIntention)
        lAyetDua->setText(QStringLiteral("Niyet ettim Allah rızası için bugünün ") + Plan.PartName
                          + QStringLiteral(" kılmaya, döndüm Kıbleye"));
    else
        lAyetDua->clear();
}

void WalkthroughWindow::ShowTextPicture(int slot)
{
    if (slot < 1)
        iAyetdua->clearPicture();
    else
        iAyetdua->setPicture(Pictures.PrayerBitmaps[static_cast<std::size_t>(slot)].ForRatio(devicePixelRatioF()));
}

void WalkthroughWindow::ShowExtraPicture(const PrayerPillar &entry)
{
    if (Plan.StepPillars[static_cast<std::size_t>(CurrentStep)] >= PillarClosingPraise)
        return;
    const int slot = ExtraPictureSlot(entry.Posture);
    if (slot == 0)
        iEk->clearPicture();
    else
        iEk->setPicture(QPixmap::fromImage(Pictures.PrayerJpegs[static_cast<std::size_t>(slot)].Image()));
}

void WalkthroughWindow::dSureOkuClick()
{
    const int pillar = Plan.StepPillars[static_cast<std::size_t>(CurrentStep)];
    int textPicture = Pillars[pillar].TextPicture;
    if (textPicture < FirstTransliterated || textPicture > LastTransliterated)
        return;
    ReadingShown = !ReadingShown;
    if (ReadingShown) {
        iAyetdua->clearPicture();
        lAyetDua->setText(InstructionLine(textPicture + TransliterationOffset));
        return;
    }
    if (pillar == PillarAdditionalSura)
        textPicture = Plan.PickSura();
    lAyetDua->clear();
    ShowTextPicture(textPicture);
}

void WalkthroughWindow::dBasaDonClick()
{
    StopAutoRun();
    reject();
}

void WalkthroughWindow::KapatExecute()
{
    StopAutoRun();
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

QString WalkthroughWindow::SuraFile() const
{
    return QStringLiteral("SES/") + SuraSounds(Plan.PickSura()) + QStringLiteral(".mp3");
}

void WalkthroughWindow::dSesClick()
{
    const int pillar = Plan.StepPillars[static_cast<std::size_t>(CurrentStep)];
    const PrayerPillar &entry = Pillars[pillar];
    if (!(dSes->isVisibleTo(this) || AutoRun) || entry.Sound.isEmpty())
        return;
    mpSes->Close();
    mpSes->SetFileName(pillar == PillarAdditionalSura ? SuraFile() : entry.Sound);
    if (!mpSes->Open()) {
        ShowMediaError(mpSes->ErrorText());
        return;
    }
    mpSes->Play();
}

void WalkthroughWindow::dYurutClick()
{
    SharedGlobals &globals = Globals();
    if (AutoRun || !TimeTable(globals.SelectedPart).isEmpty())
        return;
    Plan.FillTimeParts(globals.SelectedPart.left(3));
    for (int i = 1; i <= Plan.TimePartCount; ++i)
        if (Plan.TimeParts[static_cast<std::size_t>(i)] == globals.SelectedPart)
            Plan.TimePartIndex = i;
    if (CurrentStep > 0)
        --CurrentStep;
    AutoRun = true;
    tmrBekle.stop();
    tmrBekle.start();
}

void WalkthroughWindow::tmrBekleTimer()
{
    if (CurrentStep >= Plan.StepTotal) {
        if (Plan.TimePartIndex >= Plan.TimePartCount) {
            StopAutoRun();
            return;
        }
        SharedGlobals &globals = Globals();
        ++Plan.TimePartIndex;
        globals.SelectedPart = Plan.TimeParts[static_cast<std::size_t>(Plan.TimePartIndex)];
        ShownPosture = 0;
        CurrentStep = 0;
        Plan.ErkanSirasiniTanimla(globals.SelectedPart, globals.WomanMode, globals.VarySuras);
    }
    const int next = Plan.StepPillars[static_cast<std::size_t>(CurrentStep + 1)];
    tmrBekle.setInterval(static_cast<int>(std::lround(Pillars[next].Duration * 1000)));
    tmrBekle.start();
    StepForward(true);
}

void WalkthroughWindow::mpSesNotify()
{
    // Only the end of the sura recitation of the step on screen ends that step early.
    if (mpSes->Mode() != RecitationPlayer::PlayerMode::Playing || !AutoRun
        || Plan.StepPillars[static_cast<std::size_t>(CurrentStep)] != PillarAdditionalSura
        || mpSes->FileName() != SuraFile())
        return;
    tmrBekle.stop();
    tmrBekleTimer();
    mpSes->SetNotify(true);
}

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
