#pragma once
#include <QString>
#include "input/actions/EGameActionType.h"
#include "input/actions/TGameActionSimple.h"
namespace velmo::input {

/// The character of that name has finished the tutorial and is no longer sent into it.
class TGameActionFinishedTutorialForCharacter : public TGameActionSimple
{
public:
    explicit TGameActionFinishedTutorialForCharacter(const QString &characterName)
        : TGameActionSimple(GameActionTypeFinishedTutorialForCharacter), m_CharacterName(characterName)
    {
    }
    QString getCharacterName() const { return m_CharacterName; }

private:
    QString m_CharacterName;
};

} // namespace velmo::input
