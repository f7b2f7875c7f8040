#pragma once
#include <QString>
#include <QtGlobal>
#include "input/EGameActionType.h"
#include "input/TGameActionSimple.h"
namespace velmo::input {

/// Opens the survey the login answer invited to in the browser.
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
