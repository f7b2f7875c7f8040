#pragma once
#include <QtGlobal>
namespace velmo::worldmap {

/// The own character's health and mana as the player's data knows them, which is finer than
/// the creature's health the server sends to everyone.
class IPlayerHealthAndMana
{
public:
    virtual ~IPlayerHealthAndMana() = default;
    /// 0 to 100.
    virtual quint8 getHealthPercent() const = 0;
    /// 0 to 100.
    virtual quint8 getManaPercent() const = 0;
};

} // namespace velmo::worldmap
