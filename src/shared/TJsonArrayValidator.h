#pragma once
#include <QJsonArray>
#include "shared/TJsonValueValidator.h"
namespace velmo::shared {

/// Validity-carrying view of a JSON array (see TJsonValueValidator).
class TJsonArrayValidator
{
public:
    explicit TJsonArrayValidator(const QJsonArray &array, bool valid = true);
    TJsonArrayValidator(const TJsonArrayValidator &other) = default;
    TJsonArrayValidator &operator=(const TJsonArrayValidator &other) = default;
    virtual ~TJsonArrayValidator() = default;

    /// Element 0; an invalid validator of Undefined when this is invalid or the array empty.
    TJsonValueValidator first() const;

    bool isValid() const { return m_Valid; }
    const QJsonArray &getArray() const { return m_Array; }

private:
    QJsonArray m_Array;
    bool m_Valid;
};

} // namespace velmo::shared
