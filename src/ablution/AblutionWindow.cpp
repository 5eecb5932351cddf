#include "AblutionWindow.h"

#include "components/GradientButton.h"
#include "platform/WindowRegistry.h"
#include "platform/Content.h"
#include "platform/Desktop.h"
#include "platform/FontLook.h"
#include "components/Frame.h"
#include "platform/Globals.h"
#include "platform/Palette.h"
#include "platform/Resources.h"
#include "platform/TColor.h"

#include <QAction>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>

namespace {

constexpr FontLook TitleFont{u"Arial", 20, true, true, clWhite};
constexpr FontLook HeadingFont{u"Tahoma", 17, true, false, clBlack};
constexpr FontLook ArrowFont{u"Times New Roman", 17, true, false, clWhite};
constexpr FontLook TextFont{u"Tahoma", 13, true, false, clBlue};

// Every gradient button of the window also has GrayedInactive and Vertical set. A hint is shown
// as a tooltip only where showHint is set; the others serve as the button's accessible name.
struct ButtonLayout {
    GradientButton *AblutionWindow::*control;
    const char *name;
    bool inPanel;
    QRect place;
    TColor light;
    TColor shadow;
    const char *caption;
    FontLook font;
    TButtonLayout layout = blGlyphTop;
    int spacing = 1;
    int groupIndex = 0;
    bool windowCaption = false;
    int bevelWidth = 1;
    const char *glyph = nullptr;
    bool allowAllUp = false;
    bool handCursor = false;
    const char *hint = nullptr;
    bool showHint = false;
};

const ButtonLayout Buttons[] = {
    {.control = &AblutionWindow::dBaslikA, .name = "dBaslikA", .inPanel = false, .place = {0, 0, 713, 27},
     .light = TitleLightColor, .shadow = TitleShadowColor, .caption = "VELOR ", .font = TitleFont,
     .layout = blGlyphRight, .spacing = 10, .groupIndex = 1, .windowCaption = true},
    {.control = &AblutionWindow::dHakkinda, .name = "dHakkinda", .inPanel = false, .place = {714, 0, 27, 27},
     .light = TitleLightColor, .shadow = clBlack, .caption = "?", .font = TitleFont,
     .layout = blGlyphRight, .spacing = 6, .handCursor = true, .hint = "Hakkında"},
    {.control = &AblutionWindow::dKucult, .name = "dKucult", .inPanel = false, .place = {742, 0, 27, 27},
     .light = TitleLightColor, .shadow = clBlack, .caption = "_", .font = TitleFont,
     .layout = blGlyphRight, .spacing = 6, .handCursor = true, .hint = "Küçült"},
    {.control = &AblutionWindow::dKapat, .name = "dKapat", .inPanel = false, .place = {770, 0, 27, 27},
     .light = TitleLightColor, .shadow = clBlack, .caption = "X", .font = TitleFont,
     .layout = blGlyphRight, .spacing = 5, .handCursor = true, .hint = "Kapat"},
    {.control = &AblutionWindow::dBaslik, .name = "dBaslik", .inPanel = true, .place = {4, 3, 670, 36},
     .light = clWhite, .shadow = clSkyBlue, .caption = "ABDEST", .font = HeadingFont,
     .layout = blGlyphRight, .spacing = 10, .groupIndex = 1, .windowCaption = true},
    {.control = &AblutionWindow::dBasaDon, .name = "dBasaDon", .inPanel = true, .place = {679, 3, 95, 36},
     .light = clWhite, .shadow = clSkyBlue, .caption = "«", .font = HeadingFont,
     .layout = blGlyphTop, .handCursor = true, .hint = "Geri (Alt+G)", .showHint = true},
    {.control = &AblutionWindow::dGeri, .name = "dGeri", .inPanel = true, .place = {681, 50, 47, 35},
     .light = clWhite, .shadow = clSkyBlue, .caption = "    ", .font = ArrowFont,
     .layout = blGlyphLeft, .spacing = 0, .bevelWidth = 0, .glyph = "A_GERI", .allowAllUp = true,
     .handCursor = true, .hint = "Geri (Page Up)", .showHint = true},
    {.control = &AblutionWindow::dileri, .name = "dileri", .inPanel = true, .place = {727, 50, 48, 35},
     .light = clWhite, .shadow = clSkyBlue, .caption = "     ", .font = ArrowFont,
     .layout = blGlyphLeft, .spacing = 0, .bevelWidth = 0, .glyph = "A_ILERI", .allowAllUp = true,
     .handCursor = true, .hint = "İleri (Page Dn)", .showHint = true},
};

constexpr QSize FormSize{799, 579};
constexpr QRect Shape11Place{0, 27, 798, 551}; // the sky-blue frame of the content area
constexpr int FrameWidth = 4;
constexpr QRect Panel1Place{9, 34, 776, 535};
constexpr QRect iResimPlace{5, 43, 676, 234};
constexpr QRect lTatbikPlace{9, 284, 768, 253};
constexpr QRect mGuslPlace{5, 565, 774, 510};
// On the full-ablution page the text moves up under the heading and ends with the panel, so
// that its last lines and the end of its scroll bar stay in sight.
constexpr int mGuslPageTop = 40;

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

AblutionWindow::AblutionWindow(QWidget *opener)
    : QDialog(opener, Qt::Dialog | Qt::FramelessWindowHint)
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
    setWindowTitle(QStringLiteral("frmV"));
    setFixedSize(FormSize);
    SetWhiteBackground(this);
    setFont(MakeFont({u"MS Sans Serif", 11, false, false, clBlack}));

