#pragma once
#include <memory>
#include <vector>
#include <QString>
namespace velmo::chat {

/// The kinds of chat channel identifiers (TChatChannelIdentifierBase::getType).
enum EChatChannelIdentifierType : int
{
    ChatChannelIdentifierLocalChat = 0,
    ChatChannelIdentifierServerLog = 1,
    ChatChannelIdentifierNpcChat = 2,
    ChatChannelIdentifierChannelID = 3,
    ChatChannelIdentifierMessageTo = 4,
    ChatChannelIdentifierOwnPrivateChannelToOpen = 5,
    ChatChannelIdentifierLoot = 6,
};

/// Names one chat channel. Held through std::shared_ptr and compared by value (operator==),
/// never by address: a channel announced twice by the server is one channel.
class TChatChannelIdentifierBase
{
public:
    explicit TChatChannelIdentifierBase(const QString &name = QString()) : m_Name(name) {}
    virtual ~TChatChannelIdentifierBase() = default;

    /// The display name; the fixed channels translate theirs on every call.
    virtual QString getName() const { return m_Name; }
    /// An EChatChannelIdentifierType.
    virtual int getType() const = 0;

    /// Same kind and, where the kind carries a name or channel id, the same ones (names
    /// case-sensitively).
    bool operator==(const TChatChannelIdentifierBase &other) const;
    bool operator!=(const TChatChannelIdentifierBase &other) const { return !(*this == other); }
    /// The local chat and the server log cannot be closed.
    bool isClosable() const;

private:
    QString m_Name;
};

using TChatChannelIdentifierList = std::vector<std::shared_ptr<TChatChannelIdentifierBase>>;

} // namespace velmo::chat
