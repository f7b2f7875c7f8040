/*
 * Builds the lists of actions that fit a channel tab or a single chat line. Each list starts with
 * a fixed set and grows by checks on the channel identifier, the stored channel, the kind of entry
 * and the bug report permission, so the order of the checks is the order of the actions. Nothing
 * is carried out here: the methods only create action objects, and the chat channel actions among
 * them are of the class and codes that TChatGameActionHandler acts on.
 */
#include "TChatGameActionProvider.h"
#include "input/actions/EGameActionType.h"
#include "input/actions/TGameActionChatChannel.h"
#include "input/actions/TGameActionContextMenu.h"
#include "input/actions/TGameActionCopyChatEntryToClipboard.h"
#include "input/actions/TGameActionCopyCreatureNameToClipboard.h"
#include "input/actions/TGameActionCopyCurrentChatChannelSelectionToClipboard.h"
#include "input/actions/TGameActionGetGuildMessage.h"
#include "input/actions/TGameActionOpenExcludeFromChatChannelDialog.h"
#include "input/actions/TGameActionOpenInviteToChatChannelDialog.h"
#include "input/actions/TGameActionReportStatement.h"
#include "input/actions/TGameActionReportTypo.h"
#include "input/actions/TGameActionSaveCurrentChatChannelToFile.h"
#include "input/actions/TGameActionSelectWholeCurrentChatChannel.h"
#include "input/actions/TGameActionThankYou.h"
#include "chat/TChannelIDChatChannelIdentifier.h"
#include "chat/TChatChannel.h"
#include "chat/TChatChannelStorage.h"
#include "chat/TChatEntry.h"
#include "chat/TGenericChatGameActionProvider.h"

namespace velmo::chat {
namespace {

using namespace input;

/// Guild channels carry ids in this range; their owner may ask for the guild message.
bool isGuildChannel(const TChatChannelIdentifierBase &Identifier)
{
    // The cast gives null for identifiers without a channel id, which are therefore never guild
    // channels. Both bounds belong to the range: 10000 and 19999 match, 9999 and 20000 do not.
    const auto *pChannelId = dynamic_cast<const TChannelIDChatChannelIdentifier *>(&Identifier);
    return pChannelId && pChannelId->getChannelId() >= 10000 && pChannelId->getChannelId() <= 19999;
}

} // namespace

// The generic provider may be null, in which case its actions are left out; the channel storage is
// used unchecked and must be given.
TChatGameActionProvider::TChatGameActionProvider(
    std::shared_ptr<TChatChannelStorage> pChatChannelStorage,
    std::shared_ptr<TGenericChatGameActionProvider> pGenericChatGameActionProvider)
    : m_pChatChannelStorage(std::move(pChatChannelStorage)),
      m_pGenericChatGameActionProvider(std::move(pGenericChatGameActionProvider))
{
}

TChatGameActionProvider::~TChatGameActionProvider() = default;

std::vector<std::shared_ptr<IGameAction>>
TChatGameActionProvider::actionsForChannelTab(const std::shared_ptr<TChatChannelIdentifierBase> &pIdentifier) const
{
    std::vector<std::shared_ptr<IGameAction>> actions{
        std::make_shared<TGameActionContextMenu>(),
        std::make_shared<TGameActionChatChannel>(GameActionTypeClearChatChannel, pIdentifier),
        std::make_shared<TGameActionSaveCurrentChatChannelToFile>(),
    };
    if (!pIdentifier) {
        return actions;
    }
    // Comes from the identifier, not from the stored channel, so closing is offered even when the
    // storage does not hold the channel.
    const bool closable = pIdentifier->isClosable();
    if (closable) {
        actions.push_back(std::make_shared<TGameActionChatChannel>(GameActionTypeCloseChatChannel, pIdentifier));
    }
    // Everything after this depends on the state of the channel, so a tab without a stored channel
    // ends with the actions gathered so far.
    const auto pChannel = m_pChatChannelStorage->findChannel(pIdentifier);
    if (!pChannel) {
        return actions;
    }
    if (closable) {
        // Offers just the switch to the opposite state: a channel that follows the server log gets
        // the unsubscribe action, another one the subscribe action. Tabs that cannot be closed get
        // neither.
        const int subscription = pChannel->isSubscribedToServerLog() ? GameActionTypeUnsubscribeChatChannelFromServerLog
                                                                     : GameActionTypeSubscribeChatChannelToServerLog;
        actions.push_back(std::make_shared<TGameActionChatChannel>(subscription, pIdentifier));
    }
    if (pChannel->isOwnChannel()) {
        actions.push_back(std::make_shared<TGameActionOpenInviteToChatChannelDialog>());
        actions.push_back(std::make_shared<TGameActionOpenExcludeFromChatChannelDialog>());
        // Nested in the check for an own channel, so both must hold: an own channel with id 10005
        // gets all three actions, one with id 500 only the two dialogs.
        if (isGuildChannel(*pIdentifier)) {
            actions.push_back(std::make_shared<TGameActionGetGuildMessage>());
        }
    }
    return actions;
}

// For example, another player's line in the help channel, with text selected, gives the menu,
// select all, copy line, copy name, copy selection, the generic player actions, report and thank
// you, in that order.
std::vector<std::shared_ptr<IGameAction>>
TChatGameActionProvider::actionsForChatEntry(const QString &EntryPlainText, const TChatEntry &Entry, bool HasSelection,
                                             const QString &OwnName, bool InHelpChannel) const
{
    std::vector<std::shared_ptr<IGameAction>> actions{
        std::make_shared<TGameActionContextMenu>(),
        std::make_shared<TGameActionSelectWholeCurrentChatChannel>(),
        std::make_shared<TGameActionCopyChatEntryToClipboard>(EntryPlainText),
    };
    const TChatEntry::EKind kind = Entry.getKind();
    // System text is the one kind for which no speaker's name is offered for copying.
    if (kind != TChatEntry::SystemText) {
        actions.push_back(std::make_shared<TGameActionCopyCreatureNameToClipboard>(Entry.getSpeaker()));
    }
    if (HasSelection) {
        actions.push_back(std::make_shared<TGameActionCopyCurrentChatChannelSelectionToClipboard>());
    }
    // Covers system text as well as other lines not written by players, since only the game's own
    // texts can hold a typo worth reporting.
    if (m_CanReportBugs && kind != TChatEntry::PlayerText) {
        actions.push_back(std::make_shared<TGameActionReportTypo>(Entry.getSpeaker(), Entry.getText()));
    }
    // Names compare exactly: the server spells the player's own name as the player sees it.
    if (kind == TChatEntry::PlayerText && Entry.getSpeaker() != OwnName) {
        // Appends to the same list, so these actions stand before the report.
        if (m_pGenericChatGameActionProvider) {
            m_pGenericChatGameActionProvider->collectGameActions(actions, Entry.getSpeaker());
        }
        actions.push_back(
            std::make_shared<TGameActionReportStatement>(Entry.getSpeaker(), Entry.getStatementId(), Entry.getText()));
        // Sits inside the check for another player's line, so players cannot thank themselves. The
        // statement id tells which line is meant.
        if (InHelpChannel) {
            actions.push_back(std::make_shared<TGameActionThankYou>(Entry.getStatementId()));
        }
    }
    return actions;
}

} // namespace velmo::chat
