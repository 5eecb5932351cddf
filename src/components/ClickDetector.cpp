/*
 * Keeps one flag from press to release; a left release clears it wherever it lands, so one press
 * gives at most one click.
 */
#include "ClickDetector.h"

#include <QMouseEvent>

void ClickDetector::Press(const QMouseEvent &event)
{
    if (event.button() == Qt::LeftButton)
        Armed = true;
}

void ClickDetector::DoublePress()
{
    Armed = false;
}

bool ClickDetector::Release(const QMouseEvent &event, const QRect &area)
{
    if (event.button() != Qt::LeftButton)
        return false;
    const bool click = Armed && area.contains(event.position().toPoint());
    Armed = false;
    return click;
}
