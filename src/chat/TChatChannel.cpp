/*
 * Keeps a chat channel's backlog in a deque whose front has the id m_FirstId, so an entry sits at
 * the index id minus m_FirstId. Adding to a full channel, removing and clearing move that window
 * forward, announce the new id range and drop the tutorial marker once its entry has fallen out.
 * Ids are not handed out twice, so asking for an old one throws instead of giving another entry.
 */
#include "chat/TChatChannel.h"
#include <stdexcept>
#include "chat/TChatChannelIdentifierBase.h"
#include "chat/TChatChannelTutorialMarker.h"

namespace velmo::chat {

// Asks the member for its type, as the parameter is empty after the move; this relies on
// m_pIdentifier being declared before m_ServerLogSubscription.
TChatChannel::TChatChannel(qint32 BacklogLimit, std::shared_ptr<TChatChannelIdentifierBase> pIdentifier)
    : m_BacklogLimit(BacklogLimit), m_pIdentifier(std::move(pIdentifier)),
      m_ServerLogSubscription(m_pIdentifier->getType() == ChatChannelIdentifierServerLog)
{
}

TChatChannel::~TChatChannel() = default;

void TChatChannel::addEntry(const TChatEntry &Entry)
{
    // A channel always keeps its newest entry, even under a limit below one.
    if (!m_Entries.empty() && entryCount() >= m_BacklogLimit) {
        // With a limit of 3 and ids 5 to 7 held, id 5 goes and the range announced below is 6 up
        // to, but without, 9.
        dropOldestEntry();
        checkTutorialMarker();
    }
    m_Entries.push_back(Entry);
    Q_EMIT idRangeChanged(firstEntryId(), afterLastEntryId());
    Q_EMIT chatEntryAdded(m_pIdentifier);
}

void TChatChannel::removeOldestEntry()
{
    if (m_Entries.empty()) {
        return;
    }
    dropOldestEntry();
    Q_EMIT idRangeChanged(firstEntryId(), afterLastEntryId());
    checkTutorialMarker();
}

void TChatChannel::clear()
{
    // Read before the entries go, because afterLastEntryId counts them: with first id 4 and 3
    // entries, the next entry gets id 7.
    m_FirstId = afterLastEntryId();
    m_Entries.clear();
    Q_EMIT idRangeChanged(firstEntryId(), afterLastEntryId());
    checkTutorialMarker();
}

TChatEntry TChatChannel::entryAt(TChatEntryID Id) const
{
    if (Id < firstEntryId() || Id >= afterLastEntryId()) {
        throw std::out_of_range("chat entry id outside the channel's range");
    }
    return m_Entries[static_cast<std::size_t>(Id - m_FirstId)];
}

void TChatChannel::setClosed(bool Closed)
{
    if (m_Closed != Closed) {
        m_Closed = Closed;
        Q_EMIT isClosedChanged();
    }
}

bool TChatChannel::isSubscribedToServerLog() const
{
    return m_ServerLogSubscription || m_pIdentifier->getType() == ChatChannelIdentifierServerLog;
}

void TChatChannel::setServerLogSubscription(bool Subscribed)
{
    if (m_ServerLogSubscription != Subscribed) {
        m_ServerLogSubscription = Subscribed;
        Q_EMIT serverLogSubscriptionChanged();
    }
}

bool TChatChannel::setTutorialMarker(qint32 MarkerId, const QString &Keyword)
{
    if (m_Entries.empty()) {
        return false;
    }
    const QString pattern = QStringLiteral("{%1}").arg(Keyword);
    // Runs from oldest to newest, and each match replaces the one before, so the newest match
    // wins.
    for (TChatEntryID id = firstEntryId(); id < afterLastEntryId(); ++id) {
        if (m_Entries[static_cast<std::size_t>(id - m_FirstId)].getText().contains(pattern, Qt::CaseSensitive)) {
            m_pTutorialMarker =
                std::make_shared<TChatChannelTutorialMarker>(TChatChannelTutorialMarker{MarkerId, Keyword, id});
        }
    }
    if (!m_pTutorialMarker) {
        return false;
    }
    Q_EMIT tutorialMarkerChanged();
    return true;
}

void TChatChannel::clearTutorialMarker()
{
    m_pTutorialMarker.reset();
    Q_EMIT tutorialMarkerChanged();
}

void TChatChannel::dropOldestEntry()
{
    m_Entries.pop_front();
    ++m_FirstId;
}

void TChatChannel::checkTutorialMarker()
{
    // An entry whose id equals m_FirstId is still held; only smaller ids have left.
    if (m_pTutorialMarker && m_pTutorialMarker->m_EntryId < m_FirstId) {
        clearTutorialMarker();
    }
}

} // namespace velmo::chat
