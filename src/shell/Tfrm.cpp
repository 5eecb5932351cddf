/*
 * Builds the program's frameless main window and carries clicks and keys to what they set off. The
 * constructor makes the controls from layout tables and fixed positions, then connects them by
 * object name, so the controls must exist before the connections. Page buttons and most actions go
 * through Run, which asks Navigate for an outcome and then shows a page, starts a walkthrough or
 * closes the window. The mode, sound and sura choices and the selected part live in Globals(), and
 * the part is written there before a guide window is opened. Keys arrive through an event filter
 * on the whole application.
 */
#include "Tfrm.h"

#include "DragOutline.h"
#include "FormLayout.h"
#include "GuideWindows.h"
#include "Placement.h"
#include "RakatGrid.h"
#include "TfrmLayout.h"
#include "Thumbnails.h"
#include "components/GradientButton.h"
#include "components/OutlinedLabel.h"
#include "platform/Desktop.h"
#include "platform/Globals.h"
#include "platform/Palette.h"
#include "recordings/RecitationLibrary.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLoggingCategory>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScreen>
#include <QStackedWidget>
#include <QTimer>
#include <QWindow>

Q_LOGGING_CATEGORY(lcShell, "velor.shell", QtWarningMsg)

namespace {

// One action: the key that indexes it in Actions, its object name, its category property and the
// member function its trigger calls. Several rows name a click handler, so the key and the mouse
// take the same path.
struct ActionRow {
    MainKey key;
    const char16_t *name;
    const char16_t *category;
    void (Tfrm::*execute)();
};

// The action list, in its order; the keys that run each action are in MainKeys.
constexpr ActionRow actionRows[] = {
    {MainKey::aSbh, u"aSbh", u"Evkat", &Tfrm::dSabahClick},
    {MainKey::Kapat, u"Kapat", u"Window", &Tfrm::KapatExecute},
    {MainKey::ailkS, u"ailkS", u"Namazlar", &Tfrm::ailkSExecute},
    {MainKey::aF, u"aF", u"Namazlar", &Tfrm::aFExecute},
    {MainKey::aSonS, u"aSonS", u"Namazlar", &Tfrm::aSonSExecute},
    {MainKey::aV, u"aV", u"Namazlar", &Tfrm::aVExecute},
    {MainKey::aOgle, u"aOgle", u"Evkat", &Tfrm::aOgleExecute},
    {MainKey::aT, u"aT", u"Namazlar", &Tfrm::aTExecute},
    {MainKey::aGeri, u"aGeri", u"Tuslar", &Tfrm::dGeri1Click},
    {MainKey::aSesli, u"aSesli", u"Tuslar", &Tfrm::lSesliClick},
    {MainKey::aFSure, u"aFSure", u"Tuslar", &Tfrm::lFSureClick},
    {MainKey::aIkindi, u"aIkindi", u"Evkat", &Tfrm::dIkindiClick},
    {MainKey::aAksam, u"aAksam", u"Evkat", &Tfrm::dAksamClick},
    {MainKey::aYatsi, u"aYatsi", u"Evkat", &Tfrm::dYatsiClick},
    {MainKey::aGusul, u"aGusul", u"Evkat", &Tfrm::aGusulExecute},
    {MainKey::aAbdest, u"aAbdest", u"Evkat", &Tfrm::aAbdestExecute},
    {MainKey::aErkek, u"aErkek", u"Tuslar", &Tfrm::iEClick},
    {MainKey::aKadin, u"aKadin", u"Tuslar", &Tfrm::iKClick},
};

// Left edges that rbEClick gives to shEK. The first equals the left edge of iE, 26; the second
// lies 4 pixels right of the left edge of iK, 85.
constexpr int ManMarkerLeft = 26;
constexpr int WomanMarkerLeft = 89;

QString Name(const char16_t *name) { return QString::fromUtf16(name); }

} // namespace

