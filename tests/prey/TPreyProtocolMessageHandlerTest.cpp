/*
 * Feeds server messages about prey to the protocol message handler and checks what arrives in the
 * storage's three slots and which signals the handler emits. A protobuf message goes in, the
 * handler checks and translates its values, and the result is read back from the TPreyData objects
 * of the storage that fixture and handler share. In the other direction, calls for a reroll or a
 * choice come out as sendPreyAction and are recorded. Each test gets a fresh storage and handler,
 * while the appearance factory serves the whole suite.
 */
#include "prey/TPreyProtocolMessageHandler.h"
#include <stdexcept>
#include <gtest/gtest.h>
#include <QSignalSpy>
#include "support/PreyDataMessages.h"
#include "support/SignalRecording.h"
#include "support/TGeneratedAppearances.h"
#include "appearances/TAppearanceInstance.h"
#include "prey/TPreyData.h"
#include "prey/TPreyStorage.h"
#include "assetgenerator/TSyntheticAppearanceCatalogue.h"

namespace velmo::prey {
namespace {

namespace proto = protobuf::protocol;
using Catalogue = tools::TSyntheticAppearanceCatalogue;

using testsupport::addPreyMonster;

// Gives every message a free reroll time of 15, so a test can see that the handler stores it along
// with the state; a test that needs another time overwrites it afterwards.
proto::GameserverMessagePreyData preyData(quint32 slot, int state)
{
    proto::GameserverMessagePreyData message = testsupport::preyDataMessage(slot, state);
    message.set_time_until_free_list_reroll(15);
    return message;
}

class TPreyProtocolMessageHandlerTest : public ::testing::Test
{
protected:
    // Runs once before the first test of the suite, so the tests share one factory and do not each
    // ask for their own.
    static void SetUpTestSuite() { s_pFactory = testsupport::generatedAppearanceInstanceFactory(); }
    static void TearDownTestSuite() { s_pFactory.reset(); }

    TPreyData &slot(TPreyId id) { return *m_pStorage->getPreyData().at(id); }

    static std::shared_ptr<appearances::TAppearanceInstanceFactory> s_pFactory;
    std::shared_ptr<TPreyStorage> m_pStorage = std::make_shared<TPreyStorage>();
    // Needs the storage above to be constructed already, just as the recording below needs this
    // handler: members are initialised in the order of declaration.
    TPreyProtocolMessageHandler m_Handler{m_pStorage, s_pFactory};
    std::shared_ptr<std::vector<proto::GameclientMessagePreyAction>> m_pSent =
        testsupport::recordSignal<proto::GameclientMessagePreyAction>(&m_Handler,
                                                                      &TPreyProtocolMessageHandler::sendPreyAction);
};
std::shared_ptr<appearances::TAppearanceInstanceFactory> TPreyProtocolMessageHandlerTest::s_pFactory;

TEST_F(TPreyProtocolMessageHandlerTest, EachStateFillsTheSlotAndEveryMessageSetsTheFreeRerollTime)
{
    auto active = preyData(0, STATE_ACTIVE);
    addPreyMonster(active, "giant rat of the north");
    active.set_bonus_type(proto::EPreyBonusType_0);
    active.set_bonus_value(25);
    active.set_bonus_grade(6);
    active.set_time_left(4000);
    m_Handler.handlePreyDataMessage(active);
    const TPreyData &first = slot(0);
    EXPECT_EQ(first.getState(), STATE_ACTIVE);
    EXPECT_EQ(first.getBonusType(), BONUS_DAMAGE_BOOST) << "the server's 0 is the damage boost, not no bonus";
    EXPECT_EQ(first.getBonusValue(), 25);
    EXPECT_EQ(first.getBonusGrade(), 6);
    EXPECT_EQ(first.getTimeLeft(), 4000);
    EXPECT_EQ(first.getTimeUntilFreeListReroll(), 15u);
    // The name arrives in lower case and is stored with each word capitalised.
    EXPECT_EQ(first.getMonsterInformation().m_Name, QStringLiteral("Giant Rat Of The North"));
    ASSERT_NE(first.getMonsterInformation().m_pAppearanceInstance, nullptr);
    EXPECT_NE(first.getMonsterInformation().m_pAppearanceInstance->getCurrentSpriteInfo(), nullptr);

    auto selection = preyData(1, STATE_SELECTION_CHANGE_MONSTER);
    selection.set_bonus_type(proto::EPreyBonusType_3);
    selection.set_bonus_value(40);
    selection.set_bonus_grade(10);
    for (const char *name : {"bat", "bug", "wolf"}) {
        addPreyMonster(selection, name);
    }
    m_Handler.handlePreyDataMessage(selection);
    const std::vector<TPreyMonsterInfo> list = slot(1).monsterList();
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[2].m_Name, QStringLiteral("Wolf")) << "in message order";
    EXPECT_EQ(slot(1).getBonusType(), BONUS_IMPROVED_LOOT);

