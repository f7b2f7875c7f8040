/*
 * Builds tutorial hint conditions from JSON and checks what comes out of them: the action expected
 * from the player, the actions that show markers, texts and mouse trails, and the states a
 * condition passes through. Most tests create a condition with a type and its data, then read the
 * expected action and pick hint actions by their position in the list. Positions matter because
 * texts and trails refer to markers by id. The last test follows the life of a condition, which
 * waits once its hint actions are taken, is met by a matching action and is done once the removal
 * of the markers is taken.
 */
#include <gtest/gtest.h>
#include <QJsonObject>
#include "TutorialTestSupport.h"
#include "input/actions/EGameActionType.h"
#include "input/actions/TGameActionAddGUITutorialMarker.h"
#include "input/actions/TGameActionAddHintAtTutorialMarker.h"
#include "input/actions/TGameActionAddMouseTrailHintAtTutorialMarker.h"
#include "input/actions/TGameActionCreature.h"
#include "input/actions/TGameActionMoveObject.h"
#include "input/actions/TGameActionPlayerMovementIntent.h"
#include "input/actions/TGameActionSendChatMessageToNpc.h"
#include "input/actions/TGameActionStartTalkingToNPC.h"
#include "input/actions/TGameActionUseWith.h"
#include "input/actions/TLocationContainerWithSlotGameActionContext.h"
#include "input/actions/TLocationInventoryGameActionContext.h"
#include "input/actions/TLocationNPCChatKeywordGameActionContext.h"
#include "input/actions/TLocationWorldMapCoordinateContext.h"
#include "input/actions/TLocationWorldMapCoordinateWithStackPositionContext.h"
#include "input/actions/TMovementIntentTargetCoordinate.h"
#include "input/actions/TObjectApperanceTypeGameActionContext.h"
#include "input/actions/TObjectCreatureGameActionContext.h"
#include "tutorial/TSessiondumpHintCondition.h"

namespace velmo::tutorial {
namespace {

using namespace input;
using shared::TCoordinate;

// Wraps the data in the outer object that holds the type beside it, so data has to be a JSON
// object itself. The check is an EXPECT because an ASSERT returns without a value and does not
// compile in a function that returns one.
std::shared_ptr<TSessiondumpHintCondition> conditionFrom(const char *type, const char *data)
{
    const QJsonObject hint{{QStringLiteral("conditiontype"), QString::fromLatin1(type)},
                           {QStringLiteral("conditiondata"), test::jsonDocument(data).object()}};
    auto pCondition = TSessiondumpHintCondition::createFromJsonObject(hint);
    EXPECT_TRUE(pCondition);
    return pCondition;
}

// Gives null both for an index past the end and for an action of another type. The tests therefore
// ASSERT the result of hintTypes first, after which the positions and types they use are settled.
template <typename TAction>
std::shared_ptr<TAction> hintAction(const TSessiondumpHintCondition &condition, size_t index)
{
    const auto actions = condition.getHintGameActions();
    return index < actions.size() ? std::dynamic_pointer_cast<TAction>(actions.at(index)) : nullptr;
}

// Reduces the hint actions to their types, so that one comparison covers number, kind and order.
std::vector<int> hintTypes(const TSessiondumpHintCondition &condition)
{
    std::vector<int> types;
    for (const auto &pAction : condition.getHintGameActions()) {
        types.push_back(pAction->getType());
    }
    return types;
}

// Short names for the expected lists, typed as int to fit the vectors that hintTypes returns.
constexpr int Marker = GameActionTypeAddGUITutorialMarker;
constexpr int Text = GameActionTypeAddHintAtTutorialMarker;
constexpr int Trail = GameActionTypeAddMouseTrailHintAtTutorialMarker;

TEST(TSessiondumpHintConditionTest, autowalkExpectsTheClickOnTheFieldAndMarksIt)
{
    const auto pCondition = conditionFrom("AUTOWALK", R"({ "coordinate": { "x": 101, "y": 102, "z": 7 },
        "texthint": { "text": "walk_here", "textanchor": "topCenter", "border": false } })");
    const auto pWalk = std::dynamic_pointer_cast<TGameActionPlayerMovementIntent>(pCondition->getExpectedGameAction());
    ASSERT_TRUE(pWalk);
    // The JSON holds no value for the final 1; the condition supplies this flag for a walk by
    // itself.
    EXPECT_TRUE(pWalk->getMovementIntent()->isEqual(TMovementIntentTargetCoordinate(TCoordinate(101, 102, 7), 1)));

