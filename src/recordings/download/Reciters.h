#pragma once

#include <QList>
#include <QString>
#include <QUrl>

// A reciter whose complete recitation a server publishes verse by verse, as SSSVVV.mp3 in one
// folder.
struct Reciter {
    QString Name; // as the user reads it
    QUrl Base;    // the folder of the verse files
    bool Unnamed = false; // known only by its address ("Başka bir adres…")

    // Whom the recitations made of its verses were downloaded from: its name, or for an unnamed
    // one its address.
    QString Origin() const;
};

// The reciters offered for download, in the order shown.
QList<Reciter> StandardReciters();

// The reciter offered for download at `base` (with or without its final '/'), or an unnamed one
// of that address.
Reciter ReciterAt(const QUrl &base);

// Whether an address can serve verse files: http or https, with a host.
bool IsVerseServer(const QUrl &base);

// The address as a folder, ending in '/', so that a file name resolves inside it.
QUrl AsFolder(const QUrl &base);

// The name of the cache folder for a server's folder: its last path segment in letters, digits,
// '_', '-' and '.' (not leading), else its host, then a key of the whole address (scheme, host,
// port, path), so that another server's folder of the same name is never taken for it. A name
// that came from outside can never lead out of the cache.
QString CacheFolderName(const QUrl &base);
