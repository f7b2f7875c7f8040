#pragma once
#include <QObject>
#include <QString>
#include "store/TStoreBalance.h"
namespace velmo::store {

/// The player's coins as the store and the market views show them; made once, never changed.
class TQmlStoreBalance : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool isValid READ isValid CONSTANT) ///< False until the server has sent a balance.
    Q_PROPERTY(int totalBalance READ getTotalBalance CONSTANT)
    Q_PROPERTY(QString totalBalanceString READ getTotalBalanceString CONSTANT)
    Q_PROPERTY(QString confirmedBalanceString READ getConfirmedBalanceString CONSTANT) ///< Transferable coins.
    Q_PROPERTY(bool isUpdating READ isUpdating CONSTANT) ///< The server is still updating the balance.
public:
    TQmlStoreBalance(const TStoreBalance &balance, bool isUpdating, QObject *parent = nullptr);

    bool isValid() const { return m_Balance.m_IsValid; }
    int getTotalBalance() const { return m_Balance.m_TotalCredits; }
    QString getTotalBalanceString() const;
    QString getConfirmedBalanceString() const;
    bool isUpdating() const { return m_IsUpdating; }
    /// On from the start: the amounts read "N coins". The market, which shows the coin
    /// beside its own icon, switches it off for the plain numbers.
    void setUseCoinWording(bool useCoinWording) { m_UseCoinWording = useCoinWording; }

private:
    QString formatAmount(TStoreCredits credits) const;

    TStoreBalance m_Balance;
    bool m_IsUpdating;
    bool m_UseCoinWording = true;
};

} // namespace velmo::store
