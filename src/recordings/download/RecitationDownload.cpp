/*
 * Fetches verses or a set from an address into the cache and makes recitations from them in a
 * background job. Start chooses the way: a set file is fetched whole, a full verse cache is used
 * as it is, and otherwise a probe for the manifest decides between a set and a folder of verses.
 * Fetch starts each VerseFetch and notes its stage in Now, by which FetchDone picks the next step.
 * BuildVerses and BuildSet let the job fill the shared report Built, which BuildDone reads when
 * the job has ended. Every run closes through End, which emits Finished.
 */
#include "RecitationDownload.h"

#include "VerseFetch.h"
#include "recordings/jobs/AudioJobs.h"
#include "recordings/sets/SetImport.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace {

// The 57 single-verse names of all pieces, without repeats as no two pieces share a verse. Files
// of whole suras are not among them.
QStringList NeededFiles()
{
    QStringList files;
    for (const QuranPiece &piece : QuranPieces())
        files << VerseFiles(piece);
    return files;
}

// "1'i", "7'si", "4'ü": a count with the suffix of its last word, as Turkish reads the number.
QString CountOf(qsizetype count)
{
    static constexpr const char16_t *Ones[] = {u"", u"'i", u"'si", u"'ü", u"'ü", u"'i", u"'sı", u"'si", u"'i", u"'u"};
    static constexpr const char16_t *Tens[] = {u"'ı", u"'u", u"'si", u"'u", u"'ı", u"'si", u"'ı", u"'i", u"'i", u"'ı"};
    // The last digit that is not zero decides: 7 gives 7'si from Ones, 20 gives 20'si from
    // Tens[2], and 100 gives 100'ü. The first entry of both tables is never reached, since a zero
    // there is taken by another branch.
    const qsizetype last = count % 10;
    const QString suffix = count == 0 ? QStringLiteral("'ı")
                           : last != 0 ? QString::fromUtf16(Ones[last])
                           : count % 100 == 0 ? QStringLiteral("'ü")
                                              : QString::fromUtf16(Tens[(count / 10) % 10]);
    return QString::number(count) + suffix;
}

// The files named, at most three, then how many more.
QString Listed(const QStringList &files)
{
    // Up to three names are joined by commas; five become the first and the last, as 105001.mp3 …
    // 105005.mp3.
    if (files.size() <= 3)
        return files.join(QStringLiteral(", "));
    return QStringLiteral("%1 … %2").arg(files.first(), files.last());
}

// Checks the fetched verses, drops those that are not audio (an error page served as the file,
// a damaged download) so that the next run fetches them again, and makes the recitations.
void BuildRecitations(const QString &folder, const RecitationLibrary &library, SoundModule &sound, bool force,
                      const QString &reciter, QMap<QString, QString> problems, QStringList pages, JobControl &control,
                      DownloadReport &report)
{
    const QStringList files = NeededFiles();
    for (qsizetype index = 0; index < files.size() && !control.Cancelled(); ++index) {
        const QString path = QDir(folder).filePath(files[index]);
        control.Report(files[index], index, files.size());
        // An absent verse is no error here; the import below finds it missing and skips its
        // recitation.
        if (!QFileInfo(path).isFile())
            continue;
        QFile start(path);
        // The first 512 bytes are enough to tell a web page, which spares it the decoding.
        const bool page = start.open(QIODevice::ReadOnly) && LooksLikeWebPage(start.read(512));
        // Closed before the removal below, as Windows does not delete a file that is open.
        start.close();
        if (page || !DecodesAsAudio(path, sound)) {
            QFile::remove(path);
            if (page)
                pages << files[index];
            problems.insert(files[index], QStringLiteral("%1 bir ses dosyası değil; sunucu başka bir şey gönderdi.").arg(files[index]));
        }
    }
    // A cancel during the check ends here, before the import has touched a recitation.
    if (control.Cancelled()) {
        report.Cancelled = true;
        return;
    }
    // The import reads the cache folder, so RecordAs has to replace its default origin, which
    // would name that folder instead of the reciter.
    VerseImport import(folder, library, sound);
    import.SetForce(force);
    import.RecordAs(RecitationOrigin::DownloadedFrom(reciter));
    report.Import = import.Run(control);
    report.Cancelled = report.Import.Cancelled;

    // A recitation skipped for verses the server lacks says so in one line, rather than that
    // they are missing.
    for (ImportOutcome &outcome : report.Import.Outcomes) {
        if (outcome.Result != ImportOutcome::Kind::Skipped)
            continue;
        for (const QuranPiece &piece : QuranPieces()) {
            if (outcome.Name != QLatin1String(piece.Name))
                continue;
            const QStringList verses = VerseFiles(piece);
            QStringList absent;
            QStringList notAudio;
            // The wording of the problem sorts the files: a text with "sunucuda yok" counts as
            // absent, any other, such as the one inserted above, as not audio. Changing either
            // text changes the sorting.
            for (const QString &file : verses)
                if (problems.contains(file))
                    (problems.value(file).contains(QStringLiteral("sunucuda yok")) ? absent : notAudio) << file;
            QStringList parts;
            // With verses 3 and 4 of S1 absent this reads "5 ayetten 2'si sunucuda yok
            // (105003.mp3, 105004.mp3)".
            if (!absent.isEmpty())
                parts << QStringLiteral("%1 ayetten %2 sunucuda yok (%3)").arg(verses.size()).arg(CountOf(absent.size()), Listed(absent));
            if (!notAudio.isEmpty())
                parts << QStringLiteral("%1 ayetten %2 ses dosyası değil, sunucu başka bir şey gönderdi (%3)")
                             .arg(verses.size())
                             .arg(CountOf(notAudio.size()), Listed(notAudio));
            // With no known problem for its verses, the recitation keeps the reason the import
            // gave.
            if (!parts.isEmpty())
                outcome.Reason = parts.join(QStringLiteral("; "));
        }
    }
}

