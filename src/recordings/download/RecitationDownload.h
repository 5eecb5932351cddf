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
    // What the import of the fetched verses made, kept and skipped, and why.
    ImportReport Import;

    // Whether every one of the 13 Qur'anic recitations was made or kept.
    bool Complete() const;
};
Q_DECLARE_METATYPE(DownloadReport)

// Gets the Qur'anic recitations of a reciter from a server: fetches the verse files they need
// into the reciter's cache folder (only those not there yet), checks each decodes as audio, then
// makes the recitations from them with the folder import, each recorded as downloaded from the
// reciter. The fetch runs on the network's events, the checking and making as a background job.
// A cancelled or stopped download keeps what it fetched for the next run and leaves the user's
// recitations as they were.
class RecitationDownload : public QObject {
    Q_OBJECT

public:
    RecitationDownload(Reciter reciter, const DownloadSettings &settings, RecitationLibrary library, SoundModule &sound,
                       NetworkModule &network, QObject *parent = nullptr);
    ~RecitationDownload() override;

    // Replace the user's own recordings of the same names (asked of the user beforehand).
    void SetForce(bool force) { Force = force; }
    QString CacheFolder() const { return Folder; }

    void Start();
    void Cancel();

signals:
    void Progressed(const JobProgress &progress);
    void Finished(const DownloadReport &report);

private:
    void FetchDone();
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
    VerseFetch *Fetch = nullptr;
    BackgroundJob *Build = nullptr;
    std::shared_ptr<DownloadReport> Built;
};
