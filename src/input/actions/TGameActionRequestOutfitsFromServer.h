#pragma once
#include "input/actions/EGameActionType.h"
#include "input/actions/TGameActionSimple.h"
namespace velmo::input {

/// Opens the outfit dialog with the outfits the server offers.
class TGameActionRequestOutfitsFromServer : public TGameActionSimple
{
public:
    TGameActionRequestOutfitsFromServer() : TGameActionSimple(GameActionTypeRequestOutfitsFromServer) {}
};

} // namespace velmo::input
