#include <map>
#include <memory>
#include <set>
#include <typeindex>
#include <gtest/gtest.h>
#include "input/TGameActionAddNewVip.h"
#include "input/TGameActionAddNewVipGroup.h"
#include "input/TGameActionBrowseField.h"
#include "input/TGameActionCopyCurrentChatChannelSelectionToClipboard.h"
#include "input/TGameActionExcludePlayerFromChatChannel.h"
#include "input/TGameActionGetGuildMessage.h"
#include "input/TGameActionIgnoreName.h"
#include "input/TGameActionInspectObject.h"
#include "input/TGameActionInvitePlayerToChatChannel.h"
#include "input/TGameActionInvitePlayerToPrivateChatChannel.h"
#include "input/TGameActionMoveUp.h"
#include "input/TGameActionOpenAddVipDialog.h"
#include "input/TGameActionOpenAddVipGroupDialog.h"
#include "input/TGameActionOpenEditVipDialog.h"
#include "input/TGameActionOpenEditVipGroupDialog.h"
#include "input/TGameActionOpenExcludeFromChatChannelDialog.h"
#include "input/TGameActionOpenInviteToChatChannelDialog.h"
#include "input/TGameActionOpenMessageToChatChannel.h"
#include "input/TGameActionOpenStoreWithServiceType.h"
#include "input/TGameActionPlayerMovementIntent.h"
#include "input/TGameActionPlayerTradeItem.h"
#include "input/TGameActionPreySystem.h"
#include "input/TGameActionRemoveVip.h"
#include "input/TGameActionRemoveVipGroup.h"
#include "input/TGameActionRequestResourceBalance.h"
#include "input/TGameActionRequestVipGroupUpdate.h"
#include "input/TGameActionRotate.h"
#include "input/TGameActionSaveCurrentChatChannelToFile.h"
#include "input/TGameActionSelectPreyMonsterFromList.h"
#include "input/TGameActionSelectWholeCurrentChatChannel.h"
#include "input/TGameActionSendChatMessageWithChannelID.h"
#include "input/TGameActionSendChatMessageWithRecipient.h"
#include "input/TGameActionSendChatMessageWithSpeechVolume.h"
#include "input/TGameActionShowLenshelp.h"
#include "input/TGameActionSortFilterVipList.h"
#include "input/TGameActionStartTargetSelection.h"
#include "input/TGameActionTargetSelected.h"
#include "input/TGameActionThankYou.h"
#include "input/TGameActionTryToEquip.h"
#include "input/TGameActionUnignoreName.h"
#include "input/TGameActionUnwrap.h"
#include "input/TGameActionWrap.h"
#include "input/TMovementIntentDirection.h"
#include "input/TMovementIntentRotate.h"
#include "input/TMovementIntentStop.h"
#include "chat/TChatChannelIdentifierBase.h"

