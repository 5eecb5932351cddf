#include "MciRegistration.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

namespace {

// The configuration file of the folder, whatever the case of its name.
QString FindWinIni(const QString &windowsDir)
{
    const QDir dir(windowsDir);
    for (const QString &name : dir.entryList(QDir::Files))
        if (name.compare(u"win.ini", Qt::CaseInsensitive) == 0)
            return dir.filePath(name);
    return {};
}

QString SectionName(const QByteArray &trimmed)
{
    if (!trimmed.startsWith('[') || !trimmed.endsWith(']'))
        return {};
    return QString::fromLatin1(trimmed.mid(1, trimmed.size() - 2)).trimmed();
}

} // namespace

std::optional<UserMessage> RegisterMp3Extension(const QString &windowsDir)
{
    const QString path = FindWinIni(windowsDir);
    if (path.isEmpty())
        return UserMessage{QStringLiteral("HATA"), QStringLiteral("Ses ayarları düzeltilemedi!")};

    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return UserMessage{QStringLiteral("HATA"), QStringLiteral("Ses ayarları düzeltilemedi!")};
    const QByteArray content = file.readAll();
    file.close();

    const QByteArray newline = content.contains("\r\n") || content.isEmpty() ? QByteArray("\r\n") : QByteArray("\n");
    QList<QByteArray> lines = content.split('\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    for (QByteArray &line : lines)
        if (line.endsWith('\r'))
            line.chop(1);

    qsizetype sectionEnd = -1; // index after the last line of the section, -1 while not found
    qsizetype keyLine = -1;
    bool inSection = false;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QByteArray trimmed = lines[i].trimmed();
        const QString section = SectionName(trimmed);
        if (!section.isEmpty()) {
            inSection = section.compare(u"mci extensions", Qt::CaseInsensitive) == 0;
            if (inSection && sectionEnd < 0)
                sectionEnd = i + 1;
            continue;
        }
        if (!inSection)
            continue;
        if (!trimmed.isEmpty())
            sectionEnd = i + 1;
        const qsizetype equals = trimmed.indexOf('=');
        if (keyLine < 0 && equals > 0 && trimmed.left(equals).trimmed().compare("mp3", Qt::CaseInsensitive) == 0) {
            if (!trimmed.mid(equals + 1).trimmed().isEmpty())
                return std::nullopt;
            keyLine = i;
        }
    }

    const QByteArray entry("mp3=MPEGVideo");
    if (keyLine >= 0) {
        lines[keyLine] = entry;
    } else if (sectionEnd >= 0) {
        lines.insert(sectionEnd, entry);
    } else {
        lines.append("[mci extensions]");
        lines.append(entry);
    }

    QSaveFile out(path);
    if (!out.open(QIODevice::WriteOnly))
        return UserMessage{QStringLiteral("HATA"), QStringLiteral("Ses ayarları düzeltilemedi!")};
    for (const QByteArray &line : lines)
        out.write(line + newline);
    if (!out.commit())
        return UserMessage{QStringLiteral("HATA"), QStringLiteral("Ses ayarları düzeltilemedi!")};
    return std::nullopt;
}
