#pragma once
#include <QtGlobal>
#include "input/TGameActionSimple.h"
namespace velmo::input {

/// An action on one prey slot: 173 rerolls its bonus, 175 its monster list.
class TGameActionPreySystem : public TGameActionSimple
{
public:
    TGameActionPreySystem(int type, qint32 preySlot) : TGameActionSimple(type), m_PreySlot(preySlot) {}
    qint32 getPreySlot() const { return m_PreySlot; }

private:
    qint32 m_PreySlot;
};

} // namespace velmo::input
