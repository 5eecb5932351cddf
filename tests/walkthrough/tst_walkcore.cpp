#include "platform/Desktop.h"
#include "walkthrough/PrayerPictures.h"
#include "walkthrough/PrayerPillars.h"
#include "walkthrough/PrayerPlan.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QtTest>

namespace {

struct Step {
    int pillar;
    int rakah;
    SittingKind sitting;
    bool operator==(const Step &) const = default;
};

// Expands a plan written as in the prayer books of this program: [n] starts rak'ah n, B is the
// bowing and the two prostrations, (33) the iqâmah that only men say, { } holds a first sitting
// and {{ }} the last sitting, the Ka'de-i Ahire.
QList<Step> ExpandPlan(const QString &written, bool woman)
{
    QList<Step> steps;
    int rakah = 0;
    SittingKind sitting = SittingKind::None;
    for (const QString &token : written.split(u' ', Qt::SkipEmptyParts)) {
        if (token.startsWith(u'[')) {
            rakah = token.mid(1, token.size() - 2).toInt();
        } else if (token == u"{") {
            sitting = SittingKind::First;
        } else if (token == u"{{") {
            sitting = SittingKind::Last;
        } else if (token == u"}" || token == u"}}") {
            sitting = SittingKind::None;
        } else if (token == u"B") {
            for (int p : {21, 11, 22, 12, 23, 13, 24, 14, 25, 13, 24})
                steps.append({p, rakah, sitting});
        } else if (token == u"(33)") {
            if (!woman)
                steps.append({33, rakah, sitting});
        } else {
            steps.append({token.toInt(), rakah, sitting});
        }
    }
    return steps;
}

QList<Step> PlanSteps(const PrayerPlan &plan)
{
    QList<Step> steps;
    for (int i = 1; i <= plan.StepTotal; ++i) {
        const auto at = static_cast<std::size_t>(i);
        steps.append({plan.StepPillars[at], plan.StepRakahs[at], plan.StepSittings[at]});
    }
    return steps;
}

// The pillars of the plan of `part`, in walking order.
QList<int> PlanPillars(const QString &part, bool woman)
{
    PrayerPlan plan;
    plan.ErkanSirasiniTanimla(part, woman, false);
    QList<int> pillars;
    for (int i = 1; i <= plan.StepTotal; ++i)
        pillars.append(plan.StepPillars[static_cast<std::size_t>(i)]);
    return pillars;
}

const QStringList AllParts = {u"dv1s"_qs, u"dv1f"_qs, u"dv2s1"_qs, u"dv2f"_qs, u"dv2s2"_qs, u"dv3s"_qs, u"dv3f"_qs,
                              u"dv4f"_qs, u"dv4s"_qs, u"dv5s1"_qs, u"dv5f"_qs, u"dv5s2"_qs, u"dv5v"_qs};

// Runs a test inside a fresh temporary folder as the current directory.
class TemporaryCurrentDir {
public:
    TemporaryCurrentDir() : previous(QDir::currentPath()) { QDir::setCurrent(dir.path()); }
    ~TemporaryCurrentDir() { QDir::setCurrent(previous); }
    TemporaryCurrentDir(const TemporaryCurrentDir &) = delete;
    TemporaryCurrentDir &operator=(const TemporaryCurrentDir &) = delete;

    void WriteFile(const QString &relative, const QByteArray &bytes) const
    {
        QDir(dir.path()).mkpath(QFileInfo(relative).path());
        QFile file(dir.filePath(relative));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

private:
    QTemporaryDir dir;
    QString previous;
};

QByteArray SmallJpeg()
{
    QImage image(8, 6, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG");
    return bytes;
}

} // namespace

class TestWalkCore : public QObject {
    Q_OBJECT

private slots:
    void plans_data()
    {
        QTest::addColumn<QString>("part");
        QTest::addColumn<bool>("woman");
        QTest::addColumn<QString>("written");
        QTest::addColumn<int>("manTotal");
        QTest::addColumn<QString>("partName");
        QTest::addColumn<QString>("partTitle");
        // The first sitting of a four-rak'ah sunnah that is not stressed reads Tehiyyât, Salli and
        // Bârik; the Rabbenâ prayers are read only at the last sitting. A part that another part
        // of its time follows ends with Allahümme entesselâm; the last part of a time goes on from
        // it to the istighfar, Âyetel-kürsî, the tesbîhs, the tehlîl and the supplication.
        const QString lastSitting = u"{{ 15 16 17 18 19 20 }}"_qs;
        const QString endOfTime = u"27 28 29 30 31 32"_qs;
        const QString sunnah2 = u"[0] 1 2 3 [1] 5 6 7 8 B [2] 7 8 B "_qs + lastSitting + u" 27"_qs;
        const QString sunnah2AtTheEnd = u"[0] 1 2 3 [1] 5 6 7 8 B [2] 7 8 B "_qs + lastSitting + u" "_qs + endOfTime;
        const QString sunnah4 = u"[0] 1 2 3 [1] 5 6 7 8 B [2] 7 8 B { 15 16 17 26 } 5 6 [3] 7 8 B [4] 7 8 B "_qs
                                + lastSitting + u" 27"_qs;
        const QString fard4 =
            u"[0] (33) 1 2 3 [1] 5 6 7 8 B [2] 7 8 B { 15 26 } [3] 7 B [4] 7 B "_qs + lastSitting + u" 27"_qs;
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
        for (const auto &row : rows)
            for (bool woman : {false, true})
                QTest::addRow("%s %s", row.part, woman ? "woman" : "man")
                    << QString::fromLatin1(row.part) << woman << row.written << row.total
                    << QString::fromUtf16(row.name) << QString::fromUtf16(row.title);
    }

