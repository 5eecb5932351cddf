/*
 * Checks the data behind a prayer walk: the ordered steps of a plan, the pillar catalogue for a
 * man and a woman, the choice of suras, the lookup of sound files and the loading of pictures.
 * Expected plans are written in a compact notation that ExpandPlan turns into the same flat
 * records AsWritten makes of a built plan, so the two lists compare step by step. Most tests are
 * table-driven: a slot ending in _data fills rows, and its partner fetches one row per run. Tests
 * that need files write them into a temporary folder of their own, so no test depends on what
 * another left behind.
 */
#include "knowledge/PrayerPictures.h"
#include "knowledge/PrayerPillars.h"
#include "knowledge/PrayerPlan.h"
#include "knowledge/RecitationLibrary.h"
#include "platform/DataFolder.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QtTest>

#include <set>

// The typed test columns and QFETCH identify their types through Qt's metatype system, so
// PrayerPart has to be known there.
Q_DECLARE_METATYPE(PrayerPart)

namespace {

// A step as the prayer books of this program write it, without the sura its rak'ah recites.
struct Written {
    // The number is what PillarNumber gives for a built step, so written and built plans share one
    // numbering.
    int pillar;
    int rakah;
    SittingKind sitting;
    // Compares member by member, so a step with the right pillar but the wrong rak'ah or sitting
    // still fails the comparison.
    bool operator==(const Written &) const = default;
};

// Expands a plan written as in the prayer books of this program: [n] starts rak'ah n, B is the
// bowing and the two prostrations, (33) the iqâmah that only men say, { } holds a first sitting
// where only the Tehiyyât is read, {+ } one where Salli and Bârik follow it, and {{ }} the last
// sitting, the Ka'de-i Ahire.
QList<Written> ExpandPlan(const QString &written, bool woman)
{
    // The rak'ah and sitting act as running state: a marker changes them and adds no step, and
    // each later step is stamped with their current values.
    QList<Written> steps;
    int rakah = 0;
    SittingKind sitting = SittingKind::None;
    // Empty parts have to go, because an empty token would reach the last branch and be added as
    // pillar 0.
    for (const QString &token : written.split(u' ', Qt::SkipEmptyParts)) {
        if (token.startsWith(u'[')) {
            // Strips the brackets: for "[3]" the size is 3, so mid(1, 1) leaves "3". Steps under
            // [0] come before the first rak'ah.
            rakah = token.mid(1, token.size() - 2).toInt();
        } else if (token == u"{") {
            sitting = SittingKind::First;
        } else if (token == u"{+") {
            sitting = SittingKind::FirstWithPrayers;
        } else if (token == u"{{") {
            sitting = SittingKind::Last;
        } else if (token == u"}" || token == u"}}") {
            // Only the sitting ends here. The rak'ah number stays, so the 27 after the last
            // sitting of a two-rak'ah part is still stamped with rak'ah 2.
            sitting = SittingKind::None;
        } else if (token == u"B") {
            // One B adds eleven steps. 13 and 24 occur twice because there are two prostrations,
            // with the sitting 14 between them.
            for (int p : {21, 11, 22, 12, 23, 13, 24, 14, 25, 13, 24})
                steps.append({p, rakah, sitting});
        } else if (token == u"(33)") {
            // Skipping the token is the only difference between a man's and a woman's expansion,
            // so one written plan serves both.
            if (!woman)
                steps.append({33, rakah, sitting});
        } else {
            // toInt gives 0 for text that is no number, so a mistyped token becomes a step with
            // pillar 0 instead of vanishing from the list.
            steps.append({token.toInt(), rakah, sitting});
        }
    }
    return steps;
}

bool IsFirstSitting(SittingKind sitting)
{
    return sitting == SittingKind::First || sitting == SittingKind::FirstWithPrayers;
}

// Seeds a new generator on each call, so equal arguments start from the same random state. A test
// that needs a sequence of different draws has to keep one generator and call BuildPlan itself, as
// suraChoice does.
std::vector<Step> Plan(PrayerPart part, bool woman, bool varySuras = false, quint32 seed = 1)
{
    QRandomGenerator random(seed);
    return BuildPlan(part, woman, varySuras, random);
}

// Leaves out the sura of a step, because the written plans do not name one; the suras are checked
// apart, through Suras.
QList<Written> AsWritten(const std::vector<Step> &plan)
{
    QList<Written> steps;
    for (const Step &step : plan)
        steps.append({PillarNumber(step.What), step.Rakah, step.Sitting});
    return steps;
}

// Reduces a plan to its pillar numbers, for checks on order alone that use count, indexOf and mid.
QList<int> Pillars(const std::vector<Step> &plan)
{
    QList<int> pillars;
    for (const Step &step : plan)
        pillars.append(PillarNumber(step.What));
    return pillars;
}

// The sura numbers (text-picture slots) of the additional suras, in walking order.
QList<int> Suras(const std::vector<Step> &plan)
{
    QList<int> suras;
    for (const Step &step : plan)
        if (step.What == Pillar::AdditionalSura)
            suras.append(SlotNumber(step.Sura));
    return suras;
}


// Runs a test inside a fresh temporary folder as the current directory.
// A data folder of the test's own.
class TemporaryDataFolder {
public:
    // Has to be spelled out, since declaring the copy constructor, even as deleted, suppresses the
    // implicit default one.
    TemporaryDataFolder() = default;
    TemporaryDataFolder(const TemporaryDataFolder &) = delete;
    TemporaryDataFolder &operator=(const TemporaryDataFolder &) = delete;

