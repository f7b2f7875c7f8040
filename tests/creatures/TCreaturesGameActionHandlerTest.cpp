/*
 * Feeds game actions to their handler and checks what comes out: protocol messages, newly
 * published actions, copied text or a map highlight. The handler works on a creature storage and
 * client options, while recording doubles take the place of the clipboard and the highlight.
 * THandlerOutput listens to the handler's signals and turns messages into short texts that can be
 * compared as a list. A test usually stores creatures, passes in actions and then reads the
 * records; sent() empties the message list, whereas published actions pile up until a test clears
 * them.
 */
#include <memory>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "CreatureTestDoubles.h"
#include "support/TTempBaseLayout.h"
#include "chat/TLocalChatChannelIdentifier.h"
#include "config/TClientOptions.h"
#include "input/actions/EGameActionType.h"
#include "input/actions/TGameActionAddGUITutorialMarker.h"
#include "input/actions/TGameActionChatChannel.h"
#include "input/actions/TGameActionCreatureWithName.h"
#include "input/actions/TGameActionSetCurrentChatChannelInputText.h"
#include "input/actions/TGameActionSetSharedExperience.h"
#include "input/actions/TGameActionSetStatusLine.h"
#include "input/actions/TGameActionSimple.h"
#include "input/actions/TGameActionStartTalkingToNPC.h"
#include "input/actions/TGameActionUseOnCreature.h"
#include "input/actions/TGameActionUseOnTarget.h"
#include "input/actions/TGameActionUseOnYourself.h"
#include "input/actions/TGameActionUseWith.h"
#include "input/actions/TLocationWorldMapCoordinateContext.h"
#include "input/actions/TLocationWorldMapGameActionContext.h"
#include "input/actions/TObjectCreatureGameActionContext.h"
#include "shared/TFileSystemHelper.h"
#include "velmoshared/TVelmoClipboardHelper.h"
#include "velmoshared/TVelmoFileSystemHelper.h"
#include "creatures/IWorldMapHighlight.h"
#include "creatures/TCreature.h"
#include "creatures/TCreatureStorage.h"
#include "creatures/TCreaturesGameActionHandler.h"

namespace velmo::creatures {
namespace {

using namespace input;
using namespace protobuf::protocol;

class TRecordingClipboard : public shared::TVelmoClipboardHelper
{
public:
    // Both base arguments are null; the overrides below do not call the base class, so they leave
    // the system clipboard alone.
    TRecordingClipboard() : TVelmoClipboardHelper(nullptr, nullptr) {}
    void copyText(const QString &text) override { m_Copied.push_back(text); }
    // The handler has to use the plain copy for names. ADD_FAILURE marks the test as failed but
    // lets it run on.
    void copyTrustedText(const QString &) override { ADD_FAILURE() << "a creature's name is not trusted text"; }
    std::vector<QString> m_Copied;
};

class TRecordingHighlight : public IWorldMapHighlight
{
public:
    void setHighlightedAppearanceInstance(std::shared_ptr<worldmap::IWorldMapAppearanceInstance> pInstance) override
    {
        // Null is recorded too, because a null instance is how the handler takes the highlight
        // away.
        m_Highlights.push_back(pInstance);
    }
    std::vector<std::shared_ptr<worldmap::IWorldMapAppearanceInstance>> m_Highlights;
};

/// Every signal of the handler, as text ("attack 7 7", "inspect 5 2") or as the published action.
class THandlerOutput : public QObject
{
public:
    // Passing this object as the context ends the connections when it is destroyed, so no lambda
    // runs on a dead recorder. It has no signals or slots of its own and therefore does without
    // Q_OBJECT.
    explicit THandlerOutput(TCreaturesGameActionHandler &Handler)
    {
        using H = TCreaturesGameActionHandler;
        connect(&Handler, &H::publishGameAction, this,
                [this](std::shared_ptr<IGameAction> pAction) { m_Published.push_back(pAction); });
        // Records the echo field next to the id, so "attack 7 7" also proves that the handler
        // filled in both.
        connect(&Handler, &H::sendAttack, this, [this](const GameclientMessageAttack &m) {
            record("attack", m.creature_id(), m.creature_id_echo());
        });
        connect(&Handler, &H::sendFollow, this, [this](const GameclientMessageFollow &m) {
            record("follow", m.creature_id(), m.creature_id_echo());
        });
        connect(&Handler, &H::sendLookAtCreature, this,
                [this](const GameclientMessageLookAtCreature &m) { record("look", m.creature_id()); });
        connect(&Handler, &H::sendInspectPlayer, this, [this](const GameclientMessageInspectPlayer &m) {
            record("inspect", m.creature_id(), m.inspection_state());
        });
        connect(&Handler, &H::sendInviteToParty, this,
                [this](const GameclientMessageInviteToParty &m) { record("invite", m.creature_id()); });
        connect(&Handler, &H::sendJoinParty, this,
                [this](const GameclientMessageJoinParty &m) { record("join", m.creature_id()); });
        connect(&Handler, &H::sendRevokeInvitation, this,
                [this](const GameclientMessageRevokeInvitation &m) { record("revoke", m.creature_id()); });
        connect(&Handler, &H::sendPassLeadership, this,
                [this](const GameclientMessagePassLeadership &m) { record("pass", m.creature_id()); });
        connect(&Handler, &H::sendLeaveParty, this, [this](const GameclientMessageLeaveParty &) { record("leave"); });
        connect(&Handler, &H::sendShareExperience, this,
                [this](const GameclientMessageShareExperience &m) { record("share", m.enabled()); });
        connect(&Handler, &H::sendJoinAggression, this,
                [this](const GameclientMessageJoinAggression &m) { record("aggression", m.creature_id()); });
    }
    // The fold appends the numbers from left to right: "inspect" with 5 and 2 gives "inspect 5 2",
    // and without numbers the bare name remains. A bool is promoted to int, so true appears as 1.
    template <typename... Values> void record(const char *Name, Values... Numbers)
    {
        std::string text = Name;
        ((text += " " + std::to_string(Numbers)), ...);
        m_Sent.push_back(text);
    }

