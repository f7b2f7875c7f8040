#pragma once
#include <memory>
#include <QJsonDocument>
#include <QUrl>
#include "authentication/TCharacterListEntry.h"
#include "authentication/TLoginCredentials.h"
#include "authentication/TPlaySessionData.h"
#include "authentication/TSurveyInformation.h"
#include "authentication/TWorldListEntry.h"
#include "shared/TJsonDocumentUploaderBase.h"
namespace velmo::authentication {
class TAuthenticationJsonDocumentHelper;

/// Logs the account in at the login web service and keeps the characters, worlds, session
/// and survey of the last answer.
class TLoginRequestUploader : public shared::TJsonDocumentUploaderBase
{
    Q_OBJECT
public:
    /// The answer's error code that asks for a two-factor token.
    static constexpr int MissingTwoFactorTokenErrorCode = 6;

    TLoginRequestUploader(const QUrl &serviceUrl, QObject *parent,
                          std::shared_ptr<TAuthenticationJsonDocumentHelper> jsonHelper,
                          std::shared_ptr<shared::TJsonDocumentHttpPostSender> sender);

    /// Posts the credentials. An address that would carry them unencrypted over a network is
    /// refused: loginFailed follows without any request.
    virtual void uploadCredentials(const TLoginCredentials &credentials);
    virtual void clearTutorialFlag(const QString &characterName);
    /// Why the service address is not to be trusted, for the player: said instead of the https
    /// rule when the address is refused (the configuration it came from could not be read).
    void setAddressProblem(const QString &problem) { m_AddressProblem = problem; }

    TCharacterList getCharacterList() const { return m_CharacterList; }
    TWorldList getWorldList() const { return m_WorldList; }
    TPlaySessionData getPlaySessionData() const { return m_PlaySessionData; }
    TSurveyInformation getSurveyInformation() const { return m_SurveyInformation; }
    /// What the last loginFailed() said.
    QString getLoginErrorMessage() const { return m_LoginErrorMessage; }

Q_SIGNALS:
    void loginSuccessful(velmo::authentication::TCharacterList CharacterList, velmo::authentication::TWorldList Worlds,
                         velmo::authentication::TPlaySessionData PlaySessionData);
    void loginSuccessfulWithSurvey(velmo::authentication::TCharacterList CharacterList,
                                   velmo::authentication::TWorldList Worlds,
                                   velmo::authentication::TPlaySessionData PlaySessionData,
                                   velmo::authentication::TSurveyInformation SurveyInformation);
    void loginFailed(QString ErrorMessage);
    void loginFailedDueToMissingTwoFactorToken();

private Q_SLOTS:
    void onFinished(bool UploadSuccessful, const QJsonDocument &ReplyFromServerJD);

private:
    void failLogin(const QString &message);

    QUrl m_ServiceUrl;
    QString m_AddressProblem;
    std::shared_ptr<TAuthenticationJsonDocumentHelper> m_pJsonHelper;
    TCharacterList m_CharacterList;
    TWorldList m_WorldList;
    TPlaySessionData m_PlaySessionData;
    TSurveyInformation m_SurveyInformation;
    QString m_LoginErrorMessage;
};

} // namespace velmo::authentication
