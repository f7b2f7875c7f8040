/*
 * Implements the chainable checks, nearly all of them through hasType(), which can only lower the
 * flag. The checks return this same object, so their results add up in it, while operator[]
 * returns a separate validator whose later failures do not reach back to the parent.
 */
#include "TJsonValueValidator.h"
#include <QJsonArray>
#include <QJsonObject>
#include "shared/TJsonArrayValidator.h"

namespace velmo::shared {

TJsonValueValidator::TJsonValueValidator(const QJsonValue &value, bool valid) : m_Value(value), m_Valid(valid) {}

TJsonValueValidator &TJsonValueValidator::hasType(QJsonValue::Type type)
{
    m_Valid = m_Valid && m_Value.type() == type;
    return *this;
}

TJsonValueValidator &TJsonValueValidator::isBool()
{
    return hasType(QJsonValue::Bool);
}

TJsonValueValidator &TJsonValueValidator::isDouble()
{
    return hasType(QJsonValue::Double);
}

TJsonValueValidator &TJsonValueValidator::isString()
{
    return hasType(QJsonValue::String);
}

TJsonValueValidator &TJsonValueValidator::isObject()
{
    return hasType(QJsonValue::Object);
}

TJsonValueValidator &TJsonValueValidator::isInteger()
{
    isDouble();
    // The value is read only once it is known to be a number. 3.0 passes, while 3.5 becomes 3 in
    // the cast, compares unequal and fails.
    if (m_Valid) {
        const double number = m_Value.toDouble();
        // Range test first: converting an out-of-range double to int is undefined.
        m_Valid = number >= -2147483648.0 && number <= 2147483647.0 &&
                  number == static_cast<double>(static_cast<qint32>(number));
    }
    return *this;
}

TJsonValueValidator &TJsonValueValidator::isArray(QJsonValue::Type elementType)
{
    hasType(QJsonValue::Array);
    if (elementType != QJsonValue::Undefined && m_Valid) {
        // Only the first element is examined, so [1, "a"] passes a check for Double. An empty
        // array fails because first() then returns an invalid validator.
        m_Valid = TJsonArrayValidator(m_Value.toArray()).first().hasType(elementType).isValid();
    }
    return *this;
}

TJsonValueValidator TJsonValueValidator::operator[](const QString &key)
{
    // This narrows the parent as well: indexing a non-object leaves the parent invalid.
    isObject();
    if (!m_Valid) {
        return TJsonValueValidator(QJsonValue(QJsonValue::Undefined), false);
    }
    // A missing member reads as Null, which fails every later type check.
    const QJsonObject object = m_Value.toObject();
    const auto member = object.constFind(key);
    return TJsonValueValidator(member == object.constEnd() ? QJsonValue() : member.value(), true);
}

} // namespace velmo::shared
