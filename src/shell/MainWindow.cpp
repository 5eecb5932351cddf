#include "MainWindow.h"

#include "DragOutline.h"
#include "components/FormBuilder.h"
#include "guides/GuideOpener.h"
#include "Placement.h"
#include "RakatGrid.h"
#include "MainWindowLayout.h"
#include "MainWindowMetrics.h"
#include "Thumbnails.h"
#include "TimesDisplay.h"
#include "components/GradientButton.h"
#include "components/OutlinedLabel.h"
#include "platform/Content.h"
#include "platform/DataFolder.h"
#include "platform/Desktop.h"
#include "platform/Globals.h"
#include "platform/Palette.h"
#include "platform/WindowRegistry.h"
#include "recordings/RecitationLibrary.h"
#include "times/TodayTimes.h"

#include <algorithm>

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

#include <utility>

Q_LOGGING_CATEGORY(lcShell, "velor.shell", QtWarningMsg)

namespace {

struct ActionRow {
    MainKey key;
    const char16_t *name;
    const char16_t *category;
    void (MainWindow::*execute)();
};

// The action list, in its order; the keys that run each action are in MainKeys.
constexpr ActionRow actionRows[] = {
    {MainKey::aSbh, u"aSbh", u"Evkat", &MainWindow::dSabahClick},
    {MainKey::Kapat, u"Kapat", u"Window", &MainWindow::KapatExecute},
    {MainKey::ailkS, u"ailkS", u"Namazlar", &MainWindow::ailkSExecute},
    {MainKey::aF, u"aF", u"Namazlar", &MainWindow::aFExecute},
    {MainKey::aSonS, u"aSonS", u"Namazlar", &MainWindow::aSonSExecute},
    {MainKey::aV, u"aV", u"Namazlar", &MainWindow::aVExecute},
    {MainKey::aOgle, u"aOgle", u"Evkat", &MainWindow::aOgleExecute},
    {MainKey::aT, u"aT", u"Namazlar", &MainWindow::aTExecute},
    {MainKey::aGeri, u"aGeri", u"Tuslar", &MainWindow::dGeri1Click},
    {MainKey::aSesli, u"aSesli", u"Tuslar", &MainWindow::lSesliClick},
    {MainKey::aFSure, u"aFSure", u"Tuslar", &MainWindow::lFSureClick},
    {MainKey::aIkindi, u"aIkindi", u"Evkat", &MainWindow::dIkindiClick},
    {MainKey::aAksam, u"aAksam", u"Evkat", &MainWindow::dAksamClick},
    {MainKey::aYatsi, u"aYatsi", u"Evkat", &MainWindow::dYatsiClick},
    {MainKey::aGusul, u"aGusul", u"Evkat", &MainWindow::aGusulExecute},
    {MainKey::aAbdest, u"aAbdest", u"Evkat", &MainWindow::aAbdestExecute},
    {MainKey::aErkek, u"aErkek", u"Tuslar", &MainWindow::iEClick},
    {MainKey::aKadin, u"aKadin", u"Tuslar", &MainWindow::iKClick},
    {MainKey::aSesler, u"aSesler", u"Tuslar", &MainWindow::lSeslerClick},
    {MainKey::aVakitler, u"aVakitler", u"Tuslar", &MainWindow::lVakitlerClick},
};

QString Name(const char16_t *name) { return QString::fromUtf16(name); }

} // namespace

MainWindow::MainWindow(GuideOpener &guides, QWidget *parent) : MainWindow(guides, static_cast<TodayTimes *>(nullptr), parent) {}

MainWindow::MainWindow(GuideOpener &guides, TodayTimes &times, QWidget *parent) : MainWindow(guides, &times, parent) {}

MainWindow::MainWindow(GuideOpener &guides, TodayTimes *times, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint), Guides(guides),
      Times(times ? times
                  : new TodayTimes(ProvinceList::Shipped(), PlaceMemory(PlaceMemory::DefaultSettingsFile()),
                                   [] { return QDateTime::currentDateTime(); }, this))
{
    setObjectName(QStringLiteral("Tfrm"));
    setWindowTitle(QStringLiteral("VELOR"));
    setFixedSize(MainWindowMetrics::ClientSize);
    DecodeThumbnails();
    SetWhiteBackground(this);
    setFont(MakeFont({u"MS Sans Serif", 11}));
    CreateControls();
    CreateActions();
    ConnectHandlers();
    qApp->installEventFilter(this);

    tmrAcilis = new QTimer(this);
    tmrAcilis->setObjectName(QStringLiteral("tmrAcilis"));
    tmrAcilis->setInterval(MainWindowMetrics::OpeningDelayMs);
    connect(tmrAcilis, &QTimer::timeout, this, &MainWindow::tmrAcilisTimer);
    tmrAcilis->start();

    FormCreate();
}

