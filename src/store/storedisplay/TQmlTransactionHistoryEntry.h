#pragma once
#include <QObject>
#include <QString>
#include "store/TStoreTransactionHistoryPage.h"
namespace velmo::store {

/// One line of the coin history; made once, never changed. Registered for QML as
/// "THistoryEntry" for its enumeration.
class TQmlTransactionHistoryEntry : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString dateString READ getDateString CONSTANT) ///< Local time, "yyyy-MM-dd HH:mm:ss".
    Q_PROPERTY(QString description READ getDescription CONSTANT)
    Q_PROPERTY(QString changeText READ getChangeText CONSTANT) ///< Gift, refund or the signed amount.
    Q_PROPERTY(EQmlTransactionType transactionType READ getTransactionType CONSTANT)
public:
    enum EQmlTransactionType : int
    {
        TRANSACTION_TYPE_POSITIVE = 0,
        TRANSACTION_TYPE_NEGATIVE = 1,
        TRANSACTION_TYPE_GIFT_OR_REFUND = 2,
    };
    Q_ENUM(EQmlTransactionType)

    /// An empty entry: QML may create the type, though views only read its enumeration.
    explicit TQmlTransactionHistoryEntry(QObject *parent = nullptr);
    explicit TQmlTransactionHistoryEntry(const TStoreTransactionHistoryEntry &entry, QObject *parent = nullptr);

    QString getDateString() const;
    QString getDescription() const { return m_Entry.m_Description; }
    QString getChangeText() const;
    EQmlTransactionType getTransactionType() const;

private:
    bool isGiftOrRefund() const;

    TStoreTransactionHistoryEntry m_Entry;
};

} // namespace velmo::store
