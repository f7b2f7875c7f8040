/*
 * Builds the list of actions for a character name by appending to the caller's vector. Each call
 * reads the channel storage, the VIP storage and the optional white/blacklist afresh, so the offer
 * follows their state at that moment. Both storages are dereferenced without a check and must be
 * given at construction, while the list may be null.
 */
#include "chat/TGenericChatGameActionProvider.h"
#include "creatures/TVipStorage.h"
#include "input/actions/EGameActionType.h"
#include "input/actions/TGameActionAddNewVip.h"
#include "input/actions/TGameActionIgnoreName.h"
#include "input/actions/TGameActionInvitePlayerToPrivateChatChannel.h"
#include "chat/TGameActionOpenMessageToChatChannel.h"
#include "input/actions/TGameActionReportCharacter.h"
#include "input/actions/TGameActionUnignoreName.h"
#include "chat/TChannelIDChatChannelIdentifier.h"
#include "chat/TChatChannel.h"
#include "chat/TChatChannelStorage.h"
#include "chat/TWhiteBlacklist.h"

namespace velmo::chat {

TGenericChatGameActionProvider::TGenericChatGameActionProvider(std::shared_ptr<TChatChannelStorage> pChatChannelStorage,
                                                               std::shared_ptr<creatures::TVipStorage> pVipStorage)
    : m_pChatChannelStorage(std::move(pChatChannelStorage)), m_pVipStorage(std::move(pVipStorage))
{
}

TGenericChatGameActionProvider::~TGenericChatGameActionProvider() = default;

void TGenericChatGameActionProvider::setWhiteBlacklist(std::shared_ptr<TWhiteBlacklist> pWhiteBlacklist)
{
    m_pWhiteBlacklist = std::move(pWhiteBlacklist);
}

void TGenericChatGameActionProvider::collectGameActions(std::vector<std::shared_ptr<input::IGameAction>> &GameActions,
                                                        const QString &CharacterName) const
{
    GameActions.push_back(std::make_shared<TGameActionOpenMessageToChatChannel>(CharacterName));
    // An invitation needs the id of the own private channel, so without such a channel the entry
    // is left out.
    if (const auto pOwnChannel = m_pChatChannelStorage->findOwnPrivateChannel()) {
        // The static cast checks nothing: it relies on the own private channel carrying an
        // identifier with a channel id.
        const auto pIdentifier =
            std::static_pointer_cast<TChannelIDChatChannelIdentifier>(pOwnChannel->getIdentifier());
        GameActions.push_back(std::make_shared<input::TGameActionInvitePlayerToPrivateChatChannel>(
            pIdentifier->getChannelId(), CharacterName));
    }
    GameActions.push_back(std::make_shared<input::TGameActionReportCharacter>(
        input::GameActionTypeReportCharacterFromChat, CharacterName));
    // Without a list neither entry is offered; with one, exactly one of the two is, depending on
    // the name.
    if (m_pWhiteBlacklist) {
        if (m_pWhiteBlacklist->isBlacklisted(CharacterName)) {
            GameActions.push_back(std::make_shared<input::TGameActionUnignoreName>(CharacterName));
        } else {
            GameActions.push_back(std::make_shared<input::TGameActionIgnoreName>(CharacterName));
        }
    }
    // A name that is already a VIP gets no entry for adding it again.
    if (m_pVipStorage->vipByName(CharacterName).isNull()) {
        GameActions.push_back(std::make_shared<input::TGameActionAddNewVip>(CharacterName));
    }
}

} // namespace velmo::chat
