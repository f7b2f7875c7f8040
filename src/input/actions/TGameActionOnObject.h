#pragma once
#include <memory>
#include "input/actions/IGameAction.h"
namespace velmo::input {
class IGameActionContext;

/// Base of the actions on one object: the location context says where the object is (an
/// inventory slot, a container slot, a map field, ...), the object context which object it is.
class TGameActionOnObject : public IGameAction
{
public:
    TGameActionOnObject(std::shared_ptr<IGameActionContext> locationContext,
                        std::shared_ptr<IGameActionContext> objectContext)
        : m_pLocationContext(std::move(locationContext)), m_pObjectContext(std::move(objectContext))
    {
    }
    std::shared_ptr<IGameActionContext> getLocationContext() const { return m_pLocationContext; }
    std::shared_ptr<IGameActionContext> getObjectContext() const { return m_pObjectContext; }

private:
    std::shared_ptr<IGameActionContext> m_pLocationContext;
    std::shared_ptr<IGameActionContext> m_pObjectContext;
};

} // namespace velmo::input
