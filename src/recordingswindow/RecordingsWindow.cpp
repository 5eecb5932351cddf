#include "RecordingsWindow.h"

#include "DownloadDialog.h"
#include "JobPanel.h"
#include "StatusLine.h"
#include "components/Frame.h"
#include "components/GradientButton.h"
#include "platform/FontLook.h"
#include "platform/Palette.h"
#include "platform/RecitationPlayer.h"
#include "platform/Resources.h"
#include "platform/SoundLog.h"
#include "platform/SettingsStore.h"
#include "recordings/MicrophoneSource.h"
#include "recordings/RecitationRows.h"
#include "knowledge/Recitations.h"
#include "recordings/Recorder.h"
#include "recordings/download/RecitationDownload.h"
#include "recordings/jobs/AudioJobs.h"
#include "knowledge/PrayerPictures.h"
#include "knowledge/PrayerPillars.h"

#include <QCloseEvent>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QStandardPaths>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

constexpr int FrameWidth = 4;
constexpr QSize PictureArea(460, 250);

// What the window says at its top: where to begin.
constexpr char16_t Guidance[] =
    u"Okunuşları bir okuyucunun sesiyle almak için İnternetten al...'a basın. Ya da listeden bir okunuş seçin: "
    u"Kaydet ile kendi sesinizi kaydedin (Durdur ile bitirin), Dosyadan... ile bir ses dosyası seçin; Klasörden "
    u"al... bir okuyucunun âyet veya sûre dosyalarını içe aktarır.";
// The summary of an import is read in a box of this many lines, which scrolls: the list keeps its room.
constexpr int StatusLines = 4;

enum Column { WhatColumn, FileColumn, WhereColumn, LengthColumn, ColumnCount };

const QString FolderKey = QStringLiteral("recordings/folder");

// The folder the file dialogs open in: the last one used, else the user's home.
QString LastFolder(const SettingsStore &settings)
{
    const QString folder = settings.Value(FolderKey).toString();
    return !folder.isEmpty() && QFileInfo(folder).isDir() ? folder : QDir::homePath();
}

struct ButtonLayout {
    QPushButton *RecordingsWindow::*Member;
    const char *Name;
    const char16_t *Caption;
    const char16_t *Description; // what a screen reader says the button does
};

QString ImportSummary(const ImportReport &report)
{
    QStringList lines;
    QStringList made;
    for (const QString &name : report.Names(ImportOutcome::Kind::Made))
        made << RecitationTitle(name);
    lines << QStringLiteral("%1 okunuş yapıldı%2").arg(made.size()).arg(made.isEmpty() ? QStringLiteral(".") : QStringLiteral(": ") + made.join(QStringLiteral(", ")));
    for (const ImportOutcome &outcome : report.Outcomes)
        if (outcome.Result != ImportOutcome::Kind::Made)
            lines << QStringLiteral("%1: %2").arg(RecitationTitle(outcome.Name), outcome.Reason);
    if (report.Cancelled)
        lines << QStringLiteral("İçe aktarma iptal edildi; yarım kalan okunuş yazılmadı.");
    return lines.join(u'\n');
}

} // namespace

RecordingsWindow::RecordingsWindow(RecitationLibrary library, SoundModule &sound, NetworkModule &network,
                                   SettingsStore &settings, DownloadSettings downloads, QWidget *parent,
                                   SourceMaker makeSource, InputChooser::Lister listInputs)
    : QDialog(parent), Library(std::move(library)), Sound(sound), Network(network), Settings(settings),
      MakeSource(std::move(makeSource)),
      DownloadPlace(std::move(downloads)), ReciterChoices(StandardReciters())
{
    if (!MakeSource)
        MakeSource = [&sound](const QString &device) { return std::make_unique<MicrophoneSource>(sound, device); };
    if (!listInputs)
        listInputs = [&sound] { return MicrophoneSource::AvailableInputs(sound); };
    cbMikrofon = new InputChooser(std::move(listInputs), settings, this);
    setObjectName(QStringLiteral("RecordingsWindow"));
    setWindowTitle(QStringLiteral("Sesler"));
    setAccessibleName(QStringLiteral("Sesler"));
    SetWhiteBackground(this);
    Player = new RecitationPlayer(sound, this);
    connect(Player, &RecitationPlayer::Failed, this, [this](RecitationPlayer::Playback, const QString &message) { Tell(message); });
    connect(Player, &RecitationPlayer::Heard, this, [this](bool heard) {
        if (!heard)
            Tell(QStringLiteral("Ses duyulamıyor: ses aygıtı yok ya da kapandı."));
    });
    BuildControls();
    FillTable();
    tblSesler->setCurrentCell(0, WhatColumn);
    ShowCurrent();
    resize(980, 660);
}

