/*
 * Checks the meanings shown for recited texts from several sides: along every step of a walk,
 * against the Arabic source passages, against fixed wordings and spellings, and for how small
 * hand-written JSON is shown. A slot function ending in _data fills the rows, and Qt Test then
 * runs the function of the same name once for each row. The helpers turn slot numbers into picture
 * names, tell which steps should have a meaning, and load the source passages. Most checks ask
 * TextMeanings::Shipped(), while shownMeaning builds its own from bytes, so changes to the content
 * cannot affect it.
 */
#include "WalkFakes.h"
#include "knowledge/Recitations.h"
#include "knowledge/PrayerPictures.h"
#include "knowledge/PrayerPillars.h"
#include "knowledge/PrayerPlan.h"
#include "knowledge/TextMeanings.h"
#include "walkthrough/WalkSession.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QRegularExpression>
#include <QtTest>

// Lets a PrayerPart travel in a test data column and come back through QFETCH. The macro
// specialises a Qt template, so it has to stand outside the anonymous namespace below.
Q_DECLARE_METATYPE(PrayerPart)

namespace {

// The texts recited aloud that have no recording; every other recited text is one of the
// recordings' texts.
const QStringList UnrecordedTexts{u"ISTGFR"_qs, u"TESBIH"_qs, u"THLL"_qs, u"IKAMET"_qs};

// The slot is used as the index as it is, without subtracting one, so PrayerPictureCount itself is
// still valid. Slot 0 and any number outside the range give an empty name instead of reading past
// the table.
QString SlotName(int slot)
{
    return slot > 0 && slot <= PrayerPictureCount ? QLatin1String(PrayerPictureNames[static_cast<std::size_t>(slot)])
                                                  : QString();
}

// Whether a step recites a text: the intention, or a text picture that a recording or the
// unrecorded list names (the Kaaba of the qibla is no text).
bool Recites(Pillar pillar, int slot)
{
    // Decided before the slot is looked at, since the intention counts as recited whatever picture
    // goes with it.
    if (pillar == Pillar::Intention)
        return true;
    for (const Recitation &recitation : Recitations())
        if (SlotNumber(recitation.TextPicture) == slot)
            return true;
    // Reached only when no recording has this picture. A slot out of range has an empty name,
    // which the list does not hold, so it counts as reciting nothing.
    return UnrecordedTexts.contains(SlotName(slot));
}

// Gives an empty array when the resource cannot be opened or is not the expected JSON, without
// reporting it. Callers must therefore guard against looping over nothing: one checks that the
// array is filled, the other that it found a repeated verse.
QJsonArray SourceEntries()
{
    QFile file(u":/test/quran-source.json"_qs);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(file.readAll()).object().value(u"entries").toArray();
}

} // namespace

// Holds no members of its own: each test loads the meanings it needs, so the tests can run singly
// or in any order.
class TestMeanings : public QObject {
    Q_OBJECT

private slots:
    // Two rows for each part, because the plan is started with the woman flag both ways. A part
    // with the key dv1s gives the rows "dv1s man" and "dv1s woman", so a failure names the case.
    void everyRecitedTextOfEveryPlanHasAMeaning_data()
    {
        QTest::addColumn<PrayerPart>("part");
        QTest::addColumn<bool>("woman");
        for (PrayerPart part : AllPrayerParts()) {
            QTest::newRow(qPrintable(KeyOf(part) + u" man"_qs)) << part << false;
            QTest::newRow(qPrintable(KeyOf(part) + u" woman"_qs)) << part << true;
        }
    }

