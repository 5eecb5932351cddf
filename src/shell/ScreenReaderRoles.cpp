#include "ScreenReaderRoles.h"

#include <QAccessibleWidget>

namespace {

// What shows only to the eye.
class ForTheEyeOnly : public QAccessibleWidget {
public:
    explicit ForTheEyeOnly(QWidget *widget) : QAccessibleWidget(widget, QAccessible::Graphic) {}

    QAccessible::State state() const override
    {
        QAccessible::State shown = QAccessibleWidget::state();
        shown.invisible = true;
        shown.focusable = false;
        return shown;
    }
};

QAccessibleInterface *ShellInterface(const QString &className, QObject *object)
{
    auto *widget = static_cast<QWidget *>(object);
    if (className == QLatin1String("RakatPanel"))
        return new QAccessibleWidget(widget, QAccessible::Grouping);
    if (className == QLatin1String("PageStack"))
        return new QAccessibleWidget(widget, QAccessible::Client);
    if (className == QLatin1String("ChoiceMark") || className == QLatin1String("OptionBox"))
        return new ForTheEyeOnly(widget);
    return nullptr;
}

void InstallShellInterfaces()
{
    static const bool installed = (QAccessible::installFactory(ShellInterface), true);
    Q_UNUSED(installed);
}

} // namespace

RakatPanel::RakatPanel(QWidget *parent) : QFrame(parent) { InstallShellInterfaces(); }

PageStack::PageStack(QWidget *parent) : QStackedWidget(parent) { InstallShellInterfaces(); }

ChoiceMark::ChoiceMark(const QString &caption, QWidget *parent) : QRadioButton(caption, parent)
{
    InstallShellInterfaces();
    setFocusPolicy(Qt::NoFocus);
}

OptionBox::OptionBox(const QString &caption, QWidget *parent) : QCheckBox(caption, parent)
{
    InstallShellInterfaces();
    setFocusPolicy(Qt::NoFocus);
}
