#pragma once
#include <memory>
#include <vector>
#include <QObject>
#include <QString>
#include "chat/ChatmessageModes.h"
namespace velmo::config { class TClientOptions; }
namespace velmo::creatures { class TVipStorage; }
namespace velmo::chat {

/// Decides whose chat lines are dropped. Lives as long as the client and outlasts sessions; it
/// is the master copy of its lists and writes the permanent entries through to the options on
/// every change. Names compare ignoring letter case.
class TWhiteBlacklist : public QObject
{
    Q_OBJECT
public:
    struct TEntry
    {
        QString name;
        bool isPermanent = false; ///< Kept in the options; other entries last until the client ends.
    };
    using TEntryList = std::vector<TEntry>;

    explicit TWhiteBlacklist(std::shared_ptr<config::TClientOptions> pOptions, QObject *parent = nullptr);

    /// The VIP list of the current session, which may count as whitelisted; null when there is
    /// no session.
    virtual void setVipStorage(std::shared_ptr<creatures::TVipStorage> pVipStorage);
    /// Replaces an entry of the same name in any letter case.
    virtual void addToBlacklist(const QString &name, bool isPermanent);
    virtual void removeFromBlacklist(const QString &name);
    virtual TEntryList blacklist() const { return m_Blacklist; }
    /// Replaces an entry of the same name in any letter case.
    virtual void addToWhitelist(const QString &name, bool isPermanent);
    virtual TEntryList whitelist() const { return m_Whitelist; }
    /// Both lists as given.
    virtual void setLists(const TEntryList &whitelist, const TEntryList &blacklist);
    /// The options' names become permanent entries of both lists.
    virtual void loadFromOptions();
    virtual void saveToOptions();

    // The three filter questions emit messageFiltered when they drop a line.
    virtual bool isFilteredByBlacklist(const QString &name);
    virtual bool isFilteredAsYelling(const QString &name);
    virtual bool isFilteredAsPrivateMessage(const QString &name);
    /// Regardless of the switches.
    virtual bool isBlacklisted(const QString &name) const;
    /// While the whitelist is active: on the whitelist, or a VIP when VIPs are allowed.
    virtual bool isWhitelisted(const QString &name) const;
    /// NPC lines, broadcasts and monster speech are never dropped.
    virtual bool isModeExemptFromFilter(EChatmessageMode mode) const;

    // The switches are not stored in the options.
    virtual bool isBlacklistActive() const { return m_IsBlacklistActive; }
    virtual void setBlacklistActive(bool isActive) { m_IsBlacklistActive = isActive; }
    virtual bool isWhitelistActive() const { return m_IsWhitelistActive; }
    virtual void setWhitelistActive(bool isActive) { m_IsWhitelistActive = isActive; }
    virtual bool isIgnoringYelling() const { return m_IgnoreYelling; }
    virtual void setIgnoreYelling(bool ignore) { m_IgnoreYelling = ignore; }
    virtual bool isIgnoringPrivateMessages() const { return m_IgnorePrivateMessages; }
    virtual void setIgnorePrivateMessages(bool ignore) { m_IgnorePrivateMessages = ignore; }
    virtual bool areVipsAllowed() const { return m_AllowVips; }
    virtual void setAllowVips(bool allow) { m_AllowVips = allow; }

Q_SIGNALS:
    void messageFiltered();

private:
    bool isVip(const QString &name) const;
    /// A line may be dropped at all: the blacklist is active and the sender not whitelisted.
    bool mayFilter(const QString &name) const;
    bool filtered();

    std::shared_ptr<config::TClientOptions> m_pOptions;
    std::shared_ptr<creatures::TVipStorage> m_pVipStorage;
    TEntryList m_Blacklist;
    TEntryList m_Whitelist;
    bool m_IsBlacklistActive = true;
    bool m_IsWhitelistActive = true;
    bool m_IgnoreYelling = false;
    bool m_IgnorePrivateMessages = false;
    bool m_AllowVips = false;
};

} // namespace velmo::chat