// The first 16 hex digits, 64 bits, of the address's SHA-256: a short folder name without
// characters a file system refuses, and the same one for the same address in each run.
QString AddressKey(const QUrl &address)
{
    return QString::fromLatin1(QCryptographicHash::hash(address.toEncoded(), QCryptographicHash::Sha256).toHex().left(16));
}

} // namespace

// An own recording that was kept counts as given, so a run that left it alone can still be
// complete. One skipped or failed recitation makes the count fall short of Wanted.
bool DownloadReport::Complete() const
{
    const qsizetype given = Import.Names(ImportOutcome::Kind::Made).size() + Import.Names(ImportOutcome::Kind::Kept).size();
    return Problem.isEmpty() && !Cancelled && given == Wanted;
}

// Folder is worked out from the members From and Settings, so both must be declared before it. It
// starts as the verse cache of this address; the set paths point it elsewhere.
RecitationDownload::RecitationDownload(Reciter reciter, const DownloadSettings &settings, RecitationLibrary library,
                                       SoundModule &sound, NetworkModule &network, QObject *parent)
    : QObject(parent), From(std::move(reciter)), Settings(settings), Library(std::move(library)), Sound(sound),
      Network(network),
      Folder(QDir(Settings.CacheRoot).filePath(CacheFolderName(From.Base)))
{
}

RecitationDownload::~RecitationDownload() = default;

void RecitationDownload::Start()
{
    // A second Start during a run is ignored; End opens the way again.
    if (Running)
        return;
    Running = true;
    if (IsSetFileName(From.Base.path())) {
        // A set file is fetched whole, every time: it is one request.
        Folder = QDir(Settings.SetsRoot()).filePath(QStringLiteral("dosya-") + AddressKey(From.Base));
        const QString name = From.Base.fileName();
        // An earlier copy goes first, so BuildSet cannot take it for the file fetched now.
        QFile::remove(QDir(Folder).filePath(name));
        // The address is split into its folder and the one file name, the form in which Fetch
        // takes all its work.
        Fetch(Stage::SetFile, From.Base.adjusted(QUrl::RemoveFilename), Folder, {name});
        return;
    }
    const QStringList needed = NeededFiles();
    const bool cached = std::all_of(needed.begin(), needed.end(),
                                    [this](const QString &file) { return QFileInfo(QDir(Folder).filePath(file)).isFile(); });
    // With every verse of the address in the cache, it is a reciter's folder: nothing to ask.
    if (cached) {
        // Nothing is missing then, but the empty list still goes through Fetch, so the run reaches
        // BuildVerses by the usual way.
        StartVerses();
        return;
    }
    const QString probe = QDir(Settings.SetsRoot()).filePath(QStringLiteral("adres-") + AddressKey(AsFolder(From.Base)));
    // A manifest left by an earlier probe would otherwise pass for this one's answer.
    QFile::remove(QDir(probe).filePath(QString::fromUtf16(ManifestName)));
    Fetch(Stage::Probe, From.Base, probe, {QString::fromUtf16(ManifestName)});
}