// The job and the download are children: each cancels its work and waits for it as it goes.
RecordingsWindow::~RecordingsWindow() = default;

void RecordingsWindow::BuildControls()
{
    dBaslik = new GradientButton(this);
    dBaslik->setObjectName(QStringLiteral("dBaslik"));
    dBaslik->setWindowCaption(true);
    dBaslik->setLightColor(TitleLightColor);
    dBaslik->setShadowColor(TitleShadowColor);
    dBaslik->setVertical(true);
    dBaslik->setText(QStringLiteral("VELOR - Sesler"));
    dBaslik->setFont(MakeFont({u"Arial", 19, true, true, clWhite}));
    dBaslik->setFontColor(clWhite);
    dBaslik->setFixedHeight(25);
    dBaslik->setAccessibleName(QStringLiteral("Sesler"));

    lYol = new QLabel(QString::fromUtf16(Guidance), this);
    lYol->setObjectName(QStringLiteral("lYol"));
    lYol->setWordWrap(true);

    tblSesler = new QTableWidget(int(Recitations().size()), ColumnCount, this);
    tblSesler->setObjectName(QStringLiteral("tblSesler"));
    tblSesler->setAccessibleName(QStringLiteral("Okunuşlar"));
    tblSesler->setAccessibleDescription(QStringLiteral("Her okunuşun dosyası, nerede olduğu ve süresi"));
    tblSesler->setHorizontalHeaderLabels({QStringLiteral("Okunan"), QStringLiteral("Dosya"), QStringLiteral("Durum"),
                                          QStringLiteral("Süre")});
    tblSesler->setSelectionBehavior(QAbstractItemView::SelectRows);
    tblSesler->setSelectionMode(QAbstractItemView::SingleSelection);
    tblSesler->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tblSesler->setTabKeyNavigation(false);
    tblSesler->verticalHeader()->hide();
    tblSesler->horizontalHeader()->setSectionResizeMode(WhatColumn, QHeaderView::Stretch);
    tblSesler->setMinimumWidth(460);
    connect(tblSesler, &QTableWidget::currentCellChanged, this, [this] { ShowCurrent(); });

    iMetin = new QLabel(this);
    iMetin->setObjectName(QStringLiteral("iMetin"));
    iMetin->setFixedSize(PictureArea);
    iMetin->setAlignment(Qt::AlignCenter);
    lOkunus = new QLabel(this);
    lOkunus->setObjectName(QStringLiteral("lOkunus"));
    lOkunus->setWordWrap(true);
    lOkunus->setFont(MakeFont({u"Tahoma", 15}));
    lOkunus->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    lOkunus->setMinimumHeight(110);
    lOkunus->setTextInteractionFlags(Qt::TextSelectableByMouse);
    lOkunus->setTextFormat(Qt::PlainText);
    lAnlam = new QLabel(this);
    lAnlam->setObjectName(QStringLiteral("lAnlam"));
    lAnlam->setWordWrap(true);
    lAnlam->setFont(MakeFont({u"Tahoma", 13}));
    lAnlam->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    lAnlam->setContentsMargins(0, 6, 0, 0);
    // Room for the longest meaning, so that the buttons under it stay where they are.
    lAnlam->setMinimumHeight(140);
    lAnlam->setTextInteractionFlags(Qt::TextSelectableByMouse);
    lAnlam->setTextFormat(Qt::PlainText);

    static const ButtonLayout Buttons[] = {
        {&RecordingsWindow::dKaydet, "dKaydet", u"&Kaydet", u"Seçili okunuşu mikrofondan kaydeder; yeniden basınca durur"},
        {&RecordingsWindow::dDinle, "dDinle", u"D&inle", u"Seçili okunuşu çalar"},
        {&RecordingsWindow::dSil, "dSil", u"&Sil", u"Seçili okunuşun kendi kaydınızı siler"},
        {&RecordingsWindow::dDosya, "dDosya", u"&Dosyadan...", u"Seçili okunuşu bir ses dosyasıyla değiştirir"},
        {&RecordingsWindow::dKlasor, "dKlasor", u"Klasörden &al...",
         u"Bir okuyucunun ayet ya da sûre dosyalarından Kur'ân okunuşlarını alır"},
        {&RecordingsWindow::dInternet, "dInternet", u"İnter&netten al…",
         u"Bir okuyucunun ayet dosyalarını internetten indirip Kur'ân okunuşlarını yapar"},
        {&RecordingsWindow::dKapat, "dKapat", u"Ka&pat", u"Pencereyi kapatır"},
    };
    for (const ButtonLayout &layout : Buttons) {
        auto *button = new QPushButton(QString::fromUtf16(layout.Caption), this);
        button->setObjectName(QLatin1String(layout.Name));
        button->setAccessibleName(QString::fromUtf16(layout.Caption).remove(u'&').remove(QStringLiteral("...")));
        button->setAccessibleDescription(QString::fromUtf16(layout.Description));
        button->setToolTip(QString::fromUtf16(layout.Description));
        button->setAutoDefault(false);
        this->*layout.Member = button;
    }
    connect(dKaydet, &QPushButton::clicked, this, &RecordingsWindow::ToggleRecording);
    connect(dDinle, &QPushButton::clicked, this, &RecordingsWindow::PlayCurrent);
    connect(dSil, &QPushButton::clicked, this, &RecordingsWindow::AskToDeleteOwn);
    connect(dDosya, &QPushButton::clicked, this, &RecordingsWindow::ChooseReplacementFile);
    connect(dKlasor, &QPushButton::clicked, this, &RecordingsWindow::ChooseImportFolder);
    connect(dInternet, &QPushButton::clicked, this, &RecordingsWindow::OpenDownloadDialog);
    Job = new BackgroundJob(this);
    Job->setObjectName(QStringLiteral("jobArkaPlan"));
    connect(Job, &BackgroundJob::Finished, this, &RecordingsWindow::JobEnded);
    Progress = new JobPanel(this);
    dIptal = Progress->CancelButton();
    connect(Job, &BackgroundJob::Progressed, Progress, &JobPanel::Show);
    connect(Progress, &JobPanel::CancelRequested, this, &RecordingsWindow::CancelWork);
    connect(dKapat, &QPushButton::clicked, this, &QDialog::close);

    pbSeviye = new QProgressBar(this);
    pbSeviye->setObjectName(QStringLiteral("pbSeviye"));
    pbSeviye->setAccessibleName(QStringLiteral("Ses seviyesi"));
    pbSeviye->setRange(0, 100);
    pbSeviye->setTextVisible(false);
    pbSeviye->setFixedHeight(14);
    lDurum = new StatusLine;
    saDurum = new QScrollArea(this);
    saDurum->setObjectName(QStringLiteral("saDurum"));
    saDurum->setAccessibleName(QStringLiteral("Durum"));
    saDurum->setWidget(lDurum);
    saDurum->setWidgetResizable(true);
    saDurum->setFrameShape(QFrame::NoFrame);
    saDurum->setFocusPolicy(Qt::NoFocus);
    saDurum->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    saDurum->setFixedHeight(fontMetrics().lineSpacing() * StatusLines + 4);
    auto *microphoneLabel = new QLabel(QStringLiteral("&Mikrofon:"), this);
    microphoneLabel->setBuddy(cbMikrofon);

    auto *chosen = new QVBoxLayout;
    chosen->addWidget(iMetin);
    chosen->addWidget(lOkunus);
    chosen->addWidget(lAnlam);
    auto *actions = new QHBoxLayout;
    for (QPushButton *button : {dKaydet, dDinle, dSil, dDosya})
        actions->addWidget(button);
    chosen->addLayout(actions);
    auto *microphone = new QHBoxLayout;
    microphone->addWidget(microphoneLabel);
    microphone->addWidget(cbMikrofon, 1);
    chosen->addLayout(microphone);
    chosen->addWidget(pbSeviye);
    chosen->addStretch();

    auto *body = new QHBoxLayout;
    body->addWidget(tblSesler, 1);
    body->addLayout(chosen);

    auto *import = new QHBoxLayout;
    import->addWidget(dKlasor);
    import->addWidget(dInternet);
    import->addStretch(1);
    import->addWidget(dKapat);

    auto *content = new QVBoxLayout;
    content->setContentsMargins(FrameWidth + 8, 8, FrameWidth + 8, FrameWidth + 8);
    content->addWidget(lYol);
    content->addLayout(body, 1);
    content->addWidget(saDurum);
    content->addWidget(Progress);
    content->addLayout(import);

    auto *window = new QVBoxLayout(this);
    window->setContentsMargins(0, 0, 0, 0);
    window->setSpacing(0);
    window->addWidget(dBaslik);
    window->addLayout(content, 1);

    setTabOrder(tblSesler, dKaydet);
    setTabOrder(dKaydet, dDinle);
    setTabOrder(dDinle, dSil);
    setTabOrder(dSil, dDosya);
    setTabOrder(dDosya, cbMikrofon);
    setTabOrder(cbMikrofon, dKlasor);
    setTabOrder(dKlasor, dInternet);
    setTabOrder(dInternet, dIptal);
    setTabOrder(dIptal, dKapat);
    tblSesler->setFocus();
}

