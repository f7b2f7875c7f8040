/*
 * Runs the dialog in which the player picks a slot of an item, picks an imbuement for it and
 * confirms imbuing or clearing. A server refresh fills the session's storage, whose signal makes
 * the controller copy the selected slot and choice, rebuild the objects that the view reads and
 * emit imbuingQmlDataChanged. Requests from the view change the selection and rebuild in the same
 * way, or open a confirmation box whose accept signal sends the message through the session's
 * protocol handler. The methods that rebuild state rely on their callers to have checked session
 * and storage.
 */
#include "TImbuingDialogController.h"
#include <algorithm>
#include <QQuickItem>
#include "appearances/TAppearanceInstance.h"
#include "appearances/TAppearanceInstanceFactory.h"
#include "appearances/TObjectAppearanceInstance.h"
#include "config/TClientOptions.h"
#include "game/IGameSession.h"
#include "game/TPlayerData.h"
#include "game/TPremiumTimeStorage.h"
#include "gamewindow/base/DialogSlotGuard.h"
#include "shared/NumberTexts.h"
#include "appearances/TAppearanceInstanceSpriteInfoWrapper.h"
#include "gamewindow/base/TMessageDialogController.h"
#include "imbuing/TImbuingProtocolMessageHandler.h"
#include "imbuing/TImbuingStorage.h"
#include "imbuing/imbuingdialog/TQmlAstralSource.h"
#include "imbuing/imbuingdialog/TQmlExistingImbuement.h"
#include "imbuing/imbuingdialog/TQmlImbuementData.h"
#include "imbuing/imbuingdialog/TQmlImbuementSlots.h"
#include "input/actions/TGameActionOpenStoreWithServiceType.h"
#include "velmoshared/DisplayTexts.h"
#include "velmoshared/resourceshelper/ImageSources.h"

