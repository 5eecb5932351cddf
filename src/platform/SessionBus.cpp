#include "SessionBus.h"

#include <QFile>
#include <QFileInfo>

namespace SessionBus {

QByteArray AddressFor(const QByteArray &current, const QString &runtimeBusSocket)
{
    if (!current.isEmpty())
        return current;
    if (!runtimeBusSocket.isEmpty())
        return "unix:path=" + QFile::encodeName(runtimeBusSocket);
    return "disabled:";
}

void KeepFromStarting()
{
    QString socket;
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && QFileInfo::exists(runtime + QStringLiteral("/bus")))
        socket = runtime + QStringLiteral("/bus");
    qputenv("DBUS_SESSION_BUS_ADDRESS", AddressFor(qgetenv("DBUS_SESSION_BUS_ADDRESS"), socket));
}

} // namespace SessionBus
