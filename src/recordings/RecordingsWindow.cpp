#include "RecordingsWindow.h"

#include "MicrophoneSource.h"
#include "RecitationRows.h"
#include "Recitations.h"
#include "Recorder.h"
#include "download/DownloadDialog.h"
#include "download/RecitationDownload.h"
#include "jobs/AudioJobs.h"
#include "jobs/JobPanel.h"
#include "components/GradientButton.h"
#include "platform/Content.h"
#include "platform/FontLook.h"
#include "components/Frame.h"
#include "platform/Palette.h"
#include "platform/RecitationPlayer.h"
#include "platform/Resources.h"
#include "walkthrough/PrayerPictures.h"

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
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

constexpr TColor TitleLight = 7351340;
constexpr TColor TitleDark = 2893072;
constexpr int FrameWidth = 4;
constexpr int InstructionLineCount = 80;
// The reading of a text picture is the instruction line 37 places after its slot.
constexpr int ReadingLineOffset = 37;
constexpr QSize PictureArea(460, 250);

enum Column { WhatColumn, FileColumn, WhereColumn, LengthColumn, ColumnCount };

struct ButtonLayout {
    QPushButton *RecordingsWindow::*Member;
    const char *Name;
    const char16_t *Caption;
    const char16_t *Description; // what a screen reader says the button does
};

QString ImportSummary(const ImportReport &report)
{
    QStringList lines;
    const QStringList made = report.Names(ImportOutcome::Kind::Made);
    lines << QStringLiteral("%1 okunuş yapıldı%2").arg(made.size()).arg(made.isEmpty() ? QStringLiteral(".") : QStringLiteral(": ") + made.join(QStringLiteral(", ")));
    for (const ImportOutcome &outcome : report.Outcomes)
        if (outcome.Result != ImportOutcome::Kind::Made)
            lines << QStringLiteral("%1: %2").arg(outcome.Name, outcome.Reason);
    if (report.Cancelled)
        lines << QStringLiteral("İçe aktarma iptal edildi; yarım kalan okunuş yazılmadı.");
    return lines.join(u'\n');
}

} // namespace

