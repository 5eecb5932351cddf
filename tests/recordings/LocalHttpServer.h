#pragma once

#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTcpServer>
#include <QUrl>

class QTcpSocket;

// A small HTTP/1.1 server on 127.0.0.1 that stands in for a reciter's server: it serves the files
// of one folder under /data/, answers /moved/ with a redirect to /data/, and can be told to answer
// a file with "not found", a server error, an HTML page, nothing at all, or half the file before
// it closes the connection.
class LocalHttpServer : public QObject {
    Q_OBJECT

public:
    enum class Answer { File, NotFound, ServerError, Page, Silence, Cut };

    explicit LocalHttpServer(QString folder, QObject *parent = nullptr);

    bool Listen();
    // The address of a path on this server, e.g. Url("/data/").
    QUrl Url(const QString &path) const;

    void SetAnswer(const QString &file, Answer answer) { Answers.insert(file, answer); }
    void SetAnswerForAll(Answer answer) { Default = answer; }

    // The paths asked for, in order, and the User-Agent of each request.
    const QStringList &Requests() const { return Asked; }
    const QStringList &UserAgents() const { return Agents; }
    // The requests that got no answer and still wait.
    int Waiting() const { return Silent; }

signals:
    void Requested(const QString &path);

private:
    void Accept();
    void Read(QTcpSocket *socket);
    void Reply(QTcpSocket *socket, const QString &path);

    QString Folder;
    QTcpServer Server;
    QHash<QString, Answer> Answers;
    Answer Default = Answer::File;
    QHash<QTcpSocket *, QByteArray> Pending;
    QStringList Asked;
    QStringList Agents;
    int Silent = 0;
};
