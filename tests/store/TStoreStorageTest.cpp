/*
 * Checks the store's category tree through its public calls and Qt signals. Small builders make
 * categories and offers that hold only a name or an ID, and the fixture gives each case a fresh
 * storage that most cases first fill with the same three-category tree. Signal spies are attached
 * before the calls they count. The cases tell apart signals that arrive during the call, such as
 * those for selection and offers, from the tree's change signal, which additions leave waiting for
 * the event loop.
 */
#include <gtest/gtest.h>
#include <QSignalSpy>
#include "support/TEventLoop.h"
#include "store/TStoreStorage.h"

namespace velmo::store {
namespace {

TStoreCategory category(const char *name, std::vector<TStoreOffer> offers = {})
{
    TStoreCategory result;
    result.m_Name = QString::fromUtf8(name);
    result.m_Offers = std::move(offers);
    return result;
}

TStoreOffer offer(TOfferID id)
{
    TStoreOffer result;
    result.m_OfferID = id;
    return result;
}

// Lists the given level only; subcategories are not descended into, so a nested category never
// shows up in the result.
std::vector<QString> names(const std::vector<TStoreCategory> &categories)
{
    std::vector<QString> result;
    for (const TStoreCategory &each : categories) {
        result.push_back(each.m_Name);
    }
    return result;
}

class TStoreStorageTest : public ::testing::Test
{
protected:
    /// Premium, with the subcategory Boosts, then Outfits.
    void fillTree()
    {
        m_Storage.addOrUpdateCategory(category("Premium", {offer(1)}), QString());
        m_Storage.addOrUpdateCategory(category("Boosts", {offer(2)}), QStringLiteral("Premium"));
        m_Storage.addOrUpdateCategory(category("Outfits", {offer(3)}), QString());
    }

