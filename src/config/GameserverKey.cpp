/*
 * Checks the text before decoding it, because QByteArray::fromHex skips invalid characters instead
 * of failing.
 */
#include "GameserverKey.h"
#include <QRegularExpression>

namespace velmo::config {

QByteArray parseRsaModulusHex(const QString &hexDigits)
{
    static const QRegularExpression s_Pattern(QStringLiteral("^[0-9A-Fa-f]{256}$"));
    if (!s_Pattern.match(hexDigits).hasMatch()) {
        return {};
    }
    return QByteArray::fromHex(hexDigits.toLatin1());
}

} // namespace velmo::config
