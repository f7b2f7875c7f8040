/*
 * Numbers tutorial markers as they are built and makes relocated copies of them. The public
 * constructor draws a fresh id from the shared counter, while movedTo goes through the private
 * one, which takes the id it is given and leaves the counter alone.
 */
#include "TGameActionAddGUITutorialMarker.h"
#include <atomic>
#include "input/actions/EGameActionType.h"

namespace velmo::input {
namespace {

// Atomic, so markers built on different threads at the same time still get different ids.
std::atomic<int> lastMarkerId{0};

} // namespace

TGameActionAddGUITutorialMarker::TGameActionAddGUITutorialMarker(std::shared_ptr<IGameActionContext> locationContext,
                                                                 std::shared_ptr<IGameActionContext> objectContext)
    : TGameActionSimple(GameActionTypeAddGUITutorialMarker),
      m_pLocationContext(std::move(locationContext)),
      m_pObjectContext(std::move(objectContext)),
      m_MarkerId(++lastMarkerId)
{
}

TGameActionAddGUITutorialMarker::TGameActionAddGUITutorialMarker(std::shared_ptr<IGameActionContext> locationContext,
                                                                 std::shared_ptr<IGameActionContext> objectContext,
                                                                 int markerId)
    : TGameActionSimple(GameActionTypeAddGUITutorialMarker),
      m_pLocationContext(std::move(locationContext)),
      m_pObjectContext(std::move(objectContext)),
      m_MarkerId(markerId)
{
}

// The copy shares the object context with this marker; only the location is replaced, and an empty
// one is accepted.
std::shared_ptr<TGameActionAddGUITutorialMarker>
TGameActionAddGUITutorialMarker::movedTo(std::shared_ptr<IGameActionContext> locationContext) const
{
    // make_shared cannot reach the private constructor.
    return std::shared_ptr<TGameActionAddGUITutorialMarker>(
        new TGameActionAddGUITutorialMarker(std::move(locationContext), m_pObjectContext, m_MarkerId));
}

} // namespace velmo::input
