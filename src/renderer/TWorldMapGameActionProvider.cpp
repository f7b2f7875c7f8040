/*
 * Builds the list of actions possible at a map point and decides which one a smart click performs;
 * a second path leads from an action back to the map object it concerns. collectGameActions takes
 * the picker's result, lets the generic provider produce actions for objects and creature, sifts
 * the object actions by type and chooses one smart click from the groups.
 * highlightTargetOfGameAction resolves a stack position, creature id or walk target to an
 * instance. Both paths read default actions and walk targets through the same helpers.
 */
#include "TWorldMapGameActionProvider.h"
#include <algorithm>
#include <optional>
#include <vector>
#include <QColor>
#include "appearances/TAppearanceInstance.h"
#include "appearances/TAppearanceType.h"
#include "appearances/TCreaturePlaceholderAppearanceInstance.h"
#include "creatures/TCreature.h"
#include "input/actions/EGameActionType.h"
#include "input/actions/IPlayerWalk.h"
#include "input/actions/TGameActionAddTextMessage.h"
#include "input/actions/TGameActionBrowseField.h"
#include "input/actions/TGameActionContextMenu.h"
#include "input/actions/TGameActionCreature.h"
#include "input/actions/TGameActionOnObject.h"
#include "input/actions/TGameActionPlayerMovementIntent.h"
#include "input/actions/TGameActionReportMapBug.h"
#include "input/actions/TGameActionSmartClick.h"
#include "input/actions/TGameActionStartTalkingToNPC.h"
#include "input/actions/TGameActionUseOnCreature.h"
#include "input/actions/TGameActionUseWith.h"
#include "input/TGenericObjectGameActionProvider.h"
#include "input/actions/TLocationWorldMapCoordinateContext.h"
#include "input/actions/TLocationWorldMapCoordinateWithStackPositionContext.h"
#include "input/actions/TMovementIntentTargetCoordinate.h"
#include "renderer/TWorldMapPicker.h"
#include "worldmap/TWorldMapField.h"
#include "worldmap/TWorldMapStorage.h"

