#include "AboutLinks.h"

#include <QDesktopServices>
#include <QUrlQuery>

namespace {
LinkOpener opener;
}

QUrl MailLink(const QString &address)
{
    QUrl url;
    url.setScheme(QStringLiteral("mailto"));
    url.setPath(address, QUrl::DecodedMode);
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("subject"), QStringLiteral("From VELOR"));
    url.setQuery(query);
    return url;
}

QUrl WebLink(const QString &address) { return QUrl(QStringLiteral("http://") + address, QUrl::TolerantMode); }

void SetLinkOpener(LinkOpener replacement) { opener = std::move(replacement); }

bool OpenLink(const QUrl &url) { return opener ? opener(url) : QDesktopServices::openUrl(url); }
