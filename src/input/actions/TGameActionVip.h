#pragma once
#include <QString>
#include "input/actions/IGameAction.h"
namespace velmo::input {

/// An action on a VIP named by its character name; the code says which.
class TGameActionVip : public IGameAction
{
public:
    TGameActionVip(const QString &characterName, int type) : m_CharacterName(characterName), m_Type(type) {}
    int getType() const override { return m_Type; }
    QString getCharacterName() const { return m_CharacterName; }

private:
    QString m_CharacterName;
    int m_Type;
};

} // namespace velmo::input
