#pragma once

#include <QObject>

// Counts, while it lives, the shortcut events the application delivers to any object: a window
// whose keys are all in its key table gets none.
class ShortcutEvents : public QObject {
public:
    ShortcutEvents();
    ~ShortcutEvents() override;

    int count = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};