    std::vector<std::string> m_Sent;
    std::vector<std::shared_ptr<IGameAction>> m_Published;
};

class TCreaturesGameActionHandlerTest : public ::testing::Test
{
protected:
    // Calling this again with the same id replaces the stored creature by a new object at the new
    // position.
    std::shared_ptr<TCreature> creatureAt(quint32 Id, const worldmap::TWorldMapCoordinate &Position, const char *Name = "Rat")
    {
        auto pCreature = m_pStorage->createCreature(Id);
        pCreature->setPosition(Position);
        pCreature->setName(QString::fromLatin1(Name));
        return pCreature;
    }
    void handle(std::shared_ptr<IGameAction> pAction) { m_Handler.handleGameAction(std::move(pAction)); }
    void handleCreature(int Type, quint32 Id) { handle(std::make_shared<TGameActionCreature>(Type, Id)); }
    // The handler looks at the class of an action as well as its type code, so a test has to build
    // the class that belongs to the code. The inspect, party and aggression requests on a creature
    // use this one.
    void handleNamed(int Type, quint32 Id) { handle(std::make_shared<TGameActionCreatureWithName>(Type, Id, "Rat")); }
    // Hands over the messages and leaves the list empty, so consecutive checks see just what was
    // sent in between.
    std::vector<std::string> sent() { return std::exchange(m_Output.m_Sent, {}); }

