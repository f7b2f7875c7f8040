/*
 * Translates game actions about creatures into three kinds of effect: a changed id in the creature
 * storage, a message on a send signal, or a new action on publishGameAction. handleGameAction is
 * the entry: it picks an operation by the action's type code and hands it the action cast to the
 * class which that operation expects. The attack and follow targets live in the storage, where 0
 * stands for no target, and the stop operations and useOnTarget depend on that meaning. Operations
 * that change a target store it before they emit, so a directly connected receiver already reads
 * the new value.
 */
#include "TCreaturesGameActionHandler.h"
#include <cstdlib>
#include "config/TClientOptions.h"
#include "input/actions/EGameActionType.h"
#include "input/actions/IGameActionContext.h"
#include "input/actions/TGameActionAddGUITutorialMarker.h"
#include "input/actions/TGameActionChatChannel.h"
#include "input/actions/TGameActionCreatureWithName.h"
#include "input/actions/TGameActionSetCurrentChatChannelInputText.h"
#include "input/actions/TGameActionSetSharedExperience.h"
#include "input/actions/TGameActionSetStatusLine.h"
#include "input/actions/TGameActionStartTalkingToNPC.h"
#include "input/actions/TGameActionUseOnCreature.h"
#include "input/actions/TGameActionUseOnTarget.h"
#include "input/actions/TGameActionUseOnYourself.h"
#include "input/actions/TGameActionUseWith.h"
#include "input/actions/TLocationWorldMapCoordinateContext.h"
#include "input/actions/TObjectCreatureGameActionContext.h"
#include "velmoshared/TVelmoClipboardHelper.h"
#include "creatures/ICreaturePlaceholderAppearanceInstance.h"
#include "creatures/IWorldMapHighlight.h"
#include "creatures/TCreature.h"
#include "creatures/TCreatureStorage.h"

