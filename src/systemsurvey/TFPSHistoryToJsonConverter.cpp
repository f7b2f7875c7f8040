#include "TFPSHistoryToJsonConverter.h"
#include <QJsonArray>
#include <QJsonObject>
#include "shared/TimeTexts.h"
#include "velmoshared/HardwareIdentity.h"
#include "systemsurvey/TFPSHistory.h"

namespace velmo::systemsurvey {
namespace {

/// Rounds half up; rates are never negative.
int roundedFps(double fps)
{
    return static_cast<int>(fps + 0.5);
}

} // namespace

TFPSHistoryToJsonConverter::TFPSHistoryToJsonConverter() : TFPSHistoryToJsonConverter(shared::hardwareId()) {}

TFPSHistoryToJsonConverter::TFPSHistoryToJsonConverter(QString clientId) : m_ClientId(std::move(clientId)) {}

QJsonDocument TFPSHistoryToJsonConverter::convert(const TFPSHistory &history, int rendererId) const
{
    QJsonArray samples;
    for (const TFPSSample &sample : history.samples()) {
        samples.append(QJsonObject{
            {QStringLiteral("maxFPS"), roundedFps(sample.m_MaximumFps)},
            {QStringLiteral("minFPS"), roundedFps(sample.m_MinimumFps)},
            {QStringLiteral("averageFPS"), roundedFps(sample.m_AverageFps)},
            {QStringLiteral("timeStamp"), shared::formatDateTimeWithMilliseconds(sample.m_TimeStamp)},
        });
    }
    return QJsonDocument(QJsonObject{
        {QStringLiteral("dataType"), 1},
        {QStringLiteral("clientID"), m_ClientId},
        {QStringLiteral("FPSHistory"), samples},
        {QStringLiteral("renderer"), rendererId},
    });
}

} // namespace velmo::systemsurvey
