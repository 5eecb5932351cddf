// The texts to learn by heart without a window: their parts against the guide's readings and the
// Qur'an's verses, the spaced repetition on a given day, and the progress kept in the settings.
#include "TestFolder.h"
#include "knowledge/MemorizeProgress.h"
#include "knowledge/MemorizeTexts.h"
#include "knowledge/PrayerPictures.h"
#include "knowledge/PrayerPillars.h"
#include "knowledge/PrayerPlan.h"
#include "knowledge/RecitationLibrary.h"
#include "knowledge/Recitations.h"
#include "knowledge/TextMeanings.h"
#include "platform/SettingsStore.h"
#include "recordings/VerseImport.h"

#include <QSet>
#include <QTest>

#include <algorithm>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

// A fixed day keeps the expected dates plain: a part marked on it is next due on 2026-12-19 at the
// earliest.
const QDate Day0(2026, 12, 18);

// The parts of the text named, found or failing the test.
const MemorizeText &TextNamed(const MemorizeTexts &texts, const QString &name)
{
    const MemorizeText *text = texts.Find(name);
    // qFatal ends the whole test program, not just the running test. QVERIFY cannot be used here,
    // as it returns without a value and this function must return a reference.
    if (!text)
        qFatal("no text %s", qPrintable(name));
    return *text;
}

// Marks every part of a text known on `day`.
void Learn(MemorizeProgress &progress, const MemorizeText &text)
{
    // The day is whatever the clock handed to `progress` tells. Parts that are already known are
    // marked again too, which moves them up a box, so a test that checks boxes or dates has to
    // count those extra marks.
    for (int part = 0; part < text.Parts.size(); ++part)
        progress.MarkKnown(text.Name, part);
}

} // namespace

// A slot whose name ends in _data fills the table for the slot of the same name, which QtTest then
// runs once for each row. The tests share no object: each builds its own texts, and those that
// keep progress use a settings file in a folder of their own.
class MemorizeTest : public QObject {
    Q_OBJECT

private slots:
    void everyRecitationIsATextOnce();
    void partsJoinToTheReading_data();
    void partsJoinToTheReading();
    void quranicPartsFollowTheVerses_data();
    void quranicPartsFollowTheVerses();
    void contentLinesMakeParts();
    void timesNeedWhatTheirPlansRecite_data();
    void timesNeedWhatTheirPlansRecite();
    void scheduleMovesThroughTheBoxes_data();
    void scheduleMovesThroughTheBoxes();
    void recordsReadBackAsKept_data();
    void recordsReadBackAsKept();
    void progressPerPrayerTime();
    void dueTextsFollowTheClock();
    void progressSurvivesANewSettingsStore();
    void countSuffixes_data();
    void countSuffixes();
};

void MemorizeTest::everyRecitationIsATextOnce()
{
    const MemorizeTexts texts = MemorizeTexts::Shipped();
    QStringList names;
    for (const MemorizeText &text : texts.Texts())
        names << text.Name;
    QStringList recitations;
    for (const Recitation &recitation : Recitations())
        recitations << QLatin1String(recitation.Name);
    // Sorted lists are compared, not sets, so a text that stands twice in the shipped content
    // fails here as well as one that is missing.
    QCOMPARE(names.size(), recitations.size());
    names.sort();
    recitations.sort();
    QCOMPARE(names, recitations);
    // The first texts are those every prayer begins with, in the order they are said.
    QCOMPARE(texts.Texts().first().Name, u"tekbir"_s);
    // Three texts come before it, so Fâtiha is the fourth, at index 3. The window's test counts on
    // the same place for its list row.
    QCOMPARE(texts.Texts().at(3).Name, u"s0fatiha"_s);
}

void MemorizeTest::partsJoinToTheReading_data()
{
    QTest::addColumn<QString>("name");
    const MemorizeTexts texts = MemorizeTexts::Shipped();
    // The rows are made from the shipped texts themselves, so a text added to the content is
    // tested without a change here.
    for (const MemorizeText &text : texts.Texts())
        QTest::newRow(qPrintable(text.Name)) << text.Name;
}

