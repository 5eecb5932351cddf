/*
 * Shows the recitations in a table, with the picture, reading and meaning of the selected one, and
 * turns buttons and keys into calls on the controller. The work itself happens in Recordings; its
 * signals come back to refresh rows, the status text, the progress panel and which controls are
 * enabled. A row's number is its index in Recitations(), and selecting a row tells the controller
 * which recitation the later commands mean. File, share and download dialogs are opened without
 * waiting, so their results arrive in callbacks.
 */
#include "RecordingsWindow.h"

#include "DownloadDialog.h"
#include "JobPanel.h"
#include "KeyLetter.h"
#include "ShareDialog.h"
#include "StatusLine.h"
#include "components/Frame.h"
#include "components/FormBuilder.h"
#include "components/GradientButton.h"
#include "components/KeyTable.h"
#include "components/OpenOnce.h"
#include "components/UnderlinedLabel.h"
#include "knowledge/PrayerPictures.h"
#include "knowledge/PrayerPillars.h"
#include "knowledge/Recitations.h"
#include "platform/FontLook.h"
#include "platform/Palette.h"
#include "platform/Resources.h"
#include "recordings/MicrophoneSource.h"

#include <QCloseEvent>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QProgressBar>
#include <QScrollArea>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// Used twice: paintEvent draws the frame this wide, and the content's margins keep clear of it.
constexpr int FrameWidth = 4;
constexpr QSize PictureArea(460, 250);

// What the window says at its top: where to begin.
constexpr char16_t Guidance[] =
    u"Okunuşları bir okuyucunun sesiyle almak için İnternetten al...'a basın. Ya da listeden bir okunuş seçin: "
    u"Kaydet ile kendi sesinizi kaydedin (Durdur ile bitirin), Dosyadan... ile bir ses dosyası seçin; Klasörden "
    u"al... bir okuyucunun âyet veya sûre dosyalarını içe aktarır.";
// What it says first to a user who has no recitation at all: both ways to a voice.
constexpr char16_t FirstGuidance[] =
    u"Henüz okunuş yok. Kur'ân okunuşlarını bir okuyucunun sesinden İnternetten al… ile; namazın dualarını ve "
    u"tekbirleri Bir hocanın sesinden al…: hocanızın setini Klasörden al…, Dosyadan... ya da İnternetten al… ile alın.";
// The summary of an import is read in a box of this many lines, which scrolls: the list keeps its room.
constexpr int StatusLines = 4;

// The order is that of the header labels; ColumnCount stays last because it gives the table its
// number of columns.
enum Column { WhatColumn, FileColumn, WhereColumn, LengthColumn, ColumnCount };

// While it records, "Kaydet" reads "Durdur", whose first letter Alt types.
constexpr char16_t RecordCaption[] = u"Kaydet";
constexpr char16_t StopCaption[] = u"Durdur";
// Kept apart from the button table because ShowActions builds the hint anew when the caption
// changes: its "(Alt+K)" becomes "(Alt+D)" during a take.
constexpr char16_t RecordDescription[] = u"Seçili okunuşu mikrofondan kaydeder; yeniden basınca durur";

// "Alt+K": the key of the caption's letter at `position`, as a screen reader and a hint read it.
QString AltKeyName(const QString &caption, int position)
{
    // The position must lie inside the caption: 10 in "Klasörden al..." is the a and gives
    // "Alt+A".
    return QStringLiteral("Alt+") + caption[position].toUpper();
}

// What a button does, with the key that does it.
QString WithKey(const QString &description, const QString &caption, int position)
{
    return QStringLiteral("%1 (%2)").arg(description, AltKeyName(caption, position));
}

} // namespace

RecordingsWindow::RecordingsWindow(RecitationLibrary library, SoundModule &sound, NetworkModule &network,
                                   SettingsStore &settings, DownloadSettings downloads, QWidget *parent,
                                   RecordingsController::SourceMaker makeSource, std::unique_ptr<InputLister> listInputs)
    : QDialog(parent), Recordings(std::move(library), sound, network, settings, std::move(downloads), std::move(makeSource), this)
{
    // The sound module's own lister stands in when the caller passes none.
    if (!listInputs)
        listInputs = std::make_unique<SoundInputLister>(sound);
    // Made ahead of BuildControls, which gives it a label, a place in the layout and a place in
    // the tab order.
    MicrophoneChooser = new InputChooser(std::move(listInputs), settings, this);
    setObjectName(QStringLiteral("RecordingsWindow"));
    // Its own title strip is its title, as on every window of the program: no second one in a frame.
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setWindowTitle(QStringLiteral("Sesler"));
    setAccessibleName(QStringLiteral("Sesler"));
    SetWhiteBackground(this);
    // The order of these calls matters. BuildControls makes the widgets that the key rows and the
    // signal connections point to; the connections stand before the chooser asks for its list and
    // before the first selection reaches the controller.
    BuildControls();
    BindKeys();
    FollowController();
    FollowMicrophoneChooser();
    FillTable();
    RecitationTable->setCurrentCell(0, WhatColumn);
    // The table signals a change of cell and nothing else, so this call shows the first recitation
    // even if its cell was current already.
    ShowCurrent();
    ShowGuidance();
    resize(980, 660);
}