namespace velmo::worldmap {
namespace {

using input::TGameActionList;

// Each list filters the actions of one target object of a pick. SmartClick stands only in the look
// and use lists, so a smart click proposed for the move or the target object is dropped.
const std::vector<int> LookTypes{input::GameActionTypeLook, input::GameActionTypeInspectObject,
                                 input::GameActionTypeShowLenshelp, input::GameActionTypeSmartClick};
// Open is left out on purpose: on the map a container opens in a new window.
const std::vector<int> UseTypes{input::GameActionTypeUse,     input::GameActionTypeUseWith,
                                input::GameActionTypeOpenInNewWindow, input::GameActionTypeWrap,
                                input::GameActionTypeUnwrap,  input::GameActionTypeRotate,
                                input::GameActionTypePlayerTradeItem, input::GameActionTypeSmartClick};
const std::vector<int> MoveTypes{input::GameActionTypeMoveObject};
const std::vector<int> TargetTypes{input::GameActionTypeTargetSelected};

constexpr qint32 DefaultActionNone = 0;
constexpr qint32 DefaultActionAutowalkHighlight = 4;

std::shared_ptr<input::IGameAction> walkTo(const TWorldMapCoordinate &Field)
{
    return input::createTargetCoordinateMovementGameAction(Field, 1);
}

// The cast passes a null search result on as null; the caller takes null as no proposal in this
// group and tries the next one.
std::shared_ptr<input::TGameActionSmartClick> firstSmartClick(const TGameActionList &Actions)
{
    return std::dynamic_pointer_cast<input::TGameActionSmartClick>(
        input::findGameActionOfType(Actions, input::GameActionTypeSmartClick));
}

void removeSmartClicks(TGameActionList &Actions)
{
    Actions.erase(std::remove_if(Actions.begin(), Actions.end(),
                                 [](const auto &pAction) {
                                     // The null test guards the dereference; a null entry does not
                                     // match and stays in the list.
                                     return pAction && pAction->getType() == input::GameActionTypeSmartClick;
                                 }),
                  Actions.end());
}

// A missing object, a missing type and a type without a default action all give 0, so callers need
// no null checks of their own.
qint32 defaultActionOf(const std::shared_ptr<appearances::TAppearanceInstance> &pObject)
{
    const appearances::TAppearanceType *pType = pObject ? pObject->getAppearanceType() : nullptr;
    return pType && pType->hasDefaultAction() ? pType->getDefaultAction() : DefaultActionNone;
}

// A missing object also leads to true here, because defaultActionOf gives 0 for it: 0 and 4 mean
// walking, while 1, for example, does not.
bool walksRatherThanLooks(qint32 DefaultAction)
{
    return DefaultAction == DefaultActionNone || DefaultAction == DefaultActionAutowalkHighlight;
}

/// The coordinate a walk action heads for, when it heads for one.
std::optional<TWorldMapCoordinate> walkTarget(const input::IGameAction &Action)
{
    // Two casts must succeed: the action has to be a movement intent, and the intent has to be one
    // with a target coordinate. Movement of another kind gives no target.
    const auto *pWalk = dynamic_cast<const input::TGameActionPlayerMovementIntent *>(&Action);
    const auto *pIntent = pWalk ? dynamic_cast<const input::TMovementIntentTargetCoordinate *>(
                                      pWalk->getMovementIntent().get())
                                : nullptr;
    if (!pIntent) {
        return std::nullopt;
    }
    const shared::TCoordinate target = pIntent->getTarget();
    return TWorldMapCoordinate(target.getX(), target.getY(), target.getZ());
}

// Only a location with a stack position names a single object on a field. A null location or one
// of another kind fails the cast and gives null.
std::shared_ptr<IWorldMapAppearanceInstance> objectAtLocation(const input::IGameActionContext *pLocation,
                                                              const TWorldMapStorage &Storage)
{
    const auto *pOnField = dynamic_cast<const input::TLocationWorldMapCoordinateWithStackPositionContext *>(pLocation);
    if (!pOnField) {
        return nullptr;
    }
    const shared::TCoordinate field = pOnField->getCoordinate();
    return Storage.getAppearanceInstanceAt({field.getX(), field.getY(), field.getZ()}, pOnField->getStackPosition());
}

std::shared_ptr<IWorldMapAppearanceInstance> lookObjectAt(const TWorldMapCoordinate &Field,
                                                          const TWorldMapStorage &Storage)
{
    // A default-constructed coordinate counts as no field. An empty field is sorted out below
    // before its top look object is asked for.
    if (Field == TWorldMapCoordinate()) {
        return nullptr;
    }
    const auto pField = Storage.getField(Field);
    return pField && !pField->isEmpty() ? pField->getTopLookObject().second : nullptr;
}

} // namespace

TWorldMapGameActionProvider::TWorldMapGameActionProvider(
    std::shared_ptr<TWorldMapPicker> pPicker,
    std::shared_ptr<input::TGenericObjectGameActionProvider> pGenericObjectProvider)
    : m_pPicker(std::move(pPicker)), m_pGenericObjectProvider(std::move(pGenericObjectProvider))
{
}

TWorldMapGameActionProvider::~TWorldMapGameActionProvider() = default;

TGameActionList TWorldMapGameActionProvider::collectGameActions(qint32 Px, qint32 Py) const
{
    TGameActionList available;
    // The groups stay apart until the end because the choice of the smart click depends on which
    // group a proposal comes from.
    TGameActionList lookGroup;
    TGameActionList useGroup;
    TGameActionList moveGroup;
    TGameActionList targetGroup;
    TGameActionList creatureGroup;
    bool creatureFound = false;
    std::shared_ptr<input::IGameAction> pSmartClick;

    const std::optional<TWorldMapPickResult> pick = m_pPicker->pick(Px, Py);
    if (pick) {
        // The walk heads for the point's field on the viewport's centre floor, which can differ
        // from the field picked for its objects.
        available.push_back(walkTo(pick->floorCoordinate));
        // In complete darkness the object groups stay empty, so the list names nothing that lies
        // there, and the smart click only shows the message.
        if (pick->visibility == 0) {
            auto pMessage = std::make_shared<input::TGameActionAddTextMessage>(
                input::GameActionTypeAddTextMessageToMapwindow, qtTrId("you_see_nothing"), QColor(Qt::green));
            available.push_back(pMessage);
            pSmartClick = std::make_shared<input::TGameActionSmartClick>(pMessage);
        } else {
            // Without a look object the list ends here with the walk alone: no smart click is
            // added and the creature rules at the end do not run. Everything below may rely on
            // lookTarget.second being set.
            if (!pick->lookTarget.second) {
                return available;
            }
            // The look object stands in when the field has no object to use, so useTarget.second
            // is not null from here on.
            const TWorldMapPickResult::TTarget useTarget{
                pick->useTarget.first, pick->useTarget.second ? pick->useTarget.second : pick->lookTarget.second};
            // Collects what the generic rules offer for the object and keeps the listed types; a
            // null target skips the collecting. The location is built with field and stack
            // position, the kind of context objectAtLocation needs to find an object again for the
            // highlight.
            const auto collectSelected = [&](const TWorldMapPickResult::TTarget &Target,
                                             const std::vector<int> &Types) {
                TGameActionList actions;
                if (Target.second) {
                    m_pGenericObjectProvider->collectObjectGameActions(
                        actions, Target.second,
                        std::make_shared<input::TLocationWorldMapCoordinateWithStackPositionContext>(
                            pick->fieldCoordinate, Target.first));
                }
                return input::selectGameActionsOfTypes(Types, actions);
            };
            lookGroup = collectSelected(pick->lookTarget, LookTypes);
            useGroup = collectSelected(useTarget, UseTypes);
            targetGroup = collectSelected(pick->multiUseTarget, TargetTypes);
            moveGroup = collectSelected(pick->moveTarget, MoveTypes);

            available.push_back(std::make_shared<input::TGameActionBrowseField>(
                std::make_shared<input::TLocationWorldMapCoordinateContext>(pick->fieldCoordinate)));
            if (m_CanReportBugs) {
                available.push_back(std::make_shared<input::TGameActionReportMapBug>(pick->fieldCoordinate));
            }
            std::shared_ptr<creatures::TCreature> pCreature;
            if (const auto pPlaceholder = m_pPicker->creatureAtPoint(Px, Py)) {
                // The placeholder can yield no creature when locked; the point is then treated as
                // if no creature were there.
                pCreature = pPlaceholder->lockCreature();
            }
            if (pCreature) {
                creatureFound = true;
                m_pGenericObjectProvider->collectCreatureGameActions(creatureGroup, pCreature->getId());
            }
            available.push_back(std::make_shared<input::TGameActionContextMenu>());

            std::shared_ptr<input::TGameActionSmartClick> pCreatureLook;
            std::shared_ptr<input::TGameActionSmartClick> pChosen;
            // When the picked field is on another floor, the click walks and the objects'
            // proposals are ignored. Example with centre floor 7: pixel (320, 320) has field index
            // 10, hence (3, 3, 7). If that field has no ground and the pick finds (2, 2, 8), the
            // click walks to (3, 3, 7).
            if (pick->fieldCoordinate.getZ() != pick->floorCoordinate.getZ()) {
                pChosen = std::make_shared<input::TGameActionSmartClick>(walkTo(pick->floorCoordinate));
            } else {
                // Proposals rank creature, use, look. One that merely looks at the creature is set
                // aside, so the field's own proposals win over it; it can come back only through
                // the own character's check below.
                pChosen = firstSmartClick(creatureGroup);
                if (pChosen && pChosen->getWrappedAction()->getType() == input::GameActionTypeLookAtCreature) {
                    pCreatureLook = pChosen;
                    pChosen = nullptr;
                }
                if (!pChosen) {
                    pChosen = firstSmartClick(useGroup);
                }
                if (!pChosen) {
                    pChosen = firstSmartClick(lookGroup);
                }
            }
            // This has to follow the choice above, which reads the proposals from these groups.
            // Left in, they would appear in the list beside the one chosen smart click.
            removeSmartClicks(creatureGroup);
            removeSmartClicks(useGroup);
            removeSmartClicks(lookGroup);

            // Either object can keep the look: with default actions 0 and 4 and a walkability of 0
            // the click becomes a walk, but a default action of 1 on one of them, or a walkability
            // of 1, leaves it a look.
            if (pChosen && pChosen->getWrappedAction()->getType() == input::GameActionTypeLook
                && walksRatherThanLooks(defaultActionOf(useTarget.second))
                && walksRatherThanLooks(defaultActionOf(pick->lookTarget.second)) && pick->walkability != 1) {
                // A plain walkable field: a click walks there rather than looking at the ground.
                pChosen = std::make_shared<input::TGameActionSmartClick>(walkTo(pick->fieldCoordinate));
            }
            // A click on the own character looks at it only while it stands: during a step its
            // position is already the field it steps onto, which its picture still half covers,
            // and a click there means to end the walk on that field. Between two steps of a walk
            // the character is on a field for a frame, and the walk goes on: it stands only when
            // its walk has no step to come.
            const auto pWalk = m_pPlayerWalk.lock();
            // pCreatureLook being set implies that pCreature is too, since creatureGroup has so
            // far been filled only for a locked creature. A walk object that no longer exists
            // locks to null and counts as not under way.
            if (pCreatureLook && pChosen && pCreature->isOwnPlayer() && pCreature->isMovementFinished() &&
                !(pWalk && pWalk->isUnderWay())) {
                // Only a walk onto the character's own field gives way to the look. With the
                // character at (100, 100, 7), a walk to that field is replaced, while a walk to
                // (101, 100, 7) or the use of an object stays.
                const std::optional<TWorldMapCoordinate> target = walkTarget(*pChosen->getWrappedAction());
                if (target && *target == pCreature->getPosition()) {
                    pChosen = pCreatureLook;
                }
            }
            pSmartClick = pChosen;
        }
    }
    if (pSmartClick) {
        available.push_back(pSmartClick);
    }
    // This is also reached without a pick and in darkness; the creature rules then run with id 0.
    if (!creatureFound) {
        m_pGenericObjectProvider->collectCreatureGameActions(creatureGroup, 0);
    }
    // The loop goes over pointers because an initializer list of the lists themselves would copy
    // each of them.
    for (const TGameActionList *pGroup : {&lookGroup, &useGroup, &moveGroup, &targetGroup, &creatureGroup}) {
        available.insert(available.end(), pGroup->begin(), pGroup->end());
    }
    return available;
}

std::shared_ptr<IWorldMapAppearanceInstance>
TWorldMapGameActionProvider::highlightTargetOfGameAction(const std::shared_ptr<input::IGameAction> &pAction,
                                                         const TWorldMapStorage &WorldMapStorage) const
{
    if (!pAction) {
        return nullptr;
    }
    // The type selects which class is tried, and the cast still checks it: an action whose class
    // does not fit its type gives null instead of a bad access.
    switch (pAction->getType()) {
    case input::GameActionTypeUse:
    case input::GameActionTypeWrap:
    case input::GameActionTypeUnwrap:
    case input::GameActionTypeOpen:
    case input::GameActionTypeOpenInNewWindow: {
        const auto *pOnObject = dynamic_cast<const input::TGameActionOnObject *>(pAction.get());
        return pOnObject ? objectAtLocation(pOnObject->getLocationContext().get(), WorldMapStorage) : nullptr;
    }
    case input::GameActionTypeUseWith: {
        const auto *pUseWith = dynamic_cast<const input::TGameActionUseWith *>(pAction.get());
        if (!pUseWith) {
            return nullptr;
        }
        // The target counts only when both its location and its object are set; until then the
        // highlight falls on the object being used.
        const bool targetSet = pUseWith->getTargetLocationContext() && pUseWith->getTargetObjectContext();
        return objectAtLocation(
            (targetSet ? pUseWith->getTargetLocationContext() : pUseWith->getLocationContext()).get(), WorldMapStorage);
    }
    case input::GameActionTypeUseOnCreature:
    case input::GameActionTypeLookAtCreature:
    case input::GameActionTypeAttack:
    case input::GameActionTypeStopAttacking:
    case input::GameActionTypeFollow:
    case input::GameActionTypeStopFollowing:
    case input::GameActionTypeHighlightCreature:
    case input::GameActionTypeUseCreatureName:
    case input::GameActionTypeStartTalkingToNPC: {
        // The id comes from whichever of three action classes matches. If none does, it stays 0
        // and the lookup is made with that.
        quint32 creatureId = 0;
        if (const auto *pCreatureAction = dynamic_cast<const input::TGameActionCreature *>(pAction.get())) {
            creatureId = pCreatureAction->getCreatureId();
        } else if (const auto *pTalk = dynamic_cast<const input::TGameActionStartTalkingToNPC *>(pAction.get())) {
            creatureId = pTalk->getCreatureId();
        } else if (const auto *pUseOn = dynamic_cast<const input::TGameActionUseOnCreature *>(pAction.get())) {
            creatureId = pUseOn->getCreatureId();
        }
        const auto pCreature = m_pGenericObjectProvider->getCreature(creatureId);
        return pCreature ? std::dynamic_pointer_cast<IWorldMapAppearanceInstance>(pCreature->getPlaceholderInstance())
                         : nullptr;
    }
    // Unlike the use cases, this takes only the field from the location and ignores the stack
    // position: the highlight goes to the object that is on top for looking now.
    case input::GameActionTypeLook: {
        const auto *pLook = dynamic_cast<const input::TGameActionOnObject *>(pAction.get());
        const auto *pOnField = pLook ? dynamic_cast<const input::TLocationWorldMapCoordinateWithStackPositionContext *>(
                                           pLook->getLocationContext().get())
                                     : nullptr;
        if (!pOnField) {
            return nullptr;
        }
        const shared::TCoordinate field = pOnField->getCoordinate();
        return lookObjectAt({field.getX(), field.getY(), field.getZ()}, WorldMapStorage);
    }
    case input::GameActionTypePlayerMovementIntent: {
        const std::optional<TWorldMapCoordinate> target = walkTarget(*pAction);
        if (!target) {
            return nullptr;
        }
        auto pObject = lookObjectAt(*target, WorldMapStorage);
        // The cast serves only to read the default action; pObject itself is returned. If the cast
        // fails, the default action is 0 and nothing is highlighted, so a walk marks an object
        // only for value 4.
        const auto pInstance = std::dynamic_pointer_cast<appearances::TAppearanceInstance>(pObject);
        return defaultActionOf(pInstance) == DefaultActionAutowalkHighlight ? pObject : nullptr;
    }
    case input::GameActionTypeSmartClick: {
        const auto *pSmartClick = dynamic_cast<const input::TGameActionSmartClick *>(pAction.get());
        // A smart click highlights what its wrapped action refers to; a null wrapped action ends
        // at the check at the top.
        return pSmartClick ? highlightTargetOfGameAction(pSmartClick->getWrappedAction(), WorldMapStorage) : nullptr;
    }
    default:
        return nullptr;
    }
}

} // namespace velmo::worldmap
