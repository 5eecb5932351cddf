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

} // namespace

KeyTable::KeyTable(QWidget *window, std::vector<KeyRow> rows) : QObject(window), Window(window)
{
    Entries.reserve(rows.size());
    for (KeyRow &row : rows)
        Entries.push_back({std::move(row), true});
    window->installEventFilter(this);
}

void KeyTable::SetEnabled(const QString &name, bool on)
{
    for (Entry &entry : Entries)
        if (entry.row.name == name)
            entry.enabled = on;
}

bool KeyTable::IsEnabled(const QString &name) const
{
    const Entry *entry = Find(name);
    return entry && entry->enabled;
}

const KeyTable::Entry *KeyTable::Find(const QString &name) const
{
    for (const Entry &entry : Entries)
        if (entry.row.name == name)
            return &entry;
    return nullptr;
}

bool KeyTable::Lists(const KeyRow &row, const QKeyEvent &event) const
{
    const Qt::KeyboardModifiers modifiers = event.modifiers() & ~Qt::KeypadModifier;
    if (const std::optional<char32_t> typed = TypedCharacter(event)) {
        // Shift is how some layouts type a sign ("?" is Shift+/ on many): only a letter's counts.
        const Qt::KeyboardModifiers counted = QChar::isLetter(*typed) ? modifiers : modifiers & ~Qt::ShiftModifier;
        for (const QKeySequence &keys : row.keys)
            if (keys.count() == 1 && keys[0].keyboardModifiers() == counted && Folded(static_cast<char32_t>(keys[0].key())) == Folded(*typed))
                return true;
        return false;
    }
    const QKeyCombination pressed(modifiers, static_cast<Qt::Key>(event.key()));
    for (const QKeySequence &keys : row.keys)
        if (keys.count() == 1 && keys[0] == pressed)
            return true;
    return false;
}

const KeyRow *KeyTable::RowFor(const QKeyEvent &event) const
{
    for (const Entry &entry : Entries) {
        if (!entry.enabled || !Lists(entry.row, event))
            continue;
        if (entry.row.leavesFocusedButtons && IsSpaceOrEnter(event.key()) && KeyboardFocusShownIn(Window))
            return nullptr;
        return &entry.row;
    }
    return nullptr;
}

bool KeyTable::Run(const QString &name)
{
    const Entry *entry = Find(name);
    if (!entry || !entry->enabled)
        return false;
    entry->row.run();
    return true;
}

bool KeyTable::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == Window && (event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress)) {
        auto *key = static_cast<QKeyEvent *>(event);
        if (const KeyRow *row = RowFor(*key)) {
            key->accept();
            if (event->type() == QEvent::KeyPress)
                row->run();
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}
