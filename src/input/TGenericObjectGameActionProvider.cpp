/*
 * Builds the list of actions for a creature known by its id, or for an object seen at a location.
 * Each collect method appends the menu actions one by one and then a smart-click action that wraps
 * the default choice. For a creature shown as an object, that last step goes through
 * appendCreatureSmartClick, so both paths pick the same default for it unless its type sets a
 * default action of its own. Attack and follow state is read from the creature storage at the
 * moment of the call, so a list describes that moment and does not follow later changes.
 */
#include "TGenericObjectGameActionProvider.h"
#include <stdexcept>
#include "appearances/TAppearanceInstance.h"
#include "appearances/TAppearanceType.h"
#include "appearances/TCreaturePlaceholderAppearanceInstance.h"
#include "appearances/TCumulativeObjectAppearanceInstance.h"
#include "appearances/TLiquidObjectAppearanceInstance.h"
#include "chat/TGenericChatGameActionProvider.h"
#include "creatures/TCreature.h"
#include "creatures/TCreatureStorage.h"
#include "input/actions/TGameActionCreature.h"
#include "input/actions/TGameActionInspectObject.h"
#include "input/actions/TGameActionLook.h"
#include "input/actions/TGameActionMountPlayer.h"
#include "input/actions/TGameActionMoveObject.h"
#include "input/actions/TGameActionOpen.h"
#include "input/actions/TGameActionOpenInNewWindow.h"
#include "input/actions/TGameActionPlayerMovementIntent.h"
#include "input/actions/TGameActionPlayerTradeItem.h"
#include "input/actions/TGameActionReportCharacter.h"
#include "input/actions/TGameActionRequestOutfitsFromServer.h"
#include "input/actions/TGameActionRotate.h"
#include "input/actions/TGameActionShowLenshelp.h"
#include "input/actions/TGameActionSimple.h"
#include "input/actions/TGameActionSmartClick.h"
#include "input/actions/TGameActionStartTalkingToNPC.h"
#include "input/actions/TGameActionTargetSelected.h"
#include "input/actions/TGameActionUnmountPlayer.h"
#include "input/actions/TGameActionUnwrap.h"
#include "input/actions/TGameActionUse.h"
#include "input/actions/TGameActionUseWith.h"
#include "input/actions/TGameActionWrap.h"
#include "input/actions/TLiquidObjectApperanceTypeGameActionContext.h"
#include "input/actions/TLocationBattleListGameActionContext.h"
#include "input/actions/TLocationWorldMapCoordinateWithStackPositionContext.h"
#include "input/actions/TMovementIntentTargetCoordinate.h"
#include "input/actions/TObjectApperanceTypeGameActionContext.h"
#include "input/actions/TObjectCreatureGameActionContext.h"

