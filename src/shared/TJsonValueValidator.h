#pragma once
#include <QJsonValue>
#include <QString>
namespace velmo::shared {

/// Fluent type checks over one JSON value. Every check narrows a validity flag that, once
/// false, stays false, so a reader can chain all its checks and test the flag once.
/// Nothing here throws or logs.
class TJsonValueValidator
{
public:
    TJsonValueValidator(const QJsonValue &value, bool valid);
    TJsonValueValidator(const TJsonValueValidator &other) = default;
    TJsonValueValidator &operator=(const TJsonValueValidator &other) = default;
    virtual ~TJsonValueValidator() = default;

    TJsonValueValidator &hasType(QJsonValue::Type type);
    TJsonValueValidator &isBool();
    /// Every JSON number is a double.
    TJsonValueValidator &isDouble();
    TJsonValueValidator &isString();
    TJsonValueValidator &isObject();
    /// A number that survives the round trip through a 32-bit signed integer.
    TJsonValueValidator &isInteger();
    /// An array whose first element has `elementType`; Undefined skips the element check.
    /// An empty array fails an element check.
    TJsonValueValidator &isArray(QJsonValue::Type elementType = QJsonValue::Undefined);
    /// Makes this validator check for an object, then gives the member's validator. A missing
    /// member reads as Null; a non-object gives an invalid validator of Undefined.
    TJsonValueValidator operator[](const QString &key);

    bool isValid() const { return m_Valid; }
    const QJsonValue &getValue() const { return m_Value; }

private:
    QJsonValue m_Value;
    bool m_Valid;
};

} // namespace velmo::shared
