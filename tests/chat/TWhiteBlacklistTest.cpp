/*
 * Checks which chat messages are filtered by sender, mode and settings, and which list entries are
 * kept in the client options. Names on the blacklist are filtered unless an active whitelist
 * covers them, and allowed VIPs count as covered too. Asking whether a message is filtered is not
 * a plain query: each positive answer also emits messageFiltered, which the tests count. Permanent
 * entries are written to the options and read back with loadFromOptions().
 */
#include <memory>
#include <QSignalSpy>
#include <gtest/gtest.h>
#include "config/TClientOptions.h"
#include "creatures/TVipStorage.h"
#include "chat/TWhiteBlacklist.h"

namespace velmo::chat {
namespace {

// Keeps the order of the list, so comparing the result also checks sorting.
QStringList namesOf(const TWhiteBlacklist::TEntryList &list)
{
    QStringList names;
    for (const TWhiteBlacklist::TEntry &entry : list) {
        names.append(entry.name);
    }
    return names;
}

class TWhiteBlacklistTest : public ::testing::Test
{
protected:
    std::shared_ptr<config::TClientOptions> m_pOptions = std::make_shared<config::TClientOptions>(nullptr);
    TWhiteBlacklist m_List{m_pOptions};
    // Must be declared after m_List, because it connects to that object when it is constructed.
    QSignalSpy m_Filtered{&m_List, &TWhiteBlacklist::messageFiltered};
};

TEST_F(TWhiteBlacklistTest, NamesCompareIgnoringCaseAndTheListStaysSorted)
{
    m_List.addToBlacklist("zed", false);
    m_List.addToBlacklist("Mira", false);
    // Adding a name again in other letters replaces the entry, and the newest spelling is kept.
    // Sorting ignores case as well; otherwise "MIRA" would stand before "anna".
    m_List.addToBlacklist("MIRA", true);
    m_List.addToBlacklist("anna", false);

    EXPECT_EQ(namesOf(m_List.blacklist()), QStringList({"anna", "MIRA", "zed"}));
    EXPECT_TRUE(m_List.isBlacklisted("mIrA"));
    m_List.removeFromBlacklist("mira");
    EXPECT_FALSE(m_List.isBlacklisted("Mira"));
    // Removing a name that is not listed changes nothing.
    m_List.removeFromBlacklist("nobody");
    EXPECT_EQ(namesOf(m_List.blacklist()), QStringList({"anna", "zed"}));
}

struct TFilterCase
{
    const char *m_Description;
    bool m_BlacklistActive;
    bool m_WhitelistActive;
    bool m_Whitelisted;
    bool m_FilteredByBlacklist;
    bool m_FilteredAsYelling;
};

TEST(TWhiteBlacklistFilterTest, TheWhitelistWinsWhileActiveAndAnInactiveBlacklistDropsNothing)
{
    // In the last row yelling is let through although it is set to be ignored: that setting has
    // effect only while the blacklist is active.
    const std::vector<TFilterCase> cases{
        {"blacklisted only", true, true, false, true, true},
        {"also whitelisted", true, true, true, false, false},
        {"whitelisted, whitelist inactive", true, false, true, true, true},
        {"blacklist inactive", false, true, false, false, false},
    };
    for (const TFilterCase &row : cases) {
        SCOPED_TRACE(row.m_Description);
        // The list also works without options; its entries then live only in memory.
        TWhiteBlacklist list(nullptr);
        list.addToBlacklist("Mira", false);
        if (row.m_Whitelisted) {
            list.addToWhitelist("mira", false);
        }
        list.setIgnoreYelling(true);
        list.setBlacklistActive(row.m_BlacklistActive);
        list.setWhitelistActive(row.m_WhitelistActive);
        // Created after the setup, so it counts only the two queries below. The first row is
        // filtered by both and gives 2.
        QSignalSpy filtered(&list, &TWhiteBlacklist::messageFiltered);

        EXPECT_EQ(list.isFilteredByBlacklist("Mira"), row.m_FilteredByBlacklist);
        EXPECT_EQ(list.isFilteredAsYelling("Mira"), row.m_FilteredAsYelling);
        EXPECT_EQ(filtered.count(), int(row.m_FilteredByBlacklist) + int(row.m_FilteredAsYelling));
    }
}

TEST_F(TWhiteBlacklistTest, PrivateMessagesFromAVipAreKeptOnlyWhenVipsAreAllowed)
{
    auto pVips = std::make_shared<creatures::TVipStorage>();
    pVips->addOrUpdateVip(7, "Mira", "", 0, false, creatures::EVipState::Online, {});
    m_List.setVipStorage(pVips);
    m_List.setIgnorePrivateMessages(true);

    EXPECT_TRUE(m_List.isFilteredAsPrivateMessage("Mira"));
    m_List.setAllowVips(true);
    EXPECT_FALSE(m_List.isFilteredAsPrivateMessage("MIRA"));
    EXPECT_TRUE(m_List.isFilteredAsPrivateMessage("Anna"));
    // The exemption for VIPs is part of the whitelist, which is active from the start; switching
    // it off filters Mira again even though VIPs are still allowed.
    m_List.setWhitelistActive(false);
    EXPECT_TRUE(m_List.isFilteredAsPrivateMessage("Mira"));
    m_List.setWhitelistActive(true);
    // Without a VIP storage nobody counts as a VIP, whatever the setting says.
    m_List.setVipStorage(nullptr);
    EXPECT_TRUE(m_List.isFilteredAsPrivateMessage("Mira"));
    // Five queries were made and four were filtered; the one for "MIRA" passed and emitted
    // nothing.
    EXPECT_EQ(m_Filtered.count(), 4);
}

TEST_F(TWhiteBlacklistTest, NpcLinesBroadcastsAndMonsterSpeechAreExempt)
{
    // Goes through every value from 0 to 43, so a mode that wrongly becomes exempt is noticed as
    // well as one that stops being so.
    for (int mode = 0; mode <= 43; ++mode) {
        const bool exempt = mode == 10 || mode == 11 || mode == 13 || mode == 14 || mode == 15 || mode == 36
                         || mode == 37;
        EXPECT_EQ(m_List.isModeExemptFromFilter(static_cast<EChatmessageMode>(mode)), exempt) << mode;
    }
}

TEST_F(TWhiteBlacklistTest, OnlyPermanentEntriesOutliveTheClient)
{
    QSignalSpy optionsChanged(m_pOptions.get(), &config::TClientOptions::whiteBlacklistOptionsChanged);
    m_List.addToBlacklist("Spammer", false);
    m_List.addToBlacklist("Troll", true);
    m_List.addToWhitelist("Friend", true);
    m_List.addToWhitelist("Guest", false);

    EXPECT_EQ(m_pOptions->getWhiteBlacklistOptions().m_BlacklistedNames, QStringList({"Troll"}));
    EXPECT_EQ(m_pOptions->getWhiteBlacklistOptions().m_WhitelistedNames, QStringList({"Friend"}));
    // Only the two permanent names changed the options; adding a temporary one emits no signal.
    EXPECT_EQ(optionsChanged.count(), 2);

    // A second list on the same options stands in for the next start. What it loads is marked
    // permanent, so it will be saved again.
    TWhiteBlacklist restarted(m_pOptions);
    restarted.loadFromOptions();
    EXPECT_EQ(namesOf(restarted.blacklist()), QStringList({"Troll"}));
    EXPECT_TRUE(restarted.blacklist().front().isPermanent);
    EXPECT_EQ(namesOf(restarted.whitelist()), QStringList({"Friend"}));
}

TEST_F(TWhiteBlacklistTest, LoadingSkipsEmptyNamesAndMergesCaseVariants)
{
    m_List.addToBlacklist("Temporary", false);
    config::TWhiteBlacklistOptions options;
    // "A" and "a" become one entry with the later spelling. Loading replaces the list instead of
    // adding to it, so "Temporary" is gone afterwards.
    options.m_BlacklistedNames = QStringList({"b", "", "A", "a"});
    m_pOptions->setWhiteBlacklistOptions(options);

    m_List.loadFromOptions();

    EXPECT_EQ(namesOf(m_List.blacklist()), QStringList({"a", "b"}));
}

TEST_F(TWhiteBlacklistTest, SettingBothListsKeepsThemAsGivenAndSavesThePermanentOnes)
{
    // The whitelist comes first, then the blacklist. Unlike single additions, the given order is
    // kept: "Zed" stays before "Anna".
    m_List.setLists({{"Friend", true}}, {{"Zed", true}, {"Anna", false}});

    EXPECT_EQ(namesOf(m_List.blacklist()), QStringList({"Zed", "Anna"}));
    EXPECT_EQ(m_pOptions->getWhiteBlacklistOptions().m_BlacklistedNames, QStringList({"Zed"}));
    EXPECT_EQ(m_pOptions->getWhiteBlacklistOptions().m_WhitelistedNames, QStringList({"Friend"}));
}

} // namespace
} // namespace velmo::chat
