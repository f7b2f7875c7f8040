/*
 * Shows the two offers of a player trade in a QML sidebar widget and passes the player's decisions
 * to the session's handler. A storage signal for one side replaces that side's list of slot
 * objects, while an appearance update only renews the sprites of the objects already there. The
 * position in a list is the slot index: replaceList writes it into the object, and look and
 * inspect send it on with a side number, 0 for the own offer and 1 for the counter offer. Storage
 * and handler may be absent and are asked from the session at each use, not kept.
 */
#include "TPlayerTradeController.h"
#include <QQuickItem>
#include "appearances/TAppearanceInstance.h"
#include "game/IGameSession.h"
#include "gamewindow/base/DialogInstances.h"
#include "gamewindow/base/TContextMenuController.h"
#include "gamewindow/base/TContextMenuEntryItem.h"
#include "trade/TPlayerTradeObject.h"
#include "trade/TPlayerTradeProtocolMessageHandler.h"
#include "trade/TPlayerTradeStorage.h"
#include "trade/TradeInstances.h"

namespace velmo::gamewindow {

TPlayerTradeController::TPlayerTradeController(QQuickItem *GameWindowItem, QQmlEngine *Engine)
    : TSidebarWidgetControllerBase(QUrl(QStringLiteral("qrc:/qml/playertrade.qml")), GameWindowItem, Engine)
{
    if (QQuickItem *pItem = getWidgetQuickItem()) {
        pItem->setProperty("widgetController", QVariant::fromValue<QObject *>(this));
    }
}

TPlayerTradeController::~TPlayerTradeController()
{
    // The members are emptied before their objects are deleted. Unlike in replaceList, no signal
    // is sent.
    qDeleteAll(std::exchange(m_OwnOffer, {}));
    qDeleteAll(std::exchange(m_CounterOffer, {}));
    m_Connections.disconnectAll();
    m_pGameSession.reset();
}

void TPlayerTradeController::connectToGameSession(std::shared_ptr<game::IGameSession> pGameSession)
{
    m_Connections.disconnectAll();
    m_pGameSession = std::move(pGameSession);
    // Both lists are emptied before the storage is looked up, so a session without one does not
    // keep showing the previous offers. replaceList signals even when there was nothing to remove,
    // which also makes the view read the two names again, as they share these signals.
    replaceList(m_OwnOffer, {}, &TPlayerTradeController::ownOfferChanged);
    replaceList(m_CounterOffer, {}, &TPlayerTradeController::counterOfferChanged);
    const auto pStorage = m_pGameSession ? m_pGameSession->getPlayerTradeStorage() : nullptr;
    if (!pStorage) {
        return;
    }
    using Storage = trade::TPlayerTradeStorage;
    m_Connections.addConnection(
        connect(pStorage.get(), &Storage::ownOfferChanged, this, &TPlayerTradeController::onOwnOfferChanged));
    m_Connections.addConnection(
        connect(pStorage.get(), &Storage::counterOfferChanged, this, &TPlayerTradeController::onCounterOfferChanged));
    m_Connections.addConnection(connect(pStorage.get(), &Storage::offerAppearanceInstancesUpdated, this,
                                        &TPlayerTradeController::onOfferAppearanceUpdated));
    // Offers already in the storage would not be signalled again, so they are fetched once after
    // connecting.
    onOwnOfferChanged();
    onCounterOfferChanged();
}

QString TPlayerTradeController::getOwnName() const
{
    const auto pStorage = m_pGameSession ? m_pGameSession->getPlayerTradeStorage() : nullptr;
    return pStorage ? pStorage->getOwnOfferName() : qtTrId("dummy_unknown");
}

QString TPlayerTradeController::getTradePartnerName() const
{
    const auto pStorage = m_pGameSession ? m_pGameSession->getPlayerTradeStorage() : nullptr;
    return pStorage ? pStorage->getCounterOfferName() : qtTrId("dummy_unknown");
}

void TPlayerTradeController::rejectTrade()
{
    if (m_pGameSession && m_pGameSession->getPlayerTradeProtocolMessageHandler()) {
        m_pGameSession->getPlayerTradeProtocolMessageHandler()->rejectTrade();
    }
    // Sent whether or not a handler was there to take the reject, so the widget also closes
    // without a session.
    Q_EMIT widgetClosed();
}

void TPlayerTradeController::onCloseClicked()
{
    rejectTrade();
}

void TPlayerTradeController::onRequestClose()
{
    rejectTrade();
}

void TPlayerTradeController::acceptTrade()
{
    if (m_pGameSession && m_pGameSession->getPlayerTradeProtocolMessageHandler()) {
        m_pGameSession->getPlayerTradeProtocolMessageHandler()->acceptTrade();
    }
}

void TPlayerTradeController::lookOwnTradeSide(int SlotIndex)
{
    look(SlotIndex, 0);
}

void TPlayerTradeController::lookCounterOfferTradeSide(int SlotIndex)
{
    look(SlotIndex, 1);
}

void TPlayerTradeController::showContextMenuOwnTradeSide(int SlotIndex)
{
    showContextMenu(SlotIndex, 0);
}

void TPlayerTradeController::showContextMenuCounterOfferTradeSide(int SlotIndex)
{
    showContextMenu(SlotIndex, 1);
}

void TPlayerTradeController::look(int Index, int Side)
{
    const auto pHandler = m_pGameSession ? m_pGameSession->getPlayerTradeProtocolMessageHandler() : nullptr;
    // The index is tested against the list on show: with four slot objects, 0 to 3 pass. A slot
    // without an appearance counts too, because it has an object of its own.
    if (pHandler && Index >= 0 && Index < sideList(Side).size()) {
        pHandler->lookAtTradeObject(Index, Side);
    }
}

void TPlayerTradeController::inspect(int Index, int Side)
{
    const auto pHandler = m_pGameSession ? m_pGameSession->getPlayerTradeProtocolMessageHandler() : nullptr;
    if (pHandler && Index >= 0 && Index < sideList(Side).size()) {
        pHandler->inspectTradeObject(Index, Side);
    }
}

void TPlayerTradeController::showContextMenu(int Index, int Side)
{
    if (!instances::ContextMenu) {
        return;
    }
    // The slot is not tested here. The entries call look and inspect, which compare it with the
    // list at the time of the click; if the offer has been emptied by then, nothing is sent.
    instances::ContextMenu->clearEntries();
    connect(instances::ContextMenu->addEntry(qtTrId("context_look"), QString()), &TContextMenuEntryItem::triggered,
            this, [this, Index, Side] { look(Index, Side); });
    connect(instances::ContextMenu->addEntry(qtTrId("context_inspect_object"), QString()),
            &TContextMenuEntryItem::triggered, this, [this, Index, Side] { inspect(Index, Side); });
    instances::ContextMenu->showContextMenu();
}

void TPlayerTradeController::onOwnOfferChanged()
{
    if (const auto pStorage = m_pGameSession ? m_pGameSession->getPlayerTradeStorage() : nullptr) {
        replaceList(m_OwnOffer, pStorage->getOwnOffer(), &TPlayerTradeController::ownOfferChanged);
    }
}

void TPlayerTradeController::onCounterOfferChanged()
{
    if (const auto pStorage = m_pGameSession ? m_pGameSession->getPlayerTradeStorage() : nullptr) {
        replaceList(m_CounterOffer, pStorage->getCounterOffer(), &TPlayerTradeController::counterOfferChanged);
    }
}

// Changed is the signal that belongs to List, so one method serves both sides. Callers must pass a
// matching pair, or the view would read the wrong side again.
void TPlayerTradeController::replaceList(QList<QObject *> &List, const TOffer &Offer, void (TPlayerTradeController::*Changed)())
{
    // Emptied and announced before the objects go, so the view never holds a deleted object.
    const QList<QObject *> old = std::exchange(List, {});
    // The empty state is announced only if objects were shown, while the signal at the end is
    // always sent. Going from two objects to three signals twice, from none to three once.
    if (!old.isEmpty()) {
        Q_EMIT(this->*Changed)();
    }
    qDeleteAll(old);
    for (std::size_t index = 0; index < Offer.size(); ++index) {
        auto *pObject = new trade::TPlayerTradeObject();
        pObject->setSlotID(static_cast<uint>(index));
        // A null entry still gets its object, with a slot number but no sprite or count set.
        // Skipping it would move the later ones: with entry 1 null, entry 2 must stay at position
        // 2 for look to send the right index.
        if (const auto &pInstance = Offer[index]) {
            pObject->setDisplaySprite(pInstance->getCurrentSpriteInfo());
            pObject->setObjectCount(trade::tradeObjectCount(*pInstance));
        }
        List.append(pObject);
    }
    Q_EMIT(this->*Changed)();
}

void TPlayerTradeController::updateSprites(const QList<QObject *> &List, const TOffer &Offer)
{
    // List and offer may differ in length, so only the common positions are visited. Objects keep
    // their identity and no list signal is needed; the object count is not renewed here.
    const int count = std::min(List.size(), static_cast<int>(Offer.size()));
    for (int index = 0; index < count; ++index) {
        auto *pObject = qobject_cast<trade::TPlayerTradeObject *>(List[index]);
        if (pObject && Offer[static_cast<std::size_t>(index)]) {
            pObject->setDisplaySprite(Offer[static_cast<std::size_t>(index)]->getCurrentSpriteInfo());
        }
    }
}

void TPlayerTradeController::onOfferAppearanceUpdated()
{
    // Only sprites are renewed, so the objects that the view holds survive the update.
    if (const auto pStorage = m_pGameSession ? m_pGameSession->getPlayerTradeStorage() : nullptr) {
        updateSprites(m_OwnOffer, pStorage->getOwnOffer());
        updateSprites(m_CounterOffer, pStorage->getCounterOffer());
    }
}

} // namespace velmo::gamewindow