void MemorizeTest::partsJoinToTheReading()
{
    QFETCH(QString, name);
    const MemorizeTexts texts = MemorizeTexts::Shipped();
    const MemorizeText &text = TextNamed(texts, name);
    QVERIFY(!text.Parts.isEmpty());
    for (const TextPart &part : text.Parts) {
        QVERIFY2(!part.Reading.trimmed().isEmpty(), qPrintable(name));
        // A space left at either end of a part would turn up inside the joined reading, so the
        // parts are kept trimmed.
        QCOMPARE(part.Reading, part.Reading.trimmed());
    }
    // The joined parts must equal the guide's own line letter for letter. value() gives an empty
    // string for a line that does not exist, and parts that are not empty cannot match that.
    QCOMPARE(text.Reading(), InstructionTexts().value(ReadingLineOf(text.Picture())));
    QVERIFY(!text.Title().isEmpty());
}

void MemorizeTest::quranicPartsFollowTheVerses_data()
{
    QTest::addColumn<QString>("name");
    for (const QuranPiece &piece : QuranPieces())
        QTest::newRow(piece.Name) << QString::fromLatin1(piece.Name);
}

// Each part of a Qur'anic text lies in one verse of its passage; the parts go through the
// passage in order and leave no verse out, and each verse has its meaning.
void MemorizeTest::quranicPartsFollowTheVerses()
{
    QFETCH(QString, name);
    const MemorizeTexts texts = MemorizeTexts::Shipped();
    const MemorizeText &text = TextNamed(texts, name);
    // The rows come from the same QuranPieces, so the name is found and the iterator can be used
    // without comparing it with the end.
    const auto piece = std::ranges::find_if(QuranPieces(), [&](const QuranPiece &p) { return name == QLatin1String(p.Name); });
    QCOMPARE(text.Sura, piece->Sura);
    QVERIFY(text.IsQuranic());
    // Short suras are those numbered from 105 on: sura 112 is one, while Fâtiha, sura 1, is
    // Qur'anic but not short.
    QCOMPARE(text.IsShortSura(), piece->Sura >= 105);
    QList<int> verses;
    for (const TextPart &part : text.Parts) {
        QVERIFY2(part.Verse >= piece->FirstVerse && part.Verse <= piece->LastVerse, qPrintable(part.Reading));
        // Neighbouring parts of one verse count once, so parts in verses 1, 1, 2 give 1, 2. Going
        // back to an earlier verse would give 1, 2, 1, which differs from the passage and fails.
        if (verses.isEmpty() || verses.last() != part.Verse)
            verses << part.Verse;
    }
    QList<int> passage;
    for (int verse = piece->FirstVerse; verse <= piece->LastVerse; ++verse)
        passage << verse;
    QCOMPARE(verses, passage);
    const TextMeanings meanings = TextMeanings::Shipped();
    // The meanings are looked up by the name of the text's picture, not by the name of the text.
    const MeaningEntry *entry = meanings.Find(QLatin1String(PrayerPictureNames[std::size_t(text.Picture())]));
    QVERIFY(entry);
    // One entry for the whole text is not enough: each verse of the passage needs a meaning that
    // carries its number.
    for (int verse : passage)
        QVERIFY(std::ranges::any_of(entry->Verses, [verse](const MeaningVerse &meaning) { return meaning.Number == verse; }));
}