    TStoreStorage m_Storage;
};

TEST_F(TStoreStorageTest, aBurstOfCategoriesShouldChangeTheTreeAtOnceAndNotifyOnceFromTheEventLoop)
{
    QSignalSpy changed(&m_Storage, &TStoreStorage::categoriesChanged);
    fillTree();
    // A subcategory before its parent is dropped; a second category of one name overwrites the first.
    m_Storage.addOrUpdateCategory(category("Mounts"), QStringLiteral("Vehicles"));
    // This second Premium comes without offers or subcategories. It takes the first one's place at
    // index 0, ahead of Outfits, and Boosts goes with the old entry.
    m_Storage.addOrUpdateCategory(category("Premium"), QString());
    EXPECT_EQ(names(m_Storage.getCategories()),
              (std::vector<QString>{QStringLiteral("Premium"), QStringLiteral("Outfits")}));
    EXPECT_TRUE(m_Storage.getCategories()[0].m_Subcategories.empty());
    EXPECT_EQ(m_Storage.findCategory(QStringLiteral("Mounts")), nullptr);
    // Five additions so far, yet no signal: it must wait for the event loop, which then delivers
    // one for the whole burst.
    EXPECT_EQ(changed.count(), 0);
    testsupport::processEventsFor(10);
    EXPECT_EQ(changed.count(), 1);
}

TEST_F(TStoreStorageTest, lookupsShouldSearchDepthFirst)
{
    fillTree();
    ASSERT_NE(m_Storage.findCategory(QStringLiteral("Boosts")), nullptr);
    // Offer 2 sits in Boosts, below Premium, so finding it proves that the search enters
    // subcategories.
    EXPECT_EQ(m_Storage.findOffer(2)->m_OfferID, 2u);
    EXPECT_EQ(m_Storage.findOffer(4), nullptr);
    QSignalSpy offers(&m_Storage, &TStoreStorage::categoryOffersChanged);
    // An unknown name must neither create a category nor emit the signal.
    m_Storage.setCategoryOffers(QStringLiteral("Unknown"), {offer(9)});
    EXPECT_EQ(offers.count(), 0);
    m_Storage.setCategoryOffers(QStringLiteral("Boosts"), {offer(9)});
    EXPECT_EQ(offers.count(), 1);
    EXPECT_NE(m_Storage.findOffer(9), nullptr);
}

TEST_F(TStoreStorageTest, theSelectionShouldBeKeptByNameAndSurviveTheTreeGrowing)
{
    fillTree();
    QSignalSpy selected(&m_Storage, &TStoreStorage::selectedCategoryChanged);
    m_Storage.selectCategory(QStringLiteral("Outfits"), true);
    // Repeating the same selection must stay silent, hence the count of one.
    m_Storage.selectCategory(QStringLiteral("Outfits"), true);
    ASSERT_EQ(selected.count(), 1);
    EXPECT_TRUE(selected.at(0).at(0).toBool());
    // The index counts top-level categories only: Premium is 0, Outfits is 1, and Boosts is
    // skipped.
    EXPECT_EQ(m_Storage.getSelectedMainCategoryIndex(), 1);
    // Many more categories make the vectors move; the selection is found again by its name.
    for (int index = 0; index < 100; ++index) {
        // The text behind qPrintable lives until the end of this full expression, long enough for
        // the helper to copy it into a QString.
        m_Storage.addOrUpdateCategory(category(qPrintable(QStringLiteral("Extra %1").arg(index))), QString());
    }
    ASSERT_NE(m_Storage.getSelectedCategory(), nullptr);
    EXPECT_EQ(m_Storage.getSelectedCategory()->m_Name, QStringLiteral("Outfits"));

    m_Storage.selectCategory(QStringLiteral("Boosts"), false);
    // A subcategory has no place among the top-level ones, so the index is -1 although Boosts is
    // selected.
    EXPECT_EQ(m_Storage.getSelectedMainCategoryIndex(), -1);
    m_Storage.selectCategory(QStringLiteral("Nothing"), false);
    // Outfits, Boosts and the unknown name each notified once; a name that matches nothing still
    // replaces the selection.
    EXPECT_EQ(selected.count(), 3);
    EXPECT_EQ(m_Storage.getSelectedCategory(), nullptr);
    EXPECT_EQ(m_Storage.getSelectedMainCategoryIndex(), -1);
}

TEST_F(TStoreStorageTest, clearingShouldDropTheTreeAndTheSelection)
{
    QSignalSpy changed(&m_Storage, &TStoreStorage::categoriesChanged);
    QSignalSpy selected(&m_Storage, &TStoreStorage::selectedCategoryChanged);
    m_Storage.clearCategories();
    EXPECT_EQ(changed.count(), 0);
    fillTree();
    m_Storage.selectCategory(QStringLiteral("Premium"), true);
    m_Storage.clearCategories();
    // Clearing an empty tree was silent; clearing a filled one notifies within the call, without
    // the event loop running.
    EXPECT_EQ(changed.count(), 1);
    ASSERT_EQ(selected.count(), 2);
    EXPECT_FALSE(selected.at(1).at(0).toBool());
    EXPECT_EQ(m_Storage.getSelectedCategory(), nullptr);
}

TEST_F(TStoreStorageTest, balanceAndUpdatingShouldNotifyOnlyChanges)
{
    QSignalSpy balance(&m_Storage, &TStoreStorage::balanceChanged);
    QSignalSpy updating(&m_Storage, &TStoreStorage::balanceUpdatingChanged);
    // Equal to the initial balance, so no signal; the next call differs in its third field alone
    // and gives the single one expected.
    m_Storage.setBalance(TStoreBalance{});
    m_Storage.setBalance(TStoreBalance{0, 0, true});
    m_Storage.setBalance(TStoreBalance{0, 0, true});
    m_Storage.setBalanceUpdating(false);
    m_Storage.setBalanceUpdating(true);
    EXPECT_EQ(balance.count(), 1);
    EXPECT_EQ(updating.count(), 1);
}

} // namespace
} // namespace velmo::store
