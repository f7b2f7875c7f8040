/*
 * Records which chat channels are to be reopened, as an ordered list of ids and a loot flag inside
 * the client's chat options. Every change takes a copy of the options, alters it and stores it
 * back whole, so nothing is cached here between calls. Without client options the changes are
 * ignored. Channels that are neither loot nor within the kept id range leave the record as it is.
 */
#include "gamewindow/chat/TKeptChatChannels.h"
#include <algorithm>
#include <optional>
#include "chat/TChannelIDChatChannelIdentifier.h"
#include "config/TChatOptions.h"
#include "config/TClientOptions.h"

namespace velmo::gamewindow {
namespace {

/// Ids up to this one are the server's public channels; above are the players' own ones,
/// which do not outlive a login.
constexpr quint16 LastKeptChannelId = 9;

std::optional<quint16> keptChannelId(const std::shared_ptr<chat::TChatChannelIdentifierBase> &pIdentifier)
{
    // The type test also guards the cast below, which is unchecked. Null and other kinds of
    // channel yield no id.
    if (!pIdentifier || pIdentifier->getType() != chat::ChatChannelIdentifierChannelID) {
        return std::nullopt;
    }
    const quint16 id = static_cast<const chat::TChannelIDChatChannelIdentifier &>(*pIdentifier).getChannelId();
    // The limit is inclusive: id 9 is kept, id 10 is not.
    return id <= LastKeptChannelId ? std::optional<quint16>(id) : std::nullopt;
}

bool isLoot(const std::shared_ptr<chat::TChatChannelIdentifierBase> &pIdentifier)
{
    return pIdentifier && pIdentifier->getType() == chat::ChatChannelIdentifierLoot;
}

bool contains(const std::vector<quint16> &Ids, quint16 Id)
{
    return std::find(Ids.begin(), Ids.end(), Id) != Ids.end();
}

} // namespace

TKeptChatChannels::TKeptChatChannels(std::shared_ptr<config::TClientOptions> pClientOptions)
    : m_pClientOptions(std::move(pClientOptions))
{
}

void TKeptChatChannels::channelOpened(const std::shared_ptr<chat::TChatChannelIdentifierBase> &pIdentifier)
{
    if (!m_pClientOptions) {
        return;
    }
    config::TChatOptions options = m_pClientOptions->getChatOptions();
    if (const auto id = keptChannelId(pIdentifier)) {
        // An id already in the list keeps its place, so reopening a channel neither duplicates nor
        // reorders it.
        if (!contains(options.m_OpenChannels, *id)) {
            options.m_OpenChannels.push_back(*id);
        }
    } else if (isLoot(pIdentifier)) {
        options.m_LootChannelOpen = true;
    }
    m_pClientOptions->setChatOptions(options);
}

void TKeptChatChannels::channelClosed(const std::shared_ptr<chat::TChatChannelIdentifierBase> &pIdentifier)
{
    if (!m_pClientOptions) {
        return;
    }
    config::TChatOptions options = m_pClientOptions->getChatOptions();
    if (const auto id = keptChannelId(pIdentifier)) {
        auto &ids = options.m_OpenChannels;
        ids.erase(std::remove(ids.begin(), ids.end(), *id), ids.end());
    } else if (isLoot(pIdentifier)) {
        options.m_LootChannelOpen = false;
    }
    m_pClientOptions->setChatOptions(options);
}

void TKeptChatChannels::tabsMoved(const chat::TChatChannelIdentifierList &Tabs)
{
    if (!m_pClientOptions) {
        return;
    }
    config::TChatOptions options = m_pClientOptions->getChatOptions();
    std::vector<quint16> shown;
    for (const auto &pTab : Tabs) {
        const auto id = keptChannelId(pTab);
        // Each id counts once, at its first tab; a repeated one would take a second place below.
        if (id && !contains(shown, *id)) {
            shown.push_back(*id);
        }
    }
    // The places of the shown ones are filled in the tabs' order; the others stay where they are.
    std::vector<quint16> reordered;
    auto next = shown.begin();
    // With 1, 2, 3, 4 kept and tabs in the order 4, 1, 3, the result is 4, 2, 1, 3: channel 2 has
    // no tab and holds its place, while the other places take 4, 1 and 3 in turn.
    for (const quint16 kept : options.m_OpenChannels) {
        if (!contains(shown, kept)) {
            // Once the shown ids are used up, a further kept duplicate of one of them finds
            // nothing to take and drops out.
            reordered.push_back(kept);
        } else if (next != shown.end()) {
            reordered.push_back(*next++);
        }
    }
    // A tab kept nowhere yet (none should be: each is kept as it opens) goes last.
    for (; next != shown.end(); ++next) {
        if (!contains(reordered, *next)) {
            reordered.push_back(*next);
        }
    }
    options.m_OpenChannels = std::move(reordered);
    m_pClientOptions->setChatOptions(options);
}

} // namespace velmo::gamewindow
