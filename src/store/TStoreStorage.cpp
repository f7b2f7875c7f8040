/*
 * Keeps the store's balance, category tree, history page and selection in memory and announces
 * updates by signal. Categories are addressed by name, through helpers that search the whole tree
 * depth first. The selection is a name plus a flag, resolved against the tree on each call, so it
 * holds no pointer that a tree change could spoil. Additions to the tree are announced later,
 * through a zero-interval timer; the other signals are emitted before the call that causes them
 * returns.
 */
#include "TStoreStorage.h"

namespace velmo::store {
namespace {

// One search for the const and the mutable tree.
template <typename TCategories>
auto findIn(TCategories &categories, const QString &name) -> decltype(&categories.front())
{
    for (auto &category : categories) {
        if (category.m_Name == name) {
            return &category;
        }
        if (const auto pFound = findIn(category.m_Subcategories, name)) {
            return pFound;
        }
    }
    return nullptr;
}

const TStoreOffer *findOfferIn(const std::vector<TStoreCategory> &categories, TOfferID offerId)
{
    for (const TStoreCategory &category : categories) {
        for (const TStoreOffer &offer : category.m_Offers) {
            if (offer.m_OfferID == offerId) {
                return &offer;
            }
        }
        if (const TStoreOffer *pFound = findOfferIn(category.m_Subcategories, offerId)) {
            return pFound;
        }
    }
    return nullptr;
}

} // namespace

TStoreStorage::TStoreStorage()
{
    m_CategoriesChangedTimer.setSingleShot(true);
    m_CategoriesChangedTimer.setInterval(0);
    connect(&m_CategoriesChangedTimer, &QTimer::timeout, this, &TStoreStorage::categoriesChanged);
}

TStoreStorage::~TStoreStorage() = default;

void TStoreStorage::setBalanceUpdating(bool updating)
{
    if (updating != m_BalanceUpdating) {
        m_BalanceUpdating = updating;
        Q_EMIT balanceUpdatingChanged();
    }
}

void TStoreStorage::setBalance(const TStoreBalance &balance)
{
    if (balance != m_Balance) {
        m_Balance = balance;
        Q_EMIT balanceChanged();
    }
}

void TStoreStorage::addOrUpdateCategory(const TStoreCategory &Category, const QString &ParentName)
{
    // The name is looked up before the parent, so a known category stays where it is, whatever
    // ParentName says.
    if (TStoreCategory *pExisting = findCategory(Category.m_Name)) {
        *pExisting = Category;
    } else if (ParentName.isEmpty()) {
        m_Categories.push_back(Category);
    } else if (TStoreCategory *pParent = findCategory(ParentName)) {
        // Growing this vector can move the siblings, so pointers to them taken earlier must not be
        // used afterwards.
        pParent->m_Subcategories.push_back(Category);
    } else {
        return;
    }
    // Three additions before the event loop runs again start the timer once and give one signal.
    if (!m_CategoriesChangedTimer.isActive()) {
        m_CategoriesChangedTimer.start();
    }
}

TStoreCategory *TStoreStorage::findCategory(const QString &Name)
{
    return findIn(m_Categories, Name);
}

const TStoreCategory *TStoreStorage::findCategory(const QString &Name) const
{
    return findIn(m_Categories, Name);
}

void TStoreStorage::clearCategories()
{
    // Read before the clear, so that clearing an empty tree emits nothing.
    const bool hadCategories = !m_Categories.empty();
    m_Categories.clear();
    if (hadCategories) {
        // Listeners already get null from getSelectedCategory here, since the tree is empty,
        // although the selection itself is reset only below.
        Q_EMIT categoriesChanged();
    }
    if (m_HasSelection) {
        m_HasSelection = false;
        m_SelectedCategoryName.clear();
        Q_EMIT selectedCategoryChanged(false);
    }
}

void TStoreStorage::setCategoryOffers(const QString &CategoryName, const std::vector<TStoreOffer> &Offers)
{
    if (TStoreCategory *pCategory = findCategory(CategoryName)) {
        pCategory->m_Offers = Offers;
        Q_EMIT categoryOffersChanged(pCategory);
    }
}

const TStoreOffer *TStoreStorage::findOffer(TOfferID OfferID) const
{
    return findOfferIn(m_Categories, OfferID);
}

void TStoreStorage::setTransactionHistory(const TStoreTransactionHistoryPage &Page)
{
    m_TransactionHistory = Page;
    // Unlike the balance, the page is not compared with the old one: an identical page signals
    // too.
    Q_EMIT transactionHistoryChanged();
}

const TStoreCategory *TStoreStorage::getSelectedCategory() const
{
    return m_HasSelection ? findCategory(m_SelectedCategoryName) : nullptr;
}

void TStoreStorage::selectCategory(const QString &Name, bool RequestOffersForCategory)
{
    // If the selected category has left the tree this is null, so selecting its name again is not
    // taken for a repeat.
    const TStoreCategory *pSelected = getSelectedCategory();
    if (pSelected && pSelected->m_Name == Name) {
        return;
    }
    m_HasSelection = findCategory(Name) != nullptr;
    m_SelectedCategoryName = m_HasSelection ? Name : QString();
    Q_EMIT selectedCategoryChanged(RequestOffersForCategory);
}

int TStoreStorage::getSelectedMainCategoryIndex() const
{
    if (!m_HasSelection) {
        return -1;
    }
    // With top-level A and B, and C below B, selecting B gives 1 and selecting C gives -1.
    for (std::size_t index = 0; index < m_Categories.size(); ++index) {
        if (m_Categories[index].m_Name == m_SelectedCategoryName) {
            return static_cast<int>(index);
        }
    }
    return -1;
}

} // namespace velmo::store
