/*
 * Packs one progress text with the session id and the character name into a JSON object and hands
 * it to the base class for posting. The outcome comes back later through the finished signal. A
 * refused address and a failed post both end in the same error signal, the first while the caller
 * is still waiting, the second from onFinished.
 */
#include "TTutorialProgressUploader.h"
#include <QJsonObject>
#include "authentication/LoginServiceUrl.h"
#include "shared/TJsonDocumentHttpPostSender.h"
#include "tutorial/TutorialLogging.h"
#include "velmoshared/WebDocumentKeys.h"

namespace velmo::tutorial {

TTutorialProgressUploader::TTutorialProgressUploader(const QUrl &url, const QString &clientSessionId,
                                                     const QString &characterName, QObject *parent,
                                                     std::shared_ptr<shared::TJsonDocumentHttpPostSender> pSender)
    : TJsonDocumentUploaderBase(std::move(pSender), parent), m_Url(url), m_ClientSessionId(clientSessionId),
      m_CharacterName(characterName)
{
    // A failure of the post itself is heard of only through this signal, as uploadTutorialProgress
    // takes no result from upload.
    connect(this, &TJsonDocumentUploaderBase::finished, this, &TTutorialProgressUploader::onFinished);
}

void TTutorialProgressUploader::uploadTutorialProgress(const QString &progress)
{
    // The session key must not cross a network in clear.
    if (!authentication::isAllowedLoginServiceUrl(m_Url)) {
        qCWarning(lcTutorial) << "tutorial progress not sent: the progress service address" << m_Url.toDisplayString()
                              << "must use https";
        Q_EMIT onTutorialProgressError();
        return;
    }
    QJsonObject document;
    document.insert(shared::webkeys::ClientSessionId, m_ClientSessionId);
    document.insert(shared::webkeys::CharacterName, m_CharacterName);
    document.insert(shared::webkeys::Progress, progress);
    upload(m_Url, QJsonDocument(document));
}

void TTutorialProgressUploader::onFinished(bool UploadSuccessful, QJsonDocument)
{
    // Success passes silently, and the reply document is not looked at in either case.
    if (!UploadSuccessful) {
        qCWarning(lcTutorial) << "tutorial progress upload failed:" << getLastErrorMessage();
        Q_EMIT onTutorialProgressError();
    }
}

} // namespace velmo::tutorial
