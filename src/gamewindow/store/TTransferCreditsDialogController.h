#pragma once
#include <QString>
#include "gamewindow/base/TDialogControllerBase.h"
#include "store/StoreValueTypes.h"
namespace velmo::gamewindow {

/// Lets the player give store coins to another character, in whole packets of coins.
class TTransferCreditsDialogController : public TDialogControllerBase
{
    Q_OBJECT
    Q_PROPERTY(int transferableCredits READ getTransferableCredits CONSTANT)
    Q_PROPERTY(int creditPacketSize READ getCreditPacketSize CONSTANT) ///< Gifts are whole multiples of it.
    Q_PROPERTY(int maximumNameLength READ getMaximumNameLength CONSTANT) ///< The longest receiver name.
public:
    static constexpr int MaximumNameLength = 29;

    TTransferCreditsDialogController(QQmlEngine *engine, QQuickItem *parentItem, QObject *parent = nullptr);

    /// At least one whole packet can be given. A packet size of 0 or less from the server
    /// allows no gift at all.
    static bool canTransfer(store::TStoreCredits TransferableCredits, store::TStoreCredits CreditPacketSize);

    void createDialogItem() override;
    int getTransferableCredits() const { return m_TransferableCredits; }
    int getCreditPacketSize() const { return m_CreditPacketSize; }
    int getMaximumNameLength() const { return MaximumNameLength; }

    /// Called by the view. A receiver or an amount that no gift can have leaves the dialog open
    /// and sends nothing; else the dialog closes and the gift is asked for.
    Q_INVOKABLE void requestTransfer(QString Receipient, int TransferAmount);
    Q_INVOKABLE void requestCancel();
    /// The value grouped by ",", as in "25,000".
    Q_INVOKABLE QString formatCreditNumber(int Value) const;

public Q_SLOTS:
    /// Opens the dialog only when canTransfer holds.
    void showDialog(velmo::store::TStoreCredits TransferableCredits, velmo::store::TStoreCredits CreditPacketSize);

Q_SIGNALS:
    void transferRequested(QString Receipient, velmo::store::TStoreCredits TransferAmount);

private:
    bool isGiftableAmount(int Amount) const;

    store::TStoreCredits m_TransferableCredits = 0;
    store::TStoreCredits m_CreditPacketSize = 0;
};

} // namespace velmo::gamewindow
