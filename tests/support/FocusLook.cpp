/*
 * Compares grabs of one window taken in a fixed order: as activated, with the focus cleared, after
 * the clicks, after one Tab. The second grab is the reference for the other three, so it must come
 * before any click or key.
 */
#include "FocusLook.h"

#include <QDir>
#include <QImage>
#include <QTest>
#include <QWidget>

namespace FocusLook {

QStringList Problems(QWidget *window, const QList<QWidget *> &clicks)
{
    QStringList problems;
    const QImage activated = window->grab().toImage();
    if (QWidget *focused = window->focusWidget())
        focused->clearFocus();
    const QImage noFocus = window->grab().toImage();
    if (activated != noFocus)
        problems << QStringLiteral("the focus the window's activation gave shows");
    // A single grab follows the whole series, so a later click may undo what an earlier one
    // changed.
    for (QWidget *control : clicks)
        QTest::mouseClick(control, Qt::LeftButton);
    if (window->grab().toImage() != noFocus)
        problems << QStringLiteral("the clicks leave a mark");
    QTest::keyClick(window, Qt::Key_Tab);
    const QImage ring = window->grab().toImage();
    if (ring == noFocus)
        problems << QStringLiteral("a Tab shows no focus");
    const QString shots = qEnvironmentVariable("VELOR_SHOT_DIR");
    if (!shots.isEmpty() && !ring.save(QDir(shots).filePath(QStringLiteral("focus-ring.png"))))
        problems << QStringLiteral("the picture of the focus ring could not be saved");
    return problems;
}

} // namespace FocusLook
