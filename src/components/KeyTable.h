#pragma once

#include <QKeySequence>
#include <QList>
#include <QObject>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

class QKeyEvent;
class QWidget;

// One of a window's keys: what it does, the keys that do it and the handler that runs.
struct KeyRow {
    QString Name; // what the key does, as tests and the log call it ("aileri", "Kapat")
    // Every key that runs it, with its modifiers. A key that types a character is compared by
    // that character, whatever the layout calls the key, without regard to case (Turkish case:
    // Qt::Key_I stands for I and ı, 0x130 for İ and i, Qt::Key_Odiaeresis for Ö and ö); Shift
    // counts with a letter ("Shift+Ö" is listed as such), not with a sign ("?" is "?" however
    // the layout types it); Caps Lock and the keypad never count.
    QList<QKeySequence> Keys;
    std::function<void()> Run;
    // Space and Enter press the control the keyboard moved the focus to (its focus ring shows);
    // the window takes them only when no control shows the ring.
    bool LeavesFocusedButtons = false;
    // Whether the row acts now; while it does not, its keys go through to the focused control.
    // None: always.
    std::function<bool()> Active = nullptr;
};

// The letter a control shows underlined for the keys that run it: the index in `caption` of its
// first letter that one of `keys` types with Alt (Turkish case: I and ı, İ and i), or -1.
qsizetype AltLetterIn(const QString &caption, const QList<QKeySequence> &keys);

// The keys of one window, handled as key events of that window: after the focused control has
// had its chance, the window's ShortcutOverride claims a listed key and its KeyPress runs the
// row. Key presses, unlike shortcuts, reach a screen reader, which echoes them.
class KeyTable : public QObject {
    Q_OBJECT

public:
    KeyTable(QWidget *window, std::vector<KeyRow> rows);

    // The active row `event` runs, if any: the first that lists it.
    const KeyRow *RowFor(const QKeyEvent &event) const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *Window;
    std::vector<KeyRow> Rows;
    std::optional<QKeyCombination> Claimed; // claimed by the window, its key press still to come
};
