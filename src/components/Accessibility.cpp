/*
 * Connects the components to Qt's accessibility tree and decides when a control takes part in
 * keyboard use. Qt asks ComponentInterfaceFactory for an interface to an object; that interface
 * keeps only references and passes its questions on to the AccessibleControl half of the widget.
 * The role is the pivot: it settles whether the control acts, and so its focus policy, its press
 * action and its keys. Focus events maintain KeyboardFocus, on which both the ring and the
 * activation keys depend.
 */
#include "Accessibility.h"

#include "Frame.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QWidget>

namespace {

constexpr int FocusRingWidth = 2;

bool IsChoiceRole(QAccessible::Role role)
{
    return role == QAccessible::RadioButton || role == QAccessible::CheckBox;
}

// A component as Qt's accessibility machinery sees it: the component's role, its caption as
// the name unless one is set, the hint as the description (QAccessibleWidget's), and the press
// action of an acting control.
class ComponentInterface : public QAccessibleWidget {
public:
    ComponentInterface(QWidget *widget, AccessibleControl &control) : QAccessibleWidget(widget), Control(control) {}

    QAccessible::Role role() const override { return Control.AccessibleRole(); }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name) {
            const QString name = widget()->accessibleName();
            return name.isEmpty() ? Control.AccessibleCaption() : name;
        }
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        const QAccessible::Role r = role();
        if (IsChoiceRole(r)) {
            s.checkable = true;
            s.checked = Control.AccessibleChecked();
        }
        if (r == QAccessible::Link)
            s.linked = true;
        return s;
    }

    QStringList actionNames() const override
    {
        QStringList names = QAccessibleWidget::actionNames();
        // doAction tests these same conditions again, because the control may have been disabled
        // or turned static since a client fetched the list.
        if (Control.IsActing() && widget()->isEnabled())
            names.prepend(pressAction());
        return names;
    }

    void doAction(const QString &actionName) override
    {
        if (actionName == pressAction() && Control.IsActing() && widget()->isEnabled())
            Control.Activate();
        else
            QAccessibleWidget::doAction(actionName);
    }

private:
    AccessibleControl &Control;
};

QAccessibleInterface *ComponentInterfaceFactory(const QString &, QObject *object)
{
    if (!object || !object->isWidgetType())
        return nullptr;
    // The widget and AccessibleControl are sibling bases, so only a dynamic cast crosses from one
    // to the other. A plain widget gives null, which leaves it to Qt's other factories.
    auto *control = dynamic_cast<AccessibleControl *>(object);
    if (!control)
        return nullptr;
    return new ComponentInterface(static_cast<QWidget *>(object), *control);
}

bool IsActivationKey(const QKeyEvent &event)
{
    const int key = event.key();
    // The keypad's own Enter carries KeypadModifier, so that bit is masked out; Shift, Ctrl or Alt
    // held down still disqualifies the key.
    return (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter) &&
           (event.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

} // namespace

AccessibleControl::AccessibleControl(QWidget &self) : Self(self)
{
    // The initialiser of a function's static runs once, with the first control made, so the
    // factory is registered a single time however many controls follow.
    static const bool installed = [] {
        QAccessible::installFactory(ComponentInterfaceFactory);
        return true;
    }();
    Q_UNUSED(installed);
}

bool AccessibleControl::IsActingRole(QAccessible::Role role)
{
    switch (role) {
    case QAccessible::Button:
    case QAccessible::Link:
    case QAccessible::RadioButton:
    case QAccessible::CheckBox:
    case QAccessible::ButtonMenu:
    case QAccessible::ButtonDropDown:
        return true;
    default:
        return false;
    }
}

void AccessibleControl::SetAccessibleRole(QAccessible::Role role)
{
    Role = role;
    RefreshFocusPolicy();
}

QAccessible::Role AccessibleControl::AccessibleRole() const
{
    return Role ? *Role : DefaultAccessibleRole();
}

bool AccessibleControl::IsActing() const { return IsActingRole(AccessibleRole()); }

void AccessibleControl::SetAccessibleChecked(bool checked)
{
    if (checked == Checked)
        return;
    Checked = checked;
    // The value is stored before this test, so a control that becomes a choice later already
    // reports it; only the event is held back.
    if (!IsChoiceRole(AccessibleRole()))
        return;
    // In a state change event a set bit says which state changed, not its new value; the client
    // reads that back through state().
    QAccessible::State changed;
    changed.checked = true;
    QAccessibleStateChangeEvent event(&Self, changed);
    QAccessible::updateAccessibility(&event);
}

void AccessibleControl::RefreshFocusPolicy()
{
    const Qt::FocusPolicy policy = IsActing() ? Qt::TabFocus : Qt::NoFocus;
    if (Self.focusPolicy() == policy)
        return;
    // A new policy does not take away a focus already held, so a control that turns static has to
    // give it up here.
    if (policy == Qt::NoFocus && Self.hasFocus())
        Self.clearFocus();
    Self.setFocusPolicy(policy);
}

bool AccessibleControl::ShowsFocusRing() const { return KeyboardFocus && Self.hasFocus(); }

void AccessibleControl::NoteFocusIn(const QFocusEvent &event)
{
    switch (event.reason()) {
    case Qt::TabFocusReason:
    case Qt::BacktabFocusReason:
    case Qt::ShortcutFocusReason:
        KeyboardFocus = true;
        break;
    case Qt::ActiveWindowFocusReason:
        // The window came back: its focus is what it was when the window went.
        break;
    default:
        KeyboardFocus = false;
        break;
    }
    Self.update();
}

void AccessibleControl::NoteFocusOut(const QFocusEvent &event)
{
    if (event.reason() != Qt::ActiveWindowFocusReason && event.reason() != Qt::PopupFocusReason)
        KeyboardFocus = false;
    Self.update();
}

bool AccessibleControl::TakeActivationKey(QKeyEvent &event)
{
    if (!IsActivationKey(event) || !ShowsFocusRing() || !IsActing())
        return false;
    event.accept();
    // Repeats of a held key are taken too, so they do not reach the window, but only the first
    // press activates.
    if (!event.isAutoRepeat())
        Activate();
    return true;
}

bool AccessibleControl::TakeActivationKeyRelease(QKeyEvent &event) const
{
    // The same test as for the press, so while the ring still shows, the base widget gets no
    // release whose press it never saw.
    if (!IsActivationKey(event) || !ShowsFocusRing() || !IsActing())
        return false;
    event.accept();
    return true;
}

void AccessibleControl::PaintFocusRing(QPainter &painter, TColor colour) const
{
    if (ShowsFocusRing())
        FillFrame(painter, Self.rect(), FocusRingWidth, colour);
}

void AnnounceChange(QWidget *control)
{
    if (!control)
        return;
    QAccessibleEvent event(control, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
}

bool KeyboardFocusShownIn(const QWidget *window)
{
    QWidget *focus = QApplication::focusWidget();
    // With no focus widget the cast yields null, and the test below ends before focus is
    // dereferenced.
    const auto *control = dynamic_cast<const AccessibleControl *>(focus);
    return control && focus->window() == window && control->ShowsFocusRing();
}
