/*
 * Turns a set's manifest into JSON and back, and holds the checks shared by export and import.
 * ToJson() writes what the exporter gathered; ReadManifest() accepts a manifest whole or refuses
 * it with one sentence, so code that receives one can rely on known, unrepeated file names and
 * well-formed checksums. FileSha256() produces the same lowercase form that ReadManifest()
 * demands, which lets the importer compare the two byte for byte.
 */
#include "SetManifest.h"

#include "knowledge/Recitations.h"

#include <QCryptographicHash>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>

#include <algorithm>
#include <cmath>

namespace {

// Capitals are refused because toHex() in FileSha256 gives lowercase digits, and a checksum in
// capitals would never compare equal.
bool IsSha256(const QByteArray &hex)
{
    return hex.size() == 64
           && std::all_of(hex.begin(), hex.end(), [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

QString Shown(const QString &name)
{
    // A hostile name is shown short and on one line.
    QString shown = name.left(80);
    // Line breaks become spaces so that a name can't spread the sentence over several lines.
    shown.replace(u'\n', u' ').replace(u'\r', u' ');
    return shown;
}

} // namespace

QByteArray SetManifest::ToJson() const
{
    QJsonArray files;
    for (const SetFile &file : Files) {
        // Seconds are rounded to hundredths: 12.3456 becomes 1234.56, then 1235, and is written as
        // 12.35.
        QJsonObject entry{{QStringLiteral("name"), file.Name},
                          {QStringLiteral("seconds"), std::round(file.Seconds * 100.0) / 100.0},
                          {QStringLiteral("sha256"), QString::fromLatin1(file.Sha256)}};
        // Origin and source are optional: an empty one is left out, and ReadManifest gets an empty
        // string back for the missing key.
        if (!file.Origin.isEmpty())
            entry.insert(QStringLiteral("origin"), file.Origin);
        if (!file.From.isEmpty())
            entry.insert(QStringLiteral("from"), file.From);
        files.append(entry);
    }
    const QJsonObject root{{QStringLiteral("format"), Format},
                           {QStringLiteral("title"), Details.Title},
                           {QStringLiteral("reciter"), Details.Reciter},
                           {QStringLiteral("license"), Details.License},
                           {QStringLiteral("created"), Created.toString(Qt::ISODate)},
                           {QStringLiteral("files"), files}};
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

// SetImport::Take records this text as the origin of each recitation it takes. Without a reciter
// the dash is dropped too.
QString SetManifest::Origin() const
{
    if (Details.Reciter.isEmpty())
        return Details.Title;
    return Details.Title + QStringLiteral(" — ") + Details.Reciter;
}

// Depends on the file names and checksums alone: a changed title or licence keeps the key, while a
// changed, added or removed file gives another.
QString SetManifest::ContentKey() const
{
    QStringList parts;
    for (const SetFile &file : Files)
        parts << file.Name + u':' + QString::fromLatin1(file.Sha256);
    // Sorted so that the order in which the manifest lists its files makes no difference.
    parts.sort();
    // Keeps 20 of the 64 hex digits, which is 80 bits of the hash.
    return QString::fromLatin1(
        QCryptographicHash::hash(parts.join(u'\n').toUtf8(), QCryptographicHash::Sha256).toHex().left(20));
}

// `problem` is written only on a refusal; on success it stays as the caller passed it.
std::optional<SetManifest> ReadManifest(const QByteArray &json, QString &problem)
{
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject()) {
        problem = QStringLiteral("Setin set.json dosyası okunamıyor; dosya bozuk ya da bir set değil.");
        return std::nullopt;
    }
    const QJsonObject root = document.object();
    // A missing format, or one that is no whole number, reads as -1, and the sentence below then
    // shows that number.
    const int format = root.value(QLatin1String("format")).toInt(-1);
    if (format != SetManifest::Format) {
        problem = QStringLiteral("Bu setin biçimi (%1) bu VELOR sürümünce bilinmiyor.").arg(format);
        return std::nullopt;
    }
    SetManifest manifest;
    // Texts are cut to a bounded length instead of refusing the set. A missing key, or one that is
    // not a string, gives an empty text.
    manifest.Details = {root.value(QLatin1String("title")).toString().left(200),
                        root.value(QLatin1String("reciter")).toString().left(200),
                        root.value(QLatin1String("license")).toString().left(1000)};
    // The title is the one required detail, and spaces alone don't count. Reciter and licence may
    // be empty.
    if (manifest.Details.Title.trimmed().isEmpty()) {
        problem = QStringLiteral("Setin set.json dosyasında adı (title) yok.");
        return std::nullopt;
    }
    // A missing or malformed date becomes an invalid QDate and does not refuse the set.
    manifest.Created = QDate::fromString(root.value(QLatin1String("created")).toString(), Qt::ISODate);
    const QJsonArray files = root.value(QLatin1String("files")).toArray();
    QSet<QString> seen;
    for (const QJsonValue &value : files) {
        const QJsonObject entry = value.toObject();
        // A value that is no object reads as an empty one, so its empty name is refused just
        // below.
        SetFile file{entry.value(QLatin1String("name")).toString(), entry.value(QLatin1String("seconds")).toDouble(),
                     entry.value(QLatin1String("sha256")).toString().toLatin1(),
                     entry.value(QLatin1String("origin")).toString().left(40),
                     entry.value(QLatin1String("from")).toString().left(400)};
        // Must come first: the later sentences show the name uncut, which is fine only for a name
        // found among the recitations.
        if (!IsRecitationFileName(file.Name)) {
            problem = QStringLiteral("Set, okunuşlardan olmayan bir dosya adı veriyor: %1").arg(Shown(file.Name));
            return std::nullopt;
        }
        if (seen.contains(file.Name)) {
            problem = QStringLiteral("Set, %1 dosyasını iki kez veriyor.").arg(file.Name);
            return std::nullopt;
        }
        if (!IsSha256(file.Sha256)) {
            problem = QStringLiteral("Setin set.json dosyasında %1 için sağlama toplamı (sha256) yok ya da bozuk.").arg(file.Name);
            return std::nullopt;
        }
        seen.insert(file.Name);
        manifest.Files << file;
    }
    // Also reached when "files" is missing or no array, because toArray() then gives an empty one.
    if (manifest.Files.isEmpty()) {
        problem = QStringLiteral("Sette hiç okunuş dosyası yok.");
        return std::nullopt;
    }
    return manifest;
}

// The ending must be lowercase: "x.MP3" is refused whatever its name, unlike the .zip test for set
// files. The 4 characters cut off are ".mp3".
bool IsRecitationFileName(const QString &name)
{
    if (!name.endsWith(QStringLiteral(".mp3")))
        return false;
    return FindRecitation(name.chopped(4)) != nullptr;
}

// Feeds the file to the hash from the device, so a long recording need not be loaded whole. Empty
// when the file can't be opened or read.
QByteArray FileSha256(const QString &path)
{
    QFile file(path);
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!file.open(QIODevice::ReadOnly) || !hash.addData(&file))
        return {};
    return hash.result().toHex();
}

// Rounds up, so a limit is never shown smaller than it is: 1048576 bytes give 1 MB, one byte more
// gives 2 MB.
QString Megabytes(qint64 bytes) { return QStringLiteral("%1 MB").arg((bytes + 1024 * 1024 - 1) / (1024 * 1024)); }
