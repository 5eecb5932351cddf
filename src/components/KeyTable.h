#pragma once

#include <QKeySequence>
#include <QList>
#include <QObject>
#include <QString>

#include <functional>
#include <vector>

class QKeyEvent;
class QWidget;

// One of a window's keys: what it does, the keys that do it and the handler that runs.
struct KeyRow {
    QString name; // the object name of what the key does ("aileri", "Kapat")
    // Every key that runs it, with its modifiers. A key that types a character is compared by
    // that character, whatever the layout calls the key, without regard to case (Turkish case:
    // Qt::Key_I stands for I and ı, 0x130 for İ and i, Qt::Key_Odiaeresis for Ö and ö); Shift
    // counts with a letter ("Shift+Ö" is listed as such), not with a sign ("?" is "?" however
    // the layout types it); Caps Lock and the keypad never count.
    QList<QKeySequence> keys;
    std::function<void()> run;
    // Space and Enter press the control the keyboard moved the focus to (its focus ring shows);
    // the window takes them only when no control shows the ring.
    bool leavesFocusedButtons = false;
};

// The keys of one window, handled as key events of that window: after the focused control has
// had its chance, the window's ShortcutOverride claims a listed key and its KeyPress runs the
// row. Key presses, unlike shortcuts, reach a screen reader, which echoes them.
class KeyTable : public QObject {
    Q_OBJECT

public:
    KeyTable(QWidget *window, std::vector<KeyRow> rows);

    // A disabled row lets its keys through to the focused control and the shortcuts.
    void SetEnabled(const QString &name, bool on);
    bool IsEnabled(const QString &name) const;

    // The enabled row `event` runs, if any: the first that lists it.
    const KeyRow *RowFor(const QKeyEvent &event) const;
    // Runs the row named `name` as its key would; false when there is none or it is disabled.
    bool Run(const QString &name);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Entry {
        KeyRow row;
        bool enabled = true;
    };

    bool Lists(const KeyRow &row, const QKeyEvent &event) const;
    const Entry *Find(const QString &name) const;

    QWidget *Window;
    std::vector<Entry> Entries;
};
