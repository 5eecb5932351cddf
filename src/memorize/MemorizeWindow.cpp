/*
 * Shows the memorizing window: a list of texts with their progress, and beside it the current part
 * with picture, reading, meaning and buttons. Buttons and keys both call methods of the
 * PracticeSession, which holds the state of the practice; its signals come back to ShowPart,
 * ShowLook, RefreshProgress and Tell, which bring the labels up to date. Choosing a row of the
 * list opens its text in the session. The list rows and Texts share one order, and the row number
 * is the link between them. Sound, pause timer and clock are either handed in or made by the
 * window itself as OwnSound.
 */
#include "MemorizeWindow.h"

#include "components/Accessibility.h"
#include "components/Frame.h"
#include "components/FormBuilder.h"
#include "components/GradientButton.h"
#include "components/KeyTable.h"
#include "components/StepAnnouncer.h"
#include "knowledge/PrayerPictures.h"
#include "platform/FontLook.h"
#include "platform/Palette.h"
#include "platform/RecitationPlayer.h"
#include "platform/Resources.h"
#include "walkthrough/WalkTimer.h"

#include <QElapsedTimer>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// Used twice: for the frame drawn in paintEvent and for the margins in BuildControls that keep the
// controls off it.
constexpr int FrameWidth = 4;
constexpr QSize WindowSize(790, 570);
// The fixed size of the picture label and also the limit above which ChooseRow shrinks a picture.
constexpr QSize PictureArea(440, 110);

// Leaves the window's keys to the window: the list would take Page Down, Space and the letters
// for itself.
class TableKeysPasser : public QObject {
public:
    // The filter is a child of the control and is deleted with it. It keeps only a reference to
    // the key table, which has to live as long as the filter.
    TableKeysPasser(QWidget &control, const KeyTable &keys) : QObject(&control), Keys(keys) { control.installEventFilter(this); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Returning true keeps the list from handling the key, and leaving the event ignored lets
        // Qt pass it on to the parent, where the window gets it. Keys without a row, such as the
        // arrows, still move in the list.
        if (event->type() == QEvent::KeyPress && Keys.RowFor(*static_cast<QKeyEvent *>(event))) {
            event->ignore();
            return true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    const KeyTable &Keys;
};

// G hides the reading further until nothing shows; then it shows it again.
QString LookButtonCaption(ReadingLook look)
{
    // The key has to stay in parentheses after a space: ShowReading cuts the caption at " (" to
    // get the accessible name.
    return look == ReadingLook::Hidden ? QStringLiteral("Göster (G)") : QStringLiteral("Gizle (G)");
}

} // namespace

// The program's own player, its pause timer and its clock, for the window that plays on the
// sound device.
struct MemorizeWindow::OwnSound {
    // Output refers to Player and Pause to PauseTimer, so each is declared after the member it
    // uses. The clock starts here and counts milliseconds from the making of the window.
    explicit OwnSound(SoundModule &sound) : Player(sound), Output(Player), Pause(PauseTimer) { Elapsed.start(); }

