/*
 * Lets the player page through the outfits and mounts of a server offer, preview them animated and
 * publish the choice. An offer arrives through the session's signal in showDialog, which stores
 * it, fills the QML wrapper, builds both previews and only then creates the view. Edits flow back
 * from the wrapper's change signals or the paging slots into the stored offer, from which the
 * previews are rebuilt. The two current indexes must stay valid positions in the offer's lists,
 * since OK reads the ids to send through them. updateWithTimestamp advances the previews each
 * frame and supplies the start time of new ones.
 */
#include "TSelectOutfitDialogController.h"
#include <algorithm>
#include <QDebug>
#include <QQmlEngine>
#include <QQuickItem>
#include "appearances/TAppearanceInstanceFactory.h"
#include "appearances/TOutfitAppearanceInstance.h"
#include "appearances/TOutfitColorsAndAddons.h"
#include "config/TClientOptions.h"
#include "game/IGameSession.h"
#include "game/TPlayerProtocolMessageHandler.h"
#include "game/TSelectOutfitDialogData.h"
#include "input/actions/TGameActionSetPlayerOutfit.h"
#include "shared/ColorHelpers.h"
#include "store/TStoreProtocolMessageHandler.h"
#include "gamewindow/base/DialogSlotGuard.h"
#include "gamewindow/dialogs/TOutfitDialogDataQmlWrapper.h"

