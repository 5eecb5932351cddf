#pragma once

#include <QString>

// A caption with one of its letters underlined, in the form Qt::TextShowMnemonic draws: each '&'
// of the caption doubled, and one '&' before the underlined letter. `letter` is an index into
// the caption, or -1 for none. Only drawing uses this form; the control's own text, which a
// screen reader reads, has no '&' to mark a letter, so that Qt registers no shortcut for it:
// the window's key table alone holds the keys.
QString MarkedForDrawing(const QString &caption, qsizetype letter);
