#include "PlaceMemory.h"

#include "PlaceInput.h"

#include <QLoggingCategory>
#include <QSettings>
#include <QStandardPaths>

Q_LOGGING_CATEGORY(lcTimes, "velor.times", QtWarningMsg)

namespace {

const QString NameKey = QStringLiteral("yer/ad");
const QString LatitudeKey = QStringLiteral("yer/enlem");
const QString LongitudeKey = QStringLiteral("yer/boylam");
const QString ZoneKey = QStringLiteral("yer/saatDilimi");
const QString DeclinedKey = QStringLiteral("yer/teklifReddedildi");

bool Stored(QSettings &settings)
{
    settings.sync();
    if (settings.status() == QSettings::NoError)
        return true;
    qCWarning(lcTimes) << "could not write" << settings.fileName() << settings.status();
    return false;
}

} // namespace

PlaceMemory::PlaceMemory(QString settingsFile) : SettingsFile(std::move(settingsFile)) {}

QString PlaceMemory::DefaultSettingsFile()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) + QStringLiteral("/vakitler.conf");
}

std::optional<PrayerPlace> PlaceMemory::Recall(const ProvinceList &provinces) const
{
    const QSettings settings(SettingsFile, QSettings::IniFormat);
    const QString name = settings.value(NameKey).toString();
    if (name.isEmpty())
        return std::nullopt;
    if (name != OtherPlaceName())
        return provinces.Find(name);
    bool latitudeRead = false;
    bool longitudeRead = false;
    const double latitude = settings.value(LatitudeKey).toDouble(&latitudeRead);
    const double longitude = settings.value(LongitudeKey).toDouble(&longitudeRead);
    const QTimeZone zone(settings.value(ZoneKey).toByteArray());
    if (!latitudeRead || !longitudeRead || !zone.isValid() || std::abs(latitude) > 90 || std::abs(longitude) > 180)
        return std::nullopt;
    return PrayerPlace{name, {latitude, longitude}, zone};
}

bool PlaceMemory::Remember(const PrayerPlace &place)
{
    QSettings settings(SettingsFile, QSettings::IniFormat);
    settings.setValue(NameKey, place.name);
    settings.setValue(LatitudeKey, place.at.latitude);
    settings.setValue(LongitudeKey, place.at.longitude);
    settings.setValue(ZoneKey, QString::fromUtf8(place.zone.id()));
    return Stored(settings);
}

bool PlaceMemory::OfferDeclined() const
{
    return QSettings(SettingsFile, QSettings::IniFormat).value(DeclinedKey, false).toBool();
}

void PlaceMemory::DeclineOffer()
{
    QSettings settings(SettingsFile, QSettings::IniFormat);
    settings.setValue(DeclinedKey, true);
    Stored(settings);
}