    RecitationPlayer Player;
    PlayerRecitationOutput Output;
    QTimer PauseTimer;
    EventLoopWalkTimer Pause;
    QElapsedTimer Elapsed;
};

// One row per session button: the member that receives it, its object name, its caption with the
// key in parentheses, its description and the session method it calls. BuildControls makes the
// buttons from these rows. The keys themselves are bound in BindKeys, so a changed key has to be
// changed in both places.
const MemorizeWindow::ButtonRow MemorizeWindow::Buttons[8] = {
    {&MemorizeWindow::PreviousButton, "dOnceki", u"Önceki (PgUp)", u"Önceki parçaya döner", &PracticeSession::PreviousPart},
    {&MemorizeWindow::NextButton, "dSonraki", u"Sonraki (PgDn)", u"Sonraki parçaya geçer", &PracticeSession::NextPart},
    {&MemorizeWindow::ListenButton, "dDinle", u"Dinle (Boşluk)", u"Parçayı dinletir", &PracticeSession::Listen},
    {&MemorizeWindow::RepeatButton, "dTekrar", u"Üç kez (R)", u"Parçayı üç kez dinletir; aradaki duraklamada siz söyleyin",
     &PracticeSession::Repeat},
    {&MemorizeWindow::HideButton, "dGizle", u"Gizle (G)", u"Okunuşu önce ilk harflerine indirir, sonra gizler, sonra yine gösterir",
     &PracticeSession::ToggleLook},
    {&MemorizeWindow::KnownButton, "dBildim", u"Bildim (B)", u"Parçayı bakmadan söylediniz: ileride tekrar sorulur",
     &PracticeSession::MarkKnown},
    {&MemorizeWindow::MissedButton, "dBilemedim", u"Bilemedim (Y)", u"Parçayı söyleyemediniz: yarın yine sorulur",
     &PracticeSession::MarkMissed},
    {&MemorizeWindow::FromStartButton, "dBastan", u"Baştan sona (S)", u"Metni baştan, parçaları gizli olarak söyletir",
     &PracticeSession::SayFromStart},
};

MemorizeWindow::MemorizeWindow(MemorizeSetup setup, SoundModule &sound, QWidget *parent)
    : MemorizeWindow(std::move(setup), std::make_unique<OwnSound>(sound), parent)
{
}

// The delegated constructor gets references into the OwnSound object and a pointer to its clock,
// while the object is still held by the parameter.
MemorizeWindow::MemorizeWindow(MemorizeSetup setup, std::unique_ptr<OwnSound> own, QWidget *parent)
    : MemorizeWindow(setup, own->Output, own->Pause, [elapsed = &own->Elapsed] { return elapsed->elapsed(); }, parent)
{
    // Only the ownership moves; the object stays at its address on the heap, so the references and
    // the clock pointer given to the session remain valid.
    Own = std::move(own);
    // Practice exists only after the delegated constructor has run, so the player is connected
    // here.
    connect(&Own->Player, &RecitationPlayer::Finished, Practice.get(), &PracticeSession::PlaybackEnded);
    connect(&Own->Player, &RecitationPlayer::Failed, Practice.get(), &PracticeSession::PlaybackFailed);
}

// Does the whole building of the window; the other constructors only supply the sound, the timer
// and the clock. The output and the pause timer are taken by reference and have to outlive the
// session that uses them.
MemorizeWindow::MemorizeWindow(MemorizeSetup setup, RecitationOutput &output, WalkTimer &pause, PracticeSession::Clock clock,
                               QWidget *parent)
    : QDialog(parent), Progress(Texts, setup.Settings, std::move(setup.Today)),
      Practice(std::make_unique<PracticeSession>(Progress, Meanings, PartSounds(setup.Library, setup.VerseCache), output, pause,
                                                 std::move(clock)))
{
    setObjectName(QStringLiteral("MemorizeWindow"));
    setWindowTitle(QStringLiteral("Ezber"));
    setAccessibleName(QStringLiteral("Ezber"));
    setFixedSize(WindowSize);
    SetWhiteBackground(this);
    setFont(MakeFont({u"Tahoma", 11}));
    // The order matters: BindKeys needs the list, RefreshProgress writes into rows that FillList
    // has added, and the session's signals are connected before a row is chosen, so that the first
    // text opened is also shown.
    BuildControls();
    BindKeys();
    FollowSession();
    FillList();
    RefreshProgress();
    // The first text due today, else the first not yet learned, else the first.
    int first = -1;
    for (int row = 0; row < Texts.Texts().size() && first < 0; ++row)
        if (Progress.IsDue(Texts.Texts()[row]))
            first = row;
    // Runs only while first is still -1, that is when no text is due.
    for (int row = 0; row < Texts.Texts().size() && first < 0; ++row)
        if (!Progress.IsLearned(Texts.Texts()[row]))
            first = row;
    // With nothing due and everything learned, first is -1 and row 0 is taken. Setting the row
    // calls ChooseRow, which opens the text.
    TextList->setCurrentRow(std::max(first, 0));
    TextList->setFocus(Qt::OtherFocusReason);
}

// Defined here because the unique_ptr needs the complete OwnSound to delete it.
MemorizeWindow::~MemorizeWindow() = default;

// Makes the controls first and lays them out afterwards, since the layouts and the tab order use
// the button members that the loop over Buttons fills.
void MemorizeWindow::BuildControls()
{
    TitleStrip = MakeTitleStrip(this, QStringLiteral("VELOR - Ezber"), QStringLiteral("Ezber"));

    auto *timesHeading = new QLabel(QStringLiteral("Kılabildiğiniz namazlar"), this);
    timesHeading->setObjectName(QStringLiteral("lHazirlik"));
    timesHeading->setFont(MakeFont({u"Tahoma", 12, true}));
    TimesLabel = new QLabel(this);
    TimesLabel->setObjectName(QStringLiteral("lVakitler"));
    TimesLabel->setTextFormat(Qt::PlainText);
    TimesLabel->setAccessibleDescription(QStringLiteral("Her vaktin namazı için gereken metinlerden ezberlenenler"));
    timesHeading->setBuddy(TimesLabel);

    TextList = new QListWidget(this);
    TextList->setObjectName(QStringLiteral("lbMetinler"));
    TextList->setAccessibleName(QStringLiteral("Metinler"));
    TextList->setAccessibleDescription(QStringLiteral("Namazın metinleri, öğrenilme sırasıyla; seçilen metin parça parça çalışılır"));
    TextList->setFixedWidth(300);
    TextList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Every way of changing the row, by mouse, arrow keys or ChooseText, arrives at ChooseRow
    // through this signal.
    connect(TextList, &QListWidget::currentRowChanged, this, &MemorizeWindow::ChooseRow);

    PartLabel = new QLabel(this);
    PartLabel->setObjectName(QStringLiteral("lParca"));
    PartLabel->setFont(MakeFont({u"Tahoma", 15, true}));
    PartLabel->setTextFormat(Qt::PlainText);
    TextPicture = new QLabel(this);
    TextPicture->setObjectName(QStringLiteral("iMetin"));
    TextPicture->setFixedSize(PictureArea);
    TextPicture->setAlignment(Qt::AlignCenter);
    PictureNote = new QLabel(this);
    PictureNote->setObjectName(QStringLiteral("lResimNotu"));
    PictureNote->setFont(MakeFont({u"Tahoma", 10}));
    SetTextColor(PictureNote, clGray);
    // The picture is always the whole text's: a part has none of its own.
    PictureNote->setText(QStringLiteral("Resim: metnin tamamı"));
    ReadingLabel = new QLabel(this);
    ReadingLabel->setObjectName(QStringLiteral("lOkunus"));
    ReadingLabel->setWordWrap(true);
    ReadingLabel->setFont(MakeFont({u"Tahoma", 24, true}));
    SetTextColor(ReadingLabel, clNavy);
    ReadingLabel->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    ReadingLabel->setMinimumHeight(120);
    ReadingLabel->setTextFormat(Qt::PlainText);
    MeaningLabel = new QLabel(this);
    MeaningLabel->setObjectName(QStringLiteral("lAnlam"));
    MeaningLabel->setWordWrap(true);
    MeaningLabel->setFont(MakeFont({u"Tahoma", 13}));
    MeaningLabel->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    MeaningLabel->setMinimumHeight(80);
    MeaningLabel->setTextFormat(Qt::PlainText);
    StatusLabel = new QLabel(QStringLiteral("Hazır."), this);
    StatusLabel->setObjectName(QStringLiteral("lDurum"));
    StatusLabel->setAccessibleDescription(QStringLiteral("Durum"));
    StatusLabel->setWordWrap(true);
    StatusLabel->setTextFormat(Qt::PlainText);
    SetTextColor(StatusLabel, clBlue);

    for (const ButtonRow &row : Buttons) {
        const QString caption = QString::fromUtf16(row.Caption);
        auto *button = new QPushButton(caption, this);
        button->setObjectName(QLatin1String(row.Name));
        // The part before " (" is the spoken name: "Önceki (PgUp)" gives "Önceki".
        button->setAccessibleName(caption.section(QStringLiteral(" ("), 0, 0));
        // The rest after " (" still has its closing parenthesis, so the pattern has none: "Önceki
        // parçaya döner" and "PgUp)" give "Önceki parçaya döner (PgUp)".
        button->setAccessibleDescription(QStringLiteral("%1 (%2").arg(QString::fromUtf16(row.Description), caption.section(QStringLiteral(" ("), 1)));
        button->setToolTip(button->accessibleDescription());
        // Buttons in a dialog are auto-default otherwise, and Enter in the list would press one of
        // them.
        button->setAutoDefault(false);
        // The method pointer is copied into the lambda because row is gone when the click comes.
        connect(button, &QPushButton::clicked, this, [this, press = row.Press] { (Practice.get()->*press)(); });
        this->*row.Member = button;
    }
    // Not a row of Buttons, as it acts on the dialog and not on the session.
    CloseButton = new QPushButton(QStringLiteral("Kapat (Esc)"), this);
    CloseButton->setObjectName(QStringLiteral("dKapat"));
    CloseButton->setAccessibleName(QStringLiteral("Kapat"));
    CloseButton->setAccessibleDescription(QStringLiteral("Pencereyi kapatır (Esc)"));
    CloseButton->setToolTip(CloseButton->accessibleDescription());
    CloseButton->setAutoDefault(false);
    connect(CloseButton, &QPushButton::clicked, this, &QDialog::reject);

    auto *left = new QVBoxLayout;
    left->addWidget(timesHeading);
    left->addWidget(TimesLabel);
    left->addSpacing(6);
    left->addWidget(TextList, 1);

    auto *steps = new QHBoxLayout;
    for (QPushButton *button : {PreviousButton, NextButton, ListenButton, RepeatButton, HideButton})
        steps->addWidget(button);
    auto *marks = new QHBoxLayout;
    for (QPushButton *button : {KnownButton, MissedButton, FromStartButton, CloseButton})
        marks->addWidget(button);

    auto *right = new QVBoxLayout;
    right->addWidget(PartLabel);
    right->addWidget(TextPicture, 0, Qt::AlignHCenter);
    right->addWidget(PictureNote, 0, Qt::AlignHCenter);
    right->addWidget(ReadingLabel, 1);
    right->addWidget(MeaningLabel);
    right->addWidget(StatusLabel);
    right->addLayout(steps);
    right->addLayout(marks);

    auto *body = new QHBoxLayout;
    // 4 for the frame and 8 of space make 12 at the sides and the bottom.
    body->setContentsMargins(FrameWidth + 8, 8, FrameWidth + 8, FrameWidth + 8);
    body->setSpacing(12);
    body->addLayout(left);
    body->addLayout(right, 1);

    auto *window = new QVBoxLayout(this);
    // No margins here, so that the title strip reaches the window's edges; the body brings its
    // own.
    window->setContentsMargins(0, 0, 0, 0);
    window->setSpacing(0);
    window->addWidget(TitleStrip);
    window->addLayout(body, 1);

    // What a screen reader says of each part, beneath the reading; it draws nothing.
    Announcer = new StepAnnouncer(this, QRect(270, 300, 480, 40), QStringLiteral("Parçalar"));
    Announcer->setObjectName(QStringLiteral("lbParcalar"));

    QWidget *order[] = {TextList,  PreviousButton, NextButton,     ListenButton,    RepeatButton,
                        HideButton, KnownButton,   MissedButton,   FromStartButton, CloseButton};
    // setTabOrder links two widgets at a time, so each is tied to the one before it, starting with
    // the pair 0 and 1.
    for (std::size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);
}

// Binds the keys named in the button captions to the same session methods the buttons call, and
// Escape to closing the dialog.
void MemorizeWindow::BindKeys()
{
    const auto run = [this](void (PracticeSession::*press)()) { return [this, press] { (Practice.get()->*press)(); }; };
    Keys = new KeyTable(this, {
                                  {QStringLiteral("aSonraki"), {Qt::Key_PageDown}, run(&PracticeSession::NextPart)},
                                  {QStringLiteral("aOnceki"), {Qt::Key_PageUp}, run(&PracticeSession::PreviousPart)},
                                  {QStringLiteral("aDinle"), {Qt::Key_Space}, run(&PracticeSession::Listen), true},
                                  {QStringLiteral("aTekrar"), {Qt::Key_R}, run(&PracticeSession::Repeat)},
                                  {QStringLiteral("aGizle"), {Qt::Key_G}, run(&PracticeSession::ToggleLook)},
                                  {QStringLiteral("aBildim"), {Qt::Key_B}, run(&PracticeSession::MarkKnown)},
                                  {QStringLiteral("aBilemedim"), {Qt::Key_Y}, run(&PracticeSession::MarkMissed)},
                                  {QStringLiteral("aBastan"), {Qt::Key_S}, run(&PracticeSession::SayFromStart)},
                                  {QStringLiteral("Kapat"), {Qt::Key_Escape}, [this] { reject(); }},
                              });
    // Made after the table, which it refers to. The list owns it, so the pointer is not kept.
    new TableKeysPasser(*TextList, *Keys);
}

void MemorizeWindow::FollowSession()
{
    connect(Practice.get(), &PracticeSession::PartChanged, this, &MemorizeWindow::ShowPart);
    connect(Practice.get(), &PracticeSession::LookChanged, this, &MemorizeWindow::ShowLook);
    connect(Practice.get(), &PracticeSession::ProgressChanged, this, &MemorizeWindow::RefreshProgress);
    connect(Practice.get(), &PracticeSession::Told, this, &MemorizeWindow::Tell);
}

// Adds the rows in the order of Texts, without sorting; RefreshProgress, ChooseText and ChooseRow
// use the row number as the index of the text.
void MemorizeWindow::FillList()
{
    for (const MemorizeText &text : Texts.Texts())
        TextList->addItem(text.Title());
}

// Rewrites the rows in place, so the selection stays and no text is opened again. Runs once at the
// start and then whenever the session reports changed progress.
void MemorizeWindow::RefreshProgress()
{
    for (int row = 0; row < Texts.Texts().size(); ++row) {
        const MemorizeText &text = Texts.Texts()[row];
        TextList->item(row)->setText(QStringLiteral("%1 — %2").arg(text.Title(), Progress.TextLine(text)));
    }
    QStringList times;
    for (int time = 0; time < PrayerTimeCount; ++time)
        times << Progress.TimeLine(static_cast<PrayerTime>(time));
    TimesLabel->setText(times.join(u'\n'));
    // The same lines on one line, parted by semicolons, for a screen reader.
    TimesLabel->setAccessibleName(times.join(QStringLiteral("; ")));
}

// Selects the text by its base name and lets the list's signal open it. An unknown name leaves the
// selection alone, and so does the name of the row already chosen, which is not opened anew.
void MemorizeWindow::ChooseText(const QString &name)
{
    for (int row = 0; row < Texts.Texts().size(); ++row)
        if (Texts.Texts()[row].Name == name)
            TextList->setCurrentRow(row);
}

void MemorizeWindow::ChooseRow(int row)
{
    // The list reports row -1 when it has no current row.
    if (row < 0 || row >= Texts.Texts().size())
        return;
    const MemorizeText &text = Texts.Texts()[row];
    const QImage picture = LoadBitmapResource(QLatin1String(PrayerPictureNames[std::size_t(text.Picture())]));
    QPixmap pixmap = QPixmap::fromImage(picture);
    // Pictures are only made smaller, keeping their proportions: one of 880 x 110 becomes 440 x
    // 55, while one that fits is shown at its own size.
    if (pixmap.width() > PictureArea.width() || pixmap.height() > PictureArea.height())
        pixmap = pixmap.scaled(PictureArea, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    TextPicture->setPixmap(pixmap);
    TextPicture->setAccessibleName(QStringLiteral("Metnin resmi: ") + text.Title());
    Practice->Open(text);
}

// Shows the part the session is at. A note replaces the status line and is spoken before the part;
// an empty one leaves the last status standing. The announcer stays silent only when the list has
// the focus, there is no note and the part is number 0, because the list has then just read out
// the title.
void MemorizeWindow::ShowPart(const QString &note)
{
    // The session has no text until the first one is opened.
    const MemorizeText *text = Practice->Text();
    if (!text)
        return;
    PartLabel->setText(QStringLiteral("%1 — %2").arg(text->Title(), Practice->PartLine()));
    MeaningLabel->setText(Practice->Meaning());
    MeaningLabel->setAccessibleDescription(QStringLiteral("Anlamı"));
    AnnounceChange(MeaningLabel);
    ShowReading();
    if (!note.isEmpty())
        StatusLabel->setText(note);
    // A text chosen in the list is heard there; a part reached by a key is said.
    if (!TextList->hasFocus() || !note.isEmpty() || Practice->Part() > 0)
        Announcer->Say(note.isEmpty() ? Practice->Spoken() : note + u' ' + Practice->Spoken());
}

void MemorizeWindow::ShowLook()
{
    ShowReading();
    Announcer->Say(Practice->Spoken());
}

// Shared by ShowPart and ShowLook, so the label and the hide button always follow the same look.
// Only Hidden changes the colour and the button's caption; with first letters showing, the button
// still says "Gizle (G)".
void MemorizeWindow::ShowReading()
{
    const ReadingLook look = Practice->Look();
    ReadingLabel->setText(look == ReadingLook::Hidden ? QStringLiteral("(okunuş gizli)") : Practice->ShownReading());
    SetTextColor(ReadingLabel, look == ReadingLook::Hidden ? clGray : clNavy);
    // The accessible name hides the reading too, otherwise a screen reader would give away what is
    // to be said by heart.
    ReadingLabel->setAccessibleName(look == ReadingLook::Hidden ? QStringLiteral("Okunuş gizli") : Practice->ShownReading());
    ReadingLabel->setAccessibleDescription(QStringLiteral("Okunuşu"));
    AnnounceChange(ReadingLabel);
    HideButton->setText(LookButtonCaption(look));
    HideButton->setAccessibleName(LookButtonCaption(look).section(QStringLiteral(" ("), 0, 0));
}

void MemorizeWindow::Tell(const QString &message)
{
    StatusLabel->setText(message);
    AnnounceChange(StatusLabel);
    Announcer->Say(message);
}

void MemorizeWindow::paintEvent(QPaintEvent *event)
{
    QDialog::paintEvent(event);
    QPainter painter(this);
    // The top edge is moved down by the height of the title strip, so the frame runs around the
    // body alone.
    FillFrame(painter, rect().adjusted(0, TitleStrip->height(), 0, 0), FrameWidth, clSkyBlue);
}

void MemorizeWindow::hideEvent(QHideEvent *event)
{
    // Closing by Escape or by the button goes through reject, which hides the dialog, so the
    // practice is stopped here for both.
    Practice->Stop();
    QDialog::hideEvent(event);
}
