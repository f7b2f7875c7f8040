#pragma once
#include <vector>
#include <QObject>
#include <QString>
#include <QTimer>
#include "store/TStoreBalance.h"
#include "store/TStoreCategory.h"
#include "store/TStoreTransactionHistoryPage.h"
namespace velmo::store {

/// The store data of one game session as the server last sent it: the coin balance, the
/// category tree with the offers of the categories opened, one page of the coin history and
/// the category the dialog shows. GUI thread only.
class TStoreStorage : public QObject
{
    Q_OBJECT
public:
    TStoreStorage();
    ~TStoreStorage() override;

    virtual bool isBalanceUpdating() const { return m_BalanceUpdating; }
    virtual void setBalanceUpdating(bool updating);
    virtual TStoreBalance getBalance() const { return m_Balance; }
    virtual void setBalance(const TStoreBalance &balance);
    virtual const std::vector<TStoreCategory> &getCategories() const { return m_Categories; }
    /// Overwrites the category of that name wherever it is, else adds it at the top or under
    /// its parent; a category whose parent is unknown is dropped. The tree changes at once;
    /// categoriesChanged follows once per burst from the event loop.
    virtual void addOrUpdateCategory(const TStoreCategory &Category, const QString &ParentName);
    /// Depth first, each category before its subcategories; null when no category has the name.
    virtual TStoreCategory *findCategory(const QString &Name);
    virtual const TStoreCategory *findCategory(const QString &Name) const;
    virtual void clearCategories();
    /// Nothing for an unknown category.
    virtual void setCategoryOffers(const QString &CategoryName, const std::vector<TStoreOffer> &Offers);
    /// Depth first, a category's own offers before those of its subcategories.
    virtual const TStoreOffer *findOffer(TOfferID OfferID) const;
    virtual const TStoreTransactionHistoryPage &getTransactionHistory() const { return m_TransactionHistory; }
    virtual void setTransactionHistory(const TStoreTransactionHistoryPage &Page);
    virtual TStoreCredits getCreditPacketSize() const { return m_CreditPacketSize; }
    virtual void setCreditPacketSize(TStoreCredits Size) { m_CreditPacketSize = Size; }
    /// Looked up by name on every call: the pointer is valid until the tree changes.
    virtual const TStoreCategory *getSelectedCategory() const;
    /// Nothing happens for the name already selected; an unknown name empties the selection.
    virtual void selectCategory(const QString &Name, bool RequestOffersForCategory);
    /// -1 unless a top-level category is selected.
    virtual int getSelectedMainCategoryIndex() const;

Q_SIGNALS:
    void balanceUpdatingChanged();
    void balanceChanged();
    void categoriesChanged();
    /// The pointer is valid only during the emission.
    void categoryOffersChanged(const velmo::store::TStoreCategory *pChangedCategory);
    void transactionHistoryChanged();
    void selectedCategoryChanged(bool RequestOffersForCategory);

private:
    bool m_BalanceUpdating = false;
    TStoreBalance m_Balance;
    std::vector<TStoreCategory> m_Categories;
    TStoreTransactionHistoryPage m_TransactionHistory;
    /// The smallest amount of coins that can be transferred.
    TStoreCredits m_CreditPacketSize = 1;
    /// The selection is kept by name: the vectors of the tree reallocate as it grows.
    bool m_HasSelection = false;
    QString m_SelectedCategoryName;
    QTimer m_CategoriesChangedTimer;
};

} // namespace velmo::store
