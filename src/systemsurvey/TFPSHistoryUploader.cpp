/*
 * Converts the history to JSON and hands it to the base class for posting to a fixed recipient.
 * The outcome comes back through the base's finished signal, which the constructor ties to the
 * logging handler.
 */
#include "TFPSHistoryUploader.h"
#include <QDebug>

namespace velmo::systemsurvey {

TFPSHistoryUploader::TFPSHistoryUploader(const QUrl &recipient,
                                         std::shared_ptr<shared::TJsonDocumentHttpPostSender> sender,
                                         TFPSHistoryToJsonConverter converter, QObject *parent)
    : TJsonDocumentUploaderBase(std::move(sender), parent), m_Recipient(recipient), m_Converter(std::move(converter))
{
    // Only the success flag is used; the response document is dropped. With this as context, the
    // connection ends with the uploader.
    connect(this, &TJsonDocumentUploaderBase::finished, this,
            [this](bool successful, const QJsonDocument &) { onUploadFinished(successful); });
}

void TFPSHistoryUploader::uploadFPSHistory(const TFPSHistory &history, int rendererId)
{
    // Returning before the conversion means no document is built while the upload is off.
    if (m_Recipient.isEmpty()) {
        return;
    }
    upload(m_Recipient, m_Converter.convert(history, rendererId));
}

void TFPSHistoryUploader::onUploadFinished(bool successful)
{
    if (!successful) {
        qWarning().noquote() << "Uploading the FPS history failed:" << getLastErrorMessage();
    }
}

} // namespace velmo::systemsurvey
