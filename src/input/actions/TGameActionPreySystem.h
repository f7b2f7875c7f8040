#pragma once
#include <QtGlobal>
#include "input/actions/TGameActionSimple.h"
namespace velmo::input {

/// An action on one prey slot: 173 rerolls its monster list, 175 its bonus.
class TGameActionPreySystem : public TGameActionSimple
{
public:
    TGameActionPreySystem(int type, qint32 preySlot) : TGameActionSimple(type), m_PreySlot(preySlot) {}
    qint32 getPreySlot() const { return m_PreySlot; }

private:
    qint32 m_PreySlot;
};

} // namespace velmo::input
