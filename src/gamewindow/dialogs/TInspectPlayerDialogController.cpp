/*
 * Shows an inspected player as a fixed row of equipment slots followed by the outfit. The received
 * list may be sparse or unordered; buildInspectObjectList sorts it into slots and fills gaps with
 * blank entries, so the view can rely on positions. Opening, closing and ownership of the entries
 * come from the base.
 */
#include "TInspectPlayerDialogController.h"
#include <array>
#include "game/IDialogAppearanceInstance.h"
#include "game/TGameProtocolMessageHandler.h"
#include "game/TInspectObjectData.h"
#include "gamewindow/base/DialogInstances.h"
#include "gamewindow/base/DialogSlotGuard.h"
#include "gamewindow/base/TMouseCursorController.h"
#include "gamewindow/dialogs/TInspectObjectQMLData.h"

namespace velmo::gamewindow {
namespace {

// Both ends count, hence the one added: slots 1 to 10 would make 10.
constexpr std::size_t EquipmentSlotCount =
    TInspectPlayerDialogController::LastEquipmentSlot - TInspectPlayerDialogController::FirstEquipmentSlot + 1;

bool isEquipmentSlot(int Slot)
{
    return Slot >= TInspectPlayerDialogController::FirstEquipmentSlot &&
           Slot <= TInspectPlayerDialogController::LastEquipmentSlot;
}

// An entry without an appearance is not an outfit; the null check must come first.
bool isOutfit(const game::TInspectObjectData &Entry)
{
    return Entry.m_pAppearanceInstance && Entry.m_pAppearanceInstance->isOutfit();
}

} // namespace

TInspectPlayerDialogController::TInspectPlayerDialogController(std::shared_ptr<config::TClientOptions> pClientOptions,
                                                               QQmlEngine *engine, QQuickItem *parentItem,
                                                               QObject *parent)
    : TInspectDialogControllerBase(std::move(pClientOptions), engine, parentItem, parent)
{
}

void TInspectPlayerDialogController::createDialogItem()
{
    if (m_pDialogItem) {
        return;
    }
    createDialogItemFromUrl(QUrl(QStringLiteral("qrc:/qml/InspectPlayerDialog.qml")));
}

// The base also calls this when a new inspection replaces the current one, so the cursor is reset
// then too.
void TInspectPlayerDialogController::closeDialog()
{
    // A link under the mouse goes with the dialog; its pointing hand must not stay behind.
    if (const auto cursor = instances::MouseCursor) {
        cursor->setPointingHand(false);
    }
    TInspectDialogControllerBase::closeDialog();
}

QMetaObject::Connection
TInspectPlayerDialogController::connectInspectionRequest(game::TGameProtocolMessageHandler *pHandler)
{
    return connect(pHandler, &game::TGameProtocolMessageHandler::requestOpenInspectPlayerDialog, this,
                   &TInspectPlayerDialogController::showDialog);
}

// A non-empty list always yields EquipmentSlotCount + 1 entries, the outfit last. An empty one
// yields none rather than a row of blanks.
QList<QObject *>
TInspectPlayerDialogController::buildInspectObjectList(const std::vector<game::TInspectObjectData> &List) const
{
    if (List.empty()) {
        return {};
    }
    std::array<game::TInspectObjectData, EquipmentSlotCount> equipment;
    for (std::size_t index = 0; index < equipment.size(); ++index) {
        // Blank entries carry their slot number too, since the background image is chosen by it.
        equipment[index].m_InventorySlot = FirstEquipmentSlot + static_cast<int>(index);
    }
    for (const game::TInspectObjectData &entry : List) {
        if (isEquipmentSlot(entry.m_InventorySlot)) {
            // The range check above keeps the index inside the array: FirstEquipmentSlot + 2 lands
            // at index 2. If two entries name the same slot, the later one wins.
            equipment[static_cast<std::size_t>(entry.m_InventorySlot - FirstEquipmentSlot)] = entry;
        }
    }
    game::TInspectObjectData outfit;
    // Only the last received entry can be the outfit; otherwise a blank entry takes its place.
    if (isOutfit(List.back())) {
        outfit = List.back();
    }
    // Set after the copy, which would overwrite it with the received slot.
    outfit.m_InventorySlot = OutfitSlot;

    QList<QObject *> objects;
    for (const game::TInspectObjectData &entry : equipment) {
        objects.append(new TInspectObjectQMLData(entry));
    }
    objects.append(new TInspectObjectQMLData(outfit));
    return objects;
}

// Copies just the text the view passes in, not the whole list.
void TInspectPlayerDialogController::copyToClipboarClicked(QString Text)
{
    runDialogSlot("Copying the inspected text", [&] { publishCopyToClipboard(Text); });
}

} // namespace velmo::gamewindow