void MemorizeTest::contentLinesMakeParts()
{
    // The comment and the line before the first heading belong to no text, and the empty line
    // makes no part. That leaves the three headings as three texts.
    const MemorizeTexts texts(u"# a comment\nstray line\n[rblk]\nRabbenâ\nlekel hamd\n\n[S8 112]\n1\tKul hüvallâhü ehad.\n"
                              u"no verse\n[tekbir]\n"_s);
    QCOMPARE(texts.Texts().size(), 3);
    const MemorizeText &prayer = texts.Texts()[0];
    QCOMPARE(prayer.Name, u"rblk"_s);
    // A heading without a number after its name gives sura 0, which marks a text that is not from
    // the Qur'an; its parts carry verse 0.
    QCOMPARE(prayer.Sura, 0);
    QCOMPARE(prayer.Parts, (QList<TextPart>{{u"Rabbenâ"_s, 0}, {u"lekel hamd"_s, 0}}));
    // The title here is the parts joined by a space.
    QCOMPARE(prayer.Title(), u"Rabbenâ lekel hamd"_s);
    const MemorizeText &sura = texts.Texts()[1];
    // The heading [S8 112] gives the sura. In its lines the verse number stands before a tab, so
    // "1", a tab and the words become one part with verse 1 and the words alone as its reading.
    QCOMPARE(sura.Sura, 112);
    // A line without its verse in a Qur'anic text belongs to no verse, which the shipped texts never have.
    QCOMPARE(sura.Parts, (QList<TextPart>{{u"Kul hüvallâhü ehad."_s, 1}, {u"no verse"_s, 0}}));
    // A heading with no lines below it still makes a text, only without parts, so code that reads
    // the first part has to allow for none.
    QVERIFY(texts.Texts()[2].Parts.isEmpty());
    // Find gives null for a name the content does not hold.
    QVERIFY(!texts.Find(u"S1"_s));
}

void MemorizeTest::timesNeedWhatTheirPlansRecite_data()
{
    QTest::addColumn<PrayerTime>("time");
    QTest::addColumn<int>("count");
    // 16 is 13 texts by name and 3 short suras of the learner's choice. Yatsı's 18 is 15 texts and
    // the same 3.
    QTest::newRow("Sabah") << PrayerTime::Sabah << 16;
    QTest::newRow("Öğle") << PrayerTime::Ogle << 16;
    QTest::newRow("İkindi") << PrayerTime::Ikindi << 16;
    QTest::newRow("Akşam") << PrayerTime::Aksam << 16;
    QTest::newRow("Yatsı, with the vitir") << PrayerTime::Yatsi << 18;
}

// What a time needs is what the steps of its parts recite up to each salâm, the additional suras
// counted apart: three of them.
void MemorizeTest::timesNeedWhatTheirPlansRecite()
{
    QFETCH(PrayerTime, time);
    QFETCH(int, count);
    const TestFolder folder;
    PrayerPillars pillars;
    // Nothing is written to these folders, and no sound is needed: the test reads only the text
    // picture of each pillar.
    pillars.DefinePillars(false, RecitationLibrary(folder.FilePath(u"own"_s), folder.FilePath(u"SES"_s)));
    QSet<QString> recited;
    for (PrayerPart part : PartsOf(time)) {
        // The fixed seed makes each run build the same plans.
        QRandomGenerator random(1);
        const std::vector<Step> plan = BuildPlan(part, false, false, random);
        // The projection compares each step's What and stops at the first salâm to the left, so
        // whatever a plan holds after that is not counted as needed.
        const auto salam = std::ranges::find(plan, Pillar::SalamLeft, &Step::What);
        QVERIFY(salam != plan.end());
        // std::next puts the salâm itself inside the range, as its words have to be known too.
        for (auto step = plan.begin(); step != std::next(salam); ++step) {
            // Which sura is said here is open, so it is not a text needed by name; it is checked
            // through ShortSuras below.
            if (step->What == Pillar::AdditionalSura)
                continue;
            for (const Recitation &recitation : Recitations())
                if (recitation.TextPicture == pillars[step->What].TextPicture)
                    recited << QLatin1String(recitation.Name);
        }
    }
    const PrayerNeeds needs = NeedsOf(time);
    // Both sides are sets, so neither the order of the needs nor a text said in several steps
    // matters.
    QCOMPARE(QSet<QString>(needs.Texts.begin(), needs.Texts.end()), recited);
    QCOMPARE(needs.ShortSuras, 3);
    QCOMPARE(needs.Count(), count);
}

