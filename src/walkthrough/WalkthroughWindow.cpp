/*
 * Shows the walk through a prayer one step at a time and turns clicks and keys into calls on Walk,
 * which holds the plan, the current step and the state of the run. Control comes back as signals:
 * a new step is drawn by ShowStep and then spoken by SayStep, while a change within the same step
 * is only redrawn. The player's signals go to Walk and not to the window, so the window learns of
 * sound trouble through Walk alone. The choice between picture, reading and meaning is split: Walk
 * keeps the reading, the window keeps MeaningOn. The controls must be built before the signals are
 * connected, and Start must be called to begin a walk.
 */
#include "WalkthroughWindow.h"

#include "components/Accessibility.h"
#include "components/FormBuilder.h"
#include "components/KeyTable.h"
#include "components/OpenOnce.h"
#include "platform/Desktop.h"
#include "platform/FontLook.h"
#include "platform/Palette.h"
#include "platform/PlaybackClock.h"
#include "platform/Resources.h"
#include "platform/RecitationPlayer.h"
#include "platform/WindowPlacement.h"
#include "knowledge/RecitationLibrary.h"
#include "walkthrough/SoundNotice.h"
#include "walkthrough/StepListDialog.h"
#include "walkthrough/StepPlace.h"
#include "walkthrough/WalkGlyphs.h"
#include "components/OpenOnce.h"
#include "help/GlossaryWindow.h"
#include "components/StepAnnouncer.h"
#include "walkthrough/WalkthroughMetrics.h"

#include <QDateTime>
#include <QGuiApplication>
#include <QMessageBox>
#include <QScrollArea>
#include <QScrollBar>

namespace {

namespace Metrics = WalkthroughMetrics;

constexpr FontLook ReadingToggleFont{u"Times New Roman", Metrics::ReadingToggleFontPixels, false, false, clWhite};
constexpr FontLook NavigationFont{u"Times New Roman", Metrics::NavigationFontPixels, true, false, clWhite};
constexpr FontLook RunFont{u"Times New Roman", Metrics::NavigationFontPixels, true, false, clBlack};
constexpr FontLook DefaultFont{u"MS Sans Serif", Metrics::DefaultFontPixels, false, false, clBlack};

// The small buttons are flat on the panel (no bevel) and spring back after each click.
constexpr GradientLook ReadingToggleLook{.Font = ReadingToggleFont, .Light = clWhite, .Shadow = clSkyBlue,
                                         .Layout = blGlyphTop, .Spacing = 2, .HandCursor = true, .BevelWidth = 0};
constexpr GradientLook ListenLook{.Font = NavigationFont, .Light = clSkyBlue, .Shadow = clWhite,
                                  .Layout = blGlyphLeft, .Spacing = 6, .HandCursor = true, .BevelWidth = 0};
constexpr GradientLook StepLook{.Font = NavigationFont, .Light = clWhite, .Shadow = clSkyBlue,
                                .Layout = blGlyphLeft, .Spacing = 0, .HandCursor = true, .BevelWidth = 0};
constexpr GradientLook RunLook{.Font = RunFont, .Light = clWhite, .Shadow = clSkyBlue, .Layout = blGlyphLeft,
                               .Spacing = 0, .HandCursor = true, .BevelWidth = 0};
constexpr GradientLook ReadTextLook{.Font = DefaultFont, .Light = clSkyBlue, .Shadow = clWhite,
                                   .Layout = blGlyphLeft, .Spacing = 6, .HandCursor = true, .BevelWidth = 0};

// BuildMeaningPlace takes its font, colour and alignment from here too, so a change alters both
// the text over the picture and the meaning.
constexpr TextLook TextPictureLabelLook{
    {u"Tahoma", Metrics::TextPictureLabelFontPixels, true, false, clBlue}, true, Qt::AlignCenter};
constexpr TextLook InstructionLook{
    {u"Tahoma", Metrics::InstructionFontPixels, true, false, clBlue}, true, Qt::AlignCenter};
constexpr TextLook CounterLook{{u"Tahoma", Metrics::PlaceFontPixels, true, false, clNavy}, false,
                               Qt::AlignRight | Qt::AlignVCenter};
constexpr TextLook EndLook{{u"Tahoma", Metrics::PlaceFontPixels, true, false, clGreen}, false, Qt::AlignCenter};
constexpr TextLook TimeLeftLook{{u"Tahoma", Metrics::PlaceFontPixels, false, false, clNavy}, false,
                                Qt::AlignLeft | Qt::AlignVCenter};
constexpr TextLook MissingVoiceLook{{u"Tahoma", Metrics::DefaultFontPixels, false, false, clMaroon}, true,
                                    Qt::AlignCenter};

// What the run button says and shows in each state of the run: its name, its hint.
struct RunLookOfState {
    // Given to the button as its accessible name, since its caption is blank.
    const char16_t *Name;
    // Used as the tool tip and as the accessible description, so the key in brackets is both shown
    // and read out.
    const char16_t *Hint;
};
// Same texts as the button gets in BuildControls, so it reads the same before the first change of
// run state as after a stop.
constexpr RunLookOfState RunStopped{u"Kendiliğinden yürüt", u"Yürüt (Y)"};
constexpr RunLookOfState RunRunning{u"Duraklat", u"Duraklat (Y)"};
constexpr RunLookOfState RunPaused{u"Sürdür", u"Sürdür (Y)"};

// A part titled "X" gives "X — VELOR"; with no part title the program's name stands alone, without
// the dash.
QString WindowTitle(const QString &partTitle)
{
    const QString program = QStringLiteral("VELOR");
    return partTitle.isEmpty() ? program : partTitle + QStringLiteral(" — ") + program;
}


// Keeps the low 32 bits of the millisecond clock, which wrap around about every 49.7 days. Two
// starts within the same millisecond get the same seed.
quint32 SeedFromClock() { return static_cast<quint32>(QDateTime::currentMSecsSinceEpoch()); }

} // namespace