namespace velmo::gamewindow {
namespace {

/// The previews face the player.
constexpr quint8 PreviewDirection = 2;
// The store's services of outfits and of mounts.
constexpr int StoreServiceOutfits = 3;
constexpr int StoreServiceMounts = 4;

/// The offered addons that the outfit's pictures can show: n addon patterns carry the outfit
/// itself and n - 1 addons.
quint8 addonsTheOutfitCanShow(const appearances::TAppearanceInstanceFactory *pFactory, quint16 OutfitId,
                              quint8 Offered)
{
    // Stays 0 without a factory, without a type for the id or after an exception, so all three
    // cases end in the "no addons" return below.
    quint32 patterns = 0;
    if (pFactory) {
        try {
            if (const auto *pType = pFactory->getAppearanceType(appearances::EAppearanceCategory::Outfit, OutfitId)) {
                patterns = pType->spritesInfo(appearances::EFrameGroup::OutfitIdle).patternHeight();
            }
        } catch (const std::exception &) {
            // An outfit without standing pictures shows no addon.
        }
    }
    // One pattern is the bare outfit. Returning here also keeps the unsigned patterns - 1 below
    // from wrapping around when patterns is 0.
    if (patterns <= 1) {
        return 0;
    }
    // Addon n is bit n - 1, so the mask has one low bit for each addon that has pictures. With 3
    // patterns it is (1 << 2) - 1 = 3, and an offer of 7 is cut to 3. The limit of 8 keeps the
    // mask at 255 at most, which still fits a quint8.
    return Offered & static_cast<quint8>((1u << std::min<quint32>(patterns - 1, 8)) - 1);
}

// Moves an index around a circular list. The remainder of a negative number is negative in C++,
// hence the added count: from 0 a step of -1 in a list of 5 gives -1, then 4, the last entry; from
// 4 a step of 1 gives 5 % 5 = 0. An empty list yields 0 instead of dividing by zero.
int wrappedIndex(int Index, int Step, std::size_t Count)
{
    const int count = static_cast<int>(Count);
    return count == 0 ? 0 : ((Index + Step) % count + count) % count;
}

// Pulls an index into the list: 7 in a list of 3 becomes 2. The empty list is handled apart
// because std::clamp is undefined when its upper bound, here -1, lies below the lower one.
int clampedIndex(int Index, std::size_t Count)
{
    return Count == 0 ? 0 : std::clamp(Index, 0, static_cast<int>(Count) - 1);
}

} // namespace

// The wrapper is created once and lives as long as the controller, so these connections are made
// once and serve every offer and every view.
TSelectOutfitDialogController::TSelectOutfitDialogController(
    std::shared_ptr<appearances::TAppearanceInstanceFactory> pAppearanceFactory,
    std::shared_ptr<config::TClientOptions> pClientOptions, QQmlEngine *engine, QQuickItem *parentItem,
    QObject *parent)
    : TDialogControllerBase(engine, parentItem, parent), m_pAppearanceFactory(std::move(pAppearanceFactory)),
      m_pClientOptions(std::move(pClientOptions)), m_pDialogDataWrapper(std::make_shared<TOutfitDialogDataQmlWrapper>())
{
    // The shared pointer owns the wrapper. Without this mark the QML engine could take ownership
    // of the parentless object once the view gets it, and delete it a second time.
    QQmlEngine::setObjectOwnership(m_pDialogDataWrapper.get(), QQmlEngine::CppOwnership);
    TOutfitDialogDataQmlWrapper *pWrapper = m_pDialogDataWrapper.get();
    connect(pWrapper, &TOutfitDialogDataQmlWrapper::addonsCheckedChanged, this,
            &TSelectOutfitDialogController::onAddonsChecked);
    // Each colour the view writes goes into the outfit to send and into the preview.
    const auto takeColor = [this](quint8 game::TSelectOutfitDialogData::*Field, int (TOutfitDialogDataQmlWrapper::*Get)() const) {
        // Field and Get are captured by value because the returned slot runs long after
        // takeColor's own parameters are gone.
        return [this, Field, Get] {
            runDialogSlot("Taking the outfit colour", [&] {
                // The wrapper can change before the first offer has arrived; there is nothing to
                // write to then.
                if (m_pDialogData) {
                    (*m_pDialogData).*Field = static_cast<quint8>((m_pDialogDataWrapper.get()->*Get)());
                    rebuildOutfitPreview();
                }
            });
        };
    };
    using Data = game::TSelectOutfitDialogData;
    using Wrapper = TOutfitDialogDataQmlWrapper;
    connect(pWrapper, &Wrapper::headColorIndexChanged, this, takeColor(&Data::m_Head, &Wrapper::getHeadColorIndex));
    connect(pWrapper, &Wrapper::torsoColorIndexChanged, this, takeColor(&Data::m_Torso, &Wrapper::getTorsoColorIndex));
    connect(pWrapper, &Wrapper::legsColorIndexChanged, this, takeColor(&Data::m_Legs, &Wrapper::getLegsColorIndex));
    connect(pWrapper, &Wrapper::detailColorIndexChanged, this,
            takeColor(&Data::m_Detail, &Wrapper::getDetailColorIndex));
}

// Members are destroyed after this body but before the base class destructor runs, so leaving the
// view to the base would let it outlive the wrapper it is bound to.
TSelectOutfitDialogController::~TSelectOutfitDialogController()
{
    // The view reads the wrapper until it is gone.
    TDialogControllerBase::destroyDialogItem();
}

QVariantList TSelectOutfitDialogController::outfitColorList()
{
    // Built on the first call and shared afterwards. A colour's position in the list is its
    // palette index, the same number the wrapper and the offer use.
    static const QVariantList colors = [] {
        QVariantList list;
        for (int index = 0; index < TOutfitDialogDataQmlWrapper::ColorCount; ++index) {
            list << QVariant::fromValue(shared::creatures::outfitColorToQColor(index));
        }
        return list;
    }();
    return colors;
}

void TSelectOutfitDialogController::createDialogItem()
{
    // A second offer while the view exists keeps that view, which then shows the new values
    // through the same wrapper.
    if (m_pDialogItem) {
        return;
    }
    createDialogItemFromUrl(QUrl(QStringLiteral("qrc:/qml/SelectOutfitDialog.qml")));
    m_pDialogItem->setProperty("hsvColors", outfitColorList());
    m_pDialogItem->setProperty("dialogData", QVariant::fromValue<QObject *>(m_pDialogDataWrapper.get()));
    // Read only when a view is created, so a changed option shows in the next view. Without client
    // options smoothing is off.
    m_pDialogItem->setProperty("clientSettingSmoothFiltering",
                               m_pClientOptions && m_pClientOptions->getGraphicsOptions().m_Antialiasing);
}

// Closes the dialog and drops the old session's connections before the new session is taken, so an
// offer of the old session can no longer open the dialog. A null session just leaves the
// controller unconnected.
void TSelectOutfitDialogController::connectToGameSession(std::shared_ptr<game::IGameSession> pSession)
{
    closeDialog();
    m_Connections.disconnectAll();
    m_pGameSession = std::move(pSession);
    if (!m_pGameSession) {
        return;
    }
    if (const auto pHandler = m_pGameSession->getPlayerProtocolMessageHandler()) {
        m_Connections.addConnection(connect(pHandler.get(), &game::TPlayerProtocolMessageHandler::showSelectOutfitDialog,
                                            this, &TSelectOutfitDialogController::showDialog));
    }
}

void TSelectOutfitDialogController::showDialog(std::shared_ptr<game::TSelectOutfitDialogData> pData)
{
    runDialogSlot("Showing the outfit dialog", [&] {
        if (!pData || pData->m_Outfits.empty() || pData->m_Mounts.empty()) {
            // Nothing to choose from: OK and paging need an outfit and a mount entry.
            qWarning() << "The server offered no outfit to choose from; the outfit dialog stays closed";
            return;
        }
        // The offer is shared, not copied: the changes made here and by later edits are visible to
        // anyone else who holds it.
        m_pDialogData = std::move(pData);
        for (auto &outfit : m_pDialogData->m_Outfits) {
            // Cut once here, so that the enabled addons below and stepOutfit can use the entry's
            // addons as they are.
            outfit.m_Addons = addonsTheOutfitCanShow(m_pAppearanceFactory.get(), outfit.m_OutfitTypeId, outfit.m_Addons);
        }
        const auto &outfits = m_pDialogData->m_Outfits;
        const auto outfit = std::find_if(outfits.begin(), outfits.end(), [this](const auto &entry) {
            return entry.m_OutfitTypeId == m_pDialogData->m_OutfitTypeId;
        });
        // If the worn outfit is not on offer, the index of the previous offer is kept, which is
        // why it is clamped below.
        if (outfit != outfits.end()) {
            m_CurrentOutfitIndex = static_cast<int>(outfit - outfits.begin());
        }
        const auto &mounts = m_pDialogData->m_Mounts;
        const auto mount = std::find_if(mounts.begin(), mounts.end(), [this](const auto &entry) {
            return entry.m_MountId == m_pDialogData->m_MountId;
        });
        if (mount != mounts.end()) {
            m_CurrentMountIndex = static_cast<int>(mount - mounts.begin());
        }
        // An index kept from a longer list of an earlier offer must not point past this one.
        m_CurrentOutfitIndex = clampedIndex(m_CurrentOutfitIndex, outfits.size());
        m_CurrentMountIndex = clampedIndex(m_CurrentMountIndex, mounts.size());

        TOutfitDialogDataQmlWrapper &wrapper = *m_pDialogDataWrapper;
        const quint8 worn = m_pDialogData->m_Addons;
        wrapper.setOutfitName(outfits[m_CurrentOutfitIndex].m_Name);
        wrapper.setCheckedAddons(worn);
        wrapper.setEnabledAddons(outfits[m_CurrentOutfitIndex].m_Addons);
        wrapper.setHeadColorIndex(m_pDialogData->m_Head);
        wrapper.setTorsoColorIndex(m_pDialogData->m_Torso);
        wrapper.setLegsColorIndex(m_pDialogData->m_Legs);
        wrapper.setDetailColorIndex(m_pDialogData->m_Detail);
        wrapper.setMountOutfitName(mounts[m_CurrentMountIndex].m_Name);
        // Rebuilt explicitly, since no wrapper signal handled here reports a change of the outfit
        // type or the mount.
        rebuildOutfitPreview();
        rebuildMountPreview();
        // Created after the wrapper is filled, so a new view starts with complete values.
        createDialogItem();
        displayDialog();
    });
}

void TSelectOutfitDialogController::updateWithTimestamp(qint64 Timestamp)
{
    // Kept even while no view exists, because showDialog builds the previews before the view and
    // starts them at this time.
    m_Timestamp = Timestamp;
    if (!m_pDialogItem) {
        return;
    }
    if (m_pOutfitInstance) {
        m_pOutfitInstance->updateAnimation(Timestamp);
        m_pDialogDataWrapper->setOutfitSpriteInfo(m_pOutfitInstance->getCurrentSpriteInfo());
    }
    if (m_pMountInstance) {
        m_pMountInstance->updateAnimation(Timestamp);
        m_pDialogDataWrapper->setMountOutfitSpriteInfo(m_pMountInstance->getCurrentSpriteInfo());
    }
}

void TSelectOutfitDialogController::onCancelClicked()
{
    runDialogSlot("Cancelling the outfit dialog", [this] { closeDialog(); });
}

// Closing first is possible because closing clears neither the stored offer nor the indexes here.
// Colours and addons are taken from the wrapper, the outfit and mount ids from the entries at the
// current indexes.
void TSelectOutfitDialogController::onOkClicked()
{
    runDialogSlot("Sending the outfit", [this] {
        closeDialog();
        if (!m_pDialogData || m_pDialogData->m_Outfits.empty() || m_pDialogData->m_Mounts.empty()) {
            return;
        }
        const TOutfitDialogDataQmlWrapper &wrapper = *m_pDialogDataWrapper;
        Q_EMIT publishGameAction(std::make_shared<input::TGameActionSetPlayerOutfit>(
            m_pDialogData->m_Outfits[m_CurrentOutfitIndex].m_OutfitTypeId,
            static_cast<quint8>(wrapper.getHeadColorIndex()), static_cast<quint8>(wrapper.getTorsoColorIndex()),
            static_cast<quint8>(wrapper.getLegsColorIndex()), static_cast<quint8>(wrapper.getDetailColorIndex()),
            wrapper.getCheckedAddons(), m_pDialogData->m_Mounts[m_CurrentMountIndex].m_MountId));
        // Emitted after the action and only when one was published; cancelling does not emit it.
        Q_EMIT outfitSelected();
    });
}

void TSelectOutfitDialogController::onClickedPreviousOutfit()
{
    runDialogSlot("Showing the previous outfit", [this] { stepOutfit(-1); });
}

void TSelectOutfitDialogController::onClickedNextOutfit()
{
    runDialogSlot("Showing the next outfit", [this] { stepOutfit(1); });
}

void TSelectOutfitDialogController::onClickedPreviousMountOutfit()
{
    runDialogSlot("Showing the previous mount", [this] { stepMount(-1); });
}

void TSelectOutfitDialogController::onClickedNextMountOutfit()
{
    runDialogSlot("Showing the next mount", [this] { stepMount(1); });
}

void TSelectOutfitDialogController::onClickedOpenStoreOutfits()
{
    runDialogSlot("Opening the store at the outfits", [this] { openStore(StoreServiceOutfits); });
}

void TSelectOutfitDialogController::onClickedOpenStoreMounts()
{
    runDialogSlot("Opening the store at the mounts", [this] { openStore(StoreServiceMounts); });
}

// Drops the view; the next offer creates a new one through createDialogItem.
void TSelectOutfitDialogController::onControllerFinished()
{
    destroyDialogItem();
}

void TSelectOutfitDialogController::onAddonsChecked()
{
    runDialogSlot("Taking the outfit's addons", [this] {
        if (m_pDialogData) {
            // The preview reads its addons from the offer, not from the wrapper, so they must be
            // copied before the rebuild.
            m_pDialogData->m_Addons = m_pDialogDataWrapper->getCheckedAddons();
            rebuildOutfitPreview();
        }
    });
}

// Turning to another outfit checks all the addons it offers, whatever was checked before.
void TSelectOutfitDialogController::stepOutfit(int Step)
{
    if (!m_pDialogData || m_pDialogData->m_Outfits.empty()) {
        return;
    }
    m_CurrentOutfitIndex = wrappedIndex(m_CurrentOutfitIndex, Step, m_pDialogData->m_Outfits.size());
    const game::TSelectOutfitDialogData::TOutfit &outfit = m_pDialogData->m_Outfits[m_CurrentOutfitIndex];
    // Set before the wrapper's addons: a change of those runs onAddonsChecked, which rebuilds the
    // preview from this type.
    m_pDialogData->m_OutfitTypeId = outfit.m_OutfitTypeId;
    m_pDialogData->m_Addons = outfit.m_Addons;
    m_pDialogDataWrapper->setOutfitName(outfit.m_Name);
    m_pDialogDataWrapper->setCheckedAddons(outfit.m_Addons);
    m_pDialogDataWrapper->setEnabledAddons(outfit.m_Addons);
    rebuildOutfitPreview();
}

void TSelectOutfitDialogController::stepMount(int Step)
{
    if (!m_pDialogData || m_pDialogData->m_Mounts.empty()) {
        return;
    }
    m_CurrentMountIndex = wrappedIndex(m_CurrentMountIndex, Step, m_pDialogData->m_Mounts.size());
    const game::TSelectOutfitDialogData::TMount &mount = m_pDialogData->m_Mounts[m_CurrentMountIndex];
    m_pDialogData->m_MountId = mount.m_MountId;
    m_pDialogDataWrapper->setMountOutfitName(mount.m_Name);
    rebuildMountPreview();
}

void TSelectOutfitDialogController::rebuildOutfitPreview()
{
    if (!m_pAppearanceFactory || !m_pDialogData) {
        return;
    }
    using shared::creatures::outfitColorToQColor;
    const appearances::TOutfitColorsAndAddons colors(
        outfitColorToQColor(m_pDialogData->m_Head), outfitColorToQColor(m_pDialogData->m_Torso),
        outfitColorToQColor(m_pDialogData->m_Legs), outfitColorToQColor(m_pDialogData->m_Detail),
        m_pDialogData->m_Addons);
    // A new instance is made for every change, as the colours and addons are handed over at
    // creation. If none is created, the preview is emptied.
    m_pOutfitInstance =
        m_pAppearanceFactory->createOutfitInstance(m_pDialogData->m_OutfitTypeId, PreviewDirection, colors, m_Timestamp);
    m_pDialogDataWrapper->setOutfitSpriteInfo(m_pOutfitInstance ? m_pOutfitInstance->getCurrentSpriteInfo() : nullptr);
}

void TSelectOutfitDialogController::rebuildMountPreview()
{
    // Mount id 0 stands for no mount. The instance is dropped along with the picture, otherwise
    // the next frame step would put the old mount back.
    if (!m_pAppearanceFactory || !m_pDialogData || m_pDialogData->m_MountId == 0) {
        m_pMountInstance.reset();
        m_pDialogDataWrapper->setMountOutfitSpriteInfo(nullptr);
        return;
    }
    m_pMountInstance = m_pAppearanceFactory->createOutfitInstance(m_pDialogData->m_MountId, PreviewDirection,
                                                                  appearances::TOutfitColorsAndAddons(), m_Timestamp);
    m_pDialogDataWrapper->setMountOutfitSpriteInfo(m_pMountInstance ? m_pMountInstance->getCurrentSpriteInfo() : nullptr);
}

// Leaves the dialog without publishing an outfit. Without a session or a store handler it only
// closes.
void TSelectOutfitDialogController::openStore(int ServiceType)
{
    closeDialog();
    if (m_pGameSession) {
        if (const auto pHandler = m_pGameSession->getStoreProtocolMessageHandler()) {
            pHandler->openStore(store::EServiceType(ServiceType));
        }
    }
}

} // namespace velmo::gamewindow
