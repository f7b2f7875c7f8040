/*
 * Feeds server messages straight into the player message handler and checks what comes out of it.
 * Results appear in three places: the shared player data, creature and spell storages, the game
 * actions it publishes, and the signals it emits. The fixture owns the storages and a manual
 * clock, and records published actions and sent paths. Several tests first store values that
 * differ from those in a bad or incomplete message, so that a partial write or a skipped field is
 * noticed.
 */
#include <set>
#include <stdexcept>
#include <vector>
#include <gtest/gtest.h>
#include <QSignalSpy>
#include "support/TManualClock.h"
#include "config/TPlayerOptions.h"
#include "creatures/TCreature.h"
#include "creatures/TCreatureStorage.h"
#include "input/actions/EGameActionType.h"
#include "input/actions/IPlayerMovementIntentHandler.h"
#include "input/actions/TGameActionSetTactics.h"
#include "input/actions/TGameActionTryToSwitchHotkeySet.h"
#include "game/TPlayerData.h"
#include "game/TPlayerProtocolMessageHandler.h"
#include "game/TSpellStorage.h"

namespace velmo::game {
namespace {

namespace proto = protobuf::protocol;

// Stands in for the movement code: it notes each direction passed to it and turns nothing, so a
// test can tell whether the handler delegated the snap back or turned the creature itself.
class TRecordingMovementIntentHandler : public input::IPlayerMovementIntentHandler
{
public:
    void snapBack(quint8 Direction) override { m_SnapBacks.push_back(Direction); }
    std::vector<int> m_SnapBacks;
};

class TPlayerProtocolMessageHandlerTest : public ::testing::Test
{
protected:
    // Members are initialised before this body runs, so m_pHandler already exists. Only this
    // handler is recorded; a test that makes another one has to connect it itself.
    TPlayerProtocolMessageHandlerTest()
    {
        QObject::connect(m_pHandler.get(), &TPlayerProtocolMessageHandler::publishGameAction, m_pHandler.get(),
                         [this](std::shared_ptr<input::IGameAction> pAction) { m_Published.push_back(pAction); });
        // sendGoPath names both the method taking directions and the signal carrying the message,
        // so the overload has to be picked by its parameter type.
        QObject::connect(m_pHandler.get(),
                         qOverload<const proto::GameclientMessageGoPath &>(&TPlayerProtocolMessageHandler::sendGoPath),
                         m_pHandler.get(), [this](const proto::GameclientMessageGoPath &message) {
                             // The steps are copied as plain numbers, which lets a test compare
                             // whole paths with integer lists.
                             m_Paths.emplace_back(message.steps().begin(), message.steps().end());
                         });
    }
    // Fills only the two options these tests vary; the others keep their defaults.
    static config::TPlayerOptions tactics(int combatMode, bool chase)
    {
        config::TPlayerOptions options;
        options.m_CombatMode = combatMode;
        options.m_ChaseModeEnabled = chase;
        return options;
    }
    // A further handler works on the same storages and clock as m_pHandler, so both write to the
    // same player data.
    std::shared_ptr<TPlayerProtocolMessageHandler> makeHandler(const config::TPlayerOptions &options,
                                                               bool allowAllToInspect)
    {
        return std::make_shared<TPlayerProtocolMessageHandler>(m_pPlayerData, m_pCreatures, m_pSpells, m_pClock,
                                                               options, allowAllToInspect);
    }
    /// The own creature as the creature handler leaves it after the login and the first map.
    std::shared_ptr<creatures::TCreature> storeOwnCreature(quint32 id)
    {
        // Both steps are needed: the id says which creature is the player's own, and creating it
        // puts it into the storage. The speed test uses the first step alone to check the state in
        // between.
        m_pCreatures->setPlayerCreatureId(id);
        return m_pCreatures->createCreature(id);
    }
    template <typename TAction> const TAction &publishedAt(std::size_t index) const
    {
        // at() throws on a missing index and the reference cast throws on another action type, so
        // a wrong action fails the test instead of being misread.
        return dynamic_cast<const TAction &>(*m_Published.at(index));
    }