RecordingsWindow::~RecordingsWindow() = default;

// Each row serves twice: BuildControls makes the button from it and stores it through the member
// pointer, and BindKeys ties its key to the same handler. The number is the zero-based position of
// the key's letter, so a changed caption needs it counted again: 5 in "İnternetten al…" is the
// second n, hence Alt+N. The letters K, I, S, D, A, N, Y and P differ from one another, and M and
// V are taken by the microphone and Vazgeç.
const RecordingsWindow::ButtonRow RecordingsWindow::Buttons[8] = {
    {&RecordingsWindow::RecordButton, "dKaydet", RecordCaption, 0, RecordDescription, &RecordingsWindow::ToggleRecording},
    {&RecordingsWindow::ListenButton, "dDinle", u"Dinle", 1, u"Seçili okunuşu çalar", &RecordingsWindow::PlayCurrent},
    {&RecordingsWindow::DeleteButton, "dSil", u"Sil", 0, u"Seçili okunuşun kendi kaydınızı siler",
     &RecordingsWindow::AskToDeleteOwn},
    {&RecordingsWindow::FromFileButton, "dDosya", u"Dosyadan...", 0,
     u"Seçili okunuşu bir ses dosyasıyla değiştirir; bir set dosyası (.zip) seçilirse setin okunuşlarını alır",
     &RecordingsWindow::ChooseReplacementFile},
    {&RecordingsWindow::FromFolderButton, "dKlasor", u"Klasörden al...", 10,
     u"Bir okuyucunun ayet ya da sûre dosyalarından Kur'ân okunuşlarını, bir setin klasöründen setin okunuşlarını alır",
     &RecordingsWindow::ChooseImportFolder},
    {&RecordingsWindow::FromInternetButton, "dInternet", u"İnternetten al…", 5,
     u"Bir okuyucunun ayet dosyalarını ya da bir hocanın setini internetten indirip okunuşları yapar",
     &RecordingsWindow::OpenDownloadDialog},
    {&RecordingsWindow::ShareButton, "dPaylas", u"Paylaş…", 2,
     u"Okunuşlarınızı bir set olarak, bir klasöre ya da tek bir dosyaya yazar", &RecordingsWindow::OpenShareDialog},
    {&RecordingsWindow::CloseButton, "dKapat", u"Kapat", 2, u"Pencereyi kapatır", &RecordingsWindow::CloseWindow},
};