namespace velmo::creatures {
namespace {

using namespace input;
using namespace protobuf::protocol;

/// How far, on either axis, a non-player character hears a greeting.
constexpr int TalkingDistance = 3;

/// A client message that names one creature, the action's.
template <typename TMessage> TMessage messageNaming(const TGameActionCreature &Action)
{
    TMessage message;
    message.set_creature_id(Action.getCreatureId());
    return message;
}

// Fills an attack or follow message, writing the same id to both id fields. An id of 0 makes it
// the message that ends the attack or the pursuit.
template <typename TMessage> TMessage targetMessage(quint32 id)
{
    TMessage message;
    message.set_creature_id(id);
    message.set_creature_id_echo(id);
    return message;
}

// Translates the action's type code into the state sent with an inspection request. Mode 4 has no
// case of its own and reaches the default, a plain inspection, as would a code from outside the
// five modes.
EPlayerInspectionState inspectionStateOf(int type)
{
    switch (type) {
    case GameActionTypeInspectPlayerMode1:
        return EPlayerInspectionState_InviteToInspect;
    case GameActionTypeInspectPlayerMode2:
        return EPlayerInspectionState_AskToInspect;
    case GameActionTypeInspectPlayerMode3:
        return EPlayerInspectionState_AllowInspection;
    case GameActionTypeInspectPlayerMode5:
        return EPlayerInspectionState_RevokePermission;
    default:
        return EPlayerInspectionState_Inspect;
    }
}

} // namespace

// The storage must not be null, since the operations use it without a check. The client options
// are read only when there is a map highlight and the highlighted creature is stored. The
// clipboard helper may be null, in which case copying a name does nothing.
TCreaturesGameActionHandler::TCreaturesGameActionHandler(std::shared_ptr<TCreatureStorage> pCreatureStorage,
                                                         std::shared_ptr<shared::TVelmoClipboardHelper> pClipboardHelper,
                                                         std::shared_ptr<IWorldMapHighlight> pWorldMapHighlight,
                                                         std::shared_ptr<config::TClientOptions> pClientOptions)
    : m_pCreatureStorage(std::move(pCreatureStorage)),
      m_pClipboardHelper(std::move(pClipboardHelper)),
      m_pWorldMapHighlight(std::move(pWorldMapHighlight)),
      m_pClientOptions(std::move(pClientOptions))
{
}

TCreaturesGameActionHandler::~TCreaturesGameActionHandler() = default;

// A later call replaces the channel, and null brings back greeting in the current channel.
void TCreaturesGameActionHandler::setLocalChatChannelIdentifier(std::shared_ptr<chat::TChatChannelIdentifierBase> pLocalChannel)
{
    m_pLocalChatChannel = std::move(pLocalChannel);
}

// The type code alone selects the operation, and the cast then confirms that the object has the
// matching class. A new action type needs a case here, or it ends in the default and is dropped.
void TCreaturesGameActionHandler::handleGameAction(std::shared_ptr<IGameAction> pGameAction)
{
    if (!pGameAction)
        return;
    // The casts are wrapped in lambdas so that they run only in the cases that need them, after
    // the type code is known.
    const auto creatureAction = [&] { return std::dynamic_pointer_cast<TGameActionCreature>(pGameAction); };
    const auto namedAction = [&] { return std::dynamic_pointer_cast<TGameActionCreatureWithName>(pGameAction); };
    switch (pGameAction->getType()) {
    case GameActionTypeUseOnTarget:
        return useOnTarget(std::dynamic_pointer_cast<TGameActionUseOnTarget>(pGameAction));
    case GameActionTypeUseOnYourself:
        return useOnYourself(std::dynamic_pointer_cast<TGameActionUseOnYourself>(pGameAction));
    case GameActionTypeLookAtCreature:
        return lookAtCreature(creatureAction());
    // The five modes share one operation, which reads the type code again to tell them apart.
    case GameActionTypeInspectPlayerMode1:
    case GameActionTypeInspectPlayerMode2:
    case GameActionTypeInspectPlayerMode3:
    case GameActionTypeInspectPlayerMode4:
    case GameActionTypeInspectPlayerMode5:
        return inspectPlayer(namedAction());
    case GameActionTypeAttack:
        return attackCreature(creatureAction());
    case GameActionTypeStopAttacking:
        return stopAttacking();
    case GameActionTypeFollow:
        return followCreature(creatureAction());
    case GameActionTypeStopFollowing:
        return stopFollowing();
    case GameActionTypeHighlightCreature:
        return highlightCreature(creatureAction());
    case GameActionTypeUseCreatureName:
        return copyCreatureName(creatureAction());
    case GameActionTypeStartTalkingToNPC:
        return startTalkingToNPC(std::dynamic_pointer_cast<TGameActionStartTalkingToNPC>(pGameAction));
    case GameActionTypeJoinAggression:
        return joinAggression(namedAction());
    case GameActionTypeInviteToParty:
        return inviteToParty(namedAction());
    case GameActionTypeJoinParty:
        return joinParty(namedAction());
    case GameActionTypeRevokePartyInvitation:
        return revokeInvitation(namedAction());
    case GameActionTypePassPartyLeadership:
        return passLeadership(namedAction());
    case GameActionTypeLeaveParty:
        return leaveParty(std::dynamic_pointer_cast<TGameActionSimple>(pGameAction));
    case GameActionTypeSetSharedExperience:
        return shareExperience(std::dynamic_pointer_cast<TGameActionSetSharedExperience>(pGameAction));
    // Stopping the player ends both activities. Each stop checks its own target, so a player who
    // only follows sends a follow message and no attack message.
    case GameActionTypeStopPlayer:
        stopAttacking();
        return stopFollowing();
    case GameActionTypeAddGUITutorialMarker:
        return retargetTutorialMarker(std::dynamic_pointer_cast<TGameActionAddGUITutorialMarker>(pGameAction));
    default:
        return;
    }
}

// Records the highlighted creature in the storage and then passes its appearance to the map, if
// there is one.
void TCreaturesGameActionHandler::highlightCreature(const std::shared_ptr<TGameActionCreature> &pAction)
{
    if (!pAction)
        return;
    const quint32 id = pAction->getCreatureId();
    // The id is stored before the creature is looked up and whatever the option says, so the
    // storage may hold an id that the map does not highlight.
    m_pCreatureStorage->setHighlightedCreatureId(id);
    if (!m_pWorldMapHighlight)
        return;
    const auto pCreature = m_pCreatureStorage->getCreature(id);
    // The map gets an appearance only for a stored creature and with the option on. For example,
    // with creature 7 stored and the option off, the storage still notes 7 while the map receives
    // null, which also replaces the instance it was given before.
    const bool highlightOnMap = pCreature && m_pClientOptions->getGeneralOptions()->highlightMouseTarget();
    m_pWorldMapHighlight->setHighlightedAppearanceInstance(highlightOnMap ? pCreature->getPlaceholderInstance() : nullptr);
}

// Neither looks the creature up nor compares it with the present target, so repeating the action
// sends the message again.
void TCreaturesGameActionHandler::followCreature(const std::shared_ptr<TGameActionCreature> &pAction)
{
    if (!pAction)
        return;
    m_pCreatureStorage->setFollowTargetId(pAction->getCreatureId());
    Q_EMIT sendFollow(targetMessage<GameclientMessageFollow>(pAction->getCreatureId()));
}

// Sends nothing when no one is followed, so it can be called at any time, as stopping the player
// does. With target 42 the first call stores 0 and sends a message with 0 in both id fields; a
// second call returns at once.
void TCreaturesGameActionHandler::stopFollowing()
{
    if (m_pCreatureStorage->getFollowTargetId() == 0)
        return;
    m_pCreatureStorage->setFollowTargetId(0);
    Q_EMIT sendFollow(targetMessage<GameclientMessageFollow>(0));
}

// Works as followCreature does, on the attack target. The id stored here is also the one
// useOnTarget later aims at.
void TCreaturesGameActionHandler::attackCreature(const std::shared_ptr<TGameActionCreature> &pAction)
{
    if (!pAction)
        return;
    m_pCreatureStorage->setAttackTargetId(pAction->getCreatureId());
    Q_EMIT sendAttack(targetMessage<GameclientMessageAttack>(pAction->getCreatureId()));
}

// The counterpart of stopFollowing for the attack target: silent without a target, otherwise it
// clears the id and then sends 0.
void TCreaturesGameActionHandler::stopAttacking()
{
    if (m_pCreatureStorage->getAttackTargetId() == 0)
        return;
    m_pCreatureStorage->setAttackTargetId(0);
    Q_EMIT sendAttack(targetMessage<GameclientMessageAttack>(0));
}

// Takes the name from the stored creature and not from the action, so a creature that is no longer
// stored leaves the clipboard as it was.
void TCreaturesGameActionHandler::copyCreatureName(const std::shared_ptr<TGameActionCreature> &pAction)
{
    if (!pAction || !m_pClipboardHelper)
        return;
    // The name comes from the server: it goes through the clipboard's sanitising copy.
    if (const auto pCreature = m_pCreatureStorage->getCreature(pAction->getCreatureId()))
        m_pClipboardHelper->copyText(pCreature->getName());
}

void TCreaturesGameActionHandler::lookAtCreature(const std::shared_ptr<TGameActionCreature> &pAction)
{
    if (pAction)
        Q_EMIT sendLookAtCreature(messageNaming<GameclientMessageLookAtCreature>(*pAction));
}

// The action's type code travels on as the inspection state: mode 2, for example, becomes
// AskToInspect. The name the action carries is not put into the message.
void TCreaturesGameActionHandler::inspectPlayer(const std::shared_ptr<TGameActionCreatureWithName> &pAction)
{
    if (!pAction)
        return;
    auto message = messageNaming<GameclientMessageInspectPlayer>(*pAction);
    message.set_inspection_state(inspectionStateOf(pAction->getType()));
    Q_EMIT sendInspectPlayer(message);
}

// Replaces the action with a more specific one and publishes it, keeping the location and object
// contexts so that the same object is used.
void TCreaturesGameActionHandler::useOnTarget(const std::shared_ptr<TGameActionUseOnTarget> &pAction)
{
    if (!pAction)
        return;
    // An id of 0 counts as false here and leads to the use-with below. With attack target 42 the
    // object is used on creature 42 directly.
    if (const quint32 target = m_pCreatureStorage->getAttackTargetId()) {
        Q_EMIT publishGameAction(std::make_shared<TGameActionUseOnCreature>(pAction->getLocationContext(),
                                                                            pAction->getObjectContext(), target));
        return;
    }
    // Without a target the player picks one, as with any use-with.
    Q_EMIT publishGameAction(
        std::make_shared<TGameActionUseWith>(pAction->getLocationContext(), pAction->getObjectContext()));
}

// Resolves the player to a creature id and publishes the same kind of action as useOnTarget. While
// the player's id is 0 nothing is published; there is no fallback to choosing a target.
void TCreaturesGameActionHandler::useOnYourself(const std::shared_ptr<TGameActionUseOnYourself> &pAction)
{
    if (!pAction)
        return;
    if (const quint32 player = m_pCreatureStorage->getPlayerCreatureId()) {
        Q_EMIT publishGameAction(std::make_shared<TGameActionUseOnCreature>(pAction->getLocationContext(),
                                                                            pAction->getObjectContext(), player));
    }
}

// Like the other party requests that name a creature, this sends the creature's id without the
// name and changes nothing in the storage.
void TCreaturesGameActionHandler::inviteToParty(const std::shared_ptr<TGameActionCreatureWithName> &pAction)
{
    if (pAction)
        Q_EMIT sendInviteToParty(messageNaming<GameclientMessageInviteToParty>(*pAction));
}

void TCreaturesGameActionHandler::joinParty(const std::shared_ptr<TGameActionCreatureWithName> &pAction)
{
    if (pAction)
        Q_EMIT sendJoinParty(messageNaming<GameclientMessageJoinParty>(*pAction));
}

void TCreaturesGameActionHandler::revokeInvitation(const std::shared_ptr<TGameActionCreatureWithName> &pAction)
{
    if (pAction)
        Q_EMIT sendRevokeInvitation(messageNaming<GameclientMessageRevokeInvitation>(*pAction));
}

void TCreaturesGameActionHandler::passLeadership(const std::shared_ptr<TGameActionCreatureWithName> &pAction)
{
    if (pAction)
        Q_EMIT sendPassLeadership(messageNaming<GameclientMessagePassLeadership>(*pAction));
}

// The message has no content to fill in, so the action is only tested for having the expected
// class.
void TCreaturesGameActionHandler::leaveParty(const std::shared_ptr<TGameActionSimple> &pAction)
{
    if (pAction)
        Q_EMIT sendLeaveParty(GameclientMessageLeaveParty());
}

// Passes on the state the action asks for, on or off, instead of toggling one kept here.
void TCreaturesGameActionHandler::shareExperience(const std::shared_ptr<TGameActionSetSharedExperience> &pAction)
{
    if (!pAction)
        return;
    GameclientMessageShareExperience message;
    message.set_enabled(pAction->isEnabled());
    Q_EMIT sendShareExperience(message);
}

// Checks the distance, opens the local channel and then sets the greeting as input text. The
// creature is looked up by id, and its position is read when the action is handled, not when it
// was created.
void TCreaturesGameActionHandler::startTalkingToNPC(const std::shared_ptr<TGameActionStartTalkingToNPC> &pAction)
{
    if (!pAction)
        return;
    const auto pCharacter = m_pCreatureStorage->getCreature(pAction->getCreatureId());
    const auto pPlayer = m_pCreatureStorage->getPlayerCreature();
    // Without both creatures there is no distance to check and no one to talk to.
    if (!pCharacter || !pPlayer)
        return;
    // The difference is signed on each axis, hence the absolute values in the test below.
    const worldmap::TWorldMapExtent distance = pCharacter->getPosition() - pPlayer->getPosition();
    // Each axis is tested on its own, so the reach is a square and not a circle. An offset of 3
    // and -3 on the same floor is accepted, while 4 and 0 is too far, as is any other floor.
    if (std::abs(distance.getX()) > TalkingDistance || std::abs(distance.getY()) > TalkingDistance ||
        distance.getZ() != 0) {
        // Out of reach, the player gets a status line, and neither the channel nor the input text
        // is touched.
        Q_EMIT publishGameAction(createSetStatusLineGameAction(qtTrId("you_are_too_far_away")));
        return;
    }
    // The channel has to be opened before the text is set, because the next action addresses
    // whichever channel is current. In the reverse order the greeting could land in another
    // channel.
    if (m_pLocalChatChannel)
        Q_EMIT publishGameAction(std::make_shared<TGameActionChatChannel>(GameActionTypeOpenChatChannel, m_pLocalChatChannel));
    Q_EMIT publishGameAction(std::make_shared<TGameActionSetCurrentChatChannelInputText>(QStringLiteral("Hi"), true));
}

void TCreaturesGameActionHandler::joinAggression(const std::shared_ptr<TGameActionCreatureWithName> &pAction)
{
    if (pAction)
        Q_EMIT sendJoinAggression(messageNaming<GameclientMessageJoinAggression>(*pAction));
}

// Handles markers that have a world map location and a creature as their object. Other markers,
// and those whose creature is not stored, are left alone and nothing is published for them.
void TCreaturesGameActionHandler::retargetTutorialMarker(const std::shared_ptr<TGameActionAddGUITutorialMarker> &pMarker)
{
    if (!pMarker)
        return;
    const auto pLocation = pMarker->getLocationContext();
    const auto pObject = std::dynamic_pointer_cast<TObjectCreatureGameActionContext>(pMarker->getObjectContext());
    // The location is tested for null before its type is read. The object is null here too when
    // its context is of another class than the creature one.
    if (!pLocation || pLocation->getType() != GameActionContextWorldMap || !pObject)
        return;
    const auto pCreature = m_pCreatureStorage->getCreature(pObject->getCreatureId());
    if (!pCreature)
        return;
    // Published again with a field: a marker on a creature shows where the creature stands now.
    Q_EMIT publishGameAction(
        pMarker->movedTo(std::make_shared<TLocationWorldMapCoordinateContext>(pCreature->getPosition())));
}

} // namespace velmo::creatures
