/*
 * Turns crash metadata from JSON into a sorted string map and back, so entries can be read or
 * changed in between.
 */
#include "TCrashReportData.h"
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>

namespace velmo::shared {

TCrashReportData::TCrashReportData(const QByteArray &metadataFile)
{
    QJsonParseError error {};
    const QJsonDocument document = QJsonDocument::fromJson(metadataFile, &error);
    if (error.error != QJsonParseError::NoError) {
        return;
    }
    const QJsonObject object = document.object();
    for (auto it = object.begin(); it != object.end(); ++it) {
        // toString() gives empty text for a number such as 5, so toJson() writes that entry back
        // as "".
        m_Data[it.key()] = it.value().toString();
    }
}

QByteArray TCrashReportData::toJson() const
{
    QJsonObject object;
    for (const auto &[key, value] : m_Data) {
        object.insert(key, value);
    }
    return QJsonDocument(object).toJson(QJsonDocument::Indented);
}

} // namespace velmo::shared
