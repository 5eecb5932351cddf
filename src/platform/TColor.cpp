#include "TColor.h"

#include <array>

namespace {

// The classic Windows scheme, indexed by system colour number (0x00BBGGRR).
constexpr std::array<TColor, 25> ClassicSystemColors = {
    0xC0C0C0, // scroll bar
    0x808000, // desktop background
    0x800000, // active caption
    0x808080, // inactive caption
    0xC0C0C0, // menu
    0xFFFFFF, // window
    0x000000, // window frame
    0x000000, // menu text
    0x000000, // window text
    0xFFFFFF, // caption text
    0xC0C0C0, // active border
    0xC0C0C0, // inactive border
    0x808080, // application workspace
    0x800000, // highlight
    0xFFFFFF, // highlight text
    0xC0C0C0, // button face
    0x808080, // button shadow
    0x808080, // grey text
    0x000000, // button text
    0xC0C0C0, // inactive caption text
    0xFFFFFF, // button highlight
    0x000000, // 3-D dark shadow
    0xDFDFDF, // 3-D light
    0x000000, // tool tip text
    0xE1FFFF, // tool tip background
};

} // namespace

TColor ColorToRGB(TColor c)
{
    if (IsSystemColor(c)) {
        const auto index = c & 0xFFu;
        return index < ClassicSystemColors.size() ? ClassicSystemColors[index] : 0;
    }
    return c & 0x00FFFFFFu;
}

QColor ResolveColor(TColor c)
{
    if (c == clNone || c == clDefault)
        return {};
    const TColor rgb = ColorToRGB(c);
    return QColor(static_cast<int>(rgb & 0xFF), static_cast<int>((rgb >> 8) & 0xFF),
                  static_cast<int>((rgb >> 16) & 0xFF));
}
