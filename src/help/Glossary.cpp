/*
 * Parses the glossary's text into entries and finds which of them a given text uses. The
 * constructor lowers the forms with TurkishLower and FirstUse lowers the searched text the same
 * way, so that the two compare equal. UsedIn sorts the hits by position and OrderFor puts the
 * remaining entries behind them; both return indices into Terms.
 */
#include "Glossary.h"

#include <QFile>
#include <QLocale>

#include <algorithm>

QString TurkishLower(const QString &text)
{
    QString lower = QLocale(QLocale::Turkish).toLower(text);
    lower.replace(u'’', u'\'');
    return lower;
}

Glossary Glossary::Shipped()
{
    // A resource that cannot be opened gives an empty glossary.
    QFile file(QStringLiteral(":/help/glossary.txt"));
    return Glossary(file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString());
}

Glossary::Glossary(const QString &text)
{
    const QStringList lines = text.split(u'\n');
    // A head needs a line after it for the meaning, so one on the last line is dropped.
    for (qsizetype at = 0; at + 1 < lines.size(); ++at) {
        const QString head = lines[at].trimmed();
        if (head.isEmpty() || !head.contains(u'|'))
            continue;
        GlossaryEntry entry;
        entry.Term = head.section(u'|', 0, 0).trimmed();
        for (const QString &form : head.section(u'|', 1).split(u',', Qt::SkipEmptyParts))
            entry.Forms.append(TurkishLower(form.trimmed()));
        // Steps over the meaning's line, so a '|' in it starts no new entry.
        entry.Meaning = lines[++at].trimmed();
        Terms.push_back(std::move(entry));
    }
}

qsizetype Glossary::FirstUse(int entry, const QString &text) const
{
    const QString lower = TurkishLower(text);
    qsizetype first = -1;
    for (const QString &form : Terms[static_cast<std::size_t>(entry)].Forms) {
        // A hit inside a word is passed over and the search goes on: "rek" in "gerek rekat" is
        // refused at 2, after a letter, and taken at 6.
        for (qsizetype at = lower.indexOf(form); at >= 0; at = lower.indexOf(form, at + 1)) {
            if (at > 0 && lower[at - 1].isLetter())
                continue;
            if (first < 0 || at < first)
                first = at;
            break;
        }
    }
    return first;
}

std::vector<int> Glossary::UsedIn(const QString &text) const
{
    std::vector<std::pair<qsizetype, int>> found;
    for (int entry = 0; entry < static_cast<int>(Terms.size()); ++entry)
        if (const qsizetype at = FirstUse(entry, text); at >= 0)
            found.emplace_back(at, entry);
    // Sorts by position; entries found at the same place follow the glossary's order.
    std::ranges::sort(found);
    std::vector<int> used;
    for (const auto &[at, entry] : found)
        used.push_back(entry);
    return used;
}

std::vector<int> Glossary::OrderFor(const QString &text) const
{
    std::vector<int> order = UsedIn(text);
    for (int entry = 0; entry < static_cast<int>(Terms.size()); ++entry)
        if (std::ranges::find(order, entry) == order.end())
            order.push_back(entry);
    return order;
}
