#pragma once
#include <memory>
#include "input/actions/TGameActionSimple.h"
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
    /// The same marker, under its id, at another location: a marker on a creature is shown
    /// where the creature stands now. The action itself stays as published, since hints keep it.
    std::shared_ptr<TGameActionAddGUITutorialMarker> movedTo(std::shared_ptr<IGameActionContext> locationContext) const;
    std::shared_ptr<IGameActionContext> getObjectContext() const { return m_pObjectContext; }
    int getMarkerId() const { return m_MarkerId; }

private:
    TGameActionAddGUITutorialMarker(std::shared_ptr<IGameActionContext> locationContext,
                                    std::shared_ptr<IGameActionContext> objectContext, int markerId);

    std::shared_ptr<IGameActionContext> m_pLocationContext;
    std::shared_ptr<IGameActionContext> m_pObjectContext;
    int m_MarkerId;
};

} // namespace velmo::input
