#pragma once

#include <QString>

#include <span>

// The about text is kept in the program shifted by a fixed amount, one UTF-16 code unit per
// character, so that it does not read as plain text in the binary. The build stores it shifted
// (cmake/ShiftAboutText.cmake reads the shift from here); the about window unshifts it when it
// is created.
inline constexpr char16_t AboutTextShift = 0x2C7;

constexpr char16_t UnshiftAboutChar(char16_t stored) { return static_cast<char16_t>(stored - AboutTextShift); }

// The stored, shifted about text (empty when the build had no about text).
std::span<const char16_t> ShiftedAboutText();