    void plans()
    {
        QFETCH(QString, part);
        QFETCH(bool, woman);
        QFETCH(QString, written);
        QFETCH(int, manTotal);
        QFETCH(QString, partName);
        QFETCH(QString, partTitle);
        PrayerPlan plan;
        plan.ErkanSirasiniTanimla(part, woman, false);
        const QList<Step> expected = ExpandPlan(written, woman);
        QCOMPARE(int(ExpandPlan(written, false).size()), manTotal);
        QCOMPARE(PlanSteps(plan), expected);
        QCOMPARE(plan.StepTotal, int(expected.size()));
        QCOMPARE(plan.PartName, partName);
        QCOMPARE(plan.PartTitle, partTitle);
        // A fard of a woman starts without the iqâmah and is one step shorter.
        const bool fard = written.contains(u"(33)");
        QCOMPARE(plan.StepTotal, woman && fard ? manTotal - 1 : manTotal);
        QCOMPARE(int(plan.StepPillars[1]), fard && !woman ? 33 : 1);
    }

    void teachingOfEveryPlan_data()
    {
        QTest::addColumn<QString>("part");
        QTest::addColumn<bool>("woman");
        for (const QString &part : AllParts)
            for (bool woman : {false, true})
                QTest::addRow("%s %s", qPrintable(part), woman ? "woman" : "man") << part << woman;
    }

    // What a teacher checks in every plan: the Rabbenâ prayers are read only at the last sitting
    // and a first sitting ends by rising; the salâm is followed at once by Allahümme entesselâm,
    // and at the end of a time the istighfar and the praises come after it, never before.
    void teachingOfEveryPlan()
    {
        QFETCH(QString, part);
        QFETCH(bool, woman);
        PrayerPlan plan;
        plan.ErkanSirasiniTanimla(part, woman, false);
        const QList<Step> steps = PlanSteps(plan);
        const QList<int> pillars = PlanPillars(part, woman);
        for (qsizetype i = 0; i < steps.size(); ++i) {
            const QByteArray where = QByteArray::number(i + 1);
            if (steps[i].pillar == 18)
                QVERIFY2(steps[i].sitting == SittingKind::Last, where.constData());
            const bool endsFirstSitting = steps[i].sitting == SittingKind::First
                                          && (i + 1 == steps.size() || steps[i + 1].sitting != SittingKind::First);
            if (endsFirstSitting)
                QVERIFY2(steps[i].pillar == 26, where.constData());
        }
        QCOMPARE(pillars.count(27), 1);
        const qsizetype praise = pillars.indexOf(27);
        QCOMPARE(pillars.value(praise - 1), 20);
        const bool endsTheTime = TimeTable(part.left(3)).constLast() == part;
        const QList<int> after = pillars.mid(praise + 1);
        const QList<int> endOfTime{28, 29, 30, 31, 32};
        QCOMPARE(after, endsTheTime ? endOfTime : QList<int>());
    }

    void unknownKeyGivesEmptyPlanAndKeepsName_data()
    {
        QTest::addColumn<QString>("key");
        QTest::newRow("empty") << QString();
        QTest::newRow("whole time") << u"dv2"_qs;
        QTest::newRow("ablution") << u"dAbdest"_qs;
        QTest::newRow("prefix of a part") << u"dv2s"_qs;
    }

