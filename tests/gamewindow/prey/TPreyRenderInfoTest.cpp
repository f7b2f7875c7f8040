/*
 * Checks how one stored prey slot is turned into the flags, texts, pictures and lists that the
 * views show, and how clicks leave again as signals. Data normally goes from receive through the
 * protocol handler into the storage, whose slot 1 is watched by the render info under test; some
 * tests write to the slot or the storage directly to reach values one at a time. The tests read
 * the getters after each change and count the signals, because views learn of changes only through
 * these.
 */
#include "gamewindow/prey/TPreyRenderInfo.h"
#include <stdexcept>
#include <gtest/gtest.h>
#include <QPointer>
#include <QSignalSpy>
#include "support/PreyDataMessages.h"
#include "support/SignalRecording.h"
#include "support/TGeneratedAppearances.h"
#include "support/TIdTextsTranslation.h"
#include "appearances/TAppearanceInstance.h"
#include "gamewindow/prey/TListRerollEntryInfo.h"
#include "input/actions/EGameActionType.h"
#include "input/actions/TGameActionOpenStoreWithServiceType.h"
#include "input/actions/TGameActionSelectPreyMonsterFromList.h"
#include "prey/TPreyData.h"
#include "prey/TPreyProtocolMessageHandler.h"
#include "prey/TPreyStorage.h"
#include "assetgenerator/TSyntheticAppearanceCatalogue.h"
using namespace velmo;
using namespace velmo::gamewindow;

namespace {

namespace proto = protobuf::protocol;
using Catalogue = tools::TSyntheticAppearanceCatalogue;

/// Slot 1 of a storage that the prey handler fills as the server's messages would.
class TPreyRenderInfoTest : public ::testing::Test
{
protected:
    // Must run before the first fixture is built, because the handler member takes the factory in
    // its initializer. The suite shares this one factory and releases it at the end.
    static void SetUpTestSuite() { s_pFactory = testsupport::generatedAppearanceInstanceFactory(); }
    static void TearDownTestSuite() { s_pFactory.reset(); }

    // The same slot that m_Info reads, open to direct changes that go round the protocol handler.
    // With at, a storage without slot 1 would throw.
    prey::TPreyData &data() { return *m_pStorage->getPreyData().at(1); }

    // Builds a complete message for slot 1 and hands it to the handler. The fields are filled
    // whatever the state is, so a test can also see which of them a state ignores. The unlock
    // option comes last and defaults to 0, which is a real option and not "none".
    void receive(int state, std::initializer_list<const char *> monsters = {}, int bonusType = 0, quint32 value = 0,
                 quint32 grade = 0, quint32 timeLeft = 0, quint32 freeRerollMinutes = 30, int unlockOption = 0)
    {
        // The torch animates, so its pictures change from frame to frame.
        proto::GameserverMessagePreyData message =
            testsupport::preyDataMessage(1, state, monsters, Catalogue::AnimatedObject);
        // The casts let the tests pass plain numbers for the protocol's enums.
        message.set_unlock_option(static_cast<proto::EPreyUnlockOption>(unlockOption));
        message.set_bonus_type(static_cast<proto::EPreyBonusType>(bonusType));
        message.set_bonus_value(value);
        message.set_bonus_grade(grade);
        message.set_time_left(timeLeft);
        message.set_time_until_free_list_reroll(freeRerollMinutes);
        m_Handler.handlePreyDataMessage(message);
    }