// Fills in what the longer constructor leaves to its caller: a steady clock, an output opener made
// from the sound module, and the shipped meanings.
WalkthroughWindow::WalkthroughWindow(GuideOpener &guides, const DataFolder &dataFolder, RecitationLibrary library,
                                     SoundModule &sound, QWidget *parent)
    : WalkthroughWindow(guides, dataFolder, std::move(library), sound, new SteadyPlaybackClock, SoundDeviceOf(sound),
                        TextMeanings::Shipped(), parent)
{
}

// The members are initialised in the order the class declares them, and three of them depend on
// it. Library has to copy the argument before Walk moves it away, Player has to exist before
// Recitations dereferences it, and RunTimer has to be constructed before WaitTimer, whose
// constructor already calls a method on it.
WalkthroughWindow::WalkthroughWindow(GuideOpener &guides, const DataFolder &dataFolder, RecitationLibrary library,
                                     SoundModule &sound, PlaybackClock *clock, AudioOutputOpener openOutput,
                                     TextMeanings meanings, QWidget *parent)
    : QDialog(parent)
    , Guides(guides)
    , Library(library)
    , Player(new RecitationPlayer(clock, std::move(openOutput), sound, this))
    , RunTimer(this)
    , TimeLeftTimer(this)
    , WaitTimer(RunTimer)
    , Recitations(*Player)
    , Walk(InstructionTexts(), WaitTimer, std::move(library), Recitations)
    , Meanings(std::move(meanings))
{
    setObjectName(QStringLiteral("frmG"));
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setFixedSize(Metrics::ClientSize);
    setFont(MakeFont(DefaultFont));
    SetWhiteBackground(this);
    // Has to come before the connections below: SoundNoticeLine is created in there and serves as
    // a receiver.
    BuildControls();
    BindKeys();
    Player->setObjectName(QStringLiteral("mpSes"));
    RunTimer.setObjectName(QStringLiteral("tmrBekle"));
    // How a recitation ended, failed or was heard is reported to the walk, which decides what
    // follows from it.
    connect(Player, &RecitationPlayer::Finished, &Walk, &WalkSession::RecitationEnded);
    connect(Player, &RecitationPlayer::Failed, &Walk, &WalkSession::RecitationFailed);
    connect(Player, &RecitationPlayer::Heard, &Walk, &WalkSession::RecitationHeard);
    // Drawing comes before speaking, because SayStep looks at whether the meaning is on screen,
    // and ShowStep settles that.
    connect(&Walk, &WalkSession::StepShown, this, [this](const StepView &view) {
        ShowStep(view, true);
        SayStep(view);
    });
    // The step is still the same one, so it is redrawn without the early repaint and without being
    // spoken again.
    connect(&Walk, &WalkSession::ViewChanged, this, [this](const StepView &view) { ShowStep(view, false); });
    connect(&Walk, &WalkSession::PlaybackFailed, this, &WalkthroughWindow::ShowMediaError);
    // Connected ahead of SayUnheard. Slots run in the order of connection, so the notice is
    // already updated when its text is read out.
    connect(&Walk, &WalkSession::SoundUnheard, SoundNoticeLine, &SoundNotice::Show);
    connect(&Walk, &WalkSession::SoundUnheard, this, &WalkthroughWindow::SayUnheard);
    connect(&Walk, &WalkSession::EndReached, this, &WalkthroughWindow::SayEnd);
    connect(&Walk, &WalkSession::RunStateChanged, this, &WalkthroughWindow::ShowRunState);
    TimeLeftTimer.setObjectName(QStringLiteral("tmrKalan"));
    TimeLeftTimer.setInterval(Metrics::TimeLeftTickMs);
    connect(&TimeLeftTimer, &QTimer::timeout, this, &WalkthroughWindow::ShowTimeLeft);
    // Load runs once and its result is counted down, giving one beep for each picture it reports
    // missing: 3 gives three beeps, 0 gives none.
    for (int missing = PictureStore.Load(dataFolder); missing > 0; --missing)
        Desktop::Beep();
}