    void unknownKeyGivesEmptyPlanAndKeepsName()
    {
        QFETCH(QString, key);
        PrayerPlan plan;
        plan.ErkanSirasiniTanimla(u"dv1s"_qs, false, false);
        plan.ErkanSirasiniTanimla(key, false, false);
        QCOMPARE(plan.StepTotal, 0);
        QCOMPARE(plan.PartName, u"Sabah Namazının Sünnetini"_qs);
    }

    void wholeTimeStartsTheRun_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QStringList>("parts");
        QTest::newRow("dv1") << u"dv1"_qs << QStringList{u"dv1s"_qs, u"dv1f"_qs};
        QTest::newRow("dv2") << u"dv2"_qs << QStringList{u"dv2s1"_qs, u"dv2f"_qs, u"dv2s2"_qs};
        QTest::newRow("dv3") << u"dv3"_qs << QStringList{u"dv3s"_qs, u"dv3f"_qs};
        QTest::newRow("dv4") << u"dv4"_qs << QStringList{u"dv4f"_qs, u"dv4s"_qs};
        QTest::newRow("dv5") << u"dv5"_qs << QStringList{u"dv5s1"_qs, u"dv5f"_qs, u"dv5s2"_qs, u"dv5v"_qs};
    }

    void wholeTimeStartsTheRun()
    {
        QFETCH(QString, key);
        QFETCH(QStringList, parts);
        PrayerPlan plan;
        plan.ErkanSirasiniTanimla(u"dv1f"_qs, false, false);
        plan.TimePartIndex = 3;
        QString selected = key;
        QVERIFY(plan.VaktinNamazlariniTanimla(selected));
        QCOMPARE(selected, QString());
        QCOMPARE(plan.StepTotal, 0);
        QCOMPARE(plan.TimePartIndex, 0);
        QCOMPARE(plan.TimePartCount, int(parts.size()));
        for (int i = 1; i <= plan.TimePartCount; ++i)
            QCOMPARE(plan.TimeParts[static_cast<std::size_t>(i)], parts[i - 1]);
    }

    void singlePartLeavesTheWalkAlone_data()
    {
        QTest::addColumn<QString>("key");
        QTest::newRow("part") << u"dv2f"_qs;
        QTest::newRow("empty") << QString();
        QTest::newRow("capitalised time") << u"DV2"_qs;
    }

    void singlePartLeavesTheWalkAlone()
    {
        QFETCH(QString, key);
        PrayerPlan plan;
        QString selected = key;
        QVERIFY(!plan.VaktinNamazlariniTanimla(selected));
        QCOMPARE(selected, key);
        QCOMPARE(plan.TimePartCount, 0);
    }

    void suraChoice_data()
    {
        QTest::addColumn<QString>("part");
        QTest::addColumn<int>("suraRakahs");
        const int counts[] = {2, 2, 4, 2, 2, 4, 2, 2, 2, 4, 2, 2, 3};
        for (qsizetype i = 0; i < AllParts.size(); ++i)
            QTest::newRow(qPrintable(AllParts[i])) << AllParts[i] << counts[i];
    }

    // Row and offset are drawn over their whole ranges, and the additional suras of a part are
    // different suras in Qur'anic order.
    void suraChoice()
    {
        QFETCH(QString, part);
        QFETCH(int, suraRakahs);
        PrayerPlan plan;
        plan.Seed(20261215);
        QSet<int> shifts;
        QSet<int> rows;
        for (int draw = 0; draw < 400; ++draw) {
            plan.ErkanSirasiniTanimla(part, draw % 2 == 1, true);
            shifts.insert(plan.SuraShift);
            rows.insert(plan.SuraRow);
            QList<int> rakahs;
            QList<int> suras;
            for (int i = 1; i <= plan.StepTotal; ++i) {
                if (plan.StepPillars[static_cast<std::size_t>(i)] != PillarAdditionalSura)
                    continue;
                const int rakah = plan.StepRakahs[static_cast<std::size_t>(i)];
                rakahs.append(rakah);
                suras.append(plan.PickSura(i));
            }
            QCOMPARE(int(rakahs.size()), suraRakahs);
            // Each rak'ah its own sura, from Fîl (14) to Nâs (23), in the order of the Qur'an.
            QVERIFY(suras.first() >= 14 && suras.last() <= 23);
            for (qsizetype r = 1; r < suras.size(); ++r)
                QVERIFY2(suras[r] > suras[r - 1], qPrintable(part));
            for (int r = 0; r < suraRakahs; ++r)
                QCOMPARE(rakahs[r], r + 1);
        }
        QCOMPARE(shifts.size(), 4 - suraRakahs + 1);
        QCOMPARE(*std::min_element(shifts.begin(), shifts.end()), 0);
        QCOMPARE(*std::max_element(shifts.begin(), shifts.end()), 4 - suraRakahs);
        QCOMPARE(rows.size(), SuraRows);
        QCOMPARE(*std::min_element(rows.begin(), rows.end()), 1);
        QCOMPARE(*std::max_element(rows.begin(), rows.end()), SuraRows);
    }

