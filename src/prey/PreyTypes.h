#pragma once
#include <memory>
#include <QString>
#include <QtGlobal>
namespace velmo::appearances { class TAppearanceInstance; }
namespace velmo::prey {

/// A prey slot's number; the storage has the slots 0, 1 and 2.
using TPreyId = quint8;
/// A position in a slot's monster list.
using TPreyMonsterListIndex = quint8;

inline constexpr TPreyId NumberOfPreySlots = 3;

/// The numbers the server uses for a slot's state.
enum EPreyState : int
{
    STATE_LOCKED = 0,
    STATE_INACTIVE = 1,
    STATE_ACTIVE = 2,
    /// The slot offers a monster list and has no bonus.
    STATE_SELECTION = 3,
    /// The slot offers a monster list and keeps its bonus.
    STATE_SELECTION_CHANGE_MONSTER = 4,
};

/// The server sends 0 to 3; BONUS_NONE exists only in the client.
enum EPreyBonusType : int
{
    BONUS_DAMAGE_BOOST = 0,
    BONUS_DAMAGE_REDUCTION = 1,
    BONUS_IMPROVED_XP = 2,
    BONUS_IMPROVED_LOOT = 3,
    BONUS_NONE = 4,
};

/// How a locked slot can be unlocked; the server sends the first two.
enum EPreyUnlockOption : int
{
    UNLOCK_OPTION_PREMIUM_OR_STORE = 0,
    UNLOCK_OPTION_STORE = 1,
    UNLOCK_OPTION_NONE = 2,
};

/// One monster as the prey views show it.
struct TPreyMonsterInfo
{
    QString m_Name;
    /// May be empty.
    std::shared_ptr<appearances::TAppearanceInstance> m_pAppearanceInstance;

    /// Same name and the very same instance object: a new instance of the same outfit is a
    /// change, because its animation starts anew.
    bool operator==(const TPreyMonsterInfo &other) const
    {
        return m_Name == other.m_Name && m_pAppearanceInstance == other.m_pAppearanceInstance;
    }
    bool operator!=(const TPreyMonsterInfo &other) const { return !(*this == other); }
};

} // namespace velmo::prey
