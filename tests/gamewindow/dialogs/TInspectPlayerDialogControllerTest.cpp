/*
 * Checks how the player inspection arranges a received list. Any list with entries becomes eleven
 * fixed positions, ten equipment slots followed by the character, whatever arrived and in whatever
 * order, while an empty list stays empty. The parameterised test builds entries from slot numbers,
 * sends them through the handler and compares names, slots, pictures and the view's selection; two
 * further tests cover the empty list and copying.
 */
#include "TFakeInspectedInstance.h"
#include "TInspectDialogTestFixture.h"
#include "input/actions/EGameActionType.h"
#include "gamewindow/dialogs/TInspectPlayerDialogController.h"
using namespace velmo;
using namespace velmo::gamewindow;

namespace {

using TInspectPlayerDialogControllerTest = testsupport::TInspectDialogTestFixture<TInspectPlayerDialogController>;

/// Slots are made by repeaters, so they are found through the visual tree.
int slotCount(const QQuickItem *Item)
{
    // The starting item is counted too, so the search may begin at the dialog's root.
    int count = Item->objectName() == QLatin1String("slotMouseArea") ? 1 : 0;
    for (const QQuickItem *child : Item->childItems()) {
        count += slotCount(child);
    }
    return count;
}

struct TSlotCase
{
    const char *m_Name;
    std::vector<int> m_ReceivedSlots; ///< Each entry is named "object <slot>".
    // Makes the last entry an outfit whatever its slot number, which separates the effect of being
    // an outfit from that of being sent with 99.
    bool m_LastIsOutfit;
    /// Names of the eleven entries: slots 1 to 10, then the outfit.
    std::vector<QString> m_Expected;
};

class TInspectPlayerSlotTest : public TInspectPlayerDialogControllerTest,
                               public ::testing::WithParamInterface<TSlotCase>
{
};

TEST_P(TInspectPlayerSlotTest, entriesLandInTheirEquipmentSlotAndTheLastOutfitInSlot99)
{
    const TSlotCase &slotCase = GetParam();
    std::vector<game::TInspectObjectData> list;
    for (std::size_t index = 0; index < slotCase.m_ReceivedSlots.size(); ++index) {
        const int slot = slotCase.m_ReceivedSlots[index];
        // Adding 1 to the index avoids subtracting from an unsigned size, which would wrap around
        // for an empty list.
        const bool outfit = slotCase.m_LastIsOutfit && index + 1 == slotCase.m_ReceivedSlots.size();
        std::shared_ptr<game::IDialogAppearanceInstance> pInstance;
        if (outfit) {
            pInstance = std::make_shared<testsupport::TFakeInspectedOutfit>();
        } else {
            pInstance = std::make_shared<testsupport::TFakeInspectedInstance>();
        }
        list.push_back(entry(QStringLiteral("object %1").arg(slot), slot, pInstance));
    }
    handlerOf(m_pSession).requestOpenInspectPlayerDialog(list);

    ASSERT_NE(m_pDialog->getDialogItem(), nullptr);
    ASSERT_EQ(m_pDialog->getInspectObjectList().size(), 11);
    std::vector<QString> names;
    for (int index = 0; index < 11; ++index) {
        names.push_back(item(index).getObjectName());
        // Positions that received nothing still carry their slot number: index 0 is slot 1, index
        // 9 is slot 10 and index 10 is 99.
        EXPECT_EQ(item(index).getInventorySlot(), index < 10 ? index + 1 : 99);
        // Each sent entry has a name and a picture, so a filler entry must lack both.
        EXPECT_EQ(item(index).getDisplaySpriteWrapper() != nullptr, !names.back().isEmpty()) << index;
    }
    EXPECT_EQ(names, slotCase.m_Expected);
    // The view shows the ten slots and selects the character.
    QQuickItem *view = m_pDialog->getDialogItem();
    EXPECT_EQ(slotCount(view), 10);
    // item returns the listed object itself, so this compares identity. The character's entry is
    // selected even where no outfit arrived and it is empty.
    EXPECT_EQ(view->property("playerInformation").value<QObject *>(), &item(10));
    EXPECT_EQ(view->property("currentSelectedObject").value<QObject *>(), &item(10));
}

// An entry for slot n goes to index n - 1, so {10, 1, 5, 99} fills indexes 9, 0, 4 and 10. An
// outfit in slot 4 appears twice, at index 3 and at index 10. A plain object sent with 99 is
// dropped, because only a closing outfit fills that place.
INSTANTIATE_TEST_SUITE_P(
    Lists, TInspectPlayerSlotTest,
    ::testing::Values(
        TSlotCase{"SomeSlotsAndOutfit", {10, 1, 5, 99}, true,
                  {"object 1", "", "", "", "object 5", "", "", "", "", "object 10", "object 99"}},
        // The outfit arrives last; an object last stays out of slot 99 even when it was worn.
        TSlotCase{"LastIsNoOutfit", {2, 3}, false, {"", "object 2", "object 3", "", "", "", "", "", "", "", ""}},
        TSlotCase{"WornOutfitStillFillsSlot99", {4}, true, {"", "", "", "object 4", "", "", "", "", "", "", "object 4"}},
        // The store inbox (11) and unknown slots are not equipment.
        TSlotCase{"NonEquipmentSlotsDropped", {11, 0, 12, 99}, false, std::vector<QString>(11)},
        TSlotCase{"LaterEntryForSameSlotWins", {7, 7}, false, {"", "", "", "", "", "", "object 7", "", "", "", ""}}),
    [](const ::testing::TestParamInfo<TSlotCase> &info) { return std::string(info.param.m_Name); });

// Here the list has no filler entries, so code that reads the character at index 10 must check the
// size first.
TEST_F(TInspectPlayerDialogControllerTest, emptyListOpensTheDialogWithoutEntries)
{
    handlerOf(m_pSession).requestOpenInspectPlayerDialog({});
    ASSERT_NE(m_pDialog->getDialogItem(), nullptr);
    EXPECT_TRUE(m_pDialog->getDialogItem()->isVisible());
    EXPECT_TRUE(m_pDialog->getInspectObjectList().isEmpty());
}

TEST_F(TInspectPlayerDialogControllerTest, copyPublishesTheGivenTextAsTrusted)
{
    handlerOf(m_pSession).requestOpenInspectPlayerDialog({entry(QStringLiteral("a helmet"), 1)});
    // The text comes from the caller, unlike in the object dialog, whose copy call takes no
    // argument and joins all descriptions. Slot 1 is index 0, so item(0) is the helmet.
    m_pDialog->copyToClipboarClicked(item(0).getClipboardReadyText());
    const std::vector<std::pair<int, QString>> expected = {
        {input::GameActionTypeCopyTrustedTextToClipboard, QStringLiteral("Inspecting a helmet\nWeight: A HELMET\n")}};
    EXPECT_EQ(copiedTexts(), expected);
}

} // namespace
