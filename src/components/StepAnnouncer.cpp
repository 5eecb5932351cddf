#include "StepAnnouncer.h"

#include "components/Accessibility.h"

#include <QAccessible>
#include <QKeyEvent>

StepAnnouncer::StepAnnouncer(QWidget *panel, const QRect &place, QString name) : QListWidget(panel), Name(std::move(name))
{
    setObjectName(QStringLiteral("lbAdimlar"));
    setAccessibleName(Name);
    setGeometry(place);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setAutoFillBackground(false);
    viewport()->setAutoFillBackground(false);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::TabFocus);
    // Beneath the instruction and everything else of the panel.
    lower();
}

void StepAnnouncer::Say(const QString &text)
{
    if (text.isEmpty())
        return;
    addItem(text);
    const int row = count() - 1;
    // A screen reader drops what changes in a window that is not active (the guide while the
    // about window it opened closes) and, when the window comes back, reads the object with the
    // focus by its name: the list is named by these words until the focus leaves it.
    if (!window()->isActiveWindow()) {
        setAccessibleName(text);
        setFocus(Qt::OtherFocusReason);
        setCurrentRow(row);
        return;
    }
    setAccessibleName(Name);
    if (KeyboardFocusShownIn(window())) {
        setCurrentRow(row);
        QAccessibleEvent event(this, QAccessible::Focus);
        event.setChild(row);
        QAccessible::updateAccessibility(&event);
        return;
    }
    setFocus(Qt::OtherFocusReason);
    setCurrentRow(row);
}

void StepAnnouncer::Forget() { clear(); }

void StepAnnouncer::focusOutEvent(QFocusEvent *event)
{
    QListWidget::focusOutEvent(event);
    setAccessibleName(Name);
}

void StepAnnouncer::paintEvent(QPaintEvent *) {}

void StepAnnouncer::keyPressEvent(QKeyEvent *event) { event->ignore(); }
