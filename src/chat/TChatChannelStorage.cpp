/*
 * Holds a session's chat channels and routes each new entry to the right one. The add methods pick
 * a channel by identifier, by server id or by server log subscription, and some fall back to the
 * local chat or the server log when there is no match. Channels join the list through openChannel
 * and leave it through removeChannel. While a channel is listed, its chatEntryAdded signal is
 * passed on by the storage, so listeners need to watch only the storage for new entries.
 */
#include "chat/TChatChannelStorage.h"
#include <algorithm>
#include "velmoshared/ClientColors.h"
#include "chat/TChannelIDChatChannelIdentifier.h"
#include "chat/TChatChannel.h"
#include "chat/TClientChatEntryFactory.h"
#include "chat/TLocalChatChannelIdentifier.h"
#include "chat/TMessageToChatChannelIdentifier.h"
#include "chat/TNpcChatChannelIdentifier.h"
#include "chat/TServerLogChannelIdentifier.h"

namespace velmo::chat {
namespace {

constexpr quint16 FirstAdvertisingChannelId = 5;
constexpr quint16 SecondAdvertisingChannelId = 6;
constexpr quint16 HelpChannelId = 7;

// Checks the kind first, so identifiers of other kinds give null. The pointer borrows from
// Identifier and must not outlive it.
const TChannelIDChatChannelIdentifier *asServerChannel(const TChatChannelIdentifierBase &Identifier)
{
    return Identifier.getType() == ChatChannelIdentifierChannelID
               ? dynamic_cast<const TChannelIDChatChannelIdentifier *>(&Identifier)
               : nullptr;
}

} // namespace

TChatChannelStorage::TChatChannelStorage(qint32 BacklogLimit, std::shared_ptr<TClientChatEntryFactory> pEntryFactory)
    : m_BacklogLimit(BacklogLimit), m_pEntryFactory(std::move(pEntryFactory))
{
    // Nobody can be connected to newChatChannelOpened during construction, so a listener learns of
    // these two channels through listIdentifiers.
    m_pLocalChatChannel = openChannel(std::make_shared<TLocalChatChannelIdentifier>());
    m_pServerLogChannel = openChannel(std::make_shared<TServerLogChannelIdentifier>());
}

TChatChannelStorage::~TChatChannelStorage() = default;

template <typename TEntryMaker> void TChatChannelStorage::addToServerLogSubscribers(TEntryMaker MakeEntry)
{
    // The copied pointers also keep a channel alive when a listener removes it during the loop; if
    // subscribed, it still gets its entry, while a channel opened meanwhile does not.
    const auto channels = m_Channels;
    for (const auto &pChannel : channels) {
        if (pChannel->isSubscribedToServerLog()) {
            pChannel->addEntry(MakeEntry());
        }
    }
}

void TChatChannelStorage::addServerLogEntry(const QDateTime &Time, const QColor &Color, const QString &Text)
{
    addToServerLogSubscribers([&] { return TChatEntry(Time, Color, Text); });
}

void TChatChannelStorage::addLootEntry(const QDateTime &Time, const QColor &Color, const QString &Text)
{
    // openChannel sets m_pLootChannel and removeChannel resets it, so this check tells whether
    // loot has a channel of its own.
    if (m_pLootChannel) {
        m_pLootChannel->addEntry(TChatEntry(Time, Color, Text));
    } else {
        addServerLogEntry(Time, Color, Text);
    }
}

void TChatChannelStorage::addLocalChatEntry(const QDateTime &Time, const QColor &Color, const QString &Text,
                                            const QString &Speaker, quint16 Level, quint32 StatementId)
{
    // The longer constructor makes a player's entry. With level 0 the shorter one is used and
    // StatementId is not kept, so the entry reports id 0.
    m_pLocalChatChannel->addEntry(Level != 0 ? TChatEntry(Time, Color, Speaker, Level, Text, StatementId)
                                             : TChatEntry(Time, Color, Speaker, Text));
}

void TChatChannelStorage::addNpcEntry(const QDateTime &Time, const QColor &Color, const QString &Text,
                                      const QString &Speaker)
{
    // While the NPC channel exists, each line added here first clears its closed flag and emits
    // chatChannelReopend.
    openNpcChannel()->addEntry(TChatEntry(Time, Color, Speaker, Text));
}

void TChatChannelStorage::addOwnNpcEntry(const QDateTime &Time, const QColor &Color, const QString &Text,
                                         const QString &Speaker, quint16 Level)
{
    openNpcChannel()->addEntry(TChatEntry(Time, Color, Speaker, Level, Text, 0));
}

void TChatChannelStorage::addChannelEntry(const QDateTime &Time, const QColor &Color, quint16 ChannelId,
                                          const QString &Text, const QString &Speaker, quint16 Level,
                                          quint32 StatementId)
{
    // A channel closed by closeServerChannel no longer matches, so late lines for it are dropped.
    if (const auto pChannel = findOpenChannelById(ChannelId)) {
        pChannel->addEntry(TChatEntry(Time, Color, Speaker, Level, Text, StatementId));
    }
}

void TChatChannelStorage::addChannelNotice(const QDateTime &Time, const QColor &Color, quint16 ChannelId,
                                           const QString &Text)
{
    if (const auto pChannel = findOpenChannelById(ChannelId)) {
        pChannel->addEntry(TChatEntry(Time, Color, Text));
    } else {
        addServerLogEntry(Time, Color, Text);
    }
}

void TChatChannelStorage::addChannelEventNotice(const QDateTime &Time, const QColor &Color, quint16 ChannelId,
                                                const QString &Text)
{
    if (const auto pChannel = findOpenChannelById(ChannelId)) {
        pChannel->addEntry(TChatEntry(Time, Color, Text));
    }
}

void TChatChannelStorage::addPrivateEntry(const QDateTime &Time, const QColor &Color, const QString &Partner,
                                          const QString &Text, const QString &Speaker, quint16 Level,
                                          quint32 StatementId)
{
    // The identifier made here serves only as a search key. Partner picks the conversation, while
    // Speaker is the name shown on the line, so the two may differ.
    auto pChannel = findChannel(std::make_shared<TMessageToChatChannelIdentifier>(Partner));
    if (!pChannel) {
        pChannel = m_pLocalChatChannel;
    }
    pChannel->addEntry(TChatEntry(Time, Color, Speaker, Level, Text, StatementId));
}

void TChatChannelStorage::addBroadcastEntry(const QDateTime &Time, const QColor &Color, const QString &Text,
                                            const QString &Speaker, quint16 Level, quint32 StatementId)
{
    addToServerLogSubscribers([&] { return TChatEntry(Time, Color, Speaker, Level, Text, StatementId); });
}

std::shared_ptr<TChatChannel> TChatChannelStorage::openChannel(std::shared_ptr<TChatChannelIdentifierBase> pIdentifier)
{
    // Matches by value, so a server channel is found again only if both id and name agree. Its
    // backlog stays, and no second introduction is added.
    if (auto pChannel = findChannel(pIdentifier)) {
        pChannel->setClosed(false);
        Q_EMIT chatChannelReopend(pIdentifier);
        return pChannel;
    }
    auto pChannel = std::make_shared<TChatChannel>(m_BacklogLimit, pIdentifier);
    if (const auto *pServerChannel = asServerChannel(*pIdentifier)) {
        const quint16 channelId = pServerChannel->getChannelId();
        if (channelId == FirstAdvertisingChannelId || channelId == SecondAdvertisingChannelId) {
            pChannel->addEntry(m_pEntryFactory->advertisingChannelIntroductionEntry());
        } else if (channelId == HelpChannelId) {
            pChannel->addEntry(m_pEntryFactory->helpChannelIntroductionEntry());
        }
    }
    if (pIdentifier->getType() == ChatChannelIdentifierLoot) {
        m_pLootChannel = pChannel;
    }
    m_Channels.push_back(pChannel);
    // Connected only now: the introduction above is part of the channel's opening, not news.
    connect(pChannel.get(), &TChatChannel::chatEntryAdded, this, &TChatChannelStorage::entryAddedToChatChannel);
    // Announced last, with the channel listed, connected and, for loot, cached, so a listener can
    // look it up and add entries at once.
    Q_EMIT newChatChannelOpened(pIdentifier);
    return pChannel;
}

std::shared_ptr<TChatChannel> TChatChannelStorage::openServerChannel(quint16 ChannelId, const QString &Name, bool Own,
                                                                     const QStringList &Participants,
                                                                     const QStringList & /*Invitees*/,
                                                                     const QDateTime &Time)
{
    auto pChannel = openChannel(std::make_shared<TChannelIDChatChannelIdentifier>(ChannelId, Name));
    // Set after openChannel has sent its signal, so a listener of newChatChannelOpened does not
    // see the flag yet. On a reopened channel it replaces the old value.
    pChannel->setOwnChannel(Own);
    if (!Participants.isEmpty()) {
        pChannel->addEntry(
            TChatEntry(Time, shared::colors::DefaultText,
                       qtTrId("chat_channel_participants").arg(Participants.join(QStringLiteral(", ")))));
    }
    return pChannel;
}

std::shared_ptr<TChatChannel> TChatChannelStorage::openPrivateConversation(const QString &Partner)
{
    return openChannel(std::make_shared<TMessageToChatChannelIdentifier>(Partner));
}

void TChatChannelStorage::closeServerChannel(quint16 ChannelId)
{
    if (const auto pChannel = findOpenChannelById(ChannelId)) {
        // The notice goes in first, while the channel still counts as open. Once setClosed has
        // run, findOpenChannelById skips the channel until openChannel reopens it.
        pChannel->addEntry(m_pEntryFactory->channelClosedEntry());
        pChannel->setClosed(true);
    }
}

void TChatChannelStorage::removeChannel(std::shared_ptr<TChatChannelIdentifierBase> pIdentifier)
{
    if (!pIdentifier || !pIdentifier->isClosable()) {
        return;
    }
    const auto found = std::find_if(m_Channels.begin(), m_Channels.end(), [&pIdentifier](const auto &pChannel) {
        return *pChannel->getIdentifier() == *pIdentifier;
    });
    if (found == m_Channels.end()) {
        return;
    }
    // This copy keeps the channel alive past the erase. The iterator must not be used after the
    // signal, whose listeners may have invalidated it.
    const auto pChannel = *found;
    // Sent while the channel is still listed, so listeners can still look it up.
    Q_EMIT chatChannelRemoved(pChannel->getIdentifier());
    if (pChannel->getIdentifier()->getType() == ChatChannelIdentifierLoot) {
        m_pLootChannel.reset();
    }
    // Found again: a listener of the signal may have changed the list.
    m_Channels.erase(std::remove(m_Channels.begin(), m_Channels.end(), pChannel), m_Channels.end());
    // A controller may still hold the channel; what happens to it is no news of the storage.
    disconnect(pChannel.get(), nullptr, this, nullptr);
}

// Searches in opening order and returns closed channels too, which is what lets openChannel reopen
// them.
std::shared_ptr<TChatChannel>
TChatChannelStorage::findChannel(const std::shared_ptr<TChatChannelIdentifierBase> &pIdentifier) const
{
    if (!pIdentifier) {
        return nullptr;
    }
    for (const auto &pChannel : m_Channels) {
        if (*pChannel->getIdentifier() == *pIdentifier) {
            return pChannel;
        }
    }
    return nullptr;
}

std::shared_ptr<TChatChannel> TChatChannelStorage::findOpenChannelById(quint16 ChannelId) const
{
    for (const auto &pChannel : m_Channels) {
        const auto *pServerChannel = asServerChannel(*pChannel->getIdentifier());
        // Only the id counts here, not the name; if several open channels share it, the one opened
        // first wins.
        if (pServerChannel && !pChannel->isClosed() && pServerChannel->getChannelId() == ChannelId) {
            return pChannel;
        }
    }
    return nullptr;
}

std::shared_ptr<TChatChannel> TChatChannelStorage::findOwnPrivateChannel() const
{
    for (const auto &pChannel : m_Channels) {
        const auto *pServerChannel = asServerChannel(*pChannel->getIdentifier());
        // Closed channels are not skipped here, and ids such as 9 or 10000 fail isPrivateChannel
        // even when the own flag is set.
        if (pServerChannel && pChannel->isOwnChannel() && pServerChannel->isPrivateChannel()) {
            return pChannel;
        }
    }
    return nullptr;
}

TChatChannelIdentifierList TChatChannelStorage::listIdentifiers() const
{
    TChatChannelIdentifierList identifiers;
    identifiers.reserve(m_Channels.size());
    for (const auto &pChannel : m_Channels) {
        identifiers.push_back(pChannel->getIdentifier());
    }
    return identifiers;
}

void TChatChannelStorage::setNpcChannelTutorialMarker(qint32 MarkerId, const QString &Keyword)
{
    if (const auto pChannel = findChannel(std::make_shared<TNpcChatChannelIdentifier>())) {
        pChannel->setTutorialMarker(MarkerId, Keyword);
    }
}

void TChatChannelStorage::clearAllTutorialMarkers()
{
    // Walks the live list, and clearTutorialMarker signals even for a channel without a marker, so
    // a listener of tutorialMarkerChanged must not open or remove channels.
    for (const auto &pChannel : m_Channels) {
        pChannel->clearTutorialMarker();
    }
}

std::shared_ptr<TChatChannel> TChatChannelStorage::openNpcChannel()
{
    return openChannel(std::make_shared<TNpcChatChannelIdentifier>());
}

} // namespace velmo::chat
