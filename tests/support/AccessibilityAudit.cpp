/*
 * Walks the accessibility tree of a window and collects a line of text for each fault found in
 * what a screen reader would be told. Problems starts the walk at the window's own interface, and
 * Check tests one element, then calls itself on the children, appending to one shared list. The
 * small predicates sort roles and judge names, visibility and actions, while Describe builds the
 * words that open each report. Nothing is kept between calls.
 */
#include "AccessibilityAudit.h"

#include "components/Accessibility.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QMetaEnum>
#include <QWidget>

using namespace Qt::StringLiterals;

namespace AccessibilityAudit {
namespace {

bool IsClickableRole(QAccessible::Role role) { return AccessibleControl::IsActingRole(role); }

bool IsStaticRole(QAccessible::Role role)
{
    return role == QAccessible::StaticText || role == QAccessible::Heading || role == QAccessible::Graphic;
}

// Roles that only hold or frame other controls: a screen reader passes over them unnamed.
bool IsContainerRole(QAccessible::Role role)
{
    switch (role) {
    case QAccessible::Client:
    case QAccessible::Pane:
    case QAccessible::Grouping:
    case QAccessible::Border:
    case QAccessible::Separator:
    case QAccessible::Whitespace:
    case QAccessible::LayeredPane:
    case QAccessible::ScrollBar:
    case QAccessible::Splitter:
        return true;
    // A role not listed here must have a useful name, or Check reports it.
    default:
        return false;
    }
}

// Counts letters only, so "OK" passes, while "12", "+" and "A1" (one letter) fail, as does an
// empty name.
bool IsUsefulName(const QString &name)
{
    int letters = 0;
    for (const QChar c : name)
        letters += c.isLetter() ? 1 : 0;
    return letters >= 2;
}

QString RoleName(QAccessible::Role role)
{
    const char *key = QMetaEnum::fromType<QAccessible::Role>().valueToKey(role);
    // valueToKey gives null for a value the enum has no key for; the number is shown then.
    return key ? QString::fromLatin1(key) : QString::number(int(role));
}

QString Describe(QAccessibleInterface *face)
{
    QString who = RoleName(face->role());
    const QObject *object = face->object();
    if (object && !object->objectName().isEmpty())
        who += u" '"_s + object->objectName() + u'\'';
    else if (object)
        who += u" ("_s + QString::fromLatin1(object->metaObject()->className()) + u')';
    const QString name = face->text(QAccessible::Name);
    const auto *widget = qobject_cast<const QWidget *>(object);
    if (!name.isEmpty() && !(widget && widget->isWindow()))
        who += u" \""_s + name + u'"';
    return who;
}

// Whether the user can see any of the widget: it is shown, and some of it lies inside every
// ancestor up to the window.
bool IsOnScreen(const QWidget *widget, const QWidget *window)
{
    // Also false when an ancestor is hidden, so the loop below only has to deal with clipping.
    if (!widget->isVisible())
        return false;
    QRect area = widget->rect();
    for (const QWidget *w = widget; w && w != window; w = w->parentWidget()) {
        // Moves the area from the widget's coordinates into its parent's before clipping. A 100x30
        // button at (0, 190) in a parent 200 high keeps 10 rows; at (0, 200) nothing is left and
        // it counts as off screen.
        area.translate(w->pos());
        if (const QWidget *parent = w->parentWidget())
            area &= parent->rect();
        if (area.isEmpty())
            return false;
    }
    return true;
}

bool HasPressAction(QAccessibleInterface *face)
{
    const QAccessibleActionInterface *actions = face->actionInterface();
    if (!actions)
        return false;
    const QStringList names = actions->actionNames();
    return names.contains(QAccessibleActionInterface::pressAction()) ||
           names.contains(QAccessibleActionInterface::toggleAction());
}

void Check(QAccessibleInterface *face, QWidget *window, QStringList &problems)
{
    // Returning here skips the whole subtree of an invisible element, and also covers a null child
    // from the loop below.
    if (!face || face->state().invisible)
        return;
    const QAccessible::Role role = face->role();
    // Null when the element is not backed by a widget; the position and focus tests are then
    // skipped.
    auto *widget = qobject_cast<QWidget *>(face->object());
    const QString who = Describe(face);

    if (widget && widget != window && !IsOnScreen(widget, window))
        problems << who + u": hidden from view but exposed"_s;
    // A window is named by its title, which the task bar and Alt+Tab show too.
    if (widget == window ? !IsUsefulName(window->windowTitle())
                         : !IsContainerRole(role) && !IsUsefulName(face->text(QAccessible::Name)))
        problems << who + u": no useful name"_s;
    if (IsClickableRole(role) && !HasPressAction(face))
        problems << who + u": clickable but without a press action"_s;
    // Tests the Tab bit alone, so StrongFocus is reported and ClickFocus is not.
    if (widget && IsStaticRole(role) && (widget->focusPolicy() & Qt::TabFocus))
        problems << who + u": static but in the Tab order"_s;
    if (const auto *control = dynamic_cast<const AccessibleControl *>(face->object())) {
        if (IsClickableRole(role) && !control->IsClickHandled())
            problems << who + u": announced as clickable but its click does nothing"_s;
        if (!IsClickableRole(role) && control->IsClickHandled())
            problems << who + u": answers clicks but is announced as static"_s;
    }
    for (int i = 0; i < face->childCount(); ++i)
        Check(face->child(i), window, problems);
}

} // namespace

QStringList Problems(QWidget *window)
{
    QStringList problems;
    Check(QAccessible::queryAccessibleInterface(window), window, problems);
    return problems;
}

} // namespace AccessibilityAudit
