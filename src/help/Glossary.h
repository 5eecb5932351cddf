#pragma once

#include <QString>
#include <QStringList>

#include <vector>

// One term of the glossary: the word as it is written in the guide, the forms a text may use it
// in (written in lower case; a form matches at the start of a word, so "secde" finds "secdeye"),
// and what it means, in one or two plain Turkish sentences.
struct GlossaryEntry {
    QString Term;
    QStringList Forms;
    QString Meaning;
};

// The words a beginner meets in the guide's instructions and pages, explained. No window: the
// glossary window shows it, and a test checks it against the guide's texts.
class Glossary {
public:
    // The glossary the program ships.
    static Glossary Shipped();
    // Reads entries written as a line "Term | form, form" followed by the meaning's line, the
    // entries apart by an empty line.
    explicit Glossary(const QString &text);

    const std::vector<GlossaryEntry> &Entries() const { return Terms; }
    // The entries `text` uses, in the order they first occur in it.
    std::vector<int> UsedIn(const QString &text) const;
    // Every entry, those that `text` uses first (in their order there), then the rest in theirs.
    std::vector<int> OrderFor(const QString &text) const;
    // Where entry `entry` first occurs in `text`, -1 when it does not.
    qsizetype FirstUse(int entry, const QString &text) const;

private:
    std::vector<GlossaryEntry> Terms;
};

// Lower case as Turkish writes it (I to ı, İ to i), the apostrophes made one.
QString TurkishLower(const QString &text);
