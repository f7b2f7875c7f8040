#pragma once
#include <QMetaType>
#include <QtGlobal>
namespace velmo::game {

/// How the player died, which decides the text of the death dialog.
enum EDeathType : quint8
{
    DeathTypeRegular = 0,
    /// Comes with the fair-fight factor, in per cent.
    DeathTypeUnfair = 1,
    DeathTypeAdventurersBlessing = 2,
    DeathTypeNoPenalty = 3,
};

/// The share of the damage dealt by the killers that a fair fight would have dealt, in per cent.
using TFairFightFactor = quint8;

} // namespace velmo::game

Q_DECLARE_METATYPE(velmo::game::EDeathType)
