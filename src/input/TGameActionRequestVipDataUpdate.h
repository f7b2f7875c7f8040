#pragma once
#include "creatures/TVipData.h"
#include "input/actions/EGameActionType.h"
#include "input/actions/IGameAction.h"
namespace velmo::input {

/// Stores a VIP's record as the player edited it and sends the edit to the server.
class TGameActionRequestVipDataUpdate : public IGameAction
{
public:
    explicit TGameActionRequestVipDataUpdate(const creatures::TVipData &vipData) : m_VipData(vipData) {}
    int getType() const override { return GameActionTypeRequestVipDataUpdate; }
    creatures::TVipData getVipData() const { return m_VipData; }

private:
    creatures::TVipData m_VipData;
};

} // namespace velmo::input
