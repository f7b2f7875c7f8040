#pragma once
#include <memory>
#include <QJsonDocument>
#include <QString>
#include <QUrl>
#include "shared/TJsonDocumentUploaderBase.h"
namespace velmo::shared {
class TJsonDocumentHttpPostSender;
}
namespace velmo::tutorial {

/// Posts each step the player reaches in the tutorial to the tutorial progress service, as
/// {"clientsessionid", "charactername", "progress"}. The client session id is the login's
/// session key: it goes only to an https address (or plain http on this machine's loopback),
/// and is never logged.
class TTutorialProgressUploader : public shared::TJsonDocumentUploaderBase
{
    Q_OBJECT
public:
    TTutorialProgressUploader(const QUrl &url, const QString &clientSessionId, const QString &characterName,
                              QObject *parent, std::shared_ptr<shared::TJsonDocumentHttpPostSender> pSender);

    /// Posts without waiting; a refused address reports the error at once.
    virtual void uploadTutorialProgress(const QString &progress);

Q_SIGNALS:
    /// A report did not reach the service, or the service refused it. Reports are not repeated.
    void onTutorialProgressError();

public Q_SLOTS:
    void onFinished(bool UploadSuccessful, QJsonDocument ReplyFromServerJD);

private:
    QUrl m_Url;
    QString m_ClientSessionId;
    QString m_CharacterName;
};

} // namespace velmo::tutorial
