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
#include <QtTest>

Q_DECLARE_METATYPE(PrayerPart)

namespace {

// The texts recited aloud that have no recording; every other recited text is one of the
// recordings' texts.
const QStringList UnrecordedTexts{u"ISTGFR"_qs, u"TESBIH"_qs, u"THLL"_qs, u"IKAMET"_qs};

QString SlotName(int slot)
{
    return slot > 0 && slot <= PrayerPictureCount ? QLatin1String(PrayerPictureNames[static_cast<std::size_t>(slot)])
                                                  : QString();
}

// Whether a step recites a text: the intention, or a text picture that a recording or the
// unrecorded list names (the Kaaba of the qibla is no text).
bool Recites(Pillar pillar, int slot)
{
    if (pillar == Pillar::Intention)
        return true;
    for (const Recitation &recitation : Recitations())
        if (SlotNumber(recitation.TextPicture) == slot)
            return true;
    return UnrecordedTexts.contains(SlotName(slot));
}

QJsonArray SourceEntries()
{
    QFile file(u":/test/quran-source.json"_qs);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(file.readAll()).object().value(u"entries").toArray();
}

} // namespace

class TestMeanings : public QObject {
    Q_OBJECT

private slots:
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
        FakeWalkTimer timer;
        FakeRecitations sound;
        WalkSession walk(InstructionTexts(), timer, RecitationLibrary(u"own"_qs, u"SES"_qs), sound);
        walk.Start({part, {woman, false, true}}, 7);
        const int total = int(walk.Plan().size());
        QVERIFY(total > 0);
        int recited = 0;
        for (int step = 1; step <= total; ++step) {
            QCOMPARE(walk.CurrentStep(), step);
            const Pillar pillar = walk.Plan()[static_cast<std::size_t>(step - 1)].What;
            const int slot = SlotNumber(walk.View().TextPicture);
            const QString meaning = meanings.OfStep(pillar, walk.View().TextPicture, walk.CurrentPartName());
            const QString where =
                u"step %1, pillar %2, slot %3"_qs.arg(step).arg(PillarNumber(pillar)).arg(SlotName(slot));
            if (Recites(pillar, slot)) {
                ++recited;
                QVERIFY2(!meaning.isEmpty(), qPrintable(where + u" has no meaning"_qs));
            } else {
                QVERIFY2(meaning.isEmpty(), qPrintable(where + u" recites nothing but has a meaning"_qs));
            }
            walk.Next();
        }
        QVERIFY(recited > 0);
    }

    void intentionNamesThePart()
    {
        const QString meaning = TextMeanings::Shipped().OfStep(Pillar::Intention, PictureSlot::None, u"Yatsı Namazının Vitrini"_qs);
        QVERIFY(meaning.contains(u"bugünün Yatsı Namazının Vitrini kılmaya"_qs));
        QVERIFY(!meaning.contains(u'{'));
    }

    // Every recording's text, the suras the walk may pick among them, has its meaning.
    void everyRecordingHasAMeaning_data()
    {
        QTest::addColumn<int>("slot");
        for (const Recitation &recitation : Recitations())
            QTest::newRow(recitation.Name) << SlotNumber(recitation.TextPicture);
    }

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
        QVERIFY(!meanings.Entries().isEmpty());
        QStringList seen;
        for (const MeaningEntry &entry : meanings.Entries()) {
            const bool intention = entry.Slot == QString::fromUtf16(TextMeanings::IntentionEntry);
            bool picture = false;
            for (int slot = 1; slot <= PrayerPictureCount; ++slot)
                picture = picture || (IsTextPictureSlot(slot) && SlotName(slot) == entry.Slot);
            QVERIFY2(intention || picture, qPrintable(entry.Slot + u" names no text picture"_qs));
            QVERIFY2(!seen.contains(entry.Slot), qPrintable(entry.Slot + u" twice"_qs));
            seen.append(entry.Slot);
            QVERIFY2(entry.Verses.isEmpty() != entry.Text.isEmpty(),
                     qPrintable(entry.Slot + u" needs either a text or verses"_qs));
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
            QVERIFY2(meaningVerses == sourceVerses, qPrintable(slot + u": other verses than the Arabic text"_qs));
        }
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
        const QByteArray nas = R"({"entries": [{"slot": "NAS", "sura": 114, "verses": [
            {"number": 1, "text": "Bir"}, {"number": 2, "text": "İki"}]}]})";
        QTest::newRow("verses on their lines, numbered") << nas << 23 << u"(1) Bir\n(2) İki"_qs;
        QTest::newRow("another slot has none") << nas << 22 << QString();
        QTest::newRow("one verse unnumbered")
            << QByteArray(R"({"entries": [{"slot": "AKURSI", "sura": 2, "verses": [{"number": 255, "text": "Tek"}]}]})")
            << 25 << u"Tek"_qs;
        QTest::newRow("a prayer's text")
            << QByteArray(R"({"entries": [{"slot": "TEKBIR_", "text": "Allah en büyüktür."}]})") << 32
            << u"Allah en büyüktür."_qs;
        QTest::newRow("a posture slot is no text") << QByteArray(R"({"entries": [{"slot": "KIRAAT", "text": "x"}]})")
                                                   << 3 << QString();
        QTest::newRow("slot out of range") << nas << PrayerPictureCount + 1 << QString();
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

QTEST_GUILESS_MAIN(TestMeanings)
#include "tst_meanings.moc"
