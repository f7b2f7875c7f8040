#pragma once
#include <memory>
#include <QObject>
#include <QString>
#include "chat/ChatmessageModes.h"
#include "chat/TChatChannelIdentifierBase.h"
namespace velmo::config { class TClientOptions; }
namespace velmo::creatures { class TCreature; }
namespace velmo::effects { class TEffectStorage; }
namespace velmo::protobuf::protocol {
class Coordinate;
class GameserverMessageChannelEvent;
class GameserverMessageChannels;
class GameserverMessageCloseChannel;
class GameserverMessageMessage;
class GameserverMessageOpenChannel;
class GameserverMessageOpenOwnChannel;
class GameserverMessagePrivateChannel;
class GameserverMessageTalk;
} // namespace velmo::protobuf::protocol
namespace velmo::shared {
class IClockService;
class TVelmoUrlTools;
} // namespace velmo::shared
namespace velmo::chat {
class TChatChannelStorage;
class TTextStorage;
class TWhiteBlacklist;

/// Routes the chat-related server messages by their mode: into the console channels, onto the
/// map as texts and speech bubbles, and as rising numbers into the effect storage; and
/// publishes the list of channels the player may join.
class TChatProtocolMessageHandler : public QObject
{
    Q_OBJECT
public:
    TChatProtocolMessageHandler(std::shared_ptr<effects::TEffectStorage> pEffectStorage,
                                std::shared_ptr<TTextStorage> pTextStorage,
                                std::shared_ptr<TChatChannelStorage> pChannelStorage,
                                std::shared_ptr<shared::IClockService> pClock,
                                std::shared_ptr<config::TClientOptions> pClientOptions,
                                std::shared_ptr<shared::TVelmoUrlTools> pUrlTools,
                                std::weak_ptr<creatures::TCreature> pPlayerCreature);

    /// Until the session passes one, nobody's lines are dropped.
    void setWhiteBlacklist(std::shared_ptr<TWhiteBlacklist> pWhiteBlacklist);

public Q_SLOTS:
    void handleTalkMessage(const velmo::protobuf::protocol::GameserverMessageTalk &Talk);
    void handleMessageMessage(const velmo::protobuf::protocol::GameserverMessageMessage &Message);
    void handleOpenChannelMessage(const velmo::protobuf::protocol::GameserverMessageOpenChannel &Message);
    void handleOpenOwnChannelMessage(const velmo::protobuf::protocol::GameserverMessageOpenOwnChannel &Message);
    void handleCloseChannelMessage(const velmo::protobuf::protocol::GameserverMessageCloseChannel &Message);
    void handleChannelsMessage(const velmo::protobuf::protocol::GameserverMessageChannels &Message);
    void handlePrivateChannelMessage(const velmo::protobuf::protocol::GameserverMessagePrivateChannel &Message);
    void handleChannelEventMessage(const velmo::protobuf::protocol::GameserverMessageChannelEvent &Message);
    void onMessagesOptionsChanged();
    /// Until the player is known, every spell counts as another player's.
    void onPlayerCreatureAddedToCreatureStorage(std::weak_ptr<velmo::creatures::TCreature> pPlayer);

Q_SIGNALS:
    /// The channels the open-channel dialog offers, ending with the NPC and loot channels.
    void currentlyAvailableChannels(velmo::chat::TChatChannelIdentifierList ChannelList);

private:
    /// The text as shown: link-like parts made safe (left as they are without the URL tools).
    QString url(const QString &Text) const;
    /// The sender is on the active blacklist and the mode is not exempt; the list says so.
    bool isFiltered(const QString &Name, EChatmessageMode Mode) const;
    /// The spell filter: the player's own words and those of others have separate switches.
    bool showsSpellBubble(const QString &Speaker) const;
    bool isSuppressedInConsole(EChatmessageMode Mode) const;
    void addNumericalEffect(const protobuf::protocol::Coordinate &Position, quint32 Value, quint32 Color);
    /// OpenChannel and OpenOwnChannel carry the same fields.
    template <typename TOpenMessage> void openServerChannel(const TOpenMessage &Message, bool Own);

    std::shared_ptr<effects::TEffectStorage> m_pEffectStorage;
    std::shared_ptr<TTextStorage> m_pTextStorage;
    std::shared_ptr<TChatChannelStorage> m_pChannelStorage;
    std::shared_ptr<shared::IClockService> m_pClock;
    std::shared_ptr<config::TClientOptions> m_pClientOptions;
    std::shared_ptr<shared::TVelmoUrlTools> m_pUrlTools;
    std::shared_ptr<TWhiteBlacklist> m_pWhiteBlacklist;
    /// Lower case; empty until the player is known.
    QString m_OwnName;
    bool m_ShowInfoMessagesInConsole = true;
    bool m_ShowEventMessagesInConsole = true;
    bool m_ShowStatusMessagesInConsole = true;
    bool m_ShowStatusMessagesOfOthersInConsole = true;
    bool m_ShowTextualEffects = true;
    bool m_ShowMessagesInGameWindow = true;
    bool m_ShowPrivateMessagesInGameWindow = true;
    bool m_ShowOwnSpellsInGameWindow = true;
    bool m_ShowOthersSpellsInGameWindow = true;
};

} // namespace velmo::chat
