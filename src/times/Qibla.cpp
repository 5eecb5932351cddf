#include "Qibla.h"

#include <array>
#include <cmath>
#include <numbers>

namespace {

constexpr double Degree = std::numbers::pi / 180.0;
// Closer than about 50 m the direction is that of the building, not of a great circle.
constexpr double AtTheKaaba = 0.0005;

// The whole degrees shown, 0 to 359: 359.6° is shown as 0°.
int ShownDegrees(double bearing) { return static_cast<int>(std::lround(bearing)) % 360; }

} // namespace

std::optional<double> QiblaBearing(Coordinates place)
{
    if (std::fabs(place.Latitude - KaabaAt.Latitude) < AtTheKaaba
        && std::fabs(place.Longitude - KaabaAt.Longitude) < AtTheKaaba)
        return std::nullopt;
    const double latitude = place.Latitude * Degree;
    const double kaabaLatitude = KaabaAt.Latitude * Degree;
    const double east = (KaabaAt.Longitude - place.Longitude) * Degree;
    const double bearing = std::atan2(std::sin(east) * std::cos(kaabaLatitude),
                                      std::cos(latitude) * std::sin(kaabaLatitude)
                                          - std::sin(latitude) * std::cos(kaabaLatitude) * std::cos(east))
                           / Degree;
    return bearing < 0 ? bearing + 360.0 : bearing;
}

QString CompassPoint(double bearing)
{
    static constexpr std::array<const char16_t *, 8> points{u"kuzey", u"kuzeydoğu", u"doğu", u"güneydoğu",
                                                            u"güney", u"güneybatı", u"batı", u"kuzeybatı"};
    const auto sector = static_cast<std::size_t>(std::lround(bearing / 45.0)) % points.size();
    return QString::fromUtf16(points[sector]);
}

QString QiblaLine(Coordinates place)
{
    const std::optional<double> bearing = QiblaBearing(place);
    if (!bearing)
        return QStringLiteral("Kıble: her yön (Kâbe'desiniz)");
    return QStringLiteral("Kıble: %1° — %2").arg(ShownDegrees(*bearing)).arg(CompassPoint(*bearing));
}

QString QiblaSpoken(Coordinates place)
{
    const std::optional<double> bearing = QiblaBearing(place);
    if (!bearing)
        return QStringLiteral("Kıble her yön, Kâbe'desiniz");
    return QStringLiteral("Kıble %1 derece, %2").arg(ShownDegrees(*bearing)).arg(CompassPoint(*bearing));
}
