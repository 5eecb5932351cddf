#pragma once

#include <Qt>
#include <QString>
#include <optional>

// The main window's actions, in the order of its action list, followed by the two caption
// mnemonics of the man/woman radio buttons (Alt+E, Alt+K), which are keys but not actions.
enum class MainKey {
    aSbh,
    Kapat,
    ailkS,
    aF,
    aSonS,
    aV,
    aOgle,
    aT,
    aGeri,
    aSesli,
    aFSure,
    aIkindi,
    aAksam,
    aYatsi,
    aGusul,
    aAbdest,
    aErkek,
    aKadin,
    aSesler,
    aVakitler,
    rbEMnemonic,
    rbKMnemonic,
};

// The action (or mnemonic) that a key press runs, as a Turkish Q keyboard delivers it: ö comes
// as Qt::Key_Odiaeresis, ı as Qt::Key_I with the text "ı", İ as the key U+0130. Keypad and
// Caps Lock make no difference; Shift counts only where it types a listed letter (Ö, I, İ).
std::optional<MainKey> KeyForEvent(int key, Qt::KeyboardModifiers modifiers, const QString &text);
