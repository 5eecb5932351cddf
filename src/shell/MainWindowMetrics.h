#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

// The main window's pixel measures that its code places by hand; the controls made from the
// layout tables carry their own places there.
namespace MainWindowMetrics {

// The client area: a 25-pixel title strip over the 512-pixel framed body.
inline constexpr QSize ClientSize{742, 538};

// The page control sits inside the 4-pixel frame, 6 pixels below the title strip.
inline constexpr QRect PagesPlace{8, 31, 726, 502};

// The home page's heading strip, wider than the page so that its band runs off the right edge.
inline constexpr QRect HeadingPlace{0, 0, 761, 44};

// The man's and the woman's thumbnails side by side; the marker frames the chosen one 2 pixels
// outside it.
inline constexpr QRect ManThumbnailPlace{26, 338, 57, 50};
inline constexpr QRect WomanThumbnailPlace{85, 338, 56, 50};
inline constexpr int ManMarkerLeft = 26;
inline constexpr int WomanMarkerLeft = 89;

// The radio buttons stand over the middle of their thumbnails; only their marks show.
inline constexpr QRect ManRadioPlace{48, 314, 13, 18};
inline constexpr QRect WomanRadioPlace{106, 314, 13, 18};

// The option check boxes show their box only; the outlined labels beside them show the text.
inline constexpr QRect SoundCheckPlace{9, 403, 18, 18};
inline constexpr QRect SurasCheckPlace{9, 419, 18, 17};

// The raised panel of the rak'ah table at the home page's bottom right.
inline constexpr QRect RakatPanelPlace{396, 308, 297, 176};

// The rak'ah table inside its panel: 24-pixel rows from the first band at 48, the counts 4
// pixels and the row names 5 pixels below a band's top; the count columns under their headers.
inline constexpr int RakatRowLabelLeft = 13;
inline constexpr int RakatFirstCountTop = 52;
inline constexpr int RakatFirstRowLabelTop = 53;
inline constexpr int RakatRowPitch = 24;
inline constexpr int RakatColumnLefts[] = {95, 148, 202, 259};

// The splash stays up this long after the main window is made.
inline constexpr int OpeningDelayMs = 2000;

// The offer of the help at the first start, in the free space between the man/woman choice and
// the rak'ah table, and its close button at its top right corner.
inline constexpr QRect HelpOfferPlace{145, 330, 255, 70};
inline constexpr QRect HelpOfferClosePlace{378, 332, 20, 20};

} // namespace MainWindowMetrics
