/*
 * Decides when two identifiers name the same channel and which channels may be closed. The kind is
 * compared first, then whatever else tells channels of that kind apart.
 */
#include "TChatChannelIdentifierBase.h"
#include "chat/TChannelIDChatChannelIdentifier.h"

namespace velmo::chat {

bool TChatChannelIdentifierBase::operator==(const TChatChannelIdentifierBase &other) const
{
    if (getType() != other.getType()) {
        return false;
    }
    switch (getType()) {
    case ChatChannelIdentifierLocalChat:
    case ChatChannelIdentifierServerLog:
    case ChatChannelIdentifierNpcChat:
    case ChatChannelIdentifierLoot:
        return true;
    case ChatChannelIdentifierChannelID: {
        const auto *pThis = dynamic_cast<const TChannelIDChatChannelIdentifier *>(this);
        const auto *pOther = dynamic_cast<const TChannelIDChatChannelIdentifier *>(&other);
        // Id and name must both match: id 12 as "Trade" and id 12 as "Guild" are two channels.
        return pThis != nullptr && pOther != nullptr && pThis->getChannelId() == pOther->getChannelId()
            && getName() == other.getName();
    }
    case ChatChannelIdentifierMessageTo:
    case ChatChannelIdentifierOwnPrivateChannelToOpen:
        return getName() == other.getName();
    default:
        // An identifier of an unlisted kind equals nothing, not even itself.
        return false;
    }
}

bool TChatChannelIdentifierBase::isClosable() const
{
    return getType() != ChatChannelIdentifierLocalChat && getType() != ChatChannelIdentifierServerLog;
}

} // namespace velmo::chat
