/*
 * Builds the JSON document of an upload: one object per sample in the history's order, wrapped
 * together with the client id and the renderer. Rates go out as whole numbers and times as text.
 */
#include "TFPSHistoryToJsonConverter.h"
#include <QJsonArray>
#include <QJsonObject>
#include "shared/TimeTexts.h"
#include "velmoshared/HardwareIdentity.h"
#include "velmoshared/WebDocumentKeys.h"
#include "systemsurvey/TFPSHistory.h"

namespace velmo::systemsurvey {
namespace {

namespace keys = shared::webkeys;

/// Rounds half up; rates are never negative.
int roundedFps(double fps)
{
    // The cast cuts the fraction off: 59.6 becomes 60.1 and then 60, while 59.4 becomes 59.9 and
    // then 59. The tiny maximum of a period with fewer than two frames becomes 0.
    return static_cast<int>(fps + 0.5);
}

} // namespace

// The hardware id is fetched once, at construction, and reused for each document.
TFPSHistoryToJsonConverter::TFPSHistoryToJsonConverter() : TFPSHistoryToJsonConverter(shared::hardwareId()) {}

TFPSHistoryToJsonConverter::TFPSHistoryToJsonConverter(QString clientId) : m_ClientId(std::move(clientId)) {}

QJsonDocument TFPSHistoryToJsonConverter::convert(const TFPSHistory &history, int rendererId) const
{
    QJsonArray samples;
    for (const TFPSSample &sample : history.samples()) {
        samples.append(QJsonObject{
            {keys::MaxFPS, roundedFps(sample.m_MaximumFps)},
            {keys::MinFPS, roundedFps(sample.m_MinimumFps)},
            {keys::AverageFPS, roundedFps(sample.m_AverageFps)},
            {keys::TimeStamp, shared::formatDateTimeWithMilliseconds(sample.m_TimeStamp)},
        });
    }
    return QJsonDocument(QJsonObject{
        {keys::DataType, 1},
        {keys::ClientID, m_ClientId},
        {keys::FPSHistory, samples},
        {keys::Renderer, rendererId},
    });
}

} // namespace velmo::systemsurvey
