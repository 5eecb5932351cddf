#pragma once

#include <QString>

// Where downloaded verses are kept and how patient the fetching is.
struct DownloadSettings {
    QString CacheRoot; // one folder per reciter under it
    int TimeoutMilliseconds = 30000; // without a byte from the server, a request gives up
    int Parallel = 3;                // requests at once, at most
};
