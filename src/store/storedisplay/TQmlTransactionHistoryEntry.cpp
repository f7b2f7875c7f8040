/*
 * Turns one stored history entry into the date, the change text and the type that QML shows. The
 * kind is tested before the amount, so the sign matters only for entries that are neither gift nor
 * refund.
 */
#include "TQmlTransactionHistoryEntry.h"
#include "shared/TimeTexts.h"
#include "store/storedisplay/StoreTexts.h"

namespace velmo::store {
namespace {

// These must match the values documented at m_Kind in TStoreTransactionHistoryEntry.
constexpr quint8 GiftEntry = 1;
constexpr quint8 RefundEntry = 2;

} // namespace

TQmlTransactionHistoryEntry::TQmlTransactionHistoryEntry(QObject *parent)
    : TQmlTransactionHistoryEntry(TStoreTransactionHistoryEntry(), parent)
{
}

TQmlTransactionHistoryEntry::TQmlTransactionHistoryEntry(const TStoreTransactionHistoryEntry &entry, QObject *parent)
    : QObject(parent), m_Entry(entry)
{
}

QString TQmlTransactionHistoryEntry::getDateString() const
{
    return shared::formatDateTime(m_Entry.m_Time);
}

QString TQmlTransactionHistoryEntry::getChangeText() const
{
    if (m_Entry.m_Kind == GiftEntry) {
        return qtTrId("store_transaction_gift");
    }
    if (m_Entry.m_Kind == RefundEntry) {
        return qtTrId("store_transaction_refund");
    }
    // A negative amount brings its own minus sign.
    const QString amount = formatCoinNumber(m_Entry.m_Amount);
    // 1500 gives "+1,500" and -250 gives "-250"; zero counts as positive and gives "+0".
    return m_Entry.m_Amount >= 0 ? QLatin1Char('+') + amount : amount;
}

TQmlTransactionHistoryEntry::EQmlTransactionType TQmlTransactionHistoryEntry::getTransactionType() const
{
    if (isGiftOrRefund()) {
        return TRANSACTION_TYPE_GIFT_OR_REFUND;
    }
    return m_Entry.m_Amount < 0 ? TRANSACTION_TYPE_NEGATIVE : TRANSACTION_TYPE_POSITIVE;
}

bool TQmlTransactionHistoryEntry::isGiftOrRefund() const
{
    // getChangeText tests the two kinds on its own, so a further kind of this sort must be added
    // there as well.
    return m_Entry.m_Kind == GiftEntry || m_Entry.m_Kind == RefundEntry;
}

} // namespace velmo::store