void RecitationDownload::Fetch(Stage stage, const QUrl &base, const QString &folder, const QStringList &files)
{
    Now = stage;
    Fetching = new VerseFetch(base, folder, files, Settings, Network, this);
    // The manifest and the set file each get a size limit of their own from SetLimits; the other
    // two stages set none here.
    const SetLimits limits;
    if (stage == Stage::Probe)
        Fetching->SetLargest(limits.ManifestBytes);
    if (stage == Stage::SetFile)
        Fetching->SetLargest(limits.SetBytes);
    // Only an address never fetched from can be the wrong one; a resumed download goes on.
    if (stage == Stage::Verses && files.size() == NeededFiles().size())
        Fetching->GiveUpWhenFirstAbsent(Settings.Parallel,
                                        QStringLiteral("Bu adreste ne bir okuyucunun ayet dosyaları (001001.mp3 …) ne de "
                                                       "bir set (set.json) var: %1")
                                            .arg(From.Base.toDisplayString()));
    // Connected before Start, so that no signal of a fetch that ends quickly is lost.
    connect(Fetching, &VerseFetch::Progressed, this, &RecitationDownload::Progressed);
    connect(Fetching, &VerseFetch::Finished, this, &RecitationDownload::FetchDone);
    Fetching->Start();
}

// Only passes the wish on. The run ends later, when the fetch or the job reports back and Finished
// carries the cancelled report.
void RecitationDownload::Cancel()
{
    if (Fetching)
        Fetching->Cancel();
    if (Build)
        Build->Cancel();
}

void RecitationDownload::FetchDone()
{
    // Fetching is emptied first because the next step may start a new fetch and store it there.
    // The old one is still emitting its signal, so it is deleted later and stays usable until this
    // function returns.
    VerseFetch *fetch = std::exchange(Fetching, nullptr);
    fetch->deleteLater();
    // A cancel or a problem ends the run at any stage; files that are merely missing are judged by
    // stage below.
    if (fetch->WasCancelled() || !fetch->Problem().isEmpty()) {
        DownloadReport report;
        report.Cancelled = fetch->WasCancelled();
        report.Problem = fetch->Problem();
        End(report);
        return;
    }
    switch (Now) {
    case Stage::Probe:
        ProbeDone(*fetch);
        return;
    case Stage::Verses:
        BuildVerses(*fetch);
        return;
    case Stage::SetFiles:
        // A set is taken whole or not at all, so one missing file refuses it. Missing verses, by
        // contrast, go on to BuildVerses and cost only their own recitations.
        if (!fetch->Missing().isEmpty()) {
            DownloadReport report;
            report.Problem = QStringLiteral("Setin set.json dosyasının saydığı %1 sunucuda yok; set kullanılmadı.")
                                 .arg(fetch->Missing().firstKey());
            End(report);
            return;
        }
        BuildSet(Folder);
        return;
    case Stage::SetFile:
        if (!fetch->Missing().isEmpty()) {
            DownloadReport report;
            report.Problem = fetch->Pages().isEmpty()
                                 ? QStringLiteral("Bu adreste bir set dosyası yok: %1").arg(From.Base.toDisplayString())
                                 : QStringLiteral("Bu adres ses dosyası değil, bir web sayfası gönderiyor: %1")
                                       .arg(From.Base.toDisplayString());
            End(report);
            return;
        }
        // Here the source is the fetched file itself; for a set fetched file by file it is the
        // folder.
        BuildSet(QDir(Folder).filePath(From.Base.fileName()));
        return;
    }
}

void RecitationDownload::ProbeDone(VerseFetch &fetch)
{
    // Looked at before Missing, so that an address answering with a web page ends the run instead
    // of being asked for all the verses.
    if (!fetch.Pages().isEmpty()) {
        DownloadReport report;
        report.Problem = QStringLiteral("Bu adres ses dosyası değil, bir web sayfası gönderiyor: %1").arg(From.Base.toDisplayString());
        End(report);
        return;
    }
    // Having no manifest is the normal case of a reciter's folder, not an error.
    if (!fetch.Missing().isEmpty()) {
        StartVerses();
        return;
    }
    StartSetFiles();
}

void RecitationDownload::StartVerses()
{
    const QStringList needed = NeededFiles();
    // What a killed run left under temporary names goes; the folder is the download's own.
    for (const QString &file : QDir(Folder).entryList(QDir::Files | QDir::Hidden))
        if (!needed.contains(file))
            QFile::remove(QDir(Folder).filePath(file));
    QStringList missing;
    for (const QString &file : needed)
        if (!QFileInfo(QDir(Folder).filePath(file)).isFile())
            missing << file;
    // Verses already in the cache are not asked for again, so a broken-off download resumes. With
    // one of the 57 there the list has 56 names, and Fetch does not set its rule for giving up
    // early.
    Fetch(Stage::Verses, From.Base, Folder, missing);
}