    ASSERT_EQ(hintTypes(*pCondition), (std::vector<int>{Marker, Text}));
    const auto pMarker = hintAction<TGameActionAddGUITutorialMarker>(*pCondition, 0);
    EXPECT_EQ(*pMarker->getLocationContext(), TLocationWorldMapCoordinateContext(TCoordinate(101, 102, 7)));
    // A field is marked as a place alone, so the marker names no object.
    EXPECT_FALSE(pMarker->getObjectContext());
    const auto pText = hintAction<TGameActionAddHintAtTutorialMarker>(*pCondition, 1);
    EXPECT_EQ(pText->getMarkerId(), pMarker->getMarkerId());
    // Without a translation loaded, a translation id reads as itself.
    EXPECT_EQ(pText->getText(), QStringLiteral("walk_here"));
    EXPECT_EQ(pText->getTextAnchor(), QStringLiteral("topCenter"));
    // A JSON boolean is respected here, unlike the quoted "false" in the move test below.
    EXPECT_FALSE(pText->hasBorder());
    EXPECT_TRUE(pText->getSecondText().isEmpty());
}

TEST(TSessiondumpHintConditionTest, moveMarksSourceAndDestinationWithATrailBetweenThem)
{
    // An x of 65535 says that the location is not on the map. The source has y 70, which is
    // container 70 - 64 = 6, with z as slot 2. The destination has y 6, which is below 64 and so
    // names inventory slot 6.
    const auto pCondition = conditionFrom("MOVE", R"({ "objecttypeid": 3031, "amount": 300,
        "source": { "x": 65535, "y": 70, "z": 2 }, "destination": { "x": 65535, "y": 6, "z": 0 },
        "texthint": { "text": "take" }, "destinationtexthint": { "text": "here", "border": "false" } })");
    const auto pMove = std::dynamic_pointer_cast<TGameActionMoveObject>(pCondition->getExpectedGameAction());
    ASSERT_TRUE(pMove);
    EXPECT_EQ(pMove->getCount(), 44); // 300 in one byte
    EXPECT_EQ(*pMove->getLocationContext(), TLocationContainerWithSlotGameActionContext(6, 2));
    EXPECT_EQ(*pMove->getDestinationContext(), TLocationInventoryGameActionContext(6));
    EXPECT_EQ(*pMove->getObjectContext(), TObjectApperanceTypeGameActionContext(3031));

    // Both markers come first, so the trail and the texts that follow refer to markers already
    // listed.
    ASSERT_EQ(hintTypes(*pCondition), (std::vector<int>{Marker, Marker, Trail, Text, Text}));
    // The ids are read from the markers and not written as numbers, since only the references
    // between the actions have to agree.
    const int sourceId = hintAction<TGameActionAddGUITutorialMarker>(*pCondition, 0)->getMarkerId();
    const int destinationId = hintAction<TGameActionAddGUITutorialMarker>(*pCondition, 1)->getMarkerId();
    const auto pTrail = hintAction<TGameActionAddMouseTrailHintAtTutorialMarker>(*pCondition, 2);
    // A move uses trail kind 1, whereas the use-with test below expects 2.
    EXPECT_EQ(pTrail->getTrailKind(), 1);
    EXPECT_EQ(pTrail->getFromMarkerId(), sourceId);
    EXPECT_EQ(pTrail->getToMarkerId(), destinationId);
    EXPECT_EQ(hintAction<TGameActionAddHintAtTutorialMarker>(*pCondition, 3)->getMarkerId(), sourceId);
    const auto pDestinationText = hintAction<TGameActionAddHintAtTutorialMarker>(*pCondition, 4);
    EXPECT_EQ(pDestinationText->getMarkerId(), destinationId);
    EXPECT_EQ(pDestinationText->getText(), QStringLiteral("here"));
    // A border given as a text counts as not given.
    EXPECT_TRUE(pDestinationText->hasBorder());
    // The anchor used when the hint names none.
    EXPECT_EQ(pDestinationText->getTextAnchor(), QStringLiteral("topLeft"));
}

