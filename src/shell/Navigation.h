#pragma once

#include <QString>

// The main window's pages, in the order of the page control.
enum class MainPage { ts0, ts1, ts2, ts3, ts4, ts5 };

inline constexpr int MainPageCount = 6;

// The page-dependent handlers of the main window. dOgleClick and aOgleExecute do the same.
enum class NavHandler {
    dSabahClick,
    dOgleClick,
    dIkindiClick,
    dAksamClick,
    dYatsiClick,
    aTExecute,
    aFExecute,
    aVExecute,
    aSonSExecute,
    ailkSExecute,
    dGeri1Click,
    KapatExecute,
};

// What a handler does on a page: nothing, show a page, walk a prayer part (the name of the part
// button that selects it), or close the window.
struct NavOutcome {
    enum Kind { Nothing, ShowPage, Walk, Close };
    Kind kind = Nothing;
    MainPage page = MainPage::ts0;
    QString part;
};

NavOutcome Navigate(NavHandler handler, MainPage shown);