WalkthroughWindow::~WalkthroughWindow() = default;

// Builds the controls from tables whose member pointers tell the builder which field receives each
// widget. GuideChrome::Build has to run first, since it fills Panel, on which all the rows are
// placed. The order of building is also the order of stacking: siblings made later lie over
// earlier ones.
void WalkthroughWindow::BuildControls()
{
    using Window = WalkthroughWindow;
    // The images lie beneath the labels that write over them.
    constexpr PictureRow<Window> pictureRows[] = {
        {u"iAyetdua", &Window::Panel, Metrics::TextPicture, PictureBox::Centered, nullptr, &Window::TextPictureBox},
        {u"iResim", &Window::Panel, Metrics::Posture, PictureBox::Centered, nullptr, &Window::PosturePicture},
        {u"iEk", &Window::Panel, Metrics::CloseUp, PictureBox::Centered, nullptr, &Window::CloseUpPicture},
    };
    // The texts start out empty because ShowStep, ShowRunState and ShowTimeLeft supply them.
    constexpr TextLabelRow<Window> labelRows[] = {
        {u"lAyetDua", &Window::Panel, Metrics::TextPictureLabel, u"", &TextPictureLabelLook, &Window::TextPictureLabel},
        {u"lTatbik", &Window::Panel, Metrics::Instruction, u"", &InstructionLook, &Window::InstructionLabel},
        {u"lAdim", &Window::Panel, Metrics::Counter, u"", &CounterLook, &Window::CounterLabel},
        {u"lKalan", &Window::Panel, Metrics::TimeLeft, u"", &TimeLeftLook, &Window::TimeLeftLabel},
        {u"lTamam", &Window::Panel, Metrics::EndLine, u"", &EndLook, &Window::EndLabel},
        {u"lSesYok", &Window::Panel, Metrics::MissingVoice, u"", &MissingVoiceLook, &Window::MissingVoiceLabel},
    };
    // Of the hints, only those of the working buttons show as tool tips. The blank captions give
    // the glyph buttons their width of text.
    constexpr GradientButtonRow<Window> buttonRows[] = {
        {u"dSureOku", &Window::Panel, Metrics::ReadingToggle, u"o", u"Okunuşu (O)", &ReadingToggleLook,
         &Window::ReadingButton, &Window::ToggleReading},
        {u"dAnlam", &Window::Panel, Metrics::MeaningToggle, u"m", u"Anlamı (M)", &ReadingToggleLook, &Window::MeaningButton,
         &Window::ToggleMeaning},
        {u"dSes", &Window::Panel, Metrics::ListenButton, u"    ", u"Dinle (Boşluk tuşu)", &ListenLook, &Window::ListenButton,
         &Window::Listen, u"CL_MPPLAY"},
        {u"dGeri", &Window::Panel, Metrics::PreviousButton, u"     ", u"Geri (Sayfa Yukarı, ←)", &StepLook,
         &Window::PreviousButton, &Window::ShowPreviousStep, u"G_GERI"},
        {u"dileri", &Window::Panel, Metrics::NextButton, u"      ", u"İleri (Sayfa Aşağı, →)", &StepLook, &Window::NextButton,
         &Window::ShowNextStep, u"G_ILERI"},
        {u"dYurut", &Window::Panel, Metrics::RunButton, u"     ", u"Yürüt (Y)", &RunLook, &Window::RunButton,
         &Window::RunAutomatically, u"G_YURUT"},
        {u"dYaziOku", &Window::Panel, Metrics::ReadTextStrip, u"    ", u"Yazıyı oku", &ReadTextLook, &Window::ReadTextStrip,
         nullptr, nullptr, false},
    };
    // The captions are blanks or single letters, so a screen reader needs these names. The run
    // button's name is replaced by ShowRunState whenever the run changes state.
    constexpr SpokenName<Window> buttonNames[] = {
        {&Window::ReadingButton, u"Okunuşu göster"}, {&Window::MeaningButton, u"Anlamını göster"},
        {&Window::ListenButton, u"Dinle"},           {&Window::PreviousButton, u"Önceki adım"},
        {&Window::NextButton, u"Sonraki adım"},      {&Window::RunButton, u"Kendiliğinden yürüt"},
        {&Window::ReadTextStrip, u"Yazıyı oku"},
    };

    FormBuilder builder(this);
    const GuideChrome::TitleBar bar = GuideChrome::Build(
        builder, Metrics::PanelWidth, &Window::Panel,
        {&WalkthroughWindow::OpenAbout, &WalkthroughWindow::MinimizeProgram, &WalkthroughWindow::EndProgram});
    // Copies the three pointers out of the returned struct into the window's own fields, pair by
    // pair, so both lists must keep the same order.
    std::tie(AboutButton, MinimizeButton, CloseButton) = std::tie(bar.About, bar.Minimize, bar.Close);
    Announcer = new StepAnnouncer(Panel, Metrics::Instruction.Rect());
    builder.BuildAll(pictureRows);
    builder.BuildAll(labelRows);
    BuildMeaningPlace();
    // The step caption is written into the band at each step.
    const GuideChrome::TopRow top =
        GuideChrome::BuildTopRow(builder, &Window::Panel, u"", u"Geri (Esc)", &WalkthroughWindow::BackToMainWindow);
    std::tie(CaptionBand, BackButton) = std::tie(top.Caption, top.Back);
    builder.BuildAll(buttonRows);
    builder.NameAll(buttonNames);
    SoundNoticeLine = new SoundNotice(Panel);
    ListenButton->SetGlyph(WalkGlyphs::Speaker());
    // These lines stay hidden until a step or a run has something to put in them, so an empty line
    // is not offered to a screen reader.
    for (TextLabel *line : {CounterLabel, TimeLeftLabel, EndLabel, MissingVoiceLabel}) {
        line->SetAccessibleRole(QAccessible::StaticText);
        line->hide();
    }

    TextPictureBox->setAccessibleName(QStringLiteral("Okunan metin"));
    for (PictureBox *picture : {TextPictureBox, PosturePicture, CloseUpPicture})
        picture->SetAccessibleRole(QAccessible::Graphic);
    // The thin strip under the step buttons does nothing when clicked: it is no button to a
    // screen reader and no stop for Tab.
    ReadTextStrip->SetAccessibleRole(QAccessible::StaticText);
    // The meaning is a choice that stays: a screen reader tells whether it is on.
    MeaningButton->SetAccessibleRole(QAccessible::CheckBox);
    // A screen reader reads the keys of the step buttons by their Turkish names; their tool tips
    // keep the program's own hints.
    PreviousButton->setAccessibleDescription(QStringLiteral("Geri (Sayfa Yukarı)"));
    NextButton->setAccessibleDescription(QStringLiteral("İleri (Sayfa Aşağı)"));
    // Tab follows the reading order: what was said of the step, the chrome, then the panel from
    // the back button on.
    setTabOrder(Announcer, AboutButton);
    // Each call places next directly behind previous, which then moves one on, so the list reads
    // as one chain. MeaningPlace has its position here although it starts without focus;
    // ShowMeaning makes it a stop when the text is long.
    QWidget *previous = AboutButton;
    for (QWidget *next : std::initializer_list<QWidget *>{MinimizeButton, CloseButton, BackButton, ReadingButton, MeaningButton,
                                                           MeaningPlace, ListenButton, PreviousButton, NextButton,
                                                           RunButton}) {
        setTabOrder(previous, next);
        previous = next;
    }
}