    Panel1 = new QWidget(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setGeometry(Panel1Place);
    Panel1->setAutoFillBackground(true);

    iResim = new QLabel(Panel1);
    iResim->setObjectName(QStringLiteral("iResim"));
    iResim->setGeometry(iResimPlace);
    iResim->setAlignment(Qt::AlignCenter);

    lTatbik = new QLabel(Panel1);
    lTatbik->setObjectName(QStringLiteral("lTatbik"));
    lTatbik->setGeometry(lTatbikPlace);
    lTatbik->setAlignment(Qt::AlignCenter);
    lTatbik->setWordWrap(true);
    lTatbik->setFont(MakeFont(TextFont));
    SetTextColor(lTatbik, TextFont.color);

    for (const ButtonLayout &layout : Buttons) {
        auto *button = new GradientButton(layout.inPanel ? Panel1 : this);
        button->setObjectName(QString::fromUtf8(layout.name));
        button->setGeometry(layout.place);
        button->setLightColor(layout.light);
        button->setShadowColor(layout.shadow);
        button->setGrayedInactive(true);
        button->setVertical(true);
        button->setText(QString::fromUtf8(layout.caption));
        button->setFont(MakeFont(layout.font));
        button->setFontColor(layout.font.color);
        button->setGlyphLayout(layout.layout);
        button->setSpacing(layout.spacing);
        button->setGroupIndex(layout.groupIndex);
        button->setWindowCaption(layout.windowCaption);
        button->setBevelWidth(layout.bevelWidth);
        button->setAllowAllUp(layout.allowAllUp);
        if (layout.glyph)
            button->setGlyph(LoadBitmapResource(QString::fromUtf8(layout.glyph)));
        if (layout.handCursor)
            button->setCursor(Qt::PointingHandCursor);
        if (layout.hint) {
            const QString hint = QString::fromUtf8(layout.hint);
            button->setAccessibleName(hint);
            if (layout.showHint)
                button->setToolTip(hint);
        }
        this->*layout.control = button;
    }
    connect(dHakkinda, &QAbstractButton::clicked, this, &AblutionWindow::dHakkindaClick);
    connect(dKucult, &QAbstractButton::clicked, this, &AblutionWindow::dKucultClick);
    connect(dKapat, &QAbstractButton::clicked, this, &AblutionWindow::dKapatClick);
    connect(dBasaDon, &QAbstractButton::clicked, this, &AblutionWindow::dBasaDonClick);
    connect(dGeri, &QAbstractButton::clicked, this, &AblutionWindow::dGeriClick);
    connect(dileri, &QAbstractButton::clicked, this, &AblutionWindow::dileriClick);

    mGusl = MakeMemo(Panel1, "mGusl", mGuslPlace);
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
    if (Globals().SelectedPart == u"dGusl") {
        dBaslik->setText(QStringLiteral("GUSÜL (BOY) ABDESTİ"));
        mGusl->setGeometry(mGuslPlace.left(), mGuslPageTop, mGuslPlace.width(), Panel1Place.height() - mGuslPageTop);
        aileri->setEnabled(false);
        aGeri->setEnabled(false);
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
    if (picture.isNull())
        iResim->clear();
    else
        iResim->setPixmap(QPixmap::fromImage(picture));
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

void AblutionWindow::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    FillFrame(painter, Shape11Place, FrameWidth, clSkyBlue);
}