    // Joins the name onto the temporary folder; the current directory of the process is left
    // alone.
    QString FilePath(const QString &relative) const { return dir.filePath(relative); }
    // The folder on disk goes away with this object, so the result is useful only while this
    // object lives.
    DataFolder Data() const { return DataFolder(dir.path()); }
    // No test here writes below "own", so a sound that is found comes from the recitations of the
    // data folder.
    RecitationLibrary Recitations() const { return {dir.filePath(QStringLiteral("own")), Data().Recitations()}; }

    // Creates the parent folders first, so "SES/tekbir.mp3/x" makes a directory named tekbir.mp3.
    // An existing file is replaced. A failed open is recorded as a test failure, but QVERIFY
    // returns only from this helper and the calling test runs on.
    void WriteFile(const QString &relative, const QByteArray &bytes) const
    {
        QDir(dir.path()).mkpath(QFileInfo(relative).path());
        QFile file(dir.filePath(relative));
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The file is closed when the local QFile is destroyed, so the bytes are on hand for a
        // reader once this helper returns.
        file.write(bytes);
    }

private:
    // Owns the folder and removes it with its contents on destruction.
    QTemporaryDir dir;
};

// A library with no recitation in it.
RecitationLibrary NoRecitations() { return {QStringLiteral("no-own"), QStringLiteral("no-SES")}; }

// Encodes a real picture in memory, so the tests need no image file beside them.
// jpegDecodedOnFirstDraw relies on the size 8 by 6; the unequal sides would also reveal swapped
// dimensions.
QByteArray SmallJpeg()
{
    QImage image(8, 6, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QByteArray bytes;
    // The buffer writes straight into bytes, which is therefore complete once save returns.
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG");
    return bytes;
}

} // namespace

// Qt Test finds the tests through the private slots, and a slot named like another plus _data
// supplies its rows. Renaming one of such a pair without the other breaks the link between them.
class TestWalkCore : public QObject {
    Q_OBJECT

private slots:
    // Gives the expected step list, length and Turkish names for each of the thirteen parts. Plans
    // that recur are put together once from shared strings.
    void plans_data()
    {
        QTest::addColumn<PrayerPart>("part");
        QTest::addColumn<bool>("woman");
        QTest::addColumn<QString>("written");
        QTest::addColumn<int>("manTotal");
        QTest::addColumn<QString>("partName");
        QTest::addColumn<QString>("partTitle");
        // The first sitting of a four-rak'ah sunnah that is not stressed reads Tehiyyât, Salli and
        // Bârik, and its third rak'ah begins with the Sübhâneke and Eûzü read again; the Rabbenâ
        // prayers are read only at the last sitting. A part that another part
        // of its time follows ends with Allahümme entesselâm; the last part of a time goes on from
        // it to the istighfar, Âyetel-kürsî, the tesbîhs, the tehlîl and the supplication.
        const QString lastSitting = u"{{ 15 16 17 18 19 20 }}"_qs;
        const QString endOfTime = u"27 28 29 30 31 32"_qs;
        // 3 opening steps, 4 + 11 in the first rak'ah, 2 + 11 in the second, 6 in the last sitting
        // and the closing 27 make 38.
        const QString sunnah2 = u"[0] 1 2 3 [1] 5 6 7 8 B [2] 7 8 B "_qs + lastSitting + u" 27"_qs;
        const QString sunnah2AtTheEnd = u"[0] 1 2 3 [1] 5 6 7 8 B [2] 7 8 B "_qs + lastSitting + u" "_qs + endOfTime;
        // 3 + 15 + 13 for the opening and two rak'ahs, 4 for the first sitting, 15 + 13 for the
        // other two, then 6 + 1: 70 steps.
        const QString sunnah4 = u"[0] 1 2 3 [1] 5 6 7 8 B [2] 7 8 B {+ 15 16 17 26 } [3] 5 6 7 8 B [4] 7 8 B "_qs
                                + lastSitting + u" 27"_qs;
        // The last two rak'ahs have no 8, the additional sura, so each is 1 + 11 steps: 4 + 15 +
        // 13 + 2 + 12 + 12 + 6 + 1 = 65.
        const QString fard4 =
            u"[0] (33) 1 2 3 [1] 5 6 7 8 B [2] 7 8 B { 15 26 } [3] 7 B [4] 7 B "_qs + lastSitting + u" 27"_qs;
        // The total is a literal rather than computed from the written plan, so a slip in the
        // notation shows up as a count that does not match.
        const struct {
            const char *part;
            QString written;
            int total;
            const char16_t *name;
            const char16_t *title;
        } rows[] = {
            {"dv1s", sunnah2, 38, u"Sabah Namazının Sünnetini", u"Sabah Namazının Sünneti"},
            {"dv1f", u"[0] (33) 1 2 3 [1] 5 6 7 8 B [2] 7 8 B "_qs + lastSitting + u" "_qs + endOfTime, 44,
             u"Sabah Namazının Farzını", u"Sabah Namazının Farzı"},
            {"dv2s1",
             u"[0] 1 2 3 [1] 5 6 7 8 B [2] 7 8 B { 15 26 } [3] 7 8 B [4] 7 8 B "_qs + lastSitting + u" 27"_qs, 66,
             u"Öğle Namazının İlk Sünnetini", u"Öğle Namazının İlk Sünneti"},
            {"dv2f", fard4, 65, u"Öğle Namazının Farzını", u"Öğle Namazının Farzı"},
            {"dv2s2", sunnah2AtTheEnd, 43, u"Öğle Namazının Son Sünnetini", u"Öğle Namazının Son Sünneti"},
            {"dv3s", sunnah4, 70, u"İkindi Namazının Sünnetini", u"İkindi Namazının Sünneti"},
            {"dv3f",
             u"[0] (33) 1 2 3 [1] 5 6 7 8 B [2] 7 8 B { 15 26 } [3] 7 B [4] 7 B "_qs + lastSitting + u" "_qs + endOfTime,
             70, u"İkindi Namazının Farzını", u"İkindi Namazının Farzı"},
            {"dv4f", u"[0] (33) 1 2 3 [1] 5 6 7 8 B [2] 7 8 B { 15 26 } [3] 7 B "_qs + lastSitting + u" 27"_qs, 53,
             u"Akşam Namazının Farzını", u"Akşam Namazının Farzı"},
            {"dv4s", sunnah2AtTheEnd, 43, u"Akşam Namazının Sünnetini", u"Akşam Namazının Sünneti"},
            {"dv5s1", sunnah4, 70, u"Yatsı Namazının İlk Sünnetini", u"Yatsı Namazının İlk Sünneti"},
            {"dv5f", fard4, 65, u"Yatsı Namazının Farzını", u"Yatsı Namazının Farzı"},
            {"dv5s2", sunnah2, 38, u"Yatsı Namazının Son Sünnetini", u"Yatsı Namazının Son Sünneti"},
            {"dv5v",
             u"[0] 1 2 3 [1] 5 6 7 8 B [2] 7 8 B { 15 26 } [3] 7 8 4 9 10 B "_qs + lastSitting + u" "_qs + endOfTime,
             61, u"Yatsı Namazının Vitrini", u"Yatsı Namazının Vitri"},
        };
        // Each plan gives two rows, man and woman, with the same written text and the man's total.
        // A key must be one that PartFromKey knows, since its result is dereferenced directly.
        for (const auto &row : rows)
            for (bool woman : {false, true})
                QTest::addRow("%s %s", row.part, woman ? "woman" : "man")
                    << *PartFromKey(QString::fromLatin1(row.part)) << woman << row.written << row.total
                    << QString::fromUtf16(row.name) << QString::fromUtf16(row.title);
    }

