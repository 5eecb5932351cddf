#pragma once

#include <QSize>

// The splash window's pixel measures.
namespace SplashWindowMetrics {

inline constexpr QSize ClientSize{333, 301};

// The shaded bands: eleven vertical line pairs, the first 6 pixels in from the left and right
// edges, just inside the 4-pixel frame; each line runs from 7 pixels below the top to 7 above
// the bottom.
inline constexpr int FirstBandLine = 6;
inline constexpr int BandLineCount = 11;
inline constexpr int BandTop = 7;
inline constexpr int BandBottomMargin = 7;
// Each line's red is this many times its distance from the edge.
inline constexpr int BandRedStep = 12;

} // namespace SplashWindowMetrics