// Makes the scrolled place for the meaning, with the same geometry as the label over the text
// picture. It starts hidden, and ShowMeaning decides at each redraw which of the two is seen.
void WalkthroughWindow::BuildMeaningPlace()
{
    MeaningPlace = new QScrollArea(Panel);
    MeaningPlace->setObjectName(QStringLiteral("sbAnlam"));
    MeaningPlace->setGeometry(Metrics::Meaning.Rect());
    MeaningPlace->setFrameShape(QFrame::NoFrame);
    // With no sideways scrolling and a resizable widget, the label takes the width of the viewport
    // and wraps there, so a long meaning grows downwards only.
    MeaningPlace->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    MeaningPlace->setWidgetResizable(true);
    // The starting state only: ShowMeaning sets the policy again whenever the meaning changes,
    // depending on whether it has to be scrolled.
    MeaningPlace->setFocusPolicy(Qt::NoFocus);
    MeaningPlace->setAccessibleName(QStringLiteral("Anlamı"));
    // Created without a parent because setWidget() below makes the scroll area its owner.
    MeaningLabel = new TextLabel;
    MeaningLabel->setObjectName(QStringLiteral("lAnlam"));
    MeaningLabel->setFont(MakeFont(TextPictureLabelLook.Font));
    MeaningLabel->SetFontColor(TextPictureLabelLook.Font.Color);
    // Characters such as "<" or "&" in a meaning are shown as they are and never taken for markup.
    MeaningLabel->setTextFormat(Qt::PlainText);
    MeaningLabel->setWordWrap(true);
    MeaningLabel->setAlignment(TextPictureLabelLook.Alignment);
    SetWhiteBackground(MeaningLabel);
    MeaningPlace->setWidget(MeaningLabel);
    SetWhiteBackground(MeaningPlace->viewport());
    MeaningPlace->hide();
}

