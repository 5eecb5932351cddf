// The prayer times: against the official calendar's published times, the provinces and how the
// user finds one, the "--times" command, the day that follows midnight and the clock, the place
// remembered between runs, and the place chooser.
#include "KeyWatch.h"
#include "components/UnderlinedLabel.h"
#include "times/PlaceChooser.h"
#include "times/PlaceInput.h"
#include "platform/SettingsStore.h"
#include "times/PlaceMemory.h"
#include "times/Places.h"
#include "times/NextPrayer.h"
#include "times/PrayerTimes.h"
#include "times/Qibla.h"
#include "app/commands/TimesCommand.h"
#include "times/TodayTimes.h"

#include <QDialogButtonBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

// One day of one province as the official calendar published it; an invalid time where the
// source gives none.
struct OfficialDay {
    // The name as the calendar's file spells it. FitOf and officialTimes look it up in the
    // ProvinceList, so a spelling the list does not know drops the day from the first and fails
    // the second.
    QString Province;
    QDate Date;
    // In the order of Vakit, İmsak first, so that an index here and a Vakit cast to an integer
    // mean the same prayer.
    std::array<QTime, VakitCount> Times;
    // Used only in the row's name in officialTimes_data, so that a failure tells which publication
    // it disagrees with.
    QString Source;
};

// Reads the tab-separated table the build names in VELOR_OFFICIAL_TIMES: province, ISO date, six
// times, source. A file that does not open gives an empty list and no error of its own. The
// callers must notice that, as officialTimes_data does with its check for emptiness and
// officialTimesFigures with its count of provinces.
std::vector<OfficialDay> ReadOfficialDays()
{
    std::vector<OfficialDay> days;
    QFile file(QStringLiteral(VELOR_OFFICIAL_TIMES));
    if (!file.open(QIODevice::ReadOnly))
        return days;
    // A newline at the end of the file leaves one empty string after the split. It has a single
    // field, so the field count below drops it.
    for (const QString &line : QString::fromUtf8(file.readAll()).split(u'\n')) {
        const QStringList fields = line.split(u'\t');
        // Nine fields are the province, the date, the six times and the source. A line with
        // another count is passed over silently, so a mistyped row shows up only as a changed
        // count in officialTimesByProvince.
        if (line.startsWith(u'#') || fields.size() != 9)
            continue;
        OfficialDay day{fields[0], QDate::fromString(fields[1], Qt::ISODate), {}, fields[8]};
        // QTime::fromString gives an invalid time for text that is not HH:mm. A column the source
        // left without a time therefore becomes "not published", and each comparison skips it.
        for (int i = 0; i < VakitCount; ++i)
            day.Times[static_cast<std::size_t>(i)] = QTime::fromString(fields[2 + i], u"HH:mm"_s);
        days.push_back(day);
    }
    return days;
}

// How a province's computed times meet the published ones: the times compared, those to the
// minute, and the largest difference in minutes.
struct ProvinceFit {
    // Compared counts only the times that were published; Exact never exceeds it, and Largest
    // stays 0 while all of them agree.
    int Compared = 0;
    int Exact = 0;
    int Largest = 0;
};

// Whole minutes, a part of one cut off, in either direction: 05:39 against 05:40 is 60 seconds and
// gives 1. It does not wrap at midnight, so 23:59 against 00:00 gives 1439, not 1.
int MinutesBetween(QTime a, QTime b) { return static_cast<int>(qAbs(a.secsTo(b)) / 60); }

// Adds up one ProvinceFit for each province over all its days. A province the list does not know
// gets no entry at all, so callers see it as a missing key or, through value(), as a fit with
// zeros.
QMap<QString, ProvinceFit> FitOf(const std::vector<OfficialDay> &days, const ProvinceList &provinces)
{
    QMap<QString, ProvinceFit> fits;
    for (const OfficialDay &day : days) {
        const std::optional<PrayerPlace> province = provinces.Find(day.Province);
        if (!province)
            continue;
        const PrayerDay computed = ComputePrayerDay(day.Date, province->At, province->Zone);
        // The first day of a province creates its entry with zeros and later days add to it. The
        // reference stays good through the inner loop because nothing is inserted into the map
        // there.
        ProvinceFit &fit = fits[day.Province];
        for (std::size_t i = 0; i < VakitCount; ++i) {
            if (!day.Times[i].isValid())
                continue;
            // Both arrays are in Vakit order, so the same index compares the same prayer.
            const int difference = MinutesBetween(computed.Times[i], day.Times[i]);
            ++fit.Compared;
            fit.Exact += difference == 0 ? 1 : 0;
            fit.Largest = std::max(fit.Largest, difference);
        }
    }
    return fits;
}

// The shipped provinces with one province's point moved.
ProvinceList WithPointMoved(const QString &name, double north, double east)
{
    // Writes the whole list out as text and reads it back through FromText, so the moved list is
    // built by the text reader and not by changing a place in memory. A name that is not in the
    // list moves nothing.
    const ProvinceList shipped = ProvinceList::Shipped();
    QString text;
    for (const PrayerPlace &province : shipped.All()) {
        const bool moved = province.Name == name;
        // Tab-separated columns, one line to a province; the name and the two coordinates follow a
        // first column that is the same in every row here. Numbers are written with a point
        // whatever the locale, and with four decimals, so a move of 0.3 is not rounded away.
        text += u"00\t%1\t%2\t%3\n"_s.arg(province.Name)
                    .arg(province.At.Latitude + (moved ? north : 0), 0, 'f', 4)
                    .arg(province.At.Longitude + (moved ? east : 0), 0, 'f', 4);
    }
    return ProvinceList::FromText(text);
}

// Types `text` as a keyboard would, letter by letter, Turkish letters too.
void TypeText(QWidget *target, const QString &text)
{
    // The letter travels as the event's text with no key code, which is what a line edit inserts,
    // so ş or ı needs no key of its own. The event goes straight to the target, so the target need
    // not have the focus. One QChar at a time is enough because the Turkish letters each take a
    // single UTF-16 unit.
    for (const QChar letter : text)
        QTest::sendKeyEvent(QTest::Click, target, Qt::Key_unknown, QString(letter), Qt::NoModifier);
}

// The qibla worked out another way, with vectors: the Kaaba's direction seen from the place is the
// Kaaba's position less its part along the place's vertical, measured against the place's north
// and east.
double QiblaByVectors(Coordinates place)
{
    // Turns a latitude and longitude into a vector of length 1 from the centre of a spherical
    // earth. The first axis leaves at 0°, 0°, the second at 0°, 90° east and the third at the
    // north pole: {0, 0} gives (1, 0, 0) and {0, 90} gives (0, 1, 0).
    const auto unit = [](Coordinates at) {
        const double latitude = qDegreesToRadians(at.Latitude);
        const double longitude = qDegreesToRadians(at.Longitude);
        return std::array<double, 3>{std::cos(latitude) * std::cos(longitude), std::cos(latitude) * std::sin(longitude),
                                     std::sin(latitude)};
    };
    const auto dot = [](const std::array<double, 3> &a, const std::array<double, 3> &b) {
        return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
    };
    // On a sphere the direction from the centre to the place is also the place's vertical.
    const std::array<double, 3> up = unit(place);
    const std::array<double, 3> kaaba = unit(KaabaAt);
    const double latitude = qDegreesToRadians(place.Latitude);
    const double longitude = qDegreesToRadians(place.Longitude);
    // North and east are vectors of length 1, at right angles to each other and to the vertical.
    // East leaves out the cosine of the latitude, so it keeps its length near the poles too.
    const std::array<double, 3> north{-std::sin(latitude) * std::cos(longitude), -std::sin(latitude) * std::sin(longitude),
                                      std::cos(latitude)};
    const std::array<double, 3> east{-std::sin(longitude), std::cos(longitude), 0};
    // The cosine of the angle between the two places. Taking this much of the vertical away leaves
    // the part of the Kaaba's direction that lies in the place's horizon plane.
    const double along = dot(kaaba, up);
    // At the Kaaba and at its antipode this vector shrinks to nothing and has no direction left,
    // so the reference is of use only away from those two points.
    const std::array<double, 3> level{kaaba[0] - along * up[0], kaaba[1] - along * up[1], kaaba[2] - along * up[2]};
    // With the east part first, atan2 counts clockwise from north as a compass does: all east and
    // no north gives 90, all south gives 180.
    const double bearing = qRadiansToDegrees(std::atan2(dot(level, east), dot(level, north)));
    // atan2 answers between -180 and 180. A negative bearing is brought into 0 to 360: -30 becomes
    // 330.
    return bearing < 0 ? bearing + 360 : bearing;
}

