/*
 * Connects the market dialog's view to the game session. Signals from the session's market
 * storage, store and protocol handler come in as slots, which turn plain market data into display
 * objects and push them into the view as named properties. User actions travel the other way, to
 * the handler as requests or to the storage as searches. The selected object type is shared state:
 * creating an offer, asking for its maximum amount and refreshing all act on it. The view holds
 * raw pointers to the display objects, so a list is emptied in the view before its objects are
 * retired or deleted.
 */
#include "TMarketController.h"
#include <algorithm>
#include <limits>
#include <optional>
#include <QDebug>
#include <QQuickItem>
#include "appearances/TAppearanceInstance.h"
#include "game/IGameSession.h"
#include "game/TPlayerData.h"
#include "gamewindow/base/DialogSlotGuard.h"
#include "shared/NumberTexts.h"
#include "appearances/TAppearanceInstanceSpriteInfoWrapper.h"
#include "gamewindow/base/TMessageDialogController.h"
#include "input/actions/EGameActionType.h"
#include "input/actions/TGameActionSimple.h"
#include "market/TMarketAppearanceStorage.h"
#include "market/TMarketProtocolMessageHandler.h"
#include "market/TMarketStorage.h"
#include "market/marketdisplay/MarketTexts.h"
#include "market/marketdisplay/TDisplayMarketCategory.h"
#include "market/marketdisplay/TDisplayMarketItem.h"
#include "market/marketdisplay/TDisplayMarketOffer.h"
#include "shared/GameFormulas.h"
#include "store/TStoreStorage.h"
#include "store/storedisplay/TQmlStoreBalance.h"

