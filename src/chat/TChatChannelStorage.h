#pragma once
#include <memory>
#include <vector>
#include <QColor>
#include <QDateTime>
#include <QObject>
#include <QStringList>
#include "chat/TChatChannelIdentifierBase.h"
namespace velmo::chat {
class TChatChannel;
class TClientChatEntryFactory;

/// The open chat channels of one game session, in opening order, and the only place where chat
/// entries are added: the caller names the target (local chat, a server channel, a private
/// conversation, ...) and the storage picks the channel. The local chat and the server log are
/// opened at construction and never removed.
class TChatChannelStorage : public QObject
{
    Q_OBJECT
public:
    TChatChannelStorage(qint32 BacklogLimit, std::shared_ptr<TClientChatEntryFactory> pEntryFactory);
    ~TChatChannelStorage() override;

    /// Into every channel subscribed to the server log, the server log itself included.
    virtual void addServerLogEntry(const QDateTime &Time, const QColor &Color, const QString &Text);
    /// Into the loot channel while it is open, else like addServerLogEntry.
    virtual void addLootEntry(const QDateTime &Time, const QColor &Color, const QString &Text);
    /// A player's line when Level is not 0, else a named speaker's.
    virtual void addLocalChatEntry(const QDateTime &Time, const QColor &Color, const QString &Text,
                                   const QString &Speaker, quint16 Level, quint32 StatementId);
    /// Into the NPC channel, which is opened (or reopened) first.
    virtual void addNpcEntry(const QDateTime &Time, const QColor &Color, const QString &Text, const QString &Speaker);
    /// The player's own line to an NPC, into the NPC channel, which is opened first.
    virtual void addOwnNpcEntry(const QDateTime &Time, const QColor &Color, const QString &Text, const QString &Speaker,
                                quint16 Level);
    /// Dropped when no open server channel has the id.
    virtual void addChannelEntry(const QDateTime &Time, const QColor &Color, quint16 ChannelId, const QString &Text,
                                 const QString &Speaker, quint16 Level, quint32 StatementId);
    /// Into the server log when no open server channel has the id.
    virtual void addChannelNotice(const QDateTime &Time, const QColor &Color, quint16 ChannelId, const QString &Text);
    /// Dropped when no open server channel has the id.
    virtual void addChannelEventNotice(const QDateTime &Time, const QColor &Color, quint16 ChannelId,
                                       const QString &Text);
    /// Into the conversation with the partner, or the local chat when none is open; no channel
    /// is opened.
    virtual void addPrivateEntry(const QDateTime &Time, const QColor &Color, const QString &Partner,
                                 const QString &Text, const QString &Speaker, quint16 Level, quint32 StatementId);
    /// A player's line, distributed like addServerLogEntry.
    virtual void addBroadcastEntry(const QDateTime &Time, const QColor &Color, const QString &Text,
                                   const QString &Speaker, quint16 Level, quint32 StatementId);

    /// The channel of the identifier, reopened when it exists, else newly opened.
    virtual std::shared_ptr<TChatChannel> openChannel(std::shared_ptr<TChatChannelIdentifierBase> pIdentifier);
    /// A server channel, with a notice naming its participants when there are any.
    virtual std::shared_ptr<TChatChannel> openServerChannel(quint16 ChannelId, const QString &Name, bool Own,
                                                            const QStringList &Participants,
                                                            const QStringList &Invitees, const QDateTime &Time);
    virtual std::shared_ptr<TChatChannel> openPrivateConversation(const QString &Partner);
    /// The open server channel with the id gets a closing notice and stays listed, closed.
    virtual void closeServerChannel(quint16 ChannelId);
    /// Nothing for the local chat and the server log.
    virtual void removeChannel(std::shared_ptr<TChatChannelIdentifierBase> pIdentifier);
    virtual qint32 channelCount() const { return static_cast<qint32>(m_Channels.size()); }
    virtual std::shared_ptr<TChatChannel>
    findChannel(const std::shared_ptr<TChatChannelIdentifierBase> &pIdentifier) const;
    virtual std::shared_ptr<TChatChannel> findOpenChannelById(quint16 ChannelId) const;
    virtual std::shared_ptr<TClientChatEntryFactory> getEntryFactory() const { return m_pEntryFactory; }
    virtual std::shared_ptr<TChatChannel> getServerLogChannel() const { return m_pServerLogChannel; }
    virtual std::shared_ptr<TChatChannel> getLootChannel() const { return m_pLootChannel; }
    /// The player's own private channel (10 to 9999), or null.
    virtual std::shared_ptr<TChatChannel> findOwnPrivateChannel() const;
    virtual TChatChannelIdentifierList listIdentifiers() const;
    /// Only when the NPC channel exists; it is not opened for this.
    virtual void setNpcChannelTutorialMarker(qint32 MarkerId, const QString &Keyword);
    virtual void clearAllTutorialMarkers();

Q_SIGNALS:
    void newChatChannelOpened(std::shared_ptr<velmo::chat::TChatChannelIdentifierBase> pIdentifier);
    void chatChannelReopend(std::shared_ptr<velmo::chat::TChatChannelIdentifierBase> pIdentifier);
    void chatChannelRemoved(std::shared_ptr<velmo::chat::TChatChannelIdentifierBase> pIdentifier);
    void entryAddedToChatChannel(std::shared_ptr<velmo::chat::TChatChannelIdentifierBase> pIdentifier);

private:
    std::shared_ptr<TChatChannel> openNpcChannel();
    /// Adding may make a listener open or remove channels, so the list is copied first.
    template <typename TEntryMaker> void addToServerLogSubscribers(TEntryMaker MakeEntry);

    qint32 m_BacklogLimit;
    std::shared_ptr<TClientChatEntryFactory> m_pEntryFactory;
    std::shared_ptr<TChatChannel> m_pLocalChatChannel;
    std::shared_ptr<TChatChannel> m_pServerLogChannel;
    std::shared_ptr<TChatChannel> m_pLootChannel;
    std::vector<std::shared_ptr<TChatChannel>> m_Channels;
};

} // namespace velmo::chat
