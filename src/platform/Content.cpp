#include "Content.h"

#include <QFile>

#include <optional>

namespace {

std::optional<QString> ReadContent(const QString &name)
{
    QFile file(QStringLiteral(":/content/") + name + QStringLiteral(".txt"));
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return QString::fromUtf8(file.readAll());
}

} // namespace

QString ContentText(const QString &name)
{
    QString text = ReadContent(name).value_or(QString());
    if (text.endsWith(u'\n'))
        text.chop(1);
    return text;
}

QStringList ContentLines(const QString &name, int minimumCount)
{
    QStringList lines;
    if (const auto text = ReadContent(name)) {
        lines = text->split(u'\n');
        if (lines.last().isEmpty())
            lines.removeLast();
    }
    while (lines.size() < minimumCount)
        lines.append(QString());
    return lines;
}