MainWindow::~MainWindow()
{
    qApp->removeEventFilter(this);
    delete Outline;
}

void MainWindow::CreateControls()
{
    using namespace MainWindowMetrics;
    FormBuilder builder(this);

    pc = new QStackedWidget(this);
    pc->setObjectName(QStringLiteral("pc"));
    pc->setGeometry(PagesPlace);
    pc->setFocusPolicy(Qt::NoFocus);
    for (int i = 0; i < MainPageCount; ++i) {
        auto *page = new QWidget;
        page->setObjectName(QStringLiteral("ts%1").arg(i));
        SetWhiteBackground(page);
        pc->addWidget(page);
        builder.AddParent(page->objectName(), page);
        ts[static_cast<std::size_t>(i)] = page;
    }
    QWidget *home = ts[0];
    TimesLines = new TimesDisplay(*Times, ts, this);

    // The heading strip of the home page shows, but nothing in it reacts to the mouse.
    auto *panel3 = new QWidget(home);
    panel3->setObjectName(QStringLiteral("Panel3"));
    panel3->setGeometry(HeadingPlace);
    panel3->setAttribute(Qt::WA_TransparentForMouseEvents);
    builder.AddParent(panel3->objectName(), panel3);
    GradientButton *band = builder.Build(MainWindowLayout::HeadingBand());
    band->setAttribute(Qt::WA_TransparentForMouseEvents);
    // Only a background for the heading, which its labels say.
    band->setAccessibleRole(QAccessible::Border);

    iE = new PictureBox(home);
    iE->setObjectName(QStringLiteral("iE"));
    iE->setGeometry(ManThumbnailPlace);
    iE->setToolTip(QStringLiteral("Erkekler  (Alt+E)"));
    iK = new PictureBox(home);
    iK->setObjectName(QStringLiteral("iK"));
    iK->setGeometry(WomanThumbnailPlace);
    iK->setToolTip(QStringLiteral("Kadınlar (Alt+K)"));
    // The thumbnails are the choice itself; the radio marks above them say the same.
    for (auto [picture, radioName] : {std::pair{iE, u"Erkek"}, std::pair{iK, u"Kadın"}}) {
        picture->setAccessibleRole(QAccessible::RadioButton);
        picture->setAccessibleName(QString::fromUtf16(radioName));
    }

    const QFont radioFont = MakeFont({u"Tahoma", 27});
    rbE = new QRadioButton(QStringLiteral("&E"), home);
    rbE->setObjectName(QStringLiteral("rbE"));
    rbE->setGeometry(ManRadioPlace);
    rbE->setToolTip(QStringLiteral("Erkekler  (Alt+E)"));
    rbK = new QRadioButton(QStringLiteral("&K"), home);
    rbK->setObjectName(QStringLiteral("rbK"));
    rbK->setGeometry(WomanRadioPlace);
    rbK->setToolTip(QStringLiteral("Kadınlar (Alt+K)"));
    rbK->setFocusPolicy(Qt::ClickFocus);
    for (QRadioButton *radio : {rbE, rbK}) {
        radio->setFont(radioFont);
        SetTextColor(radio, clNavy);
    }
    rbE->setAccessibleName(QStringLiteral("Erkek"));
    rbK->setAccessibleName(QStringLiteral("Kadın"));
    rbE->setChecked(true);
    iE->setAccessibleChecked(true);

    const QFont optionFont = MakeFont({u"Tahoma", 12, true});
    cbSesli = new QCheckBox(QStringLiteral(" Ses&li"), home);
    cbSesli->setObjectName(QStringLiteral("cbSesli"));
    cbSesli->setGeometry(SoundCheckPlace);
    cbFSure = new QCheckBox(QStringLiteral(" Sû&releri Değiştir"), home);
    cbFSure->setObjectName(QStringLiteral("cbFSure"));
    cbFSure->setGeometry(SurasCheckPlace);
    for (QCheckBox *box : {cbSesli, cbFSure}) {
        box->setFont(optionFont);
        SetTextColor(box, clSkyBlue);
        box->setChecked(true);
    }

    auto *panel1 = new QFrame(home);
    panel1->setObjectName(QStringLiteral("Panel1"));
    panel1->setGeometry(RakatPanelPlace);
    panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel1->setLineWidth(1);
    SetWhiteBackground(panel1);
    QPalette bevel = panel1->palette();
    bevel.setColor(QPalette::Light, ResolveColor(clBtnHighlight));
    bevel.setColor(QPalette::Dark, ResolveColor(clBtnShadow));
    panel1->setPalette(bevel);
    builder.AddParent(panel1->objectName(), panel1);

    builder.BuildAll(MainWindowLayout::Shapes());

    for (const MainWindowLayout::ContentLabelRow &row : MainWindowLayout::TextLabels()) {
        TextLabel *label = builder.Build(row.label);
        if (row.content) {
            label->setText(ContentText(Name(row.content)));
            if (row.label.place.width == 0)
                label->adjustSize();
        }
        if (label->parentWidget() != panel1)
            label->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    const std::vector<QWidget *> rakatTable = CreateRakatTable(panel1);

    for (const OutlinedLabelRow<MainWindow> &row : MainWindowLayout::HeadingLabels()) {
        OutlinedLabel *label = builder.Build(row);
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
        OutlinedLabels.push_back(label);
    }
    OutlinedLabels.front()->setAccessibleRole(QAccessible::Heading);
    for (const OutlinedLabelRow<MainWindow> &row : MainWindowLayout::OutlinedLabels()) {
        OutlinedLabel *label = builder.Build(row);
        // The labels that do nothing head their page's parts: "Vakti", "Kılınışı".
        if (!row.onClick)
            label->setAccessibleRole(QAccessible::Heading);
        OutlinedLabels.push_back(label);
    }

    builder.Build(MainWindowLayout::TitleBar());
    // The order Tab visits the controls in: the title bar, then each page as it is read.
    std::vector<QWidget *> readingOrder{dHakkinda, dKucult, dKapat};
    for (const GradientButtonRow<MainWindow> &row : MainWindowLayout::HoverButtons()) {
        GradientButton *button = builder.Build(row);
        readingOrder.push_back(button);
        connect(button, &GradientButton::mouseEnter, this, [this, button] { dSabahMouseEnter(button); });
        connect(button, &GradientButton::mouseLeave, this, [this, button] { dSabahMouseLeave(button); });
    }
    readingOrder.insert(readingOrder.end(), {rbE, iE, iK, cbSesli, lSesli, cbFSure, lFSure, lSesler, TimesLines->HomeLine()});
    readingOrder.insert(readingOrder.end(), rakatTable.begin(), rakatTable.end());

    std::vector<QWidget *> pageControls;
    for (const GradientButtonRow<MainWindow> &row : MainWindowLayout::PageButtons()) {
        GradientButton *button = builder.Build(row);
        if (button->isWindowCaption())
            button->setAccessibleRole(QAccessible::Heading);
        else
            pageControls.push_back(button);
    }
    for (const MainWindowLayout::PartButtonRow &row : MainWindowLayout::PartButtons()) {
        GradientButton *button = builder.Build(row.button);
        connect(button, &QAbstractButton::clicked, this, [this, part = Name(row.part)] { dv1sClick(part); });
        pageControls.push_back(button);
    }
    // Each prayer-time page is read from its back button down its part buttons to its text,
    // which MakePageTexts puts after them.
    for (std::size_t page = 1; page < ts.size(); ++page)
        for (QWidget *control : pageControls)
            if (control->parentWidget() == ts[page]) {
                readingOrder.push_back(control);
                LastPageControl[page] = control;
            }
    for (std::size_t i = 1; i < readingOrder.size(); ++i)
        setTabOrder(readingOrder[i - 1], readingOrder[i]);
}

// The rak'ah table: a label for each prayer time, which opens its page, and a count for each
// of its parts, which walks through that part; a dash stands where a time has no such part.
// Returns the controls that act, row by row.
std::vector<QWidget *> MainWindow::CreateRakatTable(QWidget *panel)
{
    std::vector<std::vector<QWidget *>> rows(RakatRows);
    const QFont rowFont = MakeFont({u"Times New Roman", 15, true});
    for (int row = 0; row < RakatRows; ++row) {
        const RakatRow &rowLabel = RakatRowLabels()[static_cast<std::size_t>(row)];
        auto *label = new TextLabel(panel);
        label->setObjectName(rowLabel.name);
        label->setFont(rowFont);
        label->setText(rowLabel.caption);
        label->move(MainWindowMetrics::RakatRowLabelLeft, RakatRowLabelTop(row));
        label->adjustSize();
        rows[static_cast<std::size_t>(row)].push_back(label);
        connect(label, &TextLabel::clicked, this, [this, click = rowLabel.click] { Run(click); });
        connect(label, &TextLabel::mouseEntered, this, [this, label] { lSbhMouseEnter(label); });
        connect(label, &TextLabel::mouseLeft, this, [this, label] { lSbhMouseLeave(label); });
    }
    const QFont cellFont = MakeFont({u"Tahoma", 15, true});
    for (const RakatCell &cell : RakatCells()) {
        auto *label = new TextLabel(panel);
        label->setObjectName(cell.name);
        label->setFont(cellFont);
        label->setText(cell.caption);
        label->move(RakatColumnLeft(cell.column), RakatRowTop(cell.row));
        label->adjustSize();
        label->setAccessibleName(cell.spoken);
        if (cell.IsDash())
            continue;
        connect(label, &TextLabel::clicked, this, [this, &cell] { lv1sClick(cell); });
        connect(label, &TextLabel::mouseEntered, this, [this, label] { lSbhMouseEnter(label); });
        connect(label, &TextLabel::mouseLeft, this, [this, label] { lSbhMouseLeave(label); });
        rows[static_cast<std::size_t>(cell.row)].push_back(label);
    }
    std::vector<QWidget *> acting;
    for (const std::vector<QWidget *> &row : rows)
        acting.insert(acting.end(), row.begin(), row.end());
    return acting;
}

void MainWindow::CreateActions()
{
    for (const ActionRow &row : actionRows) {
        auto *action = new QAction(this);
        action->setObjectName(Name(row.name));
        action->setProperty("category", Name(row.category));
        connect(action, &QAction::triggered, this, row.execute);
        Actions[static_cast<std::size_t>(row.key)] = action;
    }
}

void MainWindow::ConnectHandlers()
{
    connect(rbE, &QRadioButton::toggled, this, [this](bool checked) {
        if (checked)
            rbEClick();
    });
    connect(rbK, &QRadioButton::toggled, this, [this](bool checked) {
        if (checked)
            rbEClick();
    });
    connect(iE, &PictureBox::clicked, this, &MainWindow::iEClick);
    connect(iK, &PictureBox::clicked, this, &MainWindow::iKClick);
    connect(cbSesli, &QCheckBox::toggled, this, &MainWindow::cbSesliClick);
    connect(cbFSure, &QCheckBox::toggled, this, &MainWindow::cbFSureClick);

    connect(dBaslik, &GradientButton::mouseDown, this,
            [this](Qt::MouseButton pressed, Qt::KeyboardModifiers, QPoint at) { dBaslikMouseDown(pressed, at); });
    connect(dBaslik, &GradientButton::mouseMove, this,
            [this](Qt::MouseButtons, Qt::KeyboardModifiers, QPoint at) { dBaslikMouseMove(at); });
    connect(dBaslik, &GradientButton::mouseUp, this,
            [this](Qt::MouseButton released, Qt::KeyboardModifiers, QPoint at) { dBaslikMouseUp(released, at); });
}

MainPage MainWindow::ShownPage() const { return static_cast<MainPage>(pc->currentIndex()); }

// The texts are laid-out documents, the dearest controls of the window to make, and stand on
// pages that are hidden at the start; the window paints first without them.
void MainWindow::MakePageTexts()
{
    if (PageTextsMade)
        return;
    PageTextsMade = true;
    const QFont textFont = MakeFont({u"Tahoma", 12, true});
    for (const MainWindowLayout::RichEditRow &row : MainWindowLayout::RichEdits()) {
        const auto page = static_cast<std::size_t>(
            std::ranges::find(ts, Name(row.parent), &QWidget::objectName) - ts.begin());
        auto *edit = new QPlainTextEdit(ts.at(page));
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
        edit->setPlainText(ContentText(Name(row.content)));
        edit->setAccessibleName(Name(row.spoken));
        setTabOrder(LastPageControl.at(page), edit);
        edit->show();
    }
}

void MainWindow::ShowPage(MainPage page)
{
    if (page != MainPage::ts0)
        MakePageTexts();
    pc->setCurrentIndex(static_cast<int>(page));
    qCDebug(lcShell) << "page" << QStringLiteral("ts%1").arg(static_cast<int>(page));
}

QAction *MainWindow::Action(MainKey key) const
{
    const auto index = static_cast<std::size_t>(key);
    return index < Actions.size() ? Actions[index] : nullptr;
}

bool MainWindow::IsDragOutlineShown() const { return Outline && Outline->isVisible(); }

void MainWindow::FormCreate()
{
    SharedGlobals &globals = Globals();
    globals.WomanMode = false;
    globals.VarySuras = true;
    OfferSoundOption();
    ShowPage(MainPage::ts0);
    // The outlined labels only show text here; they keep the ordinary pointer.
    for (OutlinedLabel *label : OutlinedLabels)
        label->setCursor(Qt::ArrowCursor);
    DrawThumbnails();
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(MainWindowPlace(screen->geometry(), size()));
}

void MainWindow::OfferSoundOption()
{
    // The sound option is offered only while there is a recitation to play; shown again, it
    // keeps the choice the user made before.
    const bool present = RecitationLibrary::Standard().AnyPresent();
    cbSesli->setVisible(present);
    lSesli->setVisible(present);
    Globals().SoundOn = present && cbSesli->isChecked();
}

// Decoding the two photographs is pictures' work alone, done beside the making of the controls.
void MainWindow::DecodeThumbnails()
{
    using namespace MainWindowMetrics;
    Thumbnails = std::async(std::launch::async, [ratio = devicePixelRatioF(), data = DataFolder::OfThisProgram()] {
        return std::array{
            DrawThumbnail(data.Picture(QStringLiteral("tekbir")), ManThumbnailPlace.size(), ManThumbnailLeft, ratio),
            DrawThumbnail(data.Picture(QStringLiteral("k1")), WomanThumbnailPlace.size(), WomanThumbnailLeft, ratio)};
    });
}

void MainWindow::DrawThumbnails()
{
    // A photograph that cannot be read ends the step: the woman's is not shown without the man's.
    const auto [man, woman] = Thumbnails.get();
    if (man.isNull())
        return;
    iE->setPicture(man);
    if (!woman.isNull())
        iK->setPicture(woman);
}

void MainWindow::Run(NavHandler handler)
{
    const NavOutcome outcome = Navigate(handler, ShownPage());
    switch (outcome.kind) {
    case NavOutcome::Nothing:
        break;
    case NavOutcome::ShowPage:
        ShowPage(outcome.page);
        break;
    case NavOutcome::Walk:
        dv1sClick(outcome.part);
        break;
    case NavOutcome::Close:
        close();
        break;
    }
}

void MainWindow::dSabahClick() { Run(NavHandler::dSabahClick); }
void MainWindow::dOgleClick() { Run(NavHandler::dOgleClick); }
void MainWindow::aOgleExecute() { Run(NavHandler::dOgleClick); }
void MainWindow::dIkindiClick() { Run(NavHandler::dIkindiClick); }
void MainWindow::dAksamClick() { Run(NavHandler::dAksamClick); }
void MainWindow::dYatsiClick() { Run(NavHandler::dYatsiClick); }
void MainWindow::dGeri1Click() { Run(NavHandler::dGeri1Click); }
void MainWindow::KapatExecute() { Run(NavHandler::KapatExecute); }
void MainWindow::aTExecute() { Run(NavHandler::aTExecute); }
void MainWindow::aFExecute() { Run(NavHandler::aFExecute); }
void MainWindow::aSonSExecute() { Run(NavHandler::aSonSExecute); }
void MainWindow::ailkSExecute() { Run(NavHandler::ailkSExecute); }
void MainWindow::aVExecute() { Run(NavHandler::aVExecute); }

void MainWindow::dv1sClick(const QString &part)
{
    std::optional<WalkRequest> request = WalkRequestFromKey(part);
    if (!request)
        return;
    const SharedGlobals &globals = Globals();
    request->Options = {globals.WomanMode, globals.SoundOn, globals.VarySuras};
    qCDebug(lcShell) << "walkthrough" << part;
    Guides.OpenWalk(*request, this, {});
}

void MainWindow::lv1sClick(const RakatCell &cell) { dv1sClick(cell.part); }

void MainWindow::dAbdestClick(const QString &guide)
{
    const std::optional<AblutionGuide> chosen = AblutionGuideFromKey(guide);
    if (!chosen)
        return;
    qCDebug(lcShell) << "ablution" << guide;
    Guides.OpenAblution(*chosen, this, {});
}

void MainWindow::aAbdestExecute() { dAbdestClick(QStringLiteral("dAbdest")); }

void MainWindow::aGusulExecute() { dAbdestClick(QStringLiteral("dGusl")); }

void MainWindow::rbEClick()
{
    iE->setAccessibleChecked(rbE->isChecked());
    iK->setAccessibleChecked(rbK->isChecked());
    if (rbE->isChecked()) {
        shEK->move(MainWindowMetrics::ManMarkerLeft, shEK->y());
        Globals().WomanMode = false;
    } else {
        shEK->move(MainWindowMetrics::WomanMarkerLeft, shEK->y());
        Globals().WomanMode = true;
    }
}

void MainWindow::iEClick() { rbE->setChecked(true); }

void MainWindow::iKClick() { rbK->setChecked(true); }

void MainWindow::cbSesliClick() { Globals().SoundOn = cbSesli->isChecked(); }

void MainWindow::cbFSureClick() { Globals().VarySuras = cbFSure->isChecked(); }

void MainWindow::lSesliClick()
{
    // Without recitations the sound option is not offered, so it cannot be turned on either.
    if (cbSesli->isHidden())
        return;
    cbSesli->setChecked(!cbSesli->isChecked());
}

void MainWindow::lFSureClick() { cbFSure->setChecked(!cbFSure->isChecked()); }

void MainWindow::lSeslerClick()
{
    Guides.OpenRecordings(this, [this] { OfferSoundOption(); });
}

void MainWindow::lVakitlerClick() { TimesLines->lVakitlerClick(); }

void MainWindow::lSbhMouseEnter(TextLabel *Sender) { Sender->setFontColor(clBlue); }

void MainWindow::lSbhMouseLeave(TextLabel *Sender) { Sender->setFontColor(clBlack); }

void MainWindow::dSabahMouseEnter(GradientButton *Sender) { Sender->setFontColor(clBlue); }

void MainWindow::dSabahMouseLeave(GradientButton *Sender) { Sender->setFontColor(clBlack); }

void MainWindow::dBaslikMouseDown(Qt::MouseButton Button, QPoint At)
{
    if (Button != Qt::LeftButton)
        return;
    // Where the window system places windows itself, it moves the window along with the pointer.
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland")) && windowHandle()) {
        windowHandle()->startSystemMove();
        return;
    }
    DragGrabX = At.x();
    DragGrabY = At.y();
    DragFrame = frameGeometry();
    if (!Outline) {
        Outline = new DragOutline;
        Outline->Follow(this);
        connect(Outline, &DragOutline::lost, this, [this] { DragActive = false; });
    }
    Outline->ShowAt(DragFrame);
    DragActive = true;
}

