// Whether an action of the player is the one a condition hint waits for.
#include "input/actions/EGameActionType.h"
#include "input/actions/IGameActionContext.h"
#include "input/actions/TGameActionCreature.h"
#include "input/actions/TGameActionMoveObject.h"
#include "input/actions/TGameActionOnObject.h"
#include "input/actions/TGameActionPlayerMovementIntent.h"
#include "input/actions/TGameActionSendChatMessage.h"
#include "input/actions/TGameActionStartTalkingToNPC.h"
#include "input/actions/TGameActionUseWith.h"
#include "input/actions/TObjectApperanceTypeGameActionContext.h"
#include "input/actions/TPlayerMovementIntent.h"
#include "tutorial/TSessiondumpHintCondition.h"

namespace velmo::tutorial {
namespace {

using namespace input;
using TContext = std::shared_ptr<IGameActionContext>;

/// Context equality that lets a field stand for an object on it. Two missing contexts are
/// equal; a missing one equals no present one.
bool equal(const TContext &pFirst, const TContext &pSecond)
{
    if (!pFirst || !pSecond) {
        return !pFirst && !pSecond;
    }
    return *pFirst == *pSecond;
}

/// Equality of two contexts of the very same kind.
bool equalSameKind(const TContext &pFirst, const TContext &pSecond)
{
    if (!pFirst || !pSecond) {
        return !pFirst && !pSecond;
    }
    // The kinds are compared first, so equalsSameKind() is only called with a context of its own
    // kind.
    return pFirst->getType() == pSecond->getType() && pFirst->equalsSameKind(*pSecond);
}

/// Only appearance-type contexts take part; any other object context never matches.
bool equalAppearanceTypes(const TContext &pFirst, const TContext &pSecond)
{
    // The cast gives null for a missing context as well as for one of another kind. Two missing
    // contexts therefore do not match here, unlike in equal().
    const auto pFirstType = std::dynamic_pointer_cast<TObjectApperanceTypeGameActionContext>(pFirst);
    const auto pSecondType = std::dynamic_pointer_cast<TObjectApperanceTypeGameActionContext>(pSecond);
    return pFirstType && pSecondType && *pFirstType == *pSecondType;
}

// Casts both actions to one class and says whether both casts worked. The output pointers are
// written even on failure, when one may be set and the other null, so callers use them only after
// a true result. Classes derived from TAction pass too.
template <typename TAction>
bool bothAre(const std::shared_ptr<IGameAction> &pFirst, const std::shared_ptr<IGameAction> &pSecond,
             std::shared_ptr<TAction> &pFirstAction, std::shared_ptr<TAction> &pSecondAction)
{
    pFirstAction = std::dynamic_pointer_cast<TAction>(pFirst);
    pSecondAction = std::dynamic_pointer_cast<TAction>(pSecond);
    return pFirstAction && pSecondAction;
}

bool movementIntentsMatch(const std::shared_ptr<IGameAction> &pExpected, const std::shared_ptr<IGameAction> &pReceived)
{
    std::shared_ptr<TGameActionPlayerMovementIntent> pFirst, pSecond;
    // bothAre() has to come first, since it fills the pointers that the other two tests follow. An
    // action without an intent matches nothing, not even another one without an intent.
    if (!bothAre(pExpected, pReceived, pFirst, pSecond) || !pFirst->getMovementIntent() ||
        !pSecond->getMovementIntent()) {
        return false;
    }
    return pFirst->getMovementIntent()->isEqual(*pSecond->getMovementIntent());
}

bool movesMatch(const std::shared_ptr<IGameAction> &pExpected, const std::shared_ptr<IGameAction> &pReceived)
{
    std::shared_ptr<TGameActionMoveObject> pFirst, pSecond;
    // The places are compared with equal(), the objects by appearance type alone. The count must
    // be the same: moving 3 of a stack does not meet a hint that asks for 5.
    return bothAre(pExpected, pReceived, pFirst, pSecond) &&
           equal(pFirst->getLocationContext(), pSecond->getLocationContext()) &&
           equal(pFirst->getDestinationContext(), pSecond->getDestinationContext()) &&
           equalAppearanceTypes(pFirst->getObjectContext(), pSecond->getObjectContext()) &&
           pFirst->getCount() == pSecond->getCount();
}

/// Attacking takes a creature action, greeting an action of its own; both name the creature.
bool creatureIdOf(const std::shared_ptr<IGameAction> &pAction, quint32 &creatureId)
{
    if (const auto pCreature = std::dynamic_pointer_cast<TGameActionCreature>(pAction)) {
        creatureId = pCreature->getCreatureId();
        return true;
    }
    if (const auto pGreeting = std::dynamic_pointer_cast<TGameActionStartTalkingToNPC>(pAction)) {
        creatureId = pGreeting->getCreatureId();
        return true;
    }
    return false;
}

bool creaturesMatch(const std::shared_ptr<IGameAction> &pExpected, const std::shared_ptr<IGameAction> &pReceived)
{
    // These zeros are never compared: the ids are reached only if both calls returned true and so
    // filled them in.
    quint32 expectedId = 0;
    quint32 receivedId = 0;
    return creatureIdOf(pExpected, expectedId) && creatureIdOf(pReceived, receivedId) && expectedId == receivedId;
}

bool usesMatch(const std::shared_ptr<IGameAction> &pExpected, const std::shared_ptr<IGameAction> &pReceived)
{
    // The shared base class covers both plain use and opening in a new window. Stricter than for a
    // move, the location must be of the very same kind, so a field does not stand for an object on
    // it here.
    std::shared_ptr<TGameActionOnObject> pFirst, pSecond;
    return bothAre(pExpected, pReceived, pFirst, pSecond) &&
           equalSameKind(pFirst->getLocationContext(), pSecond->getLocationContext()) &&
           equalSameKind(pFirst->getObjectContext(), pSecond->getObjectContext());
}

bool textsMatch(const std::shared_ptr<IGameAction> &pExpected, const std::shared_ptr<IGameAction> &pReceived)
{
    std::shared_ptr<TGameActionSendChatMessage> pFirst, pSecond;
    return bothAre(pExpected, pReceived, pFirst, pSecond) && pFirst->getText() == pSecond->getText();
}

// Half a target, with only the location or only the object, counts as none.
bool hasTarget(const TGameActionUseWith &useWith)
{
    return useWith.getTargetLocationContext() && useWith.getTargetObjectContext();
}

bool useWithsMatch(const std::shared_ptr<IGameAction> &pExpected, const std::shared_ptr<IGameAction> &pReceived)
{
    std::shared_ptr<TGameActionUseWith> pFirst, pSecond;
    // A use-with that still lacks its target must not meet a hint that names one, so both sides
    // have to agree on this before any details are compared.
    if (!bothAre(pExpected, pReceived, pFirst, pSecond) || hasTarget(*pFirst) != hasTarget(*pSecond)) {
        return false;
    }
    // Each part has its own rule. Both locations go through equal(), the used object must have the
    // same appearance type, and the target object may be of any kind as long as both sides have
    // the same. If neither side has a full target, missing parts still have to be missing on both.
    return equal(pFirst->getLocationContext(), pSecond->getLocationContext()) &&
           equal(pFirst->getTargetLocationContext(), pSecond->getTargetLocationContext()) &&
           equalAppearanceTypes(pFirst->getObjectContext(), pSecond->getObjectContext()) &&
           equalSameKind(pFirst->getTargetObjectContext(), pSecond->getTargetObjectContext());
}

} // namespace

bool TSessiondumpHintCondition::gameActionsMatch(const std::shared_ptr<IGameAction> &pExpected,
                                                 const std::shared_ptr<IGameAction> &pReceived)
{
    // Comparing the types first keeps apart actions that the helpers below would treat alike. An
    // attack on creature 7 and a greeting of creature 7 have the same id for creaturesMatch(), but
    // they never get that far together.
    if (!pExpected || !pReceived || pExpected->getType() != pReceived->getType()) {
        return false;
    }
    switch (pExpected->getType()) {
    case GameActionTypePlayerMovementIntent:
        return movementIntentsMatch(pExpected, pReceived);
    case GameActionTypeMoveObject:
        return movesMatch(pExpected, pReceived);
    case GameActionTypeAttack:
    case GameActionTypeStartTalkingToNPC:
        return creaturesMatch(pExpected, pReceived);
    case GameActionTypeUse:
    case GameActionTypeOpenInNewWindow:
        return usesMatch(pExpected, pReceived);
    case GameActionTypeSendChatMessageToNpc:
        return textsMatch(pExpected, pReceived);
    case GameActionTypeUseWith:
        return useWithsMatch(pExpected, pReceived);
    // An action type without a rule above never matches. A new kind of condition needs a case
    // here, or its hint would wait without end.
    default:
        return false;
    }
}

} // namespace velmo::tutorial
