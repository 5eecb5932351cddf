#include "StepPlace.h"

#include <algorithm>

namespace StepPlace {

QString Counter(int step, int total)
{
    if (step < 1 || total < 1)
        return {};
    return QStringLiteral("Adım %1 / %2").arg(step).arg(total);
}

QString CompletionLine() { return QStringLiteral("Namaz tamamlandı — selâm verildi"); }

namespace {

// The longest gist of an instruction in the list, in characters.
constexpr qsizetype GistLength = 60;

// The instruction's first sentence, cut at a word when longer than the gist.
QString Gist(const QString &instruction)
{
    QString gist = instruction.simplified();
    if (const qsizetype end = gist.indexOf(QLatin1String(". ")); end > 0)
        gist.truncate(end);
    if (gist.endsWith(u'.'))
        gist.chop(1);
    if (gist.size() <= GistLength)
        return gist;
    const qsizetype space = gist.lastIndexOf(u' ', GistLength);
    return gist.left(space > 0 ? space : GistLength) + QStringLiteral("…");
}

} // namespace

QString ListName(int step, const QString &caption, const QString &partTitle, const QString &instruction)
{
    QString rest = caption;
    if (!partTitle.isEmpty() && rest.startsWith(partTitle)) {
        rest = rest.mid(partTitle.size()).trimmed();
        if (rest.startsWith(u'-'))
            rest = rest.mid(1).trimmed();
    }
    if (rest.isEmpty())
        rest = caption;
    QString name = QString::number(step) + QStringLiteral(". ") + rest;
    if (const QString gist = Gist(instruction); !gist.isEmpty())
        name += QStringLiteral(" — ") + gist;
    return name;
}

QStringList ListNames(const QStringList &captions, const QStringList &instructions, const QString &partTitle)
{
    QStringList names;
    for (qsizetype at = 0; at < captions.size(); ++at)
        names.append(ListName(static_cast<int>(at) + 1, captions[at], partTitle, instructions.value(at)));
    return names;
}

QString TimeLeft(int milliseconds)
{
    const int seconds = (std::max(milliseconds, 0) + 999) / 1000;
    return QStringLiteral("Kalan süre: %1 sn").arg(seconds);
}

QString MissingVoiceLine()
{
    return QStringLiteral("Bu okunuşun sesi yok: Sesler (M) → İnternetten al… ya da bir hocanın setinden al…");
}

} // namespace StepPlace
