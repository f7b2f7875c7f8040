#pragma once
#include <map>
#include <memory>
#include <QString>
#include <QStringList>
#include "input/actions/IGameAction.h"
namespace velmo::chat {
class TChatChannelIdentifierBase;
}
namespace velmo::input {

/// The named actions a hotkey can be bound to, each with the one prototype action that the
/// hotkey publishes. Built once and never changed; every lookup of a name hands out the same
/// object, so the prototypes carry no per-use state. The walking names are listed without an
/// action: the movement input handles them.
class THotkeyActionTable
{
public:
    /// The channels that the channel-opening hotkeys open; the chat module makes them. Each
    /// entry needs an identifier of its own.
    struct TChannelIdentifiers
    {
        std::shared_ptr<chat::TChatChannelIdentifierBase> m_pHelpChannel;
        std::shared_ptr<chat::TChatChannelIdentifierBase> m_pLocalChat;
        std::shared_ptr<chat::TChatChannelIdentifierBase> m_pServerLog;
        std::shared_ptr<chat::TChatChannelIdentifierBase> m_pNpcChannel;
        std::shared_ptr<chat::TChatChannelIdentifierBase> m_pLootChannel;
    };
    /// Ordered by QString's less-than: by UTF-16 code units, case-sensitively.
    using TEntries = std::map<QString, std::shared_ptr<IGameAction>>;

    explicit THotkeyActionTable(const TChannelIdentifiers &channelIdentifiers);

    /// The prototype bound to the name; empty for an unknown name and for the walking names.
    std::shared_ptr<IGameAction> findGameAction(const QString &actionName) const;
    /// Every name, in name order: the choices of the hotkey editor.
    QStringList getActionNames() const;
    const TEntries &getEntries() const { return m_Entries; }

private:
    TEntries m_Entries;
};

} // namespace velmo::input