    auto locked = preyData(2, STATE_LOCKED);
    locked.set_unlock_option(proto::EPreyUnlockOption_1);
    locked.set_time_until_free_list_reroll(0);
    m_Handler.handlePreyDataMessage(locked);
    EXPECT_EQ(slot(2).getState(), STATE_LOCKED);
    EXPECT_EQ(slot(2).getUnlockOption(), UNLOCK_OPTION_STORE);
    // Complete by now, as slots 0, 1 and 2 have each had a data message.
    EXPECT_TRUE(m_pStorage->isPreyDataComplete());
}

TEST_F(TPreyProtocolMessageHandlerTest, ASelectionWithoutMonstersMakesTheSlotInactiveAndEmptiesItsList)
{
    auto selection = preyData(0, STATE_SELECTION);
    addPreyMonster(selection, "bat");
    // The list has to hold something first, or emptying it below would change nothing and there
    // would be no signal to count.
    m_Handler.handlePreyDataMessage(selection);
    ASSERT_EQ(slot(0).monsterList().size(), 1u);
    QSignalSpy listChanged(&slot(0), &TPreyData::monsterListChanged);
    m_Handler.handlePreyDataMessage(preyData(0, STATE_SELECTION));
    EXPECT_EQ(slot(0).getState(), STATE_INACTIVE);
    EXPECT_TRUE(slot(0).monsterList().empty());
    EXPECT_EQ(listChanged.count(), 1);
}

TEST_F(TPreyProtocolMessageHandlerTest, AnActiveSlotWithoutItsMonsterShowsNoMonster)
{
    auto active = preyData(0, STATE_ACTIVE);
    active.set_bonus_type(proto::EPreyBonusType_2);
    active.set_bonus_value(13);
    m_Handler.handlePreyDataMessage(active);
    EXPECT_EQ(slot(0).getState(), STATE_ACTIVE);
    // A missing monster does not make an active slot inactive, unlike an empty list in a
    // selection; the slot just holds the default information, with no name and no appearance.
    EXPECT_EQ(slot(0).getMonsterInformation(), TPreyMonsterInfo());
}

TEST_F(TPreyProtocolMessageHandlerTest, AValueOutOfRangeThrowsBeforeAnythingChanges)
{
    struct TCase
    {
        const char *m_Name;
        int m_State;
        int m_UnlockOption;
        int m_BonusType;
    };
    // Each row has a single value out of range, so the exception can only stem from that one.
    // Bonus 4 and unlock option 2 lie one past 3 and 1, which the first test sends with success.
    // Bonus 4 is tried in both states that carry a bonus.
    for (const TCase &c : {TCase{"state 5", 5, 0, 0}, TCase{"unlock option 2", STATE_LOCKED, 2, 0},
                           TCase{"active bonus 4", STATE_ACTIVE, 0, 4},
                           TCase{"selection bonus 4", STATE_SELECTION_CHANGE_MONSTER, 0, 4}}) {
        auto message = preyData(1, c.m_State);
        message.set_unlock_option(static_cast<proto::EPreyUnlockOption>(c.m_UnlockOption));
        message.set_bonus_type(static_cast<proto::EPreyBonusType>(c.m_BonusType));
        // A time stored before the other values are checked would show up in timeChanged below.
        message.set_time_until_free_list_reroll(99);
        addPreyMonster(message, "bat");
        QSignalSpy stateChanged(&slot(1), &TPreyData::stateChanged);
        QSignalSpy timeChanged(&slot(1), &TPreyData::timeUntilFreeListRerollChanged);
        // EXPECT_THROW would check the type alone; the catch also compares the text.
        try {
            m_Handler.handlePreyDataMessage(message);
            ADD_FAILURE() << c.m_Name << " accepted";
        } catch (const std::invalid_argument &error) {
            EXPECT_STREQ(error.what(), "Invalid enum value") << c.m_Name;
        }
        EXPECT_EQ(stateChanged.count() + timeChanged.count(), 0) << c.m_Name;
    }
    EXPECT_FALSE(m_pStorage->isPreyDataComplete());
    // A result of 1 means that this is the first data for slot 1; a slot that already had its data
    // gives 0.
    EXPECT_EQ(m_pStorage->markPreyDataReceived(1), 1u) << "a refused message is no slot's first data";
}

TEST_F(TPreyProtocolMessageHandlerTest, TimeMessagesReachTheirSlotOnly)
{
    proto::GameserverMessagePreyTimeLeft timeLeft;
    timeLeft.set_prey_id(2);
    timeLeft.set_time_left(321);
    m_Handler.handlePreyTimeLeftMessage(timeLeft);
    proto::GameserverMessagePreyFreeListRerollAvailability free;
    free.set_prey_id(1);
    free.set_time_until_free_list_reroll(44);
    m_Handler.handlePreyFreeListRerollAvailabilityMessage(free);
    // 256 must not wrap onto slot 0.
    timeLeft.set_prey_id(256);
    // The message still carries 321, so cutting the id to 8 bits, where 256 becomes 0, would put
    // 321 into slot 0 and fail the check for 0 below.
    m_Handler.handlePreyTimeLeftMessage(timeLeft);
    EXPECT_EQ(slot(2).getTimeLeft(), 321);
    EXPECT_EQ(slot(1).getTimeUntilFreeListReroll(), 44u);
    EXPECT_EQ(slot(0).getTimeLeft(), 0);
    EXPECT_FALSE(m_pStorage->isPreyDataComplete());
}

// A count past 32 bits saturates: its low bits alone could read as none at all, and with none
// the prey dialog refuses a reroll that the server would grant.
TEST_F(TPreyProtocolMessageHandlerTest, OnlyTheBonusRerollBalanceCountsAndAHugeOneSaturates)
{
    struct TCase
    {
        int m_Type;
        quint64 m_Balance;
        quint32 m_Expected;
    };
    // The order of the rows matters: 500 and 600 come with types 0 and 1 and must leave the 7 of
    // the first row. The low 32 bits of 0x100000005 are 5 and those of 0x100000000 are 0, yet both
    // must read 0xFFFFFFFF. 0xFFFFFFFF itself still fits, and a real 0 must bring the amount down
    // again.
    for (const TCase &c :
         {TCase{10, 7, 7}, TCase{0, 500, 7}, TCase{1, 600, 7}, TCase{10, 0x100000005ull, 0xFFFFFFFFu},
          TCase{10, 0x100000000ull, 0xFFFFFFFFu}, TCase{10, 0xFFFFFFFFull, 0xFFFFFFFFu}, TCase{10, 0, 0}}) {
        proto::GameserverMessageResourceBalance message;
        message.set_resource_type(static_cast<proto::EResourceType>(c.m_Type));
        message.set_balance(c.m_Balance);
        m_Handler.handleResourceBalanceMessage(message);
        EXPECT_EQ(m_pStorage->getBonusRerollAmount(), c.m_Expected) << c.m_Type << ": " << c.m_Balance;
    }
    proto::GameserverMessagePreyListRerollPrice price;
    price.set_price(12345);
    m_Handler.handlePreyListRerollPriceMessage(price);
    EXPECT_EQ(m_pStorage->getListRerollPrice(), 12345u);
}

TEST_F(TPreyProtocolMessageHandlerTest, OnlyThePreyMessageDialogsAreShown)
{
    QSignalSpy shown(&m_Handler, &TPreyProtocolMessageHandler::requestShowMessageDialog);
    // Of these five types just 20 and 21 reach the signal, so the first recorded call belongs to
    // 20 and the second to 21.
    for (const int type : {0, 10, 11, 20, 21}) {
        proto::GameserverMessageShowMessageDialog message;
        message.set_dialog_type(static_cast<proto::EMessageDialogType>(type));
        // C3 A4 is one letter in UTF-8; read as Latin-1 it would become two characters and fail
        // the comparison.
        message.set_message("Type " + std::to_string(type) + " \xC3\xA4");
        m_Handler.handleShowMessageDialogMessage(message);
    }
    ASSERT_EQ(shown.count(), 2);
    EXPECT_EQ(shown.at(0).at(0).toString(), QString::fromUtf8("Type 20 \xC3\xA4"));
    EXPECT_EQ(shown.at(1).at(0).toString(), QString::fromUtf8("Type 21 \xC3\xA4"));
}

TEST_F(TPreyProtocolMessageHandlerTest, RequestsCarryTheirActionAndOnlyAChoiceCarriesAnIndex)
{
    m_Handler.requestListReroll(1);
    m_Handler.requestBonusReroll(2);
    // Index 0 is also what an unset number reads as, so only has_monster_index tells a choice of
    // the first monster from no choice.
    m_Handler.selectMonsterFromList(0, 0);
    ASSERT_EQ(m_pSent->size(), 3u);
    const auto &sent = *m_pSent;
    EXPECT_EQ(sent[0].slot(), 1u);
    EXPECT_EQ(sent[0].action(), proto::EPreyActionType_RerollMonsters);
    EXPECT_EQ(sent[1].slot(), 2u);
    EXPECT_EQ(sent[1].action(), proto::EPreyActionType_RerollBonus);
    EXPECT_FALSE(sent[0].has_monster_index());
    EXPECT_FALSE(sent[1].has_monster_index());
    EXPECT_EQ(sent[2].action(), proto::EPreyActionType_ChooseMonster);
    EXPECT_TRUE(sent[2].has_monster_index()) << "index 0 is a choice too";
    EXPECT_EQ(sent[2].monster_index(), 0u);
}

TEST_F(TPreyProtocolMessageHandlerTest, AnimatedMonstersAnnounceTheirNewFrames)
{
    auto active = preyData(0, STATE_ACTIVE);
    addPreyMonster(active, "torch", Catalogue::AnimatedObject);
    active.set_bonus_type(proto::EPreyBonusType_1);
    m_Handler.handlePreyDataMessage(active);
    auto selection = preyData(1, STATE_SELECTION);
    addPreyMonster(selection, "bat");
    addPreyMonster(selection, "torch", Catalogue::AnimatedObject);
    addPreyMonster(selection, "nothing");
    // Takes the outfit from the third monster, so there is nothing to build its appearance from.
    selection.mutable_monsters(2)->clear_outfit();
    m_Handler.handlePreyDataMessage(selection);
    EXPECT_EQ(slot(1).monsterList()[2].m_pAppearanceInstance, nullptr) << "no outfit, no picture";

    QSignalSpy icon(&slot(0), &TPreyData::monsterIconChanged);
    const auto pListIcon =
        testsupport::recordSignal<TPreyMonsterListIndex>(&slot(1), &TPreyData::monsterIconInListChanged);
    // Moves the animation time from 0 to 2000 in steps of 50, long enough for the torch to change
    // its frame more than once.
    for (qint64 time = 0; time <= 2000; time += 50) {
        m_pStorage->updateAnimations(time);
    }
    EXPECT_GT(icon.count(), 1);
    ASSERT_GT(pListIcon->size(), 1u);
    // The list holds the bat at 0, the torch at 1 and the monster without an appearance at 2, so
    // any other index would announce a picture that did not change.
    for (const TPreyMonsterListIndex index : *pListIcon) {
        EXPECT_EQ(index, 1) << "only the torch moves";
    }
}

} // namespace
} // namespace velmo::prey