    // Builds the plan with fixed suras, which do not affect the result because the comparison
    // ignores them.
    void plans()
    {
        QFETCH(PrayerPart, part);
        QFETCH(bool, woman);
        QFETCH(QString, written);
        QFETCH(int, manTotal);
        QFETCH(QString, partName);
        QFETCH(QString, partTitle);
        const std::vector<Step> plan = Plan(part, woman);
        const QList<Written> expected = ExpandPlan(written, woman);
        // Checks the table against itself: the man's expansion is counted even in a woman's row,
        // because manTotal holds the man's length.
        QCOMPARE(int(ExpandPlan(written, false).size()), manTotal);
        QCOMPARE(AsWritten(plan), expected);
        QCOMPARE(PartName(part), partName);
        QCOMPARE(PartTitle(part), partTitle);
        // A fard of a woman starts without the iqâmah and is one step shorter.
        const bool fard = written.contains(u"(33)");
        // For dv1f this expects 44 steps for a man and 43 for a woman; for dv1s, which has no
        // (33), 38 for both.
        QCOMPARE(int(plan.size()), woman && fard ? manTotal - 1 : manTotal);
        QCOMPARE(plan.front().What, fard && !woman ? Pillar::Iqamah : Pillar::Qibla);
    }

    // Takes the parts from AllPrayerParts instead of a list of its own, so a part added there is
    // held to the same rules.
    void teachingOfEveryPlan_data()
    {
        QTest::addColumn<PrayerPart>("part");
        QTest::addColumn<bool>("woman");
        for (PrayerPart part : AllPrayerParts())
            for (bool woman : {false, true})
                QTest::addRow("%s %s", qPrintable(KeyOf(part)), woman ? "woman" : "man") << part << woman;
    }