// Binds the keys to the same handlers that the buttons call, so a key and a click take the same
// path. The first and last step, the step list and the glossary have no button in this window and
// are reached by key.
void WalkthroughWindow::BindKeys()
{
    // Turns a member function into a callable without arguments. The result holds this window's
    // pointer, so it may only be called while the window lives.
    const auto run = [this](void (WalkthroughWindow::*handler)()) { return [this, handler] { (this->*handler)(); }; };
    std::vector<KeyRow> rows = {
        {QStringLiteral("Kapat"), {QKeySequence(Qt::Key_Escape)}, run(&WalkthroughWindow::BackToMainWindow)},
        {QStringLiteral("aileri"), {QKeySequence(Qt::Key_PageDown), QKeySequence(Qt::Key_Right)},
         run(&WalkthroughWindow::ShowNextStep)},
        {QStringLiteral("aGeri"), {QKeySequence(Qt::Key_PageUp), QKeySequence(Qt::Key_Left)},
         run(&WalkthroughWindow::ShowPreviousStep)},
        {QStringLiteral("aIlk"), {QKeySequence(Qt::Key_Home)}, run(&WalkthroughWindow::ShowFirstStep)},
        {QStringLiteral("aSon"), {QKeySequence(Qt::Key_End)}, run(&WalkthroughWindow::ShowLastStep)},
        {QStringLiteral("aListe"), {QKeySequence(Qt::Key_L)}, run(&WalkthroughWindow::OpenStepList)},
        {QStringLiteral("aTerimler"), {QKeySequence(Qt::Key_F2)}, run(&WalkthroughWindow::OpenGlossary)},
        {QStringLiteral("aGeriAS"),
         {QKeySequence(Qt::ALT | Qt::Key_G), QKeySequence(Qt::Key_Backspace)},
         run(&WalkthroughWindow::BackToMainWindow)},
        {QStringLiteral("aSes"), {QKeySequence(Qt::Key_Space)}, run(&WalkthroughWindow::Listen), true},
        {QStringLiteral("aSureOku"), {QKeySequence(Qt::Key_O)}, run(&WalkthroughWindow::ToggleReading)},
        {QStringLiteral("aAnlam"), {QKeySequence(Qt::Key_M)}, run(&WalkthroughWindow::ToggleMeaning)},
        {QStringLiteral("aYurut"), {QKeySequence(Qt::Key_Y)}, run(&WalkthroughWindow::RunAutomatically)},
        {QStringLiteral("aHakkinda"), {QKeySequence(Qt::Key_F1), QKeySequence(Qt::Key_Question)},
         run(&WalkthroughWindow::OpenAbout)},
    };
    new KeyTable(this, std::move(rows));
}

// Begins a walk, and may be called again for another one. The request is kept because
// RestartAfterAbout builds the next walk from it.
void WalkthroughWindow::Start(const WalkRequest &request)
{
    Request = request;
    PlaceOverOpener();
    // Comes before the walk starts, because a step shown by that start is spoken through the same
    // announcer.
    Announcer->Forget();
    Walk.Start(Request, SeedFromClock());
}

void WalkthroughWindow::PlaceOverOpener() { move(PlaceForGuide(parentWidget(), size())); }

// Hands one recording to the player ahead of time. It goes straight to the player and past Walk,
// so no step or run state is touched.
void WalkthroughWindow::PrimeRecitation()
{
    Player->Prepare(Library.PathOrInstalled(QStringLiteral("S0B")));
}

// QDialog leads accept(), reject() and the closing of a visible dialog through here. The one stop
// therefore covers Esc, the back button and a close from the window system.
void WalkthroughWindow::done(int result)
{
    // Closing the window stops any recitation.
    Walk.Stop();
    QDialog::done(result);
}

void WalkthroughWindow::ShowNextStep() { Walk.Next(); }

void WalkthroughWindow::ShowPreviousStep() { Walk.Previous(); }

void WalkthroughWindow::ShowFirstStep() { Walk.First(); }

void WalkthroughWindow::ShowLastStep() { Walk.Last(); }