void RecordingsWindow::paintEvent(QPaintEvent *event)
{
    QDialog::paintEvent(event);
    QPainter painter(this);
    FillFrame(painter, rect().adjusted(0, dBaslik->height(), 0, 0), FrameWidth, clSkyBlue);
}

void RecordingsWindow::FillTable()
{
    const auto list = Recitations();
    for (int row = 0; row < int(list.size()); ++row) {
        const Recitation &recitation = list[std::size_t(row)];
        tblSesler->setItem(row, WhatColumn, new QTableWidgetItem(QString::fromUtf16(recitation.What)));
        tblSesler->setItem(row, FileColumn, new QTableWidgetItem(QLatin1String(recitation.Name) + QStringLiteral(".mp3")));
        RefreshRow(row);
    }
    tblSesler->resizeColumnToContents(FileColumn);
    tblSesler->setColumnWidth(WhereColumn, 120);
    tblSesler->setColumnWidth(LengthColumn, 48);
}

void RecordingsWindow::RefreshRow(int row)
{
    const RecitationRow described = DescribeRecitation(Library, Sound, Recitations()[std::size_t(row)]);
    auto *where = new QTableWidgetItem(described.WhereText);
    where->setToolTip(described.WhereDetail);
    tblSesler->setItem(row, WhereColumn, where);
    auto *length = new QTableWidgetItem(described.LengthText);
    // An empty cell would be read as nothing at all.
    if (described.LengthText.isEmpty())
        length->setData(Qt::AccessibleTextRole, QStringLiteral("Süre yok"));
    tblSesler->setItem(row, LengthColumn, length);
}

