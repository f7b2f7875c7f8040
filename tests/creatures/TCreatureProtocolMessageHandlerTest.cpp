/*
 * Feeds server messages to the creature message handler and checks what they leave in the creature
 * storage, on the map and on the minimap. The fixture joins a real map and storage with fake
 * parts, outfits, minimap and a clock set by hand. Descriptions either introduce a creature or
 * update a stored one, depending on whether their two ids agree. Moves then take a placed creature
 * from field to field, while target, mark and helper messages look creatures up by id. Failures
 * show as a logged warning, an exception or silence, depending on the message.
 */
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "CreatureTestDoubles.h"
#include "worldmap/WorldMapTestDoubles.h"
#include "support/TLogCapture.h"
#include "support/TManualClock.h"
#include "velmoprotobuf/server-messages.pb.h"
#include "worldmap/IMinimapTileStorage.h"
#include "worldmap/TWorldMapField.h"
#include "worldmap/TWorldMapStorage.h"
#include "creatures/CreatureMarkSettings.h"
#include "creatures/ICreatureOutfitFactory.h"
#include "creatures/TCreature.h"
#include "creatures/TCreatureProtocolMessageHandler.h"
#include "creatures/TCreatureStorage.h"

namespace velmo::creatures {
namespace {

using worldmap::testdoubles::expectRuntimeError;
using worldmap::testdoubles::setProtobufCoordinate;

using namespace protobuf::protocol;
using testing::TFakeOutfit;
using testing::TFakePartsFactory;
using worldmap::TWorldMapCoordinate;

/// Records the direction each outfit and mount was made facing.
class TFakeOutfitFactory : public ICreatureOutfitFactory
{
public:
    // Returns a new object on each call, so a test can compare pointers to tell whether an outfit
    // was kept or made again.
    std::shared_ptr<IOutfitAppearanceInstance> createOutfitInstanceFromProtobuf(const Outfit &Outfit,
                                                                                quint8 direction) override
    {
        m_Outfits.emplace_back(Outfit.outfit_type_id(), direction);
        return std::make_shared<TFakeOutfit>();
    }
    std::shared_ptr<IOutfitAppearanceInstance> createMountInstance(quint16 mountType, quint8 direction) override
    {
        m_Mounts.emplace_back(mountType, direction);
        return std::make_shared<TFakeOutfit>();
    }
    // Type id first, facing direction second, in the order of creation.
    std::vector<std::pair<quint32, quint8>> m_Outfits;
    std::vector<std::pair<quint32, quint8>> m_Mounts;
};

class TFakeMinimap : public worldmap::IMinimapTileStorage
{
public:
    void onWorldMapFieldChanged(const TWorldMapCoordinate &Coordinate) override { m_Refreshed.push_back(Coordinate); }
    void setCurrentFloor(int) override {}
    std::vector<TWorldMapCoordinate> m_Refreshed;
};

// Equal previous and current ids mark the data as an update of a creature already stored; the
// handler does not create one for it.
CreatureData known(quint32 id)
{
    CreatureData data;
    data.set_previous_creature_id(id);
    data.set_creature_id(id);
    return data;
}

// The previous id stays at its default 0 and so differs from any non-zero id, which makes the
// handler create a creature.
CreatureData introduced(quint32 id)
{
    CreatureData data;
    data.set_creature_id(id);
    return data;
}

/// Sends a message of the slot's type whose creature 5 reports the given health.
template <typename TMessage>
std::function<void(TCreatureProtocolMessageHandler &, quint32)>
forwarding(void (TCreatureProtocolMessageHandler::*Slot)(const TMessage &))
{
    // The message type is deduced from the slot, so one template serves each message class that
    // carries a creature. The slot is captured by value because the returned function outlives
    // this call.
    return [Slot](TCreatureProtocolMessageHandler &Handler, quint32 Health) {
        TMessage message;
        *message.mutable_creature() = known(5);
        message.mutable_creature()->set_health_percent(Health);
        (Handler.*Slot)(message);
    };
}

/// A map of 10 x 10 ground fields on floor 7 from (95, 95), a creature storage with fake parts.
class TCreatureProtocolMessageHandlerTest : public ::testing::Test
{
protected:
    TCreatureProtocolMessageHandlerTest()
    {
        // Covers x and y from 95 to 104 on floor 7. Tests use (300, 100, 7) as a target outside
        // it.
        m_pMap->setStoredVolume(worldmap::TWorldMapCuboid({95, 95, 7}, {10, 10, 1}));
        for (int x = 95; x < 105; ++x) {
            for (int y = 95; y < 105; ++y)
                m_pMap->getOrCreateField({x, y, 7})->setAppearanceInstances({worldmap::testdoubles::makeGround("g", 100)});
        }
        m_Handler.setMinimapTileStorage(m_pMinimap);
    }
    // The duration is a global that the marks test shortens. Restoring it here also works when a
    // test stops early at a failed assertion.
    ~TCreatureProtocolMessageHandlerTest() override { instances::TemporaryMarkDisplayDurationMs = 1000; }

