#pragma once

#include <QString>
#include <QStringList>

// The texts of the program's content, ":/content/NAME.txt". Each file line is one memo line and
// the final newline ends the last line without starting a new one. A missing text is empty.
QString ContentText(const QString &name);

// The lines of a content text, padded with empty lines to at least minimumCount, so that a
// short or missing file never leaves a numbered line out of reach.
QStringList ContentLines(const QString &name, int minimumCount);
