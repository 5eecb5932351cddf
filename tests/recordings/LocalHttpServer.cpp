/*
 * Answers HTTP requests from the event loop of the thread that owns the server, so a test must let
 * that loop run to get a reply. Accept wires up each new socket, Read gathers its bytes until a
 * request head is whole and records it, and Reply picks the answer from the path and the settings
 * made by the test. Bytes of an unfinished request wait in Pending under their socket.
 */
#include "LocalHttpServer.h"

#include <QDir>
#include <QFile>
#include <QTcpSocket>

namespace {

// Each extra header must bring its own line end, since the blank line that closes the head follows
// directly. An empty body still gets a length of 0, so the client does not wait for one.
QByteArray Response(int status, const QByteArray &reason, const QByteArray &body, const QByteArray &extraHeaders = {})
{
    return "HTTP/1.1 " + QByteArray::number(status) + ' ' + reason + "\r\nContent-Length: "
           + QByteArray::number(body.size()) + "\r\n" + extraHeaders + "\r\n" + body;
}

} // namespace

LocalHttpServer::LocalHttpServer(QString folder, QObject *parent) : QObject(parent), Folder(std::move(folder))
{
    connect(&Server, &QTcpServer::newConnection, this, &LocalHttpServer::Accept);
}

// No port is given, so the system picks a free one. Url is right only after this has succeeded, as
// it puts that port into the address.
bool LocalHttpServer::Listen() { return Server.listen(QHostAddress::LocalHost); }

QUrl LocalHttpServer::Url(const QString &path) const
{
    return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(Server.serverPort()).arg(path));
}

void LocalHttpServer::Accept()
{
    while (QTcpSocket *socket = Server.nextPendingConnection()) {
        socket->setParent(this);
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { Read(socket); });
        connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
            // The entry goes before the socket does, so a later socket at the same memory address
            // cannot inherit old bytes.
            Pending.remove(socket);
            socket->deleteLater();
        });
    }
}

void LocalHttpServer::Read(QTcpSocket *socket)
{
    QByteArray &buffer = Pending[socket];
    buffer += socket->readAll();
    // Requests come one after another on a kept-alive connection; none has a body.
    for (qsizetype end; (end = buffer.indexOf("\r\n\r\n")) >= 0;) {
        // Splitting at the line feed leaves a carriage return on the lines, which the trimming
        // below removes.
        const QList<QByteArray> lines = buffer.left(end).split('\n');
        buffer.remove(0, end + 4);
        // "GET /data/001001.mp3 HTTP/1.1" gives the path as its second part; a malformed line
        // gives an empty path instead of an access out of range.
        const QList<QByteArray> request = lines.value(0).trimmed().split(' ');
        for (const QByteArray &line : lines)
            if (line.toLower().startsWith("user-agent:"))
                Agents << QString::fromUtf8(line.mid(11).trimmed());
        const QString path = QString::fromUtf8(request.value(1));
        Asked << path;
        // The signal comes before the reply, so a directly connected slot can still change the
        // answer to this very request.
        emit Requested(path);
        Reply(socket, path);
    }
}

void LocalHttpServer::Reply(QTcpSocket *socket, const QString &path)
{
    if (path.startsWith(u"/moved/")) {
        const QByteArray target = Url(QStringLiteral("/data/") + path.mid(7)).toEncoded();
        socket->write(Response(301, "Moved Permanently", {}, "Location: " + target + "\r\n"));
        return;
    }
    // A path outside /data/ leaves the name empty, which the file cases turn into a 404.
    const QString file = path.startsWith(u"/data/") ? path.mid(6) : QString();
    switch (Answers.value(file, Default)) {
    case Answer::Silence:
        ++Silent;
        return;
    case Answer::ServerError:
        socket->write(Response(500, "Internal Server Error", "<html><body>hata</body></html>"));
        return;
    case Answer::Page:
        socket->write(Response(200, "OK", "<!DOCTYPE html><html><body>Oturum açın</body></html>",
                               "Content-Type: text/html\r\n"));
        return;
    case Answer::NotFound:
        break;
    case Answer::Cut: {
        QFile served(QDir(Folder).filePath(file));
        if (file.isEmpty() || file.contains(u'/') || !served.open(QIODevice::ReadOnly))
            break;
        const QByteArray whole = Response(200, "OK", served.readAll(), "Content-Type: audio/mpeg\r\n");
        // The head promises the full length but half the body is held back: of a 1000-byte file,
        // 500 bytes are sent.
        socket->write(whole.left(whole.size() - qsizetype(served.size() / 2)));
        socket->flush();
        socket->disconnectFromHost();
        return;
    }
    case Answer::File: {
        // A name with a slash is refused, so no path such as ../x leads out of the folder.
        QFile served(QDir(Folder).filePath(file));
        if (file.isEmpty() || file.contains(u'/') || !served.open(QIODevice::ReadOnly))
            break;
        socket->write(Response(200, "OK", served.readAll(), "Content-Type: audio/mpeg\r\n"));
        return;
    }
    }
    socket->write(Response(404, "Not Found", "<html><body>yok</body></html>"));
}
