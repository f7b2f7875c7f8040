/*
 * Judges a login address by its scheme and host alone; port, path and query play no part.
 */
#include "LoginServiceUrl.h"
#include <QHostAddress>

namespace velmo::authentication {

bool isAllowedLoginServiceUrl(const QUrl &url)
{
    if (!url.isValid() || url.host().isEmpty()) {
        return false;
    }
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("https")) {
        return true;
    }
    if (scheme != QLatin1String("http")) {
        return false;
    }
    const QString host = url.host();
    // QHostAddress parses literal addresses and resolves no names, so another host name gives a
    // null address, which is not loopback.
    return host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0 || QHostAddress(host).isLoopback();
}

} // namespace velmo::authentication
