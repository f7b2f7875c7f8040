#pragma once
#include <memory>
#include <vector>
#include <QList>
#include <QString>
#include "config/TNpcTradeOptions.h"
#include "gamewindow/base/TSidebarWidgetControllerBase.h"
#include "shared/RUrConnectionManager.h"
#include "trade/TNPCTradableGood.h"
namespace velmo::game {
class IGameSession;
class TPlayerData;
} // namespace velmo::game
namespace velmo::gamewindow {

/// The NPC trade widget: the trader's goods of the current mode, the player's gold, the selected
/// good and the amount offered first; buying, selling, looking and the sort and option menu go
/// to the session's NPC-trade handler and storage.
class TNPCTradeController : public TSidebarWidgetControllerBase
{
    Q_OBJECT
    Q_PROPERTY(QString bankBalance READ getBankBalance NOTIFY goldBalanceChanged FINAL)
    Q_PROPERTY(QString inventoryBalance READ getInventoryBalance NOTIFY goldBalanceChanged FINAL)
    Q_PROPERTY(QString totalBalance READ getTotalBalance NOTIFY goldBalanceChanged FINAL)
    /// TQmlTradableGood objects, owned here.
    Q_PROPERTY(QList<QObject *> traderInventory READ getTraderInventory NOTIFY traderInventoryChanged FINAL)
    Q_PROPERTY(int selectedGoodIndex READ getSelectedGoodIndex NOTIFY selectedGoodChanged FINAL)
    Q_PROPERTY(int amountPreselected READ getAmountPreselected NOTIFY amountPreselectedChange FINAL)
    /// 0 buying, 1 selling: the storage's mode, so the view's buttons follow a new offer.
    Q_PROPERTY(int tradeMode READ getTradeMode NOTIFY tradeModeChanged FINAL)
public:
    TNPCTradeController(QQuickItem *GameWindowItem, QQmlEngine *Engine);
    ~TNPCTradeController() override;

    void connectToGameSession(std::shared_ptr<game::IGameSession> pGameSession);

    QString getBankBalance() const;
    QString getInventoryBalance() const;
    QString getTotalBalance() const;
    QList<QObject *> getTraderInventory() const { return m_TraderInventory; }
    int getSelectedGoodIndex() const { return m_SelectedGoodIndex; }
    int getAmountPreselected() const { return m_AmountPreselected; }
    int getTradeMode() const { return m_TradeMode; }

    Q_INVOKABLE void switchToBuyItems();
    Q_INVOKABLE void switchToSellItems();
    Q_INVOKABLE void traderGoodsSelected(int RowIndex);
    /// Look and inspect only for a listed row, then the sort and option entries.
    Q_INVOKABLE void contextMenuRequested(int ItemIndex);
    Q_INVOKABLE void lookSelectedGoods();
    /// Amounts 1 to 100 of the selected good; anything else does nothing.
    Q_INVOKABLE void buyOrSellSelectedGoods(int Amount);
    /// "0" unless an amount of 1 to 100 of a listed good is asked for.
    Q_INVOKABLE QString buyOrSellPrice(int Amount);
    Q_INVOKABLE void setAmountPreselected(int Count);

public Q_SLOTS:
    void onRequestClose() override;

Q_SIGNALS:
    void traderInventoryChanged();
    void selectedGoodChanged();
    void amountPreselectedChange();
    void goldBalanceChanged();
    void tradeModeChanged();

protected Q_SLOTS:
    void onTraderInventoryChanged();
    void onTraderInventoryItemSpritesChanged();

private:
    bool isValidIndex(int Index) const;
    void look(int Index);
    void inspect(int Index);
    void clearList();
    void rebuildList();
    void updateTradeMode();
    void addSortEntry(const char *TextId, int Field, int CurrentField);
    void addOptionEntry(const char *TextId, bool config::TNpcTradeOptions::*Flag);

    std::shared_ptr<game::IGameSession> m_pGameSession;
    std::shared_ptr<game::TPlayerData> m_pPlayerData;
    shared::RUrConnectionManager m_Connections;
    std::vector<trade::TNPCTradableGood> m_Goods;
    int m_SelectedGoodIndex = -1;
    int m_AmountPreselected = 1;
    QList<QObject *> m_TraderInventory;
    int m_TradeMode = 0;
};

} // namespace velmo::gamewindow
