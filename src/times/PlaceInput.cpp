/*
 * Turns typed text into angles, time zones, dates and places, giving either the value or a Turkish
 * sentence that can be shown as it is. The small readers are combined by the larger ones:
 * ReadCoordinates splits its text and hands the parts to ReadOtherPlace, which reads latitude,
 * longitude and zone in turn and passes on the first problem it meets.
 */
#include "PlaceInput.h"

#include <QRegularExpression>
#include <cmath>
#include <QStringList>

namespace {

// Reads "39,93" as 39.93. A comma is no thousands separator here: "1.234,5" becomes "1.234.5" and
// is refused.
std::optional<double> ReadDegrees(QString text)
{
    text = text.trimmed();
    text.replace(u',', u'.');
    bool read = false;
    const double degrees = text.toDouble(&read);
    if (!read || !std::isfinite(degrees))
        return std::nullopt;
    return degrees;
}

// The limits themselves are allowed: a latitude of 90 is read, 90.1 is refused.
Reading<double> ReadAngle(const QString &text, double limit, const QString &what)
{
    const std::optional<double> degrees = ReadDegrees(text);
    if (!degrees)
        return Reading<double>::Wrong(QStringLiteral("%1 bir sayı olmalı: \"%2\"").arg(what, text.trimmed()));
    if (*degrees < -limit || *degrees > limit)
        return Reading<double>::Wrong(
            QStringLiteral("%1 -%2 ile %2 derece arasında olmalı: %3").arg(what).arg(limit).arg(text.trimmed()));
    return Reading<double>::Ok(*degrees);
}

} // namespace

// Besides being shown, this name is stored by PlaceMemory and compared on recall to tell the
// user's own place from a province, so changing it would make places stored earlier unreadable.
QString OtherPlaceName() { return QStringLiteral("Başka bir yer"); }

Reading<double> ReadLatitude(const QString &text) { return ReadAngle(text, 90, QStringLiteral("Enlem")); }

Reading<double> ReadLongitude(const QString &text) { return ReadAngle(text, 180, QStringLiteral("Boylam")); }

Reading<QTimeZone> ReadTimeZone(const QString &text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return Reading<QTimeZone>::Ok(TurkeyTimeZone());
    static const QRegularExpression offsetForm(QStringLiteral(R"(^(?:UTC|GMT)?([+-]?)(\d{1,2})(?::(\d{2}))?$)"),
                                               QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch offset = offsetForm.match(trimmed);
    if (offset.hasMatch()) {
        const int hours = offset.captured(2).toInt();
        const int minutes = offset.captured(3).toInt();
        // "-5:30" gives 5 and 30, so -(18000 + 1800) = -19800 seconds. Without minutes the third
        // group is empty and reads as 0.
        const int seconds = (hours * 3600 + minutes * 60) * (offset.captured(1) == u"-" ? -1 : 1);
        // Offsets run from -12:00 to +14:00. "-13" passes the test on hours but not the one on
        // seconds. A text in offset form that is out of range goes on to the error and is not
        // tried as a zone name.
        if (hours <= 14 && minutes < 60 && seconds >= -12 * 3600 && seconds <= 14 * 3600)
            return Reading<QTimeZone>::Ok(QTimeZone(seconds));
    } else {
        const QTimeZone named(trimmed.toUtf8());
        if (named.isValid())
            return Reading<QTimeZone>::Ok(named);
    }
    return Reading<QTimeZone>::Wrong(
        QStringLiteral("Saat dilimi tanınmadı: \"%1\" (örnek: Europe/Berlin ya da +2)").arg(trimmed));
}

Reading<PrayerPlace> ReadOtherPlace(const QString &latitude, const QString &longitude, const QString &zone)
{
    const Reading<double> north = ReadLatitude(latitude);
    if (!north.Value)
        return Reading<PrayerPlace>::Wrong(north.Problem);
    const Reading<double> east = ReadLongitude(longitude);
    if (!east.Value)
        return Reading<PrayerPlace>::Wrong(east.Problem);
    const Reading<QTimeZone> clock = ReadTimeZone(zone);
    if (!clock.Value)
        return Reading<PrayerPlace>::Wrong(clock.Problem);
    return Reading<PrayerPlace>::Ok({OtherPlaceName(), {*north.Value, *east.Value}, *clock.Value});
}

Reading<PrayerPlace> ReadCoordinates(const QString &text)
{
    // Since the comma separates the parts, it cannot be a decimal sign: "39,93" is latitude 39 and
    // longitude 93. A missing or empty third part gives Turkey's time.
    const QStringList parts = text.split(u',');
    if (parts.size() < 2 || parts.size() > 3)
        return Reading<PrayerPlace>::Wrong(
            QStringLiteral("Koordinatlar ENLEM,BOYLAM ya da ENLEM,BOYLAM,SAAT_DİLİMİ biçiminde olmalı: \"%1\"").arg(text));
    return ReadOtherPlace(parts[0], parts[1], parts.size() == 3 ? parts[2] : QString());
}

Reading<QDate> ReadDate(const QString &text)
{
    static const QRegularExpression dateForm(QStringLiteral(R"(^(\d{4})-(\d{2})-(\d{2})$)"));
    const QRegularExpressionMatch parts = dateForm.match(text.trimmed());
    if (!parts.hasMatch())
        return Reading<QDate>::Wrong(QStringLiteral("Tarih YYYY-AA-GG biçiminde olmalı: \"%1\"").arg(text));
    // The pattern checks the form alone; "2025-02-30" fits it and is refused here as a day that
    // does not exist.
    const QDate date(parts.captured(1).toInt(), parts.captured(2).toInt(), parts.captured(3).toInt());
    if (!date.isValid())
        return Reading<QDate>::Wrong(QStringLiteral("Böyle bir gün yok: %1").arg(text.trimmed()));
    return Reading<QDate>::Ok(date);
}

Reading<PrayerPlace> ReadProvince(const ProvinceList &provinces, const QString &name)
{
    if (name.trimmed().isEmpty())
        return Reading<PrayerPlace>::Wrong(QStringLiteral("İl adı boş olamaz."));
    if (const std::optional<PrayerPlace> province = provinces.Find(name))
        return Reading<PrayerPlace>::Ok(*province);
    return Reading<PrayerPlace>::Wrong(QStringLiteral("Böyle bir il bilinmiyor: \"%1\"").arg(name.trimmed()));
}
