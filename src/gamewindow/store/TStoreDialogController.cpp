/*
 * Drives the store dialog between the QML view and the current game session. connectToGameSession
 * wires the session's handler and storage; storage signals rebuild the QObject wrappers the view
 * shows, handler signals open the dialog and its message boxes, and the view's calls go back as
 * requests to the handler. The controller owns the wrappers through raw pointers, so an object is
 * taken out of its member and the views are told before it is deleted. Closing the dialog deletes
 * all the wrappers, and showDialog builds balance and categories anew.
 */
#include "TStoreDialogController.h"
#include <utility>
#include <QQmlEngine>
#include "config/TClientOptions.h"
#include "config/TGeneralOptions.h"
#include "game/IGameSession.h"
#include "gamewindow/base/DialogSlotGuard.h"
#include "gamewindow/base/TGenericEnterTextDialogController.h"
#include "gamewindow/base/TMessageDialogController.h"
#include "gamewindow/store/TStorePurchaseConfirmationDialogController.h"
#include "gamewindow/store/TStorePurchaseSuccessDialogController.h"
#include "gamewindow/store/TTransferCreditsDialogController.h"
#include "input/actions/EGameActionType.h"
#include "input/actions/TGameActionSimple.h"
#include "shared/IClockService.h"
#include "store/TDynamicallyLoadedImageManager.h"
#include "store/storedisplay/TQmlStoreBalance.h"
#include "store/storedisplay/TQmlStoreCategory.h"
#include "store/storedisplay/TQmlStoreOffer.h"
#include "store/storedisplay/TQmlStoreTransactionHistoryPage.h"
#include "store/TStoreProtocolMessageHandler.h"
#include "store/TStoreStorage.h"

