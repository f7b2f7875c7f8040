#pragma once
#include <map>
#include <memory>
#include <vector>
#include <QList>
#include <QObject>
#include <QString>
#include "gamewindow/base/TDialogControllerBase.h"
#include "market/TMarketCategoryItem.h"
#include "market/TMarketItemDetails.h"
#include "market/TMarketOffer.h"
#include "shared/RUrConnectionManager.h"
namespace velmo::game {
class IGameSession;
class TPlayerData;
} // namespace velmo::game
namespace velmo::gamewindow { class TMessageDialogController; }
namespace velmo::input { class IGameAction; }
namespace velmo::store { class TQmlStoreBalance; }
namespace velmo::market {
class TDisplayMarketItem;
class TDisplayMarketOffer;

/// The market dialog: opens when the server enters the market and closes when it leaves,
/// feeds the view with categories, listed objects, details, offers, own offers, history and
/// balances, and turns the view's requests into calls of the market storage and protocol.
class TMarketController : public gamewindow::TDialogControllerBase
{
    Q_OBJECT
    Q_PROPERTY(QString bankBalance READ getBankBalance NOTIFY goldBalanceChanged)
    Q_PROPERTY(QString inventoryBalance READ getInventoryBalance NOTIFY goldBalanceChanged)
    Q_PROPERTY(QString totalBalance READ getTotalBalance NOTIFY goldBalanceChanged)
public:
    /// A player may keep this many offers open at once.
    static constexpr TActiveOfferCount MaximumActiveOfferCount = 100;

    TMarketController(QQmlEngine *engine, QQuickItem *parentItem, QObject *parent = nullptr);
    ~TMarketController() override;

    void connectToGameSession(std::shared_ptr<game::IGameSession> pSession);
    void createDialogItem() override;
    void destroyDialogItem() override;

    QString getBankBalance() const;
    QString getInventoryBalance() const;
    QString getTotalBalance() const;
    quint16 getSelectedAppearanceTypeID() const { return m_SelectedAppearanceTypeID; }
    gamewindow::TMessageDialogController *getMessageDialog() const { return m_pMessageDialog.get(); }

public Q_SLOTS:
    void onMarketCategorySelected(int CategoryIdentifier, bool FilterByLevel, bool FilterByVocation,
                                  bool OnlyOneHandWeapons, bool OnlyTwoHandWeapons);
    void onMarketCategorySelected(QString NameFilter, bool FilterByLevel, bool FilterByVocation,
                                  bool OnlyOneHandWeapons, bool OnlyTwoHandWeapons);
    void onMarketCategoryItemSelected(int AppearanceTypeID);
    void onMarketOfferCancel(int OfferTimestamp, int OfferIdentifier);
    void onMarketOfferAccept(int OfferTimestamp, int OfferIdentifier, int Amount);
    void onMarketOfferMaximumAmountRequest(QString OfferTypeString, int PiecePrice);
    void onMarketFeeRequest(int Amount, int PiecePrice);
    void onMarketOfferCreate(QString OfferTypeString, int Amount, int PiecePrice, bool CreateAnonymousOffer);
    void onMarketHistoryOpened();
    void onMarketOwnOffersOpened();
    void onMarketRefreshOffers();
    void onCloseButtonPressed();
    void onGetCoinsButtonClicked();
    void showDialog();
    void closeDialog() override;
    void showMarketMessage(QString Message);

Q_SIGNALS:
    void goldBalanceChanged();
    void publishGameAction(std::shared_ptr<velmo::input::IGameAction> pGameAction);

protected Q_SLOTS:
    void onMarketCategoryItemListChanged(std::vector<velmo::market::TMarketCategoryItem> MarketCategoryItems);
    void onMarketCategoryItemUpdated();
    void onMarketItemDetailsChanged(velmo::market::TMarketItemDetails ItemDetails);
    void onMarketOffersChanged(velmo::market::TMarketOfferList NewOffers);
    void onMarketHistoryChanged(velmo::market::TMarketOfferList NewOffers);
    void onMarketOwnOffersChanged(velmo::market::TMarketOfferList NewOffers);
    void onActiveOfferCountChanged(velmo::market::TActiveOfferCount NewOfferCount);
    void onMessageDialogOkay();
    void onStoreBalanceChanged();

private:
    using TDisplayOffers = std::vector<TDisplayMarketOffer *>;

    void setViewProperty(const char *name, const QVariant &value);
    void clearDetailView();
    void showOfferLists(const TMarketOfferList &offers, TDisplayOffers &buyOffers, TDisplayOffers &sellOffers,
                        const char *buyProperty, const char *sellProperty);
    void rebuildOffers(TDisplayOffers &displayOffers, const std::vector<TMarketOffer> &offers);
    /// Hands a list's objects over to deletion one replacement later: the view's tables still
    /// read the replaced rows while they build the new ones.
    template <typename TObject> void retire(std::vector<TObject *> &objects);
    /// Empties the view's lists, destroys the view, then hands every display object over to
    /// deletion after it.
    void takeDownView();
    void deleteDisplayObjects();

    std::shared_ptr<gamewindow::TMessageDialogController> m_pMessageDialog;
    std::shared_ptr<game::IGameSession> m_pGameSession;
    std::shared_ptr<game::TPlayerData> m_pPlayerData;
    shared::RUrConnectionManager m_SessionConnections;
    quint16 m_SelectedAppearanceTypeID = 0;
    std::vector<TDisplayMarketItem *> m_CategoryItems;
    TDisplayOffers m_BuyOffers;
    TDisplayOffers m_SellOffers;
    TDisplayOffers m_HistoryBuyOffers;
    TDisplayOffers m_HistorySellOffers;
    TDisplayOffers m_OwnBuyOffers;
    TDisplayOffers m_OwnSellOffers;
    store::TQmlStoreBalance *m_pStoreBalance = nullptr;
    /// The objects each list showed before its current ones, by the list's address.
    std::map<const void *, std::vector<QObject *>> m_RetiredObjects;
};

} // namespace velmo::market