    static std::shared_ptr<appearances::TAppearanceInstanceFactory> s_pFactory;
    // Makes translated texts come out as their ids followed by the markers %1 and %2. A marker
    // that was filled shows its value, so "17 %2" means that one argument was given.
    testsupport::TIdTextsTranslation m_Texts;
    // Members are initialized in the order of declaration: the handler and the render info below
    // both need the storage, so it has to stay above them.
    std::shared_ptr<prey::TPreyStorage> m_pStorage = std::make_shared<prey::TPreyStorage>();
    prey::TPreyProtocolMessageHandler m_Handler{m_pStorage, s_pFactory};
    // Made while the slot is still untouched, so it hears every later change.
    TPreyRenderInfo m_Info{m_pStorage->getPreyData().at(1)};
};
std::shared_ptr<appearances::TAppearanceInstanceFactory> TPreyRenderInfoTest::s_pFactory;

// Selecting overlaps with the other flags: a slot in plain selection is inactive as well, while
// one that changes its monster is neither inactive nor active.
TEST_F(TPreyRenderInfoTest, TheFlagsFollowTheSlotsState)
{
    struct TCase
    {
        int m_State;
        bool m_Locked, m_Inactive, m_Active, m_Selecting;
    };
    // Each of the five cases brings a new state and has to give exactly one signal.
    QSignalSpy stateChanged(&m_Info, &TPreyRenderInfo::stateChanged);
    for (const TCase &c : {TCase{prey::STATE_LOCKED, true, false, false, false},
                           TCase{prey::STATE_INACTIVE, false, true, false, false},
                           TCase{prey::STATE_ACTIVE, false, false, true, false},
                           TCase{prey::STATE_SELECTION, false, true, false, true},
                           TCase{prey::STATE_SELECTION_CHANGE_MONSTER, false, false, false, true}}) {
        // The same monster and bonus come with every state, so a differing flag can only stem from
        // the state.
        receive(c.m_State, {"bat"}, 1, 5, 5);
        EXPECT_EQ(m_Info.isLocked(), c.m_Locked) << c.m_State;
        EXPECT_EQ(m_Info.isInactive(), c.m_Inactive) << c.m_State;
        EXPECT_EQ(m_Info.isActive(), c.m_Active) << c.m_State;
        EXPECT_EQ(m_Info.isSelecting(), c.m_Selecting) << c.m_State;
    }
    EXPECT_EQ(stateChanged.count(), 5);
    EXPECT_EQ(m_Info.preyId(), 1u);
}

TEST_F(TPreyRenderInfoTest, OnlyALockedSlotHasAnUnlockOptionAndEveryChangeIsAnnounced)
{
    QSignalSpy optionChanged(&m_Info, &TPreyRenderInfo::unlockOptionChanged);
    receive(prey::STATE_LOCKED, {}, 0, 0, 0, 0, 30, 1);
    EXPECT_EQ(m_Info.unlockOption(), TPreyRenderInfo::UNLOCK_OPTION_STORE);
    // Only a rise above this count matters, not how many signals one message causes.
    const int afterFirstLock = optionChanged.count();
    // Still locked, another way to unlock it: the views must hear of it.
    receive(prey::STATE_LOCKED, {}, 0, 0, 0, 0, 30, 0);
    EXPECT_EQ(m_Info.unlockOption(), TPreyRenderInfo::UNLOCK_OPTION_PREMIUM_OR_STORE);
    EXPECT_GT(optionChanged.count(), afterFirstLock);
    // Goes straight to the storage; the messages above gave the options 1 for the store and 0 for
    // premium or store.
    m_pStorage->setLocked(1, prey::UNLOCK_OPTION_NONE);
    EXPECT_EQ(m_Info.unlockOption(), TPreyRenderInfo::UNLOCK_OPTION_NONE);
    // This message carries the default option 0, which would read as premium or store on a locked
    // slot. An active slot has to report none all the same.
    receive(prey::STATE_ACTIVE, {"bat"}, 1, 5, 5);
    EXPECT_EQ(m_Info.unlockOption(), TPreyRenderInfo::UNLOCK_OPTION_NONE);
}

// Covers the two clocks of a slot. The hunting time is given in seconds with a full bar at 7200,
// the time to the free list reroll in minutes with a full bar at 1200.
TEST_F(TPreyRenderInfoTest, TimesReadAsClockTimesAndTheirBarsFillTowardsTheirFullLength)
{
    struct TCase
    {
        qint64 m_Seconds;
        const char *m_Text;
        double m_Progress;
    };
    QSignalSpy timeChanged(&m_Info, &TPreyRenderInfo::timeLeftChanged);
    // Below 60 seconds a text replaces the clock, and 60 is the first value shown as "00:01". Zero
    // and negative times have no text, but the progress is not clamped: -30 gives -30 / 7200.
    for (const TCase &c : {TCase{0, "", 0}, TCase{-30, "", -30 / 7200.0},
                           TCase{59, "time_less_than_one_minute %1 %2", 59 / 7200.0}, TCase{60, "00:01", 60 / 7200.0},
                           TCase{3600, "01:00", 0.5}, TCase{7200, "02:00", 1}}) {
        data().setTimeLeft(c.m_Seconds);
        EXPECT_EQ(m_Info.timeLeft(), QString::fromUtf8(c.m_Text)) << c.m_Seconds;
        EXPECT_DOUBLE_EQ(m_Info.timeLeftProgress(), c.m_Progress) << c.m_Seconds;
    }
    // Six values but five signals: the first sets 0, which the fresh slot already holds, and an
    // unchanged value is not announced.
    EXPECT_EQ(timeChanged.count(), 5);

    struct TRerollCase
    {
        quint32 m_Minutes;
        bool m_Free;
        QString m_Text;
        double m_Progress;
    };
    // Qt's Text item takes strings joined by this character as variants of one text and shows the
    // longest that fits. The long and the short wording therefore travel in a single property.
    const QChar separator(0x9C);
    for (const TRerollCase &c :
         {TRerollCase{0, true, QStringLiteral("prey_list_reroll_is_free %1 %2") + separator +
                                   QStringLiteral("prey_list_reroll_is_free_short %1 %2"), 0},
          TRerollCase{1, false, QStringLiteral("time_less_than_one_minute %1 %2") + separator +
                                    QStringLiteral("time_less_than_one_minute_short %1 %2"), 1 / 1200.0},
          TRerollCase{75, false, QStringLiteral("01:15"), 75 / 1200.0},
          TRerollCase{1200, false, QStringLiteral("20:00"), 1}}) {
        // One minute still reads as less than a minute, unlike the 60 seconds above. 75 minutes
        // read as "01:15" and fill 75 / 1200 = 0.0625 of the bar.
        m_pStorage->setTimeUntilFreeListReroll(1, c.m_Minutes);
        EXPECT_EQ(m_Info.hasFreeListReroll(), c.m_Free) << c.m_Minutes;
        EXPECT_EQ(m_Info.timeToFreeListReroll(), c.m_Text) << c.m_Minutes;
        EXPECT_DOUBLE_EQ(m_Info.timeToFreeListRerollProgress(), c.m_Progress) << c.m_Minutes;
    }
}

// Types 0 to 3 have their own picture and texts, 4 stands for no bonus, and 9 is a number without
// a meaning. The last one has no picture and borrows the texts of "none", yet still shows its
// value, since only type 4 hides it behind question marks.
TEST_F(TPreyRenderInfoTest, TheBonusTypeChoosesItsPicturesAndTexts)
{
    struct TCase
    {
        int m_Type;
        const char *m_Icon;
        const char *m_Value;
        const char *m_TypeText;
        const char *m_Description;
    };
    for (const TCase &c :
         {TCase{0, "/images/prey-bonus-damage-boost.png", "+17%", "prey_bonus_type_damage_boost %1 %2",
                "prey_bonus_description_damage_boost 17 %2"},
          TCase{1, "/images/prey-bonus-damage-reduction.png", "+17%", "prey_bonus_type_damage_reduction %1 %2",
                "prey_bonus_description_damage_reduction 17 %2"},
          TCase{2, "/images/prey-bonus-improved-xp.png", "+17%", "prey_bonus_type_bonus_xp %1 %2",
                "prey_bonus_description_bonus_xp 17 %2"},
          TCase{3, "/images/prey-bonus-improved-loot.png", "+17%", "prey_bonus_type_improved_loot %1 %2",
                "prey_bonus_description_improved_loot 17 %2"},
          TCase{4, "/images/prey-bonus-none.png", "+??%", "prey_bonus_type_name_none %1 %2",
                "prey_bonus_description_name_none %1 %2"},
          TCase{9, "", "+17%", "prey_bonus_type_name_none %1 %2", "prey_bonus_description_name_none %1 %2"}}) {
        // Whatever value is stored: no bonus reads as unknown.
        data().setBonus(c.m_Type, 17, 3);
        EXPECT_EQ(m_Info.bonusIcon(), QString::fromLatin1(c.m_Icon)) << c.m_Type;
        // The small picture differs by its suffix only: prey-bonus-none.png becomes
        // prey-bonus-none-small.png. The empty name of type 9 has nothing to replace and stays
        // empty.
        QString small = QString::fromLatin1(c.m_Icon);
        small.replace(QStringLiteral(".png"), QStringLiteral("-small.png"));
        EXPECT_EQ(m_Info.bonusIconSmall(), small) << c.m_Type;
        EXPECT_EQ(m_Info.bonusValueText(), QString::fromLatin1(c.m_Value)) << c.m_Type;
        EXPECT_EQ(m_Info.bonusTypeText(), QString::fromLatin1(c.m_TypeText)) << c.m_Type;
        // The real bonuses put the value 17 into the description; the "none" text takes no
        // argument, so both of its markers remain.
        EXPECT_EQ(m_Info.preyDescription(), QString::fromLatin1(c.m_Description)) << c.m_Type;
    }
}

TEST_F(TPreyRenderInfoTest, TheGradeShowsAsTenStars)
{
    const QString filled(QChar(0x2605));
    const QString empty(QChar(0x2606));
    struct TCase
    {
        quint8 m_Grade;
        int m_Filled;
    };
    // Grade 3 gives three filled stars and seven empty ones. Grade 12 fills all ten and no more,
    // which keeps the text at ten characters, while bonusGrade still returns the stored 12.
    for (const TCase &c : {TCase{0, 0}, TCase{3, 3}, TCase{10, 10}, TCase{12, 10}}) {
        data().setBonus(prey::BONUS_DAMAGE_BOOST, 10, c.m_Grade);
        EXPECT_EQ(m_Info.bonusGradeText(), filled.repeated(c.m_Filled) + empty.repeated(10 - c.m_Filled)) << c.m_Grade;
        EXPECT_EQ(m_Info.bonusGrade(), c.m_Grade);
        EXPECT_EQ(m_Info.maximumBonusGrade(), 10u);
    }
}

TEST_F(TPreyRenderInfoTest, TheMonsterAndItsPictureFollowTheSlot)
{
    // An empty slot gives an invalid variant, which is how a view can tell that there is nothing
    // to draw.
    EXPECT_FALSE(m_Info.monsterIcon().isValid()) << "no monster, no picture";
    QSignalSpy monsterChanged(&m_Info, &TPreyRenderInfo::monsterChanged);
    receive(prey::STATE_ACTIVE, {"burning torch"}, 2, 20, 4, 600);
    // The message has the name in lower case; the render info capitalizes each word.
    EXPECT_EQ(m_Info.monsterName(), QStringLiteral("Burning Torch"));
    // The variant holds a shared pointer, so this first picture stays available for the comparison
    // after the animation has moved on.
    const auto first = m_Info.monsterIcon().value<std::shared_ptr<appearances::TAppearanceInstanceSpriteInfoWrapper>>();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->getSpriteInfo(),
              data().getMonsterInformation().m_pAppearanceInstance->getCurrentSpriteInfo());
    // Counted after the message, so the loop reacts only to a change of frame and not to the new
    // monster.
    const int beforeFrames = monsterChanged.count();
    // Advances the animation in steps of 50 up to 2000 and stops at the first change; the check
    // after it fails if none came in that range.
    for (qint64 time = 0; time <= 2000 && monsterChanged.count() == beforeFrames; time += 50) {
        m_pStorage->updateAnimations(time);
    }
    ASSERT_GT(monsterChanged.count(), beforeFrames);
    const auto next = m_Info.monsterIcon().value<std::shared_ptr<appearances::TAppearanceInstanceSpriteInfoWrapper>>();
    EXPECT_NE(next->getSpriteInfo(), first->getSpriteInfo());
    // An inactive slot has no monster, so the picture must vanish with it.
    receive(prey::STATE_INACTIVE);
    EXPECT_FALSE(m_Info.monsterIcon().isValid());
}