    // What a teacher checks in every plan: the Rabbenâ prayers are read only at the last sitting,
    // a first sitting ends by rising and the standing that follows is the next rak'ah's; the salâm is followed at once by Allahümme entesselâm,
    // and at the end of a time the istighfar and the praises come after it, never before.
    void teachingOfEveryPlan()
    {
        QFETCH(PrayerPart, part);
        QFETCH(bool, woman);
        const std::vector<Step> steps = Plan(part, woman);
        const QList<int> pillars = Pillars(steps);
        for (std::size_t i = 0; i < steps.size(); ++i) {
            // Counts steps from 1 and serves as the failure message, pointing at the offending
            // step.
            const QByteArray where = QByteArray::number(qulonglong(i + 1));
            if (steps[i].What == Pillar::Rabbena)
                QVERIFY2(steps[i].Sitting == SittingKind::Last, where.constData());
            // True only for the last step in a run of first-sitting steps. In 15 16 17 26 followed
            // by 5, that is the 26. A plan that stopped inside a first sitting would also count as
            // ending one there.
            const bool endsFirstSitting = IsFirstSitting(steps[i].Sitting)
                                          && (i + 1 == steps.size() || !IsFirstSitting(steps[i + 1].Sitting));
            if (endsFirstSitting)
                QVERIFY2(steps[i].What == Pillar::TakbirRisingFromSitting, where.constData());
            // A rak'ah begins with its standing: the Sübhâneke, wherever it is read, or the Fâtiha.
            const bool beginsRakah = i > 0 && steps[i].Rakah != steps[i - 1].Rakah;
            // The two checks work in opposite directions: a Sübhâneke may stand only where the
            // rak'ah number changes, and at such a change only a Sübhâneke or a Fâtiha may stand.
            // In dv3s rak'ahs 1 and 3 begin with 5, rak'ahs 2 and 4 with 7.
            if (steps[i].What == Pillar::Subhaneke)
                QVERIFY2(beginsRakah, where.constData());
            if (beginsRakah)
                QVERIFY2(steps[i].What == Pillar::Subhaneke || steps[i].What == Pillar::Fatiha, where.constData());
        }
        // Exactly one 27 means the indexOf that follows finds a position, and that there is no
        // second one to confuse it with.
        QCOMPARE(pillars.count(27), 1);
        const qsizetype praise = pillars.indexOf(27);
        // Pillar 20 is the salâm to the left. value gives 0 for an index outside the list, so a 27
        // at the very front fails the comparison instead of reading out of range.
        QCOMPARE(pillars.value(praise - 1), 20);
        const bool endsTheTime = PartsOf(TimeOf(part)).back() == part;
        // mid gives an empty list when 27 is the last step, which is what a part followed by
        // another of its time must have.
        const QList<int> after = pillars.mid(praise + 1);
        const QList<int> endOfTime{28, 29, 30, 31, 32};
        QCOMPARE(after, endsTheTime ? endOfTime : QList<int>());
    }