void RecordingsWindow::BuildControls()
{
    TitleStrip = MakeTitleStrip(this, QStringLiteral("VELOR - Sesler"), QStringLiteral("Sesler"));

    GuidanceLine = new QLabel(QString::fromUtf16(Guidance), this);
    GuidanceLine->setObjectName(QStringLiteral("lYol"));
    GuidanceLine->setWordWrap(true);

    // One row for each recitation, in the list's order. RefreshRow, RowOf and CurrentName use the
    // row as an index into that list, so the table must not be sorted or have rows inserted.
    RecitationTable = new QTableWidget(int(Recitations().size()), ColumnCount, this);
    RecitationTable->setObjectName(QStringLiteral("tblSesler"));
    RecitationTable->setAccessibleName(QStringLiteral("Okunuşlar"));
    RecitationTable->setAccessibleDescription(QStringLiteral("Her okunuşun dosyası, nerede olduğu ve süresi"));
    RecitationTable->setHorizontalHeaderLabels({QStringLiteral("Okunan"), QStringLiteral("Dosya"), QStringLiteral("Durum"),
                                                QStringLiteral("Süre")});
    RecitationTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    RecitationTable->setSelectionMode(QAbstractItemView::SingleSelection);
    RecitationTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Tab leaves the table for the next control instead of walking from cell to cell; the arrow
    // keys still move the selection.
    RecitationTable->setTabKeyNavigation(false);
    RecitationTable->verticalHeader()->hide();
    RecitationTable->horizontalHeader()->setSectionResizeMode(WhatColumn, QHeaderView::Stretch);
    RecitationTable->setMinimumWidth(460);
    // Mouse, arrow keys and SelectRecitation all arrive here. The signal's row numbers are
    // dropped, as ShowCurrent asks the table itself.
    connect(RecitationTable, &QTableWidget::currentCellChanged, this, [this] { ShowCurrent(); });

    TextPicture = new QLabel(this);
    TextPicture->setObjectName(QStringLiteral("iMetin"));
    TextPicture->setFixedSize(PictureArea);
    TextPicture->setAlignment(Qt::AlignCenter);
    ReadingLabel = new QLabel(this);
    ReadingLabel->setObjectName(QStringLiteral("lOkunus"));
    ReadingLabel->setWordWrap(true);
    ReadingLabel->setFont(MakeFont({u"Tahoma", 15}));
    ReadingLabel->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    ReadingLabel->setMinimumHeight(110);
    ReadingLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // Shown letter for letter: a text with a "<" in it is not taken for markup.
    ReadingLabel->setTextFormat(Qt::PlainText);
    MeaningLabel = new QLabel(this);
    MeaningLabel->setObjectName(QStringLiteral("lAnlam"));
    MeaningLabel->setWordWrap(true);
    MeaningLabel->setFont(MakeFont({u"Tahoma", 13}));
    MeaningLabel->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    MeaningLabel->setContentsMargins(0, 6, 0, 0);
    // Room for the longest meaning, so that the buttons under it stay where they are.
    MeaningLabel->setMinimumHeight(140);
    MeaningLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    MeaningLabel->setTextFormat(Qt::PlainText);

    for (const ButtonRow &row : Buttons) {
        const QString caption = QString::fromUtf16(row.Caption);
        auto *button = new UnderlinedButton(caption, this);
        button->setObjectName(QLatin1String(row.Name));
        button->SetUnderlined(row.KeyLetter);
        // The captions end in three dots or in the single character, and neither belongs in the
        // spoken name.
        button->setAccessibleName(QString(caption).remove(QStringLiteral("...")).remove(u'…'));
        button->setAccessibleDescription(WithKey(QString::fromUtf16(row.Description), caption, row.KeyLetter));
        button->setToolTip(button->accessibleDescription());
        // Otherwise Enter pressed elsewhere in the dialog could press one of these buttons.
        button->setAutoDefault(false);
        connect(button, &QPushButton::clicked, this, row.Press);
        // Fills the member that the row names. The layouts, the tab order and BindKeys below use
        // these members, so the loop has to run before them.
        this->*row.Member = button;
    }
    Progress = new JobPanel(this);
    // The button stays the panel's; the window keeps the pointer for its tab order, its Alt+V row
    // and the focus when work begins.
    CancelButton = Progress->CancelButton();
    connect(Progress, &JobPanel::CancelRequested, this, &RecordingsWindow::CancelWork);

    LevelBar = new QProgressBar(this);
    LevelBar->setObjectName(QStringLiteral("pbSeviye"));
    LevelBar->setAccessibleName(QStringLiteral("Ses seviyesi"));
    LevelBar->setRange(0, 100);
    LevelBar->setTextVisible(false);
    LevelBar->setFixedHeight(14);
    // Its place is kept while it is hidden, so that a take neither grows the window nor moves the
    // buttons under it.
    QSizePolicy keepsItsPlace = LevelBar->sizePolicy();
    keepsItsPlace.setRetainSizeWhenHidden(true);
    LevelBar->setSizePolicy(keepsItsPlace);
    // Made without a parent because setWidget, below, gives it to the scroll area.
    StatusText = new StatusLine;
    StatusPlace = new QScrollArea(this);
    StatusPlace->setObjectName(QStringLiteral("saDurum"));
    StatusPlace->setAccessibleName(QStringLiteral("Durum"));
    StatusPlace->setWidget(StatusText);
    // The text takes the width of the area, so long messages need scrolling in height alone.
    StatusPlace->setWidgetResizable(true);
    StatusPlace->setFrameShape(QFrame::NoFrame);
    StatusPlace->setFocusPolicy(Qt::NoFocus);
    StatusPlace->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Four lines and 4 pixels more: a line spacing of 16 gives 68. Longer text scrolls and does
    // not push the other controls.
    StatusPlace->setFixedHeight(fontMetrics().lineSpacing() * StatusLines + 4);
    MicrophoneLabel = new UnderlinedLabel(QStringLiteral("Mikrofon:"), this);
    MicrophoneLabel->SetUnderlined(0);
    // The field a screen reader names by the label; a caption without '&' makes no shortcut of it.
    MicrophoneLabel->setBuddy(MicrophoneChooser);

    auto *chosen = new QVBoxLayout;
    chosen->addWidget(TextPicture);
    chosen->addWidget(ReadingLabel);
    chosen->addWidget(MeaningLabel);
    auto *actions = new QHBoxLayout;
    for (QPushButton *button : {RecordButton, ListenButton, DeleteButton, FromFileButton})
        actions->addWidget(button);
    chosen->addLayout(actions);
    auto *microphone = new QHBoxLayout;
    microphone->addWidget(MicrophoneLabel);
    microphone->addWidget(MicrophoneChooser, 1);
    chosen->addLayout(microphone);
    chosen->addWidget(LevelBar);
    chosen->addStretch();

    auto *body = new QHBoxLayout;
    body->addWidget(RecitationTable, 1);
    body->addLayout(chosen);

    auto *import = new QHBoxLayout;
    import->addWidget(FromFolderButton);
    import->addWidget(FromInternetButton);
    import->addWidget(ShareButton);
    import->addStretch(1);
    import->addWidget(CloseButton);

    auto *content = new QVBoxLayout;
    // The sides and the bottom get 12 pixels, 4 for the painted frame and 8 of space; the top
    // borders on the title strip and needs the 8 alone.
    content->setContentsMargins(FrameWidth + 8, 8, FrameWidth + 8, FrameWidth + 8);
    content->addWidget(GuidanceLine);
    content->addLayout(body, 1);
    content->addWidget(StatusPlace);
    content->addWidget(Progress);
    content->addLayout(import);

    auto *window = new QVBoxLayout(this);
    window->setContentsMargins(0, 0, 0, 0);
    window->setSpacing(0);
    window->addWidget(TitleStrip);
    window->addLayout(content, 1);

    // Follows the layout: the table, the actions on the selected recitation, the microphone, then
    // the bottom row. Vazgeç stands before Kapat and is passed over while its panel is hidden.
    setTabOrder(RecitationTable, RecordButton);
    setTabOrder(RecordButton, ListenButton);
    setTabOrder(ListenButton, DeleteButton);
    setTabOrder(DeleteButton, FromFileButton);
    setTabOrder(FromFileButton, MicrophoneChooser);
    setTabOrder(MicrophoneChooser, FromFolderButton);
    setTabOrder(FromFolderButton, FromInternetButton);
    setTabOrder(FromInternetButton, ShareButton);
    setTabOrder(ShareButton, CancelButton);
    setTabOrder(CancelButton, CloseButton);
    RecitationTable->setFocus();
}

