#pragma once
#include <memory>
#include "input/actions/EGameActionType.h"
#include "input/actions/IGameAction.h"
namespace velmo::input {

/// The action that fits the clicked object best; the handler publishes the wrapped action in
/// its place.
class TGameActionSmartClick : public IGameAction
{
public:
    explicit TGameActionSmartClick(std::shared_ptr<IGameAction> wrappedAction)
        : m_pWrappedAction(std::move(wrappedAction))
    {
    }
    int getType() const override { return GameActionTypeSmartClick; }
    std::shared_ptr<IGameAction> getWrappedAction() const { return m_pWrappedAction; }

private:
    std::shared_ptr<IGameAction> m_pWrappedAction;
};

} // namespace velmo::input