    // Calling this again with the same id stores a new creature in place of the old one; pointers
    // taken before still refer to the old one.
    std::shared_ptr<TCreature> create(quint32 id)
    {
        m_Handler.updateOrCreateCreatureFromProtobuf(introduced(id));
        return m_pStorage->getCreature(id);
    }
    /// A creature standing on the map, as a map message leaves it.
    std::shared_ptr<TCreature> placeAt(quint32 id, const TWorldMapCoordinate &Coordinate)
    {
        const auto instance = m_Handler.placeCreatureFromProtobuf(introduced(id), Coordinate);
        // Placing through the handler yields the instance to show, and the caller puts it on the
        // field. Without this insertion the creature would be stored but stand nowhere.
        m_pMap->getField(Coordinate)->insertAppearanceInstance(instance);
        return m_pStorage->getCreature(id);
    }
    // Compares pointers, not ids, so a replaced creature with the same id does not count. The
    // coordinate must be one of the fixture's fields.
    bool fieldHolds(const TWorldMapCoordinate &Coordinate, const std::shared_ptr<TCreature> &pCreature) const
    {
        const auto creatures = m_pMap->getField(Coordinate)->getCreatures();
        return std::find(creatures.begin(), creatures.end(), pCreature) != creatures.end();
    }

    // The order of these members matters: the map is built from the clock, the storage from the
    // parts, and the handler from all of them, so it comes last.
    std::shared_ptr<testsupport::TManualClock> m_pClock = std::make_shared<testsupport::TManualClock>();
    std::shared_ptr<worldmap::TWorldMapStorage> m_pMap = std::make_shared<worldmap::TWorldMapStorage>(
        std::make_shared<worldmap::testdoubles::TFakeStepDurationCalculator>(), m_pClock);
    std::shared_ptr<TFakePartsFactory> m_pParts = std::make_shared<TFakePartsFactory>();
    std::shared_ptr<TCreatureStorage> m_pStorage = std::make_shared<TCreatureStorage>(m_pParts);
    std::shared_ptr<TFakeOutfitFactory> m_pOutfits = std::make_shared<TFakeOutfitFactory>();
    std::shared_ptr<TFakeMinimap> m_pMinimap = std::make_shared<TFakeMinimap>();
    TCreatureProtocolMessageHandler m_Handler{m_pMap, m_pStorage, m_pOutfits, m_pClock};
};

TEST_F(TCreatureProtocolMessageHandlerTest, differentIdsShouldCreateANewCreatureEvenInPlaceOfAStoredOne)
{
    const auto pFirst = create(5);
    const auto pSecond = create(5);

    // Both pointers are held here, so the first creature is still alive and its address cannot be
    // reused for the second.
    ASSERT_TRUE(pFirst && pSecond);
    EXPECT_NE(pFirst, pSecond);
    EXPECT_EQ(m_pStorage->getCreature(5), pSecond);
    EXPECT_GT(pSecond->getSequenceNumber(), pFirst->getSequenceNumber());

    // Previous id 5 and new id 6 differ, so this takes the creating path although 5 is stored.
    CreatureData replacing = introduced(6);
    replacing.set_previous_creature_id(5);
    m_Handler.updateOrCreateCreatureFromProtobuf(replacing);
    EXPECT_EQ(m_pStorage->getCreature(5), pSecond) << "the previous id is left alone";
    EXPECT_TRUE(m_pStorage->getCreature(6));
}

TEST_F(TCreatureProtocolMessageHandlerTest, updateOfAnUnknownCreatureShouldOnlyWarn)
{
    testsupport::TLogCapture log;
    CreatureData update = known(7);
    update.set_health_percent(10);
    m_Handler.updateOrCreateCreatureFromProtobuf(update);

    EXPECT_FALSE(m_pStorage->getCreature(7));
    // The whole list is compared, so a second warning would fail the test as well as a missing
    // one.
    EXPECT_EQ(log.warnings(), QStringList{QStringLiteral("updateOrCreateCreatureFromProtobuf: no creature with id 7 found")});
    EXPECT_FALSE(m_Handler.placeCreatureFromProtobuf(update, {100, 100, 7})) << "nothing to place";
}

TEST_F(TCreatureProtocolMessageHandlerTest, updateShouldChangeOnlyTheFieldsItSets)
{
    CreatureData full = introduced(5);
    full.set_name("rat");
    full.set_creature_type(ECreatureType_1);
    full.set_direction(EDirection_2);
    full.mutable_outfit()->set_outfit_type_id(21);
    full.set_mount_outfit_type(368);
    full.set_speed(220);
    m_Handler.updateOrCreateCreatureFromProtobuf(full);
    const auto pCreature = m_pStorage->getCreature(5);
    const auto pOutfit = pCreature->getOutfitInstance();
    // The direction is applied first, so the new outfit and mount face the message's way.
    EXPECT_EQ(m_pOutfits->m_Outfits, (std::vector<std::pair<quint32, quint8>>{{21, 2}}));
    EXPECT_EQ(m_pOutfits->m_Mounts, (std::vector<std::pair<quint32, quint8>>{{368, 2}}));
    EXPECT_TRUE(pCreature->isMounted());

    // Carries health and ids alone. The values set by the full description above must survive,
    // which shows that unset fields are skipped rather than read as 0.
    CreatureData health = known(5);
    health.set_health_percent(30);
    // The message is built inside a lambda called on the spot, and the temporary lives until the
    // handler returns.
    m_Handler.handleCreatureHealthMessage([&] {
        GameserverMessageCreatureHealth message;
        *message.mutable_creature() = health;
        return message;
    }());

    EXPECT_EQ(pCreature->getHealthPercent(), 30);
    // The name was sent as "rat": its first letter is raised when it is stored.
    EXPECT_EQ(pCreature->getName(), QStringLiteral("Rat"));
    // The same pointer as before, so the outfit was not made again for a message that has none.
    EXPECT_EQ(pCreature->getOutfitInstance(), pOutfit);
    EXPECT_TRUE(pCreature->isMounted());
    EXPECT_EQ(pCreature->getSpeed(), 220);
    EXPECT_EQ(pCreature->getDirection(), 2);

    // Mount 0 dismounts and keeps the mount.
    const auto pMount = pCreature->getMountInstance();
    CreatureData dismount = known(5);
    dismount.set_mount_outfit_type(0);
    m_Handler.updateOrCreateCreatureFromProtobuf(dismount);
    EXPECT_FALSE(pCreature->isMounted());
    // Riding and having a mount are separate states, so the mount instance outlives the dismount.
    EXPECT_EQ(pCreature->getMountInstance(), pMount);
}

// Light takes effect through its intensity, with the colour read alongside it. Marks have a colour
// value that means none, 255, while 0 is a real black.
TEST_F(TCreatureProtocolMessageHandlerTest, lightAndMarkColoursShouldFollowTheirSentinels)
{
    const auto pCreature = create(5);
    CreatureData colourOnly = known(5);
    colourOnly.set_light_color(215);
    m_Handler.updateOrCreateCreatureFromProtobuf(colourOnly);
    // This is the colour the creature had from its creation, since the message left the light
    // untouched.
    EXPECT_EQ(pCreature->getLight().m_Color, QColor(0, 0, 102)) << "a colour without intensity is not applied";

    CreatureData intensityOnly = known(5);
    intensityOnly.set_light_intensity(6);
    m_Handler.updateOrCreateCreatureFromProtobuf(intensityOnly);
    EXPECT_EQ(pCreature->getLight().m_Intensity, 6);
    // The unset colour is read as 0, black. The 215 sent earlier was not remembered for a later
    // intensity.
    EXPECT_EQ(pCreature->getLight().m_Color, QColor(0, 0, 0));

    CreatureData black = known(5);
    black.set_mark_color(0);
    m_Handler.updateOrCreateCreatureFromProtobuf(black);
    // QColor equality includes alpha, so a cleared, transparent mark would not pass for this
    // opaque black.
    EXPECT_EQ(pCreature->getMarks().m_MarkColor, QColor(0, 0, 0));
    CreatureData none = known(5);
    none.set_mark_color(255);
    m_Handler.updateOrCreateCreatureFromProtobuf(none);
    EXPECT_EQ(pCreature->getMarks().m_MarkColor.alpha(), 0);
}

TEST_F(TCreatureProtocolMessageHandlerTest, ownPlayerShouldBeAnnouncedOnceWhenCreated)
{
    std::vector<std::shared_ptr<TCreature>> added;
    // Declared after the vector and so destroyed before it, which ends the connection while the
    // captured vector still exists.
    QObject context;
    QObject::connect(m_pStorage.get(), &TCreatureStorage::playerAdded, &context,
                     [&added](std::weak_ptr<TCreature> pAdded) { added.push_back(pAdded.lock()); });
    // The login has to come first: it tells the handler which id is the player's, and creature 9
    // is recognised by that when it is created.
    GameserverMessageLoginSuccess login;
    login.set_player_creature_id(9);
    m_Handler.handleLoginSuccessMessage(login);
    create(8);
    const auto pPlayer = create(9);
    CreatureData update = known(9);
    update.set_health_percent(50);
    m_Handler.updateOrCreateCreatureFromProtobuf(update);

    // One entry proves two things: creature 8 was not announced, and the later update of 9 did not
    // announce the player again.
    EXPECT_EQ(added, std::vector<std::shared_ptr<TCreature>>{pPlayer});
    EXPECT_TRUE(pPlayer->isOwnPlayer());
}

// Health serves as the tracer for all of these messages, whatever each is named after, because
// they share one update path.
TEST_F(TCreatureProtocolMessageHandlerTest, everyDescriptionMessageShouldForwardItsCreature)
{
    const auto pCreature = create(5);
    using H = TCreatureProtocolMessageHandler;
    const std::vector<std::function<void(H &, quint32)>> senders{
        forwarding(&H::handleCreatureOutfitMessage), forwarding(&H::handleCreatureHealthMessage),
        forwarding(&H::handleCreatureSpeedMessage),  forwarding(&H::handleCreatureSkullMessage),
        forwarding(&H::handleCreaturePartyMessage),  forwarding(&H::handleInspectionStateMessage),
        forwarding(&H::handleCreatureUnpassMessage), forwarding(&H::handleCreatureDataMessage),
        forwarding(&H::handleCreatureLightMessage)};
    // Raised after each send, from 10 up to 18, so a slot that forwarded nothing would leave the
    // previous value and fail.
    quint32 health = 10;
    for (const auto &send : senders) {
        send(m_Handler, health);
        EXPECT_EQ(pCreature->getHealthPercent(), health);
        ++health;
    }

    testsupport::TLogCapture log;
    // Both ids are 0 and therefore equal, so the empty description counts as an update of a
    // creature that is not stored.
    m_Handler.handleCreatureHealthMessage(GameserverMessageCreatureHealth());
    EXPECT_EQ(log.warnings(), QStringList{QStringLiteral("updateOrCreateCreatureFromProtobuf: no creature with id 0 found")})
        << "an unset description names id 0 twice";
}

// The message names no starting place, so the handler has to find the old field through the
// creature itself.
TEST_F(TCreatureProtocolMessageHandlerTest, moveByIdShouldTakeTheCreatureToItsNewFieldAndStartItsStep)
{
    const auto pCreature = placeAt(5, {100, 100, 7});
    GameserverMessageMoveCreature move;
    move.set_creature_id(5);
    setProtobufCoordinate(*move.mutable_to_position(), {101, 100, 7});
    // Set before the move because the step's end is counted from the clock: 500 plus a step of
    // 1000 gives 1500.
    m_pClock->setMilliseconds(500);
    m_Handler.handleMoveCreatureMessage(move);

    EXPECT_EQ(pCreature->getPosition(), TWorldMapCoordinate(101, 100, 7));
    EXPECT_TRUE(fieldHolds({101, 100, 7}, pCreature));
    EXPECT_FALSE(fieldHolds({100, 100, 7}, pCreature)) << "it is not shown on its old field any more";
    // Asserted rather than expected, as the lines below index the first entry. A size of 1 also
    // shows that placing the creature started no step.
    ASSERT_EQ(m_pParts->m_pLastTween->m_Starts.size(), 1u);
    EXPECT_EQ(m_pParts->m_pLastTween->m_Starts[0].m_Movement.m_Origin, TWorldMapCoordinate(100, 100, 7));
    EXPECT_EQ(m_pParts->m_pLastTween->m_Starts[0].m_Movement.m_EndTime, 500 + 1000);
    // A move by id refreshes the target field alone, unlike a move by place, which reports both
    // fields.
    EXPECT_EQ(m_pMinimap->m_Refreshed, std::vector<TWorldMapCoordinate>{TWorldMapCoordinate(101, 100, 7)});
}

// Three refusals in turn: unknown id, target off the map, creature without a placeholder. The
// checks have to come before any change, or a failed move would leave the creature between two
// fields.
TEST_F(TCreatureProtocolMessageHandlerTest, moveByIdShouldFailWithoutChangingAnything)
{
    GameserverMessageMoveCreature move;
    move.set_creature_id(9);
    setProtobufCoordinate(*move.mutable_to_position(), {101, 100, 7});
    expectRuntimeError([&] { m_Handler.handleMoveCreatureMessage(move); }, "no creature with id 9 found");

    // With creature 9 now stored and placed, the reused message gets past the id check and reaches
    // the target check.
    const auto pCreature = placeAt(9, {100, 100, 7});
    setProtobufCoordinate(*move.mutable_to_position(), {300, 100, 7});
    expectRuntimeError([&] { m_Handler.handleMoveCreatureMessage(move); }, "target field not existing");
    EXPECT_TRUE(fieldHolds({100, 100, 7}, pCreature));
    EXPECT_EQ(pCreature->getPosition(), TWorldMapCoordinate(100, 100, 7));

    TCreatureStorage bareStorage;
    // This storage was built without a parts factory, so its creature gets no placeholder that
    // could be put on a field.
    bareStorage.createCreature(4);
    // The storage lives on the stack, so the shared pointer gets a deleter that does nothing; the
    // default one would delete a local object. The handler is declared after the storage and is
    // destroyed before it.
    TCreatureProtocolMessageHandler bare(m_pMap, std::shared_ptr<TCreatureStorage>(&bareStorage, [](auto *) {}), nullptr,
                                         m_pClock);
    // The target is still (300, 100, 7), yet the error names the placeholder, so that check comes
    // before the one for the target field.
    move.set_creature_id(4);
    expectRuntimeError([&] { bare.handleMoveCreatureMessage(move); },
                       "creature has no CreaturePlaceholderAppearanceInstance");
}

TEST_F(TCreatureProtocolMessageHandlerTest, moveByPlaceShouldMoveWhatStandsThere)
{
    const auto pCreature = placeAt(5, {100, 100, 7});
    GameserverMessageMoveCreature move;
    setProtobufCoordinate(*move.mutable_from_position(), {100, 100, 7});
    // Position 0 is the ground the fixture laid, so the creature placed on it is at position 1. No
    // creature id is set, which selects the lookup by place.
    move.set_from_stack_position(1);
    setProtobufCoordinate(*move.mutable_to_position(), {100, 101, 7});
    m_Handler.handleMoveCreatureMessage(move);

    EXPECT_EQ(pCreature->getPosition(), TWorldMapCoordinate(100, 101, 7));
    // The field left comes first, then the field entered.
    EXPECT_EQ(m_pMinimap->m_Refreshed,
              (std::vector<TWorldMapCoordinate>{TWorldMapCoordinate(100, 100, 7), TWorldMapCoordinate(100, 101, 7)}));
}

TEST_F(TCreatureProtocolMessageHandlerTest, clearTargetShouldEndOnlyTheTargetItNames)
{
    create(7);
    create(9);
    GameserverMessageClearTarget clear;
    // Follow and attack targets are stored apart, so each gets its own round below.
    m_pStorage->setFollowTargetId(9);
    clear.set_creature_id(7);
    m_Handler.handleClearTargetMessage(clear);
    EXPECT_EQ(m_pStorage->getFollowTargetId(), 9u) << "7 is neither target";
    clear.set_creature_id(9);
    m_Handler.handleClearTargetMessage(clear);
    // 0 stands for no target.
    EXPECT_EQ(m_pStorage->getFollowTargetId(), 0u);

    // The follow target is already 0 here, so the message can match the attack target alone.
    m_pStorage->setAttackTargetId(7);
    clear.set_creature_id(7);
    m_Handler.handleClearTargetMessage(clear);
    EXPECT_EQ(m_pStorage->getAttackTargetId(), 0u);
}

// Type 2 sets a lasting mark, or clears it with colour 255. Type 1 sets a mark that ends by the
// clock, and type 3 stands for the types that are ignored.
TEST_F(TCreatureProtocolMessageHandlerTest, marksShouldSetClearOrTimeTheMarkOfAStoredCreature)
{
    const auto pCreature = create(5);
    GameserverMessageCreatureMarks marks;
    marks.set_creature_id(5);
    marks.set_mark_type(2);
    marks.set_mark_color(215);
    m_Handler.handleCreatureMarksMessage(marks);
    EXPECT_EQ(pCreature->getMarks().m_MarkColor, QColor(255, 255, 255));
    marks.set_mark_color(255);
    m_Handler.handleCreatureMarksMessage(marks);
    EXPECT_EQ(pCreature->getMarks().m_MarkColor.alpha(), 0);

    // Shortened to a value unlike the usual 1000, so the end time proves the setting is read: 2000
    // + 300 = 2300.
    instances::TemporaryMarkDisplayDurationMs = 300;
    m_pClock->setMilliseconds(2000);
    marks.set_mark_type(1);
    marks.set_mark_color(0);
    m_Handler.handleCreatureMarksMessage(marks);
    EXPECT_EQ(pCreature->getMarks().m_TimedMarkEnd, 2300);

    marks.set_mark_type(3);
    marks.set_mark_color(215);
    m_Handler.handleCreatureMarksMessage(marks);
    // The lasting mark is still the one cleared above, so the timed mark did not write to
    // m_MarkColor either. Had type 3 been applied, colour 215 would have made it opaque white.
    EXPECT_EQ(pCreature->getMarks().m_MarkColor.alpha(), 0) << "other mark types change nothing";

    testsupport::TLogCapture log;
    marks.set_creature_id(6);
    m_Handler.handleCreatureMarksMessage(marks);
    EXPECT_EQ(log.warnings(), QStringList{QStringLiteral("handleCreatureMarksMessage: no creature with id 6 found")});
}

TEST_F(TCreatureProtocolMessageHandlerTest, pvpHelpersShouldReachAStoredCreatureAndIgnoreOthersQuietly)
{
    const auto pCreature = create(5);
    GameserverMessageCreaturePvPHelpers helpers;
    helpers.set_creature_id(5);
    helpers.set_pvp_helpers(6);
    m_Handler.handleCreaturePvPHelpersMessage(helpers);
    EXPECT_EQ(pCreature->getPvPHelpers(), 6);

    // Started after the valid message, so it captures just the one for the unknown id. Unlike
    // marks, this message must leave no warning when the creature is not stored.
    testsupport::TLogCapture log;
    helpers.set_creature_id(6);
    m_Handler.handleCreaturePvPHelpersMessage(helpers);
    EXPECT_TRUE(log.warnings().isEmpty());
}

} // namespace
} // namespace velmo::creatures
