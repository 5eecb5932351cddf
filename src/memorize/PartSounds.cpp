/*
 * Finds the sound file for one part of a text. A Qur'anic part is looked up as a verse file in the
 * cache folders, and whatever that lookup cannot answer falls back to the library's recitation of
 * the whole text, flagged as such.
 */
#include "PartSounds.h"

#include "recordings/VerseImport.h"
#include "recordings/download/Reciters.h"

#include <QDir>
#include <QFileInfo>

PartSounds::PartSounds(RecitationLibrary library, QString cacheRoot) : Library(std::move(library)), CacheRoot(std::move(cacheRoot)) {}

PartSound PartSounds::Of(const MemorizeText &text, int part) const
{
    if (text.IsQuranic() && part >= 0 && part < text.Parts.size())
        if (const QString verse = VerseFile(text, text.Parts[part].Verse); !verse.isEmpty())
            return {verse, false};
    return {Library.PathOf(text.Name), true};
}

QString PartSounds::VerseFile(const MemorizeText &text, int verse) const
{
    // An empty root has to stop here, because QDir would take it for the current directory.
    if (CacheRoot.isEmpty() || verse <= 0)
        return {};
    // The leading :: reaches the free function, which this method's own name would otherwise hide.
    const QString file = ::VerseFile(text.Sura, verse);
    const QDir cache(CacheRoot);
    QStringList folders;
    if (const RecitationOrigin origin = Library.OriginOf(text.Name); origin.How == RecitationOrigin::Kind::Downloaded) {
        // The origin names a standard reciter by name, any other by its address.
        QUrl base(origin.From);
        for (const Reciter &reciter : StandardReciters())
            if (reciter.Origin() == origin.From)
                base = reciter.Base;
        folders << CacheFolderName(base);
    }
    // The preferred folder may appear again here, which only repeats a failed look: with B
    // preferred, the order is B, A, B.
    folders << cache.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString &folder : folders) {
        const QString path = cache.filePath(folder + u'/' + file);
        if (QFileInfo(path).isFile())
            return path;
    }
    return {};
}
