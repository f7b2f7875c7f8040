/*
 * Carries only the location of the object to inspect and hands the type code to the base; unlike
 * the look action, it holds no object context.
 */
#pragma once
#include <memory>
#include "input/actions/EGameActionType.h"
#include "input/actions/TGameActionSimple.h"
namespace velmo::input {
class IGameActionContext;

/// Inspects the object at a location.
class TGameActionInspectObject : public TGameActionSimple
{
public:
    explicit TGameActionInspectObject(std::shared_ptr<IGameActionContext> locationContext)
        : TGameActionSimple(GameActionTypeInspectObject), m_pLocationContext(std::move(locationContext))
    {
    }
    std::shared_ptr<IGameActionContext> getLocationContext() const { return m_pLocationContext; }

private:
    // Shared ownership keeps the context alive at least as long as this action.
    std::shared_ptr<IGameActionContext> m_pLocationContext;
};

} // namespace velmo::input
