#include "KeyTable.h"

#include "Accessibility.h"

#include <QKeyEvent>
#include <QWidget>

#include <optional>

namespace {

constexpr Qt::KeyboardModifiers CommandModifiers = Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;

// The character the key typed, when it typed one and no command modifier was held.
std::optional<char32_t> TypedCharacter(const QKeyEvent &event)
{
    if (event.modifiers() & CommandModifiers)
        return std::nullopt;
    const QList<uint> text = event.text().toUcs4();
    if (text.size() != 1 || !QChar::isPrint(text.front()) || text.front() == U' ')
        return std::nullopt;
    return static_cast<char32_t>(text.front());
}

// Turkish case: I and ı are one letter, İ and i another.
char32_t Folded(char32_t c)
{
    switch (c) {
    case U'I':
        return U'\u0131';
    case U'\u0130':
        return U'i';
    default:
        return QChar::toLower(c);
    }
}

bool IsSpaceOrEnter(int key) { return key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter; }

bool Lists(const KeyRow &row, const QKeyEvent &event)
{
    const Qt::KeyboardModifiers modifiers = event.modifiers() & ~Qt::KeypadModifier;
    if (const std::optional<char32_t> typed = TypedCharacter(event)) {
        // Shift is how some layouts type a sign ("?" is Shift+/ on many): only a letter's counts.
        const Qt::KeyboardModifiers counted = QChar::isLetter(*typed) ? modifiers : modifiers & ~Qt::ShiftModifier;
        for (const QKeySequence &keys : row.Keys)
            if (keys.count() == 1 && keys[0].keyboardModifiers() == counted && Folded(static_cast<char32_t>(keys[0].key())) == Folded(*typed))
                return true;
        return false;
    }
    const QKeyCombination pressed(modifiers, static_cast<Qt::Key>(event.key()));
    for (const QKeySequence &keys : row.Keys)
        if (keys.count() == 1 && keys[0] == pressed)
            return true;
    return false;
}

} // namespace

qsizetype AltLetterIn(const QString &caption, const QList<QKeySequence> &keys)
{
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (!caption[i].isLetter())
            continue;
        const char32_t letter = Folded(caption[i].unicode());
        for (const QKeySequence &key : keys)
            if (key.count() == 1 && key[0].keyboardModifiers() == Qt::AltModifier && Folded(static_cast<char32_t>(key[0].key())) == letter)
                return i;
    }
    return -1;
}

KeyTable::KeyTable(QWidget *window, std::vector<KeyRow> rows) : QObject(window), Window(window), Rows(std::move(rows))
{
    window->installEventFilter(this);
}

const KeyRow *KeyTable::RowFor(const QKeyEvent &event) const
{
    for (const KeyRow &row : Rows) {
        if ((row.Active && !row.Active()) || !Lists(row, event))
            continue;
        if (row.LeavesFocusedButtons && IsSpaceOrEnter(event.key()) && KeyboardFocusShownIn(Window))
            return nullptr;
        return &row;
    }
    return nullptr;
}

bool KeyTable::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::ShortcutOverride && event->type() != QEvent::KeyPress)
        return QObject::eventFilter(watched, event);
    auto *key = static_cast<QKeyEvent *>(event);
    if (event->type() == QEvent::ShortcutOverride) {
        // Reaches the window when the focused control has not claimed the key for itself.
        if (watched != Window || !RowFor(*key))
            return QObject::eventFilter(watched, event);
        key->accept();
        // The key press that follows goes to the focused control. A control keeps the plain keys
        // it acts on (Space presses a focused button), but one that takes text would take Alt+N
        // as "n" too (a line edit types it, a combo box searches for it): keys with Alt or Ctrl
        // the table takes there.
        QWidget *focus = Window->focusWidget();
        if (focus && focus != Window && (key->modifiers() & (Qt::AltModifier | Qt::ControlModifier))) {
            Claimed = key->keyCombination();
            focus->installEventFilter(this);
        }
        return true;
    }
    // On a control, only the key the window has just claimed; on the window, any of the table's.
    if (watched != Window && Claimed != key->keyCombination())
        return QObject::eventFilter(watched, event);
    const KeyRow *row = RowFor(*key);
    if (!row)
        return QObject::eventFilter(watched, event);
    Claimed.reset();
    key->accept();
    row->Run();
    return true;
}
