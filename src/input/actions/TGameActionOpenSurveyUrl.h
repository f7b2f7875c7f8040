#pragma once
#include <QString>
#include "input/actions/EGameActionType.h"
#include "input/actions/TGameActionSimple.h"
namespace velmo::input {

/// Opens the page of one survey for the player who was invited with the token.
class TGameActionOpenSurveyUrl : public TGameActionSimple
{
public:
    TGameActionOpenSurveyUrl(quint32 surveyId, const QString &token)
        : TGameActionSimple(GameActionTypeOpenSurveyUrl), m_SurveyId(surveyId), m_Token(token)
    {
    }
    quint32 getSurveyId() const { return m_SurveyId; }
    QString getToken() const { return m_Token; }

private:
    quint32 m_SurveyId;
    QString m_Token;
};

} // namespace velmo::input