// A clock the test sets.
struct FakeClock {
    // Tests assign this between calls; each reading of the clock returns what it holds at that
    // moment.
    QDateTime now;
    TodayTimes::Clock Clock()
    {
        // The function captures the FakeClock's address and not a copy of the time, so a later
        // change of now is seen. The FakeClock must therefore stay in place for as long as the
        // object that was given the clock.
        return [this] { return now; };
    }
};

// A moment given by the wall clock in Turkey, so the expected times do not depend on the time zone
// of the machine that runs the tests.
QDateTime InTurkey(QDate date, QTime time) { return QDateTime(date, time, TurkeyTimeZone()); }

// Runs the command without a process: returns what it printed and gives back its status and its
// complaint. The day is fixed at 21 June 2026, which is the day a question without a date is
// answered for, so the tests give the same result on any day.
QString Run(const TimesQuestion &question, int &status, QString &problem)
{
    QString printed;
    QTextStream out(&printed);
    QTextStream err(&problem);
    status = RunTimesCommand(question, QDate(2026, 6, 21), out, err);
    return printed;
}

} // namespace

// QTest keeps the columns of a data table as QVariants, which need these types declared. The
// declarations stand outside the anonymous namespace because the macro must be used at global
// scope, and before the class because addColumn and QFETCH use them there.
Q_DECLARE_METATYPE(OfficialDay)
Q_DECLARE_METATYPE(Coordinates)
Q_DECLARE_METATYPE(TimesQuestion)
Q_DECLARE_METATYPE(QiblaQuestion)

class TestTimes : public QObject {
    Q_OBJECT

    int LargestDifference = 0;

private slots:
    // Every published time is matched within one minute, by the province's coordinates in the
    // shipped list.
    void officialTimes_data()
    {
        QTest::addColumn<OfficialDay>("official");
        const std::vector<OfficialDay> days = ReadOfficialDays();
        // Without this check a table that is missing or cannot be read would give no rows, and the
        // comparison with the calendar would never run.
        QVERIFY(!days.empty());
        for (const OfficialDay &day : days)
            QTest::addRow("%s %s (%s)", qPrintable(day.Province), qPrintable(day.Date.toString(Qt::ISODate)),
                          qPrintable(day.Source))
                << day;
    }
    // Checks one published day. Each time is compared separately, so the message names the prayer
    // along with both times.
    void officialTimes()
    {
        QFETCH(OfficialDay, official);
        const std::optional<PrayerPlace> province = ProvinceList::Shipped().Find(official.Province);
        QVERIFY(province);
        const PrayerDay computed = ComputePrayerDay(official.Date, province->At, province->Zone);
        for (int i = 0; i < VakitCount; ++i) {
            const auto vakit = static_cast<Vakit>(i);
            const QTime published = official.Times[static_cast<std::size_t>(i)];
            if (!published.isValid())
                continue;
            const int difference = MinutesBetween(computed.At(vakit), published);
            // Kept in the test object, which is the same for all rows, so cleanupTestCase can
            // report the largest difference over the whole table. It is updated before the check
            // so that a failing difference is counted too.
            LargestDifference = std::max(LargestDifference, difference);
            QVERIFY2(difference <= 1, qPrintable(u"%1: %2 computed, %3 published"_s.arg(
                                          VakitName(vakit), computed.At(vakit).toString(u"HH:mm"_s),
                                          published.toString(u"HH:mm"_s))));
        }
    }

    // The figures of the whole table: the share of times to the minute, by province and overall.
    // Taking the sun at each prayer's own moment instead of once for the day leaves fewer than
    // half of the times to the minute.
    void officialTimesFigures()
    {
        // Prints each province's figures first and checks the totals at the end, so the log has
        // the numbers to look at when a check fails.
        const QMap<QString, ProvinceFit> fits = FitOf(ReadOfficialDays(), ProvinceList::Shipped());
        ProvinceFit all;
        for (auto fit = fits.cbegin(); fit != fits.cend(); ++fit) {
            qInfo("%s: %d of %d to the minute, largest difference %d", qPrintable(fit.key()), fit->Exact,
                  fit->Compared, fit->Largest);
            all.Compared += fit->Compared;
            all.Exact += fit->Exact;
            all.Largest = std::max(all.Largest, fit->Largest);
        }
        // Multiplying by 100.0 first makes the division one of floating point. With an empty table
        // it prints a value that is not a number instead of stopping on a division by zero, and
        // the checks below then fail.
        qInfo("all: %d of %d to the minute (%.1f%%), largest difference %d", all.Exact, all.Compared,
              100.0 * all.Exact / all.Compared, all.Largest);
        // Fails for an empty table, for a province added to or lost from it, and for a name the
        // shipped list does not know, since FitOf leaves that one out.
        QCOMPARE(fits.size(), 33);
        // An exact comparison, not a limit: a table matched to the minute throughout, with a
        // largest difference of 0, would fail here as well and ask for a new figure.
        QCOMPARE(all.Largest, 1);
        // The least figures in officialTimesByProvince_data add up to 98 of 117, about 84%. The
        // limit here is 0.8 × 117 = 93.6, so at least 94 times must be to the minute.
        QVERIFY(all.Exact >= 0.8 * all.Compared);
    }

    // Each province's figures as the shipped points give them: the times compared, and at least
    // as many to the minute. Moving a province's point 0.3° east or west takes every time of it
    // off its minute, so this fails for every province with a time to the minute; the five whose
    // one time is a minute off cannot tell such a move by that time alone.
    void officialTimesByProvince_data()
    {
        QTest::addColumn<QString>("province");
        QTest::addColumn<int>("compared");
        QTest::addColumn<int>("exact");
        // Name, times compared, times to the minute. The array's size is part of its type, and it
        // agrees with the count of provinces in officialTimesFigures: a new province in the table
        // needs a row here and both numbers raised.
        const std::array<std::tuple<const char16_t *, int, int>, 33> figures{{
            {u"Adana", 4, 4},     {u"Ağrı", 1, 1},      {u"Ankara", 25, 23},   {u"Ardahan", 1, 1},
            {u"Artvin", 1, 0},    {u"Batman", 1, 1},    {u"Bayburt", 1, 1},    {u"Bingöl", 1, 1},
            {u"Bitlis", 1, 1},    {u"Bursa", 2, 2},     {u"Çanakkale", 2, 1},  {u"Çorum", 1, 0},
            {u"Diyarbakır", 2, 2}, {u"Edirne", 1, 1},   {u"Erzurum", 1, 1},    {u"Gaziantep", 1, 1},
            {u"Hakkari", 1, 1},   {u"Iğdır", 4, 4},     {u"İstanbul", 44, 33}, {u"İzmir", 8, 8},
            {u"Kars", 1, 1},      {u"Kayseri", 1, 0},   {u"Konya", 1, 0},      {u"Manisa", 1, 1},
            {u"Mardin", 1, 1},    {u"Muş", 1, 0},       {u"Rize", 1, 1},       {u"Samsun", 1, 1},
            {u"Siirt", 1, 1},     {u"Şırnak", 1, 1},    {u"Tekirdağ", 1, 1},   {u"Trabzon", 2, 2},
            {u"Van", 1, 1},
        }};
        // The row's name is a char string, so the UTF-16 name is converted to UTF-8 for it; the
        // column keeps the QString that is looked up in the fits.
        for (const auto &[province, compared, exact] : figures)
            QTest::addRow("%s", QString::fromUtf16(province).toUtf8().constData())
                << QString::fromUtf16(province) << compared << exact;
    }
    void officialTimesByProvince()
    {
        QFETCH(QString, province);
        QFETCH(int, compared);
        QFETCH(int, exact);
        // value() gives a fit of zeros for a province that was not found, so such a row fails on
        // the next line with 0 against the expected count.
        const ProvinceFit fit = FitOf(ReadOfficialDays(), ProvinceList::Shipped()).value(province);
        // Exact, because this number depends on the table and not on the calculation: a row added
        // to or dropped from the table must be entered in the figures too.
        QCOMPARE(fit.Compared, compared);
        // A better fit passes and a worse one fails. Ankara, for one, may reach 25 of 25 but not
        // fall to 22.
        QVERIFY2(fit.Exact >= exact, qPrintable(u"%1 of %2 to the minute"_s.arg(fit.Exact).arg(fit.Compared)));
        QVERIFY(fit.Largest <= 1);
    }

