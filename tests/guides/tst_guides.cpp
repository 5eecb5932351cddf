/*
 * Ties the short text keys to prayer parts, prayer times and ablution guides, and proves the
 * mapping in both directions. A key is read into an enum value and KeyOf turns that value back
 * into text, so a change on one side alone fails the comparison. The times are also walked in enum
 * order, to show that their parts joined together give the full list of parts. Text that names no
 * walk has to come back as an empty optional.
 */
#include "knowledge/GuideRequest.h"

#include <QtTest>

using namespace Qt::StringLiterals;

class GuidesTest : public QObject {
    Q_OBJECT

private slots:
    // The names the program's files and object names use map to the parts, and back.
    void partKeys_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("time");
        // The array's size is PrayerPartCount, so a row more than there are parts does not
        // compile. The second value is the number of the part's time, counted from 0.
        const std::array<std::pair<const char *, int>, PrayerPartCount> table = {{
            {"dv1s", 0}, {"dv1f", 0}, {"dv2s1", 1}, {"dv2f", 1}, {"dv2s2", 1}, {"dv3s", 2}, {"dv3f", 2},
            {"dv4f", 3}, {"dv4s", 3}, {"dv5s1", 4}, {"dv5f", 4}, {"dv5s2", 4}, {"dv5v", 4},
        }};
        for (const auto &[key, time] : table)
            QTest::newRow(key) << QString::fromLatin1(key) << time;
    }

    void partKeys()
    {
        QFETCH(QString, key);
        QFETCH(int, time);
        const std::optional<PrayerPart> part = PartFromKey(key);
        // QVERIFY leaves the test on failure, so the empty optional is not dereferenced below.
        QVERIFY(part);
        QCOMPARE(KeyOf(*part), key);
        QCOMPARE(static_cast<int>(TimeOf(*part)), time);
        // A part's key must not also read as a time's key.
        QVERIFY(!TimeFromKey(key));
        const std::optional<WalkRequest> request = WalkRequestFromKey(key);
        QVERIFY(request);
        QCOMPARE(KeyOf(*request), key);
    }

    // A time's parts are its own, in the order they are prayed, and together they are every part once.
    void timesHoldTheirParts()
    {
        QList<PrayerPart> all;
        for (int t = 0; t < PrayerTimeCount; ++t) {
            const auto time = static_cast<PrayerTime>(t);
            QCOMPARE(TimeFromKey(KeyOf(time)), std::optional<PrayerTime>(time));
            for (const PrayerPart part : PartsOf(time)) {
                QCOMPARE(TimeOf(part), time);
                all << part;
            }
        }
        const auto every = AllPrayerParts();
        // Comparing lists in order catches a part that is missing, repeated or out of place.
        QCOMPARE(all, QList<PrayerPart>(every.begin(), every.end()));
        QCOMPARE(KeyOf(PartsOf(PrayerTime::Ogle).front()), u"dv2s1"_s);
        QCOMPARE(KeyOf(PartsOf(PrayerTime::Aksam).front()), u"dv4f"_s);
    }

    void otherKeysAreNoRequest_data()
    {
        QTest::addColumn<QString>("key");
        QTest::newRow("empty") << QString();
        QTest::newRow("ablution") << u"dAbdest"_s;
        QTest::newRow("no such time") << u"dv6"_s;
        QTest::newRow("upper case") << u"DV1S"_s;
        // The trailing space shows that a key is matched whole and not trimmed.
        QTest::newRow("a longer key") << u"dv1s "_s;
    }

    void otherKeysAreNoRequest()
    {
        QFETCH(QString, key);
        QVERIFY(!WalkRequestFromKey(key));
    }

    void ablutionGuides()
    {
        for (const AblutionGuide guide : {AblutionGuide::Ablution, AblutionGuide::FullAblution})
            QCOMPARE(AblutionGuideFromKey(KeyOf(guide)), std::optional<AblutionGuide>(guide));
        QCOMPARE(KeyOf(AblutionGuide::FullAblution), u"dGusl"_s);
        QVERIFY(!AblutionGuideFromKey(u"dv1"_s));
    }
};

QTEST_APPLESS_MAIN(GuidesTest)
#include "tst_guides.moc"
