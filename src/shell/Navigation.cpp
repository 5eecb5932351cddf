#include "Navigation.h"

#include <array>

namespace {

using P = PrayerPart;
using T = PrayerTime;

constexpr NavOutcome NoOutcome{};
constexpr NavOutcome Home{MainPage::Home};

struct Row {
    PageKey Key;
    std::array<NavOutcome, MainPageCount> ByPage; // home, Sabah, Öğle, İkindi, Akşam, Yatsı
};

// On the home page the prayer-time keys open the time's page; on a prayer-time page the letters
// of the part buttons walk that page's part, and S and I stand for the last and the first sünnet
// wherever the time has one.
const Row Table[] = {
    {PageKey::Sabah, {MainPage::Sabah, P::SabahSunnah, P::OgleLastSunnah, P::IkindiSunnah, P::AksamSunnah, P::YatsiLastSunnah}},
    {PageKey::Ogle, {MainPage::Ogle, NoOutcome, NoOutcome, NoOutcome, NoOutcome, NoOutcome}},
    {PageKey::Ikindi, {MainPage::Ikindi, NoOutcome, P::OgleFirstSunnah, NoOutcome, NoOutcome, P::YatsiFirstSunnah}},
    {PageKey::Aksam, {MainPage::Aksam, NoOutcome, NoOutcome, NoOutcome, NoOutcome, NoOutcome}},
    {PageKey::Yatsi, {MainPage::Yatsi, NoOutcome, NoOutcome, NoOutcome, NoOutcome, NoOutcome}},
    {PageKey::WholeTime, {NoOutcome, T::Sabah, T::Ogle, T::Ikindi, T::Aksam, T::Yatsi}},
    {PageKey::Fard, {NoOutcome, P::SabahFard, P::OgleFard, P::IkindiFard, P::AksamFard, P::YatsiFard}},
    {PageKey::Witr, {NoOutcome, NoOutcome, NoOutcome, NoOutcome, NoOutcome, P::YatsiWitr}},
    {PageKey::Back, {Home, Home, Home, Home, Home, Home}},
    {PageKey::Escape, {EndProgram{}, Home, Home, Home, Home, Home}},
};

} // namespace

MainPage PageOf(PrayerTime time) { return static_cast<MainPage>(static_cast<int>(time) + 1); }

NavOutcome Navigate(PageKey key, MainPage shown)
{
    for (const Row &row : Table)
        if (row.Key == key)
            return row.ByPage[static_cast<std::size_t>(shown)];
    return NoOutcome;
}
