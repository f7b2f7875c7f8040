/*
 * Builds a tutorial marker action from two contexts and numbers it from a counter shared by the
 * whole process.
 */
#include "TGameActionAddGUITutorialMarker.h"
#include <atomic>
#include "input/EGameActionType.h"

namespace velmo::input {
namespace {

// Atomic, so that constructors running on different threads still draw distinct ids.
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

} // namespace velmo::input