// Lets the learner jump to a step picked from a list. Without a plan there is nothing to list, so
// the key does nothing.
void WalkthroughWindow::OpenStepList()
{
    if (Walk.Plan().empty())
        return;
    // The run holds while the list is open; Y goes on with it.
    Walk.Pause();
    auto *list = new StepListDialog(StepPlace::ListNames(Walk.StepCaptions(), Walk.StepInstructions(), Walk.View().PartTitle),
                                    Walk.CurrentStep(), this);
    // Only an accepted list moves the walk; a cancelled one leaves the step as it was. Either way
    // the window takes the focus back, and the run is not resumed here.
    OpenOnce(*list, this, [this, list](int result) {
        if (result == QDialog::Accepted)
            Walk.GoTo(list->ChosenStep());
        activateWindow();
    });
}

void WalkthroughWindow::OpenGlossary()
{
    // The run holds while the glossary is read; Y goes on with it.
    Walk.Pause();
    // Read after the pause, so that the view already includes whatever the pause changed.
    const StepView &view = Walk.View();
    // The glossary gets the caption and the instruction as one string: "A" and "B" become "A. B".
    // The recited text and its reading are not part of it.
    auto *glossary = new GlossaryWindow(Terms, view.Caption + QStringLiteral(". ") + view.Instruction, this);
    OpenOnce(*glossary, this, [this] { activateWindow(); });
}

// Brings every control in line with the view, both for a new step and for a change within one.
// newStep affects only the early repaint; the rest compares or overwrites, so the method can be
// called again with the same view.
void WalkthroughWindow::ShowStep(const StepView &view, bool newStep)
{
    setWindowTitle(WindowTitle(view.PartTitle));
    // The comparison keeps a redraw of the same step from announcing an unchanged caption again.
    if (CaptionBand->text() != view.Caption) {
        CaptionBand->setText(view.Caption);
        AnnounceChange(CaptionBand);
    }
    InstructionLabel->setText(view.Instruction);
    // A new step's texts reach the screen before its pictures are changed; repaint() paints
    // without handling any other input or timer event.
    if (newStep)
        repaint();
    // A posture or close-up picture is decoded and assigned only when its slot changes.
    if (view.Posture != ShownPosture) {
        // Remembered also for None, so a run of steps without a posture clears the picture only
        // once. None is tested before the slot number is used as an index into the pictures.
        ShownPosture = view.Posture;
        if (view.Posture == PictureSlot::None)
            PosturePicture->ClearPicture();
        else
            PosturePicture->SetPicture(QPixmap::fromImage(PictureStore.PrayerJpegs[SlotNumber(view.Posture)].Image()));
    }
    // Set at each redraw, unlike the two pictures beside it, because the image depends on the
    // pixel ratio of the screen. After a move to a screen with another scale, the next redraw
    // fetches the fitting one.
    if (view.TextPicture == PictureSlot::None)
        TextPictureBox->ClearPicture();
    else
        TextPictureBox->SetPicture(PictureStore.PrayerBitmaps[SlotNumber(view.TextPicture)].ForRatio(devicePixelRatioF()));
    if (view.CloseUp != ShownCloseUp) {
        ShownCloseUp = view.CloseUp;
        if (view.CloseUp == PictureSlot::None)
            CloseUpPicture->ClearPicture();
        else
            CloseUpPicture->SetPicture(QPixmap::fromImage(PictureStore.PrayerJpegs[SlotNumber(view.CloseUp)].Image()));
    }
    TextPictureLabel->setText(view.TextLabel);
    ListenButton->setVisible(view.ListenShown);
    const QString counter = StepPlace::Counter(view.Step, view.Total);
    // Announced only on a real change, as with the caption; toggling the reading redraws the step
    // but leaves its number alone.
    if (CounterLabel->text() != counter) {
        CounterLabel->setText(counter);
        AnnounceChange(CounterLabel);
    }
    CounterLabel->setVisible(!counter.isEmpty());
    EndLabel->setText(view.IsLast() ? StepPlace::CompletionLine() : QString());
    EndLabel->setVisible(view.IsLast());
    MissingVoiceLabel->setText(view.VoiceMissing ? StepPlace::MissingVoiceLine() : QString());
    MissingVoiceLabel->setVisible(view.VoiceMissing);
    // Refreshes the time with the step itself, which would otherwise show the previous step's time
    // until the next tick, up to a second later.
    ShowTimeLeft();
    // What a screen reader is told of the pictures; an empty place draws nothing and is hidden
    // from it as well.
    PosturePicture->setAccessibleName(PictureName(view.Posture));
    CloseUpPicture->setAccessibleName(PictureName(view.CloseUp));
    TextPictureBox->setAccessibleDescription(view.TextReading);
    PosturePicture->setVisible(view.Posture != PictureSlot::None);
    CloseUpPicture->setVisible(view.CloseUp != PictureSlot::None);
    // Restores the picture and, below, its label according to the view alone. This is what brings
    // them back once the meaning is switched off, since ShowMeaning only ever hides them.
    TextPictureBox->setVisible(view.TextPicture != PictureSlot::None);
    TextPictureLabel->setVisible(!view.TextLabel.isEmpty());
    InstructionLabel->setVisible(!view.Instruction.isEmpty());
    // Has to stay last: it hides the text picture and its label, which the lines above may just
    // have shown.
    ShowMeaning(view);
}