namespace velmo::input {
namespace {

// Values that an appearance type's getDefaultAction() is compared with in
// collectObjectGameActions. The numbers come from the type, not from this code, so renumbering an
// entry changes what a smart click does.
enum EPlayerAction : qint32
{
    PlayerActionNone = 0,
    PlayerActionLook = 1,
    PlayerActionUse = 2,
    PlayerActionOpen = 3,
    PlayerActionAutowalkHighlight = 4,
};

// Lenshelp ids chosen here rather than read from the appearance type. Only objects at a map
// location get a lenshelp action.
constexpr quint32 LenshelpOtherCreature = 1000;
constexpr quint32 LenshelpOwnCharacter = 1001;
constexpr quint32 LenshelpContainer = 1002;

// Returns null for an object that is no creature, for a creature object that is not a placeholder
// instance, and when the placeholder has no creature to hand out. Callers must therefore expect
// null even where isCreature() is true.
std::shared_ptr<creatures::TCreature> creatureOfObject(const appearances::TAppearanceInstance &Object)
{
    if (!Object.isCreature()) {
        return nullptr;
    }
    const auto *pPlaceholder = dynamic_cast<const appearances::TCreaturePlaceholderAppearanceInstance *>(&Object);
    return pPlaceholder ? pPlaceholder->lockCreature() : nullptr;
}

} // namespace

quint8 amountOfObject(const appearances::TAppearanceInstance &Object)
{
    // The pointer form of dynamic_cast gives null on a mismatch instead of throwing, and the
    // fallback to 1 relies on that.
    const auto *pStack = dynamic_cast<const appearances::TCumulativeObjectAppearanceInstance *>(&Object);
    return pStack ? pStack->getAmount() : 1;
}

quint8 liquidOfObject(const appearances::TAppearanceInstance &Object)
{
    const auto *pLiquid = dynamic_cast<const appearances::TLiquidObjectAppearanceInstance *>(&Object);
    return pLiquid ? pLiquid->getLiquidType() : 0;
}

// The chat, party and inspect-player providers may be null, and their actions are then left out.
// The creature storage is used without a check and must be set.
TGenericObjectGameActionProvider::TGenericObjectGameActionProvider(
    std::shared_ptr<creatures::TCreatureStorage> pCreatureStorage,
    std::shared_ptr<chat::TGenericChatGameActionProvider> pGenericChatProvider,
    std::shared_ptr<ICreatureGameActionProvider> pPartyProvider,
    std::shared_ptr<ICreatureGameActionProvider> pInspectPlayerProvider)
    : m_pCreatureStorage(std::move(pCreatureStorage)), m_pGenericChatProvider(std::move(pGenericChatProvider)),
      m_pPartyProvider(std::move(pPartyProvider)), m_pInspectPlayerProvider(std::move(pInspectPlayerProvider))
{
}

TGenericObjectGameActionProvider::~TGenericObjectGameActionProvider() = default;

// collectCreatureGameActions resolves its id through this virtual method, so an override changes
// which creature it sees. The attack and follow targets still come from the storage.
std::shared_ptr<creatures::TCreature> TGenericObjectGameActionProvider::getCreature(quint32 CreatureId) const
{
    return m_pCreatureStorage->getCreature(CreatureId);
}

// Menu actions come first, then the smart click, then the highlight action. An unknown id skips
// everything but the last.
void TGenericObjectGameActionProvider::collectCreatureGameActions(TGameActionList &Actions, quint32 CreatureId)
{
    const std::shared_ptr<creatures::TCreature> pCreature = getCreature(CreatureId);
    if (pCreature) {
        const quint32 id = pCreature->getId();
        if (pCreature->isOwnPlayer()) {
            Actions.push_back(std::make_shared<TGameActionRequestOutfitsFromServer>());
            if (pCreature->isMounted()) {
                Actions.push_back(std::make_shared<TGameActionUnmountPlayer>());
            } else {
                Actions.push_back(std::make_shared<TGameActionMountPlayer>());
            }
            Actions.push_back(std::make_shared<TGameActionSimple>(GameActionTypeShowPrey));
        } else {
            // The two states are independent: with attack target 7 and follow target 9, creature 7
            // gets "stop attacking" together with "follow".
            const bool attacked = id == m_pCreatureStorage->getAttackTargetId();
            const bool followed = id == m_pCreatureStorage->getFollowTargetId();
            Actions.push_back(std::make_shared<TGameActionCreature>(
                attacked ? GameActionTypeStopAttacking : GameActionTypeAttack, id));
            Actions.push_back(std::make_shared<TGameActionCreature>(
                followed ? GameActionTypeStopFollowing : GameActionTypeFollow, id));
        }
        // The own character enters this block too. It skips the chat and report actions, but the
        // party and inspect-player providers are still asked about it.
        if (pCreature->isPlayer()) {
            if (!pCreature->isOwnPlayer()) {
                if (m_pGenericChatProvider) {
                    m_pGenericChatProvider->collectGameActions(Actions, pCreature->getName());
                }
                Actions.push_back(std::make_shared<TGameActionReportCharacter>(GameActionTypeReportCharacterFromObject,
                                                                               pCreature->getName()));
            }
            // The order in the braces is the order in the list: party actions precede inspect
            // actions.
            for (const auto &pProvider : {m_pPartyProvider, m_pInspectPlayerProvider}) {
                if (pProvider) {
                    pProvider->collectCreatureGameActions(Actions, id);
                }
            }
        }
        Actions.push_back(std::make_shared<TGameActionCreature>(GameActionTypeUseCreatureName, id));
        // Only an id is known here, so the battle list stands in as the location.
        // collectObjectGameActions passes the location it was given instead.
        Actions.push_back(std::make_shared<TGameActionTargetSelected>(
            std::make_shared<TLocationBattleListGameActionContext>(), std::make_shared<TObjectCreatureGameActionContext>(id)));
        Actions.push_back(std::make_shared<TGameActionCreature>(GameActionTypeLookAtCreature, id));
        appendCreatureSmartClick(Actions, *pCreature);
    }
    Actions.push_back(std::make_shared<TGameActionCreature>(GameActionTypeHighlightCreature,
                                                            pCreature ? pCreature->getId() : 0));
}

// Appends exactly one smart click: look for the own character, talk for creature type 2, and for
// the rest attack or, if already the attack target, stop attacking. It wraps a newly made action,
// not the one already in the list.
void TGenericObjectGameActionProvider::appendCreatureSmartClick(TGameActionList &Actions,
                                                                const creatures::TCreature &Creature) const
{
    const quint32 id = Creature.getId();
    std::shared_ptr<IGameAction> pTarget;
    if (Creature.isOwnPlayer()) {
        pTarget = std::make_shared<TGameActionCreature>(GameActionTypeLookAtCreature, id);
    } else if (Creature.getCreatureType() == 2) {
        pTarget = std::make_shared<TGameActionStartTalkingToNPC>(id);
    } else {
        // Same test as in collectCreatureGameActions. Keep the two in step, or the smart click and
        // the menu would disagree about whether the creature is being attacked.
        const bool attacked = id == m_pCreatureStorage->getAttackTargetId();
        pTarget = std::make_shared<TGameActionCreature>(attacked ? GameActionTypeStopAttacking : GameActionTypeAttack, id);
    }
    Actions.push_back(std::make_shared<TGameActionSmartClick>(pTarget));
}

// The object and its appearance type are dereferenced unchecked, so both must be set.
std::shared_ptr<IGameActionContext> TGenericObjectGameActionProvider::createObjectContext(
    const std::shared_ptr<appearances::TAppearanceInstance> &pObject) const
{
    const appearances::TAppearanceType &type = *pObject->getAppearanceType();
    // Type ids have to fit into 16 bits: 65535 passes unchanged, while 65536 would become 0.
    const auto typeId = static_cast<quint16>(type.getId());
    // The type decides which context is made, the instance only supplies the liquid. A liquid
    // container type whose instance is of another kind gets liquid 0.
    if (type.isLiquidContainer()) {
        return std::make_shared<TLiquidObjectApperanceTypeGameActionContext>(typeId, liquidOfObject(*pObject));
    }
    return std::make_shared<TObjectApperanceTypeGameActionContext>(typeId);
}

// Appends the actions the type's flags allow, then target selection, lenshelp and the smart click.
// pLook and pUse are kept in variables so that the smart click can wrap the same action objects
// that are in the list.
void TGenericObjectGameActionProvider::collectObjectGameActions(
    TGameActionList &Actions, const std::shared_ptr<appearances::TAppearanceInstance> &pObject,
    const std::shared_ptr<IGameActionContext> &pLocation)
{
    const appearances::TAppearanceType &type = *pObject->getAppearanceType();
    const std::shared_ptr<IGameActionContext> pObjectContext = createObjectContext(pObject);
    const auto pLook = std::make_shared<TGameActionLook>(pLocation, pObjectContext);
    Actions.push_back(pLook);
    if (type.isTake() && !type.isIgnoreLook()) {
        Actions.push_back(std::make_shared<TGameActionInspectObject>(pLocation));
    }

    // Each branch below sets this, so it is never null when the smart click is chosen. It means
    // "open" for a container, "use with" for a multi-use object and plain "use" otherwise.
    std::shared_ptr<IGameAction> pUse;
    // Tested before multi-use: a container that is also multi-use gets the two open actions and no
    // "use with".
    if (type.isContainer()) {
        auto pOpen = std::make_shared<TGameActionOpen>(pLocation, pObjectContext);
        auto pOpenInNewWindow = std::make_shared<TGameActionOpenInNewWindow>(pLocation, pObjectContext);
        Actions.push_back(pOpen);
        Actions.push_back(pOpenInNewWindow);
        // Only inside a container can the opened one take over the window it lies in.
        if (pLocation && pLocation->getType() == GameActionContextContainerWithSlot) {
            pUse = pOpen;
        } else {
            pUse = pOpenInNewWindow;
        }
    } else if (type.isMultiUse()) {
        pUse = std::make_shared<TGameActionUseWith>(pLocation, pObjectContext);
        Actions.push_back(pUse);
    } else {
        pUse = std::make_shared<TGameActionUse>(pLocation, pObjectContext);
        Actions.push_back(pUse);
    }
    // A type with both flags gets only the wrap action.
    if (type.isWrap()) {
        Actions.push_back(std::make_shared<TGameActionWrap>(pLocation, pObjectContext));
    } else if (type.isUnwrap()) {
        Actions.push_back(std::make_shared<TGameActionUnwrap>(pLocation, pObjectContext));
    }
    if (type.isRotate()) {
        Actions.push_back(std::make_shared<TGameActionRotate>(pLocation, pObjectContext));
    }
    if (type.isTake() && !type.isUnmove()) {
        Actions.push_back(std::make_shared<TGameActionPlayerTradeItem>(pLocation, pObjectContext, 0));
    }
    // A stack of 37 is moved with count 37. A type that is not cumulative gives 1 without a look
    // at the instance.
    const quint8 count = type.isCumulative() ? amountOfObject(*pObject) : 1;
    Actions.push_back(std::make_shared<TGameActionMoveObject>(pLocation, pObjectContext, count));

    const std::shared_ptr<creatures::TCreature> pCreature = creatureOfObject(*pObject);
    std::shared_ptr<IGameActionContext> pTargetObject = pObjectContext;
    // Another creature is targeted by its id. The own character, and a creature object whose
    // creature cannot be had, are targeted by object type like any other object.
    if (pCreature && !pCreature->isOwnPlayer()) {
        pTargetObject = std::make_shared<TObjectCreatureGameActionContext>(pCreature->getId());
    }
    Actions.push_back(std::make_shared<TGameActionTargetSelected>(pLocation, pTargetObject));

    // The cast of a null location gives null as well, so everything that needs a coordinate is
    // skipped for it.
    const auto *pMapLocation = dynamic_cast<const TLocationWorldMapCoordinateWithStackPositionContext *>(pLocation.get());
    if (pMapLocation) {
        quint32 lenshelpId = static_cast<quint32>(type.getLensHelpId());
        // Replaces the type's own lenshelp id, even one that is not 0. A creature object without a
        // creature counts as another creature.
        if (pObject->isCreature()) {
            lenshelpId = pCreature && pCreature->isOwnPlayer() ? LenshelpOwnCharacter : LenshelpOtherCreature;
        }
        // Fallback for containers without an id of their own: id 0 becomes 1002, while a container
        // type with id 5 keeps 5.
        if (lenshelpId == 0 && type.isContainer()) {
            lenshelpId = LenshelpContainer;
        }
        if (lenshelpId != 0) {
            Actions.push_back(std::make_shared<TGameActionShowLenshelp>(lenshelpId, pMapLocation->getCoordinate()));
        }
    }

    // Stays null for creature objects without a default action, since appendCreatureSmartClick
    // appends by itself. Setting it there too would put a second smart click into the list.
    std::shared_ptr<IGameAction> pSmartClickTarget;
    // Tested before isCreature(), so a default action of the type overrides the creature rules.
    if (type.hasDefaultAction()) {
        switch (type.getDefaultAction()) {
        case PlayerActionNone:
        case PlayerActionLook:
            pSmartClickTarget = pLook;
            break;
        case PlayerActionUse:
        // Opening an object that is no container falls back to "use" or "use with", because that
        // is what pUse holds then.
        case PlayerActionOpen:
            pSmartClickTarget = pUse;
            break;
        case PlayerActionAutowalkHighlight:
            // Walking needs a coordinate, which only the map location provides. Elsewhere the
            // smart click looks.
            if (pMapLocation) {
                pSmartClickTarget = createTargetCoordinateMovementGameAction(pMapLocation->getCoordinate(), 1);
            } else {
                pSmartClickTarget = pLook;
            }
            break;
        default:
            // The actions above are already in the list when this is thrown, so a caller that
            // catches it holds a list without a smart click. A new default action value needs its
            // own case.
            throw std::logic_error(
                "missing case statement (pObjectAppearanceInstance->appearanceType().defaultAction())");
        }
    } else if (pObject->isCreature()) {
        // Without the creature there is nothing to attack or talk to, and the list gets no smart
        // click.
        if (pCreature) {
            appendCreatureSmartClick(Actions, *pCreature);
        }
    } else {
        pSmartClickTarget = type.isUsable() ? pUse : pLook;
    }
    if (pSmartClickTarget) {
        Actions.push_back(std::make_shared<TGameActionSmartClick>(pSmartClickTarget));
    }
}

} // namespace velmo::input