    // Walked step by step, with the suras varied: each step that recites a text has a meaning,
    // and a step that recites nothing has none.
    void everyRecitedTextOfEveryPlanHasAMeaning()
    {
        QFETCH(PrayerPart, part);
        QFETCH(bool, woman);
        const TextMeanings meanings = TextMeanings::Shipped();
        // The timer and the sound are declared before the walk so that they are destroyed after
        // it.
        FakeWalkTimer timer;
        FakeRecitations sound;
        WalkSession walk(InstructionTexts(), timer, RecitationLibrary(u"own"_qs, u"SES"_qs), sound);
        walk.Start({part, {woman, false, true}}, 7);
        const int total = int(walk.Plan().size());
        // An empty plan would skip the loop below and check nothing.
        QVERIFY(total > 0);
        int recited = 0;
        for (int step = 1; step <= total; ++step) {
            // Shows that the previous Next() moved on by exactly one step; otherwise the pillar
            // taken from the plan and the picture taken from the view could belong to different
            // steps.
            QCOMPARE(walk.CurrentStep(), step);
            // Steps count from 1 and the plan from 0, so step 1 reads index 0.
            const Pillar pillar = walk.Plan()[static_cast<std::size_t>(step - 1)].What;
            const int slot = SlotNumber(walk.View().TextPicture);
            const QString meaning = meanings.OfStep(pillar, walk.View().TextPicture, *walk.CurrentPart());
            const QString where =
                u"step %1, pillar %2, slot %3"_qs.arg(step).arg(PillarNumber(pillar)).arg(SlotName(slot));
            if (Recites(pillar, slot)) {
                ++recited;
                QVERIFY2(!meaning.isEmpty(), qPrintable(where + u" has no meaning"_qs));
            } else {
                QVERIFY2(meaning.isEmpty(), qPrintable(where + u" recites nothing but has a meaning"_qs));
            }
            // On the last step this goes beyond the plan, which does no harm here because the loop
            // ends and the walk is not read again.
            walk.Next();
        }
        // Without this the test would pass if Recites() refused every step and every meaning were
        // empty.
        QVERIFY(recited > 0);
    }

    void intentionNamesThePart_data()
    {
        QTest::addColumn<PrayerPart>("part");
        QTest::addColumn<QString>("named");
        // Only these keys have an exact wording to compare. For the other parts value() gives an
        // empty string, and the test then checks only the general rules.
        const QMap<QString, QString> named{
            {u"dv1s"_qs, u"sabah namazının sünnetini"_qs},
            {u"dv2s1"_qs, u"öğle namazının ilk sünnetini"_qs},
            {u"dv3f"_qs, u"ikindi namazının farzını"_qs},
            {u"dv4s"_qs, u"akşam namazının sünnetini"_qs},
            {u"dv5s2"_qs, u"yatsı namazının son sünnetini"_qs},
            {u"dv5v"_qs, u"vitir namazını (vâcibini)"_qs},
        };
        for (PrayerPart part : AllPrayerParts())
            QTest::newRow(qPrintable(KeyOf(part))) << part << named.value(KeyOf(part));
    }

    // The intention's meaning names the part in the middle of its sentence, so in small letters,
    // and the vitir on its own, as the Hanafi teaching names it, not as a part of the yatsı.
    void intentionNamesThePart()
    {
        QFETCH(PrayerPart, part);
        QFETCH(QString, named);
        const QString meaning = TextMeanings::Shipped().OfStep(Pillar::Intention, PictureSlot::None, part);
        // A brace left in the sentence would mean that a placeholder was shown instead of the
        // part's name.
        QVERIFY(!meaning.contains(u'{'));
        // The 8 is the length of "bugünün " with its space, so that the name starts right after
        // it. If the phrase is missing, indexOf gives -1 and from becomes 7; if it opens the
        // sentence, from is 8. The check for more than 8 refuses both, and a missing " kılmaya"
        // makes to -1, which fails as well.
        const qsizetype from = meaning.indexOf(u"bugünün "_qs) + 8;
        const qsizetype to = meaning.indexOf(u" kılmaya"_qs);
        QVERIFY2(from > 8 && to > from, qPrintable(meaning));
        const QString name = meaning.mid(from, to - from);
        QVERIFY2(name == QLocale(QLocale::Turkish).toLower(name), qPrintable(name));
        QVERIFY2(name.contains(u"namazını"_qs) || name.contains(u"namazının"_qs), qPrintable(name));
        if (!named.isEmpty())
            QCOMPARE(name, named);
        QVERIFY(!meaning.contains(u"yatsı namazının vitrini"_qs, Qt::CaseInsensitive));
    }

