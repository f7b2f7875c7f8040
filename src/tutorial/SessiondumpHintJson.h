#pragma once
#include <limits>
#include <QJsonObject>
#include <QString>
#include <QtGlobal>
namespace velmo::tutorial {

/// The errors with which a hints document is rejected; the spelling is the program's own.
inline constexpr const char *InvalidHintsDocumentText = "Invalid sessiondump hints json document";
inline constexpr const char *InvalidHintsTimestampText = "Invalid timeststamp in sessiondump hints json document";
inline constexpr const char *InvalidHintObjectText = "Invalid sessiondump hint json object";

[[noreturn]] void throwInvalidHintObject();

/// The member as a JSON number without fraction from `minimum` to `maximum`; anything else
/// raises std::invalid_argument with `errorText`.
qint64 requireWholeNumber(const QJsonObject &object, const QString &key, const char *errorText,
                          qint64 minimum = std::numeric_limits<qint32>::min(),
                          qint64 maximum = std::numeric_limits<qint32>::max());
/// The member as a string; else the invalid-hint error.
QString requireString(const QJsonObject &object, const QString &key);
/// The member as an object; else std::invalid_argument with `errorText`.
QJsonObject requireObject(const QJsonObject &object, const QString &key, const char *errorText);

} // namespace velmo::tutorial
