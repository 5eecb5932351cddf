#include "MainKeys.h"

namespace {

enum class Mods { Plain, PlainOrShift, Alt };

struct Binding {
    int key;
    Mods mods;
    MainKey action;
};

constexpr int KeyIDotAbove = 0x130; // İ
constexpr int KeyDotlessI = 0x131;  // ı, where a platform reports it as a key of its own

constexpr Binding bindings[] = {
    {Qt::Key_S, Mods::Plain, MainKey::aSbh},
    {Qt::Key_S, Mods::Alt, MainKey::aSbh},
    {Qt::Key_Escape, Mods::Plain, MainKey::Kapat},
    {Qt::Key_F, Mods::Plain, MainKey::aF},
    {Qt::Key_F, Mods::Alt, MainKey::aF},
    {Qt::Key_V, Mods::Plain, MainKey::aV},
    {Qt::Key_V, Mods::Alt, MainKey::aV},
    {Qt::Key_Odiaeresis, Mods::PlainOrShift, MainKey::aOgle},
    {Qt::Key_Odiaeresis, Mods::Alt, MainKey::aOgle},
    {Qt::Key_O, Mods::Plain, MainKey::aOgle},
    {Qt::Key_O, Mods::Alt, MainKey::aOgle},
    {Qt::Key_T, Mods::Plain, MainKey::aT},
    {Qt::Key_T, Mods::Alt, MainKey::aT},
    {Qt::Key_Backspace, Mods::Plain, MainKey::aGeri},
    {Qt::Key_L, Mods::Alt, MainKey::aSesli},
    {Qt::Key_R, Mods::Alt, MainKey::aFSure},
    {Qt::Key_I, Mods::PlainOrShift, MainKey::aIkindi},
    {Qt::Key_I, Mods::Alt, MainKey::aIkindi},
    {KeyIDotAbove, Mods::PlainOrShift, MainKey::aIkindi},
    {KeyIDotAbove, Mods::Alt, MainKey::aIkindi},
    {KeyDotlessI, Mods::PlainOrShift, MainKey::aIkindi},
    {KeyDotlessI, Mods::Alt, MainKey::aIkindi},
    {Qt::Key_A, Mods::Plain, MainKey::aAksam},
    {Qt::Key_A, Mods::Alt, MainKey::aAksam},
    {Qt::Key_Y, Mods::Plain, MainKey::aYatsi},
    {Qt::Key_Y, Mods::Alt, MainKey::aYatsi},
    {Qt::Key_G, Mods::Plain, MainKey::aGusul},
    {Qt::Key_G, Mods::Alt, MainKey::aGusul},
    {Qt::Key_B, Mods::Plain, MainKey::aAbdest},
    {Qt::Key_B, Mods::Alt, MainKey::aAbdest},
    {Qt::Key_E, Mods::Plain, MainKey::aErkek},
    {Qt::Key_K, Mods::Plain, MainKey::aKadin},
    {Qt::Key_M, Mods::Plain, MainKey::aSesler},
    {Qt::Key_M, Mods::Alt, MainKey::aSesler},
    {Qt::Key_N, Mods::Plain, MainKey::aVakitler},
    {Qt::Key_N, Mods::Alt, MainKey::aVakitler},
    {Qt::Key_E, Mods::Alt, MainKey::rbEMnemonic},
    {Qt::Key_K, Mods::Alt, MainKey::rbKMnemonic},
};

// Some layouts report the letter only in the text; the text then names the key.
int KeyFromText(int key, const QString &text)
{
    if (text.size() != 1)
        return key;
    switch (text.front().unicode()) {
    case 0x00F6: // ö
    case 0x00D6: // Ö
        return Qt::Key_Odiaeresis;
    case 0x0131: // ı
    case 0x0130: // İ
        return Qt::Key_I;
    default:
        return key;
    }
}

bool ModsMatch(Mods wanted, Qt::KeyboardModifiers modifiers)
{
    switch (wanted) {
    case Mods::Plain:
        return modifiers == Qt::NoModifier;
    case Mods::PlainOrShift:
        return modifiers == Qt::NoModifier || modifiers == Qt::ShiftModifier;
    case Mods::Alt:
        return modifiers == Qt::AltModifier;
    }
    return false;
}

} // namespace

std::optional<MainKey> KeyForEvent(int key, Qt::KeyboardModifiers modifiers, const QString &text)
{
    const Qt::KeyboardModifiers mods = modifiers & ~Qt::KeyboardModifiers(Qt::KeypadModifier);
    const int named = KeyFromText(key, text);
    for (const Binding &binding : bindings) {
        if ((binding.key == key || binding.key == named) && ModsMatch(binding.mods, mods))
            return binding.action;
    }
    return std::nullopt;
}
