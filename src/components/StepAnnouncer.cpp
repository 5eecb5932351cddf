#include "StepAnnouncer.h"

#include "components/Accessibility.h"

#include <QAccessible>
#include <QApplication>
#include <QKeyEvent>

#include <utility>

namespace {

// A control the user reached with the keyboard, whose focus ring shows: it keeps the focus.
bool KeyboardHoldsFocus(const QWidget *window)
{
    const auto *control = dynamic_cast<const AccessibleControl *>(QApplication::focusWidget());
    return control && QApplication::focusWidget()->window() == window && control->showsFocusRing();
}

} // namespace

StepAnnouncer::StepAnnouncer(QWidget *panel, const QRect &place) : QListWidget(panel)
{
    setObjectName(QStringLiteral("lbAdimlar"));
    setAccessibleName(QStringLiteral("Adımlar"));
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
    // A screen reader drops what changes in a window that is not active (the guide while the
    // about window it opened closes): the words wait for the focus to come back.
    if (!window()->isActiveWindow()) {
        Waiting = text;
        setFocus(Qt::OtherFocusReason);
        return;
    }
    Waiting.clear();
    addItem(text);
    const int row = count() - 1;
    if (KeyboardHoldsFocus(window())) {
        setCurrentRow(row);
        QAccessibleEvent event(this, QAccessible::Focus);
        event.setChild(row);
        QAccessible::updateAccessibility(&event);
        return;
    }
    setFocus(Qt::OtherFocusReason);
    setCurrentRow(row);
}

void StepAnnouncer::Forget()
{
    clear();
    Waiting.clear();
}

void StepAnnouncer::focusInEvent(QFocusEvent *event)
{
    QListWidget::focusInEvent(event);
    if (!Waiting.isEmpty())
        Say(std::exchange(Waiting, QString()));
}

void StepAnnouncer::paintEvent(QPaintEvent *) {}

void StepAnnouncer::keyPressEvent(QKeyEvent *event) { event->ignore(); }
