#pragma once
#include <memory>
#include "input/TGameActionSimple.h"
namespace velmo::input {
class IGameActionContext;

/// Marks a place for the tutorial: a map field, a creature, an inventory or container slot.
/// Every marker gets the next id of one process-wide count (the first is 1), by which hints
/// refer to it.
class TGameActionAddGUITutorialMarker : public TGameActionSimple
{
public:
    /// Either context may be empty.
    TGameActionAddGUITutorialMarker(std::shared_ptr<IGameActionContext> locationContext,
                                    std::shared_ptr<IGameActionContext> objectContext);

    std::shared_ptr<IGameActionContext> getLocationContext() const { return m_pLocationContext; }
    /// A marker on a creature is moved to where the creature stands before it is shown again.
    void setLocationContext(std::shared_ptr<IGameActionContext> locationContext)
    {
        m_pLocationContext = std::move(locationContext);
    }
    std::shared_ptr<IGameActionContext> getObjectContext() const { return m_pObjectContext; }
    int getMarkerId() const { return m_MarkerId; }

private:
    std::shared_ptr<IGameActionContext> m_pLocationContext;
    std::shared_ptr<IGameActionContext> m_pObjectContext;
    int m_MarkerId;
};

} // namespace velmo::input