// A render info does not read a list that is already there when it is made; it builds its entries
// when the slot next announces a change. Code that creates one late has to expect an empty list
// until then.
TEST_F(TPreyRenderInfoTest, TheListIsShownFromItsNextChangeOnAndRebuiltOnEach)
{
    receive(prey::STATE_SELECTION, {"bat", "bug"});
    TPreyRenderInfo lateInfo(m_pStorage->getPreyData().at(1));
    EXPECT_TRUE(lateInfo.listRerollData().isEmpty()) << "made while the slot already offered its list";

    QSignalSpy listChanged(&lateInfo, &TPreyRenderInfo::listRerollDataChanged);
    // Clearing the old list and taking the new one are two changes, and each gives one signal for
    // emptying and one for refilling, so 2 x 2 = 4 are expected.
    receive(prey::STATE_SELECTION, {"wolf", "bear", "orc"});
    // The slot clears its list before it takes the new one; each change empties the entries,
    // then refills them.
    ASSERT_EQ(listChanged.count(), 4);
    const QList<QObject *> entries = lateInfo.listRerollData();
    ASSERT_EQ(entries.size(), 3);
    // The list holds plain QObject pointers, so the real type has to be regained by a cast.
    auto *pThird = qobject_cast<TListRerollEntryInfo *>(entries[2]);
    ASSERT_NE(pThird, nullptr);
    EXPECT_EQ(pThird->monsterName(), QStringLiteral("Orc"));
    EXPECT_TRUE(pThird->monsterIcon().isValid());

    // A new frame is announced by the entry itself, so the list does not have to be rebuilt for
    // it.
    QSignalSpy iconChanged(pThird, &TListRerollEntryInfo::monsterIconChanged);
    for (qint64 time = 0; time <= 2000 && iconChanged.isEmpty(); time += 50) {
        m_pStorage->updateAnimations(time);
    }
    EXPECT_FALSE(iconChanged.isEmpty());

    // A QPointer turns null when its object is deleted. The check follows without an event loop in
    // between, so the entries have to be deleted at once. The pointers copied into the local list
    // are dangling from then on and must not be used.
    QPointer<QObject> pOld(entries[0]);
    receive(prey::STATE_INACTIVE);
    EXPECT_TRUE(pOld.isNull()) << "the entries of the former list are gone";
    EXPECT_TRUE(lateInfo.listRerollData().isEmpty());
}

