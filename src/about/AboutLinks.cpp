/*
 * Builds the link addresses and opens them through one replaceable function.
 */
#include "AboutLinks.h"

#include <QDesktopServices>
#include <QUrlQuery>

namespace {
// Shared by the whole process, so a replacement stays until the next SetLinkOpener.
LinkOpener Opener;
}

QUrl MailLink(const QString &address)
{
    QUrl url;
    url.setScheme(QStringLiteral("mailto"));
    // DecodedMode takes the address literally: a percent sign is not read as an escape.
    url.setPath(address, QUrl::DecodedMode);
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("subject"), QStringLiteral("From VELOR"));
    url.setQuery(query);
    return url;
}

QUrl WebLink(const QString &address) { return QUrl(QStringLiteral("http://") + address, QUrl::TolerantMode); }

void SetLinkOpener(LinkOpener replacement) { Opener = std::move(replacement); }

bool OpenLink(const QUrl &url) { return Opener ? Opener(url) : QDesktopServices::openUrl(url); }