    // A province's point 0.3° off (some 25 to 33 km) no longer fits the table: a time more than a
    // minute off, or fewer times to the minute. East and west for each province the table gives
    // more than one time of; north and south too where it gives all six times over the seasons.
    void movedPointIsCaught_data()
    {
        QTest::addColumn<QString>("province");
        QTest::addColumn<double>("north");
        QTest::addColumn<double>("east");
        QMap<QString, int> published;
        // Adds up the valid times over all days of a province, the same times FitOf compares.
        for (const OfficialDay &day : ReadOfficialDays())
            published[day.Province] += static_cast<int>(std::ranges::count_if(day.Times, [](QTime time) { return time.isValid(); }));
        // By the figures above nine provinces have two times or more: Adana, Ankara, Bursa,
        // Çanakkale, Diyarbakır, Iğdır, İstanbul, İzmir and Trabzon. They give 18 rows, and the
        // north and south rows below make it 22.
        for (auto count = published.cbegin(); count != published.cend(); ++count) {
            if (count.value() < 2)
                continue;
            const QByteArray name = count.key().toUtf8();
            // The sun crosses 15° of longitude in an hour, 4 minutes to a degree, so 0.3° shifts
            // the whole day by 1.2 minutes: earlier to the east, later to the west.
            QTest::addRow("%s east", name.constData()) << count.key() << 0.0 << 0.3;
            QTest::addRow("%s west", name.constData()) << count.key() << 0.0 << -0.3;
        }
        // A move along the meridian leaves noon where it is and changes the length of the day
        // instead, by little near the equinoxes. It can be told only from times spread over the
        // prayers and the seasons.
        for (const QString &province : {u"Ankara"_s, u"İstanbul"_s}) {
            const QByteArray name = province.toUtf8();
            QTest::addRow("%s north", name.constData()) << province << 0.3 << 0.0;
            QTest::addRow("%s south", name.constData()) << province << -0.3 << 0.0;
        }
    }
    void movedPointIsCaught()
    {
        QFETCH(QString, province);
        QFETCH(double, north);
        QFETCH(double, east);
        const std::vector<OfficialDay> days = ReadOfficialDays();
        // Both fits use the same days and the same calculation, so the province's point is the
        // only thing that differs between them.
        const ProvinceFit shipped = FitOf(days, ProvinceList::Shipped()).value(province);
        const ProvinceFit moved = FitOf(days, WithPointMoved(province, north, east)).value(province);
        // The numbers to the minute can be compared only over the same times. This also fails if
        // the moved list did not read back with the province in it, since the fit would then be
        // zeros.
        QCOMPARE(moved.Compared, shipped.Compared);
        // Either sign is enough. If the shipped point has 23 of Ankara's 25 times to the minute, a
        // moved one is caught by a single time 2 minutes off or by 22 or fewer exact ones.
        QVERIFY2(moved.Largest > 1 || moved.Exact < shipped.Exact,
                 qPrintable(u"%1 of %2 to the minute, largest %3"_s.arg(moved.Exact).arg(moved.Compared).arg(moved.Largest)));
    }

    // Far north in summer the sun does not sink 18°, or does not set at all; far south likewise
    // in December. The day still has six times, in their order around the night.
    void farFromTheEquator_data()
    {
        // At the June solstice the sun at midnight is about 90 - latitude - 23.4 degrees below the
        // horizon: some 14° in Berlin, 6.7° in Oslo, and in Tromsø 3° above it. In Ushuaia in
        // December it is about 11.8°. None of them reaches 18°, so a calculation that only looks
        // for that depth finds no time.
        QTest::addColumn<Coordinates>("at");
        QTest::addColumn<QByteArray>("zone");
        QTest::addColumn<QDate>("date");
        QTest::newRow("Berlin, short summer night") << Coordinates{52.52, 13.40} << "Europe/Berlin"_ba << QDate(2026, 6, 21);
        QTest::newRow("Oslo, no true night") << Coordinates{59.91, 10.75} << "Europe/Oslo"_ba << QDate(2026, 6, 21);
        QTest::newRow("Tromsø, midnight sun") << Coordinates{69.65, 18.96} << "Europe/Oslo"_ba << QDate(2026, 6, 21);
        // The opposite case: at noon the sun is still about 3° below the horizon, so there is
        // neither a sunrise nor a sunset to find.
        QTest::newRow("Tromsø, polar night") << Coordinates{69.65, 18.96} << "Europe/Oslo"_ba << QDate(2026, 12, 21);
        QTest::newRow("Ushuaia, southern summer") << Coordinates{-54.80, -68.30} << "America/Argentina/Ushuaia"_ba
                                                  << QDate(2026, 12, 21);
    }
    void farFromTheEquator()
    {
        QFETCH(Coordinates, at);
        QFETCH(QByteArray, zone);
        QFETCH(QDate, date);
        const PrayerDay day = ComputePrayerDay(date, at, QTimeZone(zone));
        // From İmsak round the clock to the next İmsak, each time follows the one before.
        int previous = 0;
        // Minutes since midnight of İmsak, from which the other times are counted, because a late
        // Yatsı may fall after midnight and then has a smaller clock time than Akşam.
        const int start = day.At(Vakit::Imsak).msecsSinceStartOfDay() / 60000;
        for (const QTime time : day.Times) {
            QVERIFY(time.isValid());
            // A whole day is added before the remainder so that it cannot be negative. With İmsak
            // at 03:00 (180) and Yatsı at 00:30 (30) this is (30 - 180 + 1440) % 1440 = 1290
            // minutes, after all the others.
            const int sinceImsak = (time.msecsSinceStartOfDay() / 60000 - start + 24 * 60) % (24 * 60);
            // Two times may fall on the same minute, but none may come before the one ahead of it.
            QVERIFY2(sinceImsak >= previous, qPrintable(time.toString()));
            previous = sinceImsak;
        }
    }

    void provinces()
    {
        const ProvinceList shipped = ProvinceList::Shipped();
        const std::vector<PrayerPlace> &all = shipped.All();
        QCOMPARE(all.size(), 81u);
        QSet<QString> names;
        for (const PrayerPlace &province : all) {
            // Names are compared folded, as the search does it. Two provinces that differ only by
            // their Turkish letters would become one entry and fail the count of 81 below, since
            // typing could not tell them apart.
            names.insert(FoldTurkish(province.Name));
            // Turkey lies between these parallels and meridians.
            QVERIFY2(province.At.Latitude > 35.8 && province.At.Latitude < 42.2, qPrintable(province.Name));
            // With the check of the latitude this catches a latitude and longitude that were
            // swapped: 39.93, 32.86 would put 32.86 below the lowest latitude allowed.
            QVERIFY2(province.At.Longitude > 25.6 && province.At.Longitude < 44.9, qPrintable(province.Name));
            QCOMPARE(province.Zone.id(), "Europe/Istanbul"_ba);
        }
        QCOMPARE(names.size(), 81);
    }

    // What the user types finds a province whether or not it has the Turkish letters.
    void typedSearch_data()
    {
        // Also the table of chooserFindsWhatIsTyped, so a row added here is tried both on the list
        // itself and through the dialog.
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("first");
        QTest::newRow("plain letters for İ") << u"izm"_s << u"İzmir"_s;
        QTest::newRow("plain letters for Ş and ı") << u"sanli"_s << u"Şanlıurfa"_s;
        QTest::newRow("Turkish letters") << u"Şanlı"_s << u"Şanlıurfa"_s;
        QTest::newRow("capitals") << u"IĞDIR"_s << u"Iğdır"_s;
        QTest::newRow("ç and ğ plain") << u"cankiri"_s << u"Çankırı"_s;
        QTest::newRow("ö and ü plain") << u"gumushane"_s << u"Gümüşhane"_s;
        // Ankara holds "ar" as well and comes before Ardahan in the alphabet, so a plain search
        // through the names would put it first.
        QTest::newRow("beginnings come first") << u"ar"_s << u"Ardahan"_s;
        QTest::newRow("inside the name") << u"bakır"_s << u"Diyarbakır"_s;
    }
    void typedSearch()
    {
        QFETCH(QString, typed);
        QFETCH(QString, first);
        const std::vector<PrayerPlace> found = ProvinceList::Shipped().Matching(typed);
        // Must come before front(), which is undefined on an empty vector.
        QVERIFY(!found.empty());
        QCOMPARE(found.front().Name, first);
    }

