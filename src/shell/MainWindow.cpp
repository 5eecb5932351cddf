#include "MainWindow.h"

#include "DragOutline.h"
#include "MainWindowLayout.h"
#include "MainWindowMetrics.h"
#include "RakatGrid.h"
#include "ReviewLine.h"
#include "ScreenReaderRoles.h"
#include "Thumbnails.h"
#include "TimesDisplay.h"
#include "components/OpenOnce.h"
#include "help/GlossaryWindow.h"
#include "help/HelpOffer.h"
#include "help/HelpWindow.h"
#include "components/ClickDetector.h"
#include "components/FormBuilder.h"
#include "components/GradientButton.h"
#include "components/KeyTable.h"
#include "components/OutlinedLabel.h"
#include "guides/GuideOpener.h"
#include "platform/Content.h"
#include "platform/DataFolder.h"
#include "platform/Desktop.h"
#include "platform/Palette.h"
#include "platform/WindowPlacement.h"
#include "knowledge/RecitationLibrary.h"
#include "times/TodayTimes.h"

#include <algorithm>

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFrame>
#include <QLoggingCategory>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QRadioButton>
#include <QScreen>
#include <QStackedWidget>
#include <QTimer>
#include <QWindow>

#include <tuple>
#include <utility>

Q_LOGGING_CATEGORY(lcShell, "velor.shell", QtWarningMsg)

