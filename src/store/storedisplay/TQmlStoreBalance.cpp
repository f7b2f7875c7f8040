/*
 * Formats a copied balance for QML, as plain grouped numbers or with the coin wording.
 */
#include "TQmlStoreBalance.h"
#include "store/storedisplay/StoreTexts.h"

namespace velmo::store {

TQmlStoreBalance::TQmlStoreBalance(const TStoreBalance &balance, bool isUpdating, QObject *parent)
    : QObject(parent), m_Balance(balance), m_IsUpdating(isUpdating)
{
}

QString TQmlStoreBalance::getTotalBalanceString() const
{
    return formatAmount(m_Balance.m_TotalCredits);
}

QString TQmlStoreBalance::getConfirmedBalanceString() const
{
    return formatAmount(m_Balance.m_TransferableCredits);
}

QString TQmlStoreBalance::formatAmount(TStoreCredits credits) const
{
    // Chosen on each read, but the properties are CONSTANT and notify nobody, so set the wording
    // before QML reads them.
    return m_UseCoinWording ? formatCoinAmount(credits) : formatCoinNumber(credits);
}

} // namespace velmo::store