namespace velmo::gamewindow {
namespace {

// The QML engine may claim a parentless QObject that a method call returns and collect it as
// garbage. Explicit C++ ownership leaves the deletion to this controller, whose own delete would
// otherwise hit an object already gone.
template <typename T> T *keptByController(T *object)
{
    QQmlEngine::setObjectOwnership(object, QQmlEngine::CppOwnership);
    return object;
}

/// Puts the new object in place, tells the views, and only then deletes the one they held.
template <typename T, typename TOwner> void replaceAndDelete(T *&slot, T *replacement, TOwner *owner,
                                                             void (TOwner::*changed)())
{
    // During the signal the getter already returns the replacement, while the old object still
    // lives for bindings that are just letting go of it. Either pointer may be null.
    T *old = std::exchange(slot, replacement);
    Q_EMIT(owner->*changed)();
    delete old;
}

/// Views hold the list, so they are told it is empty before its objects go.
template <typename TOwner> void emptyAndDelete(QList<QObject *> &list, TOwner *owner, void (TOwner::*changed)())
{
    // The list is empty when this returns. A caller that fills it again must emit the signal a
    // second time.
    const QList<QObject *> old = std::exchange(list, {});
    Q_EMIT(owner->*changed)();
    qDeleteAll(old);
}

} // namespace

// Members are initialised in the order the class declares them. The image manager and the clock
// must therefore be declared before the confirmation box, which is given the members and not the
// parameters already moved from. The first balance is a default one marked as updating, so the
// view has an object to read before any session delivers a real one.
TStoreDialogController::TStoreDialogController(std::shared_ptr<store::TDynamicallyLoadedImageManager> pImageManager,
                                               std::shared_ptr<config::TClientOptions> pClientOptions,
                                               std::shared_ptr<const shared::IClockService> pClock,
                                               QQmlEngine *engine, QQuickItem *parentItem, QObject *parent)
    : TDialogControllerBase(engine, parentItem, parent),
      m_pImageManager(std::move(pImageManager)),
      m_pClientOptions(std::move(pClientOptions)),
      m_pClock(std::move(pClock)),
      m_pPurchaseConfirmationDialog(
          std::make_shared<TStorePurchaseConfirmationDialogController>(m_pImageManager, m_pClock, engine, parentItem)),
      m_pNameEntryDialog(std::make_shared<TGenericEnterTextDialogController>(
          qtTrId("enter_text_new_character_caption"), qtTrId("enter_text_new_character_description"),
          MaximumCharacterNameLength, engine, parentItem)),
      m_pTransferCreditsDialog(std::make_shared<TTransferCreditsDialogController>(engine, parentItem)),
      m_pMessageDialog(std::make_shared<TMessageDialogController>(engine, parentItem)),
      m_pPurchaseSuccessDialog(std::make_shared<TStorePurchaseSuccessDialogController>(engine, parentItem)),
      m_pBalance(keptByController(new store::TQmlStoreBalance(store::TStoreBalance(), true)))
{
    m_pMessageDialog->m_CloseOnButtonClicked = true;
    m_pMessageDialog->m_TextCentered = true;
    // Registered as sub-dialogs so that closing the store closes these boxes too.
    for (TDialogControllerBase *box :
         std::initializer_list<TDialogControllerBase *>{m_pPurchaseConfirmationDialog.get(), m_pNameEntryDialog.get(),
                                                        m_pTransferCreditsDialog.get(), m_pMessageDialog.get(),
                                                        m_pPurchaseSuccessDialog.get()}) {
        addSubDialog(box);
    }
    // Three of the boxes answer by signal, and their slots send the actual request. The message
    // and success boxes only inform, so nothing is connected to them here.
    connect(m_pNameEntryDialog.get(), &TGenericEnterTextDialogController::textEntered, this,
            &TStoreDialogController::onNewCharacterNameEntered);
    connect(m_pTransferCreditsDialog.get(), &TTransferCreditsDialogController::transferRequested, this,
            &TStoreDialogController::onTransferCoinsReceipientAndAmountSpecified);
    connect(m_pPurchaseConfirmationDialog.get(), &TStorePurchaseConfirmationDialogController::confirmPurchase, this,
            &TStoreDialogController::onPurchaseConfirmed);
}

TStoreDialogController::~TStoreDialogController()
{
    // Cut first, so that no session signal can build new wrappers while the old ones are being
    // deleted.
    m_SessionConnections.disconnectAll();
    deleteDataObjects();
}

void TStoreDialogController::createDialogItem()
{
    // The item is created once. Later calls from showDialog keep the one that exists.
    if (m_pDialogItem) {
        return;
    }
    createDialogItemFromUrl(QUrl(QStringLiteral("qrc:/qml/StoreDialog.qml")));
    m_pDialogItem->setProperty("dynamicallyLoadedImageManager",
                               QVariant::fromValue<QObject *>(m_pImageManager.get()));
}

void TStoreDialogController::connectToGameSession(std::shared_ptr<game::IGameSession> session)
{
    // Closed while the old session is still in place, so that neither the view nor an open box
    // carries its offers over into the next session.
    closeDialog();
    m_SessionConnections.disconnectAll();
    // Without a session the function ends with no storage, which the slots and getters test for
    // before they read any store data.
    m_pStoreStorage.reset();
    m_pGameSession = std::move(session);
    if (!m_pGameSession) {
        return;
    }
    if (const auto pHandler = m_pGameSession->getStoreProtocolMessageHandler()) {
        using Handler = store::TStoreProtocolMessageHandler;
        const auto add = [this](const QMetaObject::Connection &connection) {
            m_SessionConnections.addConnection(connection);
        };
        Handler *handler = pHandler.get();
        add(connect(handler, &Handler::requestOpenStoreDialog, this, &TStoreDialogController::showDialog));
        add(connect(handler, &Handler::storeImageBaseUrlChanged, this,
                    &TStoreDialogController::onStoreImageBaseUrlChanged));
        add(connect(handler, &Handler::requestCharacterNameChangeInputDialog, this,
                    &TStoreDialogController::onNewCharacterNameRequested));
        add(connect(handler, &Handler::requestPurchaseSuccessNotification, this,
                    &TStoreDialogController::onPurchaseSuccessNotification));
        add(connect(handler, &Handler::requestTransferSuccessNotification, this,
                    &TStoreDialogController::onTransferSuccessNotification));
        add(connect(handler, &Handler::requestPurchaseErrorNotification, this,
                    &TStoreDialogController::onPurchaseErrorNotification));
        add(connect(handler, &Handler::requestTransferErrorNotification, this,
                    &TStoreDialogController::onTransferErrorNotification));
        add(connect(handler, &Handler::requestTransactionHistoryErrorNotification, this,
                    &TStoreDialogController::onTransactionHistoryErrorNotification));
        add(connect(handler, &Handler::requestInformationNotification, this,
                    &TStoreDialogController::onInformationNotification));
    }
    // Handler and storage are checked separately, so a session that has just one of them is still
    // wired to that one.
    m_pStoreStorage = m_pGameSession->getStoreStorage();
    if (m_pStoreStorage) {
        using Storage = store::TStoreStorage;
        Storage *storage = m_pStoreStorage.get();
        // The category list is read when the dialog opens, so categoriesChanged stays unheard.
        m_SessionConnections.addConnection(
            connect(storage, &Storage::balanceUpdatingChanged, this, &TStoreDialogController::onBalanceChanged));
        // The amount and the updating flag share a slot because the balance wrapper is built from
        // both.
        m_SessionConnections.addConnection(
            connect(storage, &Storage::balanceChanged, this, &TStoreDialogController::onBalanceChanged));
        m_SessionConnections.addConnection(connect(storage, &Storage::selectedCategoryChanged, this,
                                                   &TStoreDialogController::onSelectedCategoryChanged));
        m_SessionConnections.addConnection(connect(storage, &Storage::categoryOffersChanged, this,
                                                   &TStoreDialogController::onCategoryOffersChanged));
        m_SessionConnections.addConnection(connect(storage, &Storage::transactionHistoryChanged, this,
                                                   &TStoreDialogController::onTransactionHistoryChanged));
    }
}

QObject *TStoreDialogController::getBalance() const
{
    return m_pBalance;
}

QObject *TStoreDialogController::getSelectedCategory() const
{
    return m_pSelectedCategory;
}

int TStoreDialogController::getSelectedMainCategoryIndex() const
{
    // Without a storage there is no selection, reported as index -1.
    return m_pStoreStorage ? m_pStoreStorage->getSelectedMainCategoryIndex() : -1;
}

QObject *TStoreDialogController::getTransactionPage() const
{
    return m_pTransactionPage;
}

std::shared_ptr<store::TStoreProtocolMessageHandler> TStoreDialogController::storeHandler() const
{
    // Asked of the session on each use instead of being kept. The returned pointer keeps the
    // handler alive during the call that uses it.
    return m_pGameSession ? m_pGameSession->getStoreProtocolMessageHandler() : nullptr;
}

void TStoreDialogController::showDialog()
{
    runDialogSlot("Opening the store", [this] {
        // closeDialog has deleted the wrappers, so balance and categories are rebuilt before the
        // QML item is created and reads them. Offers and subcategories are not filled here; they
        // follow from category selection and the storage's signals.
        onBalanceChanged();
        onCategoriesChanged();
        createDialogItem();
        displayDialog();
    });
}

void TStoreDialogController::closeDialog()
{
    // The dialog closes before its data goes. deleteDataObjects emits no change signals, so a view
    // still in use would not learn that its objects are gone.
    TDialogControllerBase::closeDialog(); // and its boxes
    deleteDataObjects();
    // A name request belongs to the dialog that was open; the offer it was meant for is forgotten
    // with it.
    m_OfferAwaitingCharacterName = 0;
}

void TStoreDialogController::deleteDataObjects()
{
    // Each member is emptied before its object is deleted, so a getter returns null instead of a
    // dead pointer. It also makes a second call harmless, such as the destructor's after
    // closeDialog.
    delete std::exchange(m_pBalance, nullptr);
    delete std::exchange(m_pSelectedCategory, nullptr);
    delete std::exchange(m_pTransactionPage, nullptr);
    qDeleteAll(std::exchange(m_CategoryList, {}));
    qDeleteAll(std::exchange(m_SubcategoryList, {}));
    qDeleteAll(std::exchange(m_AvailableOffers, {}));
}

void TStoreDialogController::requestClose()
{
    runDialogSlot("Closing the store", [this] { closeDialog(); });
}

void TStoreDialogController::onStoreImageBaseUrlChanged(QUrl StoreImageBaseUrl)
{
    // The manager itself refuses a base that names no web server.
    if (m_pImageManager) {
        m_pImageManager->setBaseUrl(StoreImageBaseUrl);
    }
}

void TStoreDialogController::onBalanceChanged()
{
    // Without a storage the balance shown so far stays in place.
    if (!m_pGameSession || !m_pStoreStorage) {
        return;
    }
    replaceAndDelete(m_pBalance,
                     keptByController(new store::TQmlStoreBalance(m_pStoreStorage->getBalance(),
                                                                  m_pStoreStorage->isBalanceUpdating())),
                     this, &TStoreDialogController::balanceChanged);
}

void TStoreDialogController::onCategoriesChanged()
{
    // The views get one signal here, with the new list already complete; the old objects are
    // deleted after it. Without a storage the list ends up empty.
    const QList<QObject *> old = std::exchange(m_CategoryList, {});
    if (m_pStoreStorage) {
        for (const store::TStoreCategory &category : m_pStoreStorage->getCategories()) {
            m_CategoryList.append(keptByController(new store::TQmlStoreCategory(category)));
        }
    }
    Q_EMIT categoryListChanged();
    qDeleteAll(old);
}

void TStoreDialogController::selectMainCategory(int MainCategoryIndex)
{
    runDialogSlot("Choosing a store category", [this, MainCategoryIndex] {
        // Valid indexes run from 0 to size - 1: with three categories, -1 and 3 are ignored.
        if (!m_pStoreStorage || MainCategoryIndex < 0 ||
            MainCategoryIndex >= static_cast<int>(m_pStoreStorage->getCategories().size())) {
            return;
        }
        // Held as a copy, because selecting may change the tree and a reference into it could then
        // dangle.
        const QString name = m_pStoreStorage->getCategories()[static_cast<std::size_t>(MainCategoryIndex)].m_Name;
        m_pStoreStorage->selectCategory(name, true);
        // The old subcategories go before the new ones are built, so the views see an empty list
        // first and the filled one with the signal at the end. If the category has vanished
        // meanwhile, the list stays empty.
        emptyAndDelete(m_SubcategoryList, this, &TStoreDialogController::subcategoryListChanged);
        // Looked up again: selecting may have run code that changed the tree.
        if (const store::TStoreCategory *pMain = m_pStoreStorage->findCategory(name)) {
            for (const store::TStoreCategory &subcategory : pMain->m_Subcategories) {
                m_SubcategoryList.append(keptByController(new store::TQmlStoreCategory(subcategory)));
            }
        }
        Q_EMIT subcategoryListChanged();
    });
}

void TStoreDialogController::selectSubCategory(int SubCategoryIndex)
{
    runDialogSlot("Choosing a store subcategory", [this, SubCategoryIndex] {
        // Counted in the list the view shows: once a subcategory is selected it is the selected
        // category, and its siblings must stay reachable.
        if (!m_pStoreStorage || !m_pStoreStorage->getSelectedCategory() || SubCategoryIndex < 0 ||
            SubCategoryIndex >= m_SubcategoryList.size()) {
            return;
        }
        // The list holds plain QObject pointers, hence the name is read as a property. The
        // resulting QString is independent of the wrapper, so the call is unaffected if selecting
        // replaces the list.
        m_pStoreStorage->selectCategory(m_SubcategoryList.at(SubCategoryIndex)->property("name").toString(), true);
    });
}

void TStoreDialogController::onSelectedCategoryChanged(bool RequestOffersForCategory)
{
    if (!m_pGameSession || !m_pStoreStorage) {
        return;
    }
    const store::TStoreCategory *pSelected = m_pStoreStorage->getSelectedCategory();
    // With nothing selected the wrapper becomes null, which the view sees through the same signal
    // as any other change.
    if (!pSelected) {
        replaceAndDelete(m_pSelectedCategory, static_cast<store::TQmlStoreCategory *>(nullptr), this,
                         &TStoreDialogController::selectedCategoryChanged);
        return;
    }
    // Done by hand instead of through replaceAndDelete, because the offers have to be rebuilt
    // between the swap and the signal. When selectedCategoryChanged goes out, the offer list
    // already belongs to the new category.
    store::TQmlStoreCategory *old =
        std::exchange(m_pSelectedCategory, keptByController(new store::TQmlStoreCategory(*pSelected)));
    // Copied before the request, which may run code that changes the tree. pSelected is not
    // touched after this line; the category is looked up again by name.
    const QString name = pSelected->m_Name;
    if (RequestOffersForCategory) {
        if (const auto pHandler = storeHandler()) {
            pHandler->requestCategoryOffers(name);
        }
    }
    // Shows the offers the storage holds now. Once it reports others, onCategoryOffersChanged
    // rebuilds the list again.
    rebuildOffers(m_pStoreStorage->findCategory(name));
    Q_EMIT selectedCategoryChanged();
    delete old;
}

void TStoreDialogController::onCategoryOffersChanged(const store::TStoreCategory *pChangedCategory)
{
    rebuildOffers(pChangedCategory);
}

void TStoreDialogController::rebuildOffers(const store::TStoreCategory *pCategory)
{
    // The views get two signals, one for the emptied list and one for the finished one. A null
    // category, as from a failed lookup, leaves the list empty.
    emptyAndDelete(m_AvailableOffers, this, &TStoreDialogController::availableOffersChanged);
    if (pCategory) {
        for (const store::TStoreOffer &offer : pCategory->m_Offers) {
            m_AvailableOffers.append(keptByController(new store::TQmlStoreOffer(offer, m_pClock)));
        }
    }
    Q_EMIT availableOffersChanged();
}

void TStoreDialogController::onTransactionHistoryChanged()
{
    if (m_pStoreStorage) {
        replaceAndDelete(m_pTransactionPage,
                         keptByController(
                             new store::TQmlStoreTransactionHistoryPage(m_pStoreStorage->getTransactionHistory())),
                         this, &TStoreDialogController::transactionPageChanged);
        return;
    }
    // Without a storage the page stays as it is, but the signal still goes out, since the view
    // waits for it to unlock its page buttons.
    Q_EMIT transactionPageChanged();
}

void TStoreDialogController::openTransactionHistory()
{
    runDialogSlot("Opening the coin history", [this] {
        const auto pHandler = storeHandler();
        if (!pHandler) {
            return;
        }
        pHandler->openTransactionHistory(TransactionEntriesPerPage);
        // Shows the page the storage already has. The requested one follows through
        // transactionHistoryChanged.
        onTransactionHistoryChanged();
    });
}

void TStoreDialogController::nextTransactionPage()
{
    runDialogSlot("Asking for the next history page", [this] {
        if (const auto pHandler = storeHandler(); pHandler && m_pStoreStorage) {
            // Counted from the page the storage holds, not from the number of clicks: as long as
            // it still says 3, two quick clicks both ask for page 4.
            const int current = static_cast<int>(m_pStoreStorage->getTransactionHistory().m_CurrentPage);
            pHandler->requestTransactionHistoryPage(TransactionEntriesPerPage, current + 1);
        }
    });
}

void TStoreDialogController::previousTransactionPage()
{
    runDialogSlot("Asking for the previous history page", [this] {
        if (const auto pHandler = storeHandler(); pHandler && m_pStoreStorage) {
            // From page 4 this asks for page 3. The page on display changes when the storage
            // reports the new history, not with the click.
            const int current = static_cast<int>(m_pStoreStorage->getTransactionHistory().m_CurrentPage);
            pHandler->requestTransactionHistoryPage(TransactionEntriesPerPage, current - 1);
        }
    });
}

void TStoreDialogController::viewOffer(int QmlOfferID)
{
    runDialogSlot("Reporting a viewed offer", [this, QmlOfferID] {
        if (const auto pHandler = storeHandler()) {
            pHandler->reportOfferViewed(static_cast<store::TOfferID>(QmlOfferID));
        }
    });
}

void TStoreDialogController::openGetCoinsUrl()
{
    runDialogSlot("Opening the coins page", [this] {
        // The page is not opened here; whoever listens to publishGameAction carries the action
        // out.
        Q_EMIT publishGameAction(std::make_shared<input::TGameActionSimple>(input::GameActionTypeOpenStoreGetCoinsUrl));
    });
}

void TStoreDialogController::buyOffer(int QmlOfferID)
{
    runDialogSlot("Buying a store offer", [this, QmlOfferID] {
        const auto offerID = static_cast<store::TOfferID>(QmlOfferID);
        // With the question switched on nothing is sent yet. The box shows the offer, and its
        // confirmPurchase signal leads to onPurchaseConfirmed, which buys it.
        if (m_pStoreStorage && m_pClientOptions &&
            m_pClientOptions->getGeneralOptions()->askBeforeBuyingStoreProducts()) {
            if (const store::TStoreOffer *pOffer = m_pStoreStorage->findOffer(offerID)) {
                m_pPurchaseConfirmationDialog->showDialog(*pOffer);
            }
            // Stands outside the lookup on purpose of order: an offer the storage no longer knows
            // must not fall through to the direct purchase below without a question.
            return;
        }
        if (const auto pHandler = storeHandler()) {
            pHandler->buyOffer(offerID);
            showProcessingNote();
        }
    });
}

void TStoreDialogController::onPurchaseConfirmed(store::TOfferID OfferIDToPurchase,
                                                 bool AskForConfirmationAgainForOtherPurchases)
{
    runDialogSlot("Buying a confirmed store offer", [this, OfferIDToPurchase, AskForConfirmationAgainForOtherPurchases] {
        const auto pHandler = storeHandler();
        if (!pHandler) {
            return;
        }
        pHandler->buyOffer(OfferIDToPurchase);
        showProcessingNote();
        if (m_pClientOptions) {
            // The options are written back as a whole, so the current ones are copied first and a
            // single value is changed. Starting from a fresh object alone would reset the player's
            // other general options. After a stored false, the next buyOffer skips the box.
            config::TGeneralOptions options;
            options.assign(*m_pClientOptions->getGeneralOptions());
            options.setAskBeforeBuyingStoreProducts(AskForConfirmationAgainForOtherPurchases);
            m_pClientOptions->setGeneralOptions(options);
        }
    });
}

void TStoreDialogController::onNewCharacterNameRequested(store::TOfferID OfferIDForNameChange)
{
    runDialogSlot("Asking for a new character name", [this, OfferIDForNameChange] {
        // The name box returns just the text, so the offer has to be remembered here until
        // onNewCharacterNameEntered joins the two.
        m_OfferAwaitingCharacterName = OfferIDForNameChange;
        m_pNameEntryDialog->showDialog(QString());
    });
}

void TStoreDialogController::onNewCharacterNameEntered(QString NewName)
{
    // The name is captured by reference, which requires that the lambda runs before this slot
    // returns.
    runDialogSlot("Buying a name change", [this, &NewName] {
        if (const auto pHandler = storeHandler()) {
            pHandler->buyOfferWithNewCharacterName(m_OfferAwaitingCharacterName, NewName);
            showProcessingNote();
        }
    });
}

void TStoreDialogController::requestTransferCredits()
{
    runDialogSlot("Starting a coin transfer", [this] {
        if (!m_pStoreStorage) {
            return;
        }
        // Both values are read at the time of the click, so the check and the box work with the
        // same numbers.
        const store::TStoreCredits transferable = m_pStoreStorage->getBalance().m_TransferableCredits;
        const store::TStoreCredits packetSize = m_pStoreStorage->getCreditPacketSize();
        // The transfer dialog takes no gift it could not offer (a packet size of 0 from the
        // server), and the click must still answer.
        if (TTransferCreditsDialogController::canTransfer(transferable, packetSize)) {
            // Nothing is transferred yet. The box reports recipient and amount through
            // transferRequested.
            m_pTransferCreditsDialog->showDialog(transferable, packetSize);
        } else {
            m_pMessageDialog->showMessage(qtTrId("store_not_enough_coins_for_transfer_caption"),
                                          qtTrId("store_not_enough_coins_for_transfer"),
                                          TMessageDialogController::okButtons());
        }
    });
}

void TStoreDialogController::onTransferCoinsReceipientAndAmountSpecified(QString Receipient,
                                                                         store::TStoreCredits TransferAmount)
{
    runDialogSlot("Transferring coins", [this, &Receipient, TransferAmount] {
        if (const auto pHandler = storeHandler()) {
            // No processing note appears for a transfer; the player hears of the outcome through
            // the success or error notification.
            pHandler->transferCredits(Receipient, TransferAmount);
        }
    });
}

void TStoreDialogController::showProcessingNote()
{
    // Uses the same box as showNote, so an error message that arrives later replaces this note
    // instead of opening beside it.
    m_pMessageDialog->showMessage(qtTrId("store_processing_order_caption"), qtTrId("store_processing_order"),
                                  TMessageDialogController::okButtons());
}

void TStoreDialogController::showNote(const char *captionId, const QString &message)
{
    runDialogSlot("Showing a store note", [this, captionId, &message] {
        // The caption is a translation id and gets looked up, while the message is shown as it was
        // received.
        m_pMessageDialog->showMessage(qtTrId(captionId), message, TMessageDialogController::okButtons());
    });
}

void TStoreDialogController::onPurchaseSuccessNotification(QString SuccessMessage)
{
    runDialogSlot("Showing a purchase", [this, &SuccessMessage] {
        // A purchase usually leaves the processing note open. It is closed first because success
        // has a box of its own and would not replace the note.
        m_pMessageDialog->closeDialog();
        m_pPurchaseSuccessDialog->showDialog(SuccessMessage.trimmed());
    });
}

void TStoreDialogController::onTransferSuccessNotification(QString SuccessMessage)
{
    showNote("store_success_caption", SuccessMessage);
}

void TStoreDialogController::onPurchaseErrorNotification(QString ErrorMessage)
{
    showNote("store_purchase_failed", ErrorMessage);
}

void TStoreDialogController::onTransferErrorNotification(QString ErrorMessage)
{
    showNote("store_transfer_failed", ErrorMessage);
}

void TStoreDialogController::onTransactionHistoryErrorNotification(QString ErrorMessage)
{
    // The error goes into the shared message box, and the page wrapper is then rebuilt from the
    // history still in the storage.
    showNote("store_history_error", ErrorMessage);
    // The view locks its page buttons until a page arrives; the page it has comes again.
    onTransactionHistoryChanged();
}

void TStoreDialogController::onInformationNotification(QString InformationMessage)
{
    showNote("store_information", InformationMessage);
}

} // namespace velmo::gamewindow
