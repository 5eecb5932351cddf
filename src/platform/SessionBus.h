#pragma once

#include <QByteArray>
#include <QString>

// The program needs no session message bus. Where none is running, the bus library would start
// one of its own on first use (the toolkit's accessibility looks for one at start) and write
// its files into the user's home folder; this keeps it from doing so.
namespace SessionBus {

// The bus address to use: the one set, else the user's bus socket in the runtime folder when it
// exists (`runtimeBusSocket`, empty when it does not), else an address that no bus is started for.
QByteArray AddressFor(const QByteArray &current, const QString &runtimeBusSocket);

// Sets DBUS_SESSION_BUS_ADDRESS to AddressFor the environment. Runs before the application
// object is made.
void KeepFromStarting();

} // namespace SessionBus
