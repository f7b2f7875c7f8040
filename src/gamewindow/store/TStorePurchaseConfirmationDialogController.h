#pragma once
#include <memory>
#include "gamewindow/base/TDialogControllerBase.h"
#include "store/StoreValueTypes.h"
#include "store/TStoreOffer.h"
namespace velmo::shared {
class IClockService;
}
namespace velmo::store {
class TDynamicallyLoadedImageManager;
class TQmlStoreOffer;
} // namespace velmo::store
namespace velmo::gamewindow {

/// Asks the player to confirm the purchase of one store offer, with the choice of not being
/// asked again. The store dialog buys on confirmPurchase.
class TStorePurchaseConfirmationDialogController : public TDialogControllerBase
{
    Q_OBJECT
    Q_PROPERTY(QObject *offerToPurchase READ getOfferToPurchase CONSTANT) ///< The TQmlStoreOffer last shown.
public:
    TStorePurchaseConfirmationDialogController(std::shared_ptr<store::TDynamicallyLoadedImageManager> pImageManager,
                                               std::shared_ptr<const shared::IClockService> pClock,
                                               QQmlEngine *engine, QQuickItem *parentItem, QObject *parent = nullptr);
    ~TStorePurchaseConfirmationDialogController() override;

    void createDialogItem() override;
    QObject *getOfferToPurchase() const;

    /// Called by the view: closes the dialog, then asks for the purchase.
    Q_INVOKABLE void purchaseRequested(bool AskForConfirmationAgainForOtherPurchases);
    /// Called by the view: closes the dialog; nothing is bought.
    Q_INVOKABLE void closeRequested();

public Q_SLOTS:
    /// Reopens the dialog with that offer in place of the one shown before.
    void showDialog(velmo::store::TStoreOffer OfferToPurchase);

Q_SIGNALS:
    void confirmPurchase(velmo::store::TOfferID OfferIDToPurchase, bool AskForConfirmationAgainForOtherPurchases);

private:
    std::shared_ptr<store::TDynamicallyLoadedImageManager> m_pImageManager;
    std::shared_ptr<const shared::IClockService> m_pClock;
    store::TQmlStoreOffer *m_pOfferToPurchase = nullptr;
    store::TOfferID m_OfferID = 0;
};

} // namespace velmo::gamewindow
