#pragma once
#include <memory>
#include "input/actions/EGameActionType.h"
#include "input/actions/IGameAction.h"
#include "input/actions/TGameActionMoveObject.h"
namespace velmo::input {

/// Asks the player how many pieces of a dropped stack to move. The carried move has its
/// destination set; its count is the whole stack until the player chose.
class TGameActionShowSplitStackDialog : public IGameAction
{
public:
    explicit TGameActionShowSplitStackDialog(std::shared_ptr<TGameActionMoveObject> pMoveObjectGameAction)
        : m_pMoveObjectGameAction(std::move(pMoveObjectGameAction))
    {
    }
    int getType() const override { return GameActionTypeShowSplitStackDialog; }
    std::shared_ptr<TGameActionMoveObject> getMoveObjectGameAction() const { return m_pMoveObjectGameAction; }

private:
    std::shared_ptr<TGameActionMoveObject> m_pMoveObjectGameAction;
};

} // namespace velmo::input
