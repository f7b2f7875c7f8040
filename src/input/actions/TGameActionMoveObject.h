#pragma once
#include <memory>
#include <QtGlobal>
#include "input/actions/EGameActionType.h"
#include "input/actions/IGameAction.h"
namespace velmo::input {
class IGameActionContext;

/// Moves an object, or part of a stack, to a destination. The destination and the count are
/// completed by whoever finishes the move (a drop, the split-stack dialog) before it is published.
class TGameActionMoveObject : public IGameAction
{
public:
    TGameActionMoveObject(std::shared_ptr<IGameActionContext> locationContext,
                          std::shared_ptr<IGameActionContext> objectContext, quint8 count)
        : m_pLocationContext(std::move(locationContext)), m_pObjectContext(std::move(objectContext)), m_Count(count)
    {
    }
    int getType() const override { return GameActionTypeMoveObject; }
    std::shared_ptr<IGameActionContext> getLocationContext() const { return m_pLocationContext; }
    std::shared_ptr<IGameActionContext> getObjectContext() const { return m_pObjectContext; }
    quint8 getCount() const { return m_Count; }
    void setCount(quint8 count) { m_Count = count; }
    /// Empty until the move is completed.
    std::shared_ptr<IGameActionContext> getDestinationContext() const { return m_pDestinationContext; }
    void setDestinationContext(std::shared_ptr<IGameActionContext> destination)
    {
        m_pDestinationContext = std::move(destination);
    }

private:
    std::shared_ptr<IGameActionContext> m_pLocationContext;
    std::shared_ptr<IGameActionContext> m_pObjectContext;
    quint8 m_Count;
    std::shared_ptr<IGameActionContext> m_pDestinationContext;
};

} // namespace velmo::input
