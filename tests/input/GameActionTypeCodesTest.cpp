/*
 * Pins the numeric code that each listed action class reports and checks that no two of these
 * classes share one. A table pairs constructed actions with literal codes; the first test walks it
 * through the base interface and records which class first claimed each code. The remaining tests
 * look at single classes: a code that must not depend on the name given, the kind and equality of
 * movement intents, and the channel identifier that a conversation action builds from its
 * partner's name.
 */
#include <map>
#include <memory>
#include <set>
#include <typeindex>
#include <gtest/gtest.h>
#include "input/actions/TGameActionAddNewVip.h"
#include "input/actions/TGameActionAddNewVipGroup.h"
#include "input/actions/TGameActionBrowseField.h"
#include "input/actions/TGameActionCopyCurrentChatChannelSelectionToClipboard.h"
#include "input/actions/TGameActionExcludePlayerFromChatChannel.h"
#include "input/actions/TGameActionGetGuildMessage.h"
#include "input/actions/TGameActionIgnoreName.h"
#include "input/actions/TGameActionInspectObject.h"
#include "input/actions/TGameActionInvitePlayerToChatChannel.h"
#include "input/actions/TGameActionInvitePlayerToPrivateChatChannel.h"
#include "input/actions/TGameActionMoveUp.h"
#include "input/actions/TGameActionOpenAddVipDialog.h"
#include "input/actions/TGameActionOpenAddVipGroupDialog.h"
#include "input/actions/TGameActionOpenEditVipDialog.h"
#include "input/actions/TGameActionOpenEditVipGroupDialog.h"
#include "input/actions/TGameActionOpenExcludeFromChatChannelDialog.h"
#include "input/actions/TGameActionOpenInviteToChatChannelDialog.h"
#include "chat/TGameActionOpenMessageToChatChannel.h"
#include "input/actions/TGameActionOpenStoreWithServiceType.h"
#include "input/actions/TGameActionPlayerMovementIntent.h"
#include "input/actions/TGameActionPlayerTradeItem.h"
#include "input/actions/TGameActionPreySystem.h"
#include "input/actions/TGameActionRemoveVip.h"
#include "input/actions/TGameActionRemoveVipGroup.h"
#include "input/actions/TGameActionRequestResourceBalance.h"
#include "input/actions/TGameActionRequestVipGroupUpdate.h"
#include "input/actions/TGameActionRotate.h"
#include "input/actions/TGameActionSaveCurrentChatChannelToFile.h"
#include "input/actions/TGameActionSelectPreyMonsterFromList.h"
#include "input/actions/TGameActionSelectWholeCurrentChatChannel.h"
#include "input/actions/TGameActionSendChatMessageWithChannelID.h"
#include "input/actions/TGameActionSendChatMessageWithRecipient.h"
#include "input/actions/TGameActionSendChatMessageWithSpeechVolume.h"
#include "input/actions/TGameActionShowLenshelp.h"
#include "input/actions/TGameActionSortFilterVipList.h"
#include "input/actions/TGameActionStartTargetSelection.h"
#include "input/actions/TGameActionTargetSelected.h"
#include "input/actions/TGameActionThankYou.h"
#include "input/actions/TGameActionTryToEquip.h"
#include "input/actions/TGameActionUnignoreName.h"
#include "input/actions/TGameActionUnwrap.h"
#include "input/actions/TGameActionWrap.h"
#include "input/actions/TMovementIntentDirection.h"
#include "input/actions/TMovementIntentRotate.h"
#include "input/actions/TMovementIntentStop.h"
#include "chat/TChatChannelIdentifierBase.h"

