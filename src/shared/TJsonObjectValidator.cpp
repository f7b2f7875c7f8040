/*
 * Looks members up while remembering whether any lookup has failed.
 */
#include "TJsonObjectValidator.h"

namespace velmo::shared {

TJsonObjectValidator::TJsonObjectValidator(const QJsonObject &object, bool valid) : m_Object(object), m_Valid(valid) {}

TJsonValueValidator TJsonObjectValidator::operator[](const QString &key)
{
    const auto member = m_Object.constFind(key);
    const bool present = member != m_Object.constEnd();
    // After one missing member, even a present one is handed out with its real value but marked
    // invalid.
    m_Valid = m_Valid && present;
    return TJsonValueValidator(present ? member.value() : QJsonValue(), m_Valid);
}

} // namespace velmo::shared
