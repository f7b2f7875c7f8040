// The creators of the condition hints, one per condition type of the hints document.
#include <limits>
#include <stdexcept>
#include "input/actions/EGameActionType.h"
#include "input/actions/TGameActionAddGUITutorialMarker.h"
#include "input/actions/TGameActionAddHintAtTutorialMarker.h"
#include "input/actions/TGameActionAddMouseTrailHintAtTutorialMarker.h"
#include "input/actions/TGameActionCreature.h"
#include "input/actions/TGameActionMoveObject.h"
#include "input/actions/TGameActionOpenInNewWindow.h"
#include "input/actions/TGameActionPlayerMovementIntent.h"
#include "input/actions/TGameActionSendChatMessageToNpc.h"
#include "input/actions/TGameActionStartTalkingToNPC.h"
#include "input/actions/TGameActionUse.h"
#include "input/actions/TGameActionUseWith.h"
#include "input/actions/TLocationBattleListGameActionContext.h"
#include "input/actions/TLocationNPCChatKeywordGameActionContext.h"
#include "input/actions/TLocationWorldMapCoordinateContext.h"
#include "input/actions/TLocationWorldMapGameActionContext.h"
#include "input/actions/TMovementIntentTargetCoordinate.h"
#include "input/actions/TObjectApperanceTypeGameActionContext.h"
#include "input/actions/TObjectCreatureGameActionContext.h"
#include "tutorial/SessiondumpHintJson.h"
#include "tutorial/TSessiondumpHintCondition.h"

