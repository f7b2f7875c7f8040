#pragma once
#include <QList>
#include <QObject>
#include "store/TStoreTransactionHistoryPage.h"
namespace velmo::store {

/// The page of the coin history the store shows, with its entries; made once, never changed.
class TQmlStoreTransactionHistoryPage : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool canLoadNextPage READ canLoadNextPage CONSTANT)
    Q_PROPERTY(bool canLoadPreviousPage READ canLoadPreviousPage CONSTANT)
    Q_PROPERTY(int currentPage READ getCurrentPage CONSTANT) ///< Counted from 0.
    Q_PROPERTY(int numberOfPages READ getNumberOfPages CONSTANT)
    Q_PROPERTY(QList<QObject *> transactionEntries READ getTransactionEntries CONSTANT) ///< In the server's order.
public:
    explicit TQmlStoreTransactionHistoryPage(const TStoreTransactionHistoryPage &page, QObject *parent = nullptr);

    bool canLoadNextPage() const;
    bool canLoadPreviousPage() const { return m_Page.m_CurrentPage > 0; }
    int getCurrentPage() const { return static_cast<int>(m_Page.m_CurrentPage); }
    int getNumberOfPages() const { return static_cast<int>(m_Page.m_NumberOfPages); }
    QList<QObject *> getTransactionEntries() const { return m_Entries; }

private:
    TStoreTransactionHistoryPage m_Page;
    QList<QObject *> m_Entries;
};

} // namespace velmo::store
