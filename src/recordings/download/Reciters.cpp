/*
 * Keeps a fixed table of reciters and turns server addresses into comparable folders and cache
 * folder names. Addresses are matched and keyed in the form AsFolder gives them, so a query, a
 * fragment or a lacking final '/' makes no difference. An address that matches no table entry
 * still becomes a reciter, marked unnamed.
 */
#include "Reciters.h"

#include <QCryptographicHash>

#include <array>

namespace {

struct ReciterEntry {
    const char *Folder; // the reciter's folder on the server
    const char16_t *Name;
};

constexpr const char *PublicServer = "https://everyayah.com/data/";

constexpr std::array<ReciterEntry, 5> Table{{
    {"Alafasy_128kbps", u"Mişârî Râşid el-Afâsî"},
    {"Husary_128kbps", u"Mahmûd Halîl el-Husarî"},
    {"Minshawy_Murattal_128kbps", u"Muhammed Sıddîk el-Minşâvî (mürettel)"},
    {"Abdul_Basit_Murattal_192kbps", u"Abdülbâsıt Abdüssamed (mürettel)"},
    {"Muhammad_Ayyoub_128kbps", u"Muhammed Eyyûb"},
}};

// Each character outside the allowed ASCII set becomes '_', then leading dots go: "..a b" gives
// "a_b". A text of dots alone comes out empty, so the caller needs a fallback.
QString SafeName(const QString &text)
{
    QString name;
    for (const QChar character : text) {
        const bool safe = (character.isLetterOrNumber() && character.unicode() < 128) || character == u'_'
                          || character == u'-' || character == u'.';
        name += safe ? character : QChar(u'_');
    }
    // No ".", "..", nor a hidden folder.
    while (name.startsWith(u'.'))
        name.remove(0, 1);
    return name;
}

} // namespace

// The display form of an address leaves out its password.
QString Reciter::Origin() const { return Unnamed ? Base.toDisplayString() : Name; }

QList<Reciter> StandardReciters()
{
    QList<Reciter> reciters;
    for (const ReciterEntry &entry : Table)
        reciters << Reciter{QString::fromUtf16(entry.Name),
                            QUrl(QLatin1String(PublicServer) + QLatin1String(entry.Folder) + QLatin1Char('/')), false};
    return reciters;
}

Reciter ReciterAt(const QUrl &base)
{
    for (const Reciter &reciter : StandardReciters())
        if (AsFolder(reciter.Base) == AsFolder(base))
            return reciter;
    return Reciter{QString(), base, true};
}

bool IsVerseServer(const QUrl &base)
{
    return base.isValid() && (base.scheme() == u"https" || base.scheme() == u"http") && !base.host().isEmpty();
}

QUrl AsFolder(const QUrl &base)
{
    // Resolving "001001.mp3" against a path ending in "data/x" would replace x; against "data/x/"
    // it lands inside.
    QUrl folder = base.adjusted(QUrl::RemoveQuery | QUrl::RemoveFragment);
    if (!folder.path().endsWith(u'/'))
        folder.setPath(folder.path() + QLatin1Char('/'));
    return folder;
}

QString CacheFolderName(const QUrl &base)
{
    const QStringList segments = base.path().split(u'/', Qt::SkipEmptyParts);
    QString name = segments.isEmpty() ? QString() : SafeName(segments.last());
    if (name.isEmpty())
        name = SafeName(base.host());
    if (name.isEmpty())
        name = QStringLiteral("sunucu");
    // The readable name is the folder's last segment; the whole address (scheme, host, port and
    // path) tells two servers' folders of the same name apart.
    const QUrl folder = AsFolder(base).adjusted(QUrl::RemoveUserInfo | QUrl::NormalizePathSegments);
    // The port is always written out, so an https address with 443 given and one without share a
    // key. Any change to this text renames the folders, and verses already cached are no longer
    // found.
    const QByteArray whole = folder.scheme().toUtf8() + "://" + folder.host().toUtf8() + ':'
                             + QByteArray::number(folder.port(folder.scheme() == u"https" ? 443 : 80)) + folder.path(QUrl::FullyEncoded).toUtf8();
    return name + u'-' + QString::fromLatin1(QCryptographicHash::hash(whole, QCryptographicHash::Sha256).toHex().left(12));
}
