/*
 * Reads required members of a hint object and turns a missing or unsuitable one into
 * std::invalid_argument. Each reader asks the validator for the member with the expected JSON type
 * and touches the value's content for its result only once it is known to be valid. Callers
 * therefore need no checks of their own.
 */
#include "SessiondumpHintJson.h"
#include <cmath>
#include <stdexcept>
#include "shared/TJsonObjectValidator.h"

namespace velmo::tutorial {

void throwInvalidHintObject()
{
    throw std::invalid_argument(InvalidHintObjectText);
}

qint64 requireWholeNumber(const QJsonObject &object, const QString &key, const char *errorText, qint64 minimum,
                          qint64 maximum)
{
    shared::TJsonObjectValidator validator(object);
    const shared::TJsonValueValidator value = validator[key].isDouble();
    const double number = value.getValue().toDouble();
    // Checked as a double first: converting one out of range to an integer is undefined.
    if (!value.isValid() || std::floor(number) != number || number < static_cast<double>(minimum) ||
        number > static_cast<double>(maximum)) {
        throw std::invalid_argument(errorText);
    }
    // The checks above make this cast exact: 3.0 becomes 3, while 2.5 was rejected because its
    // floor is 2.
    return static_cast<qint64>(number);
}

QString requireString(const QJsonObject &object, const QString &key)
{
    shared::TJsonObjectValidator validator(object);
    const shared::TJsonValueValidator value = validator[key].isString();
    if (!value.isValid()) {
        throwInvalidHintObject();
    }
    return value.getValue().toString();
}

QJsonObject requireObject(const QJsonObject &object, const QString &key, const char *errorText)
{
    shared::TJsonObjectValidator validator(object);
    const shared::TJsonValueValidator value = validator[key].isObject();
    if (!value.isValid()) {
        throw std::invalid_argument(errorText);
    }
    return value.getValue().toObject();
}

} // namespace velmo::tutorial