    // What a teacher corrected in the meanings, each with the wording it once had.
    void teachersCorrections_data()
    {
        QTest::addColumn<QString>("slot");
        // 0 stands for an entry that carries one text instead of numbered verses.
        QTest::addColumn<int>("verse");
        QTest::addColumn<QStringList>("said");
        QTest::addColumn<QStringList>("notSaid");
        QTest::newRow("Sübhâneke: the servant declares Him free of every deficiency, His name is blessed")
            << u"SUBHANEKE"_qs << 0 << QStringList{u"eksiklikten uzak bilir"_qs, u"adın mübarektir (bereketlidir)"_qs}
            << QStringList{u"uzak tutar"_qs, u"ne yücedir"_qs};
        QTest::newRow("Nasr 3: glorify your Lord with praise")
            << u"NASR"_qs << 3 << QStringList{u"Rabbini hamd ile tesbîh et"_qs} << QStringList{u"uzak tut"_qs};
        QTest::newRow("Fâtiha 7: those who have incurred wrath, passive")
            << u"FATIHA"_qs << 7 << QStringList{u"gazaba uğrayanların"_qs} << QStringList{u"gazabına"_qs};
        QTest::newRow("İhlâs 1: He is Allah, One") << u"IHLAS"_qs << 1 << QStringList{u"De ki: O, Allah'tır; birdir"_qs}
                                                 << QStringList{u"O Allah birdir"_qs};
        // The bare stem is refused so that any inflected form of the word is caught too.
        QTest::newRow("Kâfirûn 3: worshipping Allah is kulluk")
            << u"KAFIRUN"_qs << 3 << QStringList{u"kulluk ettiğime"_qs} << QStringList{u"tap"_qs};
        QTest::newRow("Kâfirûn 5: worshipping Allah is kulluk")
            << u"KAFIRUN"_qs << 5 << QStringList{u"kulluk ettiğime"_qs} << QStringList{u"tap"_qs};
        QTest::newRow("Kureyş 1: îlâf is being made familiar")
            << u"KUREYS"_qs << 1 << QStringList{u"alıştırıldığı"_qs} << QStringList{u"güven"_qs};
        QTest::newRow("Kureyş 2: the journeys they were made familiar with")
            << u"KUREYS"_qs << 2 << QStringList{u"yolculuklarına alıştırıldıkları"_qs} << QStringList{u"güven"_qs};
        QTest::newRow("Kureyş 3: the gloss is marked") << u"KUREYS"_qs << 3 << QStringList{u"bu Evin (Kâbe'nin) Rabbine"_qs}
                                                      << QStringList{};
        // The word refused in verses 1 and 2 is required here, which is why the test looks at a
        // single verse and not at the whole sura.
        QTest::newRow("Kureyş 4: security belongs here") << u"KUREYS"_qs << 4 << QStringList{u"güvene"_qs} << QStringList{};
        QTest::newRow("Âyetel-kürsî: intercession is şefaat")
            << u"AKURSI"_qs << 255 << QStringList{u"kim şefaat edebilir"_qs} << QStringList{u"aracılık"_qs};
        QTest::newRow("tehlîl: His is the dominion") << u"THLL"_qs << 0 << QStringList{u"Mülk O'nundur"_qs}
                                                    << QStringList{u"Bütün varlıklar"_qs};
        QTest::newRow("Salli: inneke") << u"ASALLI"_qs << 0 << QStringList{u"İbrâhîm'e"_qs, u"Şüphesiz sen övülmeye lâyıksın"_qs}
                                      << QStringList{u"İbrâhim'e"_qs};
        QTest::newRow("Bârik: inneke") << u"ABARIK"_qs << 0 << QStringList{u"İbrâhîm'e"_qs, u"Şüphesiz sen övülmeye lâyıksın"_qs}
                                      << QStringList{u"İbrâhim'e"_qs};
        QTest::newRow("istighfar: forgiveness is asked") << u"ISTGFR"_qs << 0 << QStringList{u"bağışlanma dilerim"_qs}
                                                        << QStringList{u"bağışlanmamı"_qs};
        QTest::newRow("iqâmah: the call, then how often")
            << u"IKAMET"_qs << 0 << QStringList{u"Haydi namaza! (iki kez)"_qs, u"Haydi kurtuluşa! (iki kez)"_qs}
            << QStringList{u"(iki kez)!"_qs};
    }

    void teachersCorrections()
    {
        QFETCH(QString, slot);
        QFETCH(int, verse);
        QFETCH(QStringList, said);
        QFETCH(QStringList, notSaid);
        // Kept in a local so that the meanings live as long as the entry pointer taken from them.
        const TextMeanings meanings = TextMeanings::Shipped();
        const MeaningEntry *entry = meanings.Find(slot);
        QVERIFY(entry);
        // Starts from the entry's text and is replaced when a verse has the wanted number. For an
        // entry made of verses the text is empty, so a verse number it lacks leaves nothing and
        // fails the check below.
        QString text = entry->Text;
        for (const MeaningVerse &each : entry->Verses)
            if (each.Number == verse)
                text = each.Text;
        QVERIFY(!text.isEmpty());
        qsizetype from = 0;
        for (const QString &phrase : said) {
            // Each search starts where the previous phrase was found, so the phrases must come in
            // the listed order: in IKAMET, the call to prayer before the call to salvation.
            from = text.indexOf(phrase, from);
            QVERIFY2(from >= 0, qPrintable(phrase + u" not in: "_qs + text));
        }
        for (const QString &phrase : notSaid)
            QVERIFY2(!text.contains(phrase), qPrintable(phrase + u" in: "_qs + text));
    }

