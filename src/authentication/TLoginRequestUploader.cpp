/*
 * Sends the login credentials as JSON and sorts the answer into signals. uploadCredentials first
 * checks the address, then hands the document to the base class, whose finished signal brings the
 * reply to onFinished. That slot replaces the stored lists and session and reports success,
 * failure or a missing two-factor token. A refused address goes straight to failLogin and leaves
 * the stored answer as it was.
 */
#include "TLoginRequestUploader.h"
#include <QDebug>
#include <QJsonObject>
#include "authentication/LoginServiceUrl.h"
#include "authentication/TAuthenticationJsonDocumentHelper.h"

namespace velmo::authentication {

TLoginRequestUploader::TLoginRequestUploader(const QUrl &serviceUrl, QObject *parent,
                                             std::shared_ptr<TAuthenticationJsonDocumentHelper> jsonHelper,
                                             std::shared_ptr<shared::TJsonDocumentHttpPostSender> sender)
    : TJsonDocumentUploaderBase(std::move(sender), parent), m_ServiceUrl(serviceUrl),
      m_pJsonHelper(std::move(jsonHelper))
{
    // Queued connections made by signal name can carry these argument types only once they are
    // registered.
    qRegisterMetaType<TCharacterList>();
    qRegisterMetaType<TWorldList>();
    qRegisterMetaType<TPlaySessionData>();
    qRegisterMetaType<TSurveyInformation>();
    connect(this, &TJsonDocumentUploaderBase::finished, this, &TLoginRequestUploader::onFinished);
}

void TLoginRequestUploader::uploadCredentials(const TLoginCredentials &credentials)
{
    if (!isAllowedLoginServiceUrl(m_ServiceUrl)) {
        qWarning().noquote() << QStringLiteral("Refusing to send credentials to the login service address \"%1\": "
                                               "it must use https")
                                    .arg(m_ServiceUrl.toString(QUrl::RemoveUserInfo | QUrl::RemoveQuery));
        // Copied into the lambda below, which runs after this function has returned. With the
        // uploader as context object, the call is dropped if the uploader is destroyed first.
        const QString message =
            m_AddressProblem.isEmpty() ? QStringLiteral("The login service address must use https.") : m_AddressProblem;
        // Queued, as a real answer would be, so the caller has finished starting the login
        // before it hears of the failure.
        QMetaObject::invokeMethod(this, [this, message] { failLogin(message); }, Qt::QueuedConnection);
        return;
    }
    upload(m_ServiceUrl, m_pJsonHelper->createLoginRequestDocument(credentials));
}

void TLoginRequestUploader::clearTutorialFlag(const QString &characterName)
{
    // Every entry with the name is changed, none if the name is unknown; the next answer replaces
    // the list.
    for (TCharacterListEntry &entry : m_CharacterList) {
        if (entry.m_CharacterName == characterName) {
            entry.m_Tutorial = false;
        }
    }
}

void TLoginRequestUploader::failLogin(const QString &message)
{
    // Stored before the signal, so a slot that calls getLoginErrorMessage reads this failure's
    // text.
    m_LoginErrorMessage = message;
    Q_EMIT loginFailed(message);
}

void TLoginRequestUploader::onFinished(bool UploadSuccessful, const QJsonDocument &ReplyFromServerJD)
{
    try {
        // Emptied before the outcome is looked at, so after a failed login the getters do not
        // return the previous answer's characters, worlds or session.
        m_CharacterList.clear();
        m_WorldList.clear();
        m_PlaySessionData = TPlaySessionData();
        if (UploadSuccessful) {
            // A reply that is not a JSON object yields an empty one here, and the helper parses
            // that.
            const QJsonObject answer = ReplyFromServerJD.object();
            m_pJsonHelper->parsePlayData(answer, m_CharacterList, m_WorldList);
            m_pJsonHelper->parseSession(answer, m_PlaySessionData);
            if (m_pJsonHelper->parseSurvey(answer, m_SurveyInformation)) {
                Q_EMIT loginSuccessfulWithSurvey(m_CharacterList, m_WorldList, m_PlaySessionData, m_SurveyInformation);
            } else {
                Q_EMIT loginSuccessful(m_CharacterList, m_WorldList, m_PlaySessionData);
            }
        } else if (getLastErrorCode() == MissingTwoFactorTokenErrorCode) {
            Q_EMIT loginFailedDueToMissingTwoFactorToken();
        } else {
            qInfo().noquote() << "Login at the login service failed:" << getLastErrorMessage();
            failLogin(getLastErrorMessage());
        }
    } catch (const std::exception &error) {
        qWarning().noquote() << "Handling the login answer failed:" << error.what();
    }
}

} // namespace velmo::authentication
