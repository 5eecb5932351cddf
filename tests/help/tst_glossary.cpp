#include "WalkFakes.h"
#include "help/Glossary.h"
#include "platform/Content.h"
#include "walkthrough/WalkSession.h"

#include <QDir>
#include <QRegularExpression>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

// Every text the learner reads: the content texts and the captions of every step of every part,
// a man's and a woman's.
QString GuideTexts()
{
    QString texts;
    for (const QString &name : QDir(u":/content"_s).entryList({u"*.txt"_s}))
        texts += ContentText(name.chopped(4)) + u'\n';
    FakeWalkTimer timer;
    FakeRecitations sound;
    WalkSession walk(ContentLines(u"instructions"_s, InstructionLineCount), timer, RecitationLibrary(u"own"_s, u"SES"_s),
                     sound);
    for (const bool woman : {false, true})
        for (int part = 0; part < PrayerPartCount; ++part) {
            walk.Start({static_cast<PrayerPart>(part), {woman, false, false}}, 1);
            texts += walk.StepCaptions().join(u'\n') + u'\n';
        }
    return texts;
}

} // namespace

class TestGlossary : public QObject {
    Q_OBJECT

private slots:
    // Each entry is a term, the forms it is found by and one or two plain sentences.
    void entriesAreWhole()
    {
        const Glossary glossary = Glossary::Shipped();
        QVERIFY(glossary.Entries().size() >= 40);
        QSet<QString> terms;
        for (const GlossaryEntry &entry : glossary.Entries()) {
            QVERIFY2(!entry.Forms.isEmpty(), qPrintable(entry.Term));
            QVERIFY2(!terms.contains(entry.Term), qPrintable(entry.Term));
            terms.insert(entry.Term);
            const qsizetype sentences = entry.Meaning.count(QRegularExpression(u"[.!?](\\s|$)"_s));
            QVERIFY2(sentences >= 1 && sentences <= 2, qPrintable(entry.Term + u": "_s + entry.Meaning));
            QVERIFY2(entry.Meaning.size() <= 260, qPrintable(entry.Term));
            // The term is found by its own name.
            QCOMPARE(glossary.FirstUse(int(&entry - glossary.Entries().data()), entry.Term), 0);
        }
    }

    // A term that no text of the guide uses has no place in the glossary.
    void everyTermIsUsed()
    {
        const Glossary glossary = Glossary::Shipped();
        const QString texts = GuideTexts();
        QStringList unused;
        for (int entry = 0; entry < int(glossary.Entries().size()); ++entry)
            if (glossary.FirstUse(entry, texts) < 0)
                unused << glossary.Entries()[std::size_t(entry)].Term;
        QVERIFY2(unused.isEmpty(), qPrintable(unused.join(u", "_s)));
    }

    // The words the guide marks for a beginner have an entry: the names of the step kinds in the
    // captions, and the words of the instructions and pages a newcomer was seen to stop at.
    void everyMarkedTermHasAnEntry()
    {
        const Glossary glossary = Glossary::Shipped();
        QStringList marked{u"kavme"_s, u"celse"_s, u"ka'de-i ahire"_s, u"tumânînet"_s, u"iftitâh"_s, u"hilâllemek"_s,
                           u"setr-i avret"_s, u"istikbâl-i kıble"_s, u"zamm-ı sûre"_s, u"mekrûh"_s, u"vâcip"_s,
                           u"müstehap"_s, u"tahrime"_s, u"kunut"_s, u"vitir"_s, u"mesh"_s, u"necâset"_s};
        const QRegularExpression name(u" - (.+)$"_s);
        for (const QString &caption : GuideTexts().split(u'\n'))
            if (const QRegularExpressionMatch found = name.match(caption); found.hasMatch() && caption.contains(u"Namazının"_s))
                marked << found.captured(1).split(u" ve "_s);
        marked.removeDuplicates();
        QVERIFY(marked.contains(u"Ka'de-i Ahire"_s));
        QStringList without;
        for (const QString &term : marked)
            if (glossary.UsedIn(term).empty())
                without << term;
        QVERIFY2(without.isEmpty(), qPrintable(without.join(u", "_s)));
    }

    // The terms of a text come first, in the order the text uses them; the rest keep theirs.
    void termsOfTheTextComeFirst_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("first");
        QTest::newRow("the standing after the bowing")
            << u"Tam dik durunca (Rabbenâ lekel hamd) der. Kavmede tumânînet vâciptir."_s
            << QStringList{u"Kavme"_s, u"Tumânînet"_s, u"Vâcip"_s};
        // Turkish capitals lower to their own letters; a form inside a word is no use of it.
        QTest::newRow("capitals and word starts") << u"İSTİKBÂL-İ KIBLE, sonra NİYET; kıbleye dön. Farzdır."_s
                                                  << QStringList{u"İstikbâl-i Kıble"_s, u"Kıble"_s, u"Niyet"_s, u"Farz"_s};
        QTest::newRow("nothing") << u"Bugün hava güzel."_s << QStringList{};
    }

    void termsOfTheTextComeFirst()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, first);
        const Glossary glossary = Glossary::Shipped();
        const std::vector<int> order = glossary.OrderFor(text);
        QCOMPARE(order.size(), glossary.Entries().size());
        QStringList named;
        for (std::size_t at = 0; at < std::size_t(first.size()); ++at)
            named << glossary.Entries()[std::size_t(order[at])].Term;
        QCOMPARE(named, first);
        QCOMPARE(glossary.UsedIn(text).size(), std::size_t(first.size()));
        if (first.isEmpty())
            QCOMPARE(glossary.Entries()[std::size_t(order.front())].Term, glossary.Entries().front().Term);
    }

    // The glossary is read from its plain text: entries apart by an empty line.
    void readsItsText()
    {
        const Glossary glossary(u"Celse | celse\nİki secde arasında oturmaktır.\n\nKavme | kavme, KAVME\nDik durmaktır.\n"_s);
        QCOMPARE(glossary.Entries().size(), std::size_t(2));
        QCOMPARE(glossary.Entries()[1].Term, u"Kavme"_s);
        QCOMPARE(glossary.Entries()[1].Forms, (QStringList{u"kavme"_s, u"kavme"_s}));
        QCOMPARE(glossary.Entries()[0].Meaning, u"İki secde arasında oturmaktır."_s);
        QCOMPARE(glossary.FirstUse(0, u"Celsede durulur"_s), 0);
        QCOMPARE(glossary.FirstUse(0, u"Mecelse"_s), -1);
    }
};

QTEST_MAIN(TestGlossary)
#include "tst_glossary.moc"