    void fixedSurasWithoutVariety_data()
    {
        QTest::addColumn<QString>("part");
        for (const QString &part : AllParts)
            QTest::newRow(qPrintable(part)) << part;
    }

    void fixedSurasWithoutVariety()
    {
        QFETCH(QString, part);
        PrayerPlan plan;
        plan.ErkanSirasiniTanimla(part, false, false);
        QCOMPARE(plan.SuraRow, 7);
        QCOMPARE(plan.SuraShift, 0);
        const int expected[] = {0, 14, 17, 21, 22};
        for (int i = 1; i <= plan.StepTotal; ++i) {
            if (plan.StepPillars[static_cast<std::size_t>(i)] != PillarAdditionalSura)
                continue;
            QCOMPARE(plan.PickSura(i), expected[plan.StepRakahs[static_cast<std::size_t>(i)]]);
        }
    }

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
        QCOMPARE(SuraSounds(slot), base);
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
        PrayerPillars pillars;
        pillars.ErkaniTanimla(false);
        QCOMPARE(pillars[entry].Posture, manPosture);
        QCOMPARE(pillars[entry].InstructionLine, manLine);
        const PrayerPillar man = pillars[entry];
        // Two fills in a row must not substitute twice.
        pillars.ErkaniTanimla(true);
        pillars.ErkaniTanimla(true);
        QCOMPARE(pillars[entry].Posture, womanPosture);
        QCOMPARE(pillars[entry].InstructionLine, womanLine);
        QCOMPARE(pillars[entry].Duration, man.Duration);
        QCOMPARE(pillars[entry].TextPicture, man.TextPicture);
        QCOMPARE(pillars[entry].Name, man.Name);
        pillars.ErkaniTanimla(false);
        QCOMPARE(pillars[entry].Posture, manPosture);
        QCOMPARE(pillars[entry].InstructionLine, manLine);
    }

    void catalogueValues()
    {
        PrayerPillars pillars;
        pillars.ErkaniTanimla(false);
        QCOMPARE(pillars[1].Name, u"İstikbâl-i Kıble"_qs);
        QCOMPARE(pillars[33].Name, u"İkâmet"_qs);
        QCOMPARE(pillars[15].Name, u"Ka'de"_qs);
        QCOMPARE(pillars[4].Name, QString());
        QCOMPARE(pillars[9].Duration, 36.5);
        QCOMPARE(pillars[29].Duration, 87.0);
        QCOMPARE(pillars[12].TextPicture, 34);
        QCOMPARE(pillars[2].TextPicture, 0);
        QCOMPARE(pillars[34].Posture, 0);
        // Every duration is a whole number of milliseconds, so the run's intervals are exact.
        for (int p = 1; p <= PillarCount; ++p)
            QCOMPARE(pillars[p].Duration * 1000, std::round(pillars[p].Duration * 1000));
    }

    void recitationPaths_data()
    {
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QList<int>>("withSound");
        QTest::addColumn<QString>("path");
        QTest::newRow("no SES") << QStringList{} << QList<int>{} << QString();
        QTest::newRow("only tekbir") << QStringList{u"SES/tekbir.mp3"_qs} << QList<int>{3, 4, 21, 23, 24, 25, 26}
                                     << u"SES/tekbir.mp3"_qs;
        QTest::newRow("case differs") << QStringList{u"SES/TEKBIR.mp3"_qs} << QList<int>{} << QString();
        QTest::newRow("a folder named like the file")
            << QStringList{u"SES/tekbir.mp3/x"_qs} << QList<int>{} << QString();
        QTest::newRow("first sura") << QStringList{u"SES/S1.mp3"_qs} << QList<int>{8} << u"SES/S1.mp3"_qs;
        QTest::newRow("nameless file") << QStringList{u"SES/.mp3"_qs} << QList<int>{} << QString();
    }

    void recitationPaths()
    {
        QFETCH(QStringList, files);
        QFETCH(QList<int>, withSound);
        QFETCH(QString, path);
        TemporaryCurrentDir dir;
        for (const QString &file : files)
            dir.WriteFile(file, "ID3");
        PrayerPillars pillars;
        for (bool woman : {false, true}) {
            pillars.ErkaniTanimla(woman);
            for (int p = 1; p <= PillarCount; ++p)
                QCOMPARE(pillars[p].Sound, withSound.contains(p) ? path : QString());
        }
    }