void MemorizeTest::scheduleMovesThroughTheBoxes_data()
{
    QTest::addColumn<QString>("marks"); // K known, M missed, one a day on the day the last one set
    QTest::addColumn<int>("box");
    QTest::addColumn<int>("daysAfterLastMark");
    // The boxes wait 1, 3, 7 and 15 days. A miss leads to box 0, whose part also comes back the
    // next day but does not count as known.
    QTest::newRow("known once: back the next day") << u"K"_s << 1 << 1;
    QTest::newRow("known twice: after 3 days") << u"KK"_s << 2 << 3;
    QTest::newRow("known thrice: after 7 days") << u"KKK"_s << 3 << 7;
    QTest::newRow("known four times: after 15 days") << u"KKKK"_s << 4 << 15;
    QTest::newRow("the top box stays at 15 days") << u"KKKKKK"_s << 4 << 15;
    QTest::newRow("missed: the next day") << u"M"_s << 0 << 1;
    QTest::newRow("missed from the top box: back to the start") << u"KKKKM"_s << 0 << 1;
    QTest::newRow("known after a miss: the first box again") << u"KKKMK"_s << 1 << 1;
}

void MemorizeTest::scheduleMovesThroughTheBoxes()
{
    QFETCH(QString, marks);
    QFETCH(int, box);
    QFETCH(int, daysAfterLastMark);
    PartRecord record;
    // A record without a date was not practised yet, and such a part is not due.
    QVERIFY(!record.IsDue(Day0));
    QDate day = Day0;
    for (QChar mark : marks) {
        // Each mark falls on the day the one before it set. For KK the first falls on 18 December
        // and sets the 19th; the second falls on the 19th and sets the 22nd, which is `day` plus
        // 3.
        day = record.Due.isValid() ? record.Due : day;
        record = mark == u'K' ? record.AfterKnown(day) : record.AfterMissed(day);
    }
    QCOMPARE(record.Box, box);
    QCOMPARE(record.Due, day.addDays(daysAfterLastMark));
    QCOMPARE(record.IsKnown(), box > 0);
    // A part is due on its day and stays due however long after it, until it is marked again.
    QVERIFY(!record.IsDue(record.Due.addDays(-1)));
    QVERIFY(record.IsDue(record.Due));
    QVERIFY(record.IsDue(record.Due.addDays(30)));
}

void MemorizeTest::recordsReadBackAsKept_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<int>("box");
    QTest::addColumn<QDate>("due");
    // The kept form is the box, one space and the date as year-month-day.
    QTest::newRow("a known part") << u"3 2026-12-25"_s << 3 << QDate(2026, 12, 25);
    QTest::newRow("a missed part") << u"0 2026-12-19"_s << 0 << QDate(2026, 12, 19);
    QTest::newRow("nothing kept") << QString() << 0 << QDate();
    // What cannot be read whole comes back as a fresh record: box 7 is not cut down to the top box
    // 4, and "2 soon" loses its box along with its date.
    QTest::newRow("a box out of range") << u"7 2026-12-25"_s << 0 << QDate();
    QTest::newRow("no date") << u"2 soon"_s << 0 << QDate();
    QTest::newRow("extra words") << u"2 2026-12-25 x"_s << 0 << QDate();
}

void MemorizeTest::recordsReadBackAsKept()
{
    QFETCH(QString, stored);
    QFETCH(int, box);
    QFETCH(QDate, due);
    const PartRecord record = PartRecord::FromStored(stored);
    QCOMPARE(record, (PartRecord{box, due}));
    // Only a readable record is written back to the same text; the rows with bad text expect an
    // empty record, which has no such text to return to.
    if (due.isValid())
        QCOMPARE(record.Stored(), stored);
}