RecordingsWindow::RecordingsWindow(RecitationLibrary library, SourceMaker makeSource, QWidget *parent)
    : QDialog(parent), Library(std::move(library)), MakeSource(std::move(makeSource)),
      DownloadPlace(DownloadSettings::Standard()), ReciterChoices(StandardReciters())
{
    if (!MakeSource)
        MakeSource = [] { return std::make_unique<MicrophoneSource>(); };
    setObjectName(QStringLiteral("RecordingsWindow"));
    setWindowTitle(QStringLiteral("Sesler"));
    setAccessibleName(QStringLiteral("Sesler"));
    SetWhiteBackground(this);
    Player = new RecitationPlayer(this);
    connect(Player, &RecitationPlayer::Failed, this, &RecordingsWindow::Tell);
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
    dBaslik->setLightColor(TitleLight);
    dBaslik->setShadowColor(TitleDark);
    dBaslik->setVertical(true);
    dBaslik->setText(QStringLiteral("VELOR - Sesler"));
    dBaslik->setFont(MakeFont({u"Arial", 19, true, true, clWhite}));
    dBaslik->setFontColor(clWhite);
    dBaslik->setFixedHeight(25);
    dBaslik->setAccessibleName(QStringLiteral("Sesler"));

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
    lAnlam = new QLabel(this);
    lAnlam->setObjectName(QStringLiteral("lAnlam"));
    lAnlam->setWordWrap(true);
    lAnlam->setFont(MakeFont({u"Tahoma", 13}));
    lAnlam->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    lAnlam->setContentsMargins(0, 6, 0, 0);
    // Room for the longest meaning, so that the buttons under it stay where they are.
    lAnlam->setMinimumHeight(140);
    lAnlam->setTextInteractionFlags(Qt::TextSelectableByMouse);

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
    connect(dKaydet, &QPushButton::clicked, this, &RecordingsWindow::dKaydetClick);
    connect(dDinle, &QPushButton::clicked, this, &RecordingsWindow::dDinleClick);
    connect(dSil, &QPushButton::clicked, this, &RecordingsWindow::dSilClick);
    connect(dDosya, &QPushButton::clicked, this, &RecordingsWindow::dDosyaClick);
    connect(dKlasor, &QPushButton::clicked, this, &RecordingsWindow::dKlasorClick);
    connect(dInternet, &QPushButton::clicked, this, &RecordingsWindow::dInternetClick);
    Job = new BackgroundJob(this);
    Job->setObjectName(QStringLiteral("jobArkaPlan"));
    connect(Job, &BackgroundJob::Finished, this, &RecordingsWindow::JobEnded);
    Progress = new JobPanel(this);
    dIptal = Progress->CancelButton();
    connect(Job, &BackgroundJob::Progressed, Progress, &JobPanel::Show);
    connect(Progress, &JobPanel::CancelRequested, this, &RecordingsWindow::dIptalClick);
    connect(dKapat, &QPushButton::clicked, this, &QDialog::close);

    pbSeviye = new QProgressBar(this);
    pbSeviye->setObjectName(QStringLiteral("pbSeviye"));
    pbSeviye->setAccessibleName(QStringLiteral("Ses seviyesi"));
    pbSeviye->setRange(0, 100);
    pbSeviye->setTextVisible(false);
    pbSeviye->setFixedHeight(14);
    lDurum = new QLabel(this);
    lDurum->setObjectName(QStringLiteral("lDurum"));
    lDurum->setAccessibleName(QStringLiteral("Durum"));
    lDurum->setWordWrap(true);
    lDurum->setTextInteractionFlags(Qt::TextSelectableByMouse);

    auto *chosen = new QVBoxLayout;
    chosen->addWidget(iMetin);
    chosen->addWidget(lOkunus);
    chosen->addWidget(lAnlam);
    auto *actions = new QHBoxLayout;
    for (QPushButton *button : {dKaydet, dDinle, dSil, dDosya})
        actions->addWidget(button);
    chosen->addLayout(actions);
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
    content->addLayout(body, 1);
    content->addWidget(lDurum);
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
    setTabOrder(dDosya, dKlasor);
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
    const RecitationRow described = DescribeRecitation(Library, Recitations()[std::size_t(row)]);
    tblSesler->setItem(row, WhereColumn, new QTableWidgetItem(described.WhereText));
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
    const QStringList lines = ContentLines(QStringLiteral("instructions"), InstructionLineCount);
    lOkunus->setText(lines.value(recitation->TextPicture + ReadingLineOffset));
    lOkunus->setAccessibleName(QStringLiteral("Okunuşu: ") + what);
    lAnlam->setText(Meanings.OfSlot(recitation->TextPicture));
    lAnlam->setAccessibleName(QStringLiteral("Anlamı: ") + what);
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
    dKlasor->setEnabled(!recording && !importing);
    dInternet->setEnabled(!recording && !importing);
    tblSesler->setEnabled(!recording);
    pbSeviye->setVisible(recording);
}

void RecordingsWindow::Tell(const QString &message) { lDurum->setText(message); }

