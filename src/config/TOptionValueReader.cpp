/*
 * Reads single JSON members into option values by testing the type first; a missing member is
 * undefined and so counts as a wrong type.
 */
#include "TOptionValueReader.h"
#include <algorithm>

namespace velmo::config {

void TOptionValueReader::keepBool(const QJsonObject &object, const QString &key, bool &value)
{
    const QJsonValue member = object.value(key);
    if (member.isBool()) {
        value = member.toBool();
    }
}

void TOptionValueReader::keepString(const QJsonObject &object, const QString &key, QString &value)
{
    const QJsonValue member = object.value(key);
    if (member.isString()) {
        value = member.toString();
    }
}

bool TOptionValueReader::keepInt(const QJsonObject &object, const QString &key, int &value)
{
    const QJsonValue member = object.value(key);
    if (!member.isDouble()) {
        return false;
    }
    value = member.toInt();
    return true;
}

bool TOptionValueReader::freshBool(const QJsonObject &object, const QString &key, bool fallback)
{
    return object.value(key).toBool(fallback);
}

int TOptionValueReader::freshInt(const QJsonObject &object, const QString &key, int fallback, int minimum, int maximum)
{
    const QJsonValue member = object.value(key);
    // The fallback serves only a member that is no number, while 1.5 is a number that toInt turns
    // into 0. Fallback and number are both clamped, and `minimum` must not exceed `maximum`, as
    // std::clamp is undefined then.
    return std::clamp(member.isDouble() ? member.toInt() : fallback, minimum, maximum);
}

} // namespace velmo::config
