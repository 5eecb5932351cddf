#pragma once

#include <QList>
#include <QString>
#include <QUrl>

// A reciter whose complete recitation a server publishes verse by verse, as SSSVVV.mp3 in one
// folder.
struct Reciter {
    QString Name; // as the user reads it
    QUrl Base;    // the folder of the verse files
};

// The reciters offered for download, in the order shown.
QList<Reciter> StandardReciters();

// Whether an address can serve verse files: http or https, with a host.
bool IsVerseServer(const QUrl &base);

// The address as a folder, ending in '/', so that a file name resolves inside it.
QUrl AsFolder(const QUrl &base);

// The name of the cache folder for a server's folder: its last path segment in letters, digits,
// '_', '-' and '.' (not leading), else its host. A name that came from outside can never lead
// out of the cache.
QString CacheFolderName(const QUrl &base);
