#include "TQmlStoreTransactionHistoryPage.h"
#include "store/storedisplay/TQmlTransactionHistoryEntry.h"

namespace velmo::store {

TQmlStoreTransactionHistoryPage::TQmlStoreTransactionHistoryPage(const TStoreTransactionHistoryPage &page,
                                                                 QObject *parent)
    : QObject(parent), m_Page(page)
{
    for (const TStoreTransactionHistoryEntry &entry : m_Page.m_Entries) {
        m_Entries.append(new TQmlTransactionHistoryEntry(entry, this));
    }
}

bool TQmlStoreTransactionHistoryPage::canLoadNextPage() const
{
    // Signed: without pages the last index is -1, and no page comes after it.
    return qint64(m_Page.m_CurrentPage) < qint64(m_Page.m_NumberOfPages) - 1;
}

} // namespace velmo::store
