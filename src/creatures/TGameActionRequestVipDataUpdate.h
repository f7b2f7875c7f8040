#pragma once
#include "creatures/TVipData.h"
#include "input/actions/EGameActionType.h"
#include "input/actions/IGameAction.h"
namespace velmo::creatures {

/// Stores a VIP's record as the player edited it and sends the edit to the server.
class TGameActionRequestVipDataUpdate : public input::IGameAction
{
public:
    explicit TGameActionRequestVipDataUpdate(const TVipData &vipData) : m_VipData(vipData) {}
    int getType() const override { return input::GameActionTypeRequestVipDataUpdate; }
    TVipData getVipData() const { return m_VipData; }

private:
    TVipData m_VipData;
};

} // namespace velmo::creatures
