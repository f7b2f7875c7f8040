/*
 * Ties a game session's prey storage and player data to the QML prey dialog. connectToGameSession
 * builds one slot object per prey and forwards change signals; the getters read the session
 * objects on each call and fall back to a placeholder without them. A slot's reroll request is
 * remembered in m_PendingPreyId and put as a question, and only accepting that question publishes
 * the game action. Connections are kept in three groups by lifetime: the controller's own, the
 * session's and those of the slot list.
 */
#include "TPreyDialogController.h"
#include <QQuickItem>
#include <QUrl>
#include "config/TClientOptions.h"
#include "game/IGameSession.h"
#include "game/TPlayerData.h"
#include "gamewindow/base/DialogSlotGuard.h"
#include "shared/NumberTexts.h"
#include "gamewindow/base/TMessageDialogController.h"
#include "gamewindow/prey/TPreyRenderInfo.h"
#include "input/actions/EGameActionType.h"
#include "input/actions/TGameActionOpenStoreWithServiceType.h"
#include "input/actions/TGameActionPreySystem.h"
#include "input/actions/TGameActionRequestResourceBalance.h"
#include "input/actions/TGameActionSetStatusLine.h"
#include "prey/TPreyData.h"
#include "prey/TPreyProtocolMessageHandler.h"
#include "prey/TPreyStorage.h"

