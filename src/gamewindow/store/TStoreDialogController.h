/*
 * Declares the controller between a session's store data and the QML store view. The private slots
 * take in storage changes, server notifications and the answers of the small dialogs, while the
 * view calls the invokable methods and reads the properties. What the view sees lives in a few raw
 * object pointers and lists, and each property pairs a getter with a change signal, so replacing
 * an object and emitting its signal belong together. The small dialogs are controllers of their
 * own, shared out through getters.
 */
#pragma once
#include <memory>
#include <QList>
#include <QObject>
#include <QUrl>
#include "gamewindow/base/TDialogControllerBase.h"
#include "shared/RUrConnectionManager.h"
#include "store/StoreValueTypes.h"
namespace velmo::config { class TClientOptions; }
namespace velmo::game { class IGameSession; }
namespace velmo::input { class IGameAction; }
namespace velmo::shared { class IClockService; }
namespace velmo::store {
// Forward declarations are enough because the header only holds pointers to these types. Code that
// deletes one of the raw pointers, or converts it to QObject *, needs the full definition.
class TDynamicallyLoadedImageManager;
class TQmlStoreBalance;
class TQmlStoreCategory;
class TQmlStoreTransactionHistoryPage;
struct TStoreCategory;
class TStoreProtocolMessageHandler;
class TStoreStorage;
} // namespace velmo::store
namespace velmo::gamewindow {
class TGenericEnterTextDialogController;
class TMessageDialogController;
class TStorePurchaseConfirmationDialogController;
class TStorePurchaseSuccessDialogController;
class TTransferCreditsDialogController;

/// The in-game store: turns the current session's store storage into the objects the store view
/// binds to, sends what the player does there through the session's store handler, and shows
/// the server's answers in its own small dialogs. It opens when the server answers a store
/// request. Every published object is owned here; a replaced one is deleted only after its
/// successor was published, so a view never holds a deleted object.
class TStoreDialogController : public TDialogControllerBase
{
    Q_OBJECT
    Q_PROPERTY(QList<QObject *> categoryList READ getCategoryList NOTIFY categoryListChanged)
    Q_PROPERTY(QList<QObject *> subcategoryList READ getSubcategoryList NOTIFY subcategoryListChanged)
    Q_PROPERTY(QObject *balance READ getBalance NOTIFY balanceChanged)
    Q_PROPERTY(QObject *selectedCategory READ getSelectedCategory NOTIFY selectedCategoryChanged)
    Q_PROPERTY(int selectedMainCategoryIndex READ getSelectedMainCategoryIndex NOTIFY selectedCategoryChanged)
    Q_PROPERTY(QList<QObject *> availableOffers READ getAvailableOffers NOTIFY availableOffersChanged)
    Q_PROPERTY(QObject *transactionPage READ getTransactionPage NOTIFY transactionPageChanged)
public:
    /// The history is paged by this many entries.
    static constexpr int TransactionEntriesPerPage = 14;
    /// The longest character name the name-change offer accepts.
    static constexpr int MaximumCharacterNameLength = 29;

    TStoreDialogController(std::shared_ptr<store::TDynamicallyLoadedImageManager> pImageManager,
                           std::shared_ptr<config::TClientOptions> pClientOptions,
                           std::shared_ptr<const shared::IClockService> pClock, QQmlEngine *engine,
                           QQuickItem *parentItem, QObject *parent = nullptr);
    ~TStoreDialogController() override;

    void createDialogItem() override;
    /// Closes the dialog and follows the new session (or none); the storage keeps its data.
    void connectToGameSession(std::shared_ptr<game::IGameSession> session);

    // The list is returned by value, which is cheap because QList shares its data until one copy
    // is changed. The objects in it still belong to the controller, so a caller must not delete
    // them or keep them past the next change signal.
    QList<QObject *> getCategoryList() const { return m_CategoryList; }
    QList<QObject *> getSubcategoryList() const { return m_SubcategoryList; }
    // Not defined inline: turning a TQmlStoreBalance * into a QObject * needs the complete class,
    // which is only forward-declared here. The same holds for the selected category and the
    // transaction page.
    QObject *getBalance() const;
    QObject *getSelectedCategory() const;
    // Has no signal of its own. The property is notified by selectedCategoryChanged, so a change
    // of the index reaches the view only when that signal is emitted.
    int getSelectedMainCategoryIndex() const;
    QList<QObject *> getAvailableOffers() const { return m_AvailableOffers; }
    QObject *getTransactionPage() const;

    std::shared_ptr<TStorePurchaseConfirmationDialogController> getPurchaseConfirmationDialog() const
    {
        return m_pPurchaseConfirmationDialog;
    }
    std::shared_ptr<TGenericEnterTextDialogController> getNameEntryDialog() const { return m_pNameEntryDialog; }
    std::shared_ptr<TTransferCreditsDialogController> getTransferCreditsDialog() const
    {
        return m_pTransferCreditsDialog;
    }
    std::shared_ptr<TMessageDialogController> getMessageDialog() const { return m_pMessageDialog; }
    std::shared_ptr<TStorePurchaseSuccessDialogController> getPurchaseSuccessDialog() const
    {
        return m_pPurchaseSuccessDialog;
    }