// Puts the meaning in place of the text picture if it is switched on and the step has one. It
// relies on ShowStep having set the visibility of the picture and label just before, so it should
// not be called by itself.
void WalkthroughWindow::ShowMeaning(const StepView &view)
{
    // Steps count from 1 and the plan from 0, so step 3 reads Plan()[2]. Step 0 is turned away, as
    // it would give index -1. For any higher step the walk must have a current part, because it is
    // dereferenced here.
    const QString meaning = MeaningOn && view.Step > 0
                                ? Meanings.OfStep(Walk.Plan()[static_cast<std::size_t>(view.Step - 1)].What,
                                                  view.TextPicture, *Walk.CurrentPart())
                                : QString();
    // Set before the early return, so the button tells the choice truly even on a step that has no
    // meaning to show.
    MeaningButton->SetAccessibleChecked(MeaningOn);
    // A step that recites nothing shows what it always shows.
    if (meaning.isEmpty()) {
        MeaningPlace->hide();
        return;
    }
    TextPictureBox->hide();
    TextPictureLabel->hide();
    // Has to be worked out before the text is set and the place shown, as both would make the
    // comparison come out equal.
    const bool changed = MeaningLabel->text() != meaning || !MeaningPlace->isVisible();
    MeaningLabel->setText(meaning);
    MeaningPlace->show();
    // A redraw with the same meaning stops here, so a reader who has scrolled down keeps the
    // position and hears no second announcement.
    if (!changed)
        return;
    // A new meaning starts at its top. In this place of 234 pixels, a text that needs 300 becomes
    // a stop for Tab, and one that needs 200 does not.
    MeaningPlace->verticalScrollBar()->setValue(0);
    // Only a meaning longer than its place is a stop for Tab, where the arrow keys scroll it.
    MeaningPlace->setFocusPolicy(MeaningLabel->heightForWidth(MeaningPlace->viewport()->width())
                                         > MeaningPlace->viewport()->height()
                                     ? Qt::StrongFocus
                                     : Qt::NoFocus);
    AnnounceChange(MeaningLabel);
}

void WalkthroughWindow::ToggleReading()
{
    // The reading takes the meaning's place on a text that has one.
    if (Walk.View().TextReading.isEmpty())
        return;
    // Cleared before the walk toggles, because a redraw signalled by the toggle reads it in
    // ShowMeaning and would otherwise cover the reading with the meaning.
    MeaningOn = false;
    Walk.ToggleReading();
    SayTextPlace(Walk.View());
}

// Switches the meaning on or off and makes sure the reading is not left on behind it. From the
// picture, O shows the reading, M then shows the meaning and turns the reading off, and a second M
// leads back to the picture. The choice stays on from step to step until M or O ends it.
void WalkthroughWindow::ToggleMeaning()
{
    MeaningOn = !MeaningOn;
    // Leaving the meaning returns to the picture, also when the reading was shown before it.
    if (Walk.ReadingShown())
        Walk.ToggleReading();
    else
        ShowStep(Walk.View(), false);
    // Spoken after the redraw, since SayTextPlace goes by what is now on screen.
    SayTextPlace(Walk.View());
}

// Gathers the step into one message, so that its parts are not spoken as separate ones. The order
// is caption, counter, text label, instruction, meaning, missing voice and completion line; texts
// that are empty or do not apply are left out from the label on.
void WalkthroughWindow::SayStep(const StepView &view)
{
    QStringList said{view.Caption};
    // The intention sentence stands in the text picture's place.
    said << StepPlace::Counter(view.Step, view.Total);
    for (const QString &text : {view.TextLabel, view.Instruction})
        if (!text.isEmpty())
            said << text;
    // isVisibleTo() asks only whether the place itself is shown within the window, so the meaning
    // is included even if the window is not on screen yet.
    if (MeaningPlace->isVisibleTo(this))
        said << MeaningLabel->text();
    if (view.VoiceMissing)
        said << StepPlace::MissingVoiceLine();
    if (view.IsLast())
        said << StepPlace::CompletionLine();
    Announcer->Say(said.join(QStringLiteral(". ")));
}

