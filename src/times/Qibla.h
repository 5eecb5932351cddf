#pragma once

#include "PrayerTimes.h"

#include <QString>

#include <optional>

// The Kaaba's centre, the point every qibla is taken to.
constexpr Coordinates KaabaAt{21.4225, 39.8262};

// The qibla from `place`: the initial bearing of the great circle to the Kaaba, in degrees
// clockwise from true north, 0 up to 360; none at the Kaaba itself, where every way is the qibla.
std::optional<double> QiblaBearing(Coordinates place);

// The nearest of the eight points of the compass, in Turkish: "kuzey", "kuzeydoğu", ... "kuzeybatı".
QString CompassPoint(double bearing);

// "Kıble: 152° — güneydoğu", the bearing in whole degrees; "Kıble: her yön (Kâbe'desiniz)" at the Kaaba.
QString QiblaLine(Coordinates place);
// The same for a screen reader: "Kıble 152 derece, güneydoğu".
QString QiblaSpoken(Coordinates place);