TEST(TSessiondumpHintConditionTest, attackAndGreetMarkTheCreatureOnTheMapAndInTheBattleList)
{
    struct TCase
    {
        const char *m_Type;
        int m_ExpectedType;
    };
    for (const TCase testCase :
         {TCase{"ATTACK", GameActionTypeAttack}, TCase{"GREET", GameActionTypeStartTalkingToNPC}}) {
        // Both types run through the same lines, so the trace is needed to tell which one failed.
        SCOPED_TRACE(testCase.m_Type);
        // The creature id 3221225473 is larger than the signed 32-bit maximum of 2147483647, so it
        // only survives if it is read as an unsigned number.
        const auto pCondition = conditionFrom(testCase.m_Type, R"({ "creatureid": 3221225473,
            "texthint": { "text": "on_map" }, "destinationtexthint": { "text": "in_list" } })");
        const auto pExpected = pCondition->getExpectedGameAction();
        EXPECT_EQ(pExpected->getType(), testCase.m_ExpectedType);
        // The cast gives both branches of the conditional a common type: the attack becomes a
        // pointer to the base, and the greeting converts to it.
        EXPECT_TRUE(TSessiondumpHintCondition::gameActionsMatch(
            pExpected, testCase.m_ExpectedType == GameActionTypeAttack
                           ? std::shared_ptr<IGameAction>(std::make_shared<TGameActionCreature>(26, 3221225473u))
                           : std::make_shared<TGameActionStartTalkingToNPC>(3221225473u)));

        // One creature gets two markers. The extra text action between the markers and the two
        // texts from the JSON is the frame checked below.
        ASSERT_EQ(hintTypes(*pCondition), (std::vector<int>{Marker, Marker, Text, Text, Text}));
        const auto pMapMarker = hintAction<TGameActionAddGUITutorialMarker>(*pCondition, 0);
        const auto pListMarker = hintAction<TGameActionAddGUITutorialMarker>(*pCondition, 1);
        // The location context tells the two markers apart, as both carry the same creature as
        // object.
        EXPECT_EQ(pMapMarker->getLocationContext()->getType(), GameActionContextWorldMap);
        EXPECT_EQ(pListMarker->getLocationContext()->getType(), GameActionContextBattleList);
        EXPECT_EQ(*pMapMarker->getObjectContext(), TObjectCreatureGameActionContext(3221225473u));
        EXPECT_EQ(*pListMarker->getObjectContext(), TObjectCreatureGameActionContext(3221225473u));
        // Has no words and only a border, and belongs to the battle list marker, not to the one on
        // the map.
        const auto pFrame = hintAction<TGameActionAddHintAtTutorialMarker>(*pCondition, 2);
        EXPECT_EQ(pFrame->getMarkerId(), pListMarker->getMarkerId());
        EXPECT_TRUE(pFrame->getText().isEmpty());
        EXPECT_TRUE(pFrame->hasBorder());
        EXPECT_EQ(pFrame->getTextAnchor(), QStringLiteral("topLeft"));
        // The remaining texts follow the order of the markers: position 3 belongs to the map,
        // position 4 to the battle list.
        EXPECT_EQ(hintAction<TGameActionAddHintAtTutorialMarker>(*pCondition, 3)->getMarkerId(),
                  pMapMarker->getMarkerId());
        EXPECT_EQ(hintAction<TGameActionAddHintAtTutorialMarker>(*pCondition, 4)->getMarkerId(),
                  pListMarker->getMarkerId());
    }
}

TEST(TSessiondumpHintConditionTest, useAndOpenExpectTheObjectAtTheLocation)
{
    for (const char *type : {"USE", "OPEN_IN_NEW_WINDOW"}) {
        SCOPED_TRACE(type);
        const auto pCondition = conditionFrom(
            type, R"({ "usetypeid": 2000, "coordinate": { "x": 101, "y": 102, "z": 7, "stackposition": 1 } })");
        // Cast to the common base of both actions, so that the same checks serve USE and
        // OPEN_IN_NEW_WINDOW.
        const auto pUse = std::dynamic_pointer_cast<TGameActionOnObject>(pCondition->getExpectedGameAction());
        ASSERT_TRUE(pUse);
        // The first letter is enough to tell the two type names apart.
        EXPECT_EQ(pUse->getType(), type[0] == 'U' ? GameActionTypeUse : GameActionTypeOpenInNewWindow);
        // The "stackposition" key selects the context with a stack position; the autowalk hint has
        // no such key and gets the plain field.
        EXPECT_EQ(*pUse->getLocationContext(),
                  TLocationWorldMapCoordinateWithStackPositionContext(TCoordinate(101, 102, 7), 1));
        EXPECT_EQ(*pUse->getObjectContext(), TObjectApperanceTypeGameActionContext(2000));
        // No text hint was given: only the marker.
        EXPECT_EQ(hintTypes(*pCondition), (std::vector<int>{Marker}));
    }
}

