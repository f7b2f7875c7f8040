#pragma once
#include "input/actions/TGameActionUseOnCreature.h"
namespace velmo::input {

/// Offers an object for trade to the player character given by its creature id.
class TGameActionPlayerTradeItem : public TGameActionUseOnCreature
{
public:
    using TGameActionUseOnCreature::TGameActionUseOnCreature;
    int getType() const override { return GameActionTypePlayerTradeItem; }
};

} // namespace velmo::input
