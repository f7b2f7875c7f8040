/*
 * Pairs a fixed action type with the context of the field to list, which a receiver reads back
 * through the getter.
 */
#pragma once
#include <memory>
#include "input/actions/EGameActionType.h"
#include "input/actions/IGameAction.h"
namespace velmo::input {
// A forward declaration is enough here, since a shared_ptr to an incomplete type can be held and
// copied.
class IGameActionContext;

/// Lists everything that lies on a map field.
class TGameActionBrowseField : public IGameAction
{
public:
    explicit TGameActionBrowseField(std::shared_ptr<IGameActionContext> locationContext)
        : m_pLocationContext(std::move(locationContext))
    {
    }
    int getType() const override { return GameActionTypeBrowseField; }
    std::shared_ptr<IGameActionContext> getLocationContext() const { return m_pLocationContext; }

private:
    std::shared_ptr<IGameActionContext> m_pLocationContext;
};

} // namespace velmo::input