namespace velmo::gamewindow {
namespace {

namespace proto = protobuf::protocol;

// The view gets this many slots whatever the item has; those beyond the item's own are shown as
// locked.
constexpr int ImbuementSlotCount = 3;
constexpr int AstralSourceCellCount = 3;
// The store's service type that lists the premium offers.
constexpr qint32 PremiumStoreServiceType = 2;

// Without a factory the result is null, which wrapSprite and updateWithTimestamp both accept.
std::shared_ptr<appearances::TAppearanceInstance>
createInstance(const std::shared_ptr<appearances::TAppearanceInstanceFactory> &pFactory, quint16 TypeID)
{
    return pFactory ? pFactory->createObjectInstance(TypeID, {0, 0, 0}, 0) : nullptr;
}

// Wraps the sprite the instance shows at this moment; a later animation step needs a new look at
// the instance, which updateWithTimestamp takes.
std::shared_ptr<appearances::TAppearanceInstanceSpriteInfoWrapper>
wrapSprite(const std::shared_ptr<appearances::TAppearanceInstance> &pInstance)
{
    return pInstance ? std::make_shared<appearances::TAppearanceInstanceSpriteInfoWrapper>(pInstance->getCurrentSpriteInfo())
                     : nullptr;
}

} // namespace

TImbuingDialogController::TImbuingDialogController(
    std::shared_ptr<config::TClientOptions> pClientOptions,
    std::shared_ptr<appearances::TAppearanceInstanceFactory> pAppearanceInstanceFactory, QQmlEngine *engine,
    QQuickItem *parentItem, QObject *parent)
    : TDialogControllerBase(engine, parentItem, parent), m_pClientOptions(std::move(pClientOptions)),
      m_pAppearanceInstanceFactory(std::move(pAppearanceInstanceFactory)), m_pResultDialog(makeMessageDialog()),
      m_pImbueConfirmation(makeMessageDialog()), m_pClearConfirmation(makeMessageDialog())
{
    // As sub-dialogs the boxes close together with the dialog, so no confirmation is left open for
    // a slot that is no longer shown.
    for (const auto &pBox : {m_pResultDialog, m_pImbueConfirmation, m_pClearConfirmation}) {
        addSubDialog(pBox.get());
    }
    qRegisterMetaType<std::shared_ptr<appearances::TAppearanceInstanceSpriteInfoWrapper>>(
        "std::shared_ptr<velmo::appearances::TAppearanceInstanceSpriteInfoWrapper>");
    connect(m_pImbueConfirmation.get(), &TMessageDialogController::acceptClicked, this,
            &TImbuingDialogController::onImbueSlotConfirmed);
    connect(m_pClearConfirmation.get(), &TMessageDialogController::acceptClicked, this,
            &TImbuingDialogController::onClearSlotConfirmed);
    // Each data change may have replaced the item's sprite in updateSlots, so it also announces
    // the item's appearance. Animation steps emit only the appearance signal and leave the other
    // bindings alone.
    connect(this, &TImbuingDialogController::imbuingQmlDataChanged, this,
            &TImbuingDialogController::imbuedItemAppearanceChanged);
}

TImbuingDialogController::~TImbuingDialogController() = default;

std::shared_ptr<TMessageDialogController> TImbuingDialogController::makeMessageDialog()
{
    auto pDialog = std::make_shared<TMessageDialogController>(m_pQmlEngine, m_pParentItem);
    pDialog->m_CloseOnButtonClicked = true;
    return pDialog;
}

void TImbuingDialogController::createDialogItem()
{
    createDialogItemFromUrl(QUrl(QStringLiteral("qrc:/qml/ImbuingDialog.qml")));
}

// The old session is closed down first, while m_pGameSession and m_SessionConnected still describe
// it, so that a live one is told that its dialog closed. Only then are its connections cut and the
// new session put in its place.
void TImbuingDialogController::connectToGameSession(std::shared_ptr<game::IGameSession> pSession)
{
    closeDialog();
    m_SessionConnections.disconnectAll();
    m_pGameSession = std::move(pSession);
    // A new session counts as offline until it emits connected, so it has to be handed over before
    // it connects.
    m_SessionConnected = false;
    if (!m_pGameSession) {
        // The balances are read through the session, so the view must read them again even when
        // there is none; it then shows the unknown text.
        Q_EMIT goldBalanceChanged();
        return;
    }
    // Heard directly: the client hands the next session over only after the end has been told,
    // and the dialog closed then must not greet a session that has gone.
    const game::IGameSession *pCurrent = m_pGameSession.get();
    m_SessionConnections.addConnection(
        connect(pCurrent, &game::IGameSession::connected, this, [this] { m_SessionConnected = true; }));
    m_SessionConnections.addConnection(
        connect(pCurrent, &game::IGameSession::disconnected, this, [this] { m_SessionConnected = false; }));
    m_SessionConnections.addConnection(
        connect(pCurrent, &game::IGameSession::connectionError, this, [this] { m_SessionConnected = false; }));
    if (const auto pHandler = m_pGameSession->getImbuingProtocolMessageHandler()) {
        using Handler = imbuing::TImbuingProtocolMessageHandler;
        m_SessionConnections.addConnection(connect(pHandler.get(), &Handler::requestShowOrRefreshImbuingDialog, this,
                                                   &TImbuingDialogController::showDialog));
        m_SessionConnections.addConnection(connect(pHandler.get(), &Handler::requestCloseImbuingDialog, this,
                                                   &TImbuingDialogController::closeDialog));
        m_SessionConnections.addConnection(connect(pHandler.get(), &Handler::requestShowResultDialog, this,
                                                   &TImbuingDialogController::onDisplayResultMessage));
    }
    if (const auto pStorage = m_pGameSession->getImbuingStorage()) {
        m_SessionConnections.addConnection(connect(pStorage.get(), &imbuing::TImbuingStorage::imbuingDataChanged, this,
                                                   &TImbuingDialogController::onImbuingStorageDataChanged));
    }
    if (const auto pPlayerData = m_pGameSession->getPlayerData()) {
        m_SessionConnections.addConnection(connect(pPlayerData.get(), &game::TPlayerData::playerDataChanged, this,
                                                   &TImbuingDialogController::goldBalanceChanged));
    }
    Q_EMIT goldBalanceChanged();
}

void TImbuingDialogController::setPremiumTimeStorage(std::shared_ptr<game::TPremiumTimeStorage> pPremiumTimeStorage)
{
    // Without this the replaced storage could go on triggering premiumStatusChanged for as long as
    // it lives.
    disconnect(m_PremiumConnection);
    m_pPremiumTimeStorage = std::move(pPremiumTimeStorage);
    if (m_pPremiumTimeStorage) {
        m_PremiumConnection = connect(m_pPremiumTimeStorage.get(), &game::TPremiumTimeStorage::premiumTimeChanged, this,
                                      &TImbuingDialogController::premiumStatusChanged);
    }
    // Emitted for a null storage too, because isPremium is false from then on.
    Q_EMIT premiumStatusChanged();
}

// Opens the dialog or refreshes an open one. The item has to exist before the data is applied,
// since updateComboBoxesOnView calls into it and does nothing without it.
void TImbuingDialogController::showDialog()
{
    runDialogSlot("Opening the imbuing dialog", [this] {
        if (!m_pDialogItem) {
            createDialogItem();
            displayDialog();
        }
        onImbuingStorageDataChanged();
    });
}

// The central refresh. On a server message it runs twice: first from the storage's signal, perhaps
// with no dialog item yet, and then from showDialog, when the combo boxes can be reached.
void TImbuingDialogController::onImbuingStorageDataChanged()
{
    const auto pStorage = m_pGameSession ? m_pGameSession->getImbuingStorage() : nullptr;
    if (!pStorage) {
        return;
    }
    // Must come before the slot is looked up, because it brings m_SelectedSlot back into range and
    // rebuilds the slot objects.
    updateSlots();
    const std::vector<imbuing::TImbuementSlotInfo> &slots = pStorage->getSlots();
    // The bound still matters after updateSlots: with no slots at all the selection is 0 and 0 < 0
    // fails, which leads to the general choices.
    if (m_SelectedSlot < slots.size() && !slots[m_SelectedSlot].m_IsEmpty) {
        showSlotImbuement(slots[m_SelectedSlot]);
    } else {
        showImbuementChoices();
    }
    Q_EMIT imbuingQmlDataChanged();
}

// Gives 0 without a session or storage, so that the comparison with m_SelectedSlot in the
// confirmation slots then refuses to send.
std::size_t TImbuingDialogController::storageSlotCount() const
{
    const auto pStorage = m_pGameSession ? m_pGameSession->getImbuingStorage() : nullptr;
    return pStorage ? pStorage->getSlots().size() : 0;
}

// Needs a session with a storage; onImbuingStorageDataChanged has checked both.
void TImbuingDialogController::updateSlots()
{
    const auto pStorage = m_pGameSession->getImbuingStorage();
    const std::vector<imbuing::TImbuementSlotInfo> &slots = pStorage->getSlots();
    // The new item may have fewer slots than the last: with slot 2 selected and only one slot
    // sent, the selection returns to 0.
    if (m_SelectedSlot >= slots.size()) {
        m_SelectedSlot = 0;
    }
    m_pImbuedItemInstance = createInstance(m_pAppearanceInstanceFactory, pStorage->getItemTypeID());
    m_pImbuedItemSprite = wrapSprite(m_pImbuedItemInstance);
    // The objects are created once per opening and afterwards changed in place, so the pointers
    // that the view holds stay valid across refreshes until closeDialog gives them up.
    while (m_ImbuementSlots.size() < ImbuementSlotCount) {
        m_ImbuementSlots.append(new imbuing::TQmlImbuementSlots(this));
    }
    for (int i = 0; i < m_ImbuementSlots.size(); ++i) {
        auto *pSlot = static_cast<imbuing::TQmlImbuementSlots *>(m_ImbuementSlots[i]);
        const auto index = static_cast<std::size_t>(i);
        pSlot->setSlotId(static_cast<uint>(i));
        pSlot->setActiveInUi(index == m_SelectedSlot);
        pSlot->setAvailableForImbuement(index < slots.size());
        // For an item with two slots, 0 and 1 show their icon or the empty picture and 2 shows the
        // lock. The bound must be tested first, since the next branch reads slots[index].
        if (index >= slots.size()) {
            pSlot->setImageSource(QStringLiteral("/images/imbuing/imbuing-slot-locked.png"));
        } else if (slots[index].m_IsEmpty) {
            pSlot->setImageSource(QStringLiteral("/images/imbuing/imbuing-slot-empty.png"));
        } else {
            pSlot->setImageSource(
                shared::imageSourceForImbuementIcon(static_cast<int>(slots[index].m_Imbuement.m_IconID)));
        }
    }
}

// Fills the lists for a slot without an imbuement and keeps the player's choice if it is still on
// offer. Needs a session with a storage.
void TImbuingDialogController::showImbuementChoices()
{
    const auto pStorage = m_pGameSession->getImbuingStorage();
    m_ImbuementCategories.clear();
    for (const QString &category : pStorage->imbuementCategories()) {
        m_ImbuementCategories.append(category);
    }
    // The list must not stay empty, because front() is called on it below.
    if (m_ImbuementCategories.isEmpty()) {
        m_ImbuementCategories.append(shared::texts::EmptyChoice);
    }
    // A null m_pExistingSlot stands for a free slot: rebuildDataObjects then makes no object for
    // it and both clearing methods return early.
    m_pExistingSlot.reset();
    // The current choice is a copy from an earlier snapshot, so only its id is used to find it
    // again. Taking over the whole entry below brings in a changed price or success rate.
    const imbuing::TImbuementInfo *pStillOffered =
        m_pCurrentImbuement ? pStorage->findImbuement(m_pCurrentImbuement->m_ImbuementID) : nullptr;
    if (pStillOffered) {
        *m_pCurrentImbuement = *pStillOffered;
        m_ImbuementsOfCategory = pStorage->imbuementsOfCategory(m_pCurrentImbuement->m_Category);
    } else {
        m_pCurrentImbuement.reset();
        m_ImbuementsOfCategory = pStorage->imbuementsOfCategory(m_ImbuementCategories.front());
        // The storage's categories come from its imbuements, so a listed category has at least one
        // entry; the list is empty when nothing is on offer and only the empty choice was added.
        if (m_ImbuementsOfCategory.empty()) {
            // Listed under the empty choice, as what it stands for.
            imbuing::TImbuementInfo placeholder;
            placeholder.m_Name = shared::texts::EmptyChoice;
            placeholder.m_Category = shared::texts::EmptyChoice;
            placeholder.m_Description = qtTrId("imbuing_nothing_available");
            m_ImbuementsOfCategory.push_back(placeholder);
        }
        m_pCurrentImbuement = std::make_unique<imbuing::TImbuementInfo>(m_ImbuementsOfCategory.front());
    }
    updateComboBoxesOnView();
    rebuildDataObjects();
}

// An occupied slot offers no choice, so both lists shrink to the imbuement it holds. Everything is
// copied, because Slot refers into the storage and the next refresh replaces what lies there.
void TImbuingDialogController::showSlotImbuement(const imbuing::TImbuementSlotInfo &Slot)
{
    m_pCurrentImbuement = std::make_unique<imbuing::TImbuementInfo>(Slot.m_Imbuement);
    m_pExistingSlot = std::make_unique<imbuing::TImbuementSlotInfo>(Slot);
    m_ImbuementCategories = QStringList{Slot.m_Imbuement.m_Category};
    m_ImbuementsOfCategory = {Slot.m_Imbuement};
    updateComboBoxesOnView();
    rebuildDataObjects();
}

void TImbuingDialogController::updateComboBoxesOnView()
{
    if (!m_pDialogItem || !m_pCurrentImbuement) {
        return;
    }
    // indexOf gives -1 for a category that is not listed, the same value that the imbuement index
    // below takes when nothing is found.
    const int categoryIndex = m_ImbuementCategories.indexOf(m_pCurrentImbuement->m_Category);
    const quint32 currentID = m_pCurrentImbuement->m_ImbuementID;
    const auto it = std::find_if(m_ImbuementsOfCategory.begin(), m_ImbuementsOfCategory.end(),
                                 [currentID](const imbuing::TImbuementInfo &info) { return info.m_ImbuementID == currentID; });
    const int imbuementIndex =
        it == m_ImbuementsOfCategory.end() ? -1 : static_cast<int>(std::distance(m_ImbuementsOfCategory.begin(), it));
    QMetaObject::invokeMethod(m_pDialogItem, "updateImbuementComboBoxes", Q_ARG(QVariant, QVariant(categoryIndex)),
                              Q_ARG(QVariant, QVariant(imbuementIndex)));
}

// Deletion is deferred because the view may still be bound to these objects until
// imbuingQmlDataChanged makes it fetch the new ones. Clearing the pointers at once keeps the
// getters and updateWithTimestamp off the old objects.
void TImbuingDialogController::deleteDataObjectsLater()
{
    if (m_pCurrentImbuementData) {
        m_pCurrentImbuementData->deleteLater();
        m_pCurrentImbuementData = nullptr;
    }
    if (m_pExistingImbuement) {
        m_pExistingImbuement->deleteLater();
        m_pExistingImbuement = nullptr;
    }
}

// Replaces the view's objects instead of changing them, so callers have to emit
// imbuingQmlDataChanged afterwards. Needs a session with a storage.
void TImbuingDialogController::rebuildDataObjects()
{
    deleteDataObjectsLater();
    const auto pStorage = m_pGameSession->getImbuingStorage();
    if (m_pCurrentImbuement) {
        bool enough = false;
        const std::vector<imbuing::TAstralSourceAmount> owned =
            pStorage->astralSourcesForImbuement(m_pCurrentImbuement->m_ImbuementID, enough);
        const std::vector<imbuing::TAstralSourceAmount> &required = m_pCurrentImbuement->m_RequiredAstralSources;
        QList<QObject *> sources;
        // The view gets exactly three cells: an imbuement with two sources leaves the third blank,
        // and a fourth source would not be shown although the flag from the storage takes it into
        // account.
        for (std::size_t i = 0; i < AstralSourceCellCount; ++i) {
            if (i >= required.size()) {
                sources.append(new imbuing::TQmlAstralSource(QString(), nullptr, 0, 0));
                continue;
            }
            const imbuing::TAstralSourceAmount &need = required[i];
            const auto have = std::find_if(owned.begin(), owned.end(), [&need](const imbuing::TAstralSourceAmount &amount) {
                return amount.m_TypeID == need.m_TypeID;
            });
            // A source missing from the owned list counts as 0, so a need of 25 is shown with 0
            // held.
            sources.append(new imbuing::TQmlAstralSource(need.m_Name,
                                                         createInstance(m_pAppearanceInstanceFactory, need.m_TypeID),
                                                         need.m_Count, have == owned.end() ? 0 : have->m_Count));
        }
        m_pCurrentImbuementData = new imbuing::TQmlImbuementData(*m_pCurrentImbuement, sources, enough, this);
    }
    if (m_pExistingSlot) {
        m_pExistingImbuement = new imbuing::TQmlExistingImbuement(*m_pExistingSlot, this);
    }
}

void TImbuingDialogController::requestSelectImbuementSlot(uint Slot)
{
    runDialogSlot("Selecting an imbuement slot", [this, Slot] {
        // The upper bound here is the number of slots shown; updateSlots then limits the selection
        // to the slots the item has.
        if (Slot == m_SelectedSlot || Slot >= static_cast<uint>(m_ImbuementSlots.size())) {
            return;
        }
        m_SelectedSlot = static_cast<quint8>(Slot);
        // Forgets the choice made for the previous slot, so that a free slot starts with the first
        // imbuement of the first category.
        m_pCurrentImbuement.reset();
        onImbuingStorageDataChanged();
        if (m_pDialogItem) {
            QMetaObject::invokeMethod(m_pDialogItem, "imbuementSlotSelectionChanged");
        }
    });
}

void TImbuingDialogController::requestSelectImbuementCategory(int CategoryIndex)
{
    runDialogSlot("Selecting an imbuement category", [this, CategoryIndex] {
        const auto pStorage = m_pGameSession ? m_pGameSession->getImbuingStorage() : nullptr;
        if (!pStorage) {
            return;
        }
        QString category;
        if (CategoryIndex >= 0 && CategoryIndex < m_ImbuementCategories.size()) {
            // An index outside the list, such as -1 for no selection, falls back to the first
            // category in sorted order.
            category = m_ImbuementCategories.at(CategoryIndex);
        } else if (const std::vector<QString> categories = pStorage->imbuementCategories(); !categories.empty()) {
            category = categories.front();
        }
        std::vector<imbuing::TImbuementInfo> imbuements = pStorage->imbuementsOfCategory(category);
        // The empty choice matches no stored imbuement, and then the current one stays as it is.
        if (!imbuements.empty()) {
            m_pCurrentImbuement = std::make_unique<imbuing::TImbuementInfo>(imbuements.front());
            m_ImbuementsOfCategory = std::move(imbuements);
        }
        // Finds the imbuement just chosen by its id and derives both lists from it, so the
        // category shown follows from the choice.
        showImbuementChoices();
        Q_EMIT imbuingQmlDataChanged();
    });
}

void TImbuingDialogController::requestSelectImbuement(int ImbuementIndex)
{
    runDialogSlot("Selecting an imbuement", [this, ImbuementIndex] {
        if (!m_pGameSession || ImbuementIndex < 0 ||
            static_cast<std::size_t>(ImbuementIndex) >= m_ImbuementsOfCategory.size()) {
            return;
        }
        const imbuing::TImbuementInfo &chosen = m_ImbuementsOfCategory[static_cast<std::size_t>(ImbuementIndex)];
        // Picking the current imbuement again ends here and causes no rebuild.
        if (m_pCurrentImbuement && chosen.m_ImbuementID == m_pCurrentImbuement->m_ImbuementID) {
            return;
        }
        // The copy has to be made before the next call: chosen refers into m_ImbuementsOfCategory,
        // which showImbuementChoices assigns anew.
        m_pCurrentImbuement = std::make_unique<imbuing::TImbuementInfo>(chosen);
        showImbuementChoices();
        Q_EMIT imbuingQmlDataChanged();
    });
}

void TImbuingDialogController::requestImbue(bool UseProtectionCharm)
{
    runDialogSlot("Asking to imbue", [this, UseProtectionCharm] {
        if (!m_pCurrentImbuement) {
            return;
        }
        // Kept in a member because the accept signal doesn't carry it; onImbueSlotConfirmed reads
        // it from there.
        m_UseProtectionCharm = UseProtectionCharm;
        // The sum of two 32-bit prices may not fit into 32 bits: 4,000,000,000 + 1,000,000,000
        // would overflow.
        quint64 cost = m_pCurrentImbuement->m_GoldCost;
        int chance = 100;
        // With a price of 15,000 and a charm at 10,000 the question names 25,000 gold and 100
        // percent; without the charm it names 15,000 gold and the imbuement's own rate.
        if (UseProtectionCharm) {
            cost += m_pCurrentImbuement->m_ProtectionGoldCost;
        } else {
            // The rate came from a whole percentage; rounding keeps it, where cutting would turn
            // 0.29 x 100 = 28.999... into 28.
            chance = qRound(m_pCurrentImbuement->m_SuccessRate * 100.0);
        }
        m_pImbueConfirmation->showMessage(qtTrId("imbuing_confirm_imbuing_title"),
                                          qtTrId("imbuing_confirm_imbuing_text")
                                              .arg(m_pCurrentImbuement->m_Name)
                                              .arg(chance)
                                              .arg(shared::formatNumberWithThousandsSeparators(cost)),
                                          TMessageDialogController::yesNoButtons());
    });
}

void TImbuingDialogController::onImbueSlotConfirmed()
{
    // Checked again because the session, the choice or the number of slots may have changed while
    // the box was open.
    if (!m_pGameSession || !m_pCurrentImbuement || m_SelectedSlot >= storageSlotCount()) {
        return;
    }
    if (const auto pHandler = m_pGameSession->getImbuingProtocolMessageHandler()) {
        pHandler->applyImbuement(m_SelectedSlot, m_pCurrentImbuement->m_ImbuementID, m_UseProtectionCharm);
    }
}

void TImbuingDialogController::requestClearImbuement()
{
    runDialogSlot("Asking to clear an imbuement", [this] {
        // m_pExistingSlot is set only while an occupied slot is shown, so a free slot raises no
        // question.
        if (!m_pExistingSlot || !m_pCurrentImbuement) {
            return;
        }
        m_pClearConfirmation->showMessage(qtTrId("imbuing_confirm_clearing_title"),
                                          qtTrId("imbuing_confirm_clearing_text")
                                              .arg(shared::formatNumberWithThousandsSeparators(m_pExistingSlot->m_ClearingGoldCost))
                                              .arg(m_pCurrentImbuement->m_Name),
                                          TMessageDialogController::yesNoButtons());
    });
}

// Builds its message here and emits it through the handler's signal, while imbuing goes through
// the handler's applyImbuement. The slot number is the position in the storage's list.
void TImbuingDialogController::onClearSlotConfirmed()
{
    if (!m_pGameSession || !m_pExistingSlot || m_SelectedSlot >= storageSlotCount()) {
        return;
    }
    if (const auto pHandler = m_pGameSession->getImbuingProtocolMessageHandler()) {
        proto::GameclientMessageApplyClearingCharm message;
        message.set_slot(m_SelectedSlot);
        Q_EMIT pHandler->sendApplyClearingCharm(message);
    }
}

// Uses only the result box, so a result can be shown without a dialog item, a session or stored
// data.
void TImbuingDialogController::onDisplayResultMessage(QString ResultMessage)
{
    runDialogSlot("Showing an imbuing result", [this, &ResultMessage] {
        m_pResultDialog->showMessage(qtTrId("info"), ResultMessage, TMessageDialogController::okButtons());
    });
}

void TImbuingDialogController::requestOpenStoreWithPremiumCategory()
{
    Q_EMIT publishGameAction(std::make_shared<input::TGameActionOpenStoreWithServiceType>(PremiumStoreServiceType));
}

void TImbuingDialogController::requestClose()
{
    runDialogSlot("Closing the imbuing dialog", [this] { closeDialog(); });
}

// Order matters throughout: the view is warned, the members are emptied, the view is told to read
// them again, and only then are the objects given up for deletion. It also runs when no dialog
// item exists, as when a session is replaced.
void TImbuingDialogController::closeDialog()
{
    if (m_pDialogItem) {
        QMetaObject::invokeMethod(m_pDialogItem, "aboutToBeClosed");
    }
    // The view lets go of the objects before they go.
    const QList<QObject *> slotObjects = std::exchange(m_ImbuementSlots, {});
    QObject *pData = std::exchange(m_pCurrentImbuementData, nullptr);
    QObject *pExisting = std::exchange(m_pExistingImbuement, nullptr);
    // The getters now return null and an empty slot list, so bindings that follow this signal drop
    // their pointers first.
    Q_EMIT imbuingQmlDataChanged();
    for (QObject *pObject : slotObjects) {
        pObject->deleteLater();
    }
    for (QObject *pObject : {pData, pExisting}) {
        if (pObject) {
            pObject->deleteLater();
        }
    }
    TDialogControllerBase::closeDialog(); // and its boxes
    // The server is told whoever asked for the close, but only while the session is connected.
    // m_pGameSession alone doesn't show that, since it stays set after a disconnect.
    if (m_pGameSession && m_SessionConnected) {
        if (const auto pHandler = m_pGameSession->getImbuingProtocolMessageHandler()) {
            Q_EMIT pHandler->sendCloseImbuingDialog(proto::GameclientMessageCloseImbuingDialog());
        }
    }
    // The next opening starts at the first slot with no earlier choice; updateSlots creates the
    // slot objects again.
    m_SelectedSlot = 0;
    m_pImbuedItemInstance.reset();
    m_pImbuedItemSprite.reset();
    m_pCurrentImbuement.reset();
    m_pExistingSlot.reset();
    m_ImbuementsOfCategory.clear();
}

// Moves the animated pictures on to the given time: those of the required sources and that of the
// imbued item.
void TImbuingDialogController::updateWithTimestamp(qint64 Timestamp)
{
    if (m_pCurrentImbuementData) {
        for (QObject *pSource : m_pCurrentImbuementData->getAstralSources()) {
            // The cast relies on rebuildDataObjects, which puts nothing but TQmlAstralSource
            // objects into this list.
            static_cast<imbuing::TQmlAstralSource *>(pSource)->updateWithTimestamp(Timestamp);
        }
    }
    // The signal goes out only when advanceDisplaySprite reports true, which spares the view an
    // update on the other calls.
    if (m_pImbuedItemInstance && advanceDisplaySprite(*m_pImbuedItemInstance, Timestamp, m_pImbuedItemSprite)) {
        Q_EMIT imbuedItemAppearanceChanged();
    }
}

QVariant TImbuingDialogController::getImbuedItemAppearanceInstance() const
{
    // Before any data and after closing, the variant holds a null pointer.
    return QVariant::fromValue(m_pImbuedItemSprite);
}

// The names stand in the order of m_ImbuementsOfCategory, because the view passes the chosen
// position back to requestSelectImbuement, which uses it as an index into that vector.
QStringList TImbuingDialogController::getImbuementNamesForCategory() const
{
    QStringList names;
    for (const imbuing::TImbuementInfo &info : m_ImbuementsOfCategory) {
        names.append(info.m_PremiumOnly ? info.m_Name + qtTrId("imbuing_premium_mark") : info.m_Name);
    }
    return names;
}

QObject *TImbuingDialogController::getCurrentImbuementData() const
{
    return m_pCurrentImbuementData;
}

QObject *TImbuingDialogController::getExistingImbuement() const
{
    return m_pExistingImbuement;
}

// Without player data the text says that the balance is unknown, so it can be told apart from a
// balance of zero.
QString TImbuingDialogController::getBankGoldBalanceString() const
{
    const auto pPlayerData = m_pGameSession ? m_pGameSession->getPlayerData() : nullptr;
    return pPlayerData ? shared::formatNumberWithThousandsSeparators(pPlayerData->getBankBalance()) : qtTrId("dummy_unknown");
}

QString TImbuingDialogController::getInventoryGoldBalanceString() const
{
    const auto pPlayerData = m_pGameSession ? m_pGameSession->getPlayerData() : nullptr;
    return pPlayerData ? shared::formatNumberWithThousandsSeparators(pPlayerData->getInventoryBalance())
                       : qtTrId("dummy_unknown");
}

qulonglong TImbuingDialogController::getTotalGoldBalance() const
{
    const auto pPlayerData = m_pGameSession ? m_pGameSession->getPlayerData() : nullptr;
    // A plain number has no unknown state, so missing player data reads as 0 here, unlike in the
    // text versions.
    return pPlayerData ? pPlayerData->getTotalBalance() : 0;
}

QString TImbuingDialogController::getTotalGoldBalanceString() const
{
    const auto pPlayerData = m_pGameSession ? m_pGameSession->getPlayerData() : nullptr;
    // Uses the short number form, while the bank and inventory texts write the number out with
    // separators.
    return pPlayerData ? shared::formatNumberWithShortForms(pPlayerData->getTotalBalance()) : qtTrId("dummy_unknown");
}

bool TImbuingDialogController::isPremium() const
{
    // Without a storage the player counts as not premium.
    return m_pPremiumTimeStorage && m_pPremiumTimeStorage->isPremium();
}

bool TImbuingDialogController::getClientSettingSmoothFiltering() const
{
    return m_pClientOptions && m_pClientOptions->getGraphicsOptions().m_Antialiasing;
}

} // namespace velmo::gamewindow
