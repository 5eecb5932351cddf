#pragma once

#include <QRect>
#include <QSize>

// The about window's pixel measures.
namespace AboutWindowMetrics {

// The window: the bevelled panel with a 9-pixel white margin and the button below it.
inline constexpr QSize FormSize{374, 366};
inline constexpr QRect Panel1Place{9, 9, 354, 302};
// The program icon at the panel's top left, level with the name and the version beside it.
inline constexpr QRect ProgramIconPlace{34, 17, 45, 44};
// The disabled panel that holds the about text, below the icon, and the text inside it.
inline constexpr QRect Panel2Place{3, 64, 345, 145};
inline constexpr QRect Memo1Place{8, 16, 337, 113};
// The sky-blue frame drawn inside the window's edge, as on every window of the program.
inline constexpr int FrameWidth = 4;

} // namespace AboutWindowMetrics