    void timesCommand()
    {
        // Neither 0 nor 2, the two results the tests expect, so a status that was never set cannot
        // pass for one.
        int status = -1;
        QString problem;
        // The fields are the province, the coordinates and the date. The name in small letters
        // shows that the command finds a province however it is written.
        const QString printed = Run({u"ankara"_s, {}, u"2026-10-25"_s}, status, problem);
        QCOMPARE(status, 0);
        QCOMPARE(problem, QString());
        const PrayerDay ankara = ComputePrayerDay(QDate(2026, 10, 25), {39.9334, 32.8597}, TurkeyTimeZone());
        QString lines;
        for (int i = 0; i < VakitCount; ++i)
            lines += VakitName(static_cast<Vakit>(i)) + u' ' + ankara.Times[static_cast<std::size_t>(i)].toString(u"HH:mm"_s) + u'\n';
        QCOMPARE(printed, lines);
        // The comparison above uses the same calculation on both sides and would not notice if
        // that changed. These written-out times tie the output to fixed values.
        QVERIFY(printed.startsWith(u"İmsak 05:39\nGüneş 07:02\nÖğle 12:38\nİkindi 15:34\nAkşam "_s));
        // Coordinates with a time zone, and the day given to the command when no date is.
        const QString berlin = Run({{}, u"52.52,13.40,Europe/Berlin"_s, {}}, status, problem);
        QCOMPARE(status, 0);
        // The question had no date, so the day that Run hands to the command counts.
        const PrayerDay expected = ComputePrayerDay(QDate(2026, 6, 21), {52.52, 13.40}, QTimeZone("Europe/Berlin"));
        QVERIFY(berlin.startsWith(u"İmsak "_s + expected.At(Vakit::Imsak).toString(u"HH:mm"_s) + u'\n'));
        QCOMPARE(berlin.count(u'\n'), 6);
    }