namespace velmo::input {
namespace {

struct TCodeCase
{
    std::shared_ptr<IGameAction> m_pAction;
    int m_Code;
};

/// One action of every class, with the code it must report.
std::vector<TCodeCase> codeCases()
{
    return {
        {std::make_shared<TGameActionTryToEquip>(3031, 1, 5), 8},
        {std::make_shared<TGameActionInspectObject>(nullptr), 11},
        {std::make_shared<TGameActionWrap>(nullptr, nullptr), 19},
        {std::make_shared<TGameActionUnwrap>(nullptr, nullptr), 20},
        {std::make_shared<TGameActionRotate>(nullptr, nullptr), 21},
        {std::make_shared<TGameActionBrowseField>(nullptr), 22},
        {std::make_shared<TGameActionMoveUp>(nullptr, nullptr, 1), 25},
        {std::make_shared<TGameActionPlayerMovementIntent>(std::make_shared<TMovementIntentStop>()), 33},
        {std::make_shared<TGameActionOpenMessageToChatChannel>("Mira"), 36},
        {std::make_shared<TGameActionSaveCurrentChatChannelToFile>(), 43},
        {std::make_shared<TGameActionSelectWholeCurrentChatChannel>(), 44},
        {std::make_shared<TGameActionCopyCurrentChatChannelSelectionToClipboard>(), 47},
        {std::make_shared<TGameActionInvitePlayerToChatChannel>(10, "Mira"), 48},
        {std::make_shared<TGameActionInvitePlayerToPrivateChatChannel>(10, "Mira"), 49},
        {std::make_shared<TGameActionExcludePlayerFromChatChannel>(10, "Mira"), 50},
        {std::make_shared<TGameActionStartTargetSelection>(), 62},
        {std::make_shared<TGameActionTargetSelected>(nullptr, nullptr), 63},
        {std::make_shared<TGameActionOpenInviteToChatChannelDialog>(), 68},
        {std::make_shared<TGameActionOpenExcludeFromChatChannelDialog>(), 69},
        {std::make_shared<TGameActionOpenAddVipDialog>(), 101},
        {std::make_shared<TGameActionAddNewVip>("Mira"), 102},
        {std::make_shared<TGameActionRemoveVip>("Mira"), 103},
        {std::make_shared<TGameActionOpenEditVipDialog>("Mira"), 104},
        {std::make_shared<TGameActionOpenAddVipGroupDialog>(), 106},
        {std::make_shared<TGameActionAddNewVipGroup>("Friends"), 107},
        {std::make_shared<TGameActionRemoveVipGroup>("Friends"), 108},
        {std::make_shared<TGameActionOpenEditVipGroupDialog>("Friends"), 109},
        {std::make_shared<TGameActionRequestVipGroupUpdate>(3, "Friends", true), 110},
        {std::make_shared<TGameActionSortFilterVipList>(111), 111},
        {std::make_shared<TGameActionSortFilterVipList>(117), 117},
        {std::make_shared<TGameActionPlayerTradeItem>(nullptr, nullptr, 7), 123},
        {std::make_shared<TGameActionThankYou>(5), 131},
        {std::make_shared<TGameActionIgnoreName>("Mira"), 136},
        {std::make_shared<TGameActionUnignoreName>("Mira"), 137},
        {std::make_shared<TGameActionGetGuildMessage>(), 140},
        {std::make_shared<TGameActionShowLenshelp>(4, shared::TCoordinate(1, 2, 7)), 164},
        {std::make_shared<TGameActionSendChatMessageWithSpeechVolume>("hi", 1), 168},
        {std::make_shared<TGameActionSendChatMessageWithChannelID>("hi", 5, 0), 170},
        {std::make_shared<TGameActionSendChatMessageWithRecipient>("hi", "Mira", "Tom", 20, 1), 171},
        {std::make_shared<TGameActionPreySystem>(173, 2), 173},
        {std::make_shared<TGameActionSelectPreyMonsterFromList>(2, 4), 174},
        {std::make_shared<TGameActionPreySystem>(175, 2), 175},
        {std::make_shared<TGameActionOpenStoreWithServiceType>(3), 188},
        {std::make_shared<TGameActionRequestResourceBalance>(1), 191},
    };
}

TEST(GameActionTypeCodesTest, EveryClassReportsItsCodeAndNoTwoClassesShareOne)
{
    const std::set<int> unused{0, 55, 61, 72, 99, 100, 139};
    std::map<int, std::type_index> classOfCode;
    for (const TCodeCase &row : codeCases()) {
        const IGameAction &action = *row.m_pAction;
        SCOPED_TRACE(typeid(action).name());
        EXPECT_EQ(action.getType(), row.m_Code);
        EXPECT_EQ(unused.count(action.getType()), 0u);
        const auto [found, added] = classOfCode.emplace(action.getType(), std::type_index(typeid(action)));
        EXPECT_TRUE(added || found->second == std::type_index(typeid(action))) << "code " << row.m_Code;
    }
}

TEST(GameActionTypeCodesTest, TheVipCodeIsStoredAfterTheNameWhateverTheName)
{
    for (const QString &name : {QString(), QString("Mira"), QString("102")}) {
        const TGameActionAddNewVip vip(name);
        EXPECT_EQ(vip.getType(), GameActionTypeAddNewVip);
        EXPECT_EQ(vip.getCharacterName(), name);
    }
}

TEST(GameActionTypeCodesTest, MovementActionsTellTheKindOfTheirIntent)
{
    EXPECT_EQ(TGameActionPlayerMovementIntent(std::make_shared<TMovementIntentDirection>(6)).getIntentType(),
              PlayerMovementIntentDirection);
    EXPECT_EQ(TGameActionPlayerMovementIntent(std::make_shared<TMovementIntentRotate>(0)).getIntentType(),
              PlayerMovementIntentRotate);
    EXPECT_EQ(TGameActionPlayerMovementIntent(std::make_shared<TMovementIntentStop>()).getIntentType(),
              PlayerMovementIntentStop);
    EXPECT_TRUE(TMovementIntentDirection(6).isEqual(TMovementIntentDirection(6)));
    EXPECT_TRUE(TMovementIntentDirection(6).isNotEqual(TMovementIntentDirection(2)));
    EXPECT_TRUE(TMovementIntentRotate(1).isNotEqual(TMovementIntentDirection(1)));
    EXPECT_TRUE(TMovementIntentStop().isEqual(TMovementIntentStop()));
}

TEST(GameActionTypeCodesTest, AConversationActionNamesItsPartner)
{
    const TGameActionOpenMessageToChatChannel action("Mira");
    ASSERT_TRUE(action.getChannelIdentifier());
    EXPECT_EQ(action.getChannelIdentifier()->getType(), chat::ChatChannelIdentifierMessageTo);
    EXPECT_EQ(action.getChannelIdentifier()->getName(), "Mira");
}

} // namespace
} // namespace velmo::input