void MemorizeTest::progressPerPrayerTime()
{
    const TestFolder folder;
    SettingsStore settings(folder.FilePath(u"velor.conf"_s));
    const MemorizeTexts texts = MemorizeTexts::Shipped();
    MemorizeProgress progress(texts, settings, [] { return Day0; });
    QCOMPARE(progress.ProgressOf(PrayerTime::Sabah), (TimeProgress{0, 16}));
    QCOMPARE(progress.TimeLine(PrayerTime::Sabah), u"Sabah namazı: 16 metinden 0'ı"_s);

    const MemorizeText &fatiha = TextNamed(texts, u"s0fatiha"_s);
    // Parts are counted from 0 here. With two of seven known, Fâtiha is under way but not learned,
    // and a time counts whole texts only, so Sabah stays at 0.
    progress.MarkKnown(fatiha.Name, 0);
    progress.MarkKnown(fatiha.Name, 2);
    QCOMPARE(progress.KnownParts(fatiha), 2);
    QVERIFY(!progress.IsLearned(fatiha));
    QCOMPARE(progress.TextLine(fatiha), u"2 / 7 parça"_s);
    QCOMPARE(progress.ProgressOf(PrayerTime::Sabah).Learned, 0);

    for (const QString &name : NeedsOf(PrayerTime::Sabah).Texts)
        Learn(progress, TextNamed(texts, name));
    QCOMPARE(progress.TextLine(fatiha), u"Ezberlendi"_s);
    // All 13 named texts are learned; the three still lacking are the short suras, as none has
    // been marked yet.
    QCOMPARE(progress.ProgressOf(PrayerTime::Sabah), (TimeProgress{13, 16}));
    // The vitir's qunut prayers are Yatsı's alone.
    QCOMPARE(progress.ProgressOf(PrayerTime::Yatsi), (TimeProgress{13, 18}));
    // One of the two texts that Yatsı needs beyond the 13 it shares with Sabah, so Yatsı goes from
    // 13 to 14 and Akşam stays where it is.
    Learn(progress, TextNamed(texts, u"dknt"_s));
    QCOMPARE(progress.ProgressOf(PrayerTime::Yatsi), (TimeProgress{14, 18}));
    QCOMPARE(progress.ProgressOf(PrayerTime::Aksam), (TimeProgress{13, 16}));

    // Any three short suras, and no more than three count; a Qur'anic text that is no short sura
    // is not one of them.
    Learn(progress, TextNamed(texts, u"akursi"_s));
    QCOMPARE(progress.ProgressOf(PrayerTime::Ogle).Learned, 13);
    const QStringList suras{u"S8"_s, u"S4"_s, u"S1"_s, u"S9n"_s};
    for (qsizetype i = 0; i < suras.size(); ++i) {
        Learn(progress, TextNamed(texts, suras[i]));
        // The four suras give 14, 15, 16 and again 16: the fourth is learned but fills no place.
        QCOMPARE(progress.ProgressOf(PrayerTime::Ogle).Learned, 13 + std::min<int>(int(i) + 1, 3));
    }
    QCOMPARE(progress.TimeLine(PrayerTime::Ikindi), u"İkindi namazı: 16 metinden 16'sı"_s);
    // 13 shared texts, one qunut prayer and 3 suras make 17; the other qunut prayer is still
    // lacking.
    QCOMPARE(progress.TimeLine(PrayerTime::Yatsi), u"Yatsı namazı: 18 metinden 17'si"_s);

    // A part missed is no longer known: the text is not learned until it is said again.
    progress.MarkMissed(u"srazm"_s, 0);
    // This text has a single part, so one miss takes the whole text away and Sabah falls from 16
    // to 15.
    QCOMPARE(progress.ProgressOf(PrayerTime::Sabah).Learned, 15);
    QCOMPARE(progress.TextLine(TextNamed(texts, u"srazm"_s)), u"0 / 1 parça"_s);
}