// Says what now stands in the text picture's place, in the order in which one covers the other:
// meaning, label, then picture. Pressing M on a step that has none of these says only whether the
// meaning is now on or off.
void WalkthroughWindow::SayTextPlace(const StepView &view)
{
    if (MeaningPlace->isVisibleTo(this))
        Announcer->Say(MeaningLabel->text());
    else if (!view.TextLabel.isEmpty())
        Announcer->Say(view.TextLabel);
    else if (!view.TextReading.isEmpty())
        Announcer->Say(QStringLiteral("Arapça metin gösteriliyor"));
    else
        // A step that recites nothing keeps its place; the choice holds for the steps that do.
        Announcer->Say(MeaningOn ? QStringLiteral("Anlamı açık") : QStringLiteral("Anlamı kapalı"));
}

// The signal also comes when sound is heard again; that only changes the notice and is not spoken.
void WalkthroughWindow::SayUnheard(bool unheard)
{
    if (unheard)
        Announcer->Say(SoundNoticeLine->text());
}

// Speaks the completion line alone when the walk reports its end; SayStep has it as part of the
// last step's message.
void WalkthroughWindow::SayEnd() { Announcer->Say(StepPlace::CompletionLine()); }

// Matches the run button and the countdown to the run. Any state other than running or paused gets
// the look of a stopped run.
void WalkthroughWindow::ShowRunState(WalkSession::RunState state)
{
    const RunLookOfState &look = state == WalkSession::RunState::Running  ? RunRunning
                                 : state == WalkSession::RunState::Paused ? RunPaused
                                                                          : RunStopped;
    // Stopped and paused share one glyph, so only the name and the hint tell them apart.
    RunButton->SetGlyph(state == WalkSession::RunState::Running ? WalkGlyphs::Pause()
                                                                : LoadBitmapResource(QStringLiteral("G_YURUT")));
    RunButton->setAccessibleName(QString::fromUtf16(look.Name));
    RunButton->setToolTip(QString::fromUtf16(look.Hint));
    RunButton->setAccessibleDescription(RunButton->toolTip());
    // The timer only refreshes the display each second; the time itself comes from the walk, so
    // stopping it loses nothing.
    if (state == WalkSession::RunState::Running)
        TimeLeftTimer.start();
    else
        TimeLeftTimer.stop();
    // Needed in both cases: a started timer ticks for the first time only after 1000 ms, and a
    // stopped one would leave the old text standing.
    ShowTimeLeft();
}

void WalkthroughWindow::ShowTimeLeft()
{
    // No value means that there is no time to show, and the line is hidden. A value of 0 is still
    // a time and stays visible.
    const std::optional<int> left = Walk.SilentTimeLeft();
    TimeLeftLabel->setText(left ? StepPlace::TimeLeft(*left) : QString());
    TimeLeftLabel->setVisible(left.has_value());
}

void WalkthroughWindow::Listen() { Walk.Listen(); }

void WalkthroughWindow::RunAutomatically() { Walk.ToggleRun(); }

// Goes by way of done(), which stops the walk before the dialog closes.
void WalkthroughWindow::BackToMainWindow() { reject(); }

// Stops the walk instead of pausing it, so there is nothing to resume: the callback starts a new
// one once the guide is finished.
void WalkthroughWindow::OpenAbout()
{
    Walk.Stop();
    Guides.OpenAbout(this, [this] { RestartAfterAbout(); });
}

void WalkthroughWindow::RestartAfterAbout()
{
    // After a whole time's run has reached a part, that part is walked again, alone and by hand.
    WalkRequest again = Request;
    // Changes the copy only, so Request stays as Start received it. If the walk has no current
    // part, the whole request is started again.
    if (const std::optional<PrayerPart> part = Walk.CurrentPart())
        again.What = *part;
    Announcer->Forget();
    // Takes a fresh seed, so whatever the walk chooses by seed may come out differently this time.
    Walk.Start(again, SeedFromClock());
    activateWindow();
}

void WalkthroughWindow::MinimizeProgram() { Desktop::MinimizeProgram(); }

void WalkthroughWindow::EndProgram() { Desktop::EndProgram(); }

// Reports a failed playback in a box. A message that arrives while one is open is dropped, not
// kept for later.
void WalkthroughWindow::ShowMediaError(const QString &message)
{
    // One box at a time: the run goes on behind it and may fail again before it is answered.
    if (ErrorBox)
        return;
    ErrorBox = new QMessageBox(QMessageBox::Critical, QGuiApplication::applicationDisplayName(), message,
                               QMessageBox::Ok, this);
    OpenOnce(*ErrorBox, this, [this] { activateWindow(); });
}