    // The meanings spell as the rest of the program: with the circumflexes of duâ, âhiret and
    // İbrâhîm, and one spelling of the Kâbe.
    void spelling()
    {
        // Read as raw text and not through TextMeanings, so that every field of the file is
        // covered.
        QFile file(u":/content/meanings.json"_qs);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(file.readAll());
        // The \b keeps a pattern to the start or end of a word: "\bdua" finds "dualar" but not
        // "duâ", whose last letter differs. Kâ'be is listed with both the straight and the curved
        // apostrophe.
        for (const char16_t *avoided : {u"\\bdua", u"\\bahiret", u"İbrâhim\\b", u"Kâ'be", u"Kâ’be", u"\\bİbrahim"}) {
            // Without the Unicode option İ would not count as a word character, and "\bİbrahim"
            // would miss the name after a space.
            const QRegularExpression pattern(QString::fromUtf16(avoided),
                                             QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption);
            QVERIFY2(!text.contains(pattern), qPrintable(pattern.pattern()));
        }
    }

    // The same Arabic verse has one meaning, wherever it comes again (Kâfirûn 3 and 5).
    void sameVerseSameMeaning()
    {
        const TextMeanings meanings = TextMeanings::Shipped();
        int repeated = 0;
        for (const QJsonValue &value : SourceEntries()) {
            const QJsonObject passage = value.toObject();
            const MeaningEntry *entry = meanings.Find(passage.value(u"slot").toString());
            QVERIFY(entry);
            // New for each passage, so verses are compared within their own passage only.
            QHash<QString, QString> byArabic;
            for (const QJsonValue &verse : passage.value(u"verses").toArray()) {
                const QString arabic = verse.toObject().value(u"text").toString();
                const int number = verse.toObject().value(u"number").toInt();
                // Stays empty when the entry lacks this verse number; that the numbers agree is
                // checked by quranicMeaningsFollowTheSourceVerseByVerse.
                QString meaning;
                for (const MeaningVerse &each : entry->Verses)
                    if (each.Number == number)
                        meaning = each.Text;
                // In Kâfirûn, verse 3 is stored first; verse 5 then finds the same Arabic text,
                // counts as a repeat and must have the same meaning.
                if (byArabic.contains(arabic)) {
                    ++repeated;
                    QCOMPARE(meaning, byArabic.value(arabic));
                }
                byArabic.insert(arabic, meaning);
            }
        }
        // Fails when the source could not be read or no verse repeats, as nothing would have been
        // compared.
        QVERIFY(repeated > 0);
    }

    // Every recording's text, the suras the walk may pick among them, has its meaning.
    void everyRecordingHasAMeaning_data()
    {
        QTest::addColumn<int>("slot");
        for (const Recitation &recitation : Recitations())
            QTest::newRow(recitation.Name) << SlotNumber(recitation.TextPicture);
    }

    // Asks by picture and not by step, so it also reaches suras that the walks above, all started
    // with the same number, may not pick.
    void everyRecordingHasAMeaning()
    {
        QFETCH(int, slot);
        QVERIFY2(!TextMeanings::Shipped().OfSlot(PictureSlot(slot)).isEmpty(), qPrintable(SlotName(slot)));
    }

    // The file read as data: every entry names a text picture or the intention, once, and
    // carries a text or verses, none of them empty.
    void entriesAreWhole()
    {
        const TextMeanings meanings = TextMeanings::Shipped();
        // If nothing was loaded, the loop below would pass without checking an entry.
        QVERIFY(!meanings.Entries().isEmpty());
        QStringList seen;
        for (const MeaningEntry &entry : meanings.Entries()) {
            const bool intention = entry.Slot == QString::fromUtf16(TextMeanings::IntentionEntry);
            bool picture = false;
            // Both conditions must hold for the same slot, so an entry named after a posture
            // picture is refused even though its name is in the table.
            for (int slot = 1; slot <= PrayerPictureCount; ++slot)
                picture = picture || (IsTextPictureSlot(slot) && SlotName(slot) == entry.Slot);
            QVERIFY2(intention || picture, qPrintable(entry.Slot + u" names no text picture"_qs));
            QVERIFY2(!seen.contains(entry.Slot), qPrintable(entry.Slot + u" twice"_qs));
            seen.append(entry.Slot);
            // Comparing the two flags with != acts as an exclusive or: an entry with both a text
            // and verses fails, and so does one with neither.
            QVERIFY2(entry.Verses.isEmpty() != entry.Text.isEmpty(),
                     qPrintable(entry.Slot + u" needs either a text or verses"_qs));
            // Trimmed first, so a verse of spaces alone counts as empty.
            for (const MeaningVerse &verse : entry.Verses)
                QVERIFY2(!verse.Text.trimmed().isEmpty(),
                         qPrintable(entry.Slot + u" verse "_qs + QString::number(verse.Number) + u" is empty"_qs));
        }
    }