Tfrm::Tfrm(GuideWindows &guides, QWidget *parent) : QWidget(parent, Qt::Window | Qt::FramelessWindowHint), Guides(guides)
{
    setObjectName(QStringLiteral("Tfrm"));
    setWindowTitle(QStringLiteral("VELOR"));
    setFixedSize(TfrmLayout::ClientSize);
    SetWhiteBackground(this);
    setFont(MakeFont({u"MS Sans Serif", 11}));
    CreateControls();
    CreateActions();
    ConnectHandlers();
    // The filter sits on the application because key events go to the focused child widget, where
    // an override on this window would see only what the child lets through.
    qApp->installEventFilter(this);

    tmrAcilis = new QTimer(this);
    tmrAcilis->setObjectName(QStringLiteral("tmrAcilis"));
    // The interval is two seconds, and tmrAcilisTimer stops the timer on its first timeout, so it
    // fires once.
    tmrAcilis->setInterval(2000);
    connect(tmrAcilis, &QTimer::timeout, this, &Tfrm::tmrAcilisTimer);
    tmrAcilis->start();

    // Runs last because it hides, fills and positions controls that the steps above have created.
    FormCreate();
}

// Outline is created without a parent, so Qt's parent and child clean-up does not reach it and it
// is deleted here. Deleting null is harmless when no drag ever took place.
Tfrm::~Tfrm()
{
    qApp->removeEventFilter(this);
    delete Outline;
}