    void pictureLoading_data()
    {
        QTest::addColumn<QStringList>("jpegs");
        QTest::addColumn<QStringList>("broken");
        QTest::addColumn<int>("beeps");
        QStringList all;
        for (int slot = 1; slot <= PrayerPictureCount; ++slot)
            if (!IsTextPictureSlot(slot))
                all << QString::fromLatin1(PrayerPictureNames[static_cast<std::size_t>(slot)]);
        QStringList lowerCase;
        for (const QString &name : all)
            lowerCase << name.toLower();
        QStringList withIkamet = all;
        withIkamet << u"IKAMET"_qs;
        QTest::newRow("no res") << QStringList{} << QStringList{} << 26;
        QTest::newRow("complete res") << all << QStringList{} << 0;
        QTest::newRow("res with a picture for slot 52") << withIkamet << QStringList{} << 0;
        QTest::newRow("lower-case names are other files") << lowerCase << QStringList{} << 26;
        QTest::newRow("two unreadable files")
            << all << QStringList{u"K5"_qs, u"TEKBIR"_qs} << 2;
    }

    void pictureLoading()
    {
        QFETCH(QStringList, jpegs);
        QFETCH(QStringList, broken);
        QFETCH(int, beeps);
        TemporaryCurrentDir dir;
        const QByteArray jpeg = SmallJpeg();
        for (const QString &name : jpegs)
            dir.WriteFile(u"res/"_qs + name + u".jpg"_qs, broken.contains(name) ? QByteArray("not a picture") : jpeg);
        Desktop::ResetBeepCount();
        PrayerPictures pictures;
        pictures.Load();
        QCOMPARE(Desktop::BeepCount(), beeps);
        QVERIFY(pictures.PrayerJpegs[52].IsEmpty());
        for (int slot = 1; slot <= PrayerPictureCount; ++slot) {
            if (IsTextPictureSlot(slot))
                continue;
            const QString name = QString::fromLatin1(PrayerPictureNames[static_cast<std::size_t>(slot)]);
            const bool loaded = jpegs.contains(name) && !broken.contains(name);
            QCOMPARE(!pictures.PrayerJpegs[static_cast<std::size_t>(slot)].IsEmpty(), loaded);
        }
    }

    void jpegDecodedOnFirstDraw()
    {
        TemporaryCurrentDir dir;
        dir.WriteFile(u"res/K1.jpg"_qs, SmallJpeg());
        JpegPicture picture;
        QVERIFY(picture.LoadFromFile(u"res/K1.jpg"_qs));
        QCOMPARE(picture.DecodeCount(), 0);
        // Changing the file after loading changes nothing: the bytes were read at load time.
        dir.WriteFile(u"res/K1.jpg"_qs, "gone");
        QCOMPARE(picture.Image().size(), QSize(8, 6));
        QCOMPARE(picture.Image().size(), QSize(8, 6));
        QCOMPARE(picture.DecodeCount(), 1);
    }

    void textPictureForRatio()
    {
        TextPicture picture;
        picture.Normal = QImage(10, 4, QImage::Format_RGB32);
        QCOMPARE(picture.ForRatio(2.0).size(), QSize(10, 4));
        picture.Doubled = QImage(20, 8, QImage::Format_RGB32);
        QCOMPARE(picture.ForRatio(1.0).size(), QSize(10, 4));
        const QPixmap sharp = picture.ForRatio(2.0);
        QCOMPARE(sharp.size(), QSize(20, 8));
        QCOMPARE(sharp.deviceIndependentSize(), QSizeF(10, 4));
    }

    // Loading decodes no text picture; drawing decodes only the variant the screen needs.
    void textPicturesDecodedWhenFirstDrawn()
    {
        PrayerPictures pictures;
        pictures.Load();
        TextPicture &fatiha = pictures.PrayerBitmaps[13];
        QVERIFY(fatiha.Normal.isNull());
        QVERIFY(fatiha.Doubled.isNull());
        const QSize size = fatiha.ForRatio(1.0).size();
        QVERIFY(!size.isEmpty());
        QCOMPARE(fatiha.Normal.size(), size);
        QVERIFY(fatiha.Doubled.isNull());
        const QPixmap sharp = fatiha.ForRatio(2.0);
        QCOMPARE(sharp.size(), size * 2);
        QCOMPARE(sharp.deviceIndependentSize(), QSizeF(size));

        TextPicture missing;
        missing.Resource = u"NO_SUCH_PICTURE"_qs;
        QVERIFY(missing.ForRatio(2.0).isNull());
    }
};

QTEST_MAIN(TestWalkCore)
#include "tst_walkcore.moc"
