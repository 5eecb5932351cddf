#pragma once

#include "platform/TColor.h"

#include <QAccessible>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMetaMethod>
#include <QString>

#include <optional>

class QPainter;
class QWidget;

// The accessible side of a component: the role a screen reader announces, whether the control
// acts (a button, link or choice: in the Tab order, with a press action, clicked by Space and
// Enter) or only shows (a strip, caption or picture: no focus, no action), and the focus ring
// that shows where the keyboard is.
//
// Until a role is set the component chooses one: an acting role while something handles its
// click, a static one otherwise. Qt's accessibility machinery reads the control through the
// interface this file registers for every component.
//
//   picture->SetAccessibleRole(QAccessible::RadioButton);
//   picture->setAccessibleName(u"Erkek"_s);
//   picture->SetAccessibleChecked(true);
class AccessibleControl {
public:
    virtual ~AccessibleControl() = default;
    AccessibleControl(const AccessibleControl &) = delete;
    AccessibleControl &operator=(const AccessibleControl &) = delete;

    // QAccessible::StaticText, Heading, Graphic (and other non-acting roles) make the control
    // a static one; Button, Link, RadioButton and CheckBox an acting one.
    void SetAccessibleRole(QAccessible::Role role);
    QAccessible::Role AccessibleRole() const;
    bool IsActing() const;

    // The checked state of a choice (RadioButton, CheckBox) that the control does not keep
    // itself. False.
    virtual bool AccessibleChecked() const { return Checked; }
    void SetAccessibleChecked(bool checked);

    // The caption a screen reader reads when no accessible name is set, its ends trimmed.
    virtual QString AccessibleCaption() const = 0;
    // Whether anything handles the control's click.
    virtual bool IsClickHandled() const = 0;
    // The press action: what a click does, as the keyboard does it.
    virtual void Activate() = 0;

    // Whether the control shows its focus ring now: it has the focus, and the focus came from
    // the keyboard.
    bool ShowsFocusRing() const;

    static bool IsActingRole(QAccessible::Role role);

protected:
    explicit AccessibleControl(QWidget &self);

    virtual QAccessible::Role DefaultAccessibleRole() const = 0;
    // Call after whatever decides the default role changed: the focus policy follows the role.
    void RefreshFocusPolicy();

    void NoteFocusIn(const QFocusEvent &event);
    void NoteFocusOut(const QFocusEvent &event);
    // Space, Enter and Return activate a control that shows its focus ring; true when the key
    // was taken. Without the ring the key goes on to the window, whose keys mouse users rely on.
    bool TakeActivationKey(QKeyEvent &event);
    bool TakeActivationKeyRelease(QKeyEvent &event) const;
    // The 2-pixel ring inside the control's edge, in the given colour, while ShowsFocusRing().
    void PaintFocusRing(QPainter &painter, TColor colour) const;

private:
    QWidget &Self;
    std::optional<QAccessible::Role> Role;
    bool Checked = false;
    // The last focus came from the keyboard; kept while the window is inactive, so that the
    // ring comes back when the window does.
    bool KeyboardFocus = false;
};

// A component: the widget Base (QWidget, QLabel, QAbstractButton) with its accessible side wired
// to the widget's focus and keys. The component sets its focus policy (RefreshFocusPolicy) in its
// own constructor, once its default role can be asked.
//
//   class Shape : public AccessibleWidget<QWidget> { ... };
template <typename Base>
class AccessibleWidget : public Base, public AccessibleControl {
public:
    explicit AccessibleWidget(QWidget *parent) : Base(parent), AccessibleControl(static_cast<QWidget &>(*this)) {}

protected:
    void focusInEvent(QFocusEvent *event) override
    {
        NoteFocusIn(*event);
        Base::focusInEvent(event);
    }

    void focusOutEvent(QFocusEvent *event) override
    {
        NoteFocusOut(*event);
        Base::focusOutEvent(event);
    }

    void keyPressEvent(QKeyEvent *event) override
    {
        if (!TakeActivationKey(*event))
            Base::keyPressEvent(event);
    }

    void keyReleaseEvent(QKeyEvent *event) override
    {
        if (!TakeActivationKeyRelease(*event))
            Base::keyReleaseEvent(event);
    }
};

// A component whose click is its own signal clicked() (Self's, as in class PictureBox :
// public ClickableWidget<QWidget, PictureBox>): it acts while something handles that signal,
// and the press action emits it.
template <typename Base, typename Self>
class ClickableWidget : public AccessibleWidget<Base> {
public:
    using AccessibleWidget<Base>::AccessibleWidget;

    bool IsClickHandled() const override { return ClickHandled; }

    void Activate() override
    {
        if (this->isEnabled())
            emit static_cast<Self *>(this)->Clicked();
    }

protected:
    // Connecting or disconnecting a handler can change the default role, and with it the focus.
    // Qt may call these two with its connection lock held (a receiver being destroyed, for one),
    // where asking about connections would block for ever: a new handler is known from the
    // signal itself, and after a disconnection the handlers are counted once the event loop is
    // back.
    void connectNotify(const QMetaMethod &signal) override
    {
        Base::connectNotify(signal);
        if (ClickHandled || signal != ClickedSignal())
            return;
        ClickHandled = true;
        this->RefreshFocusPolicy();
    }

    void disconnectNotify(const QMetaMethod &signal) override
    {
        Base::disconnectNotify(signal);
        // An invalid signal: everything was disconnected at once.
        if (!ClickHandled || RecountPending || (signal.isValid() && signal != ClickedSignal()))
            return;
        RecountPending = true;
        QMetaObject::invokeMethod(this, [this] { RecountClickHandlers(); }, Qt::QueuedConnection);
    }

private:
    static QMetaMethod ClickedSignal() { return QMetaMethod::fromSignal(&Self::Clicked); }

    void RecountClickHandlers()
    {
        RecountPending = false;
        ClickHandled = this->isSignalConnected(ClickedSignal());
        this->RefreshFocusPolicy();
    }

    bool ClickHandled = false;
    bool RecountPending = false;
};

// Tells a screen reader that the control's caption changed, so that it speaks the new one.
void AnnounceChange(QWidget *control);

// Whether the keyboard's focus, in `window`, is on a control that shows its focus ring: the user
// moved it there with the keyboard, so the control keeps the focus and its Space and Enter.
bool KeyboardFocusShownIn(const QWidget *window);
