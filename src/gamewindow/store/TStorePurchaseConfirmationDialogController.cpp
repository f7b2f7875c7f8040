/*
 * Runs the dialog that asks the player to confirm one purchase. showDialog wraps the offer in a
 * display object and keeps its ID, then builds a new view that reads the object. The view answers
 * through purchaseRequested, which emits confirmPurchase with the kept ID, or closeRequested,
 * which only closes.
 */
#include "TStorePurchaseConfirmationDialogController.h"
#include "gamewindow/base/DialogSlotGuard.h"
#include "store/TDynamicallyLoadedImageManager.h"
#include "store/storedisplay/TQmlStoreOffer.h"

namespace velmo::gamewindow {

TStorePurchaseConfirmationDialogController::TStorePurchaseConfirmationDialogController(
    std::shared_ptr<store::TDynamicallyLoadedImageManager> pImageManager,
    std::shared_ptr<const shared::IClockService> pClock, QQmlEngine *engine, QQuickItem *parentItem, QObject *parent)
    : TDialogControllerBase(engine, parentItem, parent), m_pImageManager(std::move(pImageManager)),
      m_pClock(std::move(pClock))
{
    // By the name the signal uses, so it can be queued and spied on.
    qRegisterMetaType<store::TOfferID>("velmo::store::TOfferID");
}

TStorePurchaseConfirmationDialogController::~TStorePurchaseConfirmationDialogController()
{
    // The view binds the offer: it goes first.
    destroyDialogItem();
    // Still null if no offer was ever shown, which delete accepts.
    delete m_pOfferToPurchase;
}

void TStorePurchaseConfirmationDialogController::createDialogItem()
{
    // While a view exists, a second call neither replaces it nor sets its property again.
    if (m_pDialogItem) {
        return;
    }
    createDialogItemFromUrl(QUrl(QStringLiteral("qrc:/qml/StorePurchaseConfirmationDialog.qml")));
    // The view gets a bare pointer; m_pImageManager keeps the manager alive for as long as this
    // controller exists.
    m_pDialogItem->setProperty("dynamicallyLoadedImageManager", QVariant::fromValue<QObject *>(m_pImageManager.get()));
}

QObject *TStorePurchaseConfirmationDialogController::getOfferToPurchase() const
{
    return m_pOfferToPurchase;
}

void TStorePurchaseConfirmationDialogController::showDialog(velmo::store::TStoreOffer OfferToPurchase)
{
    runDialogSlot("Showing the purchase confirmation", [&] {
        closeDialog();
        // The closed view is deleted later; the old offer must outlive it.
        if (m_pOfferToPurchase) {
            m_pOfferToPurchase->deleteLater();
        }
        // Set before the view is created: offerToPurchase is declared CONSTANT, so a view is not
        // told about a later change. This also replaces the pointer that was just handed to
        // deleteLater.
        m_pOfferToPurchase = new store::TQmlStoreOffer(OfferToPurchase, m_pClock);
        m_OfferID = OfferToPurchase.m_OfferID;
        createDialogItem();
        displayDialog();
    });
}

void TStorePurchaseConfirmationDialogController::purchaseRequested(bool AskForConfirmationAgainForOtherPurchases)
{
    runDialogSlot("Confirming the purchase", [&] {
        // Closing comes before the signal, so a directly connected slot may open this dialog again
        // without it being closed right afterwards.
        closeDialog();
        Q_EMIT confirmPurchase(m_OfferID, AskForConfirmationAgainForOtherPurchases);
    });
}

void TStorePurchaseConfirmationDialogController::closeRequested()
{
    runDialogSlot("Cancelling the purchase", [this] { closeDialog(); });
}

} // namespace velmo::gamewindow