    // An offset is hours east of Greenwich, with or without a sign or minutes.
    void offsetInHours_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("seconds");
        QTest::newRow("bare hours") << u"3"_s << 3 * 3600;
        QTest::newRow("with a plus") << u"+3"_s << 3 * 3600;
        QTest::newRow("west") << u"-3"_s << -3 * 3600;
        QTest::newRow("hours and minutes") << u"+03:00"_s << 3 * 3600;
        // The sign holds for the minutes too: -5:30 is -(5 × 3600 + 30 × 60) = -19800 seconds, not
        // five hours west and half an hour back east.
        QTest::newRow("half an hour west") << u"-5:30"_s << -(5 * 3600 + 30 * 60);
        QTest::newRow("bare hours and minutes") << u"5:45"_s << 5 * 3600 + 45 * 60;
        QTest::newRow("UTC before it") << u"UTC+3"_s << 3 * 3600;
        // The last offset that is taken; 15 is refused in timesCommandRefuses_data.
        QTest::newRow("farthest east") << u"14"_s << 14 * 3600;
    }
    void offsetInHours()
    {
        QFETCH(QString, typed);
        QFETCH(int, seconds);
        // A Reading holds either the value or the problem that kept it from being read, so the
        // problem serves as the message when no value came.
        const Reading<QTimeZone> zone = ReadTimeZone(typed);
        QVERIFY2(zone.Value, qPrintable(zone.Problem));
        QCOMPARE(zone.Value->offsetFromUtc(QDateTime(QDate(2026, 6, 21), QTime(12, 0), QTimeZone::utc())), seconds);
        // The command takes the same offset after the coordinates.
        int status = -1;
        QString problem;
        // The typed offset becomes the third part of the coordinates. Ankara's point is used with
        // each offset, so only the zone changes the times from row to row.
        const QString printed = Run({{}, u"39.9334,32.8597,"_s + typed, u"2026-10-25"_s}, status, problem);
        QCOMPARE(status, 0);
        const PrayerDay expected = ComputePrayerDay(QDate(2026, 10, 25), {39.9334, 32.8597}, *zone.Value);
        QVERIFY(printed.startsWith(u"İmsak "_s + expected.At(Vakit::Imsak).toString(u"HH:mm"_s) + u'\n'));
    }

    // The qibla on several continents, both sides of the Kaaba and of the date line, and near the
    // Kaaba's antipode, against the bearing worked out with vectors.
    void qiblaBearing_data()
    {
        // Latitudes south of the equator and longitudes west of Greenwich are negative. The
        // expected word is written out by hand and checks CompassPoint apart from the number.
        QTest::addColumn<Coordinates>("at");
        QTest::addColumn<QString>("point");
        QTest::newRow("İstanbul") << Coordinates{41.0082, 28.9784} << u"güneydoğu"_s;
        QTest::newRow("Ankara") << Coordinates{39.9334, 32.8597} << u"güney"_s;
        QTest::newRow("Van") << Coordinates{38.4891, 43.4089} << u"güney"_s;
        QTest::newRow("London") << Coordinates{51.5074, -0.1278} << u"güneydoğu"_s;
        QTest::newRow("New York") << Coordinates{40.7128, -74.0060} << u"kuzeydoğu"_s;
        QTest::newRow("Los Angeles") << Coordinates{34.0522, -118.2437} << u"kuzeydoğu"_s;
        QTest::newRow("Rio de Janeiro") << Coordinates{-22.9068, -43.1729} << u"doğu"_s;
        QTest::newRow("Cape Town") << Coordinates{-33.9249, 18.4241} << u"kuzeydoğu"_s;
        QTest::newRow("Lagos") << Coordinates{6.5244, 3.3792} << u"kuzeydoğu"_s;
        QTest::newRow("Medina") << Coordinates{24.4672, 39.6111} << u"güney"_s;
        QTest::newRow("Nairobi") << Coordinates{-1.2921, 36.8219} << u"kuzey"_s;
        QTest::newRow("Jakarta") << Coordinates{-6.2088, 106.8456} << u"kuzeybatı"_s;
        QTest::newRow("Tokyo") << Coordinates{35.6762, 139.6503} << u"kuzeybatı"_s;
        QTest::newRow("Sydney") << Coordinates{-33.8688, 151.2093} << u"batı"_s;
        QTest::newRow("Auckland, past the date line") << Coordinates{-36.8485, 174.7633} << u"batı"_s;
        QTest::newRow("Anchorage") << Coordinates{61.2181, -149.9003} << u"kuzey"_s;
        // Near the antipode a small step changes the bearing a great deal, which makes this the
        // row most sensitive to a loss of precision.
        QTest::newRow("Tahiti, near the antipode") << Coordinates{-17.6509, -149.4260} << u"kuzeybatı"_s;
    }
    void qiblaBearing()
    {
        QFETCH(Coordinates, at);
        QFETCH(QString, point);
        const std::optional<double> bearing = QiblaBearing(at);
        QVERIFY(bearing);
        QVERIFY(*bearing >= 0 && *bearing < 360);
        const double reference = QiblaByVectors(at);
        // The remainder takes the shorter way round the circle. Bearings of 359.95 and 0.02 are
        // 359.93 apart as numbers, but the remainder gives -0.07 and they count as equal.
        const double apart = std::fabs(std::remainder(*bearing - reference, 360.0));
        QVERIFY2(apart < 0.1, qPrintable(u"%1° against %2°"_s.arg(*bearing).arg(reference)));
        QCOMPARE(CompassPoint(*bearing), point);
        // Ties the printed line to the same point of the compass, without fixing how the degrees
        // were rounded.
        QVERIFY(QiblaLine(at).endsWith(u"° — "_s + point));
    }

    // The words: each point of the compass takes the 45° around it; the degrees are whole, 360 is 0.
    void qiblaWords_data()
    {
        // North reaches from 337.5 to 22.5, and the next point begins there. The rows at 22.4 and
        // 22.6 stand on either side of that border and leave the border itself open.
        QTest::addColumn<double>("bearing");
        QTest::addColumn<QString>("point");
        QTest::newRow("north") << 0.0 << u"kuzey"_s;
        QTest::newRow("just short of the next point") << 22.4 << u"kuzey"_s;
        QTest::newRow("north-east") << 22.6 << u"kuzeydoğu"_s;
        QTest::newRow("south-east") << 152.0 << u"güneydoğu"_s;
        QTest::newRow("south") << 180.0 << u"güney"_s;
        QTest::newRow("west") << 270.0 << u"batı"_s;
        QTest::newRow("north-west") << 315.0 << u"kuzeybatı"_s;
        // Lies in the last half of a sector before the full circle, so the choice of the word must
        // come round to the first point again instead of running past the eighth.
        QTest::newRow("north again") << 359.7 << u"kuzey"_s;
    }
    void qiblaWords()
    {
        QFETCH(double, bearing);
        QFETCH(QString, point);
        QCOMPARE(CompassPoint(bearing), point);
    }

    // The command prints one line; at the Kaaba itself every way is the qibla.
    void qiblaCommand_data()
    {
        // A question that is answered has status 0 and text only in out; one that is refused has
        // status 2 and text only in err.
        QTest::addColumn<QiblaQuestion>("question");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("out");
        QTest::addColumn<QString>("err");
        QTest::newRow("a province") << QiblaQuestion{u"istanbul"_s, {}} << 0 << u"Kıble: 152° — güneydoğu\n"_s << QString();
        QTest::newRow("coordinates") << QiblaQuestion{{}, u"40.7128,-74.0060"_s} << 0 << u"Kıble: 58° — kuzeydoğu\n"_s << QString();
        // The same form of coordinates as for the prayer times is taken. The offset has no
        // influence on a direction, so the line is that of the row before.
        QTest::newRow("coordinates and an offset") << QiblaQuestion{{}, u"40.7128,-74.0060,-5"_s} << 0
                                                   << u"Kıble: 58° — kuzeydoğu\n"_s << QString();
        QTest::newRow("at the Kaaba") << QiblaQuestion{{}, u"21.4225,39.8262"_s} << 0
                                      << u"Kıble: her yön (Kâbe'desiniz)\n"_s << QString();
        QTest::newRow("unknown province") << QiblaQuestion{u"Atlantis"_s, {}} << 2 << QString()
                                          << u"Böyle bir il bilinmiyor: \"Atlantis\"\n"_s;
        QTest::newRow("latitude 91") << QiblaQuestion{{}, u"91,30"_s} << 2 << QString()
                                     << u"Enlem -90 ile 90 derece arasında olmalı: 91\n"_s;
        QTest::newRow("two places") << QiblaQuestion{u"Ankara"_s, u"40,30"_s} << 2 << QString()
                                    << u"Yalnız bir yer verilebilir: --city ya da --coords.\n"_s;
        QTest::newRow("no place") << QiblaQuestion{} << 2 << QString()
                                  << u"Yer verilmedi: --city İL ya da --coords ENLEM,BOYLAM yazın.\n"_s;
    }
    void qiblaCommand()
    {
        QFETCH(QiblaQuestion, question);
        QFETCH(int, status);
        QFETCH(QString, out);
        QFETCH(QString, err);
        QString printed;
        QString problem;
        // A QTextStream over a QString puts its text into the string at once, so the strings can
        // be compared while the streams still exist.
        QTextStream outStream(&printed);
        QTextStream errStream(&problem);
        QCOMPARE(RunQiblaCommand(question, outStream, errStream), status);
        QCOMPARE(printed, out);
        QCOMPARE(problem, err);
    }

    // Each row gives a question the command cannot answer and the one line it says about it,
    // without the newline, which the test adds.
    void timesCommandRefuses_data()
    {
        QTest::addColumn<TimesQuestion>("question");
        QTest::addColumn<QString>("problem");
        // These two lambdas fill in one kind of place and leave the other unset; the rows with no
        // place or with both write the TimesQuestion out themselves.
        const auto city = [](const QString &name, std::optional<QString> date = {}) {
            return TimesQuestion{name, {}, std::move(date)};
        };
        const auto coords = [](const QString &place) { return TimesQuestion{{}, place, {}}; };
        QTest::newRow("latitude 91") << coords(u"91,30"_s) << u"Enlem -90 ile 90 derece arasında olmalı: 91"_s;
        QTest::newRow("longitude not a number") << coords(u"40,abc"_s) << u"Boylam bir sayı olmalı: \"abc\""_s;
        QTest::newRow("longitude 181") << coords(u"40,181"_s) << u"Boylam -180 ile 180 derece arasında olmalı: 181"_s;
        QTest::newRow("one coordinate")
            << coords(u"40"_s) << u"Koordinatlar ENLEM,BOYLAM ya da ENLEM,BOYLAM,SAAT_DİLİMİ biçiminde olmalı: \"40\""_s;
        QTest::newRow("unknown time zone")
            << coords(u"40,30,Mars/Olympus"_s) << u"Saat dilimi tanınmadı: \"Mars/Olympus\" (örnek: Europe/Berlin ya da +2)"_s;
        QTest::newRow("offset past 14 hours")
            << coords(u"40,30,15"_s) << u"Saat dilimi tanınmadı: \"15\" (örnek: Europe/Berlin ya da +2)"_s;
        QTest::newRow("offset with 60 minutes")
            << coords(u"40,30,+3:60"_s) << u"Saat dilimi tanınmadı: \"+3:60\" (örnek: Europe/Berlin ya da +2)"_s;
        // Well formed but not in the calendar, so the message differs from the one for a date in
        // another form in the next row.
        QTest::newRow("30 February") << city(u"Ankara"_s, u"2026-02-30"_s) << u"Böyle bir gün yok: 2026-02-30"_s;
        QTest::newRow("date in another form")
            << city(u"Ankara"_s, u"21.06.2026"_s) << u"Tarih YYYY-AA-GG biçiminde olmalı: \"21.06.2026\""_s;
        QTest::newRow("empty city") << city(u""_s) << u"İl adı boş olamaz."_s;
        QTest::newRow("unknown city") << city(u"Atlantis"_s) << u"Böyle bir il bilinmiyor: \"Atlantis\""_s;
        QTest::newRow("no place") << TimesQuestion{{}, {}, u"2026-06-21"_s}
                                  << u"Yer verilmedi: --city İL ya da --coords ENLEM,BOYLAM yazın."_s;
        QTest::newRow("two places") << TimesQuestion{u"Ankara"_s, u"40,30"_s, {}}
                                    << u"Yalnız bir yer verilebilir: --city ya da --coords."_s;
    }
    // Besides the message, a refusal must leave the ordinary output empty and give status 2, so
    // that a script never takes a complaint for times.
    void timesCommandRefuses()
    {
        QFETCH(TimesQuestion, question);
        QFETCH(QString, problem);
        int status = -1;
        QString told;
        const QString printed = Run(question, status, told);
        QCOMPARE(status, 2);
        QCOMPARE(printed, QString());
        QCOMPARE(told, problem + u'\n');
    }

    // In the minute before each time that time is 1 minute away; at the time the next one takes
    // over; after Yatsı comes the next day's İmsak, also across midnight.
    void nextPrayerAcrossEachTime()
    {
        const PrayerPlace ankara = *ProvinceList::Shipped().Find(u"Ankara"_s);
        const QDate day(2026, 10, 25);
        const PrayerDay today = ComputePrayerDay(day, ankara.At, ankara.Zone);
        const QTime imsakTomorrow = ComputePrayerDay(day.addDays(1), ankara.At, ankara.Zone).At(Vakit::Imsak);
        // A fixed value, one minute later than the 05:39 of the day before. It tells the next
        // day's İmsak from the same day's, which the counts across midnight below depend on.
        QCOMPARE(imsakTomorrow, QTime(5, 40));
        for (std::size_t i = 0; i < VakitCount; ++i) {
            const QTime at = today.Times[i];
            // One second before the time, still within the minute before it. The count runs from
            // the start of the current minute: at 12:37:59 a time of 12:38 is 1 minute away, not
            // 0.
            const NextPrayer before = NextPrayer::After(InTurkey(day, at.addSecs(-1)), ankara);
            QCOMPARE(before.Which, static_cast<Vakit>(i));
            QCOMPARE(before.At, at);
            QCOMPARE(before.MinutesLeft, 1);
            // At the time itself that prayer is over and the next one counts, so 0 minutes is
            // never shown for the one that has just begun.
            const NextPrayer on = NextPrayer::After(InTurkey(day, at), ankara);
            const bool last = i + 1 == VakitCount;
            QCOMPARE(on.Which, last ? Vakit::Imsak : static_cast<Vakit>(i + 1));
            // After the last time of the day the count goes to the İmsak worked out for the next
            // day, which need not equal today's.
            const QDateTime following = last ? InTurkey(day.addDays(1), imsakTomorrow) : InTurkey(day, today.Times[i + 1]);
            QCOMPARE(on.MinutesLeft, InTurkey(day, at).secsTo(following) / 60);
        }
        // Seconds are dropped here too: from 23:59 to 05:40 is 341 minutes, 5 hours 41. A second
        // later, at midnight, it is 340.
        const NextPrayer lateEvening = NextPrayer::After(InTurkey(day, QTime(23, 59, 59)), ankara);
        QCOMPARE(lateEvening.Text(), u"İmsak'a 5 sa 41 dk"_s);
        const NextPrayer afterMidnight = NextPrayer::After(InTurkey(day.addDays(1), QTime(0, 0)), ankara);
        QCOMPARE(afterMidnight.Text(), u"İmsak'a 5 sa 40 dk"_s);
        // Across a change of the place's offset the count is of minutes that pass: in Berlin the
        // night the clocks go forward, from 01:30 to İmsak is an hour less than the clock shows.
        const PrayerPlace berlin{u"Berlin"_s, {52.52, 13.40}, QTimeZone("Europe/Berlin")};
        const QDate forward(2026, 3, 29);
        const QTime berlinImsak = ComputePrayerDay(forward, berlin.At, berlin.Zone).At(Vakit::Imsak);
        const NextPrayer night = NextPrayer::After(QDateTime(forward, QTime(1, 30), berlin.Zone), berlin);
        QCOMPARE(night.Which, Vakit::Imsak);
        // Subtracting two QTimes knows nothing of the change, so the hour that is skipped is taken
        // off by hand. An İmsak at 04:00, for example, would be 150 minutes by the clock and 90
        // minutes that pass.
        QCOMPARE(night.MinutesLeft, QTime(1, 30).secsTo(berlinImsak) / 60 - 60);
        // The clock of another zone is read at the place.
        const NextPrayer fromUtc = NextPrayer::After(QDateTime(day, QTime(9, 30), QTimeZone::utc()), ankara);
        QCOMPARE(fromUtc.Which, Vakit::Ogle);
        QCOMPARE(fromUtc.MinutesLeft, 12 * 60 + 38 - (12 * 60 + 30));
    }

    void nextPrayerWords_data()
    {
        // The Vakit goes through the table as an int and is cast back in the test.
        QTest::addColumn<int>("vakit");
        QTest::addColumn<int>("minutes");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("spoken");
        // 72 minutes are split into 60 + 12. A part that is zero is left out, as the rows with 120
        // and 25 show. Each name takes its own ending after the apostrophe (Öğle'ye, Yatsı'ya,
        // Akşam'a), so a new word cannot share another's.
        QTest::newRow("hours and minutes") << int(Vakit::Ogle) << 72 << u"Öğle'ye 1 sa 12 dk"_s
                                           << u"Öğle vaktine 1 saat 12 dakika var, saat 12:38"_s;
        QTest::newRow("whole hours") << int(Vakit::Yatsi) << 120 << u"Yatsı'ya 2 sa"_s << u"Yatsı vaktine 2 saat var, saat 12:38"_s;
        QTest::newRow("minutes") << int(Vakit::Aksam) << 25 << u"Akşam'a 25 dk"_s << u"Akşam vaktine 25 dakika var, saat 12:38"_s;
        QTest::newRow("the last minute") << int(Vakit::Ikindi) << 1 << u"İkindi'ye 1 dk"_s
                                         << u"İkindi vaktine 1 dakika var, saat 12:38"_s;
        QTest::newRow("sunrise") << int(Vakit::Gunes) << 61 << u"Güneş'e 1 sa 1 dk"_s
                                 << u"Güneş vaktine 1 saat 1 dakika var, saat 12:38"_s;
        QTest::newRow("dawn") << int(Vakit::Imsak) << 600 << u"İmsak'a 10 sa"_s << u"İmsak vaktine 10 saat var, saat 12:38"_s;
    }
    void nextPrayerWords()
    {
        QFETCH(int, vakit);
        QFETCH(int, minutes);
        QFETCH(QString, text);
        QFETCH(QString, spoken);
        // Built directly and not by After, so the wording is checked apart from the calculation;
        // 12:38 is the same in every row and need not suit the prayer.
        const NextPrayer next{static_cast<Vakit>(vakit), QTime(12, 38), minutes};
        QCOMPARE(next.Text(), text);
        QCOMPARE(next.Spoken(), spoken);
    }

    // The clock looks once a minute, as the minute turns: across Yatsı, midnight and each time of
    // the day it tells of each new minute once, and it waits for nothing while no place is chosen.
    void nextPrayerClock()
    {
        std::optional<PrayerPlace> place;
        FakeClock clock{InTurkey(QDate(2026, 10, 25), QTime(19, 20, 40, 500))};
        // The place is handed over as a function and is asked for again at each look. Setting the
        // variable below is therefore enough, as long as a Tick follows.
        NextPrayerClock next([&place] { return place; }, clock.Clock());
        QVERIFY(!next.Now());
        // -1 means that no timer is needed, since there is nothing to count down to.
        QCOMPARE(next.NextTickMs(), -1);
        QSignalSpy changed(&next, &NextPrayerClock::Changed);

        place = ProvinceList::Shipped().Find(u"Ankara"_s);
        next.Tick();
        QCOMPARE(changed.size(), 1);
        // From 19:20:40.500 to 19:21:00 are 19.5 seconds. The wait is measured to the turn of the
        // minute, so later looks do not drift through the minute.
        QCOMPARE(next.NextTickMs(), 19500);
        const PrayerDay today = ComputePrayerDay(QDate(2026, 10, 25), place->At, place->Zone);
        QCOMPARE(next.Now()->Which, Vakit::Yatsi);
        QCOMPARE(next.Now()->At, today.At(Vakit::Yatsi));

        // Minute by minute from Yatsı's minute of one day to the evening of the next.
        QDateTime minute = InTurkey(QDate(2026, 10, 25), today.At(Vakit::Yatsi));
        const QDateTime end = InTurkey(QDate(2026, 10, 26), QTime(20, 0));
        std::vector<Vakit> order;
        for (; minute < end; minute = minute.addSecs(60)) {
            clock.now = minute;
            // Counted anew in each minute, so a signal too many or too few fails at the minute it
            // belongs to and not at the end.
            const qsizetype told = changed.size();
            next.Tick();
            QCOMPARE(changed.size(), told + 1);
            QCOMPARE(next.NextTickMs(), 60 * 1000);
            // Looking again within the minute tells nothing new.
            clock.now = minute.addSecs(59);
            next.Tick();
            QCOMPARE(changed.size(), told + 1);
            QCOMPARE(next.NextTickMs(), 1000);
            // Keeps a prayer only when it differs from the one before, which turns more than a day
            // of minutes into a short list of changes.
            if (order.empty() || order.back() != next.Now()->Which)
                order.push_back(next.Now()->Which);
            if (minute.time() == QTime(0, 0))
                QCOMPARE(next.Now()->Text(), u"İmsak'a 5 sa 40 dk"_s);
        }
        // İmsak stands at both ends because 20:00 on the second evening is already past that day's
        // Yatsı.
        const std::vector<Vakit> expected{Vakit::Imsak, Vakit::Gunes, Vakit::Ogle, Vakit::Ikindi,
                                          Vakit::Aksam, Vakit::Yatsi, Vakit::Imsak};
        QCOMPARE(order, expected);

        // Taking the place away brings the clock back to the state it started in: nothing to show
        // and no timer.
        place.reset();
        next.Tick();
        QVERIFY(!next.Now());
        QCOMPARE(next.NextTickMs(), -1);
    }

    // The times follow the day at midnight, and when the clock is set to another day.
    void dayFollowsTheClock()
    {
        // The settings go into a folder of the test's own, removed at its end, so the user's
        // remembered place is neither read nor changed.
        const QTemporaryDir folder;
        FakeClock clock{InTurkey(QDate(2026, 10, 25), QTime(23, 59, 30))};
        SettingsStore settings(folder.filePath(u"velor.conf"_s));
        TodayTimes times(ProvinceList::Shipped(), PlaceMemory(settings), clock.Clock());
        QVERIFY(!times.Today());
        QVERIFY(times.Choose(*ProvinceList::Shipped().Find(u"Ankara"_s)));
        QCOMPARE(times.Day(), QDate(2026, 10, 25));
        const Coordinates ankara{39.9334, 32.8597};
        QCOMPARE(times.Today()->Times, ComputePrayerDay(QDate(2026, 10, 25), ankara, TurkeyTimeZone()).Times);
        // The timer waits until midnight.
        QCOMPARE(times.NextCheckMs(), 30000);

        QSignalSpy changed(&times, &TodayTimes::Changed);
        clock.now = InTurkey(QDate(2026, 10, 26), QTime(0, 0, 1));
        // The test calls the check itself in place of the timer, so it does not have to wait for
        // midnight.
        times.CheckDay();
        QCOMPARE(changed.size(), 1);
        QCOMPARE(times.Day(), QDate(2026, 10, 26));
        QCOMPARE(times.Today()->Times, ComputePrayerDay(QDate(2026, 10, 26), ankara, TurkeyTimeZone()).Times);

        // Within the day nothing changes; far from midnight the clock is still looked at often,
        // as a minute turns.
        clock.now = InTurkey(QDate(2026, 10, 26), QTime(12, 0));
        times.CheckDay();
        QCOMPARE(changed.size(), 1);
        // At noon midnight is twelve hours away, but the wait is ten minutes. A clock set to
        // another day, or a machine that slept, is thus noticed soon.
        QCOMPARE(times.NextCheckMs(), 10 * 60 * 1000);
        clock.now = InTurkey(QDate(2026, 10, 26), QTime(12, 3, 20, 250));
        times.CheckDay();
        // Ten minutes after 12:03:20.250 would be 12:13:20.250. The wait is cut to end at
        // 12:13:00: 9 minutes and 39.75 seconds, 579750 ms.
        QCOMPARE(times.NextCheckMs(), 9 * 60 * 1000 + 39750);

        // The system clock set back to another day.
        clock.now = InTurkey(QDate(2026, 2, 19), QTime(9, 0));
        times.CheckDay();
        // The day is compared for being different, not for being later, so going back is followed
        // like midnight.
        QCOMPARE(changed.size(), 2);
        QCOMPARE(times.Today()->Times, ComputePrayerDay(QDate(2026, 2, 19), ankara, TurkeyTimeZone()).Times);
    }

    void rememberedPlaceSurvivesRestart_data()
    {
        // A row fills in one of the two: a province's name, or the latitude, longitude and zone as
        // the user would type them.
        QTest::addColumn<QString>("province");
        QTest::addColumn<QStringList>("other");
        QTest::newRow("a province") << u"Şanlıurfa"_s << QStringList();
        // The latitude has a decimal comma and the longitude a point; both are taken.
        QTest::newRow("a place abroad by its zone") << QString() << QStringList{u"52,52"_s, u"13.40"_s, u"Europe/Berlin"_s};
        QTest::newRow("a place abroad by an offset") << QString() << QStringList{u"-33.87"_s, u"151.21"_s, u"+10"_s};
    }
    void rememberedPlaceSurvivesRestart()
    {
        QFETCH(QString, province);
        QFETCH(QStringList, other);
        const PrayerPlace place = province.isEmpty() ? *ReadOtherPlace(other[0], other[1], other[2]).Value
                                               : *ProvinceList::Shipped().Find(province);
        const QTemporaryDir folder;
        FakeClock clock{InTurkey(QDate(2026, 3, 20), QTime(10, 0))};
        // The velor folder does not exist yet in the temporary one, so remembering works only if
        // the folder is made on the way.
        const QString file = folder.filePath(u"velor/vakitler.conf"_s);
        std::optional<PrayerDay> first;
        {
            // The inner block ends the first run: its store and times are destroyed before the
            // file is opened again, so what the second run knows can only come from the file.
            SettingsStore settings(file);
            TodayTimes times(ProvinceList::Shipped(), PlaceMemory(settings), clock.Clock());
            QVERIFY(times.Choose(place));
            first = times.Today();
        }
        SettingsStore settingsAfterRestart(file);
        const TodayTimes restarted(ProvinceList::Shipped(), PlaceMemory(settingsAfterRestart), clock.Clock());
        QVERIFY(restarted.ChosenPlace());
        QCOMPARE(restarted.ChosenPlace()->Name, place.Name);
        // QCOMPARE allows doubles a tiny relative difference, so the coordinates may pass through
        // text as long as they keep their precision.
        QCOMPARE(restarted.ChosenPlace()->At.Latitude, place.At.Latitude);
        QCOMPARE(restarted.ChosenPlace()->At.Longitude, place.At.Longitude);
        QCOMPARE(restarted.Today()->Times, first->Times);
        // Once a place is remembered the user is not asked for one again.
        QVERIFY(!restarted.ChoiceOffered());
    }

    // A home whose config folder cannot be made: the times are there, only not remembered.
    void noConfigFolder()
    {
        const QTemporaryDir folder;
        // An ordinary file stands where the folder should be, so no folder can be made below it.
        // Unlike a folder without write permission, this also stops a user with full rights.
        QFile blocker(folder.filePath(u"config"_s));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        const QString file = folder.filePath(u"config/velor/vakitler.conf"_s);
        FakeClock clock{InTurkey(QDate(2026, 10, 25), QTime(10, 0))};
        {
            SettingsStore settings(file);
            TodayTimes times(ProvinceList::Shipped(), PlaceMemory(settings), clock.Clock());
            QVERIFY(times.ChoiceOffered());
            // Choose returns false when the place could not be saved, yet the place holds for this
            // run, as the İmsak on the next line shows.
            QVERIFY(!times.Choose(*ProvinceList::Shipped().Find(u"Ankara"_s)));
            QCOMPARE(times.Today()->At(Vakit::Imsak), QTime(5, 39));
        }
        SettingsStore settingsAfterRestart(file);
        const TodayTimes restarted(ProvinceList::Shipped(), PlaceMemory(settingsAfterRestart), clock.Clock());
        // Confirms that the place was indeed not saved, so the false from Choose told the truth.
        QVERIFY(!restarted.Today());
    }

    // Declining the offer of a place is remembered: it is not offered again.
    void declinedOfferStaysDeclined()
    {
        const QTemporaryDir folder;
        const QString file = folder.filePath(u"vakitler.conf"_s);
        FakeClock clock{InTurkey(QDate(2026, 10, 25), QTime(10, 0))};
        SettingsStore settings(file);
        TodayTimes times(ProvinceList::Shipped(), PlaceMemory(settings), clock.Clock());
        QVERIFY(times.ChoiceOffered());
        times.DeclineOffer();
        QVERIFY(!times.ChoiceOffered());
        // The first store is still alive here, so the refusal must already have reached the file
        // when DeclineOffer returns, not only when the store is destroyed.
        SettingsStore settingsAfterRestart(file);
        QVERIFY(!TodayTimes(ProvinceList::Shipped(), PlaceMemory(settingsAfterRestart), clock.Clock()).ChoiceOffered());
    }

    // Typing narrows the list; Enter takes the first match.
    void chooserFindsWhatIsTyped_data() { typedSearch_data(); }
    // Goes through the same rows as typedSearch, but with real key events in the dialog.
    void chooserFindsWhatIsTyped()
    {
        QFETCH(QString, typed);
        QFETCH(QString, first);
        const ProvinceList provinces = ProvinceList::Shipped();
        PlaceChooser chooser(provinces);
        chooser.show();
        // The test finds the fields by their object names. Renaming one in the dialog makes
        // findChild return null here.
        auto *search = chooser.findChild<QLineEdit *>(u"eAra"_s);
        search->setFocus();
        TypeText(search, typed);
        // The first match is already the current row without any arrow key, which is what lets
        // Enter take it.
        QCOMPARE(chooser.findChild<QListWidget *>(u"lbYerler"_s)->currentItem()->text(), first);
        QTest::keyClick(search, Qt::Key_Return);
        QCOMPARE(chooser.result(), int(QDialog::Accepted));
        QCOMPARE(chooser.Chosen()->Name, first);
    }

    // The user's own place is taken only when it is right, and says what is wrong.
    void chooserOtherPlace_data()
    {
        // The three typed texts are the latitude, the longitude and the time zone, in the order of
        // the field names in the test.
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<QString>("problem");
        QTest::newRow("latitude 91") << QStringList{u"91"_s, u"30"_s, u""_s}
                                     << u"Enlem -90 ile 90 derece arasında olmalı: 91"_s;
        QTest::newRow("longitude not a number") << QStringList{u"40"_s, u"abc"_s, u""_s}
                                                << u"Boylam bir sayı olmalı: \"abc\""_s;
        QTest::newRow("empty latitude") << QStringList{u""_s, u"30"_s, u""_s} << u"Enlem bir sayı olmalı: \"\""_s;
        QTest::newRow("unknown time zone") << QStringList{u"40"_s, u"30"_s, u"Türkiye"_s}
                                           << u"Saat dilimi tanınmadı: \"Türkiye\" (örnek: Europe/Berlin ya da +2)"_s;
        // The only row that is accepted; the test then expects 52,52 to have been read as 52.52.
        QTest::newRow("right, with a comma") << QStringList{u"52,52"_s, u"13,4"_s, u"Europe/Berlin"_s} << QString();
    }
    void chooserOtherPlace()
    {
        QFETCH(QStringList, typed);
        QFETCH(QString, problem);
        const ProvinceList provinces = ProvinceList::Shipped();
        PlaceChooser chooser(provinces);
        chooser.show();
        auto *list = chooser.findChild<QListWidget *>(u"lbYerler"_s);
        // The entry for the user's own place is the last row, and choosing it is what enables the
        // three fields. Typing into them before would test fields the user cannot reach.
        list->setCurrentRow(list->count() - 1);
        QCOMPARE(list->currentItem()->text(), u"Başka bir yer"_s);
        const char *fields[] = {"eEnlem", "eBoylam", "eSaatDilimi"};
        for (int i = 0; i < 3; ++i) {
            auto *field = chooser.findChild<QLineEdit *>(QString::fromLatin1(fields[i]));
            QVERIFY(field->isEnabled());
            TypeText(field, typed[i]);
        }
        chooser.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
        QCOMPARE(chooser.Problem(), problem);
        // The dialog closes as accepted exactly when there is no problem to show; a wrong entry
        // keeps it open.
        QCOMPARE(chooser.result() == QDialog::Accepted, problem.isEmpty());
        // Saves a picture of the dialog with its message when the variable names a folder. Unset,
        // as in an ordinary run, it changes nothing; one row is enough, since the others look
        // alike.
        const QString shots = qEnvironmentVariable("VELOR_SHOT_DIR");
        if (!shots.isEmpty() && QByteArray(QTest::currentDataTag()) == "latitude 91")
            QVERIFY(chooser.grab().save(shots + u"/place-chooser-problem.png"_s));
        if (problem.isEmpty()) {
            QCOMPARE(chooser.Chosen()->At.Latitude, 52.52);
            QCOMPARE(chooser.Chosen()->Zone.id(), "Europe/Berlin"_ba);
        }
    }

    // Enter on "Başka bir yer" before anything is typed goes to the latitude field, no problem said.
    void chooserOtherPlaceEnterGoesToTheLatitude()
    {
        const ProvinceList provinces = ProvinceList::Shipped();
        PlaceChooser chooser(provinces);
        chooser.show();
        // Qt gives a widget the focus only in an active window, so without this wait the checks of
        // focusWidget below could fail by chance.
        QVERIFY(QTest::qWaitForWindowActive(&chooser));
        auto *search = chooser.findChild<QLineEdit *>(u"eAra"_s);
        search->setFocus();
        TypeText(search, u"başka"_s);
        auto *list = chooser.findChild<QListWidget *>(u"lbYerler"_s);
        // Chooses the last row outright, so the test does not rest on which row the search for the
        // typed text made current.
        list->setCurrentRow(list->count() - 1);
        QTest::keyClick(search, Qt::Key_Return);
        QVERIFY(chooser.isVisible());
        QCOMPARE(chooser.Problem(), QString());
        QCOMPARE(QApplication::focusWidget(), chooser.findChild<QLineEdit *>(u"eEnlem"_s));
        // Enter in the empty field itself says what is wrong.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QVERIFY(chooser.isVisible());
        QCOMPARE(chooser.Problem(), u"Enlem bir sayı olmalı: \"\""_s);
        // The fields are checked in order and the first one that is wrong is named: with 40 in the
        // latitude the complaint moves on to the longitude.
        TypeText(chooser.findChild<QLineEdit *>(u"eEnlem"_s), u"40"_s);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(chooser.Problem(), u"Boylam bir sayı olmalı: \"\""_s);
    }

    // Tab goes from the search through the list to the buttons; every control has its name.
    void chooserKeyboardAndNames()
    {
        const ProvinceList provinces = ProvinceList::Shipped();
        PlaceChooser chooser(provinces);
        chooser.show();
        QVERIFY(QTest::qWaitForWindowActive(&chooser));
        auto *search = chooser.findChild<QLineEdit *>(u"eAra"_s);
        search->setFocus();
        auto *list = chooser.findChild<QListWidget *>(u"lbYerler"_s);
        // The arrow goes to the search field but moves the list's row, from 0 to 1. The focus
        // stays in the search, which is why the Tab that follows starts from there.
        QTest::keyClick(search, Qt::Key_Down);
        QCOMPARE(list->currentRow(), 1);
        QTest::keyClick(search, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), list);
        // Looks only at line edits that Tab can reach; the list has its own check after the loop.
        // The object's name is the message, since a field without an accessible name has nothing
        // else to be known by.
        for (const QWidget *control : chooser.findChildren<QWidget *>()) {
            if (control->focusPolicy() & Qt::TabFocus && qobject_cast<const QLineEdit *>(control))
                QVERIFY2(!control->accessibleName().isEmpty(), qPrintable(control->objectName()));
        }
        QVERIFY(!list->accessibleName().isEmpty());
    }

    // The chooser's keys are its key table: Alt and the letter a caption shows underlined goes to
    // that caption's field while the field takes input, Enter takes the place and Esc cancels,
    // each once, and no shortcut of Qt's is left to run as well.
    void chooserKeys_data()
    {
        // A result of -1 means that the dialog must stay open. It differs from both
        // QDialog::Rejected, which is 0, and QDialog::Accepted, which is 1. The focus column is
        // checked only in those rows.
        QTest::addColumn<bool>("otherPlace");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("focus");
        QTest::addColumn<int>("result");
        QTest::newRow("Alt+A to the search") << false << int(Qt::Key_A) << u"eAra"_s << -1;
        QTest::newRow("Alt+E to the latitude") << true << int(Qt::Key_E) << u"eEnlem"_s << -1;
        QTest::newRow("Alt+B to the longitude") << true << int(Qt::Key_B) << u"eBoylam"_s << -1;
        QTest::newRow("Alt+S to the time zone") << true << int(Qt::Key_S) << u"eSaatDilimi"_s << -1;
        // While a province is chosen the latitude field takes no input, so the key must do nothing
        // and leave the focus in the list.
        QTest::newRow("Alt+E without the user's place") << false << int(Qt::Key_E) << u"lbYerler"_s << -1;
        QTest::newRow("Enter takes the place") << false << int(Qt::Key_Return) << u"lbYerler"_s << int(QDialog::Accepted);
        QTest::newRow("Esc cancels") << true << int(Qt::Key_Escape) << u"lbYerler"_s << int(QDialog::Rejected);
    }

    void chooserKeys()
    {
        QFETCH(bool, otherPlace);
        QFETCH(int, key);
        QFETCH(QString, focus);
        QFETCH(int, result);
        const ProvinceList provinces = ProvinceList::Shipped();
        PlaceChooser chooser(provinces);
        QSignalSpy finished(&chooser, &QDialog::finished);
        chooser.show();
        QVERIFY(QTest::qWaitForWindowActive(&chooser));
        auto *list = chooser.findChild<QListWidget *>(u"lbYerler"_s);
        // The focus starts in the list in every row, so a change of focus can only come from the
        // key.
        list->setCurrentRow(otherPlace ? list->count() - 1 : 0);
        list->setFocus();
        // Qt makes a shortcut of its own from an & in a button's text. One left in place could act
        // on the same key as the dialog's table.
        for (const QAbstractButton *button : chooser.findChildren<QAbstractButton *>())
            QVERIFY(button->shortcut().isEmpty());
        // Created just before the key is pressed, so the count covers this one key and nothing
        // from opening the dialog.
        ShortcutEvents shortcuts;
        const bool letter = key != Qt::Key_Return && key != Qt::Key_Escape;
        QTest::keyClick(list, Qt::Key(key), letter ? Qt::AltModifier : Qt::NoModifier);
        QCOMPARE(shortcuts.count, 0);
        if (result < 0) {
            QVERIFY(chooser.isVisible());
            QCOMPARE(QApplication::focusWidget()->objectName(), focus);
            QCOMPARE(finished.count(), 0);
        } else {
            // Exactly one signal: a key handled both by the table and by Qt's default button or
            // Esc handling could finish the dialog twice.
            QCOMPARE(finished.count(), 1);
            QCOMPARE(chooser.result(), result);
        }
    }

    // Each field's caption shows underlined the letter Alt goes to it with, as it always has.
    void chooserCaptionsUnderlineTheirKeys()
    {
        // The dialog is not shown here, since the captions and their letters are there once it is
        // built.
        const ProvinceList provinces = ProvinceList::Shipped();
        PlaceChooser chooser(provinces);
        QStringList underlined;
        for (const UnderlinedLabel *caption : chooser.findChildren<UnderlinedLabel *>()) {
            // An & in the text or a buddy would make QLabel set up an Alt shortcut of its own
            // beside the key table.
            QVERIFY(!caption->text().contains(u'&'));
            QVERIFY(!caption->buddy());
            // The & is put into a copy of the text, only to write caption and letter as one
            // string: "İl ara:" with its underline at index 3 becomes "İl &ara:".
            underlined << caption->text().insert(caption->Underlined(), u'&');
        }
        // Sorted so that the order in which the dialog creates its captions does not matter.
        // Strings sort by their code units, so İ comes after & and that caption stands last.
        underlined.sort();
        QCOMPARE(underlined, (QStringList{u"&Boylam:"_s, u"&Enlem:"_s, u"&Saat dilimi:"_s, u"İl &ara:"_s}));
    }

    // QTest calls this once after the last test. The figure comes from officialTimes alone and
    // stays 0 when only other tests were run.
    void cleanupTestCase() { qInfo("largest difference from the published times: %d minute(s)", LargestDifference); }
};

// The tests open dialogs, so the main this macro writes needs the QApplication it creates when the
// widgets module is in use. The .moc file is included after it because the Q_OBJECT class is
// defined in this source file and not in a header.
QTEST_MAIN(TestTimes)
#include "tst_times.moc"
