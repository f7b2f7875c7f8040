#pragma once
#include <deque>
#include <memory>
#include <QObject>
#include "chat/TChatEntry.h"
#include "chat/TChatEntryID.h"
namespace velmo::chat {
class TChatChannelIdentifierBase;
struct TChatChannelTutorialMarker;

/// One channel of the chat console: a bounded backlog of entries with consecutive ids, oldest
/// first. When the backlog is full, the oldest entry makes room for the new one.
class TChatChannel : public QObject
{
    Q_OBJECT
public:
    TChatChannel(qint32 BacklogLimit, std::shared_ptr<TChatChannelIdentifierBase> pIdentifier);
    ~TChatChannel() override;

    virtual std::shared_ptr<TChatChannelIdentifierBase> getIdentifier() const { return m_pIdentifier; }
    virtual void addEntry(const TChatEntry &Entry);
    virtual void removeOldestEntry();
    /// Empties the channel; the ids of the next entries continue where they left off.
    virtual void clear();
    /// std::out_of_range for an id outside [firstEntryId, afterLastEntryId).
    virtual TChatEntry entryAt(TChatEntryID Id) const;
    virtual qint32 entryCount() const { return static_cast<qint32>(m_Entries.size()); }
    virtual TChatEntryID firstEntryId() const { return m_FirstId; }
    virtual TChatEntryID afterLastEntryId() const { return m_FirstId + entryCount(); }
    /// A server channel closed by the server stays listed, marked closed.
    virtual bool isClosed() const { return m_Closed; }
    virtual void setClosed(bool Closed);
    /// Always true for the server log itself.
    virtual bool isSubscribedToServerLog() const;
    virtual void setServerLogSubscription(bool Subscribed);
    /// The player's own private channel.
    virtual bool isOwnChannel() const { return m_OwnChannel; }
    virtual void setOwnChannel(bool OwnChannel) { m_OwnChannel = OwnChannel; }
    /// Marks the newest entry holding "{Keyword}"; false when no entry holds it.
    virtual bool setTutorialMarker(qint32 MarkerId, const QString &Keyword);
    virtual void clearTutorialMarker();
    virtual std::shared_ptr<TChatChannelTutorialMarker> getTutorialMarker() const { return m_pTutorialMarker; }

Q_SIGNALS:
    void idRangeChanged(velmo::chat::TChatEntryID FirstId, velmo::chat::TChatEntryID AfterLastId);
    void serverLogSubscriptionChanged();
    void isClosedChanged();
    void chatEntryAdded(std::shared_ptr<velmo::chat::TChatChannelIdentifierBase> pIdentifiere);
    void tutorialMarkerChanged();

private:
    void dropOldestEntry();
    /// A marker whose entry has left the backlog goes with it.
    void checkTutorialMarker();

    qint32 m_BacklogLimit;
    std::shared_ptr<TChatChannelIdentifierBase> m_pIdentifier;
    std::deque<TChatEntry> m_Entries;
    TChatEntryID m_FirstId = 0;
    bool m_Closed = false;
    bool m_ServerLogSubscription;
    bool m_OwnChannel = false;
    std::shared_ptr<TChatChannelTutorialMarker> m_pTutorialMarker;
};

} // namespace velmo::chat
