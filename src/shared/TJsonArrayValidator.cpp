/*
 * Hands out element 0 together with the array's validity, testing for an empty array beforehand
 * because QJsonArray::first() needs an element.
 */
#include "TJsonArrayValidator.h"

namespace velmo::shared {

TJsonArrayValidator::TJsonArrayValidator(const QJsonArray &array, bool valid) : m_Array(array), m_Valid(valid) {}

TJsonValueValidator TJsonArrayValidator::first() const
{
    if (!m_Valid || m_Array.isEmpty()) {
        return TJsonValueValidator(QJsonValue(QJsonValue::Undefined), false);
    }
    return TJsonValueValidator(m_Array.first(), true);
}

} // namespace velmo::shared
