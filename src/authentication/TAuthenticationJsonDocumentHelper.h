#pragma once
#include <QJsonDocument>
#include <QJsonObject>
#include "authentication/TCharacterListEntry.h"
#include "authentication/TLoginCredentials.h"
#include "authentication/TPlaySessionData.h"
#include "authentication/TSurveyInformation.h"
#include "authentication/TWorldListEntry.h"
namespace velmo::authentication {

/// Builds the login web service's request and reads its answer. Malformed entries of the
/// answer are skipped; missing parts read as empty.
class TAuthenticationJsonDocumentHelper
{
public:
    virtual ~TAuthenticationJsonDocumentHelper() = default;

    /// "token" only when a token is set.
    virtual QJsonDocument createLoginRequestDocument(const TLoginCredentials &credentials) const;
    /// False, leaving the entry in an undefined state, when a required member is missing or of
    /// the wrong type.
    virtual bool parseWorld(const QJsonObject &world, TWorldListEntry &entry) const;
    virtual bool parseCharacter(const QJsonObject &character, TCharacterListEntry &entry) const;
    /// Appends to both lists; a later world replaces an earlier one of the same id.
    virtual void parsePlayData(const QJsonObject &answer, TCharacterList &characters, TWorldList &worlds) const;
    virtual void parseSession(const QJsonObject &answer, TPlaySessionData &session) const;
    /// True when the answer invites to a survey; otherwise the survey is left as it was.
    virtual bool parseSurvey(const QJsonObject &answer, TSurveyInformation &survey) const;
};

} // namespace velmo::authentication
