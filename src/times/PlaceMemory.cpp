/*
 * Stores a chosen place in the settings and rebuilds it later. A province is rebuilt from its name
 * through the province list, while the user's own place is rebuilt from the stored coordinates and
 * zone. A separate flag holds that the offer was declined.
 */
#include "PlaceMemory.h"

#include "PlaceInput.h"
#include "platform/SettingsStore.h"

namespace {

// Values already stored are found by these keys, so a renamed key loses them.
const QString NameKey = QStringLiteral("yer/ad");
const QString LatitudeKey = QStringLiteral("yer/enlem");
const QString LongitudeKey = QStringLiteral("yer/boylam");
const QString ZoneKey = QStringLiteral("yer/saatDilimi");
const QString DeclinedKey = QStringLiteral("yer/teklifReddedildi");

} // namespace

// The store is kept by pointer and must outlive this object.
PlaceMemory::PlaceMemory(SettingsStore &settings) : Settings(&settings) {}

std::optional<PrayerPlace> PlaceMemory::Recall(const ProvinceList &provinces) const
{
    const QString name = Settings->Value(NameKey).toString();
    if (name.isEmpty())
        return std::nullopt;
    if (name != OtherPlaceName())
        return provinces.Find(name);
    bool latitudeRead = false;
    bool longitudeRead = false;
    const double latitude = Settings->Value(LatitudeKey).toDouble(&latitudeRead);
    const double longitude = Settings->Value(LongitudeKey).toDouble(&longitudeRead);
    const QTimeZone zone(Settings->Value(ZoneKey).toByteArray());
    // Settings may hold missing or altered values, so the limits of PlaceInput are checked again;
    // one bad value gives no place.
    if (!latitudeRead || !longitudeRead || !zone.isValid() || std::abs(latitude) > 90 || std::abs(longitude) > 180)
        return std::nullopt;
    return PrayerPlace{name, {latitude, longitude}, zone};
}

bool PlaceMemory::Remember(const PrayerPlace &place)
{
    // Each value is written at once; the place counts as kept only when all of it was.
    const bool name = Settings->SetValue(NameKey, place.Name);
    const bool latitude = Settings->SetValue(LatitudeKey, place.At.Latitude);
    const bool longitude = Settings->SetValue(LongitudeKey, place.At.Longitude);
    const bool zone = Settings->SetValue(ZoneKey, QString::fromUtf8(place.Zone.id()));
    // The results are joined after the four writes, so a failed one does not keep the others from
    // being tried.
    return name && latitude && longitude && zone;
}

bool PlaceMemory::OfferDeclined() const { return Settings->Value(DeclinedKey, false).toBool(); }

void PlaceMemory::DeclineOffer() { Settings->SetValue(DeclinedKey, true); }