    void suraChoice_data()
    {
        QTest::addColumn<PrayerPart>("part");
        QTest::addColumn<int>("suraRakahs");
        // Indexed by the enum value of the part, so the numbers must keep the order of PrayerPart.
        // Each one equals the number of 8s in that part's written plan: 3 for the Vitr, 4 for the
        // sunnahs that recite a sura in every rak'ah.
        const int counts[] = {2, 2, 4, 2, 2, 4, 2, 2, 2, 4, 2, 2, 3};
        for (PrayerPart part : AllPrayerParts())
            QTest::newRow(qPrintable(KeyOf(part))) << part << counts[static_cast<int>(part)];
    }

    // Each rak'ah with an additional sura recites its own, in the order of the Qur'an: n
    // consecutive suras of one row of the table, and every such choice is drawn, for a man and
    // a woman alike.
    void suraChoice()
    {
        QFETCH(PrayerPart, part);
        QFETCH(int, suraRakahs);
        // The expected choices, as text-picture slots, written out here so that the check does not
        // draw on the table of the program.
        const int table[SuraRows][4] = {
            {14, 15, 18, 19}, {14, 15, 19, 20}, {14, 15, 20, 21}, {14, 15, 21, 22}, {14, 15, 22, 23}, {14, 17, 20, 21},
            {14, 17, 21, 22}, {14, 17, 22, 23}, {16, 17, 20, 21}, {16, 17, 21, 22}, {16, 17, 22, 23}, {18, 19, 20, 21},
        };
        // Collects each window of the needed length. For two suras the row 14 15 18 19 gives 14
        // 15, 15 18 and 18 19; for four only the whole row. The set merges windows that several
        // rows share, such as 14 15.
        std::set<QList<int>> possible;
        for (const auto &row : table)
            for (int shift = 0; shift + suraRakahs <= 4; ++shift)
                possible.insert(QList<int>(row + shift, row + shift + suraRakahs));
        std::set<QList<int>> drawn;
        // The fixed seed makes the 600 draws repeatable. The generator lives outside the loop so
        // that its state moves on; seeding it anew for each draw would repeat the same choice.
        QRandomGenerator random(20261215);
        for (int draw = 0; draw < 600; ++draw) {
            // Odd draws are for a woman and even ones for a man, both feeding the same set of
            // results.
            const std::vector<Step> plan = BuildPlan(part, draw % 2 == 1, true, random);
            QList<int> rakahs;
            for (const Step &step : plan)
                if (step.What == Pillar::AdditionalSura)
                    rakahs.append(step.Rakah);
            QList<int> firstRakahs;
            for (int r = 1; r <= suraRakahs; ++r)
                firstRakahs.append(r);
            // The rak'ahs with a sura must be the first ones, without gaps or repeats: 1 2 3 for
            // the Vitr.
            QCOMPARE(rakahs, firstRakahs);
            const QList<int> suras = Suras(plan);
            QVERIFY2(possible.contains(suras), qPrintable(KeyOf(part)));
            drawn.insert(suras);
        }
        // The check inside the loop rules out choices beyond the table; this equality adds that
        // none of the possible ones was missed.
        QVERIFY(drawn == possible);
    }

    void fixedSurasWithoutVariety_data()
    {
        QTest::addColumn<PrayerPart>("part");
        for (PrayerPart part : AllPrayerParts())
            QTest::newRow(qPrintable(KeyOf(part))) << part;
    }

    // Without variety every part recites Fîl, Kevser, İhlâs and Felak from its first rak'ah,
    // whatever the generator gives.
    void fixedSurasWithoutVariety()
    {
        QFETCH(PrayerPart, part);
        // Several seeds with one expected result show that the suras do not depend on the
        // generator when variety is off.
        for (quint32 seed : {1u, 7u, 20261215u}) {
            const QList<int> suras = Suras(Plan(part, false, false, seed));
            // The expected list is cut to the number of suras in the plan: 14 17 for two, 14 17 21
            // for three. A plan may have at most four here, as first needs a length within the
            // list.
            QCOMPARE(suras, QList<int>({14, 17, 21, 22}).first(suras.size()));
        }
    }

    // The slots 13 and 24 lie just outside the suras, 14 to 23, and must give an empty name.
    void suraSounds_data()
    {
        QTest::addColumn<int>("slot");
        QTest::addColumn<QString>("base");
        QTest::newRow("Fîl") << 14 << u"S1"_qs;
        QTest::newRow("Kevser") << 17 << u"S4"_qs;
        QTest::newRow("Felak") << 22 << u"S9"_qs;
        QTest::newRow("Nâs") << 23 << u"S9n"_qs;
        QTest::newRow("not a sura") << 24 << QString();
        QTest::newRow("below the suras") << 13 << QString();
    }

