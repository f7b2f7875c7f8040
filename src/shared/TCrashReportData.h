#pragma once
#include <map>
#include <memory>
#include <QByteArray>
#include <QMetaType>
#include <QString>
namespace velmo::shared {

/// The crash data of a dump, read back from its "<dump>.json".
class TCrashReportData
{
public:
    /// Every member of the JSON object as text (non-text members give empty text); bytes
    /// that are not a JSON object give no data.
    explicit TCrashReportData(const QByteArray &metadataFile);

    const std::map<QString, QString> &data() const { return m_Data; }
    /// Adds or replaces one entry, such as the user's comment before the report goes out.
    void setValue(const QString &key, const QString &value) { m_Data[key] = value; }
    /// The data as an indented JSON object, as the crash handler writes it.
    QByteArray toJson() const;

private:
    std::map<QString, QString> m_Data;
};

} // namespace velmo::shared

Q_DECLARE_METATYPE(std::shared_ptr<velmo::shared::TCrashReportData>)