void RecordingsWindow::dKaydetClick()
{
    const QString name = CurrentName();
    if (Recording && Recording->IsRecording()) {
        auto take = std::make_shared<RecordedTake>(Recording->Stop());
        Recording.reset();
        auto error = std::make_shared<QString>();
        RunJob(QStringLiteral("Kayıt yazılıyor"), QStringLiteral("sn"),
               [take, error](JobControl &control) { WriteTake(*take, control, *error); },
               [this, name, error](bool) {
                   ShowOutcome(error->isEmpty() ? QStringLiteral("%1.mp3 kaydedildi.").arg(name) : *error);
               });
        return;
    }
    Player->Close();
    Recording = std::make_unique<Recorder>(MakeSource());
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

void RecordingsWindow::dDinleClick()
{
    const QString path = Library.PathOf(CurrentName());
    if (path.isEmpty())
        return;
    Player->Close();
    Player->SetFileName(path);
    if (Player->Open())
        Player->Play();
    else
        Tell(Player->ErrorText());
}

void RecordingsWindow::dSilClick()
{
    const QString name = CurrentName();
    if (Library.SourceOf(name) != RecitationLibrary::Source::Own)
        return;
    const auto answer = QMessageBox::question(this, QStringLiteral("Sesler"),
                                              QStringLiteral("%1.mp3 kaydınız silinsin mi?").arg(name));
    if (answer != QMessageBox::Yes)
        return;
    Player->Close();
    Tell(QFile::remove(Library.OwnPath(name)) ? QStringLiteral("%1.mp3 kaydınız silindi.").arg(name)
                                               : QStringLiteral("%1.mp3 silinemedi.").arg(name));
    RefreshRow(tblSesler->currentRow());
    UpdateButtons();
}

void RecordingsWindow::dDosyaClick()
{
    auto *chooser = new QFileDialog(this, QStringLiteral("Ses dosyası seçin"), QString(),
                                    QStringLiteral("Ses dosyaları (*.mp3 *.wav *.flac *.ogg *.opus);;Bütün dosyalar (*)"));
    chooser->setFileMode(QFileDialog::ExistingFile);
    chooser->setAttribute(Qt::WA_DeleteOnClose);
    connect(chooser, &QFileDialog::fileSelected, this, &RecordingsWindow::ReplaceWith);
    chooser->open();
}

void RecordingsWindow::ReplaceWith(const QString &audioFile)
{
    if (IsBusy())
        return;
    const QString name = CurrentName();
    const QString source = QFileInfo(audioFile).fileName();
    Player->Close();
    auto error = std::make_shared<QString>();
    RunJob(QStringLiteral("Dönüştürülüyor"), QStringLiteral("sn"),
           [audioFile, target = Library.OwnPath(name), error](JobControl &control) {
               EncodeFileAsRecitation(audioFile, target, control, *error);
           },
           [this, name, source, error](bool cancelled) {
               if (cancelled)
                   ShowOutcome(QStringLiteral("Vazgeçildi; %1.mp3 olduğu gibi kaldı.").arg(name));
               else if (error->isEmpty())
                   ShowOutcome(QStringLiteral("%1.mp3, %2 dosyasından yapıldı.").arg(name, source));
               else
                   ShowOutcome(QStringLiteral("%1 kullanılamadı: %2").arg(source, *error));
           });
}

void RecordingsWindow::dKlasorClick()
{
    auto *chooser = new QFileDialog(this, QStringLiteral("Okuyucunun dosyalarının klasörü"));
    chooser->setFileMode(QFileDialog::Directory);
    chooser->setOption(QFileDialog::ShowDirsOnly);
    chooser->setAttribute(Qt::WA_DeleteOnClose);
    connect(chooser, &QFileDialog::fileSelected, this, [this](const QString &folder) {
        AskToReplaceOwn([this, folder](bool replace) { ImportFrom(folder, replace); });
    });
    chooser->open();
}

void RecordingsWindow::dInternetClick()
{
    auto *dialog = new DownloadDialog(ReciterChoices, this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &QDialog::accepted, this, [this, dialog] {
        ReciterChoices = dialog->Reciters();
        AskToReplaceOwn([this, base = dialog->Chosen().Base](bool replace) { DownloadFrom(base, replace); });
    });
    dialog->open();
}

// Asked before an import or a download replaces the user's own recordings, without a loop of its own.
void RecordingsWindow::AskToReplaceOwn(std::function<void(bool replace)> then)
{
    QStringList own;
    for (const QuranPiece &piece : QuranPieces())
        if (Library.SourceOf(QLatin1String(piece.Name)) == RecitationLibrary::Source::Own)
            own << QLatin1String(piece.Name) + QStringLiteral(".mp3");
    if (own.isEmpty()) {
        then(false);
        return;
    }
    auto *question = new QMessageBox(QMessageBox::Question, QStringLiteral("Sesler"),
                                     QStringLiteral("Bu kendi kayıtlarınız içe aktarılanlarla değiştirilsin mi?\n%1")
                                         .arg(own.join(QStringLiteral(", "))),
                                     QMessageBox::Yes | QMessageBox::No, this);
    question->setAttribute(Qt::WA_DeleteOnClose);
    connect(question, &QMessageBox::finished, this, [then](int answer) { then(answer == QMessageBox::Yes); });
    question->open();
}

void RecordingsWindow::ImportFrom(const QString &folder, bool replaceOwn)
{
    if (IsBusy())
        return;
    Player->Close();
    auto report = std::make_shared<ImportReport>();
    RunJob(QStringLiteral("İçe aktarılıyor"), QStringLiteral("dosya"),
           [folder, library = Library, replaceOwn, report](JobControl &control) {
               *report = ImportAsJob(folder, library, replaceOwn, control);
           },
           [this, report](bool) { ImportDone(*report); });
}

void RecordingsWindow::DownloadFrom(const QUrl &base, bool replaceOwn)
{
    if (IsBusy())
        return;
    Player->Close();
    Download = new RecitationDownload(base, DownloadPlace, Library, this);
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

void RecordingsWindow::dIptalClick()
{
    Job->Cancel();
    if (Download)
        Download->Cancel();
}

void RecordingsWindow::reject()
{
    if (IsBusy())
        dIptalClick();
    else
        QDialog::reject();
}

void RecordingsWindow::closeEvent(QCloseEvent *event)
{
    if (Recording)
        Recording->Cancel();
    Player->Close();
    dIptalClick();
    QDialog::closeEvent(event);
}
