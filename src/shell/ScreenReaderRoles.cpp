#include "ScreenReaderRoles.h"

#include <QAccessibleWidget>

namespace {

QAccessibleInterface *ShellInterface(const QString &className, QObject *object)
{
    if (className == QLatin1String("RakatPanel"))
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Grouping);
    if (className == QLatin1String("PageStack"))
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Client);
    return nullptr;
}

void InstallShellInterfaces()
{
    static const bool installed = [] {
        QAccessible::installFactory(ShellInterface);
        return true;
    }();
    Q_UNUSED(installed);
}

} // namespace

RakatPanel::RakatPanel(QWidget *parent) : QFrame(parent) { InstallShellInterfaces(); }

PageStack::PageStack(QWidget *parent) : QStackedWidget(parent) { InstallShellInterfaces(); }
