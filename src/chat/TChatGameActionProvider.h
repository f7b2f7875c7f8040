#pragma once
#include <memory>
#include <vector>
#include <QString>
namespace velmo::input {
class IGameAction;
}
namespace velmo::chat {
class TChatChannelIdentifierBase;
class TChatChannelStorage;
class TChatEntry;
class TGenericChatGameActionProvider;

/// The actions offered for the two places of the chat console: a channel tab and a line of a
/// channel. The chat console picks one of them by the mouse binding or shows them as its menu.
class TChatGameActionProvider
{
public:
    TChatGameActionProvider(std::shared_ptr<TChatChannelStorage> pChatChannelStorage,
                            std::shared_ptr<TGenericChatGameActionProvider> pGenericChatGameActionProvider);
    virtual ~TChatGameActionProvider();

    /// The tab's actions; without an identifier only those that need no channel.
    virtual std::vector<std::shared_ptr<input::IGameAction>>
    actionsForChannelTab(const std::shared_ptr<TChatChannelIdentifierBase> &pIdentifier) const;
    /// The line's actions. EntryPlainText is the line as the console shows it (with its time
    /// and speaker), what copying the line copies; InHelpChannel is true for the lines of the
    /// help channel, whose statements can be thanked for.
    virtual std::vector<std::shared_ptr<input::IGameAction>>
    actionsForChatEntry(const QString &EntryPlainText, const TChatEntry &Entry, bool HasSelection,
                        const QString &OwnName, bool InHelpChannel) const;

    /// The server's latest word on bug reports; false until it arrives.
    virtual void setCanReportBugs(bool CanReportBugs) { m_CanReportBugs = CanReportBugs; }
    virtual bool canReportBugs() const { return m_CanReportBugs; }

private:
    std::shared_ptr<TChatChannelStorage> m_pChatChannelStorage;
    std::shared_ptr<TGenericChatGameActionProvider> m_pGenericChatGameActionProvider;
    bool m_CanReportBugs = false;
};

} // namespace velmo::chat
