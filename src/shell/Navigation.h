#pragma once

#include "knowledge/GuideRequest.h"

#include <variant>

// The main window's pages, in the order of the page control ("ts0" … "ts5"): the home page,
// then one page for each prayer time.
enum class MainPage { Home, Sabah, Ogle, Ikindi, Aksam, Yatsi };

inline constexpr int MainPageCount = 6;

MainPage PageOf(PrayerTime time);

// The keys whose meaning depends on the page shown. On the home page the prayer-time keys open
// their pages; on a prayer-time page they and the part keys walk that page's parts.
enum class PageKey { Sabah, Ogle, Ikindi, Aksam, Yatsi, WholeTime, Fard, Witr, Back, Escape };

// The main window closes, which ends the program.
struct EndProgram {
    bool operator==(const EndProgram &) const = default;
};

// What a page key does: nothing, show a page, walk a part or a whole time, or end the program.
using NavOutcome = std::variant<std::monostate, MainPage, PrayerPart, PrayerTime, EndProgram>;

NavOutcome Navigate(PageKey key, MainPage shown);