void MemorizeTest::dueTextsFollowTheClock()
{
    const TestFolder folder;
    SettingsStore settings(folder.FilePath(u"velor.conf"_s));
    const MemorizeTexts texts = MemorizeTexts::Shipped();
    QDate today = Day0;
    // The clock holds `today` by reference, so setting the variable moves the day for `progress`
    // without building it anew.
    MemorizeProgress progress(texts, settings, [&today] { return today; });
    QCOMPARE(progress.DueLine(), QString());

    progress.MarkKnown(u"s0fatiha"_s, 0);
    progress.MarkKnown(u"s0fatiha"_s, 1);
    progress.MarkMissed(u"dsbhnk"_s, 2);
    progress.MarkKnown(u"tekbir"_s, 0);
    // A second mark on the same day counts as well: the takbir is now in box 2 and due on the
    // fourth day, Day0 plus 3.
    progress.MarkKnown(u"tekbir"_s, 0);
    // Even a missed part comes back the next day at the earliest, so nothing is due on the day of
    // marking.
    QCOMPARE(progress.DueTexts(), 0);
    QCOMPARE(progress.DueLine(), QString());

    today = Day0.addDays(1);
    // Texts are counted, not parts: Fâtiha has two parts due but counts once, and Sübhâneke is the
    // second. The takbir still has two days to wait.
    QCOMPARE(progress.DueTexts(), 2);
    QCOMPARE(progress.DueLine(), u"Bugün tekrar: 2 metin"_s);
    QCOMPARE(progress.TextLine(TextNamed(texts, u"s0fatiha"_s)), u"2 / 7 parça, bugün tekrar"_s);
    QCOMPARE(progress.TextLine(TextNamed(texts, u"tekbir"_s)), u"Ezberlendi"_s);

    // Said again today, Fâtiha's first verse is away for three days; its second is still due.
    progress.MarkKnown(u"s0fatiha"_s, 0);
    // From box 1 to box 2 on Day0 plus 1, and three days on from there: Day0 plus 4.
    QCOMPARE(progress.RecordOf(u"s0fatiha"_s, 0), (PartRecord{2, Day0.addDays(4)}));
    QCOMPARE(progress.DueTexts(), 2);
    progress.MarkKnown(u"s0fatiha"_s, 1);
    // This part was missed before, so it enters box 1 and is due again on Day0 plus 2.
    progress.MarkKnown(u"dsbhnk"_s, 2);
    QCOMPARE(progress.DueLine(), QString());

    today = Day0.addDays(3);
    QCOMPARE(progress.DueLine(), u"Bugün tekrar: 2 metin"_s); // the takbir (3 days) and Sübhâneke (1 day)
    today = Day0.addDays(4);
    // Fâtiha's two parts fall due on this day, and the two texts of the day before are still
    // waiting, which makes three.
    QCOMPARE(progress.DueLine(), u"Bugün tekrar: 3 metin"_s);
}

void MemorizeTest::progressSurvivesANewSettingsStore()
{
    const TestFolder folder;
    const MemorizeTexts texts = MemorizeTexts::Shipped();
    {
        // The block ends the first store before the second one opens the same file, as closing and
        // starting the program would.
        SettingsStore settings(folder.FilePath(u"velor.conf"_s));
        MemorizeProgress progress(texts, settings, [] { return Day0; });
        Learn(progress, TextNamed(texts, u"S8"_s));
        progress.MarkMissed(u"S4"_s, 1);
    }
    SettingsStore settings(folder.FilePath(u"velor.conf"_s));
    MemorizeProgress progress(texts, settings, [] { return Day0.addDays(1); });
    // A learned text stays learned when its parts fall due; only a miss takes that away.
    QVERIFY(progress.IsLearned(TextNamed(texts, u"S8"_s)));
    QCOMPARE(progress.RecordOf(u"S4"_s, 1), (PartRecord{0, Day0.addDays(1)}));
    // S8 with its parts in box 1 and S4 with its one missed part are both due the day after.
    QCOMPARE(progress.DueTexts(), 2);
}

void MemorizeTest::countSuffixes_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("said");
    // The suffix follows the number as it is spoken in Turkish, so the last word said decides: 16
    // ends like 6 and 18 like 8, while 10, 20, 30 and 40 have words of their own.
    const QStringList expected{u"0'ı"_s, u"1'i"_s, u"2'si"_s, u"3'ü"_s, u"4'ü"_s, u"5'i"_s, u"6'sı"_s, u"7'si"_s, u"8'i"_s,
                               u"9'u"_s, u"10'u"_s, u"16'sı"_s, u"18'i"_s, u"20'si"_s, u"30'u"_s, u"40'ı"_s};
    // One string gives both sides of the row: for 16'sı the piece before the apostrophe is the
    // count, 16, and the whole is what must be said.
    for (const QString &said : expected)
        QTest::newRow(qPrintable(said)) << said.section(u'\'', 0, 0).toInt() << said;
}

void MemorizeTest::countSuffixes()
{
    QFETCH(int, count);
    QFETCH(QString, said);
    QCOMPARE(CountWithSuffix(count), said);
}

QTEST_GUILESS_MAIN(MemorizeTest)
#include "tst_memorize.moc"