    void suraSounds()
    {
        QFETCH(int, slot);
        QFETCH(QString, base);
        QCOMPARE(SuraSound(static_cast<PictureSlot>(slot)), base);
    }

    void catalogueWomanSubstitutions_data()
    {
        QTest::addColumn<int>("entry");
        QTest::addColumn<int>("manPosture");
        QTest::addColumn<int>("manLine");
        QTest::addColumn<int>("womanPosture");
        QTest::addColumn<int>("womanLine");
        QTest::newRow("qibla") << 1 << 54 << 0 << 50 << 34;
        QTest::newRow("intention") << 2 << 1 << 1 << 43 << 35;
        QTest::newRow("opening takbir") << 3 << 1 << 2 << 43 << 36;
        QTest::newRow("takbir before the qunut") << 4 << 1 << 16 << 43 << 41;
        QTest::newRow("Fâtiha") << 7 << 3 << 5 << 44 << 5;
        QTest::newRow("bowing") << 11 << 5 << 8 << 45 << 37;
        QTest::newRow("standing after the bowing") << 12 << 6 << 9 << 50 << 9;
        QTest::newRow("prostration") << 13 << 7 << 10 << 46 << 38;
        QTest::newRow("celse") << 14 << 8 << 11 << 47 << 39;
        QTest::newRow("Tehiyyât") << 15 << 8 << 12 << 47 << 40;
        QTest::newRow("Salli") << 16 << 8 << 13 << 47 << 13;
        QTest::newRow("Rabbenâ") << 18 << 8 << 13 << 47 << 13;
        QTest::newRow("salâm right") << 19 << 9 << 14 << 48 << 14;
        QTest::newRow("salâm left") << 20 << 10 << 15 << 49 << 15;
        QTest::newRow("takbir to the bowing") << 21 << 3 << 18 << 44 << 44;
        QTest::newRow("rising from the bowing") << 22 << 5 << 19 << 45 << 42;
        QTest::newRow("takbir to the prostration") << 23 << 6 << 20 << 50 << 43;
        QTest::newRow("takbir rising") << 24 << 7 << 21 << 46 << 21;
        QTest::newRow("tesbîh") << 30 << 53 << 29 << 47 << 29;
        QTest::newRow("supplication") << 32 << 11 << 31 << 51 << 31;
        QTest::newRow("iqâmah") << 33 << 54 << 32 << 50 << 32;
    }

    void catalogueWomanSubstitutions()
    {
        QFETCH(int, entry);
        QFETCH(int, manPosture);
        QFETCH(int, manLine);
        QFETCH(int, womanPosture);
        QFETCH(int, womanLine);
        const auto kind = static_cast<Pillar>(entry);
        PrayerPillars pillars;
        pillars.DefinePillars(false, NoRecitations());
        QCOMPARE(SlotNumber(pillars[kind].Posture), manPosture);
        QCOMPARE(pillars[kind].InstructionLine, manLine);
        // This must be a copy. DefinePillars refills the catalogue in place, and a reference would
        // end up comparing the woman's values with themselves.
        const PrayerPillar man = pillars[kind];
        // Two fills in a row must not substitute twice.
        pillars.DefinePillars(true, NoRecitations());
        pillars.DefinePillars(true, NoRecitations());
        QCOMPARE(SlotNumber(pillars[kind].Posture), womanPosture);
        QCOMPARE(pillars[kind].InstructionLine, womanLine);
        // Duration, text picture and name do not depend on who prays; only the posture and the
        // line may be substituted.
        QCOMPARE(pillars[kind].Duration, man.Duration);
        QCOMPARE(pillars[kind].TextPicture, man.TextPicture);
        QCOMPARE(pillars[kind].Name, man.Name);
        // Going back to a man must restore his values, so nothing of the woman's fill may linger
        // in the catalogue.
        pillars.DefinePillars(false, NoRecitations());
        QCOMPARE(SlotNumber(pillars[kind].Posture), manPosture);
        QCOMPARE(pillars[kind].InstructionLine, manLine);
    }

