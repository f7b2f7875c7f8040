#pragma once
#include <QJsonObject>
#include <QString>
#include "shared/TJsonValueValidator.h"
namespace velmo::shared {

/// Validity-carrying view of a JSON object: asking for a member that is missing invalidates
/// the object validator for good, so a reader asks for every required member and then tests
/// isValid() once. Ask QJsonObject::contains first for members that are optional.
class TJsonObjectValidator
{
public:
    explicit TJsonObjectValidator(const QJsonObject &object, bool valid = true);
    TJsonObjectValidator(const TJsonObjectValidator &other) = default;
    TJsonObjectValidator &operator=(const TJsonObjectValidator &other) = default;
    virtual ~TJsonObjectValidator() = default;

    /// The member's validator (Null when missing) carrying this validator's new validity.
    TJsonValueValidator operator[](const QString &key);

    bool isValid() const { return m_Valid; }
    const QJsonObject &getObject() const { return m_Object; }

private:
    QJsonObject m_Object;
    bool m_Valid;
};

} // namespace velmo::shared
