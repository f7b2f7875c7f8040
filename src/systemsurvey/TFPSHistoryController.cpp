/*
 * Passes the collected samples to the uploader and then empties the history, within one slot call.
 */
#include "TFPSHistoryController.h"
#include <QDebug>
#include "systemsurvey/TFPSHistory.h"
#include "systemsurvey/TFPSHistoryUploader.h"

namespace velmo::systemsurvey {

TFPSHistoryController::TFPSHistoryController(std::shared_ptr<TFPSHistoryUploader> uploader,
                                             std::shared_ptr<TFPSHistory> history, int rendererId, QObject *parent)
    : QObject(parent), m_pUploader(std::move(uploader)), m_pHistory(std::move(history)), m_RendererId(rendererId)
{
}

void TFPSHistoryController::uploadHistoryAndClearIt()
{
    if (m_pHistory->sampleCount() == 0) {
        return;
    }
    // A standard exception ends here, so the clear below still runs and samples do not pile up.
    try {
        m_pUploader->uploadFPSHistory(*m_pHistory, m_RendererId);
    } catch (const std::exception &error) {
        qWarning().noquote() << "Uploading the FPS history failed:" << error.what();
    }
    // The uploader converts the history during its call, so clearing it now does not change the
    // document.
    m_pHistory->clear();
}

} // namespace velmo::systemsurvey