    void catalogueValues()
    {
        PrayerPillars pillars;
        pillars.DefinePillars(false, NoRecitations());
        QCOMPARE(pillars[Pillar::Qibla].Name, u"İstikbâl-i Kıble"_qs);
        QCOMPARE(pillars[Pillar::Iqamah].Name, u"İkâmet"_qs);
        QCOMPARE(pillars[Pillar::Tehiyyat].Name, u"Ka'de"_qs);
        QCOMPARE(pillars[Pillar::QunutTakbir].Name, QString());
        QCOMPARE(pillars[Pillar::QunutFirst].Duration, 36.5);
        QCOMPARE(pillars[Pillar::AyetelKursi].Duration, 87.0);
        QCOMPARE(pillars[Pillar::Kavme].TextPicture, PictureSlot::RabbenaLekelHamd);
        QCOMPARE(pillars[Pillar::Intention].TextPicture, PictureSlot::None);
        // Every duration is a whole number of milliseconds, so the run's intervals are exact.
        for (int p = 1; p <= PillarCount; ++p) {
            // Durations are in seconds: 36.5 gives 36500, which equals its rounded value, while
            // 0.0005 would give 0.5 and fail.
            const double duration = pillars[static_cast<Pillar>(p)].Duration;
            QCOMPARE(duration * 1000, std::round(duration * 1000));
        }
    }

    // The rows list the files to create, the pillars that must then have a sound, and the one path
    // these share.
    void recitationPaths_data()
    {
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QList<int>>("withSound");
        QTest::addColumn<QString>("path");
        QTest::newRow("no SES") << QStringList{} << QList<int>{} << QString();
        QTest::newRow("only tekbir") << QStringList{u"SES/tekbir.mp3"_qs} << QList<int>{3, 4, 21, 23, 24, 25, 26}
                                     << u"SES/tekbir.mp3"_qs;
        // A name that differs only in case must not match, even on a file system that would open
        // it.
        QTest::newRow("case differs") << QStringList{u"SES/TEKBIR.mp3"_qs} << QList<int>{} << QString();
        // Finding something under the name is not enough: here tekbir.mp3 is a directory and must
        // not be taken as a sound.
        QTest::newRow("a folder named like the file")
            << QStringList{u"SES/tekbir.mp3/x"_qs} << QList<int>{} << QString();
        // The catalogue by itself, without a plan, gives the additional sura the sound S1, so only
        // pillar 8 finds a file.
        QTest::newRow("first sura") << QStringList{u"SES/S1.mp3"_qs} << QList<int>{8} << u"SES/S1.mp3"_qs;
        // An empty base name with the extension added would produce just this name, so a pillar
        // without a recitation must not pick it up.
        QTest::newRow("nameless file") << QStringList{u"SES/.mp3"_qs} << QList<int>{} << QString();
    }

    void recitationPaths()
    {
        QFETCH(QStringList, files);
        QFETCH(QList<int>, withSound);
        QFETCH(QString, path);
        TemporaryDataFolder dir;
        for (const QString &file : files)
            dir.WriteFile(file, "ID3");
        PrayerPillars pillars;
        // Sounds are the same for man and woman, and the second fill of the same catalogue must
        // give the same paths.
        for (bool woman : {false, true}) {
            pillars.DefinePillars(woman, dir.Recitations());
            for (int p = 1; p <= PillarCount; ++p)
                QCOMPARE(pillars[static_cast<Pillar>(p)].Sound, withSound.contains(p) ? dir.FilePath(path) : QString());
        }
    }

    void pictureLoading_data()
    {
        QTest::addColumn<QStringList>("jpegs");
        QTest::addColumn<QStringList>("broken");
        QTest::addColumn<int>("beeps");
        QStringList all;
        // Slots are counted from 1. Text pictures are skipped because they do not come from files
        // in res.
        for (int slot = 1; slot <= PrayerPictureCount; ++slot)
            if (!IsTextPictureSlot(slot))
                all << QString::fromLatin1(PrayerPictureNames[static_cast<std::size_t>(slot)]);
        QStringList lowerCase;
        for (const QString &name : all)
            lowerCase << name.toLower();
        QStringList withIkamet = all;
        withIkamet << u"IKAMET"_qs;
        // The expected number is the count Load returns, one for each picture file it could not
        // use, so an empty folder gives 26.
        QTest::newRow("no res") << QStringList{} << QStringList{} << 26;
        QTest::newRow("complete res") << all << QStringList{} << 0;
        QTest::newRow("res with a picture for slot 52") << withIkamet << QStringList{} << 0;
        QTest::newRow("lower-case names are other files") << lowerCase << QStringList{} << 26;
        // A file that exists but cannot be read as a picture counts just like a missing one.
        QTest::newRow("two unreadable files")
            << all << QStringList{u"K5"_qs, u"TEKBIR"_qs} << 2;
    }

