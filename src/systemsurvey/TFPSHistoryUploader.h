#pragma once
#include <memory>
#include <QUrl>
#include "shared/TJsonDocumentUploaderBase.h"
#include "systemsurvey/TFPSHistoryToJsonConverter.h"
namespace velmo::systemsurvey {
class TFPSHistory;

/// Posts the FPS history to its receiver. Failures are logged; nothing is retried.
class TFPSHistoryUploader : public shared::TJsonDocumentUploaderBase
{
    Q_OBJECT
public:
    /// An empty recipient switches the upload off.
    TFPSHistoryUploader(const QUrl &recipient, std::shared_ptr<shared::TJsonDocumentHttpPostSender> sender,
                        TFPSHistoryToJsonConverter converter = TFPSHistoryToJsonConverter(), QObject *parent = nullptr);

    virtual void uploadFPSHistory(const TFPSHistory &history, int rendererId);

private:
    void onUploadFinished(bool successful);

    QUrl m_Recipient;
    TFPSHistoryToJsonConverter m_Converter;
};

} // namespace velmo::systemsurvey
