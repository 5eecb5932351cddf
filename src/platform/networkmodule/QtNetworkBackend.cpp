#include "platform/NetworkBackend.h"

#include <QNetworkAccessManager>
#include <QNetworkProxyFactory>
#include <QNetworkReply>
#include <QPointer>

namespace {

QString UserAgent() { return QStringLiteral("VELOR/%1 (namaz rehberi)").arg(QLatin1String(VELOR_VERSION)); }

// The proxy the system's settings name for each request ($http_proxy and the like), for this
// network access only.
class SystemProxies : public QNetworkProxyFactory {
public:
    QList<QNetworkProxy> queryProxy(const QNetworkProxyQuery &query) override { return systemProxyForQuery(query); }
};

class QtHttpReply : public HttpReply {
public:
    QtHttpReply(QNetworkReply *reply, HttpHandlers handlers)
        : Reply(reply),
          // The handlers live in the connections, which outlast this reply dropped from one of them.
          ReceivedConnection(QObject::connect(reply, &QNetworkReply::readyRead, reply,
                                              [this, received = std::move(handlers.Received)] { received(*this); })),
          FinishedConnection(QObject::connect(reply, &QNetworkReply::finished, reply,
                                              [this, finished = std::move(handlers.Finished)] { finished(*this); }))
    {
    }

    ~QtHttpReply() override
    {
        if (!Reply)
            return;
        QObject::disconnect(ReceivedConnection);
        QObject::disconnect(FinishedConnection);
        if (Abortable())
            Reply->abort();
        // Later: this may be dropped from within the reply's own signal.
        Reply->deleteLater();
    }

    QUrl Url() const override { return Reply ? Reply->url() : QUrl(); }
    int Status() const override
    {
        return Reply ? Reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() : 0;
    }

    HttpFailure Failure() const override
    {
        if (!Reply)
            return HttpFailure::Aborted;
        const QNetworkReply::NetworkError error = Reply->error();
        if (error == QNetworkReply::NoError)
            return HttpFailure::None;
        if (error == QNetworkReply::OperationCanceledError)
            return WasAborted ? HttpFailure::Aborted : HttpFailure::TimedOut; // the transfer timeout cancels
        if (error == QNetworkReply::TimeoutError)
            return HttpFailure::TimedOut;
        if (error == QNetworkReply::SslHandshakeFailedError)
            return HttpFailure::Insecure;
        // An answer had begun: the server was reached, and the transfer broke off.
        if ((error == QNetworkReply::RemoteHostClosedError || error == QNetworkReply::ProxyConnectionClosedError
             || error == QNetworkReply::UnknownNetworkError)
            && Status() > 0)
            return HttpFailure::BrokenOff;
        const bool content = error >= QNetworkReply::ContentAccessDenied && error <= QNetworkReply::UnknownContentError;
        const bool server = error >= QNetworkReply::InternalServerError && error <= QNetworkReply::UnknownServerError;
        return content || server ? HttpFailure::Server : HttpFailure::Unreachable;
    }

    QString ErrorText() const override { return Reply ? Reply->errorString() : QString(); }
    QByteArray ReadAll() override { return Reply ? Reply->readAll() : QByteArray(); }

    void Abort() override
    {
        if (!Reply)
            return;
        WasAborted = true;
        // The finished handler may drop this reply: nothing of it is touched after.
        Reply->abort();
    }

private:
    // A reply that failed already finishes by itself; aborting it too would have Qt report its
    // error twice.
    bool Abortable() const { return Reply && !Reply->isFinished() && Reply->error() == QNetworkReply::NoError; }

    QPointer<QNetworkReply> Reply;
    QMetaObject::Connection ReceivedConnection;
    QMetaObject::Connection FinishedConnection;
    bool WasAborted = false;
};

class QtHttpClient : public HttpClient {
public:
    QtHttpClient()
    {
        Manager.setRedirectPolicy(QNetworkRequest::NoLessSafeRedirectPolicy);
        Manager.setProxyFactory(new SystemProxies);
    }

    std::unique_ptr<HttpReply> Get(const QUrl &url, int timeoutMilliseconds, HttpHandlers handlers) override
    {
        QNetworkRequest request(url);
        request.setHeader(QNetworkRequest::UserAgentHeader, UserAgent());
        request.setTransferTimeout(timeoutMilliseconds);
        return std::make_unique<QtHttpReply>(Manager.get(request), std::move(handlers));
    }

private:
    QNetworkAccessManager Manager;
};

class QtNetworkBackend : public NetworkBackend {
public:
    std::unique_ptr<HttpClient> NewClient() override { return std::make_unique<QtHttpClient>(); }
};

} // namespace

extern "C" Q_DECL_EXPORT NetworkBackend *velor_network_backend_v1()
{
    static QtNetworkBackend module;
    return &module;
}