    // The order of the members matters: the options need the layout's directory, the handler needs
    // the four objects before it, and the output connects to the finished handler. Destruction
    // runs the other way, so the temporary layout goes last.
    testsupport::TTempBaseLayout m_Layout;
    std::shared_ptr<config::TClientOptions> m_pOptions =
        std::make_shared<config::TClientOptions>(std::make_shared<shared::TVelmoFileSystemHelper>(
            m_Layout.baseDirectory(), std::make_shared<shared::TFileSystemHelper>()));
    std::shared_ptr<TCreatureStorage> m_pStorage =
        std::make_shared<TCreatureStorage>(std::make_shared<testing::TFakePartsFactory>());
    std::shared_ptr<TRecordingClipboard> m_pClipboard = std::make_shared<TRecordingClipboard>();
    std::shared_ptr<TRecordingHighlight> m_pHighlight = std::make_shared<TRecordingHighlight>();
    TCreaturesGameActionHandler m_Handler{m_pStorage, m_pClipboard, m_pHighlight, m_pOptions};
    THandlerOutput m_Output{m_Handler};
};

TEST_F(TCreaturesGameActionHandlerTest, targetsShouldBeSetSentAndEndedOnlyOnce)
{
    creatureAt(7, {100, 100, 7});
    creatureAt(9, {101, 100, 7});
    handleCreature(GameActionTypeFollow, 9);
    EXPECT_EQ(sent(), std::vector<std::string>{"follow 9 9"});

    handleCreature(GameActionTypeAttack, 7);
    EXPECT_EQ(m_pStorage->getFollowTargetId(), 0u) << "attacking ends following";
    // One message covers the switch: the following ended in the storage, but no "follow 0 0" is
    // sent for it.
    EXPECT_EQ(sent(), std::vector<std::string>{"attack 7 7"});

    // The first stop sends id 0. The second finds no target left, and neither does the general
    // stop, so a single message results from three actions.
    handle(std::make_shared<TGameActionSimple>(GameActionTypeStopAttacking));
    handle(std::make_shared<TGameActionSimple>(GameActionTypeStopAttacking));
    handle(std::make_shared<TGameActionSimple>(GameActionTypeStopPlayer));
    EXPECT_EQ(sent(), std::vector<std::string>{"attack 0 0"});

    handleCreature(GameActionTypeFollow, 9);
    // The general stop ends following too, after which the specific stop has nothing left to send.
    handle(std::make_shared<TGameActionSimple>(GameActionTypeStopPlayer));
    handle(std::make_shared<TGameActionSimple>(GameActionTypeStopFollowing));
    EXPECT_EQ(sent(), (std::vector<std::string>{"follow 9 9", "follow 0 0"}));
}

TEST_F(TCreaturesGameActionHandlerTest, highlightShouldStoreTheIdAndShowThePlaceholderOnlyWhenTheOptionIsOn)
{
    const auto pRat = creatureAt(7, {100, 100, 7});
    handleCreature(GameActionTypeHighlightCreature, 7);
    // The same creature is highlighted again, this time with the option off, so the null in second
    // place comes from the option.
    m_pOptions->getGeneralOptions()->setHighlightMouseTarget(false);
    handleCreature(GameActionTypeHighlightCreature, 7);
    // The option is on again before the unknown creature 8 is tried, so the third null comes from
    // the missing creature and not from the option.
    m_pOptions->getGeneralOptions()->setHighlightMouseTarget(true);
    handleCreature(GameActionTypeHighlightCreature, 8);

    // One entry for each highlight action. The first relies on new options having the mouse target
    // highlight turned on.
    EXPECT_EQ(m_pHighlight->m_Highlights,
              (std::vector<std::shared_ptr<worldmap::IWorldMapAppearanceInstance>>{pRat->getPlaceholderInstance(), nullptr,
                                                                                  nullptr}));
    EXPECT_EQ(m_pStorage->getHighlightedCreatureId(), 0u) << "an unknown creature clears the highlight";
}

TEST_F(TCreaturesGameActionHandlerTest, copyNameShouldCopyOnlyAStoredCreaturesName)
{
    creatureAt(7, {100, 100, 7}, "cave rat");
    handleCreature(GameActionTypeUseCreatureName, 7);
    // Creature 8 is not stored; nothing at all may reach the clipboard, not even an empty text.
    handleCreature(GameActionTypeUseCreatureName, 8);
    EXPECT_EQ(m_pClipboard->m_Copied, std::vector<QString>{QStringLiteral("cave rat")});
}

TEST_F(TCreaturesGameActionHandlerTest, requestsOnACreatureShouldBeSentWithItsId)
{
    // No creature 5 is stored in this test: these requests pass the id on without needing the
    // creature.
    handleCreature(GameActionTypeLookAtCreature, 5);
    // Relies on the five type codes being consecutive. They map to inspection states 1 to 5, as in
    // "inspect 5 1" for the first mode.
    for (int type = GameActionTypeInspectPlayerMode1; type <= GameActionTypeInspectPlayerMode5; ++type)
        handleNamed(type, 5);
    handleNamed(GameActionTypeJoinAggression, 5);
    handleNamed(GameActionTypeInviteToParty, 5);
    handleNamed(GameActionTypeJoinParty, 5);
    handleNamed(GameActionTypeRevokePartyInvitation, 5);
    handleNamed(GameActionTypePassPartyLeadership, 5);
    handle(std::make_shared<TGameActionSimple>(GameActionTypeLeaveParty));
    handle(std::make_shared<TGameActionSetSharedExperience>(true));
    // A code whose action is not of the expected class is dropped.
    handle(std::make_shared<TGameActionSimple>(GameActionTypeInviteToParty));
    // Neither an action type without a message here nor a null action may add anything to the sent
    // list.
    handle(std::make_shared<TGameActionSimple>(GameActionTypeUse));
    handle(nullptr);

    EXPECT_EQ(sent(), (std::vector<std::string>{"look 5", "inspect 5 1", "inspect 5 2", "inspect 5 3", "inspect 5 4",
                                                "inspect 5 5", "aggression 5", "invite 5", "join 5", "revoke 5",
                                                "pass 5", "leave", "share 1"}));
}

TEST_F(TCreaturesGameActionHandlerTest, useOnTargetOrYourselfShouldBecomeAUseOnTheRightCreature)
{
    const auto pLocation = std::make_shared<TLocationWorldMapGameActionContext>();
    // Serves just as a token: the checks below compare the pointer to see that the object context
    // is passed through unchanged.
    const auto pObject = std::make_shared<TObjectCreatureGameActionContext>(1);
    handle(std::make_shared<TGameActionUseOnYourself>(pLocation, pObject));
    EXPECT_TRUE(m_Output.m_Published.empty()) << "no own creature yet";
    // There is no attack target yet, so this use turns into a TGameActionUseWith that has no
    // target object.
    handle(std::make_shared<TGameActionUseOnTarget>(pLocation, pObject));

    creatureAt(7, {100, 100, 7});
    m_pStorage->setAttackTargetId(7);
    // No creature 3 is created; knowing the player's id is enough for a use on oneself.
    m_pStorage->setPlayerCreatureId(3);
    handle(std::make_shared<TGameActionUseOnTarget>(pLocation, pObject));
    handle(std::make_shared<TGameActionUseOnYourself>(pLocation, pObject));

    // The list is not cleared in this test, so the index follows the order of the actions: 0 is
    // the use without a target, 1 the use on target 7, 2 the use on the player 3. The first action
    // of the test published nothing.
    ASSERT_EQ(m_Output.m_Published.size(), 3u);
    const auto pUseWith = std::dynamic_pointer_cast<TGameActionUseWith>(m_Output.m_Published[0]);
    ASSERT_TRUE(pUseWith);
    EXPECT_EQ(pUseWith->getLocationContext(), pLocation);
    EXPECT_FALSE(pUseWith->getTargetObjectContext());
    for (const auto &[index, creature] : {std::pair<int, quint32>{1, 7}, {2, 3}}) {
        const auto pUse = std::dynamic_pointer_cast<TGameActionUseOnCreature>(m_Output.m_Published[index]);
        ASSERT_TRUE(pUse) << index;
        EXPECT_EQ(pUse->getCreatureId(), creature);
        EXPECT_EQ(pUse->getObjectContext(), pObject);
    }
}

TEST_F(TCreaturesGameActionHandlerTest, greetingShouldReachOnlyACharacterWithinThreeFieldsOnTheSameFloor)
{
    struct TCase
    {
        worldmap::TWorldMapCoordinate m_Position;
        bool m_Heard;
    };
    m_pStorage->setPlayerCreatureId(1);
    creatureAt(1, {100, 100, 7});
    const std::shared_ptr<chat::TChatChannelIdentifierBase> pLocal = std::make_shared<chat::TLocalChatChannelIdentifier>();
    // The handler has no channel of its own to open; it hands out this identifier, which is
    // compared by pointer below.
    m_Handler.setLocalChatChannelIdentifier(pLocal);

    // The distance counts per axis from the player at (100, 100, 7): (103, 103) is 3 away on both
    // and still heard, while 4 on one axis, as in (104, 100) or (100, 96), is too far. The last
    // case is the same field on another floor.
    for (const TCase &talk : {TCase{{103, 103, 7}, true}, TCase{{97, 97, 7}, true}, TCase{{104, 100, 7}, false},
                              TCase{{100, 96, 7}, false}, TCase{{100, 100, 6}, false}}) {
        creatureAt(50, talk.m_Position);
        // Published actions would otherwise pile up over the passes and spoil the counts and
        // indices below.
        m_Output.m_Published.clear();
        handle(std::make_shared<TGameActionStartTalkingToNPC>(50));
        const auto &published = m_Output.m_Published;
        if (talk.m_Heard) {
            // The order is fixed: the local channel is opened first, then the greeting is set as
            // its input text.
            ASSERT_EQ(published.size(), 2u);
            const auto pChannel = std::dynamic_pointer_cast<TGameActionChatChannel>(published[0]);
            ASSERT_TRUE(pChannel);
            EXPECT_EQ(pChannel->getType(), GameActionTypeOpenChatChannel);
            EXPECT_EQ(pChannel->getChannelIdentifier(), pLocal);
            const auto pText = std::dynamic_pointer_cast<TGameActionSetCurrentChatChannelInputText>(published[1]);
            ASSERT_TRUE(pText);
            EXPECT_EQ(pText->getText(), QStringLiteral("Hi"));
            EXPECT_TRUE(pText->getFlag());
        } else {
            // The status line replaces the two chat actions; it does not come in addition to them.
            ASSERT_EQ(published.size(), 1u);
            const auto pStatus = std::dynamic_pointer_cast<TGameActionSetStatusLine>(published[0]);
            ASSERT_TRUE(pStatus);
            // Without a loaded translation qtTrId returns the id itself, so calling it here as
            // well keeps the comparison independent of the language.
            EXPECT_EQ(pStatus->getText(), qtTrId("you_are_too_far_away"));
        }
    }

    m_Output.m_Published.clear();
    // An id that is not stored is ignored silently, unlike a creature out of range, which produces
    // a status line.
    handle(std::make_shared<TGameActionStartTalkingToNPC>(51));
    EXPECT_TRUE(m_Output.m_Published.empty()) << "nobody to talk to";
}

TEST_F(TCreaturesGameActionHandlerTest, markerOnACreatureShouldMoveToWhereItStandsAndBePublishedAgain)
{
    creatureAt(7, {100, 101, 7});
    // Starts from a location context without a coordinate, so the field can come from nowhere but
    // the position of creature 7.
    const auto pOnCreature = std::make_shared<TGameActionAddGUITutorialMarker>(
        std::make_shared<TLocationWorldMapGameActionContext>(), std::make_shared<TObjectCreatureGameActionContext>(7));
    handle(pOnCreature);
    ASSERT_EQ(m_Output.m_Published.size(), 1u);
    const auto pMoved = std::dynamic_pointer_cast<TGameActionAddGUITutorialMarker>(m_Output.m_Published[0]);
    ASSERT_TRUE(pMoved);
    // The marker id is carried over, so the moved action still refers to the same marker.
    EXPECT_EQ(pMoved->getMarkerId(), pOnCreature->getMarkerId());
    const auto pField = std::dynamic_pointer_cast<TLocationWorldMapCoordinateContext>(pMoved->getLocationContext());
    ASSERT_TRUE(pField);
    EXPECT_EQ(pField->getCoordinate(), shared::TCoordinate(100, 101, 7));

    // Already on a field, on a creature that is not stored, or without a creature: left alone.
    handle(pMoved);
    handle(std::make_shared<TGameActionAddGUITutorialMarker>(std::make_shared<TLocationWorldMapGameActionContext>(),
                                                             std::make_shared<TObjectCreatureGameActionContext>(8)));
    // Without an object context there is no creature to look up, and the handler has to cope with
    // the null pointer.
    handle(std::make_shared<TGameActionAddGUITutorialMarker>(std::make_shared<TLocationWorldMapGameActionContext>(),
                                                             nullptr));
    // Still just the first result. Were a marker on a field published again, an action routed back
    // to the handler would go round without end.
    EXPECT_EQ(m_Output.m_Published.size(), 1u);
}

} // namespace
} // namespace velmo::creatures
