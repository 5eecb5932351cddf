#include "Navigation.h"

#include <array>

namespace {

// One cell of the table: a page to show, a part button to walk, or neither.
struct Cell {
    NavOutcome::Kind kind;
    MainPage page;
    const char16_t *part;
};

constexpr Cell none{NavOutcome::Nothing, MainPage::ts0, nullptr};
constexpr Cell close{NavOutcome::Close, MainPage::ts0, nullptr};
constexpr Cell show(MainPage page) { return {NavOutcome::ShowPage, page, nullptr}; }
constexpr Cell walk(const char16_t *part) { return {NavOutcome::Walk, MainPage::ts0, part}; }

struct Row {
    NavHandler handler;
    std::array<Cell, MainPageCount> byPage; // home, Sabah, Öğle, İkindi, Akşam, Yatsı
};

// On the home page the prayer-time handlers open the time's page; on a prayer-time page the
// letters of the part buttons walk that page's part, and S and I stand for the last and the
// first sünnet wherever the time has one.
constexpr Row table[] = {
    {NavHandler::dSabahClick,
     {show(MainPage::ts1), walk(u"dv1s"), walk(u"dv2s2"), walk(u"dv3s"), walk(u"dv4s"), walk(u"dv5s2")}},
    {NavHandler::dOgleClick, {show(MainPage::ts2), none, none, none, none, none}},
    {NavHandler::dIkindiClick, {show(MainPage::ts3), none, walk(u"dv2s1"), none, none, walk(u"dv5s1")}},
    {NavHandler::dAksamClick, {show(MainPage::ts4), none, none, none, none, none}},
    {NavHandler::dYatsiClick, {show(MainPage::ts5), none, none, none, none, none}},
    {NavHandler::aTExecute, {none, walk(u"dv1"), walk(u"dv2"), walk(u"dv3"), walk(u"dv4"), walk(u"dv5")}},
    {NavHandler::aFExecute, {none, walk(u"dv1f"), walk(u"dv2f"), walk(u"dv3f"), walk(u"dv4f"), walk(u"dv5f")}},
    {NavHandler::aVExecute, {none, none, none, none, none, walk(u"dv5v")}},
    {NavHandler::aSonSExecute, {none, walk(u"dv1s"), walk(u"dv2s2"), walk(u"dv3s"), walk(u"dv4s"), walk(u"dv5s2")}},
    {NavHandler::ailkSExecute, {show(MainPage::ts3), none, walk(u"dv2s1"), none, none, walk(u"dv5s1")}},
    {NavHandler::dGeri1Click,
     {show(MainPage::ts0), show(MainPage::ts0), show(MainPage::ts0), show(MainPage::ts0), show(MainPage::ts0),
      show(MainPage::ts0)}},
    {NavHandler::KapatExecute,
     {close, show(MainPage::ts0), show(MainPage::ts0), show(MainPage::ts0), show(MainPage::ts0), show(MainPage::ts0)}},
};

} // namespace

NavOutcome Navigate(NavHandler handler, MainPage shown)
{
    for (const Row &row : table) {
        if (row.handler != handler)
            continue;
        const Cell &cell = row.byPage[static_cast<std::size_t>(shown)];
        NavOutcome outcome;
        outcome.kind = cell.kind;
        outcome.page = cell.page;
        if (cell.part)
            outcome.part = QString::fromUtf16(cell.part);
        return outcome;
    }
    return {};
}