namespace velmo::gamewindow {

namespace {

// The store's page of bonus rerolls.
constexpr qint32 BonusRerollStoreServiceType = 7;
// The balances the dialog shows, asked for afresh each time it opens.
constexpr qint32 BankGoldResource = 0;
constexpr qint32 InventoryGoldResource = 1;
constexpr qint32 PreyBonusRerollResource = 10;

} // namespace

TPreyDialogController::TPreyDialogController(std::shared_ptr<config::TClientOptions> pClientOptions,
                                             QQmlEngine *engine, QQuickItem *parentItem, QObject *parent)
    : TDialogControllerBase(engine, parentItem, parent), m_pClientOptions(std::move(pClientOptions))
{
    // The four boxes are built once and do not depend on a session, so a change of session leaves
    // their connections in m_Connections alone.
    auto makeMessageDialog = [&] {
        auto pDialog = std::make_unique<TMessageDialogController>(engine, parentItem);
        // The boxes close themselves on a button click, which is why the confirm handlers only
        // publish an action and close nothing.
        pDialog->m_CloseOnButtonClicked = true;
        return pDialog;
    };
    m_pBonusRerollConfirmation = makeMessageDialog();
    m_pListRerollConfirmation = makeMessageDialog();
    m_pMainlandNotice = makeMessageDialog();
    m_pServerInformation = makeMessageDialog();
    for (const auto *pBox : {&m_pBonusRerollConfirmation, &m_pListRerollConfirmation, &m_pMainlandNotice,
                             &m_pServerInformation}) {
        // connectToGameSession relies on this registration: its closeDialog call is meant to take
        // the boxes down as well.
        addSubDialog(pBox->get());
    }
    // Only the two questions lead to an action. The two notices have just an OK button with
    // nothing to carry out, so they stay unconnected.
    m_Connections.addConnection(connect(m_pBonusRerollConfirmation.get(), &TMessageDialogController::acceptClicked,
                                        this, &TPreyDialogController::onConfirmBonusReroll));
    m_Connections.addConnection(connect(m_pListRerollConfirmation.get(), &TMessageDialogController::acceptClicked,
                                        this, &TPreyDialogController::onConfirmListReroll));
}

TPreyDialogController::~TPreyDialogController()
{
    // Disconnecting comes first so that nothing emitted during the teardown reaches this object.
    // The slots are created without a QObject parent and must be deleted by hand.
    m_Connections.disconnectAll();
    m_SessionConnections.disconnectAll();
    m_PreyListConnections.disconnectAll();
    qDeleteAll(m_PreyList);
}

void TPreyDialogController::createDialogItem()
{
    // The QML item is loaded only while none exists; later openings reuse it.
    if (!m_pDialogItem) {
        createDialogItemFromUrl(QUrl(QStringLiteral("qrc:/qml/PreyDialog.qml")));
    }
}

void TPreyDialogController::clearPreyList()
{
    m_PreyListConnections.disconnectAll();
    // The copy keeps the pointers while the member is emptied and announced. Views bound to
    // preyList therefore read an empty list before the slot objects are deleted; deleting first
    // would leave them holding dead objects.
    const QList<QObject *> oldList = m_PreyList;
    m_PreyList.clear();
    Q_EMIT preyListChanged();
    qDeleteAll(oldList);
}

// Tears down the old session completely before touching the new one: dialog, slots, connections,
// then the shared pointers. It may be called with null, which leaves the controller without a
// session.
void TPreyDialogController::connectToGameSession(std::shared_ptr<game::IGameSession> pSession)
{
    closeDialog(); // and its boxes
    clearPreyList();
    m_SessionConnections.disconnectAll();
    m_pPreyStorage.reset();
    m_pPlayerData.reset();
    // The pointers are already reset here, so views that read again after these signals get the
    // unknown texts, and both too-expensive flags turn false.
    if (!pSession) {
        Q_EMIT goldBalanceChanged();
        Q_EMIT bonusRerollsChanged();
        Q_EMIT listRerollPriceChanged();
        Q_EMIT priceCheckChanged();
        return;
    }
    m_pPreyStorage = pSession->getPreyStorage();
    if (m_pPreyStorage) {
        for (const auto &pPreyData : m_pPreyStorage->getPreyData()) {
            // The slot has no parent and belongs to m_PreyList. Its constructor throws if the prey
            // data is null.
            auto *pSlot = new TPreyRenderInfo(pPreyData);
            // A slot's finished actions pass straight through signal to signal, whereas its reroll
            // requests go to handlers that ask the player first.
            m_PreyListConnections.addConnection(
                connect(pSlot, &TPreyRenderInfo::publishGameAction, this, &TPreyDialogController::publishGameAction));
            m_PreyListConnections.addConnection(connect(pSlot, &TPreyRenderInfo::requestBonusReroll, this,
                                                        &TPreyDialogController::onRequestBonusReroll));
            m_PreyListConnections.addConnection(connect(pSlot, &TPreyRenderInfo::requestListReroll, this,
                                                        &TPreyDialogController::onRequestListReroll));
            // onRequestListReroll uses the prey id as an index into this list, so the storage has
            // to deliver its entries in id order, starting with 0.
            m_PreyList.append(pSlot);
        }
    }
    Q_EMIT preyListChanged();
    m_pPlayerData = pSession->getPlayerData();
    if (m_pPlayerData) {
        m_SessionConnections.addConnection(connect(m_pPlayerData.get(), &game::TPlayerData::playerDataChanged, this,
                                                   &TPreyDialogController::goldBalanceChanged));
        // Whether a list reroll is affordable depends on both gold and price, so priceCheckChanged
        // is raised from the player data here and from the price signal below.
        m_SessionConnections.addConnection(connect(m_pPlayerData.get(), &game::TPlayerData::playerDataChanged, this,
                                                   &TPreyDialogController::priceCheckChanged));
    }
    if (m_pPreyStorage) {
        m_SessionConnections.addConnection(connect(m_pPreyStorage.get(), &prey::TPreyStorage::listRerollPriceChanged,
                                                   this, &TPreyDialogController::listRerollPriceChanged));
        m_SessionConnections.addConnection(connect(m_pPreyStorage.get(), &prey::TPreyStorage::listRerollPriceChanged,
                                                   this, &TPreyDialogController::priceCheckChanged));
        m_SessionConnections.addConnection(connect(m_pPreyStorage.get(),
                                                   &prey::TPreyStorage::bonusRerollAmountChanged, this,
                                                   &TPreyDialogController::bonusRerollsChanged));
    }
    // The connections above report only future changes, so the values of the new session are
    // announced once by hand.
    Q_EMIT goldBalanceChanged();
    Q_EMIT bonusRerollsChanged();
    Q_EMIT listRerollPriceChanged();
    Q_EMIT priceCheckChanged();
    // The handler itself is not stored. Qt drops the connection when the handler is destroyed, and
    // m_SessionConnections drops it at the next change of session.
    if (const auto pHandler = pSession->getPreyProtocolMessageHandler()) {
        m_SessionConnections.addConnection(connect(pHandler.get(),
                                                   &prey::TPreyProtocolMessageHandler::requestShowMessageDialog, this,
                                                   &TPreyDialogController::onRequestShowMessageDialog));
    }
}

QString TPreyDialogController::bankBalance() const
{
    return m_pPlayerData ? shared::formatNumberWithThousandsSeparators(m_pPlayerData->getBankBalance())
                         : qtTrId("dummy_unknown");
}

QString TPreyDialogController::inventoryBalance() const
{
    return m_pPlayerData ? shared::formatNumberWithThousandsSeparators(m_pPlayerData->getInventoryBalance())
                         : qtTrId("dummy_unknown");
}

QString TPreyDialogController::totalBalance() const
{
    // The total is the only gold value given in short forms; bank and inventory gold are written
    // out with separators.
    return m_pPlayerData ? shared::formatNumberWithShortForms(m_pPlayerData->getTotalBalance()) : qtTrId("dummy_unknown");
}

QString TPreyDialogController::bonusRerolls() const
{
    return m_pPreyStorage ? shared::formatNumberWithThousandsSeparators(m_pPreyStorage->getBonusRerollAmount())
                          : qtTrId("dummy_unknown");
}

bool TPreyDialogController::bonusRerollsTooExpensive() const
{
    // Without a storage the amount is unknown rather than zero, so the flag stays false while the
    // text shows the placeholder.
    return m_pPreyStorage && m_pPreyStorage->getBonusRerollAmount() == 0;
}

QString TPreyDialogController::listRerollPrice() const
{
    return m_pPreyStorage ? shared::formatNumberWithShortForms(m_pPreyStorage->getListRerollPrice())
                          : qtTrId("dummy_unknown");
}

bool TPreyDialogController::listRerollTooExpensive() const
{
    // The comparison is strict: with a price of 1000, a total of 1000 still suffices and 999 does
    // not. Bank and inventory gold are not looked at separately, only the total.
    return m_pPreyStorage && m_pPlayerData && m_pPlayerData->getTotalBalance() < m_pPreyStorage->getListRerollPrice();
}

bool TPreyDialogController::clientSettingSmoothFiltering() const
{
    return m_pClientOptions && m_pClientOptions->getGraphicsOptions().m_Antialiasing;
}

void TPreyDialogController::handleGameAction(std::shared_ptr<input::IGameAction> pGameAction)
{
    // Null and every other action type are ignored, so this slot can be connected to a general
    // stream of actions.
    if (pGameAction && pGameAction->getType() == input::GameActionTypeShowPrey) {
        showDialog();
    }
}

void TPreyDialogController::showDialog()
{
    runDialogSlot("Opening the prey dialog", [this] {
        // The player data's state flag of the basic player data tells whether the player has
        // left the starting island.
        if (!m_pPlayerData || !m_pPlayerData->getPlayerStateFlag()) {
            m_pMainlandNotice->showMessage(qtTrId("prey_need_to_reach_main_caption"),
                                           qtTrId("prey_need_to_reach_main_text"), TMessageDialogController::okButtons());
            return;
        }
        // With incomplete data the dialog does not open at all; the player gets a line in the
        // status bar instead.
        if (!m_pPreyStorage || !m_pPreyStorage->isPreyDataComplete()) {
            Q_EMIT publishGameAction(input::createSetStatusLineGameAction(qtTrId("prey_information_not_available")));
            return;
        }
        // Publishing the requests does not wait for answers. The dialog opens with the values
        // already held and is refreshed through the change signals when new ones arrive.
        for (const qint32 resource : {BankGoldResource, InventoryGoldResource, PreyBonusRerollResource}) {
            Q_EMIT publishGameAction(std::make_shared<input::TGameActionRequestResourceBalance>(resource));
        }
        // The item has to exist before it can be displayed.
        createDialogItem();
        displayDialog();
    });
}

void TPreyDialogController::closeButtonClicked()
{
    // The dialog is closed before the signal goes out, so listeners find it already closed.
    closeDialog();
    Q_EMIT dialogClosed();
}

void TPreyDialogController::getMoreBonusRerollsClicked()
{
    Q_EMIT publishGameAction(std::make_shared<input::TGameActionOpenStoreWithServiceType>(BonusRerollStoreServiceType));
}

void TPreyDialogController::onRequestBonusReroll(prey::TPreyId PreyId)
{
    // The box's acceptClicked carries no slot, so the id is kept here until onConfirmBonusReroll
    // or onConfirmListReroll needs it. Both questions share this one field.
    m_PendingPreyId = PreyId;
    if (!m_pPreyStorage) {
        return;
    }
    const quint32 amount = m_pPreyStorage->getBonusRerollAmount();
    const QString caption = qtTrId("prey_confirm_bonus_reroll_caption");
    // With 0 rerolls the box offers only cancel, so no action can follow. With 1 the text warns
    // that it is the last, and with 5 the plural text gets the number 5.
    if (amount == 0) {
        m_pBonusRerollConfirmation->showMessage(caption, qtTrId("prey_confirm_bonus_reroll_not_possible"),
                                                TMessageDialogController::cancelButtons());
    } else if (amount == 1) {
        m_pBonusRerollConfirmation->showMessage(caption, qtTrId("prey_confirm_bonus_reroll_last"),
                                                TMessageDialogController::yesNoButtons());
    } else {
        m_pBonusRerollConfirmation->showMessage(caption, qtTrId("prey_confirm_bonus_reroll_plural").arg(amount),
                                                TMessageDialogController::yesNoButtons());
    }
}

void TPreyDialogController::onRequestListReroll(prey::TPreyId PreyId)
{
    m_PendingPreyId = PreyId;
    if (!m_pPreyStorage || !m_pPlayerData) {
        return;
    }
    const QString total = shared::formatNumberWithThousandsSeparators(m_pPlayerData->getTotalBalance());
    const QString price = shared::formatNumberWithThousandsSeparators(m_pPreyStorage->getListRerollPrice());
    const QString caption = qtTrId("prey_confirm_list_reroll_caption");
    // An id beyond the list gives no slot, and the question is then decided by price alone.
    const auto *pSlot = PreyId < m_PreyList.size() ? qobject_cast<TPreyRenderInfo *>(m_PreyList.at(PreyId)) : nullptr;
    // The free reroll is tested before the price, so a player with 0 gold can still accept it.
    if (pSlot && pSlot->hasFreeListReroll()) {
        m_pListRerollConfirmation->showMessage(caption, qtTrId("prey_confirm_list_reroll_free"),
                                               TMessageDialogController::yesNoButtons());
    } else if (listRerollTooExpensive()) {
        m_pListRerollConfirmation->showMessage(caption,
                                               qtTrId("prey_confirm_list_reroll_not_possible").arg(total, price),
                                               TMessageDialogController::cancelButtons());
    } else {
        m_pListRerollConfirmation->showMessage(caption, qtTrId("prey_confirm_list_reroll_normal").arg(price, total),
                                               TMessageDialogController::yesNoButtons());
    }
}

void TPreyDialogController::publishPreyAction(int Type)
{
    // Uses the slot remembered by the last reroll request, so it makes sense only as the answer to
    // a question.
    Q_EMIT publishGameAction(std::make_shared<input::TGameActionPreySystem>(Type, m_PendingPreyId));
}

void TPreyDialogController::onConfirmBonusReroll()
{
    // Reached only through the accept button; the amount is not checked again here.
    publishPreyAction(input::GameActionTypePreyBonusReroll);
}

void TPreyDialogController::onConfirmListReroll()
{
    publishPreyAction(input::GameActionTypePreyListReroll);
}

void TPreyDialogController::onRequestShowMessageDialog(QString Message)
{
    // The message is shown as received, under a general caption.
    m_pServerInformation->showMessage(qtTrId("info"), Message, TMessageDialogController::okButtons());
}

} // namespace velmo::gamewindow