namespace {

QString Name(const char16_t *name) { return QString::fromUtf16(name); }

// Black text that turns blue while the pointer is over it.
void TurnBlueUnderThePointer(TextLabel *label)
{
    QObject::connect(label, &TextLabel::MouseEnter, label, [label] { label->SetFontColor(clBlue); });
    QObject::connect(label, &TextLabel::MouseLeave, label, [label] { label->SetFontColor(clBlack); });
}

// Runs a handler when the widget it watches is clicked, and leaves the widget as it is: static
// to a screen reader, no stop of Tab's.
class ClickWatcher : public QObject {
public:
    ClickWatcher(QWidget *watched, std::function<void()> onClick) : QObject(watched), OnClick(std::move(onClick))
    {
        watched->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
            Clicks.Press(*static_cast<QMouseEvent *>(event));
            break;
        case QEvent::MouseButtonDblClick:
            Clicks.DoublePress();
            break;
        case QEvent::MouseButtonRelease:
            if (Clicks.Release(*static_cast<QMouseEvent *>(event), static_cast<QWidget *>(watched)->rect()))
                OnClick();
            break;
        default:
            break;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    ClickDetector Clicks;
    std::function<void()> OnClick;
};

// A control a key acted on shows its focus ring, and what takes the focus after it shows one too;
// after a click nothing does.
Qt::FocusReason FocusReasonAfter(const AccessibleControl &control)
{
    return control.ShowsFocusRing() ? Qt::ShortcutFocusReason : Qt::OtherFocusReason;
}

QKeySequence Alt(Qt::Key key) { return QKeyCombination(Qt::AltModifier, key); }

QKeySequence Shift(Qt::Key key) { return QKeyCombination(Qt::ShiftModifier, key); }

// The keys of the window, as a Turkish Q keyboard types them: each control shows underlined the
// letter that Alt types among the keys that run it.
QList<QKeySequence> KeysOf(PageKey key)
{
    constexpr Qt::Key DottedI = static_cast<Qt::Key>(0x130);  // İ, i
    constexpr Qt::Key DotlessI = static_cast<Qt::Key>(0x131); // ı, where a layout names the key so
    switch (key) {
    case PageKey::Sabah: return {Qt::Key_S, Alt(Qt::Key_S)};
    case PageKey::Ogle:
        return {Qt::Key_Odiaeresis, Shift(Qt::Key_Odiaeresis), Qt::Key_O, Alt(Qt::Key_O), Alt(Qt::Key_Odiaeresis)};
    case PageKey::Ikindi:
        return {Qt::Key_I, DottedI, Shift(Qt::Key_I), Shift(DottedI), Alt(Qt::Key_I), Alt(DottedI), Alt(DotlessI)};
    case PageKey::Aksam: return {Qt::Key_A, Alt(Qt::Key_A)};
    case PageKey::Yatsi: return {Qt::Key_Y, Alt(Qt::Key_Y)};
    case PageKey::WholeTime: return {Qt::Key_T, Alt(Qt::Key_T)};
    case PageKey::Fard: return {Qt::Key_F, Alt(Qt::Key_F)};
    case PageKey::Witr: return {Qt::Key_V, Alt(Qt::Key_V)};
    case PageKey::Back: return {Qt::Key_Backspace};
    case PageKey::Escape: return {Qt::Key_Escape};
    }
    return {};
}

QList<QKeySequence> KeysOf(AblutionGuide guide)
{
    return guide == AblutionGuide::FullAblution ? QList<QKeySequence>{Qt::Key_G, Alt(Qt::Key_G)}
                                                : QList<QKeySequence>{Qt::Key_B, Alt(Qt::Key_B)};
}

QList<QKeySequence> SoundKeys() { return {Alt(Qt::Key_L)}; }
QList<QKeySequence> HelpKeys() { return {Qt::Key_H, Alt(Qt::Key_H)}; }
QList<QKeySequence> SurasKeys() { return {Alt(Qt::Key_R)}; }
QList<QKeySequence> ManKeys() { return {Alt(Qt::Key_E)}; }
QList<QKeySequence> WomanKeys() { return {Alt(Qt::Key_K)}; }
QList<QKeySequence> MemorizeKeys() { return {Qt::Key_Z, Alt(Qt::Key_Z)}; }

struct PageKeyName {
    PageKey Key;
    const char16_t *Name; // the key row's
};

constexpr PageKeyName PageKeyNames[] = {
    {PageKey::Sabah, u"aSbh"},    {PageKey::Ogle, u"aOgle"},   {PageKey::Ikindi, u"aIkindi"},
    {PageKey::Aksam, u"aAksam"},  {PageKey::Yatsi, u"aYatsi"}, {PageKey::WholeTime, u"aT"},
    {PageKey::Fard, u"aF"},       {PageKey::Witr, u"aV"},      {PageKey::Back, u"aGeri"},
    {PageKey::Escape, u"Kapat"},
};

// The keys of the page key that does, on `page`, what a control there does; none when no key
// does.
QList<QKeySequence> KeysDoing(const NavOutcome &outcome, MainPage page)
{
    for (const PageKeyName &named : PageKeyNames)
        if (Navigate(named.Key, page) == outcome)
            return KeysOf(named.Key);
    return {};
}

} // namespace

MainWindow::MainWindow(GuideOpener &guides, const DataFolder &dataFolder, RecitationLibrary recitations,
                       SettingsStore &settings, QWidget *parent)
    : MainWindow(guides, dataFolder, std::move(recitations), nullptr, &settings, parent)
{
}

MainWindow::MainWindow(GuideOpener &guides, const DataFolder &dataFolder, RecitationLibrary recitations, TodayTimes &times,
                       QWidget *parent)
    : MainWindow(guides, dataFolder, std::move(recitations), &times, nullptr, parent)
{
}

MainWindow::MainWindow(GuideOpener &guides, const DataFolder &dataFolder, RecitationLibrary recitations, TodayTimes *times,
                       SettingsStore *settings, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint), Guides(guides), Data(dataFolder),
      Recitations(std::move(recitations)),
      Times(times ? times
                  : new TodayTimes(ProvinceList::Shipped(), PlaceMemory(*settings),
                                   [] { return QDateTime::currentDateTime(); }, this))
{
    setObjectName(QStringLiteral("Tfrm"));
    setWindowTitle(QStringLiteral("VELOR"));
    setFixedSize(MainWindowMetrics::ClientSize);
    DecodeThumbnails();
    SetWhiteBackground(this);
    setFont(MakeFont({u"MS Sans Serif", 11}));
    BuildControls();
    if (settings)
        Review = new ReviewLine(*settings, [] { return QDate::currentDate(); }, HomePage, PageHeadings[0], this);
    BindKeys();
    ConnectHandlers();

    OpeningTimer = new QTimer(this);
    OpeningTimer->setObjectName(QStringLiteral("tmrAcilis"));
    OpeningTimer->setInterval(MainWindowMetrics::OpeningDelayMs);
    connect(OpeningTimer, &QTimer::timeout, this, &MainWindow::HideSplash);
    OpeningTimer->start();

    // Every start begins with the man's postures, sound on where there are recitations, and
    // varying suras.
    OfferSoundOption();
    OfferHelpOnce(settings);
    ShowPage(MainPage::Home);
    // The outlined labels only show text here; they keep the ordinary pointer.
    for (OutlinedLabel *label : OutlinedLabels)
        label->setCursor(Qt::ArrowCursor);
    DrawThumbnails();
    PlaceOnScreen();
}

MainWindow::~MainWindow() { delete Outline; }

void MainWindow::BuildControls()
{
    FormBuilder builder(this);
    BuildPages();
    TimesLines = new TimesDisplay(*Times, PageWidgets(), this);
    BuildHeading(builder);
    BuildChoice();
    BuildOptions();
    BuildRakatPanel();
    builder.BuildAll(MainWindowLayout::Shapes());
    const std::array<QStringList, MainPageCount> pageTexts = BuildLabels(builder);
    const std::vector<QWidget *> rakatTable = BuildRakatTable();
    for (const OutlinedLabelRow<MainWindow> &row : MainWindowLayout::HeadingLabels()) {
        OutlinedLabel *label = builder.Build(row);
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
        OutlinedLabels.push_back(label);
    }
    TitleLabel->SetAccessibleRole(QAccessible::Heading);
    PageHeadings[0] = TitleLabel;
    for (const OutlinedLabelRow<MainWindow> &row : MainWindowLayout::OutlinedLabels()) {
        OutlinedLabel *label = builder.Build(row);
        // The labels that do nothing head their page's parts: "Vakti", "Kılınışı".
        if (!row.OnClick)
            label->SetAccessibleRole(QAccessible::Heading);
        OutlinedLabels.push_back(label);
    }
    builder.Build(MainWindowLayout::TitleBar());
    const std::vector<QWidget *> pageControls = BuildPageButtons(builder);
    // What a page says beside its buttons is heard with its heading when the page opens: the
    // school the guide follows; when a prayer's time comes, and its rak'ahs.
    PageHeadings[0]->setAccessibleDescription(SchoolLabel->text().trimmed());
    for (std::size_t page = 1; page < PageHeadings.size(); ++page)
        PageHeadings[page]->setAccessibleDescription(pageTexts[page].join(u' '));

    // The order Tab visits the controls in: the title bar, then each page as it is read, from its
    // heading on. The headings take the focus only when their page opens, so that it is spoken;
    // Tab goes on from there.
    std::vector<QWidget *> readingOrder{AboutButton, MinimizeButton, CloseButton, PageHeadings[0]};
    for (QWidget *control : BuildHomeButtons(builder))
        readingOrder.push_back(control);
    builder.Build(MainWindowLayout::HelpButton());
    HelpButton->SetUnderlined(AltLetterIn(HelpButton->text(), HelpKeys()));
    readingOrder.push_back(HelpButton);
    BuildHelpOffer();
    readingOrder.push_back(HelpOfferClose);
    readingOrder.insert(readingOrder.end(), {ManPicture, WomanPicture, SoundLabel, SurasLabel, RecordingsLabel, MemorizeLabel});
    readingOrder.insert(readingOrder.end(), rakatTable.begin(), rakatTable.end());
    readingOrder.push_back(TimesLines->HomeLine());
    // Each prayer-time page is read from its title and back button down its part buttons to its
    // text, which BuildPageTexts puts after them.
    const std::array<QWidget *, MainPageCount> pages = PageWidgets();
    for (std::size_t page = 1; page < pages.size(); ++page) {
        readingOrder.push_back(PageHeadings[page]);
        for (QWidget *control : pageControls)
            if (control->parentWidget() == pages[page]) {
                readingOrder.push_back(control);
                LastPageControl[page] = control;
            }
    }
    // The headings stand in the focus chain, so that Tab goes on from one, but only an opening
    // page gives one the focus: they are no stops of Tab's.
    for (QWidget *heading : PageHeadings)
        heading->setFocusPolicy(Qt::ClickFocus);
    for (std::size_t i = 1; i < readingOrder.size(); ++i)
        setTabOrder(readingOrder[i - 1], readingOrder[i]);
    for (QWidget *heading : PageHeadings)
        heading->setFocusPolicy(Qt::NoFocus);
}

const std::array<QWidget *MainWindow::*, MainPageCount> MainWindow::PageMembers{
    &MainWindow::HomePage, &MainWindow::SabahPage, &MainWindow::OglePage,
    &MainWindow::IkindiPage, &MainWindow::AksamPage, &MainWindow::YatsiPage};

std::array<QWidget *, MainPageCount> MainWindow::PageWidgets() const
{
    std::array<QWidget *, MainPageCount> pages{};
    std::ranges::transform(PageMembers, pages.begin(), [this](QWidget *MainWindow::*member) { return this->*member; });
    return pages;
}

void MainWindow::BuildPages()
{
    Pages = new PageStack(this);
    Pages->setObjectName(QStringLiteral("pc"));
    Pages->setGeometry(MainWindowMetrics::PagesPlace);
    Pages->setFocusPolicy(Qt::NoFocus);
    for (std::size_t i = 0; i < PageMembers.size(); ++i) {
        auto *page = new QWidget;
        page->setObjectName(QStringLiteral("ts%1").arg(i));
        SetWhiteBackground(page);
        Pages->addWidget(page);
        this->*PageMembers[i] = page;
    }
}

// The heading strip of the home page shows, but nothing in it reacts to the mouse.
void MainWindow::BuildHeading(FormBuilder<MainWindow> &builder)
{
    HeadingStrip = new QWidget(HomePage);
    HeadingStrip->setObjectName(QStringLiteral("Panel3"));
    HeadingStrip->setGeometry(MainWindowMetrics::HeadingPlace);
    HeadingStrip->setAttribute(Qt::WA_TransparentForMouseEvents);
    GradientButton *band = builder.Build(MainWindowLayout::HeadingBand());
    band->setAttribute(Qt::WA_TransparentForMouseEvents);
    // Only a background for the heading, which its labels say.
    band->SetAccessibleRole(QAccessible::Border);
}

// The man's and the woman's thumbnails, which are the choice itself, and the radio marks above
// them, which say the same.
void MainWindow::BuildChoice()
{
    using namespace MainWindowMetrics;
    struct Choice {
        PictureBox *MainWindow::*Picture;
        ChoiceMark *MainWindow::*Radio;
        const char16_t *PictureName;
        const char16_t *RadioName;
        const char16_t *RadioCaption;
        QRect PicturePlace;
        QRect RadioPlace;
        const char16_t *Hint;
        const char16_t *Spoken;
    };
    const Choice choices[] = {
        {&MainWindow::ManPicture, &MainWindow::ManRadio, u"iE", u"rbE", u"E", ManThumbnailPlace, ManRadioPlace,
         u"Erkekler  (Alt+E)", u"Erkek"},
        {&MainWindow::WomanPicture, &MainWindow::WomanRadio, u"iK", u"rbK", u"K", WomanThumbnailPlace,
         WomanRadioPlace, u"Kadınlar (Alt+K)", u"Kadın"},
    };
    for (const Choice &choice : choices) {
        auto *picture = new PictureBox(HomePage);
        picture->setObjectName(Name(choice.PictureName));
        picture->setGeometry(choice.PicturePlace);
        picture->setToolTip(Name(choice.Hint));
        picture->SetAccessibleRole(QAccessible::RadioButton);
        picture->setAccessibleName(Name(choice.Spoken));
        this->*choice.Picture = picture;
    }
    const QFont radioFont = MakeFont({u"Tahoma", 27});
    for (const Choice &choice : choices) {
        auto *radio = new ChoiceMark(Name(choice.RadioCaption), HomePage);
        radio->setObjectName(Name(choice.RadioName));
        radio->setGeometry(choice.RadioPlace);
        radio->setToolTip(Name(choice.Hint));
        radio->setFont(radioFont);
        SetTextColor(radio, clNavy);
        radio->setAccessibleName(Name(choice.Spoken));
        this->*choice.Radio = radio;
    }
    ManRadio->setChecked(true);
    ManPicture->SetAccessibleChecked(true);
}

// The option check boxes show their box only; the outlined labels beside them show the text.
void MainWindow::BuildOptions()
{
    const QFont optionFont = MakeFont({u"Tahoma", 12, true});
    SoundCheck = new OptionBox(QStringLiteral(" Sesli"), HomePage);
    SoundCheck->setObjectName(QStringLiteral("cbSesli"));
    SoundCheck->setGeometry(MainWindowMetrics::SoundCheckPlace);
    SurasCheck = new OptionBox(QStringLiteral(" Sûreleri Değiştir"), HomePage);
    SurasCheck->setObjectName(QStringLiteral("cbFSure"));
    SurasCheck->setGeometry(MainWindowMetrics::SurasCheckPlace);
    for (QCheckBox *box : {SoundCheck, SurasCheck}) {
        box->setFont(optionFont);
        SetTextColor(box, clSkyBlue);
        box->setChecked(true);
    }
}

// The raised panel the rak'ah table stands on.
void MainWindow::BuildRakatPanel()
{
    auto *panel = new RakatPanel(HomePage);
    panel->setObjectName(QStringLiteral("Panel1"));
    panel->setAccessibleName(QStringLiteral("Rekât tablosu"));
    panel->setGeometry(MainWindowMetrics::RakatPanelPlace);
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setLineWidth(1);
    SetWhiteBackground(panel);
    QPalette bevel = panel->palette();
    bevel.setColor(QPalette::Light, ResolveColor(clBtnHighlight));
    bevel.setColor(QPalette::Dark, ResolveColor(clBtnShadow));
    panel->setPalette(bevel);
    RakatTablePanel = panel;
}

// The paragraphs, the table's headers and the pages' texts; only the table's own labels take
// the mouse.
// Returns the texts each prayer-time page shows beside its buttons, in reading order.
std::array<QStringList, MainPageCount> MainWindow::BuildLabels(FormBuilder<MainWindow> &builder)
{
    std::array<QStringList, MainPageCount> pageTexts;
    const std::array<QWidget *, MainPageCount> pages = PageWidgets();
    for (const MainWindowLayout::ContentLabelRow &row : MainWindowLayout::TextLabels()) {
        TextLabel *label = builder.Build(row.Label);
        if (row.Content) {
            label->setText(ContentText(Name(row.Content)));
            if (row.Label.Place.Width == 0)
                label->adjustSize();
        }
        if (label->parentWidget() != RakatTablePanel)
            label->setAttribute(Qt::WA_TransparentForMouseEvents);
        const auto page = std::ranges::find(pages, label->parentWidget());
        if (page != pages.begin() && page != pages.end())
            pageTexts[static_cast<std::size_t>(page - pages.begin())] << label->text();
        for (std::size_t i = 0; i < pages.size(); ++i)
            if (pages[i]->isAncestorOf(label))
                LabelTexts[i] << label->text();
    }
    return pageTexts;
}

// The rak'ah table: a label for each prayer time, which opens its page, and a count for each
// of its parts, which walks through that part; a dash stands where a time has no such part.
// Returns the counts, row by row. The row labels do for the mouse what the prayer-time buttons
// do; a screen reader reads them as the rows' names, and the keyboard reaches the buttons.
std::vector<QWidget *> MainWindow::BuildRakatTable()
{
    std::vector<QWidget *> counts;
    const QFont rowFont = MakeFont({u"Times New Roman", 15, true});
    for (const RakatRow &row : RakatRowLabels()) {
        auto *label = new TextLabel(RakatTablePanel);
        label->setObjectName(row.Name);
        label->setFont(rowFont);
        label->setText(row.Caption);
        label->move(MainWindowMetrics::RakatRowLabelLeft, RakatRowLabelTop(static_cast<int>(row.Time)));
        label->adjustSize();
        new ClickWatcher(label, [this, time = row.Time] { OpenPage(PageOf(time), Qt::OtherFocusReason); });
        TurnBlueUnderThePointer(label);
    }
    const QFont cellFont = MakeFont({u"Tahoma", 15, true});
    for (const RakatCell &cell : RakatCells()) {
        auto *label = new TextLabel(RakatTablePanel);
        label->setObjectName(cell.Name());
        label->setFont(cellFont);
        label->setText(cell.Caption);
        label->move(RakatColumnLeft(cell.Column), RakatRowTop(cell.Row));
        label->adjustSize();
        label->setAccessibleName(cell.Spoken);
        if (!cell.Part)
            continue;
        connect(label, &TextLabel::Clicked, this, [this, part = *cell.Part] { OpenPart(part); });
        TurnBlueUnderThePointer(label);
        counts.push_back(label);
    }
    return counts;
}

// The prayer-time and ablution buttons of the home page, in their reading order.
std::vector<QWidget *> MainWindow::BuildHomeButtons(FormBuilder<MainWindow> &builder)
{
    std::vector<QWidget *> made;
    for (const MainWindowLayout::HomeButtonRow &row : MainWindowLayout::HomeButtons()) {
        GradientButton *button = builder.Build(row.Button);
        if (const auto *guide = std::get_if<AblutionGuide>(&row.Opens)) {
            button->setObjectName(KeyOf(*guide));
            button->SetUnderlined(AltLetterIn(button->text(), KeysOf(*guide)));
        } else {
            const NavOutcome opens = PageOf(std::get<PrayerTime>(row.Opens));
            button->SetUnderlined(AltLetterIn(button->text(), KeysDoing(opens, MainPage::Home)));
        }
        const auto open = [this, button, opens = row.Opens] {
            if (const auto *time = std::get_if<PrayerTime>(&opens))
                OpenPage(PageOf(*time), FocusReasonAfter(*button));
            else
                OpenAblution(std::get<AblutionGuide>(opens));
        };
        connect(button, &QAbstractButton::clicked, this, open);
        connect(button, &GradientButton::MouseEnter, this, [button] { button->SetFontColor(clBlue); });
        connect(button, &GradientButton::MouseLeave, this, [button] { button->SetFontColor(clBlack); });
        made.push_back(button);
    }
    return made;
}

// The prayer-time pages' title bands, back buttons and part buttons; returns the ones that act.
std::vector<QWidget *> MainWindow::BuildPageButtons(FormBuilder<MainWindow> &builder)
{
    std::vector<QWidget *> acting;
    for (const GradientButtonRow<MainWindow> &row : MainWindowLayout::PageButtons()) {
        GradientButton *button = builder.Build(row);
        if (button->IsWindowCaption()) {
            button->SetAccessibleRole(QAccessible::Heading);
            const auto page = std::ranges::find(PageMembers, row.Parent);
            PageHeadings[static_cast<std::size_t>(page - PageMembers.begin())] = button;
            continue;
        }
        connect(button, &QAbstractButton::clicked, this, [this, button] { OpenPage(MainPage::Home, FocusReasonAfter(*button)); });
        acting.push_back(button);
    }
    for (const MainWindowLayout::PartButtonRow &row : MainWindowLayout::PartButtons()) {
        GradientButton *button = builder.Build(row.Button);
        button->setObjectName(std::visit([](auto walks) { return KeyOf(walks); }, row.Walks));
        const NavOutcome walks = std::visit([](auto what) { return NavOutcome(what); }, row.Walks);
        const auto page = static_cast<MainPage>(std::ranges::find(PageMembers, row.Button.Parent) - PageMembers.begin());
        button->SetUnderlined(AltLetterIn(button->text(), KeysDoing(walks, page)));
        connect(button, &QAbstractButton::clicked, this, [this, walks = row.Walks] { OpenWalk({walks, ChosenOptions()}); });
        acting.push_back(button);
    }
    return acting;
}

// The window's keys, as a Turkish Q keyboard types them. The radio buttons' Alt+E and Alt+K act
// only while the home page shows them.
void MainWindow::BindKeys()
{
    const auto choose = [this](void (MainWindow::*choice)()) {
        return [this, choice] {
            (this->*choice)();
            FocusChosenPicture();
        };
    };
    const auto onHomePage = [this] { return ShownPage() == MainPage::Home; };
    std::vector<KeyRow> rows;
    for (const PageKeyName &named : PageKeyNames)
        rows.push_back({Name(named.Name), KeysOf(named.Key), [this, key = named.Key] { RunPageKey(key); }});
    rows.insert(rows.end(), {
        {QStringLiteral("aSesli"), SoundKeys(), [this] { ToggleSound(); }},
        {QStringLiteral("aFSure"), SurasKeys(), [this] { ToggleVarySuras(); }},
        {QStringLiteral("aGusul"), KeysOf(AblutionGuide::FullAblution), [this] { OpenAblution(AblutionGuide::FullAblution); }},
        {QStringLiteral("aAbdest"), KeysOf(AblutionGuide::Ablution), [this] { OpenAblution(AblutionGuide::Ablution); }},
        {QStringLiteral("aErkek"), {Qt::Key_E}, choose(&MainWindow::ChooseMan)},
        {QStringLiteral("aKadin"), {Qt::Key_K}, choose(&MainWindow::ChooseWoman)},
        {QStringLiteral("aSesler"), {Qt::Key_M, Alt(Qt::Key_M)}, [this] { OpenRecordings(); }},
        {QStringLiteral("aVakitler"), {Qt::Key_N, Alt(Qt::Key_N)}, [this] { ChoosePlace(); }},
        {QStringLiteral("aSiradakiVakit"), {Qt::Key_D, Alt(Qt::Key_D)}, [this] { TimesLines->SayNextPrayer(); }},
        {QStringLiteral("aEzber"), MemorizeKeys(), [this] { OpenMemorize(); }},
        {QStringLiteral("rbE"), ManKeys(), choose(&MainWindow::ChooseMan), false, onHomePage},
        {QStringLiteral("rbK"), WomanKeys(), choose(&MainWindow::ChooseWoman), false, onHomePage},
        {QStringLiteral("dHakkinda"), {Qt::Key_F1, Qt::Key_Question}, [this] { OpenAbout(); }},
        {QStringLiteral("aYardim"), HelpKeys(), [this] { OpenHelp(); }},
        {QStringLiteral("aTerimler"), {Qt::Key_F2}, [this] { OpenGlossary(); }},
    });
    new KeyTable(this, std::move(rows));
    ManRadio->SetUnderlined(AltLetterIn(ManRadio->text(), ManKeys()));
    WomanRadio->SetUnderlined(AltLetterIn(WomanRadio->text(), WomanKeys()));
    MemorizeLabel->SetUnderlined(AltLetterIn(MemorizeLabel->text(), MemorizeKeys()));
    for (auto [label, box, keys] : {std::tuple{SoundLabel, SoundCheck, SoundKeys()}, std::tuple{SurasLabel, SurasCheck, SurasKeys()}}) {
        label->SetUnderlined(AltLetterIn(label->text(), keys));
        box->SetUnderlined(AltLetterIn(box->text(), keys));
    }
}

void MainWindow::ConnectHandlers()
{
    for (QRadioButton *radio : {ManRadio, WomanRadio})
        connect(radio, &QRadioButton::toggled, this, [this](bool checked) {
            if (checked)
                ShowChosenPostures();
        });
    // The option labels are what a screen reader hears of the options: check boxes in the state
    // of the boxes beside them.
    for (auto [box, label] : {std::pair{SoundCheck, SoundLabel}, std::pair{SurasCheck, SurasLabel}}) {
        label->SetAccessibleRole(QAccessible::CheckBox);
        label->SetAccessibleChecked(box->isChecked());
        connect(box, &QCheckBox::toggled, label, [label](bool on) { label->SetAccessibleChecked(on); });
    }
    connect(ManPicture, &PictureBox::Clicked, this, &MainWindow::ChooseMan);
    connect(WomanPicture, &PictureBox::Clicked, this, &MainWindow::ChooseWoman);
    connect(TitleStrip, &GradientButton::MouseDown, this,
            [this](Qt::MouseButton pressed, Qt::KeyboardModifiers, QPoint at) { StartDrag(pressed, at); });
    connect(TitleStrip, &GradientButton::MouseMove, this,
            [this](Qt::MouseButtons, Qt::KeyboardModifiers, QPoint at) { FollowDrag(at); });
    connect(TitleStrip, &GradientButton::MouseUp, this,
            [this](Qt::MouseButton released, Qt::KeyboardModifiers, QPoint at) { EndDrag(released, at); });
}

MainPage MainWindow::ShownPage() const { return static_cast<MainPage>(Pages->currentIndex()); }

// The texts are laid-out documents, the dearest controls of the window to make, and stand on
// pages that are hidden at the start; the window paints first without them.
void MainWindow::BuildPageTexts()
{
    if (PageTextsBuilt)
        return;
    PageTextsBuilt = true;
    const QFont textFont = MakeFont({u"Tahoma", 12, true});
    for (const MainWindowLayout::RichEditRow &row : MainWindowLayout::RichEdits()) {
        const auto page = static_cast<std::size_t>(std::ranges::find(PageMembers, row.Parent) - PageMembers.begin());
        auto *edit = new QPlainTextEdit(this->*row.Parent);
        edit->setObjectName(Name(row.Name));
        edit->setGeometry(row.Place.Rect());
        edit->setReadOnly(true);
        // Read line by line and word by word with the caret, as a document.
        edit->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        edit->setFrameShape(QFrame::NoFrame);
        // Each rak'ah's line wraps at word boundaries, so that it is read without scrolling sideways.
        edit->setLineWrapMode(QPlainTextEdit::WidgetWidth);
        edit->setWordWrapMode(QTextOption::WordWrap);
        edit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        edit->setVerticalScrollBarPolicy(row.BothScrollBars ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAsNeeded);
        edit->setFont(textFont);
        SetTextColor(edit, clBlue);
        SetWhiteBackground(edit);
        edit->setPlainText(ContentText(Name(row.Content)));
        edit->setAccessibleName(Name(row.Spoken));
        setTabOrder(LastPageControl.at(page), edit);
        PageTexts.at(page) = edit;
        edit->show();
    }
}

void MainWindow::ShowPage(MainPage page)
{
    if (page != MainPage::Home)
        BuildPageTexts();
    Pages->setCurrentIndex(static_cast<int>(page));
    // A page's text opens at its start, wherever it was left.
    if (QPlainTextEdit *text = PageTexts.at(static_cast<std::size_t>(page))) {
        text->moveCursor(QTextCursor::Start);
        text->verticalScrollBar()->setValue(0);
    }
    qCDebug(lcShell) << "page" << Pages->currentWidget()->objectName();
}

void MainWindow::SetSplash(QWidget *splash) { Splash = splash; }

bool MainWindow::IsDragOutlineShown() const { return Outline && Outline->isVisible(); }

void MainWindow::PlaceOnScreen()
{
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(MainWindowPlace(screen->geometry(), size()));
}

void MainWindow::OfferSoundOption()
{
    // The sound option is offered only while there is a recitation to play; shown again, it
    // keeps the choice the user made before.
    const bool present = Recitations.AnyPresent();
    SoundCheck->setVisible(present);
    SoundLabel->setVisible(present);
}

WalkOptions MainWindow::ChosenOptions() const
{
    return {WomanRadio->isChecked(), !SoundCheck->isHidden() && SoundCheck->isChecked(), SurasCheck->isChecked()};
}

// Decoding the two photographs is pictures' work alone, done beside the making of the controls.
void MainWindow::DecodeThumbnails()
{
    using namespace MainWindowMetrics;
    Thumbnails = std::async(std::launch::async, [ratio = devicePixelRatioF(), data = Data] {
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
    ManPicture->SetPicture(man);
    if (!woman.isNull())
        WomanPicture->SetPicture(woman);
}

void MainWindow::RunPageKey(PageKey key)
{
    const NavOutcome outcome = Navigate(key, ShownPage());
    if (const auto *page = std::get_if<MainPage>(&outcome))
        OpenPage(*page, Qt::ShortcutFocusReason);
    else if (const auto *part = std::get_if<PrayerPart>(&outcome))
        OpenPart(*part);
    else if (const auto *time = std::get_if<PrayerTime>(&outcome))
        OpenTime(*time);
    else if (std::holds_alternative<::EndProgram>(outcome))
        EndProgram();
}

// The page's heading takes the focus, which a screen reader speaks: the page changed.
void MainWindow::OpenPage(MainPage page, Qt::FocusReason reason)
{
    ShowPage(page);
    PageHeadings[static_cast<std::size_t>(page)]->setFocus(reason);
}

void MainWindow::OpenPart(PrayerPart part) { OpenWalk({part, ChosenOptions()}); }

void MainWindow::OpenTime(PrayerTime time) { OpenWalk({time, ChosenOptions()}); }

void MainWindow::OpenWalk(const WalkRequest &request)
{
    qCDebug(lcShell) << "walkthrough" << KeyOf(request);
    Guides.OpenWalk(request, this, {});
}

void MainWindow::OpenAblution(AblutionGuide guide)
{
    qCDebug(lcShell) << "ablution" << KeyOf(guide);
    Guides.OpenAblution(guide, this, {});
}

void MainWindow::OpenAbout() { Guides.OpenAbout(this, {}); }

// Afterwards the sound option follows the recitations there are now.
void MainWindow::OpenRecordings()
{
    Guides.OpenRecordings(this, [this] { OfferSoundOption(); });
}

void MainWindow::OpenHelp()
{
    DismissHelpOffer();
    OpenOnce(*new HelpWindow(this));
}

// The terms of the page shown come first: its texts as the page shows them.
void MainWindow::OpenGlossary()
{
    const std::size_t page = static_cast<std::size_t>(ShownPage());
    QString context = LabelTexts.at(page).join(u'\n') + u'\n';
    if (const QPlainTextEdit *text = PageTexts.at(page))
        context += text->toPlainText();
    OpenOnce(*new GlossaryWindow(Terms, context, this));
}

void MainWindow::BuildHelpOffer()
{
    using namespace MainWindowMetrics;
    HelpOfferLine = new TextLabel(HomePage);
    HelpOfferLine->setObjectName(QStringLiteral("lYardimOnerisi"));
    HelpOfferLine->setGeometry(HelpOfferPlace);
    HelpOfferLine->setWordWrap(true);
    HelpOfferLine->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    HelpOfferLine->setFont(MakeFont({u"Tahoma", 12, true}));
    HelpOfferLine->SetFontColor(clNavy);
    HelpOfferLine->setStyleSheet(
        QStringLiteral("background: #eaf4ff; border: 1px solid #87ceeb; padding: 4px 24px 4px 4px;"));
    HelpOfferLine->setText(QStringLiteral("İlk kez mi kullanıyorsunuz? Bir namazı nasıl öğreneceğinizi "
                                          "Yardım anlatır: H tuşuna ya da \"Yardım\" düğmesine basın."));
    HelpOfferLine->SetAccessibleRole(QAccessible::StaticText);
    HelpOfferClose = new GradientButton(HomePage);
    HelpOfferClose->setObjectName(QStringLiteral("dYardimKapat"));
    HelpOfferClose->setGeometry(HelpOfferClosePlace);
    HelpOfferClose->setText(QStringLiteral("×"));
    HelpOfferClose->setFont(MakeFont({u"Tahoma", 14, true}));
    HelpOfferClose->SetLightColor(clWhite);
    HelpOfferClose->SetShadowColor(clSkyBlue);
    HelpOfferClose->setToolTip(QStringLiteral("Bu öneriyi kapat"));
    HelpOfferClose->setAccessibleName(QStringLiteral("Yardım önerisini kapat"));
    connect(HelpOfferClose, &QAbstractButton::clicked, this, &MainWindow::DismissHelpOffer);
    HelpOfferLine->hide();
    HelpOfferClose->hide();
}

void MainWindow::OfferHelpOnce(SettingsStore *settings)
{
    if (!HelpOffer(settings).Make())
        return;
    HelpOfferLine->show();
    HelpOfferClose->show();
    AnnounceChange(HelpOfferLine);
}

void MainWindow::DismissHelpOffer()
{
    const bool focused = HelpOfferClose->hasFocus();
    HelpOfferLine->hide();
    HelpOfferClose->hide();
    if (focused)
        HelpButton->setFocus(Qt::TabFocusReason);
}

// Afterwards the home page says what is still due today.
void MainWindow::OpenMemorize()
{
    Guides.OpenMemorize(this, [this] {
        if (Review)
            Review->Refresh();
    });
}

void MainWindow::ChooseMan() { ManRadio->setChecked(true); }

void MainWindow::ChooseWoman() { WomanRadio->setChecked(true); }

// After a key chose, the chosen thumbnail takes the focus where it shows, so that the choice is
// spoken.
void MainWindow::FocusChosenPicture()
{
    if (ShownPage() == MainPage::Home)
        (WomanRadio->isChecked() ? WomanPicture : ManPicture)->setFocus(Qt::ShortcutFocusReason);
}

void MainWindow::ShowChosenPostures()
{
    const bool woman = WomanRadio->isChecked();
    ManPicture->SetAccessibleChecked(!woman);
    WomanPicture->SetAccessibleChecked(woman);
    ChoiceMarker->move(woman ? MainWindowMetrics::WomanMarkerLeft : MainWindowMetrics::ManMarkerLeft, ChoiceMarker->y());
}

void MainWindow::ToggleSound()
{
    // Without recitations the sound option is not offered, so it cannot be turned on either.
    if (SoundCheck->isHidden())
        return;
    SoundCheck->toggle();
}

void MainWindow::ToggleVarySuras() { SurasCheck->toggle(); }

void MainWindow::ChoosePlace() { TimesLines->ChoosePlace(); }

void MainWindow::StartDrag(Qt::MouseButton button, QPoint at)
{
    if (button != Qt::LeftButton)
        return;
    // Where the window system places windows itself, it moves the window along with the pointer.
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland")) && windowHandle()) {
        windowHandle()->startSystemMove();
        return;
    }
    DragGrabX = at.x();
    DragGrabY = at.y();
    DragFrame = frameGeometry();
    if (!Outline) {
        Outline = new DragOutline;
        Outline->Follow(this);
        connect(Outline, &DragOutline::Lost, this, [this] { DragActive = false; });
    }
    Outline->ShowAt(DragFrame);
    DragActive = true;
}

void MainWindow::FollowDrag(QPoint at)
{
    if (!DragActive)
        return;
    DragFrame = frameGeometry().translated(at.x() - DragGrabX, at.y() - DragGrabY);
    Outline->ShowAt(DragFrame);
}

void MainWindow::EndDrag(Qt::MouseButton button, QPoint at)
{
    // Only a release that ends a drag begun on the strip moves the window.
    if (button == Qt::LeftButton && IsDragOutlineShown()) {
        Outline->hide();
        move(pos() + QPoint(at.x() - DragGrabX, at.y() - DragGrabY));
    }
    DragActive = false;
}

// The opening timer ticks once: the splash goes, and the player is readied for the first
// recitation when sound is on.
void MainWindow::HideSplash()
{
    OpeningTimer->stop();
    if (Splash) {
        Splash->hide();
        qCDebug(lcShell) << "splash hidden";
    }
    delete OpeningTimer;
    // Without a window manager nothing else gives the window the keyboard.
    activateWindow();
    if (ChosenOptions().SoundOn)
        Guides.PrimeRecitation();
}

void MainWindow::MinimizeProgram() { Desktop::MinimizeProgram(); }

void MainWindow::EndProgram() { close(); }

void MainWindow::closeEvent(QCloseEvent *event)
{
    event->accept();
    if (Outline)
        Outline->hide();
    emit Closed();
}
