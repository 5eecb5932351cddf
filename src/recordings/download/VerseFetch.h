#pragma once

#include "DownloadSettings.h"
#include "recordings/jobs/BackgroundJob.h"

#include <QMap>
#include <QObject>
#include <QStringList>
#include <QUrl>

#include <map>
#include <memory>

// Whether the first bytes of a body are a web page (or other markup) rather than audio.
bool LooksLikeWebPage(const QByteArray &start);

class HttpClient;
class HttpReply;
class NetworkModule;
class QSaveFile;

// Fetches files of a server's folder into a local folder, a few at a time. Each file is written
// under a temporary name and takes its own only when it arrived whole, so an interrupted fetch
// leaves the files that came and nothing half. A file the server does not have, or answers with a
// web page, is noted and the others go on; anything that makes the rest pointless (no
// connection, a server error, no answer in time, a transfer broken off, a file over the size
// limit, a full disk, no network module) stops the whole fetch with one sentence. The requests go
// through the network module, loaded when the first file is asked for.
class VerseFetch : public QObject {
    Q_OBJECT

public:
    VerseFetch(const QUrl &base, QString folder, QStringList files, const DownloadSettings &settings,
               NetworkModule &network, QObject *parent = nullptr);
    ~VerseFetch() override;

    // The largest file taken (by default the settings' MaxFileBytes).
    void SetLargest(qint64 bytes) { Largest = bytes; }
    // When the first `count` answers are all missing files or web pages, nothing else is asked
    // for: the address holds none of the files. The fetch stops with `absent`, or with the
    // sentence on web pages when the server sent pages.
    void GiveUpWhenFirstAbsent(int count, QString absent)
    {
        FirstAbsentLimit = count;
        AbsentSentence = std::move(absent);
    }

    void Start();
    void Cancel();

    bool WasCancelled() const { return Control.Cancelled(); }
    // What stopped the fetch, for the user; empty when nothing did.
    QString Problem() const { return StopReason; }
    // The files the server does not have, each with the sentence that says so.
    const QMap<QString, QString> &Missing() const { return Absent; }
    // The files the server answered with a web page instead.
    const QStringList &Pages() const { return PageFiles; }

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
        bool Page = false; // the body is a web page, not the file
    };

    bool OpenClient();
    void StartMore();
    void Receive(HttpReply *reply);
    void Complete(HttpReply *reply);
    bool Keep(Transfer &transfer);
    void Judge(Transfer &transfer);
    // Stops asking for more; the transfers under way are aborted unless `abortRunning` is false,
    // when they end by themselves.
    void Stop(const QString &reason, bool abortRunning = true);
    bool Stopping() const { return Control.Cancelled() || !StopReason.isEmpty(); }
    QString DiskProblem(const QString &file, const QString &detail) const;
    void Finish();
    void NoteAbsent(const QString &file, bool page);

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
    QStringList PageFiles;
    qint64 Largest = 0;
    int FirstAbsentLimit = 0;
    QString AbsentSentence;
    int Started = 0;  // requests started
    int Answered = 0; // files answered, with the file or without
    int AnsweredAbsent = 0;
    bool Ended = false;
};