    void pictureLoading()
    {
        QFETCH(QStringList, jpegs);
        QFETCH(QStringList, broken);
        QFETCH(int, beeps);
        TemporaryDataFolder dir;
        // One valid picture serves every name, as the test looks only at which slots are filled.
        const QByteArray jpeg = SmallJpeg();
        for (const QString &name : jpegs)
            dir.WriteFile(u"res/"_qs + name + u".jpg"_qs, broken.contains(name) ? QByteArray("not a picture") : jpeg);
        PrayerPictures pictures;
        QCOMPARE(pictures.Load(dir.Data()), beeps);
        // Slot 52 stays empty even in the row that provides IKAMET.jpg.
        QVERIFY(pictures.PrayerJpegs[52].IsEmpty());
        for (int slot = 1; slot <= PrayerPictureCount; ++slot) {
            if (IsTextPictureSlot(slot))
                continue;
            const QString name = QString::fromLatin1(PrayerPictureNames[static_cast<std::size_t>(slot)]);
            // contains respects case, so with the lower-case files every slot is expected to be
            // empty.
            const bool loaded = jpegs.contains(name) && !broken.contains(name);
            QCOMPARE(!pictures.PrayerJpegs[static_cast<std::size_t>(slot)].IsEmpty(), loaded);
        }
    }

    void jpegDecodedOnFirstDraw()
    {
        TemporaryDataFolder dir;
        dir.WriteFile(u"res/K1.jpg"_qs, SmallJpeg());
        JpegPicture picture;
        QVERIFY(picture.LoadFromFile(dir.FilePath(u"res/K1.jpg"_qs)));
        // Loading succeeds without decoding; the counter moves only once the image is asked for.
        QCOMPARE(picture.DecodeCount(), 0);
        // Changing the file after loading changes nothing: the bytes were read at load time.
        dir.WriteFile(u"res/K1.jpg"_qs, "gone");
        QCOMPARE(picture.Image().size(), QSize(8, 6));
        QCOMPARE(picture.Image().size(), QSize(8, 6));
        // The second call to Image reused the decoded picture, so two calls cost one decoding.
        QCOMPARE(picture.DecodeCount(), 1);
    }

    void textPictureForRatio()
    {
        TextPicture picture;
        picture.Normal = QImage(10, 4, QImage::Format_RGB32);
        // With no doubled variant present, a ratio of 2 falls back to the normal picture.
        QCOMPARE(picture.ForRatio(2.0).size(), QSize(10, 4));
        picture.Doubled = QImage(20, 8, QImage::Format_RGB32);
        QCOMPARE(picture.ForRatio(1.0).size(), QSize(10, 4));
        const QPixmap sharp = picture.ForRatio(2.0);
        QCOMPARE(sharp.size(), QSize(20, 8));
        // The doubled pixmap carries its pixel ratio: 20 by 8 pixels still cover 10 by 4 logical
        // units, so the layout is the same on both kinds of screen.
        QCOMPARE(sharp.deviceIndependentSize(), QSizeF(10, 4));
    }

    // Loading decodes no text picture; drawing decodes only the variant the screen needs.
    void textPicturesDecodedWhenFirstDrawn()
    {
        const TemporaryDataFolder dir;
        PrayerPictures pictures;
        // The folder is empty, yet the text picture below can be drawn, since it does not depend
        // on the data folder.
        pictures.Load(dir.Data());
        // Taken by reference so that the variants ForRatio fills in can be seen in the entry
        // itself.
        TextPicture &fatiha = pictures.PrayerBitmaps[13];
        QVERIFY(fatiha.Normal.isNull());
        QVERIFY(fatiha.Doubled.isNull());
        const QSize size = fatiha.ForRatio(1.0).size();
        QVERIFY(!size.isEmpty());
        QCOMPARE(fatiha.Normal.size(), size);
        // Drawing at ratio 1 must leave the doubled variant undecoded; the next call, at ratio 2,
        // is what brings it in.
        QVERIFY(fatiha.Doubled.isNull());
        const QPixmap sharp = fatiha.ForRatio(2.0);
        QCOMPARE(sharp.size(), size * 2);
        QCOMPARE(sharp.deviceIndependentSize(), QSizeF(size));

        // An unknown resource name gives a null pixmap, which the caller can test for.
        TextPicture missing;
        missing.Resource = u"NO_SUCH_PICTURE"_qs;
        QVERIFY(missing.ForRatio(2.0).isNull());
    }
};

// Supplies main with an application object, which QPixmap needs. The moc output is included after
// it because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestWalkCore)
#include "tst_walkcore.moc"