TEST(TSessiondumpHintConditionTest, talkExpectsTheWordsAsWrittenAndMarksTheKeyword)
{
    const auto pCondition = conditionFrom("TALK", R"({ "text": "Trade", "texthint": { "text": "say_trade" } })");
    const auto pTalk = std::dynamic_pointer_cast<TGameActionSendChatMessageToNpc>(pCondition->getExpectedGameAction());
    ASSERT_TRUE(pTalk);
    // The capital letter has to survive, because matching is case-sensitive and "trade" would not
    // meet this hint.
    EXPECT_EQ(pTalk->getText(), QStringLiteral("Trade"));
    // The hint knows no speaker, so name and level keep empty values. They play no part in
    // matching: in the last test words from "Me" at level 8 meet such a condition.
    EXPECT_TRUE(pTalk->getSenderName().isEmpty());
    EXPECT_EQ(pTalk->getSenderLevel(), 0);
    ASSERT_EQ(hintTypes(*pCondition), (std::vector<int>{Marker, Text}));
    // The marker is placed by the keyword itself, with the same spelling as the expected words.
    EXPECT_EQ(*hintAction<TGameActionAddGUITutorialMarker>(*pCondition, 0)->getLocationContext(),
              TLocationNPCChatKeywordGameActionContext(QStringLiteral("Trade")));
}

TEST(TSessiondumpHintConditionTest, useWithMarksObjectAndTargetButTextsOnlyTheObject)
{
    // The object lies in inventory slot 6, as x is 65535 and y is below 64. The target is an
    // ordinary field, since its x is 98.
    const auto pCondition = conditionFrom("USE_WITH", R"({ "objecttypeid": 3003, "targettypeid": 386,
        "coordinate": { "x": 65535, "y": 6, "z": 0 }, "multiusetarget": { "x": 98, "y": 100, "z": 7 },
        "texthint": { "text": "use_rope" }, "destinationtexthint": { "text": "never_shown" } })");
    const auto pUseWith = std::dynamic_pointer_cast<TGameActionUseWith>(pCondition->getExpectedGameAction());
    ASSERT_TRUE(pUseWith);
    EXPECT_EQ(*pUseWith->getLocationContext(), TLocationInventoryGameActionContext(6));
    EXPECT_EQ(*pUseWith->getObjectContext(), TObjectApperanceTypeGameActionContext(3003));
    EXPECT_EQ(*pUseWith->getTargetLocationContext(), TLocationWorldMapCoordinateContext(TCoordinate(98, 100, 7)));
    EXPECT_EQ(*pUseWith->getTargetObjectContext(), TObjectApperanceTypeGameActionContext(386));

    // Here the text precedes the trail, the reverse of a move. There is one text only, because
    // destinationtexthint yields no action for this type.
    ASSERT_EQ(hintTypes(*pCondition), (std::vector<int>{Marker, Marker, Text, Trail}));
    const int objectId = hintAction<TGameActionAddGUITutorialMarker>(*pCondition, 0)->getMarkerId();
    EXPECT_EQ(hintAction<TGameActionAddHintAtTutorialMarker>(*pCondition, 2)->getMarkerId(), objectId);
    const auto pTrail = hintAction<TGameActionAddMouseTrailHintAtTutorialMarker>(*pCondition, 3);
    EXPECT_EQ(pTrail->getTrailKind(), 2);
    EXPECT_EQ(pTrail->getFromMarkerId(), objectId);
    EXPECT_EQ(pTrail->getToMarkerId(), hintAction<TGameActionAddGUITutorialMarker>(*pCondition, 1)->getMarkerId());
}

