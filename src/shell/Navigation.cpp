#include "Navigation.h"

#include <array>

namespace {

using P = PrayerPart;
using T = PrayerTime;

constexpr NavOutcome none{};
constexpr NavOutcome home{MainPage::Home};

struct Row {
    PageKey key;
    std::array<NavOutcome, MainPageCount> byPage; // home, Sabah, Öğle, İkindi, Akşam, Yatsı
};

// On the home page the prayer-time keys open the time's page; on a prayer-time page the letters
// of the part buttons walk that page's part, and S and I stand for the last and the first sünnet
// wherever the time has one.
const Row table[] = {
    {PageKey::Sabah, {MainPage::Sabah, P::SabahSunnah, P::OgleLastSunnah, P::IkindiSunnah, P::AksamSunnah, P::YatsiLastSunnah}},
    {PageKey::Ogle, {MainPage::Ogle, none, none, none, none, none}},
    {PageKey::Ikindi, {MainPage::Ikindi, none, P::OgleFirstSunnah, none, none, P::YatsiFirstSunnah}},
    {PageKey::Aksam, {MainPage::Aksam, none, none, none, none, none}},
    {PageKey::Yatsi, {MainPage::Yatsi, none, none, none, none, none}},
    {PageKey::WholeTime, {none, T::Sabah, T::Ogle, T::Ikindi, T::Aksam, T::Yatsi}},
    {PageKey::Fard, {none, P::SabahFard, P::OgleFard, P::IkindiFard, P::AksamFard, P::YatsiFard}},
    {PageKey::Witr, {none, none, none, none, none, P::YatsiWitr}},
    {PageKey::Back, {home, home, home, home, home, home}},
    {PageKey::Escape, {EndProgram{}, home, home, home, home, home}},
};

} // namespace

MainPage PageOf(PrayerTime time) { return static_cast<MainPage>(static_cast<int>(time) + 1); }

NavOutcome Navigate(PageKey key, MainPage shown)
{
    for (const Row &row : table)
        if (row.key == key)
            return row.byPage[static_cast<std::size_t>(shown)];
    return none;
}