// Alt with a button's underlined letter presses it while the button is enabled; Kaydet's Alt+K
// starts a take and, while it runs, Durdur's Alt+D stops it. Alt+M goes to the microphone,
// Alt+V cancels the work and Esc cancels it or closes the window.
void RecordingsWindow::BindKeys()
{
    // Binds a handler to this window, so that a row of the table and a method named below take the
    // same form.
    const auto run = [this](void (RecordingsWindow::*handler)()) { return [this, handler] { (this->*handler)(); }; };
    // Asks the control when the key is pressed, not now, since ShowActions enables and disables it
    // later.
    const auto enabled = [](QWidget *control) { return [control] { return control->isEnabled(); }; };
    const auto recording = [this] { return Recordings.Actions().Recording; };
    std::vector<KeyRow> rows;
    for (const ButtonRow &row : Buttons) {
        UnderlinedButton *button = this->*row.Member;
        // Kaydet's row is off during a take. The button is then captioned Durdur, and Alt+K must
        // not stop what Alt+D is shown to stop.
        const bool startsTake = button == RecordButton;
        rows.push_back({QLatin1String(row.Name), AltLetterKeys(row.Caption[row.KeyLetter]), run(row.Press), false,
                        [button, startsTake, recording] { return button->isEnabled() && !(startsTake && recording()); }});
    }
    // Shares Alt+D with Dosyadan. This row holds while recording, the other while its button is
    // enabled.
    rows.push_back({QStringLiteral("Durdur"), AltLetterKeys(StopCaption[0]), run(&RecordingsWindow::ToggleRecording), false,
                    recording});
    rows.push_back({QStringLiteral("cbMikrofon"), AltLetterKeys(u'M'), run(&RecordingsWindow::FocusMicrophoneChooser),
                    false, enabled(MicrophoneChooser)});
    rows.push_back({QStringLiteral("dIptal"), AltLetterKeys(u'V'), run(&RecordingsWindow::CancelWork), false,
                    enabled(CancelButton)});
    // Goes through reject, which decides between cancelling the work and closing.
    rows.push_back({QStringLiteral("Kapat"), {QKeySequence(Qt::Key_Escape)}, run(&RecordingsWindow::reject)});
    new KeyTable(this, std::move(rows));
}

