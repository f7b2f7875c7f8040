#pragma once
#include <memory>
#include <vector>
#include <QString>
namespace velmo::creatures {
class TVipStorage;
}
namespace velmo::input {
class IGameAction;
}
namespace velmo::chat {
class TChatChannelStorage;
class TWhiteBlacklist;

/// The actions offered wherever a character's name can be clicked (a player on the map or in
/// the battle list, a chat author, a VIP): message, invite to the own channel, report, ignore
/// or stop ignoring, add as VIP.
class TGenericChatGameActionProvider
{
public:
    TGenericChatGameActionProvider(std::shared_ptr<TChatChannelStorage> pChatChannelStorage,
                                   std::shared_ptr<creatures::TVipStorage> pVipStorage);
    virtual ~TGenericChatGameActionProvider();

    /// The client's list, handed over when the session becomes current; null takes it back.
    virtual void setWhiteBlacklist(std::shared_ptr<TWhiteBlacklist> pWhiteBlacklist);
    /// Appends the actions for the name, in the order a menu lists them.
    virtual void collectGameActions(std::vector<std::shared_ptr<input::IGameAction>> &GameActions,
                                    const QString &CharacterName) const;

private:
    std::shared_ptr<TChatChannelStorage> m_pChatChannelStorage;
    std::shared_ptr<creatures::TVipStorage> m_pVipStorage;
    std::shared_ptr<TWhiteBlacklist> m_pWhiteBlacklist;
};

} // namespace velmo::chat
