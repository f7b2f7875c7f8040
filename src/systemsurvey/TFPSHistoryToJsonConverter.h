#pragma once
#include <QJsonDocument>
#include <QString>
namespace velmo::systemsurvey {
class TFPSHistory;

/// The FPS history as the receiving web service reads it.
class TFPSHistoryToJsonConverter
{
public:
    /// The client id is the machine's hardware id.
    TFPSHistoryToJsonConverter();
    explicit TFPSHistoryToJsonConverter(QString clientId);
    virtual ~TFPSHistoryToJsonConverter() = default;

    virtual QJsonDocument convert(const TFPSHistory &history, int rendererId) const;

private:
    QString m_ClientId;
};

} // namespace velmo::systemsurvey