namespace velmo::market {
namespace {

// Below these the statistics say too little to call an offer's price suspicious.
constexpr quint64 MinimumTransactionsForDubious = 10;
// Compared with the result of tradingDays, so days without a transaction do not help to reach it.
constexpr std::size_t MinimumTradingDaysForDubious = 5;

// Accepts exactly "buy" or "sell", case-sensitively. Anything else is logged and yields nullopt,
// on which the callers return without touching handler or view.
std::optional<quint8> parseOfferKind(const QString &offerType)
{
    if (offerType == QLatin1String("buy")) {
        return MarketOfferKindBuy;
    }
    if (offerType == QLatin1String("sell")) {
        return MarketOfferKindSell;
    }
    qWarning().noquote() << QStringLiteral("Invalid offer type %1").arg(offerType);
    return std::nullopt;
}

// Converts to the one list type that every model property receives. Only pointers are copied; the
// objects still belong to the controller's own vectors.
template <typename TObject> QList<QObject *> toObjectList(const std::vector<TObject *> &objects)
{
    QList<QObject *> list;
    list.reserve(static_cast<int>(objects.size()));
    for (TObject *pObject : objects) {
        list.append(pObject);
    }
    return list;
}

// A typed empty list, so that a cleared model property keeps the type it has when filled.
QVariant emptyList()
{
    return QVariant::fromValue(QList<QObject *>());
}

// For values handed to the view as int: 3000000000 becomes 2147483647, where a bare cast would
// turn it negative.
int clampToInt(quint64 value)
{
    return static_cast<int>(std::min<quint64>(value, std::numeric_limits<int>::max()));
}

// Counts the days with at least one transaction; of seven days with 4, 0, 2, 0, 0, 1 and 3
// transactions, four count.
std::size_t tradingDays(const TMarketTransactionStatistics &statistics)
{
    const auto &days = statistics.getDays();
    return static_cast<std::size_t>(std::count_if(days.begin(), days.end(), [](const TMarketTransactionDay &day) {
        return day.m_NumberOfTransactions > 0;
    }));
}

// A buy offer far below, or a sell offer far above, the usual price is likely a mistake or a trap.
bool isDubiousOffer(const TMarketOffer &offer, const TMarketTransactionStatistics &sellStatistics)
{
    // The sell side's average is the yardstick for both kinds of offer.
    const quint64 average = sellStatistics.getAveragePrice();
    if (sellStatistics.getNumberOfTransactions() < MinimumTransactionsForDubious ||
        tradingDays(sellStatistics) < MinimumTradingDaysForDubious || average == 0) {
        return false;
    }
    // Whole-number division: an average of 1003 gives a quarter of 250, so a buy offer at 753 or
    // less and a sell offer at 1253 or more are marked. Both limits are inclusive.
    const quint64 quarter = average / 4;
    return offer.m_Kind == MarketOfferKindBuy ? offer.m_PiecePrice <= average - quarter
                                              : offer.m_PiecePrice >= average + quarter;
}

// Wraps the sprite that is current at the time of the call. A later animation step needs a new
// wrapper, which onMarketCategoryItemUpdated sets. Without an instance the result is null.
std::shared_ptr<appearances::TAppearanceInstanceSpriteInfoWrapper>
wrapCurrentSprite(const std::shared_ptr<appearances::TAppearanceInstance> &pInstance)
{
    return pInstance ? std::make_shared<appearances::TAppearanceInstanceSpriteInfoWrapper>(
                           pInstance->getCurrentSpriteInfo())
                     : nullptr;
}

} // namespace

TMarketController::TMarketController(QQmlEngine *engine, QQuickItem *parentItem, QObject *parent)
    : gamewindow::TDialogControllerBase(engine, parentItem, parent),
      m_pMessageDialog(std::make_shared<gamewindow::TMessageDialogController>(engine, parentItem))
{
    // The names must be the fully qualified ones that the storage's signals spell out, because Qt
    // looks the types up by name when it has to queue such arguments.
    qRegisterMetaType<std::vector<TMarketCategoryItem>>("std::vector<velmo::market::TMarketCategoryItem>");
    qRegisterMetaType<TMarketOfferList>("velmo::market::TMarketOfferList");
    qRegisterMetaType<TMarketItemDetails>("velmo::market::TMarketItemDetails");
    qRegisterMetaType<TActiveOfferCount>("velmo::market::TActiveOfferCount");
    connect(m_pMessageDialog.get(), &gamewindow::TMessageDialogController::acceptClicked, this,
            &TMarketController::onMessageDialogOkay);
}

// Takes down the view directly and not through destroyDialogItem, which would also reset the
// session's storage.
TMarketController::~TMarketController()
{
    // Comes first so that no signal of the session can fill the lists again while they are taken
    // down.
    m_SessionConnections.disconnectAll();
    // Quitting with the market open: the view must go before the objects its lists show. The
    // base would only hide it after they were freed, and hiding lays the lists out anew from
    // their rows' objects.
    takeDownView();
}

// Deletes in two steps: the objects of the list just replaced are kept until the next call, and
// only those of the list before it are deleted. With lists A, B and C shown in turn, replacing A
// keeps A; replacing B deletes A and keeps B. A row that still reads its old object during the
// change thus finds it alive. The retired objects are filed under the vector's address, so the
// vector must stay at the same place between calls.
template <typename TObject> void TMarketController::retire(std::vector<TObject *> &objects)
{
    std::vector<QObject *> &retired = m_RetiredObjects[&objects];
    for (QObject *pObject : retired) {
        pObject->deleteLater();
    }
    // Overwrites the pointers just given to deleteLater; if they stayed, the next call would use
    // freed objects.
    retired.assign(objects.begin(), objects.end());
    objects.clear();
}

// Moves the controller from one session to another, or to none when the pointer is null.
// Everything that belongs to the old session is released before the new one is stored.
void TMarketController::connectToGameSession(std::shared_ptr<game::IGameSession> pSession)
{
    // The server's message belongs to the market of the session that sent it.
    m_pMessageDialog->closeDialog();
    // Must run while m_pGameSession is still the old session, because it resets that session's
    // storage; after the assignment it would reset the new one's.
    destroyDialogItem();
    m_SessionConnections.disconnectAll();
    m_pPlayerData.reset();
    m_pGameSession = std::move(pSession);
    if (!m_pGameSession) {
        // The player data is already gone here, so whoever reads the balances again on this signal
        // gets "-".
        Q_EMIT goldBalanceChanged();
        return;
    }
    // Storage, store, handler and player data are each checked separately: a session that lacks
    // one of them still gets the connections of the others.
    if (const auto pStorage = m_pGameSession->getMarketStorage()) {
        const TMarketStorage *storage = pStorage.get();
        m_SessionConnections.addConnection(connect(storage, &TMarketStorage::categoryItemListUpdated, this,
                                                   &TMarketController::onMarketCategoryItemListChanged));
        m_SessionConnections.addConnection(connect(storage, &TMarketStorage::categoryItemPropertyUpdated, this,
                                                   &TMarketController::onMarketCategoryItemUpdated));
        m_SessionConnections.addConnection(connect(storage, &TMarketStorage::marketItemDetailsChanged, this,
                                                   &TMarketController::onMarketItemDetailsChanged));
        m_SessionConnections.addConnection(
            connect(storage, &TMarketStorage::marketOffersChanged, this, &TMarketController::onMarketOffersChanged));
        m_SessionConnections.addConnection(
            connect(storage, &TMarketStorage::marketHistoryChanged, this, &TMarketController::onMarketHistoryChanged));
        m_SessionConnections.addConnection(connect(storage, &TMarketStorage::marketOwnOffersChanged, this,
                                                   &TMarketController::onMarketOwnOffersChanged));
        m_SessionConnections.addConnection(connect(storage, &TMarketStorage::activeOfferCountChanged, this,
                                                   &TMarketController::onActiveOfferCountChanged));
    }
    if (const auto pStoreStorage = m_pGameSession->getStoreStorage()) {
        m_SessionConnections.addConnection(connect(pStoreStorage.get(), &store::TStoreStorage::balanceChanged, this,
                                                   &TMarketController::onStoreBalanceChanged));
        m_SessionConnections.addConnection(connect(pStoreStorage.get(), &store::TStoreStorage::balanceUpdatingChanged,
                                                   this, &TMarketController::onStoreBalanceChanged));
    }
    if (const auto pHandler = m_pGameSession->getMarketProtocolMessageHandler()) {
        using Handler = TMarketProtocolMessageHandler;
        // The handler opens and closes the dialog through these signals; connecting to a session
        // does not open it.
        m_SessionConnections.addConnection(
            connect(pHandler.get(), &Handler::requestOpenMarketDialog, this, &TMarketController::showDialog));
        m_SessionConnections.addConnection(
            connect(pHandler.get(), &Handler::requestCloseMarketDialog, this, &TMarketController::closeDialog));
        m_SessionConnections.addConnection(connect(pHandler.get(), &Handler::requestMarketMessageDialog, this,
                                                   &TMarketController::showMarketMessage));
    }
    m_pPlayerData = m_pGameSession->getPlayerData();
    if (m_pPlayerData) {
        // Forwards signal to signal: any change of the player data announces the balances as
        // changed, whether or not the gold differs.
        m_SessionConnections.addConnection(connect(m_pPlayerData.get(), &game::TPlayerData::playerDataChanged, this,
                                                   &TMarketController::goldBalanceChanged));
    }
    // Announces the new session's balances at once, without waiting for the first change of the
    // player data.
    Q_EMIT goldBalanceChanged();
}

QString TMarketController::getBankBalance() const
{
    return m_pPlayerData ? shared::formatNumberWithThousandsSeparators(m_pPlayerData->getBankBalance())
                         : QStringLiteral("-");
}

QString TMarketController::getInventoryBalance() const
{
    return m_pPlayerData ? shared::formatNumberWithThousandsSeparators(m_pPlayerData->getInventoryBalance())
                         : QStringLiteral("-");
}

// Uses the short form of the number, unlike the two balances above, which are written out with
// separators.
QString TMarketController::getTotalBalance() const
{
    return m_pPlayerData ? shared::formatNumberWithShortForms(m_pPlayerData->getTotalBalance())
                         : QStringLiteral("-");
}

// Does nothing while no dialog exists, so slots may call it at any time. The value is not kept for
// later: what a newly opened dialog needs must be set again in createDialogItem. The name must
// match a property of the QML item exactly, as Qt accepts an unknown name silently and stores it
// as a dynamic property.
void TMarketController::setViewProperty(const char *name, const QVariant &value)
{
    if (m_pDialogItem) {
        m_pDialogItem->setProperty(name, value);
    }
}

void TMarketController::showDialog()
{
    gamewindow::runDialogSlot("Opening the market", [this] { createDialogItem(); });
}

void TMarketController::createDialogItem()
{
    // A repeated request to open leaves the open dialog and its lists as they are.
    if (m_pDialogItem) {
        return;
    }
    createDialogItemFromUrl(QUrl(QStringLiteral("qrc:/qml/market/market.qml")));
    // Creating the item from the QML file can fail; then nothing is filled or displayed, and a
    // later request tries again.
    if (!m_pDialogItem) {
        return;
    }
    QList<QObject *> categories;
    // The category objects stay owned by the smart pointers behind allCategories(). The view only
    // borrows them, which is why deleteDisplayObjects does not touch them.
    for (const auto &pCategory : TDisplayMarketCategory::allCategories()) {
        categories.append(pCategory.get());
    }
    setViewProperty("categoryModel", QVariant::fromValue(categories));
    setViewProperty("categoryItemModel", emptyList());
    if (m_pGameSession) {
        // Changes signalled while the dialog was closed reached no view, so the current offer
        // count and store balance are fetched here.
        if (const auto pStorage = m_pGameSession->getMarketStorage()) {
            onActiveOfferCountChanged(pStorage->getActiveOfferCount());
        }
        onStoreBalanceChanged();
    }
    // Comes last, so that the dialog appears with its models and balances already set.
    displayDialog();
}

// Tells the handler that the player leaves the market, then takes the dialog down. The second step
// happens without a session or handler too.
void TMarketController::closeDialog()
{
    gamewindow::runDialogSlot("Closing the market", [this] {
        if (m_pGameSession) {
            if (const auto pHandler = m_pGameSession->getMarketProtocolMessageHandler()) {
                pHandler->leaveMarket();
            }
        }
        destroyDialogItem();
    });
}

void TMarketController::onCloseButtonPressed()
{
    closeDialog();
}

// The full teardown: view, selection and the storage's dialog state. The storage is reset after
// the view is gone, and its reset sends no signals, so nothing refills the lists.
void TMarketController::destroyDialogItem()
{
    takeDownView();
    m_SelectedAppearanceTypeID = 0;
    if (m_pGameSession) {
        if (const auto pStorage = m_pGameSession->getMarketStorage()) {
            pStorage->reset();
        }
    }
}

// Also works without an open dialog and then only frees display objects left over. It calls the
// base class's destroyDialogItem by its full name, since the controller's own version calls this
// function and would recurse without end.
void TMarketController::takeDownView()
{
    if (m_pDialogItem) {
        // Emptying the models first makes the view drop its rows while their objects still exist.
        for (const char *name : {"categoryItemModel", "buyOffersModel", "sellOffersModel", "historicBuyOffersModel",
                                 "historicSellOffersModel", "ownBuyOffersModel", "ownSellOffersModel"}) {
            setViewProperty(name, emptyList());
        }
        setViewProperty("categoryModel", emptyList());
        setViewProperty("storeCreditBalance", QVariant::fromValue<QObject *>(nullptr));
    }
    // The view goes first, and the objects are deleted after it: none of its bindings may
    // outlive the objects they read.
    gamewindow::TDialogControllerBase::destroyDialogItem();
    deleteDisplayObjects();
}

// Only for use once the view is gone, because it skips the delay that retire gives and frees both
// generations of each list.
void TMarketController::deleteDisplayObjects()
{
    retire(m_CategoryItems);
    for (auto *pList : {&m_BuyOffers, &m_SellOffers, &m_HistoryBuyOffers, &m_HistorySellOffers, &m_OwnBuyOffers,
                        &m_OwnSellOffers}) {
        retire(*pList);
    }
    // The retire calls above have just moved the live objects here, so this loop deletes them.
    // Clearing the vectors keeps a second call from touching them again.
    for (auto &retired : m_RetiredObjects) {
        for (QObject *pObject : retired.second) {
            pObject->deleteLater();
        }
        retired.second.clear();
    }
    if (m_pStoreBalance) {
        m_pStoreBalance->deleteLater();
        m_pStoreBalance = nullptr;
    }
}

// The message box is separate from the market view, so it can appear without the market being
// open, and closing the market leaves it in place.
void TMarketController::showMarketMessage(QString Message)
{
    gamewindow::runDialogSlot("Showing a market message", [this, &Message] {
        m_pMessageDialog->showMessage(qtTrId("market_message_caption"), Message,
                                      gamewindow::TMessageDialogController::okButtons());
    });
}

void TMarketController::onMessageDialogOkay()
{
    m_pMessageDialog->closeDialog();
}

void TMarketController::onGetCoinsButtonClicked()
{
    Q_EMIT publishGameAction(std::make_shared<input::TGameActionSimple>(input::GameActionTypeOpenStoreGetCoinsUrl));
}

// Only asks for the history; the rows are put into the view by onMarketHistoryChanged.
void TMarketController::onMarketHistoryOpened()
{
    if (const auto pHandler = m_pGameSession ? m_pGameSession->getMarketProtocolMessageHandler() : nullptr) {
        pHandler->browseHistory();
    }
}

void TMarketController::onMarketOwnOffersOpened()
{
    if (const auto pHandler = m_pGameSession ? m_pGameSession->getMarketProtocolMessageHandler() : nullptr) {
        pHandler->browseOwnOffers();
    }
}

// Selects the current object again, which makes the handler browse it anew. With nothing selected
// this browses id 0.
void TMarketController::onMarketRefreshOffers()
{
    onMarketCategoryItemSelected(m_SelectedAppearanceTypeID);
}

// Timestamp and identifier together name the offer. The casts keep the low 32 and 16 bits, so a
// timestamp of -1 becomes 4294967295.
void TMarketController::onMarketOfferCancel(int OfferTimestamp, int OfferIdentifier)
{
    if (const auto pHandler = m_pGameSession ? m_pGameSession->getMarketProtocolMessageHandler() : nullptr) {
        pHandler->cancelOffer({static_cast<quint32>(OfferTimestamp), static_cast<quint16>(OfferIdentifier)});
    }
}

void TMarketController::onMarketOfferAccept(int OfferTimestamp, int OfferIdentifier, int Amount)
{
    // Checked while still signed, since the cast below would turn -1 into 4294967295 pieces.
    if (Amount <= 0) {
        return;
    }
    if (const auto pHandler = m_pGameSession ? m_pGameSession->getMarketProtocolMessageHandler() : nullptr) {
        pHandler->acceptOffer({static_cast<quint32>(OfferTimestamp), static_cast<quint16>(OfferIdentifier)},
                              static_cast<quint32>(Amount));
    }
}

// The object is not passed in: the offer is made for the type selected last. An unknown offer
// type, or an amount or price that is not positive, ends the call without a request.
void TMarketController::onMarketOfferCreate(QString OfferTypeString, int Amount, int PiecePrice,
                                            bool CreateAnonymousOffer)
{
    const std::optional<quint8> kind = parseOfferKind(OfferTypeString);
    if (!kind || Amount <= 0 || PiecePrice <= 0) {
        return;
    }
    if (const auto pHandler = m_pGameSession ? m_pGameSession->getMarketProtocolMessageHandler() : nullptr) {
        pHandler->createOffer(*kind, m_SelectedAppearanceTypeID, static_cast<quint32>(Amount),
                              static_cast<quint32>(PiecePrice), CreateAnonymousOffer);
    }
}

void TMarketController::onMarketOfferMaximumAmountRequest(QString OfferTypeString, int PiecePrice)
{
    const std::optional<quint8> kind = parseOfferKind(OfferTypeString);
    if (!kind) {
        return;
    }
    // Stays 0 without a storage, so the view is told that no offer is possible and does not keep
    // an older limit.
    quint32 amount = 0;
    if (const auto pStorage = m_pGameSession ? m_pGameSession->getMarketStorage() : nullptr) {
        // A negative price counts as 0 here; cast directly it would become a huge one.
        amount = pStorage->getMaximumOfferCreationAmount(m_SelectedAppearanceTypeID, *kind,
                                                         static_cast<quint32>(std::max(PiecePrice, 0)));
    }
    setViewProperty("maximumOfferCreationAmount", clampToInt(amount));
}

void TMarketController::onMarketFeeRequest(int Amount, int PiecePrice)
{
    const quint32 price = static_cast<quint32>(std::max(PiecePrice, 0));
    // An amount below 1 counts as one piece, so a price alone already gives a fee.
    const quint32 amount = static_cast<quint32>(std::max(Amount, 1));
    // A price of 0 gives a fee of 0 without asking the formula.
    const quint64 fee = price == 0 ? 0 : shared::marketOfferFee(price, amount);
    setViewProperty("creationFee", shared::formatNumberWithThousandsSeparators(static_cast<quint32>(fee)));
}

void TMarketController::onActiveOfferCountChanged(TActiveOfferCount NewOfferCount)
{
    // The limit itself is excluded: with MaximumActiveOfferCount offers active, no further one can
    // be created.
    setViewProperty("canCreateNewOffer", NewOfferCount < MaximumActiveOfferCount);
}

void TMarketController::onStoreBalanceChanged()
{
    const auto pStoreStorage = m_pGameSession ? m_pGameSession->getStoreStorage() : nullptr;
    // Without a dialog no balance object is made; createDialogItem calls this slot again when one
    // opens.
    if (!pStoreStorage || !m_pDialogItem) {
        return;
    }
    // The object receives its values when constructed, so every change gets a new one.
    auto *pBalance = new store::TQmlStoreBalance(pStoreStorage->getBalance(), pStoreStorage->isBalanceUpdating());
    pBalance->setUseCoinWording(false);
    setViewProperty("storeCreditBalance", QVariant::fromValue<QObject *>(pBalance));
    // The old object goes only after the view has been given the new one, so the property does not
    // point to a deleted object.
    if (m_pStoreBalance) {
        m_pStoreBalance->deleteLater();
    }
    m_pStoreBalance = pBalance;
}

// Clears the texts and offers of the browsed object; the history and own offers stay. The offers'
// display objects live on until their lists are next rebuilt or the view is taken down.
void TMarketController::clearDetailView()
{
    setViewProperty("itemDetailsModel", QString());
    setViewProperty("itemStatisticsModel", QString());
    setViewProperty("buyOffersModel", emptyList());
    setViewProperty("sellOffersModel", emptyList());
}

void TMarketController::onMarketCategorySelected(int CategoryIdentifier, bool FilterByLevel, bool FilterByVocation,
                                                 bool OnlyOneHandWeapons, bool OnlyTwoHandWeapons)
{
    clearDetailView();
    if (const auto pStorage = m_pGameSession ? m_pGameSession->getMarketStorage() : nullptr) {
        // The braces fill the filters by position: level, vocation, one-handed, two-handed. The
        // rows follow in onMarketCategoryItemListChanged.
        pStorage->selectCategory(static_cast<EMarketCategory>(CategoryIdentifier),
                                 {FilterByLevel, FilterByVocation, OnlyOneHandWeapons, OnlyTwoHandWeapons});
    }
}

void TMarketController::onMarketCategorySelected(QString NameFilter, bool FilterByLevel, bool FilterByVocation,
                                                 bool OnlyOneHandWeapons, bool OnlyTwoHandWeapons)
{
    clearDetailView();
    // An empty search text also drops the selection, before the storage is asked to search.
    if (NameFilter.isEmpty()) {
        onMarketCategoryItemSelected(0);
    }
    if (const auto pStorage = m_pGameSession ? m_pGameSession->getMarketStorage() : nullptr) {
        pStorage->searchByName(NameFilter, {FilterByLevel, FilterByVocation, OnlyOneHandWeapons, OnlyTwoHandWeapons});
    }
}

void TMarketController::onMarketCategoryItemSelected(int AppearanceTypeID)
{
    // Clamping before the cast makes a negative id 0, which stands for no selection; a bare cast
    // would turn -1 into 65535.
    m_SelectedAppearanceTypeID = static_cast<quint16>(std::clamp(AppearanceTypeID, 0, 0xFFFF));
    setViewProperty("selectedAppearanceTypeID", static_cast<int>(m_SelectedAppearanceTypeID));
    if (!m_pGameSession) {
        return;
    }
    if (const auto pHandler = m_pGameSession->getMarketProtocolMessageHandler()) {
        pHandler->browseObject(m_SelectedAppearanceTypeID);
    }
    // Objects trade in single pieces except for the store coin, which takes the store's packet
    // size. The property is set on every selection, so the coin's size does not linger for the
    // next object.
    int packetSize = 1;
    if (m_SelectedAppearanceTypeID == TMarketStorage::StoreCoinTypeID) {
        if (const auto pStoreStorage = m_pGameSession->getStoreStorage()) {
            // A packet size of 0 would leave the view's sliders without a step.
            packetSize = std::max(clampToInt(pStoreStorage->getCreditPacketSize()), 1);
        }
    }
    setViewProperty("tradePacketSize", packetSize);
}

void TMarketController::onMarketCategoryItemListChanged(std::vector<TMarketCategoryItem> MarketCategoryItems)
{
    // The view lets go of the old rows before their objects are retired.
    setViewProperty("categoryItemModel", emptyList());
    retire(m_CategoryItems);
    const auto pStorage = m_pGameSession ? m_pGameSession->getMarketStorage() : nullptr;
    if (!pStorage) {
        return;
    }
    int indexToSelect = -1;
    for (const TMarketCategoryItem &item : MarketCategoryItems) {
        auto *pDisplayItem = new TDisplayMarketItem(item.m_AppearanceTypeID, item.m_MarketProperties.m_Name,
                                                    wrapCurrentSprite(item.m_pAppearanceInstance));
        pDisplayItem->setItemCountInDepot(pStorage->getDepotCount(static_cast<quint16>(item.m_AppearanceTypeID)));
        if (m_SelectedAppearanceTypeID != 0 && item.m_AppearanceTypeID == m_SelectedAppearanceTypeID) {
            // The size before the row is appended is the row's own index: with two rows already
            // present, the selected object gets index 2.
            indexToSelect = static_cast<int>(m_CategoryItems.size());
        }
        m_CategoryItems.push_back(pDisplayItem);
    }
    // The selected object is not in the new list, or none was selected, so the selection is
    // cleared and id 0 is browsed.
    if (indexToSelect == -1) {
        onMarketCategoryItemSelected(0);
    }
    setViewProperty("categoryItemModel", QVariant::fromValue(toObjectList(m_CategoryItems)));
    // Set after the model, because the index counts rows of the new list.
    setViewProperty("itemIndexToSelect", indexToSelect);
}

// Updates the existing rows in place, so the model is not replaced. Rows and storage items are
// paired by index, which relies on onMarketCategoryItemListChanged having built the rows in the
// storage's order.
void TMarketController::onMarketCategoryItemUpdated()
{
    const auto pStorage = m_pGameSession ? m_pGameSession->getMarketStorage() : nullptr;
    if (!pStorage) {
        return;
    }
    const std::vector<TMarketCategoryItem> &items = pStorage->getCategoryItems();
    // The shorter list decides: if the storage lists 120 types while no rows exist, the loop does
    // not run.
    const std::size_t count = std::min(items.size(), m_CategoryItems.size());
    for (std::size_t i = 0; i < count; ++i) {
        TDisplayMarketItem *pDisplayItem = m_CategoryItems[i];
        pDisplayItem->setItemCountInDepot(pStorage->getDepotCount(static_cast<quint16>(items[i].m_AppearanceTypeID)));
        // An item without an appearance still got its depot count above; only the picture is left
        // alone.
        if (!items[i].m_pAppearanceInstance) {
            continue;
        }
        const auto pCurrent = items[i].m_pAppearanceInstance->getCurrentSpriteInfo();
        const auto pWrapped = pDisplayItem->getDisplaySpriteWrapper();
        // A new wrapper is made only when the sprite differs, so a frame that changes nothing
        // creates no objects for the row.
        if (!pWrapped || pWrapped->getSpriteInfo() != pCurrent) {
            pDisplayItem->setDisplaySprite(wrapCurrentSprite(items[i].m_pAppearanceInstance));
        }
    }
}

void TMarketController::onMarketItemDetailsChanged(TMarketItemDetails ItemDetails)
{
    setViewProperty("itemDetailsModel", marketItemDetailsLines(ItemDetails).join(QLatin1Char('\n')));
    setViewProperty("itemStatisticsModel", marketStatisticsLines(ItemDetails).join(QLatin1Char('\n')));
}

void TMarketController::onMarketOffersChanged(TMarketOfferList NewOffers)
{
    showOfferLists(NewOffers, m_BuyOffers, m_SellOffers, "buyOffersModel", "sellOffersModel");
}

void TMarketController::onMarketHistoryChanged(TMarketOfferList NewOffers)
{
    showOfferLists(NewOffers, m_HistoryBuyOffers, m_HistorySellOffers, "historicBuyOffersModel",
                   "historicSellOffersModel");
}

void TMarketController::onMarketOwnOffersChanged(TMarketOfferList NewOffers)
{
    showOfferLists(NewOffers, m_OwnBuyOffers, m_OwnSellOffers, "ownBuyOffersModel", "ownSellOffersModel");
}

// Shared by the browsed, historic and own offers, each with its own pair of vectors and
// properties. Both properties are emptied before the first rebuild, because rebuildOffers retires
// the objects they show.
void TMarketController::showOfferLists(const TMarketOfferList &offers, TDisplayOffers &buyOffers,
                                       TDisplayOffers &sellOffers, const char *buyProperty, const char *sellProperty)
{
    setViewProperty(buyProperty, emptyList());
    setViewProperty(sellProperty, emptyList());
    rebuildOffers(buyOffers, offers.m_BuyOffers);
    setViewProperty(buyProperty, QVariant::fromValue(toObjectList(buyOffers)));
    rebuildOffers(sellOffers, offers.m_SellOffers);
    setViewProperty(sellProperty, QVariant::fromValue(toObjectList(sellOffers)));
}

// Makes one display object per offer, in the order given. Without a storage or player data the
// list ends up empty, as the old objects are retired first.
void TMarketController::rebuildOffers(TDisplayOffers &displayOffers, const std::vector<TMarketOffer> &offers)
{
    retire(displayOffers);
    const auto pStorage = m_pGameSession ? m_pGameSession->getMarketStorage() : nullptr;
    if (!pStorage || !m_pPlayerData) {
        return;
    }
    const auto pAppearances = pStorage->getMarketAppearanceStorage();
    // A reference into the storage, not a copy: the marks follow the statistics stored at the time
    // of building.
    const TMarketTransactionStatistics &sellStatistics = pStorage->getMarketItemDetails().m_SellStatistics;
    const quint64 totalBalance = m_pPlayerData->getTotalBalance();
    for (const TMarketOffer &offer : offers) {
        // Starts from the offered amount and is then cut to what the player can deliver or pay
        // for.
        quint64 maximumAccept = offer.m_Amount;
        if (offer.m_Kind == MarketOfferKindBuy) {
            // Accepting a buy offer means delivering: of 100 wanted pieces with 30 in the depot,
            // 30 can be accepted. A negative depot count is raised to 0 before the cast to an
            // unsigned type.
            maximumAccept = std::min<quint64>(maximumAccept, static_cast<quint64>(std::max(
                                                                 pStorage->getDepotCount(offer.m_AppearanceTypeID), 0)));
        } else {
            // Accepting a sell offer means paying: 5000 gold at 120 a piece allows 41 pieces, even
            // if 100 are offered. A price of 0 yields 0 and avoids dividing by zero.
            maximumAccept =
                offer.m_PiecePrice == 0 ? 0 : std::min<quint64>(maximumAccept, totalBalance / offer.m_PiecePrice);
        }
        // Without an appearance storage the offer is still listed, with an empty name.
        const QString itemName = pAppearances ? pAppearances->getName(offer.m_AppearanceTypeID) : QString();
        displayOffers.push_back(
            new TDisplayMarketOffer(offer, itemName, clampToInt(maximumAccept), isDubiousOffer(offer, sellStatistics)));
    }
}

} // namespace velmo::market
