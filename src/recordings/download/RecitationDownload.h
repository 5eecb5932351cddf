#pragma once

#include "DownloadSettings.h"
#include "Reciters.h"
#include "knowledge/RecitationLibrary.h"
#include "recordings/VerseImport.h"
#include "recordings/jobs/BackgroundJob.h"

#include <QMetaType>
#include <QObject>
#include <QUrl>

#include <memory>

class NetworkModule;
class SoundModule;
class VerseFetch;

struct DownloadReport {
    // The one sentence that stopped the download before any recitation was touched; empty when
    // nothing did.
    QString Problem;
    bool Cancelled = false;
    // What the import of the fetched verses or set made, kept and skipped, and why.
    ImportReport Import;
    // The set the address held ("<title> — <reciter>"); empty for a reciter's verses.
    QString Set;
    // How many recitations the address gives: the 13 Qur'anic ones, or the set's files.
    qsizetype Wanted = 13;

    // Whether every recitation the address gives was made or kept.
    bool Complete() const;
};
Q_DECLARE_METATYPE(DownloadReport)

// Gets recitations from a server. The address is a set file (….zip), the folder of a set (it
// holds set.json) or a reciter's folder of verse files. A set is fetched into a cache folder
// keyed by its manifest's checksums and taken as a set folder or file is (SetImport). A reciter's
// verses are fetched into the reciter's cache folder (only those not there yet), each checked to
// decode as audio, and the Qur'anic recitations made of them with the folder import, each
// recorded as downloaded from the reciter. The fetch runs on the network's events, the checking
// and making as a background job. A cancelled or stopped download keeps what it fetched for the
// next run and leaves the user's recitations as they were.
class RecitationDownload : public QObject {
    Q_OBJECT

public:
    RecitationDownload(Reciter reciter, const DownloadSettings &settings, RecitationLibrary library, SoundModule &sound,
                       NetworkModule &network, QObject *parent = nullptr);
    ~RecitationDownload() override;

    // Replace the user's own recordings of the same names (asked of the user beforehand).
    void SetForce(bool force) { Force = force; }
    // The cache folder of the verses or of the set.
    QString CacheFolder() const { return Folder; }

    void Start();
    void Cancel();

signals:
    void Progressed(const JobProgress &progress);
    void Finished(const DownloadReport &report);

private:
    enum class Stage { Probe, Verses, SetFiles, SetFile };

    void Fetch(Stage stage, const QUrl &base, const QString &folder, const QStringList &files);
    void FetchDone();
    void ProbeDone(VerseFetch &fetch);
    void StartVerses();
    void StartSetFiles();
    void BuildVerses(VerseFetch &fetch);
    void BuildSet(const QString &source);
    void BuildDone();
    void End(const DownloadReport &report);

    Reciter From;
    DownloadSettings Settings;
    RecitationLibrary Library;
    SoundModule &Sound;
    NetworkModule &Network;
    QString Folder;
    bool Force = false;
    bool Running = false;
    Stage Now = Stage::Verses;
    VerseFetch *Fetching = nullptr;
    BackgroundJob *Build = nullptr;
    std::shared_ptr<DownloadReport> Built;
};