// What the controller tells, the window shows.
void RecordingsWindow::FollowController()
{
    connect(&Recordings, &RecordingsController::Told, StatusText, &StatusLine::Tell);
    // The answer travels back from Ask through Recordings.Answer.
    connect(&Recordings, &RecordingsController::Asked, this, &RecordingsWindow::Ask);
    connect(&Recordings, &RecordingsController::ActionsChanged, this, &RecordingsWindow::ShowActions);
    // The controller speaks of recitations by name; a name that is in no row gives -1, which
    // RefreshRow ignores.
    connect(&Recordings, &RecordingsController::RowChanged, this, [this](const QString &name) { RefreshRow(RowOf(name)); });
    connect(&Recordings, &RecordingsController::RowsChanged, this, &RecordingsWindow::RefreshRows);
    connect(&Recordings, &RecordingsController::RowsChanged, this, &RecordingsWindow::ShowGuidance);
    // Rounds a level between 0 and 1 to the bar's hundred steps: 0.456 becomes 45.6, then 46.
    connect(&Recordings, &RecordingsController::LevelChanged, LevelBar,
            [this](double level) { LevelBar->setValue(int(level * 100.0 + 0.5)); });
    connect(&Recordings, &RecordingsController::WorkStarted, this, &RecordingsWindow::BeginWork);
    connect(&Recordings, &RecordingsController::Progressed, Progress, &JobPanel::Show);
    // Ends the panel here, while the focus waits for WorkFinished.
    connect(&Recordings, &RecordingsController::WorkEnded, this,
            [this](RecordingsController::Work, bool reachedEnd) { EndWork(reachedEnd); });
    connect(&Recordings, &RecordingsController::WorkFinished, this, &RecordingsWindow::FocusAfterWork);
}

// The inputs are asked for once the window shows what the chooser tells: the window opens at once
// and says that it is looking until the list comes.
void RecordingsWindow::FollowMicrophoneChooser()
{
    // The message is told and withdrawn by its text, so both calls take it from SearchingText and
    // cannot drift apart.
    connect(MicrophoneChooser, &InputChooser::SearchChanged, StatusText, [this](bool searching) {
        if (searching)
            StatusText->Tell(InputChooser::SearchingText());
        else
            StatusText->Withdraw(InputChooser::SearchingText());
    });
    connect(MicrophoneChooser, &InputChooser::Told, StatusText, &StatusLine::Tell);
    MicrophoneChooser->Refresh();
}

void RecordingsWindow::paintEvent(QPaintEvent *event)
{
    QDialog::paintEvent(event);
    QPainter painter(this);
    // Starts below the title strip and stays within the margins the content leaves free, so no
    // child widget covers it.
    FillFrame(painter, rect().adjusted(0, TitleStrip->height(), 0, 0), FrameWidth, clSkyBlue);
}

// The first two columns are written once, since a recitation's title and file name do not change;
// the place and the length come from RefreshRow, which is called again later.
void RecordingsWindow::FillTable()
{
    const auto list = Recitations();
    for (int row = 0; row < int(list.size()); ++row) {
        const Recitation &recitation = list[std::size_t(row)];
        RecitationTable->setItem(row, WhatColumn, new QTableWidgetItem(QString::fromUtf16(recitation.What)));
        RecitationTable->setItem(row, FileColumn, new QTableWidgetItem(QLatin1String(recitation.Name) + QStringLiteral(".mp3")));
        RefreshRow(row);
    }
    // Measured after the cells are filled, because the width comes from their contents.
    RecitationTable->resizeColumnToContents(FileColumn);
    RecitationTable->setColumnWidth(WhereColumn, 120);
    RecitationTable->setColumnWidth(LengthColumn, 48);
}