// Rerolls leave as requests that carry only the slot's id, while the choice of a monster and the
// unlocks leave as game actions. Nothing in the slot itself is changed by these clicks.
TEST_F(TPreyRenderInfoTest, ClicksBecomeRequestsAndGameActions)
{
    receive(prey::STATE_SELECTION, {"bat", "bug"});
    const auto pRequestsBonus =
        testsupport::recordSignal<prey::TPreyId>(&m_Info, &TPreyRenderInfo::requestBonusReroll);
    const auto pRequestsList = testsupport::recordSignal<prey::TPreyId>(&m_Info, &TPreyRenderInfo::requestListReroll);
    const auto pActions =
        testsupport::recordSignal<std::shared_ptr<input::IGameAction>>(&m_Info, &TPreyRenderInfo::publishGameAction);
    m_Info.rerollPreyBonusClicked();
    m_Info.listRerollClicked();
    EXPECT_EQ(*pRequestsBonus, std::vector<prey::TPreyId>{1});
    EXPECT_EQ(*pRequestsList, std::vector<prey::TPreyId>{1});

    // Only an entry of the offered list can be chosen.
    for (const int index : {-1, 2, 44, 300, 1}) {
        // The list has two entries, so of these indexes only the last one, 1, is valid. The number
        // 300 would shrink to 44 in eight bits, which is outside as well. The refused ones must
        // not publish anything, or the count of three actions below would be wrong.
        m_Info.confirmListRerollClicked(index);
    }
    m_Info.unlockPermanentlyClicked();
    m_Info.unlockWithPermiumClicked();
    ASSERT_EQ(pActions->size(), 3u);
    auto pChoice = std::dynamic_pointer_cast<input::TGameActionSelectPreyMonsterFromList>((*pActions)[0]);
    ASSERT_NE(pChoice, nullptr);
    EXPECT_EQ(pChoice->getType(), input::GameActionTypeSelectPreyMonsterFromList);
    EXPECT_EQ(pChoice->getPreySlot(), 1);
    EXPECT_EQ(pChoice->getMonsterIndex(), 1);
    // The actions lie in the order of the clicks: position 1 is the permanent unlock with service
    // type 7, position 2 the premium unlock with 2.
    for (const auto &[position, serviceType] : {std::pair{1, 7}, std::pair{2, 2}}) {
        auto pStore = std::dynamic_pointer_cast<input::TGameActionOpenStoreWithServiceType>((*pActions)[position]);
        ASSERT_NE(pStore, nullptr);
        EXPECT_EQ(pStore->getType(), 188);
        EXPECT_EQ(pStore->getServiceType(), serviceType);
    }
}

// A plain TEST, as no storage or factory is needed to try a null pointer.
TEST(TPreyRenderInfoWithoutDataTest, RefusesToBeMadeWithoutPreyData)
{
    // Caught by hand because the message is compared too. The failure line is reached only if the
    // constructor returns; an exception of another type is not caught here and fails the test
    // through the framework.
    try {
        TPreyRenderInfo info(nullptr);
        ADD_FAILURE() << "made without data";
    } catch (const std::invalid_argument &error) {
        EXPECT_STREQ(error.what(), "PreyRenderInfo created without PreyData");
    }
}

} // namespace
