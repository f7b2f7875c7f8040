/*
 * Keeps the blacklist and the whitelist in memory and answers from them whether a sender's line is
 * dropped. Adding a name goes through putEntry, which keeps one entry per name, and then through
 * saveToOptions, which writes the permanent names of both lists. Each filter question first passes
 * mayFilter, then its own condition, and last filtered, which emits the signal. Without options,
 * loading and saving do nothing and the lists live in memory alone.
 */
#include "TWhiteBlacklist.h"
#include <algorithm>
#include "config/TClientOptions.h"
#include "creatures/TVipStorage.h"

namespace velmo::chat {
namespace {

bool sameName(const QString &first, const QString &second)
{
    return first.toLower() == second.toLower();
}

// Yields list.end() when no entry matches, so callers compare before they erase.
TWhiteBlacklist::TEntryList::iterator findName(TWhiteBlacklist::TEntryList &list, const QString &name)
{
    return std::find_if(list.begin(), list.end(),
                        [&name](const TWhiteBlacklist::TEntry &entry) { return sameName(entry.name, name); });
}

bool contains(const TWhiteBlacklist::TEntryList &list, const QString &name)
{
    return std::any_of(list.begin(), list.end(),
                       [&name](const TWhiteBlacklist::TEntry &entry) { return sameName(entry.name, name); });
}

/// Replaces an entry of the same name, keeping the list sorted by the lower-cased name.
void putEntry(TWhiteBlacklist::TEntryList &list, const QString &name, bool isPermanent)
{
    const auto found = findName(list, name);
    if (found != list.end()) {
        // The old entry goes entirely, so the new spelling and permanence win: adding "bob" as
        // temporary after a permanent "Bob" leaves one temporary "bob", and the next save drops
        // the name from the options.
        list.erase(found);
    }
    list.push_back({name, isPermanent});
    std::stable_sort(list.begin(), list.end(), [](const TWhiteBlacklist::TEntry &a, const TWhiteBlacklist::TEntry &b) {
        return a.name.toLower() < b.name.toLower();
    });
}

void loadPermanent(TWhiteBlacklist::TEntryList &list, const QStringList &names)
{
    // Temporary entries go as well, so loading discards whatever was added for this run only.
    list.clear();
    for (const QString &name : names) {
        if (!name.isEmpty()) {
            // Names that differ only in case collapse here: "Ann" followed by "ann" leaves the
            // single entry "ann".
            putEntry(list, name, true);
        }
    }
}

QStringList permanentNames(const TWhiteBlacklist::TEntryList &list)
{
    QStringList names;
    for (const TWhiteBlacklist::TEntry &entry : list) {
        if (entry.isPermanent) {
            names.append(entry.name);
        }
    }
    return names;
}

} // namespace

TWhiteBlacklist::TWhiteBlacklist(std::shared_ptr<config::TClientOptions> pOptions, QObject *parent)
    : QObject(parent), m_pOptions(std::move(pOptions))
{
}

void TWhiteBlacklist::setVipStorage(std::shared_ptr<creatures::TVipStorage> pVipStorage)
{
    m_pVipStorage = std::move(pVipStorage);
}

void TWhiteBlacklist::addToBlacklist(const QString &name, bool isPermanent)
{
    putEntry(m_Blacklist, name, isPermanent);
    saveToOptions();
}

void TWhiteBlacklist::removeFromBlacklist(const QString &name)
{
    const auto found = findName(m_Blacklist, name);
    // An unknown name changes nothing, so the options are not written either.
    if (found != m_Blacklist.end()) {
        m_Blacklist.erase(found);
        saveToOptions();
    }
}

void TWhiteBlacklist::addToWhitelist(const QString &name, bool isPermanent)
{
    putEntry(m_Whitelist, name, isPermanent);
    saveToOptions();
}

void TWhiteBlacklist::setLists(const TEntryList &whitelist, const TEntryList &blacklist)
{
    m_Whitelist = whitelist;
    m_Blacklist = blacklist;
    // The lists keep the given order until the next putEntry sorts the one it changes.
    saveToOptions();
}

void TWhiteBlacklist::loadFromOptions()
{
    if (!m_pOptions) {
        return;
    }
    const config::TWhiteBlacklistOptions &options = m_pOptions->getWhiteBlacklistOptions();
    loadPermanent(m_Blacklist, options.m_BlacklistedNames);
    loadPermanent(m_Whitelist, options.m_WhitelistedNames);
}

void TWhiteBlacklist::saveToOptions()
{
    if (!m_pOptions) {
        return;
    }
    // Both name lists are filled each time because the whole options object is replaced; leaving
    // one out would erase its stored names.
    config::TWhiteBlacklistOptions options;
    options.m_BlacklistedNames = permanentNames(m_Blacklist);
    options.m_WhitelistedNames = permanentNames(m_Whitelist);
    m_pOptions->setWhiteBlacklistOptions(options);
}

bool TWhiteBlacklist::isFilteredByBlacklist(const QString &name)
{
    // The order matters: filtered emits the signal, so it must come last and run only when the
    // line is really dropped.
    return mayFilter(name) && isBlacklisted(name) && filtered();
}

bool TWhiteBlacklist::isFilteredAsYelling(const QString &name)
{
    return mayFilter(name) && m_IgnoreYelling && filtered();
}

bool TWhiteBlacklist::isFilteredAsPrivateMessage(const QString &name)
{
    return mayFilter(name) && m_IgnorePrivateMessages && filtered();
}

bool TWhiteBlacklist::isBlacklisted(const QString &name) const
{
    return contains(m_Blacklist, name);
}

bool TWhiteBlacklist::isWhitelisted(const QString &name) const
{
    // The VIP check comes last because it fetches the whole VIP list; a name found on the
    // whitelist skips it.
    return m_IsWhitelistActive && (contains(m_Whitelist, name) || (m_AllowVips && isVip(name)));
}

// The filter questions take only a name and do not look at the mode, so a caller that wants these
// modes spared has to ask here as well.
bool TWhiteBlacklist::isModeExemptFromFilter(EChatmessageMode mode) const
{
    switch (mode) {
    case EChatmessageMode::NpcStatementStart:
    case EChatmessageMode::NpcStatementContinued:
    case EChatmessageMode::Broadcast:
    case EChatmessageMode::ChannelFlagged:
    case EChatmessageMode::BroadcastAlike:
    case EChatmessageMode::MonsterSay:
    case EChatmessageMode::MonsterYell:
        return true;
    default:
        return false;
    }
}

bool TWhiteBlacklist::isVip(const QString &name) const
{
    if (!m_pVipStorage) {
        return false;
    }
    const std::vector<creatures::TVipData> vips = m_pVipStorage->allVips();
    return std::any_of(vips.begin(), vips.end(),
                       [&name](const creatures::TVipData &vip) { return sameName(vip.name, name); });
}

// This also guards yelling and private messages: with the blacklist switched off, neither is
// dropped, whatever its own switch says.
bool TWhiteBlacklist::mayFilter(const QString &name) const
{
    return m_IsBlacklistActive && !isWhitelisted(name);
}

// Returns true so that it can close the && chain of a filter question.
bool TWhiteBlacklist::filtered()
{
    Q_EMIT messageFiltered();
    return true;
}

} // namespace velmo::chat