void RecordingsWindow::RefreshRow(int row)
{
    if (row < 0)
        return;
    // Asks the controller afresh each time, so a refresh shows the present state and nothing is
    // cached in the window.
    const RecitationRow described = Recordings.RowOf(Recitations()[std::size_t(row)]);
    auto *where = new QTableWidgetItem(described.WhereText);
    where->setToolTip(described.WhereDetail);
    // The table owns its items and deletes the one this replaces, so a repeated refresh leaks
    // nothing.
    RecitationTable->setItem(row, WhereColumn, where);
    auto *length = new QTableWidgetItem(described.LengthText);
    // An empty cell would be read as nothing at all.
    if (described.LengthText.isEmpty())
        length->setData(Qt::AccessibleTextRole, QStringLiteral("Süre yok"));
    RecitationTable->setItem(row, LengthColumn, length);
}

void RecordingsWindow::ShowGuidance()
{
    // Chosen anew at each RowsChanged, so the first-time text gives way once a recitation exists
    // and returns if the last one goes.
    GuidanceLine->setText(QString::fromUtf16(Recordings.HasAnyRecitation() ? Guidance : FirstGuidance));
}

void RecordingsWindow::RefreshRows()
{
    for (int row = 0; row < RecitationTable->rowCount(); ++row)
        RefreshRow(row);
}

// Compares with the names as listed, without ".mp3"; -1 when none matches.
int RecordingsWindow::RowOf(const QString &name) const
{
    const auto list = Recitations();
    for (int row = 0; row < int(list.size()); ++row)
        if (name == QLatin1String(list[std::size_t(row)].Name))
            return row;
    return -1;
}

QString RecordingsWindow::CurrentName() const
{
    const int row = RecitationTable->currentRow();
    // An empty name means that no row is current, and ShowCurrent then leaves the panel as it was.
    return row < 0 ? QString() : QLatin1String(Recitations()[std::size_t(row)].Name);
}

// An unknown name leaves the selection where it is. A known one goes on to ShowCurrent through the
// table's signal.
void RecordingsWindow::SelectRecitation(const QString &name)
{
    const int row = RowOf(name);
    if (row >= 0)
        RecitationTable->setCurrentCell(row, WhatColumn);
}

