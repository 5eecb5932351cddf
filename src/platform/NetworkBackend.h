#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>

#include <functional>
#include <memory>

// What the network module gives the program: HTTP requests through Qt Network, with the system's
// proxy settings, following the redirects that are no less safe, the program naming itself to the
// server. The module is a shared library of its own, loaded the first time something is
// downloaded, so that a run that downloads nothing maps neither Qt Network nor what it pulls in
// (Kerberos, libproxy).

// Why a request did not end well.
enum class HttpFailure {
    None,        // nothing failed (yet)
    Server,      // the server answered with an error status (Status())
    Aborted,     // the program aborted it
    TimedOut,    // nothing came from the server within the request's timeout
    Insecure,    // no secure connection could be made
    BrokenOff,   // the server answered, then the connection ended before the whole body came
    Unreachable, // anything else: no connection, no such host
};

class HttpReply;

// The handlers of one request, called with its reply on the thread of its client.
struct HttpHandlers {
    std::function<void(HttpReply &)> Received; // more of the body arrived
    std::function<void(HttpReply &)> Finished; // once, when the request ended, well or not
};

// One GET request under way or ended.
class HttpReply {
public:
    // Dropping a reply stops it, and its handlers are called no more, also when it is dropped
    // from one of them.
    virtual ~HttpReply() = default;

    virtual QUrl Url() const = 0;
    // The status of the server's answer; 0 before it came.
    virtual int Status() const = 0;
    virtual HttpFailure Failure() const = 0;
    // The network library's words on the failure, for the log.
    virtual QString ErrorText() const = 0;
    // What arrived of the body since the last call.
    virtual QByteArray ReadAll() = 0;
    // Stops the request; its Finished handler is called before Abort returns.
    virtual void Abort() = 0;
};

// Makes requests on the thread that made it, which runs an event loop.
class HttpClient {
public:
    virtual ~HttpClient() = default;

    // Starts a GET of `url` that gives up after `timeoutMilliseconds` without a byte from the
    // server. The client must outlive its replies.
    virtual std::unique_ptr<HttpReply> Get(const QUrl &url, int timeoutMilliseconds, HttpHandlers handlers) = 0;
};

class NetworkBackend {
public:
    virtual ~NetworkBackend() = default;

    // A client for the calling thread.
    virtual std::unique_ptr<HttpClient> NewClient() = 0;
};

// The name of the function the module exports, which returns its one NetworkBackend.
inline constexpr char NetworkBackendEntry[] = "velor_network_backend_v1";
using NetworkBackendEntryFunction = NetworkBackend *(*)();