    // The Qur'anic meanings follow the Qur'anic texts the pictures are made from (the committed
    // extract of the quran-json package), verse by verse: the same passages, suras and verses.
    void quranicMeaningsFollowTheSourceVerseByVerse()
    {
        const TextMeanings meanings = TextMeanings::Shipped();
        const QJsonArray source = SourceEntries();
        QVERIFY(!source.isEmpty());
        QStringList passages;
        for (const QJsonValue &value : source) {
            const QJsonObject passage = value.toObject();
            const QString slot = passage.value(u"slot").toString();
            passages.append(slot);
            const MeaningEntry *entry = meanings.Find(slot);
            QVERIFY2(entry, qPrintable(slot + u" has no meaning"_qs));
            QVERIFY2(entry->Sura == passage.value(u"sura").toInt(), qPrintable(slot + u": another sura"_qs));
            QList<int> sourceVerses;
            for (const QJsonValue &verse : passage.value(u"verses").toArray())
                sourceVerses.append(verse.toObject().value(u"number").toInt());
            QList<int> meaningVerses;
            for (const MeaningVerse &verse : entry->Verses)
                meaningVerses.append(verse.Number);
            // The lists are compared in order, so verses that are swapped, doubled or left out all
            // fail.
            QVERIFY2(meaningVerses == sourceVerses, qPrintable(slot + u": other verses than the Arabic text"_qs));
        }
        // The other direction: an entry with a sura must be among the source passages, and one
        // without a sura must not be.
        for (const MeaningEntry &entry : meanings.Entries())
            QVERIFY2(passages.contains(entry.Slot) == (entry.Sura > 0),
                     qPrintable(entry.Slot + u": Qur'anic in one file only"_qs));
    }

    // How an entry is shown, from small files of meanings.
    void shownMeaning_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<int>("slot");
        QTest::addColumn<QString>("shown");
        // The slot numbers in the rows are positions in the picture table, 23 being NAS, so they
        // have to follow if that table is renumbered.
        const QByteArray nas = R"({"entries": [{"slot": "NAS", "sura": 114, "verses": [
            {"number": 1, "text": "Bir"}, {"number": 2, "text": "İki"}]}]})";
        QTest::newRow("verses on their lines, numbered") << nas << 23 << u"(1) Bir\n(2) İki"_qs;
        QTest::newRow("another slot has none") << nas << 22 << QString();
        // The number is shown only when there are several verses: this gives "Tek", not "(255)
        // Tek".
        QTest::newRow("one verse unnumbered")
            << QByteArray(R"({"entries": [{"slot": "AKURSI", "sura": 2, "verses": [{"number": 255, "text": "Tek"}]}]})")
            << 25 << u"Tek"_qs;
        QTest::newRow("a prayer's text")
            << QByteArray(R"({"entries": [{"slot": "TEKBIR_", "text": "Allah en büyüktür."}]})") << 32
            << u"Allah en büyüktür."_qs;
        // The entry has a text, yet nothing is shown, because the slot is a posture and not a text
        // picture.
        QTest::newRow("a posture slot is no text") << QByteArray(R"({"entries": [{"slot": "KIRAAT", "text": "x"}]})")
                                                   << 3 << QString();
        // The first number past the table.
        QTest::newRow("slot out of range") << nas << PrayerPictureCount + 1 << QString();
        // Broken JSON gives no meaning at all instead of an error.
        QTest::newRow("not a meanings file") << QByteArray("[1, 2") << 23 << QString();
        QTest::newRow("an empty entry") << QByteArray(R"({"entries": [{"slot": "NAS"}]})") << 23 << QString();
    }

    void shownMeaning()
    {
        QFETCH(QByteArray, json);
        QFETCH(int, slot);
        QFETCH(QString, shown);
        QCOMPARE(TextMeanings(json).OfSlot(PictureSlot(slot)), shown);
    }
};

// Runs with a core application only, so no display is needed. The class is declared in this source
// file, which is why the moc output is included after it.
QTEST_GUILESS_MAIN(TestMeanings)
#include "tst_meanings.moc"