void Tfrm::CreateControls()
{
    // Layout rows refer to their parent by name, so a container is registered with AddParent
    // before the rows that sit in it are built.
    FormBuilder builder(this);

    pc = new QStackedWidget(this);
    pc->setObjectName(QStringLiteral("pc"));
    pc->setGeometry(8, 31, 726, 502);
    pc->setFocusPolicy(Qt::NoFocus);
    for (int i = 0; i < MainPageCount; ++i) {
        auto *page = new QWidget;
        page->setObjectName(QStringLiteral("ts%1").arg(i));
        SetWhiteBackground(page);
        // addWidget makes the stack the page's parent, which then owns it. Adding the pages in
        // order keeps three ways of naming a page in step: stack index 0, the name ts0 and ts[0]
        // are the same widget.
        pc->addWidget(page);
        builder.AddParent(page->objectName(), page);
        ts[static_cast<std::size_t>(i)] = page;
    }
    QWidget *home = ts[0];

    // The heading strip of the home page shows, but nothing in it reacts to the mouse.
    auto *panel3 = new QWidget(home);
    panel3->setObjectName(QStringLiteral("Panel3"));
    panel3->setGeometry(0, 0, 761, 44);
    panel3->setAttribute(Qt::WA_TransparentForMouseEvents);
    builder.AddParent(panel3->objectName(), panel3);
    builder.Build(TfrmLayout::HeadingBand());

    iE = new TImage(home);
    iE->setObjectName(QStringLiteral("iE"));
    iE->setGeometry(26, 338, 57, 50);
    iE->setToolTip(QStringLiteral("Erkekler  (Alt+E)"));
    iK = new TImage(home);
    iK->setObjectName(QStringLiteral("iK"));
    iK->setGeometry(85, 338, 56, 50);
    iK->setToolTip(QStringLiteral("Kadınlar (Alt+K)"));

    const QFont radioFont = MakeFont({u"Tahoma", 27});
    rbE = new QRadioButton(QStringLiteral("&E"), home);
    rbE->setObjectName(QStringLiteral("rbE"));
    rbE->setGeometry(48, 314, 13, 18);
    rbE->setToolTip(QStringLiteral("Erkekler  (Alt+E)"));
    rbK = new QRadioButton(QStringLiteral("&K"), home);
    rbK->setObjectName(QStringLiteral("rbK"));
    rbK->setGeometry(106, 314, 13, 18);
    rbK->setToolTip(QStringLiteral("Kadınlar (Alt+K)"));
    rbK->setFocusPolicy(Qt::ClickFocus);
    for (QRadioButton *radio : {rbE, rbK}) {
        radio->setFont(radioFont);
        SetTextColor(radio, clNavy);
    }
    // Checked before ConnectHandlers runs, so no handler fires. FormCreate sets WomanMode to false
    // to match, and a different initial choice would need both places changed.
    rbE->setChecked(true);

    const QFont optionFont = MakeFont({u"Tahoma", 12, true});
    cbSesli = new QCheckBox(QStringLiteral(" Ses&li"), home);
    cbSesli->setObjectName(QStringLiteral("cbSesli"));
    cbSesli->setGeometry(9, 403, 18, 18);
    cbFSure = new QCheckBox(QStringLiteral(" Sû&releri Değiştir"), home);
    cbFSure->setObjectName(QStringLiteral("cbFSure"));
    cbFSure->setGeometry(9, 419, 18, 17);
    for (QCheckBox *box : {cbSesli, cbFSure}) {
        box->setFont(optionFont);
        SetTextColor(box, clSkyBlue);
        box->setChecked(true);
    }

    auto *panel1 = new QFrame(home);
    panel1->setObjectName(QStringLiteral("Panel1"));
    panel1->setGeometry(396, 308, 297, 176);
    panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel1->setLineWidth(1);
    SetWhiteBackground(panel1);
    // A raised panel draws its top and left edges in the Light colour and its bottom and right
    // edges in Dark, so these two palette entries decide how the bevel looks.
    QPalette bevel = panel1->palette();
    bevel.setColor(QPalette::Light, ResolveColor(clBtnHighlight));
    bevel.setColor(QPalette::Dark, ResolveColor(clBtnShadow));
    panel1->setPalette(bevel);
    builder.AddParent(panel1->objectName(), panel1);

    for (const ShapeRow &row : TfrmLayout::Shapes())
        builder.Build(row);
    // Shapes are created by the builder from rows, so the one that rbEClick moves is looked up by
    // name once the loop has made it.
    shEK = findChild<TShape *>(QStringLiteral("shEK"));

    for (const TextLabelRow &row : TfrmLayout::TextLabels()) {
        TLabel *label = builder.Build(row);
        // Labels outside Panel1 let the mouse through to whatever lies beneath them. Those inside
        // it keep receiving it.
        if (row.parent != std::u16string_view(u"Panel1"))
            label->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    const QFont rowFont = MakeFont({u"Times New Roman", 15, true});
    for (int row = 0; row < RakatRows; ++row) {
        const RakatRow &rowLabel = RakatRowLabels()[static_cast<std::size_t>(row)];
        auto *label = new TLabel(panel1);
        label->setObjectName(rowLabel.name);
        label->setFont(rowFont);
        label->setText(rowLabel.caption);
        label->move(13, RakatRowLabelTop(row));
        label->adjustSize();
    }
    const QFont cellFont = MakeFont({u"Tahoma", 15, true});
    for (const RakatCell &cell : RakatCells()) {
        auto *label = new TLabel(panel1);
        // Dash cells get no name, as nothing looks them up: ConnectHandlers skips them, so they
        // neither react to the pointer nor open a walkthrough.
        label->setObjectName(cell.IsDash() ? QString() : cell.name);
        label->setFont(cellFont);
        label->setText(cell.caption);
        label->move(RakatColumnLeft(cell.column), RakatRowTop(cell.row));
        label->adjustSize();
    }

    for (const OutlinedLabelRow &row : TfrmLayout::OutlinedLabels())
        builder.Build(row);
    lSesli = findChild<OutlinedLabel *>(QStringLiteral("lSesli"));
    lFSure = findChild<OutlinedLabel *>(QStringLiteral("lFSure"));

    const QFont textFont = MakeFont({u"Tahoma", 12, true});
    for (const TfrmLayout::RichEditRow &row : TfrmLayout::RichEdits()) {
        auto *edit = new QPlainTextEdit(builder.Parent(row.parent));
        edit->setObjectName(Name(row.name));
        edit->setGeometry(row.place.Rect());
        edit->setReadOnly(true);
        edit->setFrameShape(QFrame::NoFrame);
        edit->setLineWrapMode(QPlainTextEdit::NoWrap);
        edit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        edit->setVerticalScrollBarPolicy(row.bothScrollBars ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
        edit->setFont(textFont);
        SetTextColor(edit, clBlue);
        SetWhiteBackground(edit);
        // The object name doubles as the key to the text, so renaming a row also changes which
        // text is asked for.
        edit->setPlainText(ContentText(edit->objectName()));
    }

    for (const GradientButtonRow &row : TfrmLayout::GradientButtons())
        builder.Build(row);
    for (const GradientButtonRow &row : TfrmLayout::PartButtons())
        builder.Build(row);
    dBaslik = findChild<GradientButton *>(QStringLiteral("dBaslik"));

    for (QWidget *child : panel3->findChildren<QWidget *>())
        child->setAttribute(Qt::WA_TransparentForMouseEvents);
}

// The actions carry no shortcuts of their own. HandleKey matches the key press and triggers the
// action, so giving one a shortcut as well would open a second route to it.
void Tfrm::CreateActions()
{
    for (const ActionRow &row : actionRows) {
        auto *action = new QAction(this);
        action->setObjectName(Name(row.name));
        action->setProperty("category", Name(row.category));
        connect(action, &QAction::triggered, this, row.execute);
        // Stored by key rather than by row number, so rows may be reordered without affecting
        // Action.
        Actions[static_cast<std::size_t>(row.key)] = action;
    }
}

// Controls are found by their exact object name, including case, as in likindi. A name that
// matches nothing gives null, and connect then only prints a warning, so a renamed control still
// compiles but loses its handler.
void Tfrm::ConnectHandlers()
{
    const auto button = [this](const QString &name) { return findChild<GradientButton *>(name); };
    const auto label = [this](const QString &name) { return findChild<TLabel *>(name); };

    connect(button(QStringLiteral("dSabah")), &QAbstractButton::clicked, this, &Tfrm::dSabahClick);
    connect(button(QStringLiteral("dOgle")), &QAbstractButton::clicked, this, &Tfrm::dOgleClick);
    connect(button(QStringLiteral("dIkindi")), &QAbstractButton::clicked, this, &Tfrm::dIkindiClick);
    connect(button(QStringLiteral("dAksam")), &QAbstractButton::clicked, this, &Tfrm::dAksamClick);
    connect(button(QStringLiteral("dYatsi")), &QAbstractButton::clicked, this, &Tfrm::dYatsiClick);
    connect(label(QStringLiteral("lSbh")), &TLabel::clicked, this, &Tfrm::dSabahClick);
    connect(label(QStringLiteral("lOgle")), &TLabel::clicked, this, &Tfrm::dOgleClick);
    connect(label(QStringLiteral("likindi")), &TLabel::clicked, this, &Tfrm::dIkindiClick);
    connect(label(QStringLiteral("lAksam")), &TLabel::clicked, this, &Tfrm::dAksamClick);
    connect(label(QStringLiteral("lYatsi")), &TLabel::clicked, this, &Tfrm::dYatsiClick);
    // Numbering starts at 1 because the home page, 0, has no such button. All of them share one
    // handler, since Run passes Navigate the page being shown.
    for (int page = 1; page < MainPageCount; ++page)
        connect(button(QStringLiteral("dGeri%1").arg(page)), &QAbstractButton::clicked, this, &Tfrm::dGeri1Click);

    for (const GradientButtonRow &row : TfrmLayout::PartButtons()) {
        GradientButton *part = button(Name(row.name));
        // The handler needs to know which button was pressed, and clicked does not say, so the
        // lambda captures it. Passing this as context ends the connection when the window is
        // destroyed.
        connect(part, &QAbstractButton::clicked, this, [this, part] { dv1sClick(part); });
    }
    for (const RakatCell &cell : RakatCells()) {
        if (cell.IsDash())
            continue;
        TLabel *count = label(cell.name);
        connect(count, &TLabel::clicked, this, [this, count] { lv1sClick(count); });
    }
    for (const RakatRow &row : RakatRowLabels()) {
        TLabel *rowLabel = label(row.name);
        connect(rowLabel, &TLabel::mouseEntered, this, [this, rowLabel] { lSbhMouseEnter(rowLabel); });
        connect(rowLabel, &TLabel::mouseLeft, this, [this, rowLabel] { lSbhMouseLeave(rowLabel); });
    }
    for (const RakatCell &cell : RakatCells()) {
        if (cell.IsDash())
            continue;
        TLabel *count = label(cell.name);
        connect(count, &TLabel::mouseEntered, this, [this, count] { lSbhMouseEnter(count); });
        connect(count, &TLabel::mouseLeft, this, [this, count] { lSbhMouseLeave(count); });
    }
    for (const char16_t *name : TfrmLayout::HoverButtons()) {
        GradientButton *hover = button(Name(name));
        connect(hover, &GradientButton::mouseEnter, this, [this, hover] { dSabahMouseEnter(hover); });
        connect(hover, &GradientButton::mouseLeave, this, [this, hover] { dSabahMouseLeave(hover); });
    }
    for (const char16_t *name : {u"dAbdest", u"dGusl"}) {
        GradientButton *ablution = button(Name(name));
        connect(ablution, &QAbstractButton::clicked, this, [this, ablution] { dAbdestClick(ablution); });
    }

    // Switching between the two buttons emits toggled twice, once for the one going off and once
    // for the one going on. Acting only on the checked one runs rbEClick once for each change.
    connect(rbE, &QRadioButton::toggled, this, [this](bool checked) {
        if (checked)
            rbEClick();
    });
    connect(rbK, &QRadioButton::toggled, this, [this](bool checked) {
        if (checked)
            rbEClick();
    });
    connect(iE, &TImage::clicked, this, &Tfrm::iEClick);
    connect(iK, &TImage::clicked, this, &Tfrm::iKClick);
    connect(cbSesli, &QCheckBox::toggled, this, &Tfrm::cbSesliClick);
    connect(cbFSure, &QCheckBox::toggled, this, &Tfrm::cbFSureClick);
    connect(lSesli, &OutlinedLabel::clicked, this, &Tfrm::lSesliClick);
    connect(lFSure, &OutlinedLabel::clicked, this, &Tfrm::lFSureClick);

    connect(dBaslik, &GradientButton::mouseDown, this,
            [this](Qt::MouseButton pressed, Qt::KeyboardModifiers, QPoint at) { dBaslikMouseDown(pressed, at); });
    connect(dBaslik, &GradientButton::mouseMove, this,
            [this](Qt::MouseButtons, Qt::KeyboardModifiers, QPoint at) { dBaslikMouseMove(at); });
    connect(dBaslik, &GradientButton::mouseUp, this,
            [this](Qt::MouseButton released, Qt::KeyboardModifiers, QPoint at) { dBaslikMouseUp(released, at); });
    connect(button(QStringLiteral("dHakkinda")), &QAbstractButton::clicked, this, &Tfrm::dHakkindaClick);
    connect(button(QStringLiteral("dKucult")), &QAbstractButton::clicked, this, &Tfrm::dKucultClick);
    connect(button(QStringLiteral("dKapat")), &QAbstractButton::clicked, this, &Tfrm::dKapatClick);
}

// The cast relies on MainPage numbering the pages in the order CreateControls adds them to the
// stack.
MainPage Tfrm::ShownPage() const { return static_cast<MainPage>(pc->currentIndex()); }

void Tfrm::ShowPage(MainPage page)
{
    pc->setCurrentIndex(static_cast<int>(page));
    qCDebug(lcShell) << "page" << pc->currentWidget()->objectName();
}

// Gives null for a key beyond the array. The two radio mnemonics have no row in actionRows, so
// HandleKey deals with them before it comes here.
QAction *Tfrm::Action(MainKey key) const
{
    const auto index = static_cast<std::size_t>(key);
    return index < Actions.size() ? Actions[index] : nullptr;
}

// Outline is null until the first drag, so the pointer is tested before its visibility.
bool Tfrm::IsDragOutlineShown() const { return Outline && Outline->isVisible(); }

// Puts the shared choices into their starting state, in line with the checked controls, then shows
// the home page, loads the thumbnails and places the window.
void Tfrm::FormCreate()
{
    SharedGlobals &globals = Globals();
    globals.WomanMode = false;
    globals.SoundOn = true;
    globals.VarySuras = true;
    if (!RecitationLibrary::Standard().AnyPresent()) {
        // Hiding the box leaves it checked, so from here on SoundOn, not the box, tells whether
        // sound is on.
        globals.SoundOn = false;
        cbSesli->hide();
        lSesli->hide();
    }
    ShowPage(MainPage::ts0);
    // The outlined labels only show text here; they keep the ordinary pointer.
    for (const char16_t *name : TfrmLayout::OutlinedLabelNames())
        findChild<OutlinedLabel *>(Name(name))->setCursor(Qt::ArrowCursor);
    DrawThumbnails();
    // Uses the whole screen's geometry, not the part left free by task bars and docks.
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(MainWindowPlace(screen->geometry(), size()));
}

void Tfrm::DrawThumbnails()
{
    // A photograph that cannot be read ends the step: the woman's is not tried after the man's.
    const qreal ratio = devicePixelRatioF();
    // The ratio makes the image match the screen's pixels: for iE, 57 by 50, a ratio of 2 gives
    // 114 by 100 pixels, which TImage shows at 57 by 50 again.
    const QImage man = DrawThumbnail(QStringLiteral("res/tekbir.jpg"), iE->size(), ManThumbnailLeft, ratio);
    if (man.isNull())
        return;
    iE->setPicture(man);
    const QImage woman = DrawThumbnail(QStringLiteral("res/k1.jpg"), iK->size(), WomanThumbnailLeft, ratio);
    if (!woman.isNull())
        iK->setPicture(woman);
}

// The one place where navigation takes effect. Navigate decides from the handler and the current
// page, so the same button or key can lead to different results on different pages.
void Tfrm::Run(NavHandler handler)
{
    const NavOutcome outcome = Navigate(handler, ShownPage());
    switch (outcome.kind) {
    case NavOutcome::Nothing:
        break;
    case NavOutcome::ShowPage:
        ShowPage(outcome.page);
        break;
    case NavOutcome::Walk:
        WalkPart(outcome.part);
        break;
    case NavOutcome::Close:
        close();
        break;
    }
}

// Starts a part just as a click on its button would. If no button has that name, dv1sClick
// receives null and selects a single space.
void Tfrm::WalkPart(const QString &part) { dv1sClick(findChild<GradientButton *>(part)); }

void Tfrm::dSabahClick() { Run(NavHandler::dSabahClick); }
void Tfrm::dOgleClick() { Run(NavHandler::dOgleClick); }
void Tfrm::aOgleExecute() { Run(NavHandler::dOgleClick); }
void Tfrm::dIkindiClick() { Run(NavHandler::dIkindiClick); }
void Tfrm::dAksamClick() { Run(NavHandler::dAksamClick); }
void Tfrm::dYatsiClick() { Run(NavHandler::dYatsiClick); }
void Tfrm::dGeri1Click() { Run(NavHandler::dGeri1Click); }
void Tfrm::KapatExecute() { Run(NavHandler::KapatExecute); }
void Tfrm::aTExecute() { Run(NavHandler::aTExecute); }
void Tfrm::aFExecute() { Run(NavHandler::aFExecute); }
void Tfrm::aSonSExecute() { Run(NavHandler::aSonSExecute); }
void Tfrm::ailkSExecute() { Run(NavHandler::ailkSExecute); }
void Tfrm::aVExecute() { Run(NavHandler::aVExecute); }

// The part is stored in the globals before the guide window is asked to show, because the call
// itself passes only this window. A single space means that no button was given.
void Tfrm::dv1sClick(QObject *Sender)
{
    SharedGlobals &globals = Globals();
    globals.SelectedPart = QStringLiteral(" ");
    // Compares the exact class name, so a class derived from GradientButton would not count,
    // whereas a qobject_cast would accept it.
    if (Sender && qstrcmp(Sender->metaObject()->className(), "GradientButton") == 0)
        globals.SelectedPart = Sender->objectName();
    qCDebug(lcShell) << "walkthrough" << globals.SelectedPart;
    Guides.ShowWalkthrough(this);
}

// Turns a click on a count label into its part: the label's name finds the cell, and the cell
// names the button for WalkPart. A name that is not in the table does nothing.
void Tfrm::lv1sClick(QObject *Sender)
{
    for (const RakatCell &cell : RakatCells()) {
        if (!cell.IsDash() && Sender->objectName() == cell.name) {
            WalkPart(cell.PartButton());
            return;
        }
    }
}

// Follows the same steps as dv1sClick but opens the ablution guide, with the name of the pressed
// button telling which one was chosen.
void Tfrm::dAbdestClick(QObject *Sender)
{
    SharedGlobals &globals = Globals();
    globals.SelectedPart = QStringLiteral(" ");
    if (Sender && qstrcmp(Sender->metaObject()->className(), "GradientButton") == 0)
        globals.SelectedPart = Sender->objectName();
    qCDebug(lcShell) << "ablution" << globals.SelectedPart;
    Guides.ShowAblution(this);
}

void Tfrm::aAbdestExecute() { dAbdestClick(findChild<GradientButton *>(QStringLiteral("dAbdest"))); }

void Tfrm::aGusulExecute() { dAbdestClick(findChild<GradientButton *>(QStringLiteral("dGusl"))); }

// Serves both radio buttons. When rbK reports being switched on, Qt has already switched rbE off,
// so testing rbE alone is enough. Only the marker's left edge changes; its height on the page
// stays.
void Tfrm::rbEClick()
{
    if (rbE->isChecked()) {
        shEK->move(ManMarkerLeft, shEK->y());
        Globals().WomanMode = false;
    } else {
        shEK->move(WomanMarkerLeft, shEK->y());
        Globals().WomanMode = true;
    }
}

// Goes through the radio button so that the marker and WomanMode follow from its toggled signal.
// Clicking the picture of the mode already chosen emits nothing and changes nothing.
void Tfrm::iEClick() { rbE->setChecked(true); }

void Tfrm::iKClick() { rbK->setChecked(true); }

// The check box holds the choice and the global is a copy, refreshed on each toggle, whether it
// came from the box, its label or a key.
void Tfrm::cbSesliClick() { Globals().SoundOn = cbSesli->isChecked(); }

void Tfrm::cbFSureClick() { Globals().VarySuras = cbFSure->isChecked(); }

// Reached from the label and from the aSesli key. isHidden tells whether the box itself was
// hidden, not whether its page is in view, so the key also works while another page is shown.
void Tfrm::lSesliClick()
{
    // Without recitations the sound option is not offered, so it cannot be turned on either.
    if (cbSesli->isHidden())
        return;
    cbSesli->setChecked(!cbSesli->isChecked());
}

void Tfrm::lFSureClick() { cbFSure->setChecked(!cbFSure->isChecked()); }

void Tfrm::lSbhMouseEnter(QObject *Sender)
{
    // The cast gives null for a null sender or another class, and the call then does nothing.
    if (auto *label = qobject_cast<TLabel *>(Sender))
        label->setFontColor(clBlue);
}

void Tfrm::lSbhMouseLeave(QObject *Sender)
{
    if (auto *label = qobject_cast<TLabel *>(Sender))
        label->setFontColor(clBlack);
}

void Tfrm::dSabahMouseEnter(QObject *Sender)
{
    if (auto *button = qobject_cast<GradientButton *>(Sender))
        button->setFontColor(clBlue);
}

void Tfrm::dSabahMouseLeave(QObject *Sender)
{
    if (auto *button = qobject_cast<GradientButton *>(Sender))
        button->setFontColor(clBlack);
}

// Begins a drag that moves only an outline; the window itself stays put until the button is
// released. The grab point and the frame are recorded so later positions can be measured against
// them.
void Tfrm::dBaslikMouseDown(Qt::MouseButton Button, QPoint At)
{
    if (Button != Qt::LeftButton)
        return;
    // Where the window system places windows itself, it moves the window along with the pointer.
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland")) && windowHandle()) {
        // Returning before DragActive is set makes the move handler ignore what follows, and no
        // outline is shown.
        windowHandle()->startSystemMove();
        return;
    }
    DragGrabX = At.x();
    DragGrabY = At.y();
    DragFrame = frameGeometry();
    // Created at the first drag and reused for later ones.
    if (!Outline)
        Outline = new DragOutline;
    Outline->ShowAt(DragFrame);
    DragActive = true;
}

void Tfrm::dBaslikMouseMove(QPoint At)
{
    if (!DragActive)
        return;
    // The window does not move during the drag, so the distance from the grab point is the
    // pointer's whole travel, not a step since the last move. Grabbed at (100, 10) with the
    // pointer now at (130, 5), the outline stands 30 right of and 5 above the window's frame.
    DragFrame = frameGeometry().translated(At.x() - DragGrabX, At.y() - DragGrabY);
    Outline->ShowAt(DragFrame);
}

void Tfrm::dBaslikMouseUp(Qt::MouseButton Button, QPoint At)
{
    // Only a release that ends a drag begun on the strip moves the window.
    if (Button == Qt::LeftButton && IsDragOutlineShown()) {
        Outline->hide();
        // Applies the same offset as the outline, so the window lands where the outline last stood
        // if the pointer has not moved since.
        move(pos() + QPoint(At.x() - DragGrabX, At.y() - DragGrabY));
    }
    DragActive = false;
}

void Tfrm::tmrAcilisTimer()
{
    // Stopped first, so the splash is looked for only once.
    tmrAcilis->stop();
    for (QWidget *window : QApplication::topLevelWidgets()) {
        // This window holds no pointer to the splash, so it is searched for among the top-level
        // windows. Both name and title must match, and if none does, the rest still runs.
        if (window->objectName() == QLatin1String("TfrmA") && window->windowTitle() == QLatin1String("frmA")) {
            window->hide();
            qCDebug(lcShell) << "splash hidden";
            break;
        }
    }
    delete tmrAcilis;
    // Lets pending events, such as repaints after the splash is hidden, be handled before
    // recitation is primed. SoundOn is read after that, so a choice made since start-up counts.
    QCoreApplication::processEvents();
    if (Globals().SoundOn)
        Guides.PrimeRecitation();
}

void Tfrm::dHakkindaClick() { Guides.ShowAbout(this); }

void Tfrm::dKucultClick() { Desktop::MinimizeAll(); }

void Tfrm::dKapatClick() { close(); }

// Returns true when the key belongs to this window, which makes the filter swallow the event. The
// cast holds because eventFilter passes on only KeyPress and ShortcutOverride, both of which are
// QKeyEvents.
bool Tfrm::HandleKey(QEvent *event)
{
    const auto *key = static_cast<QKeyEvent *>(event);
    const std::optional<MainKey> found = KeyForEvent(key->key(), key->modifiers(), key->text());
    if (!found)
        return false;
    const bool mnemonic = *found == MainKey::rbEMnemonic || *found == MainKey::rbKMnemonic;
    // The radio buttons' mnemonics reach them only while they are shown.
    if (mnemonic && ShownPage() != MainPage::ts0)
        return false;
    // Claiming the key before the shortcut map sees it keeps a caption mnemonic on the same
    // key from acting a second time.
    event->accept();
    // Qt offers a key as ShortcutOverride first and, once that is accepted, sends it as KeyPress.
    // The action waits for the KeyPress, so it runs once; repeats from a held key are swallowed
    // without running it again.
    if (event->type() == QEvent::ShortcutOverride || key->isAutoRepeat())
        return true;
    if (*found == MainKey::rbEMnemonic)
        rbE->setChecked(true);
    else if (*found == MainKey::rbKMnemonic)
        rbK->setChecked(true);
    else
        Action(*found)->trigger();
    return true;
}

bool Tfrm::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride) {
        // An application filter sees events for every object, and a key passes through the native
        // window object before it reaches a widget. The cast drops the former, and the window test
        // drops widgets of other windows.
        const auto *widget = qobject_cast<QWidget *>(watched);
        // While a modal window of the program is open the main window's actions do not run.
        if (widget && widget->window() == this && !QApplication::activeModalWidget())
            return HandleKey(event);
    }
    return QWidget::eventFilter(watched, event);
}

void Tfrm::closeEvent(QCloseEvent *event)
{
    event->accept();
    // The selected part is forgotten on closing. The outline is a window of its own that would not
    // disappear with this one, so it is hidden too, before closed tells listeners.
    Globals().SelectedPart.clear();
    if (Outline)
        Outline->hide();
    emit closed();
}