    std::shared_ptr<TPlayerData> m_pPlayerData = std::make_shared<TPlayerData>(1, false);
    std::shared_ptr<creatures::TCreatureStorage> m_pCreatures = std::make_shared<creatures::TCreatureStorage>();
    std::shared_ptr<TSpellStorage> m_pSpells = std::make_shared<TSpellStorage>();
    std::shared_ptr<testsupport::TManualClock> m_pClock = std::make_shared<testsupport::TManualClock>();
    // makeHandler() reads the four pointers above, so this member must stay declared after them.
    std::shared_ptr<TPlayerProtocolMessageHandler> m_pHandler = makeHandler(tactics(2, true), false);
    std::vector<std::shared_ptr<input::IGameAction>> m_Published;
    std::vector<std::vector<int>> m_Paths;
};

TEST_F(TPlayerProtocolMessageHandlerTest, currentPlayerDataShouldStoreEveryFieldAbsentOnesAsZero)
{
    // Free capacity and stamina get values here but are left out of the message below. Reading
    // zero afterwards proves that an absent field overwrites the old value and does not keep it.
    m_pPlayerData->setFreeCapacity(5000);
    m_pPlayerData->setStamina(2520);
    proto::GameserverMessagePlayerDataCurrent message;
    message.set_health(150);
    message.set_max_health(185);
    message.set_max_capacity(47000);
    message.set_experience(98765);
    message.set_level(8);
    message.set_level_percent(42);
    // Components 2 and 4 are left out on purpose. The sent numbers are hundredths, so 150, absent,
    // 5, absent, 100 becomes 1.5, 0, 0.05, 0, 1.
    message.set_experience_gain_component_1(150);
    message.set_experience_gain_component_3(5);
    message.set_experience_gain_component_5(100);
    message.set_mana(35);
    message.set_max_mana(90);
    message.set_magic_level(4);
    message.set_base_magic_level(3);
    message.set_magic_level_percent(77);
    message.set_soul_points(100);
    message.set_base_speed(220);
    message.set_food_time(360);
    message.set_offline_training_time(720);
    message.set_store_experience_boost_time(3600);
    message.set_can_buy_experience_boost(true);
    m_pHandler->handlePlayerDataCurrentMessage(message);

    EXPECT_EQ(m_pPlayerData->getHealth(), 150);
    EXPECT_EQ(m_pPlayerData->getMaxHealth(), 185);
    EXPECT_EQ(m_pPlayerData->getFreeCapacity(), 0u) << "absent";
    EXPECT_EQ(m_pPlayerData->getMaxCapacity(), 47000u);
    EXPECT_EQ(m_pPlayerData->getExperience(), 98765u);
    EXPECT_EQ(m_pPlayerData->getLevel(), 8);
    EXPECT_EQ(m_pPlayerData->getLevelPercent(), 42);
    EXPECT_EQ(m_pPlayerData->getExperienceGainComponents(), (TPlayerData::ExperienceGainComponents{1.5, 0, 0.05, 0, 1}))
        << "hundredths";
    EXPECT_EQ(m_pPlayerData->getMana(), 35);
    EXPECT_EQ(m_pPlayerData->getMaxMana(), 90);
    // Magic level has no fields of its own in the player data: value, base value and progress are
    // stored together as skill 4.
    const TPlayerData::SkillValue magicLevel = m_pPlayerData->getSkill(4);
    EXPECT_EQ(magicLevel.m_Value, 4);
    EXPECT_EQ(magicLevel.m_BaseValue, 3);
    EXPECT_EQ(magicLevel.m_ProgressPercent, 77);
    EXPECT_EQ(m_pPlayerData->getSoulPoints(), 100);
    // The second of the pair is the base speed; the first, the current speed, comes with the
    // creature speed message.
    EXPECT_EQ(m_pPlayerData->getSpeeds().second, 220);
    EXPECT_EQ(m_pPlayerData->getStamina(), 0u) << "absent";
    EXPECT_EQ(m_pPlayerData->getFoodTime(), 360u);
    EXPECT_EQ(m_pPlayerData->getOfflineTrainingTime(), 720u);
    // The store boost time and the permission to buy a boost are read back through these two
    // getters, whose names do not say so.
    EXPECT_EQ(m_pPlayerData->getTrainingValue(), 3600u);
    EXPECT_TRUE(m_pPlayerData->getPlayerFlag24());
}

TEST_F(TPlayerProtocolMessageHandlerTest, skillsShouldGoToTheirNumbersAbsentOnesAsZero)
{
    // Skill 26 is the one the message leaves out, so it starts with 9 in each part to show that
    // absence resets it.
    m_pPlayerData->setSkill(26, 9, 9, 9);
    proto::GameserverMessagePlayerSkills message;
    // Each field gets its skill number as value, so a swapped field shows.
    const std::pair<int, proto::SkillInfo *(proto::GameserverMessagePlayerSkills::*)()> fields[] = {
        {15, &proto::GameserverMessagePlayerSkills::mutable_fist_fighting},
        {12, &proto::GameserverMessagePlayerSkills::mutable_club_fighting},
        {13, &proto::GameserverMessagePlayerSkills::mutable_sword_fighting},
        {14, &proto::GameserverMessagePlayerSkills::mutable_axe_fighting},
        {11, &proto::GameserverMessagePlayerSkills::mutable_distance_fighting},
        {10, &proto::GameserverMessagePlayerSkills::mutable_shielding},
        {16, &proto::GameserverMessagePlayerSkills::mutable_fishing},
        {21, &proto::GameserverMessagePlayerSkills::mutable_critical_hit_chance},
        {22, &proto::GameserverMessagePlayerSkills::mutable_critical_extra_damage},
        {23, &proto::GameserverMessagePlayerSkills::mutable_hit_points_leech_chance},
        {24, &proto::GameserverMessagePlayerSkills::mutable_hit_points_leech_amount},
        {25, &proto::GameserverMessagePlayerSkills::mutable_mana_leech_chance}};
    for (const auto &[number, field] : fields) {
        // The mutable accessor creates the sub-message when it is first called, which is what
        // marks the skill as present. Skill 23, for example, gets value 23, base value 123 and
        // progress 23.
        proto::SkillInfo *skill = (message.*field)();
        skill->set_value(number);
        skill->set_base_value(number + 100);
        skill->set_progress_percent(number % 100);
    }
    m_pHandler->handlePlayerSkillsMessage(message);
    // Read back only after the whole message is handled, so a skill overwritten by a later one is
    // caught as well.
    for (const auto &field : fields) {
        const int number = field.first;
        // Adds the skill number to failure output, as the same three checks run for each skill.
        SCOPED_TRACE(number);
        EXPECT_EQ(m_pPlayerData->getSkill(number).m_Value, number);
        EXPECT_EQ(m_pPlayerData->getSkill(number).m_BaseValue, number + 100);
        EXPECT_EQ(m_pPlayerData->getSkill(number).m_ProgressPercent, number % 100);
    }
    EXPECT_EQ(m_pPlayerData->getSkill(26).m_Value, 0) << "mana leech amount absent";
    EXPECT_EQ(m_pPlayerData->getSkill(26).m_BaseValue, 0);
}

TEST_F(TPlayerProtocolMessageHandlerTest, blessingBitsShouldBecomeTheirIndexesAndOthersBeRefused)
{
    // Each flag is a single bit and is stored as its position: 1 becomes 0, 16 becomes 4 and 64
    // becomes 6. The order sent does not matter, a repeated 8 gives one entry, and an empty list
    // clears the 3 stored just before.
    const std::pair<std::vector<int>, std::set<qint32>> accepted[] = {
        {{1, 16}, {0, 4}}, {{64, 2, 32}, {1, 5, 6}}, {{8, 8}, {3}}, {{}, {}}};
    for (const auto &[bits, indexes] : accepted) {
        proto::GameserverMessageBlessings message;
        for (const int bit : bits) {
            message.add_blessings(static_cast<proto::EBlessingType>(bit));
        }
        m_pHandler->handleBlessingsMessage(message);
        EXPECT_EQ(m_pPlayerData->getBlessings(), indexes);
    }
    m_pPlayerData->setBlessings({2});
    // Refused are 3 with two bits set, 0 with none, 128 as the bit after the highest accepted one,
    // 64, and a negative number.
    for (const int invalid : {3, 0, 128, -1}) {
        proto::GameserverMessageBlessings message;
        // A valid flag comes first, so a handler that stored while converting would leave index 0
        // behind in place of the 2 set above.
        message.add_blessings(proto::EBlessingType_Bit0);
        message.add_blessings(static_cast<proto::EBlessingType>(invalid));
        try {
            m_pHandler->handleBlessingsMessage(message);
            ADD_FAILURE() << invalid << " accepted";
        } catch (const std::invalid_argument &error) {
            EXPECT_STREQ(error.what(), "Invalid enum value");
        }
        EXPECT_EQ(m_pPlayerData->getBlessings(), (std::set<qint32>{2})) << "nothing stored";
    }
}

TEST_F(TPlayerProtocolMessageHandlerTest, tacticsShouldBeCheckedBeforeAnyIsStored)
{
    proto::GameserverMessageSetTactics message;
    message.set_combat_mode(proto::ECombatMode_Defensive);
    message.set_chase_enabled(true);
    message.set_secure_mode_enabled(false);
    message.set_pvp_mode(proto::EPvPMode_RedFist);
    // Leaves 3, chase on, secure mode off and 3 behind as the known state that the refused
    // messages must not disturb.
    m_pHandler->handleSetTacticsMessage(message);
    EXPECT_EQ(m_pPlayerData->getCombatMode(), 3);
    EXPECT_TRUE(m_pPlayerData->isChaseEnabled());
    EXPECT_FALSE(m_pPlayerData->isSecureModeEnabled());
    EXPECT_EQ(m_pPlayerData->getPvPMode(), 3);

    // One mode of each pair is out of range, so both checks are exercised, at the lower and at the
    // upper end.
    const std::pair<int, int> invalid[] = {{0, 0}, {4, 0}, {1, 4}, {2, -1}};
    for (const auto &[combatMode, pvpMode] : invalid) {
        proto::GameserverMessageSetTactics bad;
        bad.set_combat_mode(static_cast<proto::ECombatMode>(combatMode));
        // Chase and secure mode are valid but opposite to what is stored, so writing them before
        // the modes are checked would be seen.
        bad.set_chase_enabled(false);
        bad.set_secure_mode_enabled(true);
        bad.set_pvp_mode(static_cast<proto::EPvPMode>(pvpMode));
        EXPECT_THROW(m_pHandler->handleSetTacticsMessage(bad), std::runtime_error) << combatMode << " " << pvpMode;
        EXPECT_EQ(m_pPlayerData->getCombatMode(), 3);
        EXPECT_TRUE(m_pPlayerData->isChaseEnabled());
        EXPECT_FALSE(m_pPlayerData->isSecureModeEnabled());
        EXPECT_EQ(m_pPlayerData->getPvPMode(), 3);
    }
}

TEST_F(TPlayerProtocolMessageHandlerTest, pathDirectionsShouldBecomeTheProtocolsSteps)
{
    using creatures::EMovementDirection;
    // Steps count anticlockwise from east: east 1, north-east 2, north 3, north-west 4, west 5,
    // south-west 6, south 7, south-east 8. Starting at north and turning clockwise therefore gives
    // 3, 2, 1, 8, 7, 6, 5, 4.
    m_pHandler->sendGoPath({creatures::MovementNorth, creatures::MovementNorthEast, creatures::MovementEast,
                            creatures::MovementSouthEast, creatures::MovementSouth, creatures::MovementSouthWest,
                            creatures::MovementWest, creatures::MovementNorthWest});
    // Repeated directions stay separate steps in their order, so this path is sent as 1, 1, 4.
    m_pHandler->sendGoPath({creatures::MovementEast, creatures::MovementEast, creatures::MovementNorthWest});
    EXPECT_EQ(m_Paths, (std::vector<std::vector<int>>{{3, 2, 1, 8, 7, 6, 5, 4}, {1, 1, 4}}));

    for (const EMovementDirection invalid :
         {creatures::MovementNone, creatures::MovementFarNorth, static_cast<EMovementDirection>(-1)}) {
        try {
            // The bad direction follows a good one, so the whole path has to be converted before
            // anything is emitted.
            m_pHandler->sendGoPath({creatures::MovementEast, invalid});
            ADD_FAILURE() << invalid << " accepted";
        } catch (const std::invalid_argument &error) {
            EXPECT_STREQ(error.what(), "Invalid direction");
        }
    }
    EXPECT_EQ(m_Paths.size(), 2u) << "no partial path sent";
}

TEST_F(TPlayerProtocolMessageHandlerTest, speedShouldBeTakenOnlyForTheStoredOwnCreature)
{
    proto::GameserverMessageCreatureSpeed message;
    message.mutable_creature()->set_creature_id(7);
    message.mutable_creature()->set_speed(300);
    message.set_base_speed(250);

    // Only the id is set here. It matches the message, but no creature is stored under it, so the
    // speed is dropped.
    m_pCreatures->setPlayerCreatureId(7);
    m_pHandler->handleCreatureSpeedMessage(message);
    EXPECT_EQ(m_pPlayerData->getSpeeds(), (std::pair<quint16, quint16>{0, 0})) << "id known, creature not yet stored";

    storeOwnCreature(7);
    message.mutable_creature()->set_creature_id(8);
    m_pHandler->handleCreatureSpeedMessage(message);
    EXPECT_EQ(m_pPlayerData->getSpeeds(), (std::pair<quint16, quint16>{0, 0})) << "another creature";

    // Now the id matches and the creature is stored, so both speeds are taken: the creature's own
    // 300 first, then the base speed 250.
    message.mutable_creature()->set_creature_id(7);
    m_pHandler->handleCreatureSpeedMessage(message);
    EXPECT_EQ(m_pPlayerData->getSpeeds(), (std::pair<quint16, quint16>{300, 250}));
}

TEST_F(TPlayerProtocolMessageHandlerTest, snapBackShouldTurnTheOwnCreatureOrGoToTheMovementHandler)
{
    proto::GameserverMessageSnapBack message;
    message.set_snap_back_type(proto::ESnapBackType_3);
    // Neither an own creature nor a movement handler is there, and the message must pass without
    // an exception.
    m_pHandler->handleSnapBackMessage(message); // nothing to turn yet

    auto pPlayer = storeOwnCreature(7);
    QSignalSpy resets(pPlayer.get(), &creatures::TCreature::positionWasUpdated);
    m_pHandler->handleSnapBackMessage(message);
    // The snap back type is used as the direction number, so type 3 turns the creature to 3.
    EXPECT_EQ(pPlayer->getDirection(), 3);
    EXPECT_EQ(resets.count(), 1) << "its step is reset";

    auto pMovement = std::make_shared<TRecordingMovementIntentHandler>();
    // From here on the movement handler takes precedence. Type 1 reaches it, and the creature
    // keeps direction 3 from the step before.
    m_pHandler->setMovementIntentHandler(pMovement);
    message.set_snap_back_type(proto::ESnapBackType_1);
    m_pHandler->handleSnapBackMessage(message);
    EXPECT_EQ(pMovement->m_SnapBacks, std::vector<int>{1});
    EXPECT_EQ(pPlayer->getDirection(), 3) << "the movement handler decides";

    // 4 is out of range and must be refused before the movement handler is called, so its list
    // stays at one entry.
    message.set_snap_back_type(static_cast<proto::ESnapBackType>(4));
    EXPECT_THROW(m_pHandler->handleSnapBackMessage(message), std::runtime_error);
    EXPECT_EQ(pMovement->m_SnapBacks.size(), 1u);
}

TEST_F(TPlayerProtocolMessageHandlerTest, enteringTheWorldShouldPublishSafeTacticsThenTheInspectionPermission)
{
    for (const bool allowAllToInspect : {false, true}) {
        // Each round counts from an empty list, otherwise the second would still hold the two
        // actions of the first.
        m_Published.clear();
        // The inspection permission is passed to the constructor, so each value needs a handler of
        // its own, with its own connection to the recorder.
        auto pHandler = makeHandler(tactics(3, false), allowAllToInspect);
        QObject::connect(pHandler.get(), &TPlayerProtocolMessageHandler::publishGameAction, pHandler.get(),
                         [this](std::shared_ptr<input::IGameAction> pAction) { m_Published.push_back(pAction); });
        QSignalSpy entered(pHandler.get(), &TPlayerProtocolMessageHandler::worldEntered);
        // A stored PvP mode of 2 must not leak into the published action, which has to carry 0.
        // Combat and chase mode come from the options, and secure mode is on.
        m_pPlayerData->setPvPMode(2);
        pHandler->handleWorldEnteredMessage(proto::GameserverMessageWorldEntered());

        // Guards the two indexed reads below. The order counts too: tactics first, then the
        // permission.
        ASSERT_EQ(m_Published.size(), 2u);
        const auto &setTactics = publishedAt<input::TGameActionSetTactics>(0);
        EXPECT_EQ(setTactics.getType(), input::GameActionTypeSetTactics);
        EXPECT_EQ(setTactics.getCombatMode(), 3);
        EXPECT_FALSE(setTactics.isChaseEnabled());
        EXPECT_TRUE(setTactics.isSecureModeEnabled());
        EXPECT_EQ(setTactics.getPvPMode(), 0);
        EXPECT_EQ(m_Published[1]->getType(), allowAllToInspect ? input::GameActionTypeAllowAllToInspectOn
                                                               : input::GameActionTypeAllowAllToInspectOff);
        EXPECT_EQ(entered.count(), 1);
    }
}

TEST_F(TPlayerProtocolMessageHandlerTest, presetShouldSwitchToTheVocationsHotkeySet)
{
    // 1 to 4 each name a hotkey set; 0 and 5 lie on either side of them and publish nothing.
    for (const int preset : {1, 2, 3, 4, 0, 5}) {
        proto::GameserverMessageSwitchPreset message;
        message.set_vocation(static_cast<proto::EVocation>(preset));
        m_pHandler->handleSwitchPresetMessage(message);
    }
    ASSERT_EQ(m_Published.size(), 4u) << "0 and 5 switch nothing";
    const char *names[] = {"Knight", "Paladin", "Sorcerer", "Druid"};
    for (std::size_t index = 0; index < 4; ++index) {
        // Only the accepted presets published, so index 0 belongs to preset 1 and index 2 to
        // preset 3, "Sorcerer".
        const auto &action = publishedAt<input::TGameActionTryToSwitchHotkeySet>(index);
        EXPECT_EQ(action.getHotkeySetName(), QString(names[index]));
        EXPECT_TRUE(action.getShowInStatusLine());
    }
}

TEST_F(TPlayerProtocolMessageHandlerTest, spellDelaysShouldEndOnTheSessionClock)
{
    // Both delays start at this moment: the spell's ends at 10000 + 2000 = 12000, the group's at
    // 10000 + 1500 = 11500.
    m_pClock->setMilliseconds(10000);
    proto::GameserverMessageSpellDelay spell;
    // 257 does not fit into one byte, and the storage is expected to list the spell as 1.
    spell.set_spell_id(256 + 1); // the low byte
    spell.set_delay(2000);
    m_pHandler->handleSpellDelayMessage(spell);
    proto::GameserverMessageSpellGroupDelay group;
    group.set_spell_group(proto::ESpellGroup_2);
    group.set_delay(1500);
    m_pHandler->handleSpellGroupDelayMessage(group);

    // Asked at 10500, the spell has 12000 - 10500 = 1500 milliseconds left and the group 11500 -
    // 10500 = 1000, the second number of each entry. Group 2 is found at index 1.
    EXPECT_EQ(m_pSpells->getRunningSpellCooldowns(10500), (std::vector<TSpellCooldownInfo>{{1, 1500, 1000}}));
    EXPECT_EQ(m_pSpells->getRunningSpellGroupCooldowns(10500)[1], (TSpellCooldownInfo{2, 1000, 1500}));
}

TEST_F(TPlayerProtocolMessageHandlerTest, smallMessagesShouldReachThePlayerData)
{
    proto::GameserverMessagePlayerDataBasic basic;
    basic.set_vocation(proto::EVocation_Druid);
    basic.set_prey_enabled(true);
    m_pHandler->handlePlayerDataBasicMessage(basic);
    EXPECT_EQ(m_pPlayerData->getVocation(), 4);
    EXPECT_TRUE(m_pPlayerData->getPlayerStateFlag());
    // Vocation 5 is refused. The prey flag changes along with it, so a flag stored before the
    // vocation check would turn false.
    basic.set_vocation(static_cast<proto::EVocation>(5));
    basic.set_prey_enabled(false);
    EXPECT_THROW(m_pHandler->handlePlayerDataBasicMessage(basic), std::runtime_error);
    EXPECT_EQ(m_pPlayerData->getVocation(), 4);
    EXPECT_TRUE(m_pPlayerData->getPlayerStateFlag()) << "nothing stored";

    proto::GameserverMessagePlayerState states;
    // Sent out of numeric order to show that the states are kept as received and not sorted.
    states.add_states(proto::EPlayerStateType_7);
    states.add_states(proto::EPlayerStateType_2);
    m_pHandler->handlePlayerStateMessage(states);
    EXPECT_EQ(m_pPlayerData->getPlayerStates(), (QList<qint32>{7, 2}));

    proto::GameserverMessageLoginSuccess login;
    login.set_export_mode_button_enabled(true);
    m_pHandler->handleLoginSuccessMessage(login);
    EXPECT_TRUE(m_pPlayerData->getPlayerOptionFlag());

    // Type 0 goes to the bank balance and type 1 to the inventory balance. Five thousand million
    // needs more than 32 bits, and type 10 comes last so that a wrong write would disturb the 250.
    for (const auto &[type, balance] : {std::pair<int, quint64>{0, 5'000'000'000}, {1, 250}, {10, 3}}) {
        proto::GameserverMessageResourceBalance resource;
        resource.set_resource_type(static_cast<proto::EResourceType>(type));
        resource.set_balance(balance);
        m_pHandler->handleResourceBalanceMessage(resource);
    }
    EXPECT_EQ(m_pPlayerData->getBankBalance(), 5'000'000'000u);
    EXPECT_EQ(m_pPlayerData->getInventoryBalance(), 250u) << "prey rerolls are not money";
}

TEST_F(TPlayerProtocolMessageHandlerTest, outfitMessageShouldOfferOnlyWhatTheDialogCanSelect)
{
    std::vector<std::shared_ptr<TSelectOutfitDialogData>> shown;
    // The list is a local captured by reference, so the signal must not be emitted once this test
    // body has ended.
    QObject::connect(m_pHandler.get(), &TPlayerProtocolMessageHandler::showSelectOutfitDialog, m_pHandler.get(),
                     [&shown](std::shared_ptr<TSelectOutfitDialogData> pData) { shown.push_back(pData); });
    proto::GameserverMessageOutfit message;
    proto::Outfit *current = message.mutable_outfit();
    // Outfit 130 is not among those offered below, and mount 370 has no offered mounts to match,
    // so neither can stay selected.
    current->set_outfit_type_id(130);
    current->set_head(78);
    current->set_addons(3);
    message.set_mount(370);
    // The second id is 65665. Cut to 16 bits it becomes 129, the form in which the dialog gets it.
    for (const quint32 id : {128u, 65536u + 129u}) {
        proto::AvailableOutfit *offered = message.add_outfits();
        offered->set_outfit_type_id(id);
        offered->set_name("Citizen");
    }
    m_pHandler->handleOutfitMessage(message);

    ASSERT_EQ(shown.size(), 1u);
    const TSelectOutfitDialogData &data = *shown[0];
    EXPECT_EQ(data.m_OutfitTypeId, 128) << "the current outfit is not offered: the first one is";
    // The addons belonged to outfit 130 and are dropped with it, while the colours carry over to
    // the outfit chosen instead.
    EXPECT_EQ(data.m_Addons, 0);
    EXPECT_EQ(data.m_Head, 78) << "the colours stay";
    ASSERT_EQ(data.m_Outfits.size(), 2u);
    EXPECT_EQ(data.m_Outfits[1].m_OutfitTypeId, 129) << "16 bits";
    ASSERT_EQ(data.m_Mounts.size(), 1u);
    EXPECT_EQ(data.m_Mounts[0].m_MountId, 0) << "only the entry for no mount";
    EXPECT_EQ(data.m_MountId, 0);

    // The current id is now the wide form of 129. It matches the second offer after the cut, so
    // the outfit and its addons 3 are kept.
    message.mutable_outfit()->set_outfit_type_id(65536u + 129u);
    // No mount is worn, but one is offered now. The entry for mount 0 is gone, so the selection
    // falls on the first offer, 370.
    message.set_mount(0);
    proto::AvailableMountOutfit *mount = message.add_mounts();
    mount->set_outfit_type_id(370);
    mount->set_name("Horse");
    m_pHandler->handleOutfitMessage(message);
    EXPECT_EQ(shown[1]->m_OutfitTypeId, 129) << "offered ids compare in 16 bits";
    EXPECT_EQ(shown[1]->m_Addons, 3);
    EXPECT_EQ(shown[1]->m_MountId, 370) << "no mount is not on offer once mounts are";
}

} // namespace
} // namespace velmo::game
