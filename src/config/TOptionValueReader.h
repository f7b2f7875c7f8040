#pragma once
#include <QJsonObject>
#include <QString>
namespace velmo::config {

/// The two reading styles of the option groups. Keep-current readers change a value only when
/// the member has the right JSON type; fresh-record readers always produce a value, falling
/// back to the group's own default. A wrong JSON type is never an error.
class TOptionValueReader
{
public:
    static void keepBool(const QJsonObject &object, const QString &key, bool &value);
    static void keepString(const QJsonObject &object, const QString &key, QString &value);
    /// The member read with QJsonValue::toInt (0 for a number that is no whole 32-bit value);
    /// false, leaving `value` alone, when it is not a number.
    static bool keepInt(const QJsonObject &object, const QString &key, int &value);

    static bool freshBool(const QJsonObject &object, const QString &key, bool fallback);
    /// The number, or `fallback` when the member is no number, clamped into [minimum, maximum].
    static int freshInt(const QJsonObject &object, const QString &key, int fallback, int minimum, int maximum);
};

} // namespace velmo::config
