#pragma once

#include <QDir>
#include <QString>

// Where downloaded verses are kept and how patient the fetching is.
struct DownloadSettings {
    QString CacheRoot; // one folder per reciter under it
    int TimeoutMilliseconds = 30000; // without a byte from the server, a request gives up
    int Parallel = 3;                // requests at once, at most
    qint64 MaxFileBytes = 20LL * 1024 * 1024; // a verse or a set's file larger than this is refused

    // Where downloaded and unpacked sets are kept: beside the verses, in the same cache.
    QString SetsRoot() const { return QDir::cleanPath(CacheRoot + QStringLiteral("/../sets")); }
};