TEST(TSessiondumpHintConditionTest, locationsNameSlotsOrFields)
{
    struct TCase
    {
        const char *m_Location;
        std::shared_ptr<IGameActionContext> m_Expected;
    };
    // The rows probe the limits of the encoding. With x 65535, y up to 63 is an inventory slot and
    // z is ignored, so the 9 does not appear in the result. From 64 on, y - 64 is the container
    // and z the slot: 64 with 9 gives container 0, slot 9, and 70 with 4 gives container 6, slot
    // 4. With x 65534 the same y and z are plain map coordinates.
    const TCase cases[] = {
        {R"({ "x": 65535, "y": 3, "z": 9 })", std::make_shared<TLocationInventoryGameActionContext>(3)},
        {R"({ "x": 65535, "y": 63, "z": 9 })", std::make_shared<TLocationInventoryGameActionContext>(63)},
        {R"({ "x": 65535, "y": 64, "z": 9 })", std::make_shared<TLocationContainerWithSlotGameActionContext>(0, 9)},
        {R"({ "x": 65535, "y": 70, "z": 4 })", std::make_shared<TLocationContainerWithSlotGameActionContext>(6, 4)},
        {R"({ "x": 65534, "y": 70, "z": 4 })",
         std::make_shared<TLocationWorldMapCoordinateContext>(TCoordinate(65534, 70, 4))},
        {R"({ "x": 100, "y": 200, "z": 7, "stackposition": 2 })",
         std::make_shared<TLocationWorldMapCoordinateWithStackPositionContext>(TCoordinate(100, 200, 7), 2)},
    };
    for (const TCase &testCase : cases) {
        // Puts the JSON text into the failure message, which is the only hint at the row that
        // failed.
        SCOPED_TRACE(testCase.m_Location);
        const auto pContext = TSessiondumpHintCondition::createLocationContextFromJsonObject(
            test::jsonDocument(testCase.m_Location).object());
        ASSERT_TRUE(pContext);
        // The type is compared as well as the values, so that a container slot cannot pass for an
        // inventory slot.
        EXPECT_EQ(pContext->getType(), testCase.m_Expected->getType());
        EXPECT_TRUE(pContext->equalsSameKind(*testCase.m_Expected));
    }
}

TEST(TSessiondumpHintConditionTest, waitsOnlyOnceDueAndIsDoneAfterRemovingTheMarkers)
{
    // Without a text hint the condition has a single hint action, the marker, which explains the
    // size of 1 below.
    const auto pCondition = conditionFrom("TALK", R"({ "text": "hi" })");
    const auto pSaid = std::make_shared<TGameActionSendChatMessageToNpc>(QStringLiteral("hi"), QStringLiteral("Me"), 8);

    // Before its moment the player's words do not count.
    pCondition->checkGameAction(pSaid);
    EXPECT_EQ(pCondition->getState(), TSessiondumpHintCondition::StateNotDue);

    // Taking the hint actions is what moves the condition from not due to waiting.
    EXPECT_EQ(pCondition->takeGameActions().size(), 1u);
    EXPECT_EQ(pCondition->getState(), TSessiondumpHintCondition::StateWaiting);
    // While the condition waits there is nothing more to take, so the marker is not added a second
    // time.
    EXPECT_TRUE(pCondition->takeGameActions().empty());
    // Differs from the expected words only in its capital letter, and that is enough to keep the
    // condition waiting.
    pCondition->checkGameAction(std::make_shared<TGameActionSendChatMessageToNpc>(QStringLiteral("Hi"), QString(), 0));
    EXPECT_EQ(pCondition->getState(), TSessiondumpHintCondition::StateWaiting);

    pCondition->checkGameAction(pSaid);
    EXPECT_EQ(pCondition->getState(), TSessiondumpHintCondition::StateMet);
    // Being met is not the end: the markers still have to go, so the condition counts as triggered
    // only after the removal action has been taken.
    EXPECT_FALSE(pCondition->isTriggered());
    const auto actions = pCondition->takeGameActions();
    ASSERT_EQ(actions.size(), 1u);
    EXPECT_EQ(actions.at(0)->getType(), GameActionTypeRemoveAllTutorialMarkers);
    EXPECT_TRUE(pCondition->isTriggered());
}

} // namespace
} // namespace velmo::tutorial
