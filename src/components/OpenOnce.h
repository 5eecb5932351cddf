#pragma once

#include <QDialog>
#include <QObject>

#include <utility>

// What becomes of a dialog opened with OpenOnce when it closes.
enum class WhenClosed {
    Delete, // made for this one opening
    Keep,   // kept for the next opening
};

// Opens `dialog` window-modal over its parent with open() and returns at once: no loop of its own
// runs. A dialog made for this one opening is deleted once it has closed.
inline void OpenOnce(QDialog &dialog, WhenClosed after = WhenClosed::Delete)
{
    if (after == WhenClosed::Delete)
        dialog.setAttribute(Qt::WA_DeleteOnClose);
    dialog.open();
}

// As above; when the dialog closes, `finished` runs once with its result (an int, which it may
// leave out), on `context`'s thread and not at all once `context` is gone, before the dialog goes.
template <typename Finished>
void OpenOnce(QDialog &dialog, const QObject *context, Finished &&finished, WhenClosed after = WhenClosed::Delete)
{
    QObject::connect(&dialog, &QDialog::finished, context, std::forward<Finished>(finished), Qt::SingleShotConnection);
    OpenOnce(dialog, after);
}