void MainWindow::dBaslikMouseMove(QPoint At)
{
    if (!DragActive)
        return;
    DragFrame = frameGeometry().translated(At.x() - DragGrabX, At.y() - DragGrabY);
    Outline->ShowAt(DragFrame);
}

void MainWindow::dBaslikMouseUp(Qt::MouseButton Button, QPoint At)
{
    // Only a release that ends a drag begun on the strip moves the window.
    if (Button == Qt::LeftButton && IsDragOutlineShown()) {
        Outline->hide();
        move(pos() + QPoint(At.x() - DragGrabX, At.y() - DragGrabY));
    }
    DragActive = false;
}

void MainWindow::tmrAcilisTimer()
{
    tmrAcilis->stop();
    if (QWidget *splash = WindowRegistry::Splash()) {
        splash->hide();
        qCDebug(lcShell) << "splash hidden";
    }
    delete tmrAcilis;
    if (Globals().SoundOn)
        Guides.PrimeRecitation();
}

void MainWindow::dHakkindaClick() { Guides.OpenAbout(this, {}); }

void MainWindow::dKucultClick() { Desktop::MinimizeAll(); }

void MainWindow::dKapatClick() { close(); }

bool MainWindow::HandleKey(QEvent *event)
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

bool MainWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride) {
        const auto *widget = qobject_cast<QWidget *>(watched);
        // While a modal window of the program is open the main window's actions do not run.
        if (widget && widget->window() == this && !QApplication::activeModalWidget())
            return HandleKey(event);
    }
    return QWidget::eventFilter(watched, event);
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    event->accept();
    if (Outline)
        Outline->hide();
    emit closed();
}
