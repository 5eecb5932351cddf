#pragma once

#include "DownloadSettings.h"
#include "recordings/jobs/BackgroundJob.h"

#include <QMap>
#include <QObject>
#include <QStringList>
#include <QUrl>

#include <map>
#include <memory>

class HttpClient;
class HttpReply;
class NetworkModule;
class QSaveFile;

// Fetches files of a server's folder into a local folder, a few at a time. Each file is written
// under a temporary name and takes its own only when it arrived whole, so an interrupted fetch
// leaves the files that came and nothing half. A file the server does not have is noted and the
// others go on; anything that makes the rest pointless (no connection, a server error, no
// answer in time, a full disk, no network module) stops the whole fetch with one sentence. The
// requests go through the network module, loaded when the first file is asked for.
class VerseFetch : public QObject {
    Q_OBJECT

public:
    VerseFetch(const QUrl &base, QString folder, QStringList files, const DownloadSettings &settings,
               NetworkModule &network, QObject *parent = nullptr);
    ~VerseFetch() override;

    void Start();
    void Cancel();

    bool WasCancelled() const { return Control.Cancelled(); }
    // What stopped the fetch, for the user; empty when nothing did.
    QString Problem() const { return StopReason; }
    // The files the server does not have, each with the sentence that says so.
    const QMap<QString, QString> &Missing() const { return Absent; }

signals:
    void Progressed(const JobProgress &progress);
    // Once, when no request is left.
    void Finished();

private:
    struct Transfer {
        QString File;
        std::unique_ptr<HttpReply> Reply;
        std::unique_ptr<QSaveFile> Target;
        qint64 Received = 0;
    };

    bool OpenClient();
    void StartMore();
    void Receive(HttpReply *reply);
    void Complete(HttpReply *reply);
    bool Keep(Transfer &transfer);
    void Judge(Transfer &transfer);
    void Stop(const QString &reason);
    bool Stopping() const { return Control.Cancelled() || !StopReason.isEmpty(); }
    QString DiskProblem(const QString &file, const QString &detail) const;
    void Finish();

    QUrl Base;
    QString Folder;
    QStringList Queue;
    DownloadSettings Settings;
    NetworkModule &Network;
    std::unique_ptr<HttpClient> Client;
    std::map<HttpReply *, Transfer> Running;
    JobControl Control;
    qint64 Total = 0;
    qint64 Done = 0;
    QString StopReason;
    QMap<QString, QString> Absent;
    bool Ended = false;
};