void RecitationDownload::StartSetFiles()
{
    // Must be built exactly as in Start, where the manifest was fetched to.
    const QString probe = QDir(Settings.SetsRoot()).filePath(QStringLiteral("adres-") + AddressKey(AsFolder(From.Base)));
    QString problem;
    const std::optional<SetManifest> manifest = ReadSetFolder(probe, SetLimits{}, problem);
    if (!manifest) {
        DownloadReport report;
        report.Problem = problem;
        End(report);
        return;
    }
    // The same set from any address is one folder; what is there already is not asked for again,
    // and a file whose checksum is not the manifest's is fetched anew.
    Folder = QDir(Settings.SetsRoot()).filePath(QStringLiteral("set-") + manifest->ContentKey());
    // The rename below does not create folders, so the set's folder has to exist first.
    QDir().mkpath(Folder);
    const QString placed = QDir(Folder).filePath(QString::fromUtf16(ManifestName));
    // QFile::rename does not overwrite, so a manifest from an earlier run has to go before the new
    // one can take its place.
    QFile::remove(placed);
    QFile::rename(QDir(probe).filePath(QString::fromUtf16(ManifestName)), placed);
    QStringList missing;
    for (const SetFile &file : manifest->Files) {
        const QString path = QDir(Folder).filePath(file.Name);
        if (QFileInfo(path).isFile() && FileSha256(path) == file.Sha256)
            continue;
        // Reached for an absent file as well as for one with a wrong checksum; removing an absent
        // file does nothing.
        QFile::remove(path);
        missing << file.Name;
    }
    Fetch(Stage::SetFiles, From.Base, Folder, missing);
}

void RecitationDownload::BuildVerses(VerseFetch &fetch)
{
    // The report is shared: the job's function holds its own pointer and writes through it, and
    // BuildDone reads it after the job has finished.
    Built = std::make_shared<DownloadReport>();
    Build = new BackgroundJob(this);
    connect(Build, &BackgroundJob::Progressed, this, &RecitationDownload::Progressed);
    connect(Build, &BackgroundJob::Finished, this, &RecitationDownload::BuildDone);
    // The job gets copies of the folder, library, origin and problem lists, so it does not read
    // this object's members from its own thread. Sound is captured by reference and must outlive
    // the job.
    Build->Start(QStringLiteral("Okunuşlar yapılıyor"), QStringLiteral("dosya"),
                 [folder = Folder, library = Library, &sound = Sound, force = Force, reciter = From.Origin(),
                  problems = fetch.Missing(), pages = fetch.Pages(), report = Built](JobControl &control) {
                     BuildRecitations(folder, library, sound, force, reciter, problems, pages, control, *report);
                 });
}

void RecitationDownload::BuildSet(const QString &source)
{
    Built = std::make_shared<DownloadReport>();
    Build = new BackgroundJob(this);
    connect(Build, &BackgroundJob::Progressed, this, &RecitationDownload::Progressed);
    connect(Build, &BackgroundJob::Finished, this, &RecitationDownload::BuildDone);
    Build->Start(QStringLiteral("Set alınıyor"), QStringLiteral("dosya"),
                 [source, work = Settings.SetsRoot(), library = Library, &sound = Sound, force = Force,
                  report = Built](JobControl &control) {
                     SetImport import(source, library, sound, work);
                     import.SetForce(force);
                     const SetImportReport taken = import.Run(control);
                     report->Problem = taken.Problem;
                     report->Import = taken.Import;
                     report->Cancelled = taken.Import.Cancelled;
                     report->Set = taken.Manifest.Origin();
                     // A set brings its own number of recitations, so Complete measures against
                     // the manifest's files: a set of 5 needs 5 made or kept.
                     report->Wanted = taken.Manifest.Files.size();
                 });
}

void RecitationDownload::BuildDone()
{
    // The job is still emitting Finished, so it is deleted later. Build is cleared before End, so
    // a Cancel called from a receiver of Finished does not reach a job that is over.
    Build->deleteLater();
    Build = nullptr;
    End(*Built);
}

void RecitationDownload::End(const DownloadReport &report)
{
    // Cleared before the signal, so that a receiver calling Start from its handler is not turned
    // away.
    Running = false;
    emit Finished(report);
}
