#pragma once
#include <QString>
#include "input/actions/TGameActionSimple.h"
namespace velmo::input {

/// Reports a character: 128 for its name, 129 for playing with unofficial software.
class TGameActionReportCharacter : public TGameActionSimple
{
public:
    TGameActionReportCharacter(int type, const QString &characterName)
        : TGameActionSimple(type), m_CharacterName(characterName)
    {
    }
    QString getCharacterName() const { return m_CharacterName; }

private:
    QString m_CharacterName;
};

} // namespace velmo::input