void RecordingsWindow::ShowCurrent()
{
    const Recitation *recitation = FindRecitation(CurrentName());
    if (!recitation)
        return;
    const QImage picture = LoadBitmapResource(QLatin1String(PrayerPictureNames[std::size_t(recitation->TextPicture)]));
    QPixmap pixmap = QPixmap::fromImage(picture);
    // Larger pictures are shrunk with their proportions kept, 920 by 250 to 460 by 125; smaller
    // ones are shown at their own size, centred.
    if (pixmap.width() > PictureArea.width() || pixmap.height() > PictureArea.height())
        pixmap = pixmap.scaled(PictureArea, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    TextPicture->setPixmap(pixmap);
    const QString what = QString::fromUtf16(recitation->What);
    TextPicture->setAccessibleName(QStringLiteral("Metnin resmi: ") + what);
    ReadingLabel->setText(InstructionTexts().value(ReadingLineOf(recitation->TextPicture)));
    // The texts are what a screen reader reads of the labels; what they belong to, their descriptions.
    ReadingLabel->setAccessibleDescription(QStringLiteral("Okunuşu: ") + what);
    MeaningLabel->setText(Meanings.OfSlot(recitation->TextPicture));
    MeaningLabel->setAccessibleDescription(QStringLiteral("Anlamı: ") + what);
    // Tells the controller what Kaydet, Dinle, Sil and a replacement file will act on; without it
    // they would still mean the row selected before.
    Recordings.Choose(CurrentName());
}

void RecordingsWindow::ShowActions()
{
    // Read once, so that every control below is set from the same state.
    const RecordingsActions actions = Recordings.Actions();
    const QString caption = QString::fromUtf16(actions.Recording ? StopCaption : RecordCaption);
    RecordButton->setText(caption);
    // The caption "Durdur" does not say what is stopped; the spoken name does.
    RecordButton->setAccessibleName(actions.Recording ? QStringLiteral("Kaydı durdur") : caption);
    // Position 0 suits both captions, K of "Kaydet" and D of "Durdur", so the underline set in
    // BuildControls needs no change.
    RecordButton->setAccessibleDescription(WithKey(QString::fromUtf16(RecordDescription), caption, 0));
    RecordButton->setToolTip(RecordButton->accessibleDescription());
    RecordButton->setEnabled(actions.CanRecord);
    ListenButton->setEnabled(actions.CanPlay);
    DeleteButton->setEnabled(actions.CanDelete);
    FromFileButton->setEnabled(actions.CanTakeFiles);
    MicrophoneChooser->setEnabled(actions.CanChooseInput);
    FromFolderButton->setEnabled(actions.CanTakeFiles);
    FromInternetButton->setEnabled(actions.CanTakeFiles);
    ShareButton->setEnabled(actions.CanTakeFiles);
    RecitationTable->setEnabled(actions.CanChooseRecitation);
    LevelBar->setVisible(actions.Recording);

    // Work that begins takes the keyboard to Vazgeç, which stops it.
    if (actions.Busy && !ShownBusy)
        CancelButton->setFocus();
    // Remembers the last state shown, so the focus moves on the step from idle to busy and is not
    // taken from the user again by later changes during the same work.
    ShownBusy = actions.Busy;
}

void RecordingsWindow::BeginWork(RecordingsController::Work work, const QString &stage)
{
    // Kept for FocusAfterWork, whose signal does not say which work it was.
    RunningWork = work;
    // May be null when nothing in the window had the focus; FocusAfterWork checks for that.
    FocusBeforeWork = focusWidget();
    Progress->Begin(stage);
}

void RecordingsWindow::EndWork(bool reachedEnd) { Progress->End(reachedEnd); }

// Back where the user started the work from, once the controls are enabled again: Vazgeç is
// disabled now. An import or a download leaves the keyboard on its own button.
void RecordingsWindow::FocusAfterWork()
{
    switch (RunningWork) {
    case RecordingsController::Work::Import:
        FromFolderButton->setFocus();
        break;
    case RecordingsController::Work::Download:
        FromInternetButton->setFocus();
        break;
    case RecordingsController::Work::Export:
        ShareButton->setFocus();
        break;
    case RecordingsController::Work::Take:
    case RecordingsController::Work::Replacement:
        if (FocusBeforeWork)
            FocusBeforeWork->setFocus();
        break;
    }
}

// A question already answered is hidden and counts as none.
QMessageBox *RecordingsWindow::OpenQuestion() const { return Question && Question->isVisible() ? Question : nullptr; }

QFileDialog *RecordingsWindow::OpenFileDialog() const
{
    return FileDialog && FileDialog->isVisible() ? FileDialog : nullptr;
}

void RecordingsWindow::Ask(const RecordingsQuestion &question)
{
    // Standard buttons: they read in the language of Qt's translations.
    Question = new QMessageBox(QMessageBox::Question, QStringLiteral("Sesler"), question.Text,
                               QMessageBox::Yes | QMessageBox::No, this);
    // Enter on an unread question must not agree to it.
    Question->setDefaultButton(QMessageBox::No);
    // Any result but Yes, Esc included, is passed on as a refusal.
    OpenOnce(*Question, this, [this](int result) { Recordings.Answer(result == QMessageBox::Yes); });
}

void RecordingsWindow::ChooseFile(const QString &title, bool folder, std::function<void(const QString &path)> chosen)
{
    // One file dialog at a time; ChooseSetTarget keeps the same rule through the same member.
    if (OpenFileDialog())
        return;
    FileDialog = new QFileDialog(this, title, Recordings.DialogFolder());
    if (folder) {
        FileDialog->setFileMode(QFileDialog::Directory);
        FileDialog->setOption(QFileDialog::ShowDirsOnly);
    } else {
        FileDialog->setFileMode(QFileDialog::ExistingFile);
        FileDialog->setNameFilters({QStringLiteral("Ses dosyaları (*.mp3 *.wav *.flac *.ogg *.opus)"),
                                    QStringLiteral("Set dosyaları (*.zip)"), QStringLiteral("Bütün dosyalar (*)")});
    }
    // The callback is moved into the slot, because ChooseFile returns while the dialog is still
    // open and the user picks later.
    connect(FileDialog, &QFileDialog::fileSelected, this, [this, folder, chosen = std::move(chosen)](const QString &path) {
        if (path.isEmpty())
            return;
        // Remembered before the callback starts its work, with the flag that tells a folder from a
        // file.
        Recordings.RememberChosen(path, folder);
        chosen(path);
    });
    OpenOnce(*FileDialog);
}

void RecordingsWindow::ToggleRecording()
{
    // The microphone is read at this press, so a choice made since the last take counts.
    Recordings.ToggleRecording(MicrophoneChooser->Device());
    // If a take began, the keyboard goes to the button that now stops it, wherever ShowActions had
    // put the focus. A press that stopped a take leaves the focus alone.
    if (Recordings.Actions().Recording)
        RecordButton->setFocus();
}

void RecordingsWindow::PlayCurrent() { Recordings.PlayChosen(); }

void RecordingsWindow::AskToDeleteOwn() { Recordings.AskToDeleteChosen(); }

void RecordingsWindow::ChooseReplacementFile()
{
    ChooseFile(QStringLiteral("Ses dosyası ya da set dosyası seçin"), false, [this](const QString &file) {
        // A set file goes the way of an import folder and does not touch the selection's role; any
        // other file replaces the selected recitation.
        if (IsSetFileName(file))
            Recordings.ImportFolderChosen(file);
        else
            Recordings.ReplaceChosenWith(file);
    });
}

void RecordingsWindow::ChooseImportFolder()
{
    ChooseFile(QStringLiteral("Okuyucunun dosyalarının klasörü"), true,
               [this](const QString &folder) { Recordings.ImportFolderChosen(folder); });
}

void RecordingsWindow::OpenDownloadDialog()
{
    // The dialog edits its own list of reciters, so addresses changed in a dialog that is then
    // cancelled are dropped.
    auto *dialog = new DownloadDialog(Recordings.Reciters(), this);
    OpenOnce(*dialog, this, [this, dialog](int result) {
        if (result != QDialog::Accepted)
            return;
        // The edited addresses are handed over before the download is started, so they do not
        // depend on how it ends.
        Recordings.KeepReciters(dialog->Reciters());
        Recordings.DownloadChosen(dialog->Chosen());
    });
}

void RecordingsWindow::OpenShareDialog()
{
    auto *dialog = new ShareDialog(Recordings.RememberedDetails(), this);
    OpenOnce(*dialog, this, [this, dialog](int result) {
        // Sharing takes two steps: the details and the form come from this dialog, then a file
        // dialog asks for the place.
        if (result == QDialog::Accepted)
            ChooseSetTarget(dialog->Details(), dialog->Chosen() == ShareDialog::Form::SingleFile);
    });
}

void RecordingsWindow::ChooseSetTarget(const SetDetails &details, bool singleFile)
{
    if (OpenFileDialog())
        return;
    FileDialog = new QFileDialog(this, singleFile ? QStringLiteral("Set dosyasının adı") : QStringLiteral("Setin klasörü"),
                                 Recordings.DialogFolder());
    if (singleFile) {
        FileDialog->setAcceptMode(QFileDialog::AcceptSave);
        // The file to be written need not exist yet, which ExistingFile would demand.
        FileDialog->setFileMode(QFileDialog::AnyFile);
        FileDialog->setNameFilter(QStringLiteral("Set dosyaları (*.zip)"));
        // A name typed without an ending gets one: "Sesler" is returned as "Sesler.zip".
        FileDialog->setDefaultSuffix(QStringLiteral("zip"));
        FileDialog->selectFile(details.Title + QStringLiteral(".zip"));
    } else {
        FileDialog->setFileMode(QFileDialog::Directory);
        FileDialog->setOption(QFileDialog::ShowDirsOnly);
    }
    // The details are copied into the slot, since the reference need not outlive this call and the
    // path comes later.
    connect(FileDialog, &QFileDialog::fileSelected, this, [this, details, singleFile](const QString &path) {
        if (path.isEmpty())
            return;
        // The second argument says whether the path is a folder, hence the negation.
        Recordings.RememberChosen(path, !singleFile);
        Recordings.ExportTo(path, details);
    });
    OpenOnce(*FileDialog);
}

void RecordingsWindow::CancelWork() { Recordings.CancelWork(); }

void RecordingsWindow::FocusMicrophoneChooser() { MicrophoneChooser->setFocus(Qt::ShortcutFocusReason); }

void RecordingsWindow::CloseWindow() { close(); }

// Esc during work stops the work and leaves the window open; a second Esc, once the controller is
// idle, closes it.
void RecordingsWindow::reject()
{
    if (Recordings.IsBusy())
        Recordings.CancelWork();
    else
        QDialog::reject();
}

void RecordingsWindow::closeEvent(QCloseEvent *event)
{
    // Comes first because QDialog's own handler calls reject while the window is visible, and
    // reject would cancel the work of a busy controller instead of closing.
    Recordings.StopAll();
    QDialog::closeEvent(event);
}
