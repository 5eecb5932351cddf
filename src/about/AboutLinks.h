#pragma once

#include <QString>
#include <QUrl>

#include <functional>

// The addresses behind the about window's two links, built from the addresses the links show.

// "mailto:" + address with the subject "From VELOR", fully encoded.
QUrl MailLink(const QString &address);

// "http://" + address; the address is written without a scheme.
QUrl WebLink(const QString &address);

// Hands an address to the desktop (mail program or browser). What the desktop answers is not
// examined by the windows. Tests put an opener of their own in place so that nothing is launched;
// an empty opener restores the desktop's.
using LinkOpener = std::function<bool(const QUrl &)>;
void SetLinkOpener(LinkOpener opener);
bool OpenLink(const QUrl &url);