namespace velmo::input {
namespace {

// One row: a constructed action and the number its getType() must return.
struct TCodeCase
{
    // Kept as a base pointer, so the call and typeid both have to find the concrete class at run
    // time. It must not be null, as the test dereferences it.
    std::shared_ptr<IGameAction> m_pAction;
    // A plain number and not the enum constant, so that renumbering the enum makes the row fail
    // instead of silently following along.
    int m_Code;
};

/// One action of every class, with the code it must report.
std::vector<TCodeCase> codeCases()
{
    // Many rows pass nullptr for contexts, so these constructors and getType() have to cope
    // without them. Two classes take their code as a constructor argument and appear twice to show
    // that the argument decides it: TGameActionSortFilterVipList with 111 and 117,
    // TGameActionPreySystem with 173 and 175. A new action class needs a row here to be covered by
    // the uniqueness check.
    return {
        {std::make_shared<TGameActionTryToEquip>(3031, 1, 5), 8},
        {std::make_shared<TGameActionInspectObject>(nullptr), 11},
        {std::make_shared<TGameActionWrap>(nullptr, nullptr), 19},
        {std::make_shared<TGameActionUnwrap>(nullptr, nullptr), 20},
        {std::make_shared<TGameActionRotate>(nullptr, nullptr), 21},
        {std::make_shared<TGameActionBrowseField>(nullptr), 22},
        {std::make_shared<TGameActionMoveUp>(nullptr, nullptr, 1), 25},
        {std::make_shared<TGameActionPlayerMovementIntent>(std::make_shared<TMovementIntentStop>()), 33},
        {std::make_shared<chat::TGameActionOpenMessageToChatChannel>("Mira"), 36},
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
    // Codes that no row may report; a class that starts to use one of them fails even if its own
    // row is changed to match.
    const std::set<int> unused{0, 55, 61, 72, 99, 100, 139};
    // Maps a code to the first class seen with it. std::type_index is used because std::type_info
    // cannot be copied into a container.
    std::map<int, std::type_index> classOfCode;
    // The returned vector is kept alive for the whole loop, so the references into it stay valid.
    for (const TCodeCase &row : codeCases()) {
        // typeid needs the dereferenced object: applied to the pointer, it would name the same
        // pointer type for all rows and the uniqueness check could never fail.
        const IGameAction &action = *row.m_pAction;
        // Adds the class to the message of any failure in this pass of the loop, which would
        // otherwise show only numbers.
        SCOPED_TRACE(typeid(action).name());
        EXPECT_EQ(action.getType(), row.m_Code);
        EXPECT_EQ(unused.count(action.getType()), 0u);
        // emplace leaves an existing entry untouched and returns it, so when added is false, found
        // holds the class that claimed the code earlier.
        const auto [found, added] = classOfCode.emplace(action.getType(), std::type_index(typeid(action)));
        // A repeated code is accepted only from the same class. If a second class reported 111,
        // found would still hold TGameActionSortFilterVipList and the check would fail.
        EXPECT_TRUE(added || found->second == std::type_index(typeid(action))) << "code " << row.m_Code;
    }
}

// The code must come out the same for a null name, an ordinary one and one that reads like the
// code itself, "102".
TEST(GameActionTypeCodesTest, TheVipCodeIsStoredAfterTheNameWhateverTheName)
{
    for (const QString &name : {QString(), QString("Mira"), QString("102")}) {
        const TGameActionAddNewVip vip(name);
        EXPECT_EQ(vip.getType(), GameActionTypeAddNewVip);
        // QString treats null and empty as equal, so this does not tell whether a null name stays
        // null.
        EXPECT_EQ(vip.getCharacterName(), name);
    }
}

// The action reports the kind of the intent it wraps, so a receiver can branch on it without
// casting.
TEST(GameActionTypeCodesTest, MovementActionsTellTheKindOfTheirIntent)
{
    // The temporary action lives until the end of the full expression, long enough for its intent
    // type to be read and compared.
    EXPECT_EQ(TGameActionPlayerMovementIntent(std::make_shared<TMovementIntentDirection>(6)).getIntentType(),
              PlayerMovementIntentDirection);
    EXPECT_EQ(TGameActionPlayerMovementIntent(std::make_shared<TMovementIntentRotate>(0)).getIntentType(),
              PlayerMovementIntentRotate);
    EXPECT_EQ(TGameActionPlayerMovementIntent(std::make_shared<TMovementIntentStop>()).getIntentType(),
              PlayerMovementIntentStop);
    // Two separate objects with the same direction are equal, so the comparison goes by value and
    // not by identity.
    EXPECT_TRUE(TMovementIntentDirection(6).isEqual(TMovementIntentDirection(6)));
    EXPECT_TRUE(TMovementIntentDirection(6).isNotEqual(TMovementIntentDirection(2)));
    // Both carry the number 1, so only the kind of intent can set them apart.
    EXPECT_TRUE(TMovementIntentRotate(1).isNotEqual(TMovementIntentDirection(1)));
    // A stop intent is built without data, so any two of them count as equal.
    EXPECT_TRUE(TMovementIntentStop().isEqual(TMovementIntentStop()));
}

TEST(GameActionTypeCodesTest, AConversationActionNamesItsPartner)
{
    const chat::TGameActionOpenMessageToChatChannel action("Mira");
    // ASSERT ends the test here on a null identifier; with EXPECT the checks below would go on to
    // dereference it.
    ASSERT_TRUE(action.getChannelIdentifier());
    EXPECT_EQ(action.getChannelIdentifier()->getType(), chat::ChatChannelIdentifierMessageTo);
    // The partner's name is read back from the identifier, which shows that the constructor passed
    // it on.
    EXPECT_EQ(action.getChannelIdentifier()->getName(), "Mira");
}

} // namespace
} // namespace velmo::input
