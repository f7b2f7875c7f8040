/*
 * Presents a trader's goods in a QML sidebar widget and turns the player's choices there into buy,
 * sell, look and option requests. Storage and player data signals lead to
 * onTraderInventoryChanged, which copies the storage's goods into m_Goods, finds the selected good
 * again and rebuilds m_TraderInventory, the object list that the view reads. A filled list has the
 * order of m_Goods, so a row index means the same good in both. The selected index is stored
 * unchecked and tested before it is used to reach a good. Mode, sort field and options live in the
 * storage; changes are written there, not applied to the list here.
 */
#include "TNPCTradeController.h"
#include <utility>
#include <QQuickItem>
#include "appearances/TAppearanceInstance.h"
#include "game/IGameSession.h"
#include "game/TPlayerData.h"
#include "gamewindow/base/DialogInstances.h"
#include "shared/NumberTexts.h"
#include "gamewindow/base/TContextMenuController.h"
#include "gamewindow/base/TContextMenuEntryItem.h"
#include "trade/ENPCTradeSortField.h"
#include "trade/TNPCTradeProtocolMessageHandler.h"
#include "trade/TNPCTradeStorage.h"
#include "trade/TQmlTradableGood.h"

namespace velmo::gamewindow {

TNPCTradeController::TNPCTradeController(QQuickItem *GameWindowItem, QQmlEngine *Engine)
    : TSidebarWidgetControllerBase(QUrl(QStringLiteral("qrc:/qml/npctrade.qml")), GameWindowItem, Engine)
{
    // The widget item may be missing. When it exists, this property lets the QML side reach the
    // controller's properties and invokable methods.
    if (QQuickItem *pItem = getWidgetQuickItem()) {
        pItem->setProperty("widgetController", QVariant::fromValue<QObject *>(this));
    }
}

TNPCTradeController::~TNPCTradeController()
{
    // clearList emits a signal, so it runs while the player data and session are still held; a
    // getter called in answer still finds them.
    clearList();
    m_Goods.clear();
    m_Connections.disconnectAll();
    m_pPlayerData.reset();
    m_pGameSession.reset();
}

void TNPCTradeController::connectToGameSession(std::shared_ptr<game::IGameSession> pGameSession)
{
    // The old connections go before the pointers are replaced, so a late signal of the previous
    // session cannot reach this controller. It also means that connecting twice to the same
    // session does not run the slots twice.
    m_Connections.disconnectAll();
    m_pPlayerData.reset();
    m_pGameSession = std::move(pGameSession);
    if (!m_pGameSession) {
        return;
    }
    const auto pStorage = m_pGameSession->getNPCTradeStorage();
    if (pStorage) {
        using Storage = trade::TNPCTradeStorage;
        m_Connections.addConnection(
            connect(pStorage.get(), &Storage::traderInventoryChanged, this, &TNPCTradeController::onTraderInventoryChanged));
        // The player's own items matter here too: when selling, the maximum of each good comes
        // from the amount the player holds, and rebuildList stores it as a fixed number.
        m_Connections.addConnection(
            connect(pStorage.get(), &Storage::playerInventoryChanged, this, &TNPCTradeController::onTraderInventoryChanged));
        m_Connections.addConnection(connect(pStorage.get(), &Storage::traderInventoryItemSpritesChanged, this,
                                            &TNPCTradeController::onTraderInventoryItemSpritesChanged));
    }
    m_pPlayerData = m_pGameSession->getPlayerData();
    if (m_pPlayerData) {
        m_Connections.addConnection(connect(m_pPlayerData.get(), &game::TPlayerData::playerDataChanged, this,
                                            &TNPCTradeController::goldBalanceChanged));
        // The same signal also rebuilds the goods, since the maximum when buying depends on the
        // total balance. Qt calls slots in the order they were connected, so the balance texts are
        // announced first.
        m_Connections.addConnection(connect(m_pPlayerData.get(), &game::TPlayerData::playerDataChanged, this,
                                            &TNPCTradeController::onTraderInventoryChanged));
    }
    // The signals report later changes only, so the present state is fetched once by hand. This
    // has to follow the assignment of m_pPlayerData, without which rebuildList leaves the list
    // empty.
    onTraderInventoryChanged();
    Q_EMIT goldBalanceChanged();
}

QString TNPCTradeController::getBankBalance() const
{
    // A dash stands for missing player data, which keeps it apart from a real balance of 0.
    return m_pPlayerData ? shared::formatNumberWithThousandsSeparators(m_pPlayerData->getBankBalance()) : QStringLiteral("-");
}

QString TNPCTradeController::getInventoryBalance() const
{
    return m_pPlayerData ? shared::formatNumberWithThousandsSeparators(m_pPlayerData->getInventoryBalance())
                         : QStringLiteral("-");
}

QString TNPCTradeController::getTotalBalance() const
{
    return m_pPlayerData ? shared::formatNumberWithShortForms(m_pPlayerData->getTotalBalance()) : QStringLiteral("-");
}

void TNPCTradeController::switchToBuyItems()
{
    if (m_pGameSession && m_pGameSession->getNPCTradeStorage()) {
        // The old index refers to goods of the mode being left. It is dropped before setTradeMode,
        // so if the storage signals during that call, onTraderInventoryChanged has no old good to
        // search for.
        m_SelectedGoodIndex = -1;
        m_pGameSession->getNPCTradeStorage()->setTradeMode(trade::NPCTradeModeBuy);
    }
}

void TNPCTradeController::switchToSellItems()
{
    if (m_pGameSession && m_pGameSession->getNPCTradeStorage()) {
        m_SelectedGoodIndex = -1;
        m_pGameSession->getNPCTradeStorage()->setTradeMode(trade::NPCTradeModeSell);
    }
}

void TNPCTradeController::traderGoodsSelected(int RowIndex)
{
    // Choosing the same row again keeps its preselected amount, while another row starts at 1.
    // After buying 20 of row 3, a click on row 3 leaves 20 and a click on row 4 sets 1.
    if (RowIndex == m_SelectedGoodIndex) {
        return;
    }
    // The view has shown this selection already; it is not told again.
    m_SelectedGoodIndex = RowIndex;
    setAmountPreselected(1);
}

void TNPCTradeController::setAmountPreselected(int Count)
{
    if (Count != m_AmountPreselected) {
        m_AmountPreselected = Count;
        Q_EMIT amountPreselectedChange();
    }
}

bool TNPCTradeController::isValidIndex(int Index) const
{
    // With three goods, 0 to 2 pass, while 3 and the -1 that stands for no selection fail. For an
    // empty list no index passes.
    return Index >= 0 && static_cast<std::size_t>(Index) < m_Goods.size();
}

void TNPCTradeController::look(int Index)
{
    if (m_pGameSession && isValidIndex(Index) && m_pGameSession->getNPCTradeProtocolMessageHandler()) {
        m_pGameSession->getNPCTradeProtocolMessageHandler()->lookAtGood(m_Goods[static_cast<std::size_t>(Index)]);
    }
}

void TNPCTradeController::inspect(int Index)
{
    if (m_pGameSession && isValidIndex(Index) && m_pGameSession->getNPCTradeProtocolMessageHandler()) {
        m_pGameSession->getNPCTradeProtocolMessageHandler()->inspectGood(m_Goods[static_cast<std::size_t>(Index)]);
    }
}

void TNPCTradeController::lookSelectedGoods()
{
    // Without a selection the index is -1, which look ignores.
    look(m_SelectedGoodIndex);
}

void TNPCTradeController::buyOrSellSelectedGoods(int Amount)
{
    // The upper limit also keeps the amount within a quint8 for the casts below; without it, 300
    // would be sent as 44.
    if (!m_pGameSession || Amount < 1 || Amount > 100 || !isValidIndex(m_SelectedGoodIndex)) {
        return;
    }
    const auto pStorage = m_pGameSession->getNPCTradeStorage();
    const auto pHandler = m_pGameSession->getNPCTradeProtocolMessageHandler();
    if (!pStorage || !pHandler) {
        return;
    }
    const trade::TNPCTradableGood &good = m_Goods[static_cast<std::size_t>(m_SelectedGoodIndex)];
    const config::TNpcTradeOptions &options = pStorage->getTradeOptions();
    switch (pStorage->getTradeMode()) {
    case trade::NPCTradeModeBuy:
        pHandler->buyGood(good, static_cast<quint8>(Amount), options.m_IgnoreCapacityWhenBuying,
                          options.m_PurchaseShoppingBagWhenBuying);
        // The amount just bought stays preselected for the next purchase. Selling leaves the
        // preselection as it was.
        setAmountPreselected(Amount);
        break;
    case trade::NPCTradeModeSell:
        // The option is passed inverted: when selling equipped items is not allowed, the last
        // argument is true.
        pHandler->sellGood(good, static_cast<quint8>(Amount), !options.m_AllowSellingEquippedItems);
        break;
    }
}

QString TNPCTradeController::buyOrSellPrice(int Amount)
{
    quint64 price = 0;
    const auto pStorage = m_pGameSession ? m_pGameSession->getNPCTradeStorage() : nullptr;
    if (pStorage && Amount >= 1 && Amount <= 100 && isValidIndex(m_SelectedGoodIndex)) {
        const trade::TNPCTradableGood &good = m_Goods[static_cast<std::size_t>(m_SelectedGoodIndex)];
        // Widened first so that the product is worked out in 64 bits: 100 pieces at 50000000 each
        // cost 5000000000, which does not fit into 32 bits.
        const quint64 amount = static_cast<quint64>(Amount);
        if (pStorage->getTradeMode() == trade::NPCTradeModeSell) {
            price = amount * good.m_SellPrice;
        } else if (pStorage->getTradeMode() == trade::NPCTradeModeBuy) {
            // With the shopping bag option on, the plain product would leave out the backpacks, so
            // the good works out the sum itself.
            price = pStorage->getTradeOptions().m_PurchaseShoppingBagWhenBuying
                        ? good.priceIncludingBackpacks(static_cast<quint8>(Amount))
                        : amount * good.m_BuyPrice;
        }
    }
    return shared::formatNumberWithThousandsSeparators(price);
}

void TNPCTradeController::addSortEntry(const char *TextId, int Field, int CurrentField)
{
    TContextMenuEntryItem *pEntry = instances::ContextMenu->addEntry(qtTrId(TextId), QString());
    pEntry->setCheckable(true);
    pEntry->setChecked(Field == CurrentField);
    // Storage and mode are looked up when the entry is triggered, not when the menu is built. If
    // the session has gone by then, nothing is written.
    connect(pEntry, &TContextMenuEntryItem::triggered, this, [this, Field] {
        const auto pStorage = m_pGameSession ? m_pGameSession->getNPCTradeStorage() : nullptr;
        if (!pStorage) {
            return;
        }
        // A full copy is changed and handed back, which leaves the other options as they were. The
        // conditional below yields the member itself, so the assignment reaches the sort field of
        // the current mode, and buying and selling keep separate ones.
        config::TNpcTradeOptions options = pStorage->getTradeOptions();
        (pStorage->getTradeMode() == trade::NPCTradeModeBuy ? options.m_SortFieldWhenBuying
                                                             : options.m_SortFieldWhenSelling) = Field;
        pStorage->setTradeOptions(options);
    });
}

// Flag points to a bool member of the options, so one method serves every on/off entry of the
// menu.
void TNPCTradeController::addOptionEntry(const char *TextId, bool config::TNpcTradeOptions::*Flag)
{
    const auto pStorage = m_pGameSession ? m_pGameSession->getNPCTradeStorage() : nullptr;
    TContextMenuEntryItem *pEntry = instances::ContextMenu->addEntry(qtTrId(TextId), QString());
    pEntry->setCheckable(true);
    pEntry->setChecked(pStorage && pStorage->getTradeOptions().*Flag);
    connect(pEntry, &TContextMenuEntryItem::triggered, this, [this, Flag] {
        const auto pStorage = m_pGameSession ? m_pGameSession->getNPCTradeStorage() : nullptr;
        if (!pStorage) {
            return;
        }
        config::TNpcTradeOptions options = pStorage->getTradeOptions();
        // The value stored at this moment is flipped; the entry's check mark is not consulted.
        options.*Flag = !(options.*Flag);
        pStorage->setTradeOptions(options);
    });
}

void TNPCTradeController::contextMenuRequested(int ItemIndex)
{
    if (!instances::ContextMenu) {
        return;
    }
    // The menu is a shared instance that other controllers fill as well, so entries left from an
    // earlier use must go first.
    instances::ContextMenu->clearEntries();
    if (isValidIndex(ItemIndex)) {
        // The row is captured as a number, and look tests it again against the goods listed when
        // the entry is triggered.
        connect(instances::ContextMenu->addEntry(qtTrId("context_look"), QString()), &TContextMenuEntryItem::triggered,
                this, [this, ItemIndex] { look(ItemIndex); });
        connect(instances::ContextMenu->addEntry(qtTrId("context_inspect_object"), QString()),
                &TContextMenuEntryItem::triggered, this, [this, ItemIndex] { inspect(ItemIndex); });
        instances::ContextMenu->addSeparator();
    }
    const auto pStorage = m_pGameSession ? m_pGameSession->getNPCTradeStorage() : nullptr;
    // Without a storage the menu still opens, as for buying and with default options.
    const bool buying = !pStorage || pStorage->getTradeMode() == trade::NPCTradeModeBuy;
    const config::TNpcTradeOptions options = pStorage ? pStorage->getTradeOptions() : config::TNpcTradeOptions();
    const int field = buying ? options.m_SortFieldWhenBuying : options.m_SortFieldWhenSelling;
    addSortEntry("npc_trade_sort_name", trade::NPCTradeSortName, field);
    addSortEntry("npc_trade_sort_price", trade::NPCTradeSortPrice, field);
    if (buying) {
        addSortEntry("npc_trade_sort_weight", trade::NPCTradeSortWeight, field);
    } else {
        addSortEntry("npc_trade_sort_amount", trade::NPCTradeSortAmount, field);
    }
    instances::ContextMenu->addSeparator();
    if (buying) {
        addOptionEntry("npc_trade_buy_backpacks", &config::TNpcTradeOptions::m_PurchaseShoppingBagWhenBuying);
        addOptionEntry("npc_trade_ignore_capacity", &config::TNpcTradeOptions::m_IgnoreCapacityWhenBuying);
    } else {
        addOptionEntry("npc_trade_sell_equipped", &config::TNpcTradeOptions::m_AllowSellingEquippedItems);
    }
    instances::ContextMenu->showContextMenu();
}

void TNPCTradeController::onRequestClose()
{
    if (m_pGameSession && m_pGameSession->getNPCTradeProtocolMessageHandler()) {
        m_pGameSession->getNPCTradeProtocolMessageHandler()->closeNPCTrade();
    }
    // Sent even without a session or handler, so the widget can still be closed then.
    Q_EMIT widgetClosed();
}

void TNPCTradeController::onTraderInventoryChanged()
{
    const auto pStorage = m_pGameSession ? m_pGameSession->getNPCTradeStorage() : nullptr;
    if (!pStorage) {
        return;
    }
    // Held in a local variable at first, because m_Goods must keep the old goods until the
    // selected one has been compared.
    std::vector<trade::TNPCTradableGood> goods = pStorage->getTradableGoods();
    int selected = -1;
    if (isValidIndex(m_SelectedGoodIndex)) {
        const trade::TNPCTradableGood &previous = m_Goods[static_cast<std::size_t>(m_SelectedGoodIndex)];
        for (std::size_t index = 0; index < goods.size(); ++index) {
            // The selection follows the good, not the row: if the good of row 2 now stands in row
            // 5, the index becomes 5. A good no longer offered gives -1, and among equal goods the
            // first one wins.
            if (goods[index] == previous) {
                selected = static_cast<int>(index);
                break;
            }
        }
    }
    m_SelectedGoodIndex = selected;
    m_Goods = std::move(goods);
    // Index and goods are both replaced before the first signal goes out. A view that answers
    // tradeModeChanged by asking for a price is therefore served from matching data.
    updateTradeMode();
    rebuildList();
    Q_EMIT selectedGoodChanged();
    // clearList has announced only the emptied list, so the filled one needs its own signal.
    Q_EMIT traderInventoryChanged();
}

void TNPCTradeController::updateTradeMode()
{
    const auto pStorage = m_pGameSession ? m_pGameSession->getNPCTradeStorage() : nullptr;
    const int mode = pStorage ? static_cast<int>(pStorage->getTradeMode()) : 0;
    if (mode != m_TradeMode) {
        m_TradeMode = mode;
        Q_EMIT tradeModeChanged();
    }
}

void TNPCTradeController::clearList()
{
    // Emptied and announced before the objects go, so the view never holds a deleted good.
    const QList<QObject *> old = std::exchange(m_TraderInventory, {});
    Q_EMIT traderInventoryChanged();
    qDeleteAll(old);
}

void TNPCTradeController::rebuildList()
{
    clearList();
    const auto pStorage = m_pGameSession ? m_pGameSession->getNPCTradeStorage() : nullptr;
    // Without player data the list stays empty in both modes, although only the maximum for buying
    // needs the balance.
    if (!pStorage || !m_pPlayerData) {
        return;
    }
    const config::TNpcTradeOptions &options = pStorage->getTradeOptions();
    for (const trade::TNPCTradableGood &good : m_Goods) {
        quint32 price = 0;
        quint32 maximum = 0;
        if (pStorage->getTradeMode() == trade::NPCTradeModeSell) {
            price = good.m_SellPrice;
            // Limited to the 100 pieces that buyOrSellSelectedGoods accepts at once: 250 held give
            // 100, and 7 held give 7.
            maximum = std::min<quint32>(pStorage->getPlayerGoodsAmount(good.getTypeId()), 100);
        } else {
            price = good.m_BuyPrice;
            maximum = good.maximumBuyAmount(m_pPlayerData->getTotalBalance(), pStorage->getFreeCapacity(),
                                            options.m_IgnoreCapacityWhenBuying, options.m_PurchaseShoppingBagWhenBuying);
        }
        // A good without an appearance instance is listed with no sprite instead of being left
        // out, as a gap would shift later rows against m_Goods.
        m_TraderInventory.append(new trade::TQmlTradableGood(
            good.m_Name, price, good.m_Weight, static_cast<int>(maximum),
            good.m_pAppearanceInstance ? good.m_pAppearanceInstance->getCurrentSpriteInfo() : nullptr));
    }
}

void TNPCTradeController::onTraderInventoryItemSpritesChanged()
{
    const auto pStorage = m_pGameSession ? m_pGameSession->getNPCTradeStorage() : nullptr;
    if (!pStorage) {
        return;
    }
    const std::vector<trade::TNPCTradableGood> goods = pStorage->getTradableGoods();
    // The two lists can differ in length, for example when missing player data left the shown one
    // empty, so only rows present in both are touched. The objects stay in place and just receive
    // a new sprite.
    const int count = std::min(static_cast<int>(goods.size()), m_TraderInventory.size());
    for (int index = 0; index < count; ++index) {
        const auto &pInstance = goods[static_cast<std::size_t>(index)].m_pAppearanceInstance;
        if (auto *pGood = qobject_cast<trade::TQmlTradableGood *>(m_TraderInventory[index]); pGood && pInstance) {
            pGood->setSpriteInfo(pInstance->getCurrentSpriteInfo());
        }
    }
}

} // namespace velmo::gamewindow