QString RecordingsWindow::CurrentName() const
{
    const int row = tblSesler->currentRow();
    return row < 0 ? QString() : QLatin1String(Recitations()[std::size_t(row)].Name);
}

void RecordingsWindow::SelectRecitation(const QString &name)
{
    const auto list = Recitations();
    for (int row = 0; row < int(list.size()); ++row)
        if (name == QLatin1String(list[std::size_t(row)].Name))
            tblSesler->setCurrentCell(row, WhatColumn);
}

void RecordingsWindow::ShowCurrent()
{
    const Recitation *recitation = FindRecitation(CurrentName());
    if (!recitation)
        return;
    const QImage picture = LoadBitmapResource(QLatin1String(PrayerPictureNames[std::size_t(recitation->TextPicture)]));
    QPixmap pixmap = QPixmap::fromImage(picture);
    if (pixmap.width() > PictureArea.width() || pixmap.height() > PictureArea.height())
        pixmap = pixmap.scaled(PictureArea, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    iMetin->setPixmap(pixmap);
    const QString what = QString::fromUtf16(recitation->What);
    iMetin->setAccessibleName(QStringLiteral("Metnin resmi: ") + what);
    lOkunus->setText(InstructionTexts().value(ReadingLineOf(recitation->TextPicture)));
    // The texts are what a screen reader reads of the labels; what they belong to, their descriptions.
    lOkunus->setAccessibleDescription(QStringLiteral("Okunuşu: ") + what);
    lAnlam->setText(Meanings.OfSlot(recitation->TextPicture));
    lAnlam->setAccessibleDescription(QStringLiteral("Anlamı: ") + what);
    UpdateButtons();
}

void RecordingsWindow::UpdateButtons()
{
    const bool recording = Recording && Recording->IsRecording();
    const bool importing = IsBusy();
    const RecitationLibrary::Source where = Library.SourceOf(CurrentName());
    dKaydet->setText(recording ? QStringLiteral("&Durdur") : QStringLiteral("&Kaydet"));
    dKaydet->setAccessibleName(recording ? QStringLiteral("Kaydı durdur") : QStringLiteral("Kaydet"));
    dKaydet->setEnabled(!importing);
    dDinle->setEnabled(!recording && !importing && where != RecitationLibrary::Source::None);
    dSil->setEnabled(!recording && !importing && where == RecitationLibrary::Source::Own);
    dDosya->setEnabled(!recording && !importing);
    cbMikrofon->setEnabled(!recording);
    dKlasor->setEnabled(!recording && !importing);
    dInternet->setEnabled(!recording && !importing);
    tblSesler->setEnabled(!recording);
    pbSeviye->setVisible(recording);
}

void RecordingsWindow::Tell(const QString &message) { lDurum->Tell(message); }

void RecordingsWindow::RecordOwnOrigin(const QString &name)
{
    if (!Library.RecordOrigin(name, RecitationOrigin::Recorded()))
        qCWarning(lcSound).noquote() << "The record of" << name << "as the user's own could not be written";
}

QMessageBox *RecordingsWindow::OpenQuestion() const { return Question && Question->isVisible() ? Question : nullptr; }

QFileDialog *RecordingsWindow::OpenFileDialog() const
{
    return FileDialog && FileDialog->isVisible() ? FileDialog : nullptr;
}

void RecordingsWindow::Ask(const QString &text, std::function<void(bool yes)> answered)
{
    // One question at a time; a closed one may still wait for its deletion.
    if (Question && Question->isVisible())
        return;
    // Standard buttons: they read in the language of Qt's translations.
    Question = new QMessageBox(QMessageBox::Question, QStringLiteral("Sesler"), text,
                               QMessageBox::Yes | QMessageBox::No, this);
    Question->setDefaultButton(QMessageBox::No);
    Question->setAttribute(Qt::WA_DeleteOnClose);
    connect(Question, &QMessageBox::finished, this,
            [answered = std::move(answered)](int result) { answered(result == QMessageBox::Yes); });
    Question->open();
}

void RecordingsWindow::ChooseFile(const QString &title, bool folder, std::function<void(const QString &path)> chosen)
{
    if (FileDialog && FileDialog->isVisible())
        return;
    FileDialog = new QFileDialog(this, title, LastFolder(Settings));
    FileDialog->setAttribute(Qt::WA_DeleteOnClose);
    if (folder) {
        FileDialog->setFileMode(QFileDialog::Directory);
        FileDialog->setOption(QFileDialog::ShowDirsOnly);
    } else {
        FileDialog->setFileMode(QFileDialog::ExistingFile);
        FileDialog->setNameFilters({QStringLiteral("Ses dosyaları (*.mp3 *.wav *.flac *.ogg *.opus)"),
                                    QStringLiteral("Bütün dosyalar (*)")});
    }
    connect(FileDialog, &QFileDialog::fileSelected, this, [this, folder, chosen = std::move(chosen)](const QString &path) {
        if (path.isEmpty())
            return;
        Settings.SetValue(FolderKey, folder ? path : QFileInfo(path).absolutePath());
        chosen(path);
    });
    FileDialog->open();
}

void RecordingsWindow::ToggleRecording()
{
    const QString name = CurrentName();
    if (Recording && Recording->IsRecording()) {
        auto take = std::make_shared<RecordedTake>(Recording->Stop());
        Recording.reset();
        auto error = std::make_shared<QString>();
        RunJob(QStringLiteral("Kayıt yazılıyor"), QStringLiteral("sn"),
               [take, &sound = Sound, error](JobControl &control) { WriteTake(*take, sound, control, *error); },
               [this, name, error](bool cancelled) {
                   if (cancelled)
                       ShowOutcome(QStringLiteral("Vazgeçildi; kayıt yazılmadı."));
                   else if (!error->isEmpty())
                       ShowOutcome(*error);
                   else {
                       RecordOwnOrigin(name);
                       ShowOutcome(QStringLiteral("%1 kaydedildi.").arg(RecitationTitle(name)));
                   }
               });
        return;
    }
    Player->Stop();
    Recording = std::make_unique<Recorder>(MakeSource(cbMikrofon->Device()));
    connect(Recording.get(), &Recorder::LevelChanged, this,
            [this](double level) { pbSeviye->setValue(int(level * 100.0 + 0.5)); });
    if (!Recording->Start(Library.OwnPath(name))) {
        Tell(Recording->ErrorText());
        Recording.reset();
        return;
    }
    Tell(QStringLiteral("Kaydediliyor: %1. Bitince Durdur'a basın.").arg(QString::fromUtf16(FindRecitation(name)->What)));
    UpdateButtons();
    dKaydet->setFocus();
}

void RecordingsWindow::PlayCurrent()
{
    const QString path = Library.PathOf(CurrentName());
    if (path.isEmpty())
        return;
    Player->Play(path);
}

void RecordingsWindow::AskToDeleteOwn()
{
    const QString name = CurrentName();
    if (Library.SourceOf(name) != RecitationLibrary::Source::Own)
        return;
    Ask(QStringLiteral("%1 için kendi dosyanız silinsin mi?").arg(RecitationTitle(name)), [this, name](bool yes) {
        if (yes)
            DeleteOwn(name);
    });
}

void RecordingsWindow::DeleteOwn(const QString &name)
{
    Player->Stop();
    Tell(Library.RemoveOwn(name) ? QStringLiteral("%1 silindi.").arg(RecitationTitle(name))
                                 : QStringLiteral("%1 silinemedi.").arg(RecitationTitle(name)));
    RefreshRow(tblSesler->currentRow());
    UpdateButtons();
}

void RecordingsWindow::ChooseReplacementFile()
{
    ChooseFile(QStringLiteral("Ses dosyası seçin"), false, [this](const QString &file) { ReplaceWith(file); });
}

void RecordingsWindow::ReplaceWith(const QString &audioFile)
{
    if (IsBusy())
        return;
    const QString name = CurrentName();
    const QString source = QFileInfo(audioFile).fileName();
    Player->Stop();
    auto error = std::make_shared<QString>();
    RunJob(QStringLiteral("Dönüştürülüyor"), QStringLiteral("sn"),
           [audioFile, target = Library.OwnPath(name), &sound = Sound, error](JobControl &control) {
               EncodeFileAsRecitation(audioFile, target, sound, control, *error);
           },
           [this, name, source, error](bool cancelled) {
               if (cancelled)
                   ShowOutcome(QStringLiteral("Vazgeçildi; %1 olduğu gibi kaldı.").arg(RecitationTitle(name)));
               else if (!error->isEmpty())
                   ShowOutcome(QStringLiteral("%1 kullanılamadı: %2").arg(source, *error));
               else {
                   // A file the user chose is the user's own, as a recording is.
                   RecordOwnOrigin(name);
                   ShowOutcome(QStringLiteral("%1, %2 dosyasından yapıldı.").arg(RecitationTitle(name), source));
               }
           });
}

void RecordingsWindow::ChooseImportFolder()
{
    ChooseFile(QStringLiteral("Okuyucunun dosyalarının klasörü"), true, [this](const QString &folder) {
        AskToReplaceOwn([this, folder](bool replace) { ImportFrom(folder, replace); });
    });
}

void RecordingsWindow::OpenDownloadDialog()
{
    auto *dialog = new DownloadDialog(ReciterChoices, this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &QDialog::accepted, this, [this, dialog] {
        ReciterChoices = dialog->Reciters();
        AskToReplaceOwn([this, base = dialog->Chosen().Base](bool replace) { DownloadFrom(base, replace); });
    });
    dialog->open();
}

// Asked before an import or a download replaces the user's own recordings; what an earlier import
// or download made is replaced without asking.
void RecordingsWindow::AskToReplaceOwn(std::function<void(bool replace)> then)
{
    QStringList own;
    for (const QuranPiece &piece : QuranPieces())
        if (Library.IsOwnRecording(QLatin1String(piece.Name)))
            own << RecitationTitle(QLatin1String(piece.Name));
    if (own.isEmpty()) {
        then(false);
        return;
    }
    Ask(QStringLiteral("Şu kendi kayıtlarınız içe aktarılanlarla değiştirilsin mi?\n%1").arg(own.join(QStringLiteral(", "))),
        std::move(then));
}

void RecordingsWindow::ImportFrom(const QString &folder, bool replaceOwn)
{
    if (IsBusy())
        return;
    Player->Stop();
    auto report = std::make_shared<ImportReport>();
    RunJob(QStringLiteral("İçe aktarılıyor"), QStringLiteral("dosya"),
           [folder, library = Library, &sound = Sound, replaceOwn, report](JobControl &control) {
               *report = ImportAsJob(folder, library, sound, replaceOwn, control);
           },
           [this, report](bool) { ImportDone(*report); });
}

void RecordingsWindow::DownloadFrom(const QUrl &base, bool replaceOwn)
{
    if (IsBusy())
        return;
    Player->Stop();
    Download = new RecitationDownload(base, DownloadPlace, Library, Sound, Network, this);
    Download->SetForce(replaceOwn);
    connect(Download, &RecitationDownload::Progressed, Progress, &JobPanel::Show);
    connect(Download, &RecitationDownload::Finished, this, &RecordingsWindow::DownloadDone);
    Progress->Begin(QStringLiteral("İndiriliyor"));
    Tell(QStringLiteral("%1 adresinden indiriliyor.").arg(base.toDisplayString()));
    UpdateButtons();
    dIptal->setFocus();
    Download->Start();
}

bool RecordingsWindow::IsBusy() const { return Job->IsRunning() || Download; }

void RecordingsWindow::RunJob(const QString &stage, const QString &unit, BackgroundJob::Work work,
                              std::function<void(bool cancelled)> done)
{
    JobDone = std::move(done);
    FocusAfterJob = focusWidget();
    Job->Start(stage, unit, std::move(work));
    Progress->Begin(stage);
    UpdateButtons();
    dIptal->setFocus();
}

void RecordingsWindow::JobEnded(bool cancelled)
{
    Progress->End(!cancelled);
    // Back where the user started the work from: Vazgeç is disabled now.
    if (FocusAfterJob)
        FocusAfterJob->setFocus();
    std::exchange(JobDone, {})(cancelled);
}

void RecordingsWindow::ImportDone(const ImportReport &report)
{
    ShowOutcome(ImportSummary(report));
    dKlasor->setFocus();
    emit ImportFinished(report);
}

void RecordingsWindow::DownloadDone(const DownloadReport &report)
{
    std::exchange(Download, nullptr)->deleteLater();
    Progress->End(report.Problem.isEmpty() && !report.Cancelled);
    if (!report.Problem.isEmpty())
        ShowOutcome(report.Problem + QStringLiteral(" Okunuşlara dokunulmadı; indirilen ayetler önbellekte kaldı, "
                                                    "yeniden denediğinizde kalan dosyalar indirilir."));
    else if (report.Cancelled && report.Import.Outcomes.isEmpty())
        ShowOutcome(QStringLiteral("İndirme iptal edildi; okunuşlara dokunulmadı. İndirilen ayetler önbellekte kaldı, "
                                   "yeniden denediğinizde kalan dosyalar indirilir."));
    else
        ShowOutcome(ImportSummary(report.Import));
    dInternet->setFocus();
    emit DownloadFinished(report);
}

void RecordingsWindow::ShowOutcome(const QString &summary)
{
    Tell(summary);
    for (int row = 0; row < tblSesler->rowCount(); ++row)
        RefreshRow(row);
    UpdateButtons();
    emit WorkFinished();
}

void RecordingsWindow::CancelWork()
{
    Job->Cancel();
    if (Download)
        Download->Cancel();
}

void RecordingsWindow::reject()
{
    if (IsBusy())
        CancelWork();
    else
        QDialog::reject();
}

void RecordingsWindow::closeEvent(QCloseEvent *event)
{
    if (Recording)
        Recording->Cancel();
    Player->Stop();
    CancelWork();
    QDialog::closeEvent(event);
}