    Q_INVOKABLE void requestClose();
    Q_INVOKABLE void selectMainCategory(int MainCategoryIndex);
    Q_INVOKABLE void selectSubCategory(int SubCategoryIndex);
    Q_INVOKABLE void openGetCoinsUrl();
    Q_INVOKABLE void openTransactionHistory();
    // With 14 entries a page, 30 entries fill two pages and leave 2 for a third.
    Q_INVOKABLE void nextTransactionPage();
    Q_INVOKABLE void previousTransactionPage();
    Q_INVOKABLE void buyOffer(int QmlOfferID);
    Q_INVOKABLE void viewOffer(int QmlOfferID);
    // The gift dialog opens only if TTransferCreditsDialogController::canTransfer holds for the
    // amounts it is given; otherwise its showDialog logs a warning and returns.
    Q_INVOKABLE void requestTransferCredits();

Q_SIGNALS:
    // QML bindings read a property again only on its notify signal. Emit it once the member holds
    // the new object and before the old one is deleted, or a binding would still point at the
    // deleted object.
    void balanceChanged();
    void categoryListChanged();
    void subcategoryListChanged();
    void selectedCategoryChanged();
    void availableOffersChanged();
    void transactionPageChanged();
    // The type is written with its full namespace because moc records parameter types as text, and
    // string-based connections and queued delivery look them up by that text.
    void publishGameAction(std::shared_ptr<velmo::input::IGameAction> pGameAction);

public Q_SLOTS:
    void showDialog();
    void closeDialog() override;

private Q_SLOTS:
    void onStoreImageBaseUrlChanged(QUrl StoreImageBaseUrl);
    void onBalanceChanged();
    void onCategoriesChanged();
    void onSelectedCategoryChanged(bool RequestOffersForCategory);
    // Only the pointer is passed on, not the category. A queued connection would deliver it later,
    // when the category might no longer exist.
    void onCategoryOffersChanged(const velmo::store::TStoreCategory *pChangedCategory);
    void onTransactionHistoryChanged();
    // The name arrives later through onNewCharacterNameEntered, which gets only the text. The
    // offer it belongs to therefore has to be remembered in between, in
    // m_OfferAwaitingCharacterName.
    void onNewCharacterNameRequested(velmo::store::TOfferID OfferIDForNameChange);
    void onNewCharacterNameEntered(QString NewName);
    // Takes the same parameters as transferRequested of the gift dialog. That signal is emitted
    // only with a trimmed, non-empty receiver and a positive amount that is a whole multiple of
    // the packet size and within the transferable credits.
    void onTransferCoinsReceipientAndAmountSpecified(QString Receipient, velmo::store::TStoreCredits TransferAmount);
    void onPurchaseSuccessNotification(QString SuccessMessage);
    void onTransferSuccessNotification(QString SuccessMessage);
    void onPurchaseErrorNotification(QString ErrorMessage);
    void onTransferErrorNotification(QString ErrorMessage);
    void onTransactionHistoryErrorNotification(QString ErrorMessage);
    void onInformationNotification(QString InformationMessage);
    // Takes the same parameters as confirmPurchase of the confirmation dialog, which has already
    // closed itself when it emits that signal.
    void onPurchaseConfirmed(velmo::store::TOfferID OfferIDToPurchase, bool AskForConfirmationAgainForOtherPurchases);

private:
    /// The session's store handler; null without a session.
    std::shared_ptr<store::TStoreProtocolMessageHandler> storeHandler() const;
    void rebuildOffers(const store::TStoreCategory *pCategory);
    void showProcessingNote();
    void showNote(const char *captionId, const QString &message);
    void deleteDataObjects();

    std::shared_ptr<store::TDynamicallyLoadedImageManager> m_pImageManager;
    std::shared_ptr<config::TClientOptions> m_pClientOptions;
    /// The sale texts of the offers count down on it.
    std::shared_ptr<const shared::IClockService> m_pClock;
    std::shared_ptr<TStorePurchaseConfirmationDialogController> m_pPurchaseConfirmationDialog;
    std::shared_ptr<TGenericEnterTextDialogController> m_pNameEntryDialog;
    std::shared_ptr<TTransferCreditsDialogController> m_pTransferCreditsDialog;
    std::shared_ptr<TMessageDialogController> m_pMessageDialog;
    std::shared_ptr<TStorePurchaseSuccessDialogController> m_pPurchaseSuccessDialog;
    // Members are destroyed in reverse order of declaration, so the storage reference and the
    // session connections below go before this reference to the session.
    std::shared_ptr<game::IGameSession> m_pGameSession;
    shared::RUrConnectionManager m_SessionConnections;
    std::shared_ptr<store::TStoreStorage> m_pStoreStorage;
    // Plain pointers free nothing by themselves, and clearing or overwriting one of the lists
    // below does not delete its objects either. Whoever replaces them must delete the old ones.
    store::TQmlStoreBalance *m_pBalance = nullptr;
    store::TQmlStoreCategory *m_pSelectedCategory = nullptr;
    store::TQmlStoreTransactionHistoryPage *m_pTransactionPage = nullptr;
    QList<QObject *> m_CategoryList;
    QList<QObject *> m_SubcategoryList;
    QList<QObject *> m_AvailableOffers;
    store::TOfferID m_OfferAwaitingCharacterName = 0;
};

} // namespace velmo::gamewindow
