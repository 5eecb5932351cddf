#pragma once

#include <QList>
#include <QStringList>

class QWidget;

// Checks how a shown, active window shows the keyboard's focus: it looks as it did before its
// focus was cleared while no key has moved the focus, also after left clicks on `clicks` (taken
// together, they must leave the window showing what it showed), and one Tab then changes its
// look. Lists what is wrong. With VELOR_SHOT_DIR set, the window after the Tab is saved there as
// focus-ring.png.
//
//   QCOMPARE(FocusLook::Problems(&window, {window.dileri, window.dGeri}), QStringList());
namespace FocusLook {
QStringList Problems(QWidget *window, const QList<QWidget *> &clicks);
}
