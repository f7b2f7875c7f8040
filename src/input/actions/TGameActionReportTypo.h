/*
 * Carries a speaker's name and a text under one fixed action code, both set at construction.
 */
#pragma once
#include <QString>
#include "input/actions/EGameActionType.h"
#include "input/actions/TGameActionSimple.h"
namespace velmo::input {

/// Reports a typo in a text that someone said.
class TGameActionReportTypo : public TGameActionSimple
{
public:
    TGameActionReportTypo(const QString &speakerName, const QString &text)
        : TGameActionSimple(GameActionTypeReportTypo), m_SpeakerName(speakerName), m_Text(text)
    {
    }
    // Returned by value, so a caller that edits the result leaves the action unchanged.
    QString getSpeakerName() const { return m_SpeakerName; }
    QString getText() const { return m_Text; }

private:
    QString m_SpeakerName;
    QString m_Text;
};

} // namespace velmo::input
