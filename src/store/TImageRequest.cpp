#include "TImageRequest.h"

namespace velmo::store {

QUrl TImageRequest::toUrl(const QUrl &BaseUrl) const
{
    // Both the base and the key come from the game server: the base may only name a web
    // server, and the key may only name a picture below the width's folder there.
    const QString scheme = BaseUrl.scheme().toLower();
    if (!BaseUrl.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https"))) {
        return {};
    }
    if (m_ImageKey.contains(QLatin1Char('/')) || m_ImageKey == QLatin1String(".") ||
        m_ImageKey == QLatin1String("..")) {
        return {};
    }
    QString text = BaseUrl.toString(QUrl::FullyEncoded);
    if (!text.endsWith(QLatin1Char('/'))) {
        text += QLatin1Char('/');
    }
    text += QString::number(m_Width) + QLatin1Char('/') + QString::fromLatin1(QUrl::toPercentEncoding(m_ImageKey));
    return QUrl(text, QUrl::StrictMode);
}

} // namespace velmo::store