namespace velmo::tutorial {
namespace {

using namespace input;
using TContext = std::shared_ptr<IGameActionContext>;

/// A click on a map field walks there and may end beside a blocked goal.
constexpr quint8 ClickToWalkFlag = 1;

/// Adds a marker and gives its id, by which text hints and trails point at it.
int addMarker(TSessiondumpHintCondition &condition, TContext pLocation, TContext pObject = nullptr)
{
    auto pMarker = std::make_shared<TGameActionAddGUITutorialMarker>(std::move(pLocation), std::move(pObject));
    // The id is read before the marker is moved into the condition, because the move leaves
    // pMarker empty.
    const int markerId = pMarker->getMarkerId();
    condition.addHintGameAction(std::move(pMarker));
    return markerId;
}

// Makes the object context from a type id. Matching by appearance type accepts only this kind of
// context, so the expected actions of the move and use-with hints depend on it.
TContext appearanceType(const QJsonObject &data, const QString &key)
{
    return std::make_shared<TObjectApperanceTypeGameActionContext>(
        static_cast<quint16>(requireWholeNumber(data, key, InvalidHintObjectText)));
}

// Two checks in a row: the member must be an object, and its x, y and z must then form a location.
// Either failure throws the same invalid-hint error.
TContext location(const QJsonObject &data, const QString &key)
{
    return TSessiondumpHintCondition::createLocationContextFromJsonObject(
        requireObject(data, key, InvalidHintObjectText));
}

} // namespace

// Expects a walk to one field and marks that field.
std::shared_ptr<TSessiondumpHintCondition>
TSessiondumpHintCondition::createAutowalkHintFromJsonObject(const QJsonObject &data)
{
    const auto pField =
        std::dynamic_pointer_cast<TLocationWorldMapCoordinateContext>(location(data, QStringLiteral("coordinate")));
    // Walking goes to a field; an object on it or a slot is no goal.
    if (!pField) {
        throwInvalidHintObject();
    }
    // The player's walk is later compared with this action through the movement intents the two
    // carry.
    auto pCondition = std::make_shared<TSessiondumpHintCondition>(
        createTargetCoordinateMovementGameAction(pField->getCoordinate(), ClickToWalkFlag));
    const int markerId = addMarker(*pCondition, pField);
    // Walking has a single marker. The 0 says there is no destination marker, so a
    // "destinationtexthint" in the data is ignored.
    addTextHintsFromJsonObject(*pCondition, data, markerId, 0);
    return pCondition;
}

// Expects an object to be dragged from one place to another. All members are read before anything
// is built, so a malformed one throws before a condition exists.
std::shared_ptr<TSessiondumpHintCondition>
TSessiondumpHintCondition::createMoveHintFromJsonObject(const QJsonObject &data)
{
    const TContext pObject = appearanceType(data, QStringLiteral("objecttypeid"));
    const auto amount = static_cast<quint8>(requireWholeNumber(data, QStringLiteral("amount"), InvalidHintObjectText));
    const TContext pSource = location(data, QStringLiteral("source"));
    const TContext pDestination = location(data, QStringLiteral("destination"));
    // The same source and destination contexts go into the expected action and into the markers,
    // so what the player sees marked is what the match compares.
    auto pMove = std::make_shared<TGameActionMoveObject>(pSource, pObject, amount);
    // The constructor takes only the source. movesMatch() compares the destination as well, so it
    // has to be set here.
    pMove->setDestinationContext(pDestination);
    auto pCondition = std::make_shared<TSessiondumpHintCondition>(pMove);
    // Both markers come first because the trail and the texts refer to them by id. The published
    // order is source marker, destination marker, trail, then texts.
    const int sourceMarkerId = addMarker(*pCondition, pSource);
    const int destinationMarkerId = addMarker(*pCondition, pDestination);
    pCondition->addHintGameAction(std::make_shared<TGameActionAddMouseTrailHintAtTutorialMarker>(
        TGameActionAddMouseTrailHintAtTutorialMarker::TrailKindMove, sourceMarkerId, destinationMarkerId));
    addTextHintsFromJsonObject(*pCondition, data, sourceMarkerId, destinationMarkerId);
    return pCondition;
}

// Expects the player to attack or greet one creature, which is marked both on the map and in the
// battle list.
std::shared_ptr<TSessiondumpHintCondition>
TSessiondumpHintCondition::createAttackOrGreetHintFromJsonObject(const QJsonObject &data, int gameActionType)
{
    // A wrong action type is an error of the caller and not of the document, hence a message of
    // its own. createFromJsonObject() passes only the two accepted types.
    if (gameActionType != GameActionTypeAttack && gameActionType != GameActionTypeStartTalkingToNPC) {
        throw std::invalid_argument(
            "TSessiondumpHintCondition::createAttackOrGreetHintFromJsonObject: Invalid game action type");
    }
    // Creature ids use all 32 bits.
    const auto creatureId = static_cast<quint32>(requireWholeNumber(
        data, QStringLiteral("creatureid"), InvalidHintObjectText, 0, std::numeric_limits<quint32>::max()));
    std::shared_ptr<IGameAction> pExpected;
    // The two actions have different classes but both carry the creature id, which creatureIdOf()
    // reads from either one.
    if (gameActionType == GameActionTypeAttack) {
        pExpected = std::make_shared<TGameActionCreature>(GameActionTypeAttack, creatureId);
    } else {
        pExpected = std::make_shared<TGameActionStartTalkingToNPC>(creatureId);
    }
    auto pCondition = std::make_shared<TSessiondumpHintCondition>(pExpected);
    // One creature context serves both markers; only their location contexts differ.
    const TContext pCreature = std::make_shared<TObjectCreatureGameActionContext>(creatureId);
    const int mapMarkerId = addMarker(*pCondition, std::make_shared<TLocationWorldMapGameActionContext>(), pCreature);
    const int battleListMarkerId =
        addMarker(*pCondition, std::make_shared<TLocationBattleListGameActionContext>(), pCreature);
    // An empty hint at the battle-list entry, so that it is framed even without a text.
    auto pFrame = std::make_shared<TGameActionAddHintAtTutorialMarker>();
    pFrame->setMarkerId(battleListMarkerId);
    pFrame->setBorder(true);
    pFrame->setTextAnchor(QStringLiteral("topLeft"));
    pCondition->addHintGameAction(pFrame);
    // The battle-list marker takes the role of the destination: "texthint" appears at the creature
    // on the map, "destinationtexthint" at its battle-list entry.
    addTextHintsFromJsonObject(*pCondition, data, mapMarkerId, battleListMarkerId);
    return pCondition;
}

// Expects an object to be used, or opened in a new window, at a given place. The two cases differ
// only in the class of the expected action; reading, marker and text are shared.
std::shared_ptr<TSessiondumpHintCondition>
TSessiondumpHintCondition::createUseHintFromJsonObject(const QJsonObject &data, int gameActionType)
{
    if (gameActionType != GameActionTypeUse && gameActionType != GameActionTypeOpenInNewWindow) {
        throw std::invalid_argument("TSessiondumpHintCondition::createUseHintFromJsonObject: Invalid game action type");
    }
    const TContext pObject = appearanceType(data, QStringLiteral("usetypeid"));
    const TContext pLocation = location(data, QStringLiteral("coordinate"));
    std::shared_ptr<IGameAction> pExpected;
    // The choice matters when matching: action types are compared first, so a plain use does not
    // meet a hint that asks for a new window.
    if (gameActionType == GameActionTypeUse) {
        pExpected = std::make_shared<TGameActionUse>(pLocation, pObject);
    } else {
        pExpected = std::make_shared<TGameActionOpenInNewWindow>(pLocation, pObject);
    }
    auto pCondition = std::make_shared<TSessiondumpHintCondition>(pExpected);
    // The marker is added while the arguments are evaluated, so it is already in the list when the
    // function appends the text that points at it.
    addTextHintsFromJsonObject(*pCondition, data, addMarker(*pCondition, pLocation), 0);
    return pCondition;
}

// Expects certain words to be said to an NPC and marks that keyword in the NPC chat.
std::shared_ptr<TSessiondumpHintCondition>
TSessiondumpHintCondition::createTalkHintFromJsonObject(const QJsonObject &data)
{
    // Said as written: the player types the words themselves, whatever the translation.
    const QString text = requireString(data, QStringLiteral("text"));
    // Only the text counts when matching; textsMatch() does not look at the other two arguments.
    auto pCondition = std::make_shared<TSessiondumpHintCondition>(
        std::make_shared<TGameActionSendChatMessageToNpc>(text, QString(), 0));
    const int markerId = addMarker(*pCondition, std::make_shared<TLocationNPCChatKeywordGameActionContext>(text));
    addTextHintsFromJsonObject(*pCondition, data, markerId, 0);
    return pCondition;
}

// Expects one object to be used on another. Both type ids and both locations are required, and
// they are read before anything is built.
std::shared_ptr<TSessiondumpHintCondition>
TSessiondumpHintCondition::createUseWithHintFromJsonObject(const QJsonObject &data)
{
    const TContext pObject = appearanceType(data, QStringLiteral("objecttypeid"));
    const TContext pTargetObject = appearanceType(data, QStringLiteral("targettypeid"));
    const TContext pLocation = location(data, QStringLiteral("coordinate"));
    const TContext pTargetLocation = location(data, QStringLiteral("multiusetarget"));
    auto pUseWith = std::make_shared<TGameActionUseWith>(pLocation, pObject);
    // useWithsMatch() counts a target as present only if both its location and its object are set.
    // With one of these two calls left out, the player's complete use-with would no longer match.
    pUseWith->setTargetLocationContext(pTargetLocation);
    pUseWith->setTargetObjectContext(pTargetObject);
    auto pCondition = std::make_shared<TSessiondumpHintCondition>(pUseWith);
    const int markerId = addMarker(*pCondition, pLocation);
    const int targetMarkerId = addMarker(*pCondition, pTargetLocation);
    // The target has a marker but no text of its own.
    addTextHintsFromJsonObject(*pCondition, data, markerId, 0);
    // The trail names both markers, so it has to follow them in the list; its place relative to
    // the text does not matter for that.
    pCondition->addHintGameAction(std::make_shared<TGameActionAddMouseTrailHintAtTutorialMarker>(
        TGameActionAddMouseTrailHintAtTutorialMarker::TrailKindUseWith, markerId, targetMarkerId));
    return pCondition;
}

} // namespace velmo::tutorial
