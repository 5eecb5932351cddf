/*
 * Finds the mp3 of a recitation by its base name in two folders, own before installed, and keeps a
 * small JSON record of origin beside each own file it is told about. Nothing is cached: each
 * question is answered from the disk at the moment of the call, so files added or deleted
 * meanwhile count at once. The path lookups rest on SourceOf, while the origin methods read and
 * write only in the own folder. A recitation and its record are separate files sharing a base
 * name, so whoever replaces the one has to call RecordOrigin for the other.
 */
#include "RecitationLibrary.h"

#include "Recitations.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

#include <utility>

namespace {

QString FileIn(const QString &folder, const QString &name)
{
    return folder + QLatin1Char('/') + name + QStringLiteral(".mp3");
}

bool IsFile(const QString &path) { return QFileInfo(path).isFile(); }

QString OriginFile(const QString &folder, const QString &name)
{
    return folder + QLatin1Char('/') + name + QStringLiteral(".origin.json");
}

// The words of the record for each kind.
constexpr std::pair<RecitationOrigin::Kind, const char *> KindWords[] = {
    {RecitationOrigin::Kind::Recorded, "recorded"},
    {RecitationOrigin::Kind::Imported, "imported"},
    {RecitationOrigin::Kind::Downloaded, "downloaded"},
    {RecitationOrigin::Kind::FromSet, "set"},
};

} // namespace

RecitationLibrary::RecitationLibrary(QString ownFolder, QString installedFolder)
    : Own(std::move(ownFolder)), Installed(std::move(installedFolder))
{
}

QString RecitationLibrary::OwnPath(const QString &name) const { return FileIn(Own, name); }

QString RecitationLibrary::InstalledPath(const QString &name) const { return FileIn(Installed, name); }

RecitationLibrary::Source RecitationLibrary::SourceOf(const QString &name) const
{
    // An empty name would otherwise be looked up as a file called just ".mp3".
    if (name.isEmpty())
        return Source::None;
    if (IsFile(OwnPath(name)))
        return Source::Own;
    if (IsFile(InstalledPath(name)))
        return Source::Installed;
    return Source::None;
}

QString RecitationLibrary::PathOf(const QString &name) const
{
    switch (SourceOf(name)) {
    case Source::Own:
        return OwnPath(name);
    case Source::Installed:
        return InstalledPath(name);
    case Source::None:
        break;
    }
    return {};
}

QString RecitationLibrary::PathOrInstalled(const QString &name) const
{
    const QString path = PathOf(name);
    return path.isEmpty() ? InstalledPath(name) : path;
}

RecitationOrigin RecitationLibrary::OriginOf(const QString &name) const
{
    // A record that is missing, unreadable or not JSON ends as Recorded, the kind that is not
    // replaced without asking, so a doubt protects the file.
    QFile file(OriginFile(Own, name));
    if (!file.open(QIODevice::ReadOnly))
        return RecitationOrigin::Recorded();
    const QJsonObject record = QJsonDocument::fromJson(file.read(64 * 1024)).object();
    const QString kind = record.value(QLatin1String("origin")).toString();
    // A record saying "recorded" is passed over here and falls through to the plain Recorded
    // below, so its From stays empty even if the record holds a "from".
    for (const auto &[how, word] : KindWords)
        if (kind == QLatin1String(word) && how != RecitationOrigin::Kind::Recorded)
            return {how, record.value(QLatin1String("from")).toString()};
    return RecitationOrigin::Recorded();
}

bool RecitationLibrary::RecordOrigin(const QString &name, const RecitationOrigin &origin) const
{
    QJsonObject record;
    for (const auto &[how, word] : KindWords)
        if (how == origin.How)
            record.insert(QLatin1String("origin"), QLatin1String(word));
    if (!origin.From.isEmpty())
        record.insert(QLatin1String("from"), origin.From);
    // QSaveFile writes to a temporary file and puts it in place on commit, so a failed write
    // leaves the earlier record as it was.
    QSaveFile file(OriginFile(Own, name));
    // The folder has to exist before the file is opened; the chain stops at the first step that
    // fails, and commit is reached only after a full write.
    return QDir().mkpath(Own) && file.open(QIODevice::WriteOnly)
           && file.write(QJsonDocument(record).toJson(QJsonDocument::Compact)) >= 0 && file.commit();
}

bool RecitationLibrary::IsOwnRecording(const QString &name) const
{
    // Both tests are needed: OriginOf alone answers Recorded even for a name that has no own file.
    return SourceOf(name) == Source::Own && OriginOf(name).How == RecitationOrigin::Kind::Recorded;
}

bool RecitationLibrary::RemoveOwn(const QString &name) const
{
    const QString path = OwnPath(name);
    // QFile::remove also fails when there is no file, so only a file still present afterwards
    // counts as a failure.
    if (!QFile::remove(path) && IsFile(path))
        return false;
    // The record goes after the recitation: if that could not be deleted, it keeps its origin. A
    // record left behind would describe the next file of this name.
    QFile::remove(OriginFile(Own, name));
    return true;
}

bool RecitationLibrary::AnyPresent() const
{
    if (QFileInfo(Installed).isDir())
        return true;
    // S0B is not in the table of recitations, so the loop below would miss it.
    if (IsFile(OwnPath(QStringLiteral("S0B"))))
        return true;
    for (const Recitation &recitation : Recitations())
        if (IsFile(OwnPath(QLatin1String(recitation.Name))))
            return true;
    return false;
}
